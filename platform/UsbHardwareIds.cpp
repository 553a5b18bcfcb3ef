/*
 * Lists the USB devices udev knows, either as hardware id strings or as a tree sorted by bus and
 * port. Both listings share one enumeration that lends each device to a callback, and the
 * attribute texts then go to functions that work on plain strings without udev. A device those
 * functions turn down is left out, whereas a failed enumeration gives no list at all, so an empty
 * list means udev was read and nothing qualified.
 */
#include "UsbHardwareIds.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>
#include <libudev.h>

namespace kx::platform {

std::vector<std::string> UsbHardwareIds::idsOf(
    const std::string &vendorId, const std::string &productId, const std::string &revision)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the vendor text is
    // not replaced in turn. "1d4d" and "6015" give "USB\VID_1D4D&PID_6015".
    const std::string bare = QStringLiteral("USB\\VID_%1&PID_%2")
                                 .arg(QString::fromStdString(vendorId).toUpper(),
                                     QString::fromStdString(productId).toUpper())
                                 .toStdString();
    std::vector<std::string> ids;
    if (!revision.empty())
        ids.push_back(bare + "&REV_" + QString::fromStdString(revision).toUpper().toStdString());
    ids.push_back(bare);
    return ids;
}

namespace {

// A non-negative decimal number filling text[from, to); -1 otherwise.
int decimal(const std::string &text, size_t from, size_t to)
{
    // The empty range is tested first because the subtraction is unsigned. Four digits at most
    // keep value at 9999 or below, so it cannot overflow.
    if (from >= to || to - from > 4)
        return -1;
    int value = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

bool UsbHardwareIds::locationOf(const std::string &sysName, int &bus, std::vector<int> &ports)
{
    ports.clear();
    if (sysName.rfind("usb", 0) == 0) {
        bus = decimal(sysName, 3, sysName.size());
        return bus >= 0;
    }
    const size_t dash = sysName.find('-');
    if (dash == std::string::npos)
        return false;
    bus = decimal(sysName, 0, dash);
    if (bus < 0)
        return false;
    // For "1-4.2" the dash is at 1: the first round reads "4" up to the dot at 3, the second reads
    // "2" up to the end.
    size_t from = dash + 1;
    while (true) {
        // Without a further dot find() gives npos, which min() turns into the end of the name. In
        // "1-4:1.0" the first piece is "4:1", which decimal() refuses, so interfaces are rejected
        // here.
        const size_t dot = std::min(sysName.find('.', from), sysName.size());
        const int port = decimal(sysName, from, dot);
        // On failure bus and the ports read so far stay in the output arguments; callers must go
        // by the return value.
        if (port < 0 || ports.size() == kMaxPorts)
            return false;
        ports.push_back(port);
        if (dot == sysName.size())
            return true;
        from = dot + 1;
    }
}

std::optional<UsbHardwareIds::Device> UsbHardwareIds::deviceOf(const std::string &sysName,
    const std::string &vendorId, const std::string &productId, const std::string &product)
{
    Device found;
    if (!locationOf(sysName, found.bus, found.ports))
        return std::nullopt;
    const auto cut = [](const std::string &text) { return text.substr(0, kMaxAttributeBytes); };
    found.vendorId = cut(vendorId);
    found.productId = cut(productId);
    found.product = cut(product);
    return found;
}

std::optional<std::vector<std::string>> UsbHardwareIds::presentIdsOf(
    const std::string &vendorId, const std::string &productId, const std::string &revision)
{
    if (vendorId.empty() || productId.empty())
        return std::nullopt;
    const auto cut = [](const std::string &text) { return text.substr(0, kMaxAttributeBytes); };
    return idsOf(cut(vendorId), cut(productId), cut(revision));
}

namespace {

std::string attribute(udev_device *device, const char *name)
{
    // The text belongs to the udev device, so it is copied before the device is released.
    const char *value = udev_device_get_sysattr_value(device, name);
    return value ? std::string(value, strnlen(value, UsbHardwareIds::kMaxAttributeBytes))
                 : std::string();
}

// Calls visit for each USB device udev lists now; false when udev cannot be read.
bool forEachUsbDevice(const std::function<void(udev_device *)> &visit)
{
    udev *context = udev_new();
    if (!context)
        return false;
    udev_enumerate *enumeration = udev_enumerate_new(context);
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration, "usb") < 0
        || udev_enumerate_add_match_property(enumeration, "DEVTYPE", "usb_device") < 0
        || udev_enumerate_scan_devices(enumeration) < 0) {
        if (enumeration)
            udev_enumerate_unref(enumeration);
        udev_unref(context);
        return false;
    }
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
    {
        udev_device *device
            = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        // A device unplugged since the scan can no longer be opened; it is skipped without failing
        // the listing.
        if (!device)
            continue;
        // The device is valid only during this call, so visit must copy what it keeps.
        visit(device);
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumeration);
    udev_unref(context);
    return true;
}

} // namespace

std::optional<std::vector<UsbHardwareIds::Device>> UsbHardwareIds::tree()
{
    std::vector<Device> devices;
    const bool read = forEachUsbDevice([&devices](udev_device *device) {
        const char *name = udev_device_get_sysname(device);
        if (!name)
            return;
        if (auto found = deviceOf(name, attribute(device, "idVendor"),
                attribute(device, "idProduct"), attribute(device, "product")))
            devices.push_back(std::move(*found));
    });
    if (!read)
        return std::nullopt;
    // Lexical order of (bus, ports...) is the walk's order: a hub's path is a prefix of its
    // devices' paths and sorts right before them.
    std::stable_sort(devices.begin(), devices.end(), [](const Device &a, const Device &b) {
        // Ports {4}, {4, 2}, {5} come out in that order, since a vector that is a prefix of
        // another compares as less.
        return a.bus != b.bus ? a.bus < b.bus : a.ports < b.ports;
    });
    return devices;
}

std::optional<std::vector<std::vector<std::string>>> UsbHardwareIds::present()
{
    std::vector<std::vector<std::string>> devices;
    const bool read = forEachUsbDevice([&devices](udev_device *device) {
        if (auto ids = presentIdsOf(attribute(device, "idVendor"), attribute(device, "idProduct"),
                attribute(device, "bcdDevice")))
            devices.push_back(std::move(*ids));
    });
    if (!read)
        return std::nullopt;
    return devices;
}

} // namespace kx::platform
