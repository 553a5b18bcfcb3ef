#include "DeviceMonitor.h"

#include "Log.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace kx::platform {

namespace {

std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

std::string property(udev_device *device, const char *name)
{
    return text(udev_device_get_property_value(device, name));
}

// The USB parent of the node, when udev can still see it (not after a removal).
udev_device *usbParent(udev_device *device, const char *type)
{
    return udev_device_get_parent_with_subsystem_devtype(device, "usb", type);
}

DeviceEvent eventOf(udev_device *device, DeviceEvent::Action action)
{
    DeviceEvent event;
    event.action = action;
    event.subsystem = text(udev_device_get_subsystem(device));
    event.deviceNode = text(udev_device_get_devnode(device));
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_device_get_properties_list_entry(device))
    {
        event.properties[text(udev_list_entry_get_name(entry))]
            = text(udev_list_entry_get_value(entry));
    }
    // The properties come from udev's database and travel with a removal too; the sysfs parents
    // are gone by then, so they only fill what the properties lack.
    event.vendorId = property(device, "ID_VENDOR_ID");
    event.productId = property(device, "ID_MODEL_ID");
    event.interfaceNumber = property(device, "ID_USB_INTERFACE_NUM");
    event.v4lCapabilities = property(device, "ID_V4L_CAPABILITIES");

    const bool isUsbDevice
        = event.subsystem == "usb" && property(device, "DEVTYPE") == "usb_device";
    udev_device *usbDevice = isUsbDevice ? device : usbParent(device, "usb_device");
    if (usbDevice) {
        if (event.vendorId.empty())
            event.vendorId = text(udev_device_get_sysattr_value(usbDevice, "idVendor"));
        if (event.productId.empty())
            event.productId = text(udev_device_get_sysattr_value(usbDevice, "idProduct"));
        event.location = text(udev_device_get_sysname(usbDevice));
    }
    if (event.vendorId.empty())
        event.vendorId = property(device, "ID_USB_VENDOR_ID");
    if (event.productId.empty())
        event.productId = property(device, "ID_USB_MODEL_ID");
    if (event.interfaceNumber.empty()) {
        udev_device *interface = property(device, "DEVTYPE") == "usb_interface"
            ? device
            : usbParent(device, "usb_interface");
        if (interface)
            event.interfaceNumber
                = text(udev_device_get_sysattr_value(interface, "bInterfaceNumber"));
    }
    if (event.location.empty())
        event.location
            = DeviceMonitor::usbLocationOfDevicePath(text(udev_device_get_devpath(device)));
    return event;
}

} // namespace

DeviceMonitor::DeviceMonitor()
{
    udev_ = udev_new();
    if (!udev_) {
        qCWarning(kxPlatform, "udev is not available; device arrivals are not watched");
        return;
    }
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (!monitor_) {
        qCWarning(kxPlatform, "cannot open the udev monitor; device arrivals are not watched");
        return;
    }
    udev_monitor_filter_add_match_subsystem_devtype(monitor_, "video4linux", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(monitor_, "usb", nullptr);
    if (udev_monitor_enable_receiving(monitor_) < 0) {
        qCWarning(kxPlatform, "cannot receive udev events; device arrivals are not watched");
        return;
    }
    notifier_
        = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor_), QSocketNotifier::Read);
    QObject::connect(
        notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readEvents(); });
}

DeviceMonitor::~DeviceMonitor()
{
    notifier_.reset();
    if (monitor_)
        udev_monitor_unref(monitor_);
    if (udev_)
        udev_unref(udev_);
}

void DeviceMonitor::setHandler(Handler handler)
{
    handler_ = std::move(handler);
}

void DeviceMonitor::readEvents()
{
    // The socket is non-blocking: take everything that is queued, then go back to the loop.
    while (udev_device *device = udev_monitor_receive_device(monitor_)) {
        const std::string action = text(udev_device_get_action(device));
        if ((action == "add" || action == "remove") && handler_) {
            handler_(eventOf(device,
                action == "add" ? DeviceEvent::Action::Added : DeviceEvent::Action::Removed));
        }
        udev_device_unref(device);
    }
}

std::optional<std::vector<UsbInterface>> DeviceMonitor::presentUsbInterfaces()
{
    if (!udev_)
        return std::nullopt;
    udev_enumerate *enumeration = udev_enumerate_new(udev_);
    if (!enumeration)
        return std::nullopt;
    udev_enumerate_add_match_subsystem(enumeration, "usb");
    udev_enumerate_add_match_property(enumeration, "DEVTYPE", "usb_interface");
    if (udev_enumerate_scan_devices(enumeration) < 0) {
        udev_enumerate_unref(enumeration);
        return std::nullopt;
    }
    std::vector<UsbInterface> interfaces;
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
    {
        udev_device *interface = udev_device_new_from_syspath(
            udev_, udev_list_entry_get_name(entry));
        if (!interface)
            continue;
        if (udev_device *device = usbParent(interface, "usb_device")) {
            UsbInterface found;
            found.vendorId = text(udev_device_get_sysattr_value(device, "idVendor"));
            found.productId = text(udev_device_get_sysattr_value(device, "idProduct"));
            found.interfaceNumber
                = text(udev_device_get_sysattr_value(interface, "bInterfaceNumber"));
            found.location = text(udev_device_get_sysname(device));
            interfaces.push_back(std::move(found));
        }
        udev_device_unref(interface);
    }
    udev_enumerate_unref(enumeration);
    return interfaces;
}

std::string DeviceMonitor::usbLocationOfDevicePath(const std::string &devicePath)
{
    // A USB interface's directory is named "<port path>:<configuration>.<interface>".
    size_t start = 0;
    while (start < devicePath.size()) {
        size_t end = devicePath.find('/', start);
        if (end == std::string::npos)
            end = devicePath.size();
        const std::string part = devicePath.substr(start, end - start);
        const size_t colon = part.find(':');
        if (colon != std::string::npos && colon > 0 && part.find('.', colon) != std::string::npos
            && part.find('-') < colon)
            return part.substr(0, colon);
        start = end + 1;
    }
    return {};
}

} // namespace kx::platform
