#pragma once

#include "app/Hibernate.h"
#include "app/ICameraIdentifier.h"
#include "app/IMassStoragePower.h"
#include "app/IWarningBox.h"
#include "app/USBListener.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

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
    // Free bytes on the drive of a folder, -1 when unknown. Default: QStorageInfo.
    std::function<qint64(const QString &folder)> freeBytes;
    // Ends the program with an exit code. Default: QCoreApplication::exit, queued, so that the
    // events pending at that moment (other forms' close handlers) still run.
    std::function<void(int exitCode)> exitApplication;
    // How long the controller waits for the main window to confirm that the live view or a
    // recording has stopped before it carries on without the answer.
    int replyTimeoutMs = 10000;
};
