/*
 * Finds USB drives through udev and sends them SCSI commands through the Linux sg driver. drives()
 * walks the scsi_generic devices, keeps those below a USB device and adds the ids and the disk's
 * block name; a caller can hand the genericNode of an entry to execute(). execute() opens the node
 * anew for each command and keeps no state between calls. Its result tells whether the command
 * reached the drive, and the drive's own verdict is in the reply.
 */
#include "ScsiPassThrough.h"

#include "Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// Bits of sg_io_hdr.driver_status; DRIVER_SENSE only says that sense data came back.
constexpr unsigned kDriverSense = 0x08;

// A missing attribute reads as null, which usbIdOf() turns into 0.
uint16_t hexAttribute(udev_device *device, const char *name)
{
    return ScsiPassThrough::usbIdOf(udev_device_get_sysattr_value(device, name));
}

// The disk block device below scsiDevice, if any.
void findBlockDevice(udev *context, udev_device *scsiDevice, ScsiDrive &drive)
{
    udev_enumerate *blocks = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(blocks, "block");
    // Limits the search to this drive's subtree; otherwise the disks of other drives would match
    // too.
    udev_enumerate_add_match_parent(blocks, scsiDevice);
    udev_enumerate_scan_devices(blocks);
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(blocks))
    {
        udev_device *block = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!block)
            continue;
        const char *type = udev_device_get_devtype(block);
        const char *name = udev_device_get_sysname(block);
        // Partitions are block devices as well, with another devtype. The first disk found wins,
        // as blockName is then no longer empty.
        if (type && name && std::strcmp(type, "disk") == 0 && drive.blockName.empty()) {
            drive.blockName = name;
            drive.removable = ScsiPassThrough::isRemovableText(
                udev_device_get_sysattr_value(block, "removable"));
        }
        // type and name point into block, so they may not be used after this.
        udev_device_unref(block);
    }
    udev_enumerate_unref(blocks);
}

} // namespace

// Reads up to four hex digits followed by nothing but white space. "1a2b" with a line end gives
// 0x1a2b; null, an empty text, a fifth digit or any other character gives 0.
uint16_t ScsiPassThrough::usbIdOf(const char *text)
{
    if (!text)
        return 0;
    // The kernel writes "%04x" (and a line end udev may leave); a text that says anything else
    // names no id.
    constexpr size_t kMaxDigits = 4;
    constexpr size_t kMaxText = 16;
    // Looking one character past the limit tells a text of exactly 16 characters from a longer
    // one, without reading on in an unterminated text.
    const size_t length = strnlen(text, kMaxText + 1);
    if (length > kMaxText)
        return 0;
    size_t digits = 0;
    uint16_t value = 0;
    for (; digits < length && std::isxdigit(static_cast<unsigned char>(text[digits])); ++digits) {
        if (digits == kMaxDigits)
            return 0;
        const char c = char(std::tolower(static_cast<unsigned char>(text[digits])));
        // Each digit moves the earlier ones up by four bits: "1a2b" runs through 0x1, 0x1a, 0x1a2
        // and 0x1a2b.
        value = uint16_t(value << 4 | (c <= '9' ? c - '0' : c - 'a' + 10));
    }
    for (size_t i = digits; i < length; ++i) {
        if (!std::isspace(static_cast<unsigned char>(text[i])))
            return 0;
    }
    return digits > 0 ? value : 0;
}

// The number at the end of a node name, or -1 when there is none or it has more than nine digits.
// In "/dev/sg12" the last non-digit is at index 6, so the digits start at 7 and give 12.
int ScsiPassThrough::nodeNumber(const std::string &node)
{
    constexpr size_t kMaxDigits = 9; // fits an int
    const auto last = node.find_last_not_of("0123456789");
    const size_t first = last == std::string::npos ? 0 : last + 1;
    if (first >= node.size() || node.size() - first > kMaxDigits)
        return -1;
    return std::atoi(node.c_str() + first);
}

bool ScsiPassThrough::isRemovableText(const char *text)
{
    return text && text[0] == '1';
}

