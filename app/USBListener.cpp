#include "USBListener.h"

#include "platform/CaptureDevices.h"
#include "platform/DeviceMonitor.h"
#include "platform/Log.h"

#include <QDebug>

using kx::platform::DeviceEvent;

namespace {

std::unique_ptr<DC_Find> initialisedFinder()
{
    auto finder = std::make_unique<DC_Find>();
    finder->initialize();
    return finder;
}

// The camera library knows the cameras by their ids (hex, lower case here).
bool isSupported(
    DC_Find &finder, const std::string &vendorId, const std::string &productId, int *model)
{
    const QByteArray vendor = QString::fromStdString(vendorId).toLower().toLatin1();
    const QByteArray product = QString::fromStdString(productId).toLower().toLatin1();
    return finder.checkIsVosmarModel(vendor.constData(), product.constData(), model);
}

uint16_t hexId(const std::string &text)
{
    bool ok = false;
    const uint id = QString::fromStdString(text).toUInt(&ok, 16);
    return ok && id <= 0xffff ? static_cast<uint16_t>(id) : 0;
}

} // namespace

USBListener::USBListener(std::unique_ptr<kx::platform::IDeviceMonitor> monitor,
    FinderFactory makeFinder, QWidget *parent)
    : QWidget(parent)
    , m_monitor(std::move(monitor))
    , m_makeFinder(std::move(makeFinder))
{
    if (!m_monitor)
        m_monitor = std::make_unique<kx::platform::DeviceMonitor>();
    if (!m_makeFinder)
        m_makeFinder = &initialisedFinder;
    m_monitor->setHandler([this](const DeviceEvent &event) { deviceEvent(event); });
}

USBListener::~USBListener()
{
    if (m_monitor)
        m_monitor->setHandler(nullptr);
}

void USBListener::deviceEvent(const DeviceEvent &event)
{
    const bool arrival = event.action == DeviceEvent::Action::Added;
    qCDebug(kxApp) << (arrival ? "usb in" : "usb out");
    if (!checkIsVosmarModel(event))
        return;
    if (arrival)
        emit signal_deviceUSBPlugIn();
    else
        emit signal_deviceUSBPlugOut();
}

bool USBListener::checkIsVosmarModel(const DeviceEvent &event)
{
    if (QString::fromStdString(event.subsystem) != m_watchedSubsystem)
        return false;
    // A UVC camera has a second node for metadata on the same interface; it is not the camera.
    if (!event.v4lCapabilities.empty()
        && event.v4lCapabilities.find(":capture:") == std::string::npos)
        return false;
    // A capture node that is not on USB (a loopback or test device) has no camera ids.
    if (event.vendorId.empty() || event.productId.empty() || event.interfaceNumber.empty()) {
        qCDebug(kxApp) << "camera logic error";
        return false;
    }
    // Only the first interface of a composite device is the camera's capture interface.
    if (event.interfaceNumber != "00")
        return false;

    const std::string devicePath = kx::platform::CaptureDevices::usbDevicePath(
        hexId(event.vendorId), hexId(event.productId), event.interfaceNumber, event.location);
    qCDebug(kxApp).noquote() << "USBListener::checkIsVosmarModel"
                             << " devicePath:" << QString::fromStdString(devicePath).toLower();

    // The model number is not needed here: the controller identifies the camera itself.
    int model = 0;
    const std::unique_ptr<DC_Find> finder = m_makeFinder();
    return finder && isSupported(*finder, event.vendorId, event.productId, &model);
}

void USBListener::scanUSBtoGetDeviceModelandLocation(QList<int> &models, QStringList &locations)
{
    const auto interfaces = m_monitor->presentUsbInterfaces();
    if (!interfaces) {
        qCDebug(kxApp) << "INVALID_HANDLE_VALUE";
        return;
    }
    const std::unique_ptr<DC_Find> finder = m_makeFinder();
    for (const kx::platform::UsbInterface &interface : *interfaces) {
        if (!finder)
            break;
        // The first interface of each device stands for the device.
        if (interface.interfaceNumber != "00")
            continue;
        int model = 0;
        if (!isSupported(*finder, interface.vendorId, interface.productId, &model))
            continue;
        models.append(model);
        const QString location = QString::fromStdString(interface.location);
        qCDebug(kxApp).noquote() << "USBListener::getDeviceUSBInfo"
                                 << "SPDRP_LOCATION_INFORMATION:" << location;
        locations.append(location.toUpper());
    }
    qCDebug(kxApp) << "USBListener::scanUSBtoGetDeviceModelandLocation"
                   << "mDeviceModeList:" << models;
    qCDebug(kxApp) << "USBListener::scanUSBtoGetDeviceModelandLocation"
                   << "usbLocationList:" << locations;
}
