#pragma once

#include "app/IWarningBox.h"
#include "liveview/LiveVideoWidget.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// What the main window uses of the user and the clock. Every member left empty is made by the
// window itself; a test hands in doubles.
struct PreviewFormServices
{
    // The controller's warning box ("Please check your device."). Default: a modal box.
    std::unique_ptr<IWarningBox> warningBox;
    // The live renderer's box ("Please check your connection."). Default: a modal box.
    std::shared_ptr<IWarningBox> connectionBox;
    // The pauses of a preview start and of the logo timers. Default: the GUI thread sleeps.
    std::function<void(int ms)> sleepMs;
    // The drawing path of the video surface. Default: LiveVideoWidget::defaultPath().
    std::optional<LiveVideoWidget::RenderPath> renderPath;
    // How often a local camera is opened before the start counts as failed, and the pause
    // between two attempts.
    int localOpenAttempts = 3;
    int localOpenPauseMs = 500;
    // Free bytes for the user on the volume of a folder. Default: QStorageInfo::bytesAvailable.
    std::function<qint64(const QString &folder)> freeBytes;
    // Local time for the names of stills and recordings. Default: QDateTime::currentDateTime.
    std::function<QDateTime()> now;
    // The folder chooser of the capture-folder button; empty answer when cancelled.
    // Default: QFileDialog::getExistingDirectory.
    std::function<QString(const QString &caption, const QString &start)> chooseDirectory;
    // Friendly names of the audio capture devices for a recording with sound. Default: the
    // machine's ALSA capture devices.
    std::function<QStringList()> audioDevices;
    // The recording's preparation phase and the time-lapse interval unit.
    int recordPrepareMs = 2000;
    int timeLapseMsPerSecond = 1000;
};