std::vector<ScsiDrive> ScsiPassThrough::drives()
{
    std::vector<ScsiDrive> found;
    udev *context = udev_new();
    if (!context)
        return found;
    udev_enumerate *generics = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(generics, "scsi_generic");
    udev_enumerate_scan_devices(generics);
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(generics))
    {
        udev_device *generic
            = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!generic)
            continue;
        // node and usb both belong to generic and are valid only until it is released at the end
        // of the round.
        const char *node = udev_device_get_devnode(generic);
        udev_device *usb
            = udev_device_get_parent_with_subsystem_devtype(generic, "usb", "usb_device");
        // Drives that are not on USB, or have no device node, are left out.
        if (node && usb) {
            ScsiDrive drive;
            drive.genericNode = node;
            drive.isUsb = true;
            drive.usbVendorId = hexAttribute(usb, "idVendor");
            drive.usbProductId = hexAttribute(usb, "idProduct");
            if (udev_device *scsi
                = udev_device_get_parent_with_subsystem_devtype(generic, "scsi", "scsi_device"))
                findBlockDevice(context, scsi, drive);
            found.push_back(drive);
        }
        udev_device_unref(generic); // parents belong to the child
    }
    udev_enumerate_unref(generics);
    udev_unref(context);
    // Compares numbers, not text, so that sg2 comes before sg10.
    std::sort(found.begin(), found.end(), [](const ScsiDrive &a, const ScsiDrive &b) {
        return nodeNumber(a.genericNode) < nodeNumber(b.genericNode);
    });
    return found;
}

IScsiPassThrough::Result ScsiPassThrough::execute(
    const std::string &genericNode, const ScsiRequest &request, ScsiReply *reply)
{
    // Also guarantees that cdb[0] exists for the log lines below.
    if (request.cdb.empty() || request.cdb.size() > 16)
        return CommandFailed;
    const int fd = ::open(genericNode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qCDebug(kxPlatform, "open %s: %s", genericNode.c_str(), std::strerror(errno));
        return OpenFailed;
    }
    // The request is const, while the sg header takes writable pointers. For a read, the size of
    // request.data sets how many bytes are asked for, and the copy receives them.
    std::vector<uint8_t> cdb = request.cdb;
    std::vector<uint8_t> data = request.data;
    std::vector<uint8_t> sense(request.senseLength);

    sg_io_hdr_t io = {};
    io.interface_id = 'S';
    switch (request.direction) {
    case ScsiDataDirection::None:
        io.dxfer_direction = SG_DXFER_NONE;
        break;
    case ScsiDataDirection::FromDevice:
        io.dxfer_direction = SG_DXFER_FROM_DEV;
        break;
    case ScsiDataDirection::ToDevice:
        io.dxfer_direction = SG_DXFER_TO_DEV;
        break;
    }
    io.cmd_len = uint8_t(cdb.size());
    io.cmdp = cdb.data();
    if (request.direction != ScsiDataDirection::None) {
        io.dxfer_len = unsigned(data.size());
        io.dxferp = data.empty() ? nullptr : data.data();
    }
    io.mx_sb_len = uint8_t(sense.size());
    io.sbp = sense.empty() ? nullptr : sense.data();
    io.timeout = request.timeoutMs;

    int rc;
    do {
        rc = ::ioctl(fd, SG_IO, &io);
    } while (rc < 0 && errno == EINTR);
    // Saved because close() may change errno before it is logged.
    const int ioctlErrno = errno;
    ::close(fd);
    if (rc < 0) {
        qCDebug(kxPlatform, "SG_IO 0x%02x on %s: %s", cdb[0], genericNode.c_str(),
            std::strerror(ioctlErrno));
        return CommandFailed;
    }
    // These are failures on the way to the drive. Sense data alone does not count: a driver status
    // of 0x08 is masked to 0 and passes.
    if (io.host_status != 0 || (io.driver_status & ~kDriverSense) != 0) {
        qCDebug(kxPlatform, "SG_IO 0x%02x on %s: host status %u, driver status %u", cdb[0],
            genericNode.c_str(), io.host_status, io.driver_status);
        return CommandFailed;
    }
    if (reply) {
        // The SCSI status is handed on unjudged, so Delivered can also come with a command the
        // drive refused; callers must look at status and sense.
        reply->status = io.status;
        if (request.direction == ScsiDataDirection::FromDevice) {
            // resid is the part of the buffer that was not transferred: 36 bytes asked for with a
            // resid of 4 leave 32. The lower bound of 0 keeps an odd resid from becoming a huge
            // size.
            const int received = std::max(0, int(data.size()) - io.resid);
            data.resize(size_t(received));
            reply->data = std::move(data);
        } else {
            reply->data.clear();
        }
        // Cuts the buffer to the sense bytes actually written, which may be none.
        sense.resize(std::min<size_t>(sense.size(), io.sb_len_wr));
        reply->sense = std::move(sense);
    }
    return Delivered;
}

} // namespace kx::platform
