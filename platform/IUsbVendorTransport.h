#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kx::platform {

struct UsbDeviceIds
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

// The setup packet of a USB control transfer.
struct UsbSetupPacket
{
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0; // of the data stage
};

// Vendor requests to one USB device: control transfers on endpoint 0 and bulk reads on its first
// bulk IN endpoint.
class IUsbVendorTransport
{
public:
    virtual ~IUsbVendorTransport() = default;
    // Opens the first present device that carries one of ids (never another device); false when
    // none is there or it cannot be opened.
    virtual bool open(const std::vector<UsbDeviceIds> &ids) = 0;
    virtual void close() = 0;
    // One control transfer; data receives the data stage of a device-to-host request (at most
    // setup.length bytes). False when the transfer failed.
    virtual bool control(
        const UsbSetupPacket &setup, std::vector<uint8_t> *data, unsigned timeoutMs)
        = 0;
    // Reads up to length bytes from the first bulk IN endpoint; false when it failed.
    virtual bool bulkRead(size_t length, std::vector<uint8_t> *data, unsigned timeoutMs) = 0;
};

} // namespace kx::platform
