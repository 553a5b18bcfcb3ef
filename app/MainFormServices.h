#pragma once

#include "app/Hibernate.h"
#include "app/ICameraControls.h"
#include "app/ICameraIdentifier.h"
#include "app/ICaptureLibrary.h"
#include "app/IControllerNetwork.h"
#include "app/IMassStoragePower.h"
#include "app/IWarningBox.h"
#include "app/USBListener.h"
#include "platform/ISecretStore.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class DC_Recv;

// What the controller window uses of the machine and the user. Every member left empty is made by
// the controller itself from the machine's own facilities; a test hands in doubles.
struct MainFormServices
{
    // Default: the camera library's identification (a new DC_Find per question).
    std::unique_ptr<ICameraIdentifier> identifier;
    // Default: the camera library's DC_MSDC_Control.
    std::unique_ptr<IMassStoragePower> power;
    // Default: a modal warning box.
    std::unique_ptr<IWarningBox> warningBox;
    // Default: a listener on the machine's udev monitor.
    std::unique_ptr<USBListener> usbListener;
    // Default: a watcher of logind's suspend notices and of the screens.
    std::unique_ptr<Hibernate> hibernate;
    // Default: the capture library Grabnel.
    std::unique_ptr<ICaptureLibrary> captureLibrary;
    // Default: CameraNetwork (the wireless search, the adapters and the discovery page; the other
    // conversations fail as with an unreachable peer).
    std::unique_ptr<IControllerNetwork> network;
    // Where camera passwords are kept. Default: the session keyring, else the per-user key file
    // of the settings folder.
    std::unique_ptr<kx::platform::ISecretStore> secrets;
    // The controls of a running camera stream. Default: the stream's own control members.
    std::function<std::unique_ptr<ICameraControls>(DC_Recv *)> cameraControls;
    // Free bytes on the drive of an existing folder, -1 when unknown. Default:
    // CaptureFolder::freeBytes.
    std::function<qint64(const QString &folder)> freeBytes;
    // Makes the capture folder ready before a still or a recording: an empty answer, or the
    // message for the user naming the folder and the cause. Default: CaptureFolder::prepare.
    std::function<QString(const QString &folder)> prepareFolder;
    // Ends the program with an exit code. Default: QCoreApplication::exit, queued, so that the
    // events pending at that moment (other forms' close handlers) still run.
    std::function<void(int exitCode)> exitApplication;
    // The local time. Default: the machine's clock.
    std::function<QDateTime()> now;
    // The controller's waits (for a camera to come up or go down). Default: a wait of that length
    // during which timers, network and paint events are served but no user input.
    std::function<void(int milliseconds)> sleep;
    // How long the controller waits for the main window to confirm that the live view or a
    // recording has stopped before it carries on without the answer.
    int replyTimeoutMs = 10000;
    // How long a scan for image-sharing servers listens for their announcements.
    int imageSharingScanMs = 5000;
    // The TCP port of the remote-control server while this copy shares its picture.
    quint16 remoteControlPort = 60001;
};
