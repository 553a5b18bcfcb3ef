/*
 * Lists the machine's video capture nodes with their names, identities and supported formats.
 * videoDevices() walks the video4linux entries from udev, opens each node through the injected
 * opener, drops those that do not capture video, and fills in identity from the node's USB parent
 * if it has one. readCapabilities() then asks the open device for formats, for the sizes of each
 * format and for the intervals of each size, all drawing on one shared budget of driver answers.
 * Nodes that fail at a step are skipped, so one bad device does not hide the others. The result is
 * sorted by node number at the end.
 */
#include "V4l2DeviceSource.h"

#include "CaptureDevices.h"
#include "Log.h"
#include "V4l2Device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libudev.h>
#include <utility>

namespace kx::platform {

namespace {

// A broken driver (or a test double) must not keep an enumeration going for ever: each list holds
// at most this many entries, and one device's formats, sizes and intervals together take at most
// kMaxDriverAnswers answers (a camera's take a few hundred; nested lists of 1024 would take 10^9).
constexpr uint32_t kMaxEnumerationEntries = 1024;
constexpr uint32_t kMaxDriverAnswers = 4096;

// Takes one of the answers left; false when none is.
bool takeAnswer(uint32_t &answersLeft)
{
    // The budget is charged before the driver is asked, so the failing call that ends a list costs
    // one answer too. A format with three discrete sizes uses four answers for its size list.
    if (answersLeft == 0)
        return false;
    --answersLeft;
    return true;
}

// One deleter serves all three libudev handle types through overloads. unique_ptr does not call it
// for a null handle, so failed udev calls need no special care here.
struct UdevDeleter
{
    void operator()(udev *u) const { udev_unref(u); }
    void operator()(udev_enumerate *e) const { udev_enumerate_unref(e); }
    void operator()(udev_device *d) const { udev_device_unref(d); }
};

// libudev returns null for an absent attribute or property, and building a std::string from null
// is undefined.
std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

// Reads a sysfs id such as "046d" as 0x046d. Missing text, text without hex digits (end stays at
// value) and numbers above 16 bits all give 0, so 0 means unknown.
uint16_t hexId(const char *value)
{
    if (!value)
        return 0;
    char *end = nullptr;
    const unsigned long id = std::strtoul(value, &end, 16);
    return (end != value && id <= 0xffff) ? static_cast<uint16_t>(id) : 0;
}

// The N of "videoN", for a stable order; nodes without a number go last.
long nodeNumber(const std::string &sysname)
{
    size_t digits = sysname.size();
    // Walks back from the end over the digits, so "video10" stops at offset 5 and yields 10. With
    // no trailing digit the result is -1, which the sort in videoDevices() places behind real
    // numbers.
    while (digits > 0 && sysname[digits - 1] >= '0' && sysname[digits - 1] <= '9')
        --digits;
    if (digits == sysname.size())
        return -1;
    return std::strtol(sysname.c_str() + digits, nullptr, 10);
}

// Collects the shortest and longest interval seen. Because add() drops zero and negative
// intervals, a min of 0 can safely stand for nothing added yet. Adding 333333 and then 166667
// leaves min 166667 and max 333333.
struct IntervalRange
{
    int64_t min = 0;
    int64_t max = 0;

