/*
 * Exchanges control values with the extension unit of a video device that carries a given GUID.
 * open() turns the node's device number into its sysfs folder, follows that to the descriptors of
 * the USB device, and searches them for the unit's id; only then does it open the node. The object
 * keeps the file descriptor and the unit id, and its reads and writes all pass through query(),
 * which issues one ioctl and repeats it when a signal interrupts it.
 */
#include "UvcExtensionUnit.h"

#include "Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kx::platform {

namespace {

constexpr uint8_t kDescriptorInterface = 0x04;
constexpr uint8_t kDescriptorConfiguration = 0x02;
constexpr uint8_t kDescriptorClassInterface = 0x24; // CS_INTERFACE
constexpr uint8_t kClassVideo = 0x0E;
constexpr uint8_t kSubclassVideoControl = 0x01;
constexpr uint8_t kExtensionUnit = 0x06; // VC_EXTENSION_UNIT
// bLength, bDescriptorType, bDescriptorSubtype, bUnitID, guidExtensionCode[16], bNumControls,
// bNrInPins: the shortest extension-unit descriptor that carries the GUID.
constexpr size_t kExtensionUnitMinLength = 22;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool readFile(const std::string &path, std::vector<uint8_t> &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string parentDir(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

bool UvcExtensionUnit::guidFromText(const std::string &text, Guid &guid)
{
    std::string hex;
    for (char c : text) {
        // Braces and dashes are skipped wherever they stand; what counts is that exactly 32 hex
        // digits remain.
        if (c == '{' || c == '}' || c == '-')
            continue;
        if (hexDigit(c) < 0)
            return false;
        hex.push_back(c);
    }
    if (hex.size() != 32)
        return false;
    uint8_t textOrder[16];
    for (int i = 0; i < 16; ++i)
        textOrder[i] = uint8_t(hexDigit(hex[2 * i]) << 4 | hexDigit(hex[2 * i + 1]));
    // Data1 (4 bytes), Data2 and Data3 (2 bytes each) are stored little-endian; Data4 as is.
    const int order[16] = { 3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15 };
    // A text starting "00112233-4455-6677" is stored as 33 22 11 00 55 44 77 66, the byte order in
    // which descriptors carry it.
    for (int i = 0; i < 16; ++i)
        guid[i] = textOrder[order[i]];
    return true;
}

int UvcExtensionUnit::findUnitId(
    const std::vector<uint8_t> &descriptors, const Guid &guid, int controlInterface)
{
    bool inVideoControl = false;
    size_t at = 0;
    // The descriptors lie end to end, each starting with its length and type, so two bytes must
    // remain to read a header.
    while (at + 2 <= descriptors.size()) {
        const size_t length = descriptors[at];
        // A length of 0 would keep the walk on the same spot forever, and one reaching past the
        // end would read outside the buffer. Either ends the search.
        if (length < 2 || at + length > descriptors.size())
            break;
        const uint8_t *d = descriptors.data() + at;
        const uint8_t type = d[1];
        if (type == kDescriptorConfiguration) {
            inVideoControl = false;
        } else if (type == kDescriptorInterface && length >= 9) {
            // Bytes 5, 6 and 2 are the interface's class, subclass and number. The flag holds
            // until the next interface or configuration descriptor, because class-specific
            // descriptors follow the interface they belong to. A negative controlInterface accepts
            // any VideoControl interface.
            inVideoControl = d[5] == kClassVideo && d[6] == kSubclassVideoControl
                && (controlInterface < 0 || d[2] == controlInterface);
        } else if (inVideoControl && type == kDescriptorClassInterface
            && length >= kExtensionUnitMinLength && d[2] == kExtensionUnit
            && std::memcmp(d + 4, guid.data(), guid.size()) == 0) {
            // The unit id sits just before the GUID, which fills bytes 4 to 19; the minimum length
            // keeps the comparison inside the descriptor.
            return d[3];
        }
        at += length;
    }
    return -1;
}

int UvcExtensionUnit::findUnitIdInSysfs(const std::string &nodeSysfsDir, const Guid &guid)
{
    // "device" is a symbolic link. It must be resolved before parentDir() is applied, or the
    // parent would be the video node's folder and not the USB device's.
    char *resolved = ::realpath((nodeSysfsDir + "/device").c_str(), nullptr);
    if (!resolved)
        return -1;
    const std::string interfaceDir(resolved);
    ::free(resolved);

    // uvcvideo hangs the video node below its VideoControl interface.
    int controlInterface = -1;
    std::ifstream numberFile(interfaceDir + "/bInterfaceNumber");
    std::string numberText;
    // The number is hex text. If it cannot be read, controlInterface stays -1 and all VideoControl
    // interfaces are searched.
    if (numberFile >> numberText)
        controlInterface = int(std::strtol(numberText.c_str(), nullptr, 16));

    std::vector<uint8_t> descriptors;
    // The descriptors file belongs to the USB device, one level above its interface folder.
    if (!readFile(parentDir(interfaceDir) + "/descriptors", descriptors))
        return -1;
    return findUnitId(descriptors, guid, controlInterface);
}

std::unique_ptr<IUvcExtensionUnit> UvcExtensionUnit::open(
    const std::string &node, const Guid &guid, std::string *error)
{
    auto fail = [error](const std::string &why) -> std::unique_ptr<IUvcExtensionUnit> {
        if (error)
            *error = why;
        return nullptr;
    };
    struct stat info = {};
    if (::stat(node.c_str(), &info) != 0 || !S_ISCHR(info.st_mode))
        return fail(node + " is not a device node");
    // Going by device number and not by name lets a symbolic link to the node work too, since
    // stat() follows it. Major 81, minor 0 gives "/sys/dev/char/81:0".
    const std::string sysfsDir = "/sys/dev/char/" + std::to_string(major(info.st_rdev)) + ":"
        + std::to_string(minor(info.st_rdev));
    const int unit = findUnitIdInSysfs(sysfsDir, guid);
    if (unit < 0)
        return fail(node + " has no matching extension unit");
    const int fd = ::open(node.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(node + ": " + std::strerror(errno));
    return std::unique_ptr<IUvcExtensionUnit>(new UvcExtensionUnit(fd, unit));
}

UvcExtensionUnit::~UvcExtensionUnit()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool UvcExtensionUnit::setCurrent(uint8_t selector, const Payload &data)
{
    // The ioctl takes a pointer to writable data, so the caller's constant payload is copied.
    Payload copy = data;
    return query(selector, UVC_SET_CUR, copy.data(), uint16_t(copy.size()));
}

bool UvcExtensionUnit::getCurrent(uint8_t selector, Payload &data)
{
    // Asks for the full size of Payload; a control of another length has to be read with
    // getRecord().
    return query(selector, UVC_GET_CUR, data.data(), uint16_t(data.size()));
}

int UvcExtensionUnit::controlLength(uint8_t selector)
{
    uint8_t length[2] = {};
    if (!query(selector, UVC_GET_LEN, length, sizeof length))
        return 0;
    // The length arrives low byte first: 0x3C, 0x01 is 316. A failed query gives 0, which
    // getRecord() treats as failure.
    return length[0] | (length[1] << 8);
}

bool UvcExtensionUnit::getRecord(uint8_t selector, std::vector<uint8_t> &data)
{
    // Cleared first, so a failed read leaves zeros and not an earlier record.
    std::fill(data.begin(), data.end(), 0);
    // The unit answers a GET_CUR only at its control's own length.
    const int length = controlLength(selector);
    if (length <= 0)
        return false;
    std::vector<uint8_t> answer(size_t(length), 0);
    if (!query(selector, UVC_GET_CUR, answer.data(), uint16_t(answer.size())))
        return false;
    // data keeps the size the caller gave it: a 60-byte answer in a 64-byte record leaves four
    // zeros at the end, and a longer answer is cut.
    std::copy_n(answer.begin(), std::min(answer.size(), data.size()), data.begin());
    return true;
}

bool UvcExtensionUnit::query(uint8_t selector, uint8_t request, uint8_t *data, uint16_t size)
{
    uvc_xu_control_query query = {};
    query.unit = uint8_t(unitId_);
    query.selector = selector;
    query.query = request;
    query.size = size;
    query.data = data;
    int rc;
    do {
        rc = ::ioctl(fd_, UVCIOC_CTRL_QUERY, &query);
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        qCDebug(kxPlatform, "UVCIOC_CTRL_QUERY 0x%02x on unit %d selector %d: %s", request, unitId_,
            selector, std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace kx::platform
