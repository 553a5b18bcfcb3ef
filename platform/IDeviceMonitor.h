#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kx::platform {

// One arrival or removal of a device node, with what udev knows of it. USB fields are empty for
// devices that are not on USB.
struct DeviceEvent
{
    enum class Action { Added, Removed };

    Action action = Action::Added;
    std::string subsystem; // "video4linux", "usb", ...
    std::string deviceNode; // "/dev/video0"; empty for devices without a node
    std::string vendorId; // USB idVendor, hex as udev gives it ("1d4d")
    std::string productId; // USB idProduct
    std::string interfaceNumber; // ID_USB_INTERFACE_NUM, "00" for a camera's capture interface
    std::string location; // the USB device's port path ("1-2.3"), stable while plugged
    std::string v4lCapabilities; // ID_V4L_CAPABILITIES (":capture:" for a capture node)
    std::map<std::string, std::string> properties;
};

// One interface of a USB device attached now.
struct UsbInterface
{
    std::string vendorId;
    std::string productId;
    std::string interfaceNumber; // two hex digits, "00" for the first interface
    std::string location; // the USB device's port path ("1-2.3")
};

// Watches device arrivals and removals and lists the USB interfaces attached now.
class IDeviceMonitor
{
public:
    using Handler = std::function<void(const DeviceEvent &event)>;

    virtual ~IDeviceMonitor() = default;

    // Events reach handler on the thread that created the monitor, one call per event.
    virtual void setHandler(Handler handler) = 0;
    // Every interface of every USB device attached now, in the system's order; nothing when the
    // device list cannot be read at all.
    virtual std::optional<std::vector<UsbInterface>> presentUsbInterfaces() = 0;
};

} // namespace kx::platform
