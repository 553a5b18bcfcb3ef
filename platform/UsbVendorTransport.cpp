/*
 * Finds a USB device by vendor and product id through udev, then opens that same device with
 * libusb for control requests and bulk reads. findDevice() supplies the bus number and address
 * that open() looks up in libusb's own list. The context and the handle live together: open()
 * either sets both or leaves both null, and close() may be called repeatedly. Without a handle,
 * control() and bulkRead() return false.
 */
#include "UsbVendorTransport.h"

#include "Log.h"

#include <algorithm>
#include <cstdlib>
#include <libudev.h>
#include <libusb-1.0/libusb.h>

namespace kx::platform {

namespace {

long numberAttribute(udev_device *device, const char *name, int base)
{
    // A missing attribute gives -1 and a text without digits gives 0; findDevice() accepts neither
    // as a bus number or address.
    const char *text = udev_device_get_sysattr_value(device, name);
    return text ? std::strtol(text, nullptr, base) : -1;
}

// The first bulk IN endpoint of the active configuration and its interface.
bool firstBulkIn(libusb_device_handle *handle, uint8_t *endpoint, int *interfaceNumber)
{
    libusb_config_descriptor *config = nullptr;
    if (libusb_get_active_config_descriptor(libusb_get_device(handle), &config) != 0)
        return false;
    bool found = false;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const libusb_interface &interface = config->interface[i];
        if (interface.num_altsetting < 1)
            continue;
        // Only alternate setting 0 is searched, as bulkRead() selects no other one. A bulk
        // endpoint present only in a later setting is not found.
        const libusb_interface_descriptor &setting = interface.altsetting[0];
        for (int e = 0; e < setting.bNumEndpoints; ++e) {
            const libusb_endpoint_descriptor &described = setting.endpoint[e];
            // The top bit of the address is the direction and the low two attribute bits are the
            // transfer type: address 0x81 with attributes 0x02 is a bulk IN endpoint.
            if ((described.bEndpointAddress & LIBUSB_ENDPOINT_IN)
                && (described.bmAttributes & 0x03) == LIBUSB_TRANSFER_TYPE_BULK) {
                *endpoint = described.bEndpointAddress;
                *interfaceNumber = setting.bInterfaceNumber;
                found = true;
                break;
            }
        }
    }
    // Both results were copied out as numbers, so nothing refers to the descriptor after it is
    // freed.
    libusb_free_config_descriptor(config);
    return found;
}

} // namespace

UsbVendorTransport::~UsbVendorTransport()
{
    close();
}

bool UsbVendorTransport::findDevice(const std::vector<UsbDeviceIds> &ids, Location *location)
{
    udev *context = udev_new();
    if (!context)
        return false;
    udev_enumerate *devices = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(devices, "usb");
    udev_enumerate_add_match_property(devices, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(devices);
    std::vector<Location> found;
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(devices))
    {
        udev_device *device
            = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        const long vendor = numberAttribute(device, "idVendor", 16);
        const long product = numberAttribute(device, "idProduct", 16);
        const bool wanted = std::any_of(ids.begin(), ids.end(), [&](const UsbDeviceIds &id) {
            return vendor == id.vendorId && product == id.productId;
        });
        const long bus = numberAttribute(device, "busnum", 10);
        const long address = numberAttribute(device, "devnum", 10);
        if (wanted && bus > 0 && address > 0)
            found.push_back({ int(bus), int(address), udev_device_get_syspath(device) });
        // The Location holds its own copy of the path, which udev frees with the device.
        udev_device_unref(device);
    }
    udev_enumerate_unref(devices);
    udev_unref(context);
    if (found.empty())
        return false;
    // Sorting makes the choice repeatable when several devices match. The order is that of text,
    // not of numbers: "1-10" comes before "1-2".
    std::sort(found.begin(), found.end(),
        [](const Location &a, const Location &b) { return a.sysPath < b.sysPath; });
    *location = found.front();
    return true;
}

bool UsbVendorTransport::open(const std::vector<UsbDeviceIds> &ids)
{
    // Releases what an earlier open() acquired, as both members are overwritten below.
    close();
    Location location;
    if (!findDevice(ids, &location))
        return false;
    if (libusb_init(&context_) != 0) {
        context_ = nullptr;
        return false;
    }
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(context_, &list);
    for (ssize_t i = 0; i < count && !handle_; ++i) {
        // A device plugged in again since the search usually has a new address; then nothing
        // matches and open() fails.
        if (libusb_get_bus_number(list[i]) == location.busNumber
            && libusb_get_device_address(list[i]) == location.address) {
            const int opened = libusb_open(list[i], &handle_);
            if (opened != 0) {
                qCDebug(kxPlatform, "USB device %d-%d: %s", location.busNumber, location.address,
                    libusb_error_name(opened));
                handle_ = nullptr;
            }
        }
    }
    // The 1 also drops the list's reference to each device. The opened one stays valid, because
    // its handle holds a reference of its own.
    if (list)
        libusb_free_device_list(list, 1);
    // The context was created even though no device opened; close() releases it.
    if (!handle_)
        close();
    return handle_ != nullptr;
}

void UsbVendorTransport::close()
{
    // The handle has to be closed before the context it was opened in is destroyed.
    if (handle_)
        libusb_close(handle_);
    handle_ = nullptr;
    if (context_)
        libusb_exit(context_);
    context_ = nullptr;
}

bool UsbVendorTransport::control(
    const UsbSetupPacket &setup, std::vector<uint8_t> *data, unsigned timeoutMs)
{
    if (!handle_)
        return false;
    std::vector<uint8_t> buffer(setup.length, 0);
    const int done = libusb_control_transfer(handle_, setup.requestType, setup.request, setup.value,
        setup.index, buffer.empty() ? nullptr : buffer.data(), setup.length, timeoutMs);
    if (done < 0) {
        qCDebug(
            kxPlatform, "USB control request 0x%02x: %s", setup.request, libusb_error_name(done));
        return false;
    }
    if (data) {
        // done is the number of bytes transferred, possibly fewer than setup.length, so a short
        // answer gives a shorter vector. On failure data is left untouched.
        buffer.resize(size_t(done));
        *data = std::move(buffer);
    }
    return true;
}

bool UsbVendorTransport::bulkRead(size_t length, std::vector<uint8_t> *data, unsigned timeoutMs)
{
    uint8_t endpoint = 0;
    int interfaceNumber = 0;
    if (!handle_ || !firstBulkIn(handle_, &endpoint, &interfaceNumber))
        return false;
    // An interface a kernel driver holds stays with it.
    if (libusb_kernel_driver_active(handle_, interfaceNumber) == 1
        || libusb_claim_interface(handle_, interfaceNumber) != 0)
        return false;
    std::vector<uint8_t> buffer(length, 0);
    int received = 0;
    const int read = libusb_bulk_transfer(
        handle_, endpoint, buffer.data(), int(buffer.size()), &received, timeoutMs);
    // The claim lasts for one transfer and is given up before the result is examined, so the error
    // return below also leaves the interface free.
    libusb_release_interface(handle_, interfaceNumber);
    // A timeout after some data arrived is a success: 512 bytes received out of 4096 asked for are
    // returned as a vector of 512. A timeout with nothing received fails.
    if (read != 0 && !(read == LIBUSB_ERROR_TIMEOUT && received > 0)) {
        qCDebug(kxPlatform, "USB bulk read 0x%02x: %s", endpoint, libusb_error_name(read));
        return false;
    }
    buffer.resize(size_t(received));
    if (data)
        *data = std::move(buffer);
    return true;
}

} // namespace kx::platform