    void add(int64_t interval)
    {
        if (interval <= 0)
            return;
        min = min == 0 ? interval : std::min(min, interval);
        max = std::max(max, interval);
    }
};

IntervalRange readIntervals(IV4l2Device &device, uint32_t pixelFormat, uint32_t width,
    uint32_t height, uint32_t &answersLeft)
{
    IntervalRange range;
    // The index is tested first, so a list that has reached its own limit takes no further answer
    // from the shared budget. When the budget runs out, what was read so far is returned.
    for (uint32_t index = 0; index < kMaxEnumerationEntries && takeAnswer(answersLeft); ++index) {
        v4l2_frmivalenum interval {};
        interval.index = index;
        interval.pixel_format = pixelFormat;
        interval.width = width;
        interval.height = height;
        // Drivers end an enumeration by refusing the first index past the last entry, so a failure
        // here is the normal way out and not an error to log.
        if (!device.enumFrameIntervals(interval))
            break;
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            range.add(V4l2DeviceSource::intervalIn100ns(interval.discrete));
        } else {
            // Stepwise and continuous ranges are reported once, at index 0.
            range.add(V4l2DeviceSource::intervalIn100ns(interval.stepwise.min));
            range.add(V4l2DeviceSource::intervalIn100ns(interval.stepwise.max));
            break;
        }
    }
    return range;
}

std::vector<std::pair<uint32_t, uint32_t>> readFrameSizes(
    IV4l2Device &device, uint32_t pixelFormat, uint32_t &answersLeft)
{
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
    for (uint32_t index = 0; index < kMaxEnumerationEntries && takeAnswer(answersLeft); ++index) {
        v4l2_frmsizeenum size {};
        size.index = index;
        size.pixel_format = pixelFormat;
        if (!device.enumFrameSizes(size))
            break;
        if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            sizes.emplace_back(size.discrete.width, size.discrete.height);
        } else {
            sizes.emplace_back(size.stepwise.max_width, size.stepwise.max_height);
            // A stepwise range whose limits are equal describes one size, and adding it again
            // would list the same capability twice. A range from 160x120 to 1920x1080 gives
            // 1920x1080 and then 160x120.
            if (size.stepwise.min_width != size.stepwise.max_width
                || size.stepwise.min_height != size.stepwise.max_height)
                sizes.emplace_back(size.stepwise.min_width, size.stepwise.min_height);
            break;
        }
    }
    return sizes;
}

} // namespace

V4l2DeviceSource::V4l2DeviceSource(DeviceOpener openDevice)
    : openDevice_(std::move(openDevice))
{ }

std::unique_ptr<IV4l2Device> V4l2DeviceSource::openRealDevice(const std::string &node)
{
    return V4l2Device::open(node);
}

VideoCoding V4l2DeviceSource::codingOf(uint32_t pixelFormat)
{
    switch (pixelFormat) {
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG: // FFmpeg's "mjpeg" input format selects either
        return VideoCoding::Mjpeg;
    case V4L2_PIX_FMT_H264:
        return VideoCoding::H264;
    default:
        return VideoCoding::Other;
    }
}

int64_t V4l2DeviceSource::intervalIn100ns(const v4l2_fract &interval)
{
    // A zero denominator would divide by zero below, and a zero numerator is no usable frame time.
    // IntervalRange::add() ignores the 0 returned for both.
    if (interval.denominator == 0 || interval.numerator == 0)
        return 0;
    const int64_t numerator = static_cast<int64_t>(interval.numerator) * 10000000;
    // Adding half the denominator makes the integer division round to nearest. 1/30 s gives
    // 10000015 / 30 = 333333, and 1001/30000 s gives 333667. The 64-bit numerator cannot overflow,
    // since a 32-bit value times 10^7 stays below 2^63.
    return (numerator + interval.denominator / 2) / interval.denominator;
}

std::vector<VideoCapability> V4l2DeviceSource::readCapabilities(IV4l2Device &device)
{
    std::vector<VideoCapability> capabilities;
    // Passed by reference through all three levels, so nested lists cannot multiply the work. Once
    // it reaches 0, sizes already read are still reported, but with intervals of 0.
    uint32_t answersLeft = kMaxDriverAnswers;
    for (uint32_t index = 0; index < kMaxEnumerationEntries && takeAnswer(answersLeft); ++index) {
        v4l2_fmtdesc format {};
        format.index = index;
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (!device.enumFormat(format))
            break;
        for (const auto &[width, height] : readFrameSizes(device, format.pixelformat, answersLeft)) {
            const IntervalRange intervals
                = readIntervals(device, format.pixelformat, width, height, answersLeft);
            VideoCapability capability;
            capability.width = static_cast<int>(width);
            capability.height = static_cast<int>(height);
            capability.coding = codingOf(format.pixelformat);
            capability.minFrameInterval100ns = intervals.min;
            capability.maxFrameInterval100ns = intervals.max;
            capabilities.push_back(capability);
        }
    }
    return capabilities;
}

