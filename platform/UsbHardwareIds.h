#pragma once

#include <cstddef>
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
    // One USB device as its descriptors describe it: ids as hex texts, the product string the
    // kernel read (empty when the device has none), and where it hangs: its bus, then the port
    // numbers from the root hub down ("1-4.2" is bus 1, ports {4, 2}; a root hub has none).
    struct Device
    {
        int bus = 0;
        std::vector<int> ports;
        std::string vendorId;
        std::string productId;
        std::string product;
    };
    // The USB devices present now in the order of a walk of the tree: buses ascending, each
    // hub's ports ascending, a hub's own devices right after the hub. Nothing when udev cannot
    // be read.
    static std::optional<std::vector<Device>> tree();
    // Bus and port numbers from a device's sysfs name ("1-4.2", "usb1"); false for a name that is
    // not a USB device's (an interface "1-4:1.0", or anything else).
    static bool locationOf(const std::string &sysName, int &bus, std::vector<int> &ports);

    // The ids of one device from its sysfs idVendor, idProduct and bcdDevice (hex texts).
    static std::vector<std::string> idsOf(
        const std::string &vendorId, const std::string &productId, const std::string &revision);

    // What tree() and present() make of one device's sysfs name and attribute texts, each read
    // at most kMaxAttributeBytes long (a product string the device reports is at most 126
    // UTF-16 characters, some 380 bytes once the kernel writes it as UTF-8). tree()'s device,
    // nothing for a name that is not a USB device's; present()'s ids, nothing without both ids.
    static constexpr size_t kMaxAttributeBytes = 512;
    // A location has at most this many port numbers (USB allows seven tiers of hubs).
    static constexpr size_t kMaxPorts = 7;
    static std::optional<Device> deviceOf(const std::string &sysName, const std::string &vendorId,
        const std::string &productId, const std::string &product);
    static std::optional<std::vector<std::string>> presentIdsOf(
        const std::string &vendorId, const std::string &productId, const std::string &revision);
};

} // namespace kx::platform
