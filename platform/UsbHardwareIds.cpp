#include "UsbHardwareIds.h"

#include <QString>
#include <libudev.h>

namespace kx::platform {

std::vector<std::string> UsbHardwareIds::idsOf(
    const std::string &vendorId, const std::string &productId, const std::string &revision)
{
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

std::optional<std::vector<std::vector<std::string>>> UsbHardwareIds::present()
{
    udev *context = udev_new();
    if (!context)
        return std::nullopt;
    udev_enumerate *enumeration = udev_enumerate_new(context);
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration, "usb") < 0
        || udev_enumerate_add_match_property(enumeration, "DEVTYPE", "usb_device") < 0
        || udev_enumerate_scan_devices(enumeration) < 0) {
        if (enumeration)
            udev_enumerate_unref(enumeration);
        udev_unref(context);
        return std::nullopt;
    }
    auto attribute = [](udev_device *device, const char *name) {
        const char *value = udev_device_get_sysattr_value(device, name);
        return std::string(value ? value : "");
    };
    std::vector<std::vector<std::string>> devices;
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
    {
        udev_device *device
            = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        const std::string vendor = attribute(device, "idVendor");
        const std::string product = attribute(device, "idProduct");
        if (!vendor.empty() && !product.empty())
            devices.push_back(idsOf(vendor, product, attribute(device, "bcdDevice")));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumeration);
    udev_unref(context);
    return devices;
}

} // namespace kx::platform