std::vector<VideoCaptureDevice> V4l2DeviceSource::videoDevices()
{
    // Declared before the enumeration and the nodes, so that it is released after them.
    std::unique_ptr<udev, UdevDeleter> context(udev_new());
    if (!context) {
        qCWarning(kxPlatform, "udev is not available; no video devices are listed");
        return {};
    }
    std::unique_ptr<udev_enumerate, UdevDeleter> enumeration(udev_enumerate_new(context.get()));
    if (!enumeration)
        return {};
    udev_enumerate_add_match_subsystem(enumeration.get(), "video4linux");
    udev_enumerate_scan_devices(enumeration.get());

    std::vector<std::pair<long, VideoCaptureDevice>> found;
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration.get()))
    {
        std::unique_ptr<udev_device, UdevDeleter> node(
            udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
        if (!node)
            continue;
        // The string belongs to node and is valid only while node lives, that is, within this pass
        // of the loop.
        const char *devnode = udev_device_get_devnode(node.get());
        if (!devnode)
            continue;
        // An empty opener is treated like a node that cannot be opened, since calling an empty
        // std::function would throw.
        std::unique_ptr<IV4l2Device> device = openDevice_ ? openDevice_(devnode) : nullptr;
        if (!device) {
            qCDebug(kxPlatform, "cannot open %s for queries", devnode);
            continue;
        }
        v4l2_capability capability {};
        if (!device->queryCapability(capability))
            continue;
        // The capabilities field describes the whole physical device, while device_caps describes
        // this node alone. A camera's metadata node can therefore show the capture bit in the
        // first and lack it in the second. Drivers that do not set V4L2_CAP_DEVICE_CAPS leave only
        // the first to go by.
        const uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS)
            ? capability.device_caps
            : capability.capabilities;
        if (!(caps & V4L2_CAP_VIDEO_CAPTURE))
            continue;

        VideoCaptureDevice video;
        // The card name sits in a fixed-size array, and strnlen keeps the read inside it even if
        // no terminator is found.
        video.friendlyName.assign(reinterpret_cast<const char *>(capability.card),
            strnlen(reinterpret_cast<const char *>(capability.card), sizeof capability.card));
        udev_list_entry *property;
        udev_list_entry_foreach(property, udev_device_get_properties_list_entry(node.get()))
        {
            video.properties[text(udev_list_entry_get_name(property))]
                = text(udev_list_entry_get_value(property));
        }
        const std::string sysname = text(udev_device_get_sysname(node.get()));

        // Borrowed from node; not unreferenced here.
        udev_device *usb
            = udev_device_get_parent_with_subsystem_devtype(node.get(), "usb", "usb_device");
        if (usb) {
            video.isUsb = true;
            video.vendorId = hexId(udev_device_get_sysattr_value(usb, "idVendor"));
            video.productId = hexId(udev_device_get_sysattr_value(usb, "idProduct"));
            video.location = text(udev_device_get_sysname(usb));
            video.interfaceNumber
                = text(udev_device_get_property_value(node.get(), "ID_USB_INTERFACE_NUM"));
            // The udev property depends on the rules that ran for this node. The sysfs attribute
            // of the parent interface supplies the same number when the property is absent.
            if (video.interfaceNumber.empty()) {
                udev_device *interface = udev_device_get_parent_with_subsystem_devtype(
                    node.get(), "usb", "usb_interface");
                if (interface)
                    video.interfaceNumber
                        = text(udev_device_get_sysattr_value(interface, "bInterfaceNumber"));
            }
            // Built last because it combines the ids, interface and location set just above.
            video.devicePath = CaptureDevices::usbDevicePath(
                video.vendorId, video.productId, video.interfaceNumber, video.location);
        } else {
            video.devicePath = "\\\\?\\v4l2#" + sysname + "#{video}";
        }
        video.capabilities = readCapabilities(*device);
        video.input.format = "video4linux2";
        video.input.url = devnode;
        found.emplace_back(nodeNumber(sysname), std::move(video));
    }

    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        // Exactly one of the two has no number: a goes first when b is the one without. For -1
        // against 3 this gives false, and for 3 against -1 true. Two nodes without numbers compare
        // equal and keep udev's order thanks to the stable sort.
        if ((a.first < 0) != (b.first < 0))
            return b.first < 0;
        return a.first < b.first;
    });
    std::vector<VideoCaptureDevice> devices;
    devices.reserve(found.size());
    for (auto &item : found)
        devices.push_back(std::move(item.second));
    return devices;
}

} // namespace kx::platform
