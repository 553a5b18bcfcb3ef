#pragma once

#include "IScsiPassThrough.h"

namespace kx::platform {

// IScsiPassThrough over SG_IO on /dev/sgN, drives found through libudev ("scsi_generic"
// devices whose parents include a USB device). The node is opened read-write for each
// command and closed after it.
class ScsiPassThrough : public IScsiPassThrough
{
public:
    std::vector<ScsiDrive> drives() override;
    Result execute(
        const std::string &genericNode, const ScsiRequest &request, ScsiReply *reply) override;

    // What drives() makes of the texts udev reads from sysfs. A USB id from its idVendor or
    // idProduct text: one to four hex digits, else 0 (no id). The number ending a generic node's
    // name ("/dev/sg12" is 12): at most nine digits, else -1, which sorts first.
    static uint16_t usbIdOf(const char *text);
    static int nodeNumber(const std::string &node);
    // A block device's "removable" text.
    static bool isRemovableText(const char *text);
};

} // namespace kx::platform
