#pragma once

#include "IUsbVendorTransport.h"

#include <string>

struct libusb_context;
struct libusb_device_handle;

namespace kx::platform {

// IUsbVendorTransport over libusb. The device is found through libudev (a "usb_device" whose
// idVendor and idProduct are in the list) and opened by its bus number and address. Kernel
// drivers are left bound: an interface a driver holds is not taken away from it.
class UsbVendorTransport : public IUsbVendorTransport
{
public:
    // Where a USB device sits.
    struct Location
    {
        int busNumber = 0;
        int address = 0;
        std::string sysPath;
    };

    UsbVendorTransport() = default;
    ~UsbVendorTransport() override;
    UsbVendorTransport(const UsbVendorTransport &) = delete;
    UsbVendorTransport &operator=(const UsbVendorTransport &) = delete;

    // The first present USB device (by its sysfs name, in text order) with one of ids.
    static bool findDevice(const std::vector<UsbDeviceIds> &ids, Location *location);

    bool open(const std::vector<UsbDeviceIds> &ids) override;
    void close() override;
    bool control(
        const UsbSetupPacket &setup, std::vector<uint8_t> *data, unsigned timeoutMs) override;
    bool bulkRead(size_t length, std::vector<uint8_t> *data, unsigned timeoutMs) override;

private:
    libusb_context *context_ = nullptr;
    libusb_device_handle *handle_ = nullptr;
};

} // namespace kx::platform
