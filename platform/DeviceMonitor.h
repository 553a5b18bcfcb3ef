#pragma once

#include "IDeviceMonitor.h"

#include <memory>
#include <string>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace kx::platform {

// Device arrivals and removals of the "video4linux" and "usb" subsystems from udev. The monitor's
// socket sits on a QSocketNotifier, so events arrive through the creating thread's event loop.
class DeviceMonitor : public IDeviceMonitor
{
public:
    DeviceMonitor();
    ~DeviceMonitor() override;
    DeviceMonitor(const DeviceMonitor &) = delete;
    DeviceMonitor &operator=(const DeviceMonitor &) = delete;

    // False when udev could not be reached; the monitor then reports nothing.
    bool isWatching() const { return notifier_ != nullptr; }

    void setHandler(Handler handler) override;
    std::optional<std::vector<UsbInterface>> presentUsbInterfaces() override;

    // The USB device's port path in a sysfs device path: "1-2.3" for
    // ".../usb1/1-2/1-2.3/1-2.3:1.0/video4linux/video0"; empty when the path has no USB interface.
    static std::string usbLocationOfDevicePath(const std::string &devicePath);

private:
    void readEvents();

    udev *udev_ = nullptr;
    udev_monitor *monitor_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    Handler handler_;
};

} // namespace kx::platform
