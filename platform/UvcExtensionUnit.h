#pragma once

#include "IUvcExtensionUnit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kx::platform {

// The extension unit of a UVC camera reached through uvcvideo's UVCIOC_CTRL_QUERY on the
// camera's /dev/videoN. The unit is found by its GUID in the VideoControl descriptors of
// the USB device (sysfs "descriptors"), because its unit id differs between cameras.
class UvcExtensionUnit : public IUvcExtensionUnit
{
public:
    // A GUID as the USB descriptors store it: the first three fields little-endian, the
    // last two in text order.
    using Guid = std::array<uint8_t, 16>;

    // "B02D7059-B906-4111-9310-4D2CB886763E" (braces optional) in descriptor byte order.
    static bool guidFromText(const std::string &text, Guid &guid);

    // bUnitID of the VC_EXTENSION_UNIT descriptor whose guidExtensionCode is guid, looked
    // for in the VideoControl interface numbered controlInterface (any one for -1) of the
    // raw descriptors (device descriptor followed by the configuration descriptors).
    // -1 when there is none.
    static int findUnitId(
        const std::vector<uint8_t> &descriptors, const Guid &guid, int controlInterface);

    // The same for the video node whose sysfs folder is nodeSysfsDir (the folder of
    // /sys/class/video4linux/videoN): its "device" link leads to the VideoControl
    // interface, whose parent USB device holds the "descriptors". -1 when not found.
    static int findUnitIdInSysfs(const std::string &nodeSysfsDir, const Guid &guid);

    // Opens node (a /dev/videoN of a UVC camera) and finds the unit with guid. nullptr when
    // the node is not a character device, has no such unit or cannot be opened; error then
    // says why.
    static std::unique_ptr<IUvcExtensionUnit> open(
        const std::string &node, const Guid &guid, std::string *error = nullptr);

    ~UvcExtensionUnit() override;
    UvcExtensionUnit(const UvcExtensionUnit &) = delete;
    UvcExtensionUnit &operator=(const UvcExtensionUnit &) = delete;

    bool setCurrent(uint8_t selector, const Payload &data) override;
    bool getCurrent(uint8_t selector, Payload &data) override;
    int controlLength(uint8_t selector) override;
    bool getRecord(uint8_t selector, std::vector<uint8_t> &data) override;

    int unitId() const { return unitId_; }

private:
    UvcExtensionUnit(int fd, int unitId)
        : fd_(fd)
        , unitId_(unitId)
    { }
    bool query(uint8_t selector, uint8_t request, uint8_t *data, uint16_t size);

    int fd_ = -1;
    int unitId_ = 0;
};

} // namespace kx::platform
