#pragma once

#include "DC_Find.h"
#include "platform/IDeviceMonitor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

// A hidden widget that turns arrivals and removals of the supported USB cameras into two signals,
// and lists the supported cameras attached now with their USB locations. The controller creates
// one and keeps it for the life of the program.
class USBListener : public QWidget
{
    Q_OBJECT
public:
    // The device class the controller watches: video capture nodes.
    static constexpr const char *kCaptureSubsystem = "video4linux";

    // Makes the camera library's finder that tells the supported cameras by their ids.
    using FinderFactory = std::function<std::unique_ptr<DC_Find>()>;

    // monitor null: the machine's own udev monitor; makeFinder null: a finder initialised on the
    // machine's capture devices.
    explicit USBListener(std::unique_ptr<kx::platform::IDeviceMonitor> monitor = nullptr,
        FinderFactory makeFinder = nullptr, QWidget *parent = nullptr);
    ~USBListener() override;

    // Whether the event names a supported camera's capture interface (interface 00 of a USB
    // device whose ids the camera library knows), on a node of the watched class.
    bool checkIsVosmarModel(const kx::platform::DeviceEvent &event);

    // Appends one model number and one upper-case location per supported camera attached now.
    // Leaves both lists as they are when the attached devices cannot be listed.
    void scanUSBtoGetDeviceModelandLocation(QList<int> &models, QStringList &locations);

signals:
    void signal_deviceUSBPlugIn();
    void signal_deviceUSBPlugOut();

private:
    void deviceEvent(const kx::platform::DeviceEvent &event);

    std::unique_ptr<kx::platform::IDeviceMonitor> m_monitor;
    FinderFactory m_makeFinder;
    QString m_watchedSubsystem = QString::fromLatin1(kCaptureSubsystem);
};
