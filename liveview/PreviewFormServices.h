#pragma once

#include "app/IWarningBox.h"
#include "liveview/LiveVideoWidget.h"
#include "platform/IAddressChangeSource.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IOverlayStack;
class IQuestionBox;
class IWindowMover;
class IUrlOpener;

// What the main window uses of the user and the clock. Every member left empty is made by the
// window itself; a test hands in doubles.
struct PreviewFormServices
{
    // The controller's warning box ("Please check your device."). Default: a modal box.
    std::unique_ptr<IWarningBox> warningBox;
    // News that must not hold anything up (a recording that skipped pictures). Default: a
    // box that does not wait, unless warningBox is given, which then hears it too.
    std::unique_ptr<IWarningBox> noticeBox;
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
    // Free bytes for the user on the volume of an existing folder, negative when unknown.
    // Default: CaptureFolder::freeBytes.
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
    // The close question while a recording, a time lapse or an upload runs. Default: a modal box
    // (QuestionBox).
    std::shared_ptr<IQuestionBox> questionBox;
    // The system move of the frameless window by its top bar. Default: the window system's.
    std::shared_ptr<IWindowMover> windowMover;
    // Save As's file chooser (caption, start folder, filter); empty answer when cancelled.
    // Default: QFileDialog::getSaveFileName.
    std::function<QString(const QString &caption, const QString &folder, const QString &filter)>
        chooseSaveFile;
    // A question with the buttons Ok and Cancel (title, text, and the detail shown under the
    // text: the file that goes); true on Ok. Default: a modal box without icon and without
    // parent, on top of the other windows.
    std::function<bool(const QString &title, const QString &text, const QString &detail)>
        confirmOkCancel;
    // Opens a recording with the desktop's player and the About page's links with the browser.
    // Default: DesktopUrlOpener.
    std::shared_ptr<IUrlOpener> urlOpener;
    // The capture library's drawing overlay and its undo stack. Default: GrabnelOverlayStack.
    std::shared_ptr<IOverlayStack> overlayStack;
    // The image-sharing server's address watch: where a pass learns of address changes
    // (default: the machine's address table), how long one pass waits and how often a pass
    // starts.
    std::function<std::unique_ptr<kx::platform::IAddressChangeSource>()> addressChangeSource;
    int addressWatchPassMs = 1000;
    int addressWatchIntervalMs = 1000;
    // The network error box (title, text). Default: a modal warning box on top of all windows.
    std::function<void(const QString &title, const QString &text)> errorBox;
    // The capture library's copy of its newest still into pixel rows (CaptureStillImageToFile):
    // 0 when a still was copied. Default: the capture library's.
    std::function<int32_t(void *pixels)> captureStill;
};
