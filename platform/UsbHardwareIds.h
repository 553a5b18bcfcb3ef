#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kx::platform {

// The hardware ids of the USB devices present now, read from udev, in the form callers match
// device classes on: "USB\VID_1D4D&PID_6015&REV_0100" first, then "USB\VID_1D4D&PID_6015".
class UsbHardwareIds
{
public:
    // One list per device in udev's order; nothing when udev cannot be read.
    static std::optional<std::vector<std::vector<std::string>>> present();
    // The ids of one device from its sysfs idVendor, idProduct and bcdDevice (hex texts).
    static std::vector<std::string> idsOf(
        const std::string &vendorId, const std::string &productId, const std::string &revision);
};

} // namespace kx::platform
