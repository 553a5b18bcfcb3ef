// The controller's answers to the bar buttons: power, freeze, time lapse, annotation, mask and
// spotlight, lamp, auto tune, settings, resolution change, the camera object and keypad thread,
// and the still procedure of the older cameras.

#include "CameraModels.h"
#include "app/DetectThread.h"
#include "app/MainForm.h"
#include "app/StillBitmap.h"
#include "app/StillWriter.h"
#include "app/StreamSourceCheck.h"
#include "app/WaitCursor.h"
#include "netcam/NV900_EthernetCommend.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QDir>
#include <QWindow>

namespace {

// Rows of the network camera's command table: "Power" with "1" (also the query) and with "0".
constexpr int kPowerOnRow = 64;
constexpr int kPowerOffRow = 65;
// With kPowerPollMs this bounds the wait: five rounds of 1000 ms, so a camera that never gives the
// expected answer holds the caller for about 5 seconds plus the time of the five queries.
constexpr int kPowerPollRounds = 5;
constexpr int kPowerPollMs = 1000;
// One-shot auto tune of the wireless camera (its auto focus is register 0xe0000).
constexpr uint kAutoTuneValue = 0x1000c;
// A still of the older cameras needs this much free space.
constexpr qint64 kStillFreeBytes = 2LL * 1024 * 1024;

} // namespace

// Both byte arrays are locals, so the pointers in the signal are valid only until this method
// returns. A receiver has to be connected directly and copy the text if it keeps it.
void MainForm::emitError(const char *title, const char *text)
{
    QByteArray titleText = tr(title).toUtf8();
    QByteArray messageText = tr(text).toUtf8();
    emit setErrorMessageToPreview(titleText.data(), messageText.data());
}

// Each round waits before it asks, which gives the camera a second to act on the command just
// sent. The loop ends early when done accepts the value; running out of rounds looks the same to
// the caller, so nothing after it may assume that the camera has switched.
void MainForm::pollNetworkPower(
    NV900_EthernetCommend &command, const std::function<bool(int)> &done)
{
    for (int round = 0; round < kPowerPollRounds; ++round) {
        waitMs(kPowerPollMs);
        const int value = queryNetworkPower(command);
        qCDebug(kxApp) << "value" << value;
        if (done(value))
            return;
    }
}

// Bar mode 1 switches the camera on, bar mode 2 switches it off, each over the network or through
// the local control object depending on the model. The USB listener is detached for the whole
// switch and attached again on the last line, so a new return in between would leave it detached.
void MainForm::PowerButtonPress()
{
    // A press that arrives while the controller waits for a camera is one too many.
    if (m_NavState.Power == '0' || m_BarMode == 0 || m_waitDepth > 0)
        return;
    disconnectUsbListener();
    emit CloseSearchWindow();
    emit ChangeLeftRightBarStateMode(1, m_DeviceModel);

    if (m_BarMode == 1) {
        if (CameraModel::has(m_DeviceModel, CameraModel::Network)) {
            NV900_EthernetCommend command(nullptr, m_address, m_userName, m_password);
            command.sendCommandWithValue(ethernetCommandRow(kPowerOnRow));
            {
                // The extra block ends the life of waitCursor as soon as the polling is over.
                WaitCursor waitCursor;
                // Any value but 0 ends the wait here, while switching off below accepts any value
                // but 1. The two tests are not opposites: a value such as 2 ends both.
                pollNetworkPower(command, [](int value) { return value != 0; });
            }
            // The heartbeat asks once more and reconnects when the camera is up.
            m_powerQueryPending = true;
        } else {
            m_power->setPowerOn();
        }
        // Set even when the polling ran out of rounds; the pending query above is what settles the
        // matter for network cameras.
        m_PowerState = 1;
        m_NavState.Preview = '1';
        m_NavState.Power = '1';
    } else if (m_BarMode == 2 && CameraModel::has(m_DeviceModel, CameraModel::PowerControl)) {
        if (CameraModel::has(m_DeviceModel, CameraModel::EthernetCommands)) {
            NV900_EthernetCommend command(nullptr, m_address, m_userName, m_password);
            command.sendCommandWithValue(ethernetCommandRow(kPowerOffRow));
            PreviewButtonPress();
            {
                WaitCursor waitCursor;
                pollNetworkPower(command, [](int value) { return value != 1; });
            }
            // These states are written after PreviewButtonPress and the polling, so they are the
            // ones that stand when the slot ends.
            m_DeviceState = DeviceFound;
            m_PowerState = 0;
            m_NavState.Preview = '1';
            m_NavState.Power = '1';
        } else if (m_NavState.Power == '2' && m_cameraControls) {
            // Reached only with Power at '2', the value SetPowerControl stores for a device that
            // reports itself on, and with a controls object, which SetCameraControl creates and
            // drops.
            m_cameraControls->setPowerOff();
            PreviewButtonPress();
            m_DeviceState = DeviceFound;
            m_PowerState = 0;
            m_NavState.Power = '1';
        }
    }
    connectUsbListener();
}

// The button states are characters: '0' makes a handler ignore the button, '1' is ready and '2' is
// active. This slot toggles between '1' and '2' and does nothing at '0'.
void MainForm::FreezeButtonPress()
{
    if (m_NavState.Freeze == '1') {
        emit SignalForFreeze();
        // Record, time lapse and settings are locked while the picture stands still. Capture keeps
        // its state, since CaptureButtonRelease has its own branch for a frozen picture.
        m_NavState.Record = '0';
        m_NavState.Freeze = '2';
        m_NavState.TimeLapse = '0';
        m_NavState.Setting = '0';
    } else if (m_NavState.Freeze == '2') {
        emit SignalForUnFreeze();
        m_NavState.Record = '1';
        m_NavState.Freeze = '1';
        m_NavState.TimeLapse = '1';
        m_NavState.Setting = '1';
    }
}

// Mode 1 starts the timer at once; mode 2 only stores the date and time for a later start. Any
// other mode just records the state and the name. The name is kept in each case because
// SuspendTimeLapse starts the timer again with it.
void MainForm::EnableTimeLapse(int mode, QString name, int date, int time)
{
    m_timeLapseState = mode;
    m_timeLapseName = name;
    if (mode == 1) {
        emit SignalForProcessFormShow();
        emit CreateTimeLapseTimer(name);
    } else if (mode == 2) {
        emit SignalForProcessFormShow();
        m_scheduledDate = date;
        m_scheduledTime = time;
    }
}

// True starts the time lapse and false ends it, whatever the name suggests. Starting relies on the
// name that EnableTimeLapse stored earlier.
void MainForm::SuspendTimeLapse(bool run)
{
    if (run) {
        m_timeLapseState = 1;
        emit EnableLeftButtonForTimeLapse();
        emit SignalForProcessFormShow();
        emit CreateTimeLapseTimer(m_timeLapseName);
        emit HiddenProcessForIS();
    } else {
        m_timeLapseState = 0;
        // The button states come back before the end is announced, so a directly connected
        // receiver already finds them restored.
        restoreCaptureStates();
        emit SignalForTimeLapseEnd();
    }
}

void MainForm::TimeLapseFormClose()
{
    restoreCaptureStates();
}

// Annotation, mask and spotlight exclude one another: each of the three handlers closes the other
// tools before it opens its own.
void MainForm::AnnotationButtonPress()
{
    if (m_NavState.Annotation == '0')
        return;
    // Unless both are at rest, both go back to '1' and a single CloseMaskItem serves either tool.
    // With Mask '2' and SpotLight '1', for example, the signal goes out once. A '0' in either also
    // counts as not at rest and turns into '1'.
    if (!(m_NavState.Mask == '1' && m_NavState.SpotLight == '1')) {
        m_NavState.Mask = m_NavState.SpotLight = '1';
        emit CloseMaskItem();
    }
    if (m_NavState.Annotation == '1') {
        m_annotationOpen = true;
        emit SignalToPreviewFormForAnnotationForm(true);
        m_NavState.Annotation = '2';
        emit AnnotationButtonClicked();
    } else if (m_NavState.Annotation == '2') {
        m_annotationOpen = false;
        emit SignalToPreviewFormForAnnotationForm(false);
        m_NavState.Annotation = '1';
        emit CloseAnnotationForm();
    }
}

// The argument is the wanted state, not a toggle: true opens the mask even if it is open already,
// false closes it only if it is open. The other tools are closed in both cases.
void MainForm::MaskButtonPress(bool on)
{
    if (m_NavState.Mask == '0')
        return;
    if (m_NavState.Annotation == '2') {
        m_annotationOpen = false;
        emit SignalToPreviewFormForAnnotationForm(false);
        emit CloseAnnotationForm();
    }
    // This has to come before Mask becomes '2'. MaskItemClose sets both states to '1', so if it
    // runs in answer to the signal, a '2' written earlier would be lost.
    if (m_NavState.SpotLight == '2')
        emit CloseMaskItem();
    if (on) {
        m_NavState.Mask = '2';
        emit MaskButtonClicked();
    } else if (m_NavState.Mask == '2') {
        m_NavState.Mask = '1';
        emit CloseMaskItem();
    }
}

// Mirrors MaskButtonPress, with the same order for the same reason: the open mask is closed first,
// and only then does SpotLight become '2'.
void MainForm::SpotLightButtonPress(bool on)
{
    if (m_NavState.SpotLight == '0')
        return;
    if (m_NavState.Annotation == '2') {
        m_annotationOpen = false;
        emit SignalToPreviewFormForAnnotationForm(false);
        emit CloseAnnotationForm();
    }
    if (m_NavState.Mask == '2')
        emit CloseMaskItem();
    if (on) {
        m_NavState.SpotLight = '2';
        emit SpotLightButtonClicked();
    } else if (m_NavState.SpotLight == '2') {
        m_NavState.SpotLight = '1';
        emit CloseMaskItem();
    }
}

// Mask and spotlight share one close signal, so both states return to '1' together, whichever of
// them was open.
void MainForm::MaskItemClose()
{
    m_NavState.Mask = '1';
    m_NavState.SpotLight = '1';
}

void MainForm::UpdateMaskSpotStatus()
{
    MaskItemClose();
}

void MainForm::AnnotationFormClose()
{
    m_NavState.Annotation = '1';
}

// With '0' the three tool handlers return at once. MaskItemClose, AnnotationFormClose or entering
// playback makes the tools available again.
void MainForm::SwitchToUnknownStatus()
{
    m_NavState.Annotation = m_NavState.Mask = m_NavState.SpotLight = '0';
}

void MainForm::SwitchToPlayBackMode(bool playback)
{
    // Only a real change of mode resets the mask and spotlight. The flag asks for a second reset,
    // which PreviewButtonPressForRetry does once when the next preview starts.
    if (playback != m_playback) {
        emit InitialMaskSpot();
        m_maskSpotReinitPending = true;
    }
    m_playback = playback;
    // At most one branch runs, and annotation goes first. Entering playback clears the drawing but
    // leaves the annotation form open; leaving playback closes the form as well.
    if (m_NavState.Annotation == '2') {
        if (!playback)
            emit CloseAnnotationForm();
        emit ClearAnnotation();
    } else if (m_NavState.Mask == '2') {
        if (m_NavState.SpotLight == '2')
            emit CloseMaskItem();
        emit MaskButtonClicked();
    } else if (m_NavState.SpotLight == '2') {
        emit SpotLightButtonClicked();
    }
    if (playback) {
        // An open annotation survives the entry into playback. Anything else becomes '1', even the
        // '0' from SwitchToUnknownStatus, so the tools work on a recording too.
        if (m_NavState.Annotation != '2')
            m_NavState.Annotation = '1';
        m_NavState.Mask = m_NavState.SpotLight = '1';
        emit InitialMaskSpot();
    }
}

// Where the lamp is reached through the camera controls or the Ethernet signals, the current value
// is read first and decides what is written; a failed read writes nothing.
void MainForm::LampButtonRelease()
{
    if (m_waitDepth > 0)
        return;
    int value = 0;
    switch (m_DeviceModel) {
    case CameraModel::ImageSharing:
        RTSPClientCommand(2, 1);
        break;
    case CameraModel::TR520:
    case CameraModel::TR410:
        // A reading of 2 writes 2; every other reading writes 3.
        if (m_cameraControls && m_cameraControls->getLamp(&value) == 0)
            m_cameraControls->setLamp(value == 2 ? 2 : 3);
        break;
    case CameraModel::FX200:
        // Subtracting from 5 swaps 2 and 3: a reading of 2 writes 3, and a reading of 3 writes 2.
        if (m_cameraControls && m_cameraControls->getLamp(&value) == 0)
            m_cameraControls->setLamp(5 - value);
        break;
    case CameraModel::NV900Usb:
        // Three outcomes: 2 writes 2, 0 writes 4, and anything else writes 3.
        if (m_cameraControls && m_cameraControls->getLamp(&value) == 0)
            m_cameraControls->setLamp(value == 2 ? 2 : value == 0 ? 4 : 3);
        break;
    case CameraModel::NV900Ethernet: {
        // -1 stands for no answer. The receiver writes through the pointer during the emit, so the
        // connection must be direct; with a queued one the test below would still see -1 and the
        // pointer would outlive its variable. A reading of 1 sends 2, 0 sends 4, and the rest send
        // 3.
        int lamp = -1;
        emit SignalForNV900EthernetGetLamp(&lamp);
        if (lamp != -1)
            emit SignalForNV900EthernetSetLamp(lamp == 1 ? 2 : lamp == 0 ? 4 : 3);
        break;
    }
    case CameraModel::Wireless9:
    case CameraModel::RV300:
    case CameraModel::Network14:
        // Raised around the register read so that a lamp release or power press arriving meanwhile
        // stops at its own m_waitDepth test. Each increment needs its decrement, or both buttons
        // stay dead.
        ++m_waitDepth;
        ReadASIC_RV300(
            WirelessRegisterRequest::kLamp, 0, nullptr, WirelessRegisterRequest::kDcCtrl);
        --m_waitDepth;
        break;
    default:
        break;
    }
    // Reached for every model, also when the read failed or the model has no lamp branch, so the
    // button is ready again.
    m_NavState.Lamp = '1';
}

// Unlike the lamp, nothing is read first: one trigger goes out by whichever route the model has.
// The button returns to '1' even for a model without a branch.
void MainForm::AutoTuneButtonRelease()
{
    if (m_NavState.AutoTune == '0')
        return;
    switch (m_DeviceModel) {
    case CameraModel::GraphCamera6:
        m_capture->WriteToASIC_TR100(12, 1);
        break;
    case CameraModel::DirectDraw7:
        m_capture->WriteToASIC_TR300(16, 1);
        break;
    case CameraModel::ImageSharing:
        RTSPClientCommand(1, 1);
        break;
    case CameraModel::Wireless9:
    case CameraModel::RV300:
    case CameraModel::Network14:
        WriteASIC_RV300(
            WirelessRegisterRequest::kAutoTune, kAutoTuneValue, WirelessRegisterRequest::kDcCtrl);
        break;
    case CameraModel::NV900Ethernet:
    case CameraModel::Network19:
        emit SignalForNV900EthernetAutoTune();
        break;
    case CameraModel::TR520:
    case CameraModel::FX200:
    case CameraModel::TR410:
    case CameraModel::NV900Usb:
    case CameraModel::NV900Usb6017:
    case CameraModel::TR410_6019:
        if (m_cameraControls)
            m_cameraControls->setAutoTuneTrigger();
        break;
    default:
        break;
    }
    m_NavState.AutoTune = '1';
}

// Setting becomes '2' for hiding as well as for showing; SettingFormClose is the slot that puts it
// back to '1'.
void MainForm::PropertyButtonPress(bool show)
{
    m_NavState.Setting = '2';
    if (m_DeviceModel == CameraModel::Wireless9) {
        if (!show) {
            emit SignalForSettingFormClose();
            return;
        }
        // The form appears disabled under a busy cursor, because its values are still to be read.
        // ReadPropertyStatus_RV300 has to stay last, since its answer ends the busy cursor.
        WaitCursor::setBusyOverrideCursor();
        emit SetSettingEnable(false);
        emit SignalForSettingFormShow();
        ReadResolutionStatus_RV300();
        ReadExtensionStatus_RV300();
        ReadPropertyStatus_RV300(1); // restores the cursor when the camera answers
        return;
    }
    if (m_DeviceModel == CameraModel::GraphCamera6) {
        if (show)
            emit SignalForSettingFormShow();
        else
            emit SignalForSettingFormClose();
        return;
    }
    if (m_DeviceModel == CameraModel::DirectDraw7) {
        if (show)
            emit SignalForG7SettingFormShow();
        else
            emit SignalForG7SettingFormClose();
        return;
    }
    if (m_DeviceModel != CameraModel::ImageSharing)
        return;
    // A shared camera is steered with the form of the camera behind it: generation 1 uses the same
    // signals as GraphCamera6, generation 2 those of DirectDraw7. Any other generation opens
    // nothing.
    if (m_remoteGeneration == 1) {
        if (show)
            emit SignalForSettingFormShow();
        else
            emit SignalForSettingFormClose();
    } else if (m_remoteGeneration == 2) {
        if (show)
            emit SignalForG7SettingFormShow();
        else
            emit SignalForG7SettingFormClose();
    }
}

void MainForm::SettingFormClose()
{
    m_NavState.Setting = '1';
}

void MainForm::OptionsFormClose()
{
    m_NavState.Options = '1';
}

// The index is ignored. Bar mode 1 and the end of the keypad thread apply to any resolution
// change; StartGrabFrameFromTR1XX starts the thread again.
void MainForm::SwitchResolutionSlot(int)
{
    m_BarMode = 1;
    ChangeStateModeBitmapImage();
    stopKeypadThread();
}

// The controls object and the keypad thread are both built on this pointer, so null has to be
// passed before the camera object is destroyed. The member is stored first because
// startKeypadThread reads it.
void MainForm::SetCameraControl(DC_Recv *camera)
{
    m_cameraControl = camera;
    if (camera) {
        m_cameraControls = m_makeCameraControls(camera);
        startKeypadThread();
    } else {
        // The member is null by now, but a running thread still has the old pointer it was created
        // with, so it must end before this slot returns.
        stopKeypadThread();
        m_cameraControls.reset();
    }
}

// The argument is not used; m_power is asked instead. '2' means on, which is what PowerButtonPress
// wants to see before it switches a locally controlled camera off. Without m_power the state stays
// as it was.
void MainForm::SetPowerControl(DC_MSDC_Control *)
{
    if (m_power)
        m_NavState.Power = m_power->isDevicePowerOn() != 0 ? '2' : '1';
}

void MainForm::startKeypadThread()
{
    const int model = m_DeviceModel;
    // Both SetCameraControl and StartGrabFrameFromTR1XX call this, so it may run before there is a
    // camera object; the call then does nothing.
    if (!CameraModel::has(model, CameraModel::Keypad) || !m_cameraControl)
        return;
    // One poller per camera: a second start replaces the first.
    stopKeypadThread();
    m_keypadThread
        = std::make_unique<DetectThread>(model, m_cameraControl, m_userName, m_password, m_address);
    // Connected before the thread starts, so no early key press is lost. The clicks are passed on
    // as this form's own signals.
    connect(m_keypadThread.get(), &DetectThread::FreezeKeyPadClick, this,
        &MainForm::SignalForFreezeButton);
    connect(m_keypadThread.get(), &DetectThread::CaptureKeyPadClick, this,
        &MainForm::SignalForCaptureButton);
    m_keypadThread->start(QThread::InheritPriority);
}

void MainForm::StartGrabFrameFromTR1XX()
{
    if (m_DeviceModel == CameraModel::ImageSharing && m_NavState.Record != '2') {
        m_BarMode = 2;
        ChangeStateModeBitmapImage();
    }
    // SetRTSPServerState(true) only stores the flag; for these two models the remote control
    // server is started here, once frames arrive.
    if ((m_DeviceModel == CameraModel::GraphCamera3 || m_DeviceModel == CameraModel::GraphCamera6)
        && m_rtspServerState)
        startRemoteControlServer();
    if (m_DeviceModel == CameraModel::Wireless9) {
        // The camera's own power frequency, so that the settings can put the saved one back; a
        // read that fails counts as 60 Hz.
        constexpr uint kPowerFrequency = 0xD0000;
        constexpr uint kFiftyHz = 0x1000D;
        // Only a reading equal to kFiftyHz yields 0. Any other value, like an empty result, yields
        // 1.
        const std::optional<uint> value = readRegisterNumber(kPowerFrequency, 2);
        emit InitializeFormRV300_POWERFREQUENCY(value && *value == kFiftyHz ? 0 : 1);
    }
    startKeypadThread();
}

void MainForm::StopGrabFrameFromTR1XX()
{
    stopKeypadThread();
}

void MainForm::SetFreezScreenState(bool check)
{
    m_noDataCheck = check;
}

void MainForm::SetRTSPServerState(bool on)
{
    m_rtspServerState = on;
    // Nobody may steer the camera once its picture is no longer shared.
    if (!on)
        stopRemoteControlServer();
}

void MainForm::ReceiveCurrentImage(QImage image)
{
    m_currentImage = image;
    // QImage shares its pixels on assignment; copy() gives the receiver a buffer of its own,
    // independent of m_currentImage.
    emit SendCurrentImage(m_currentImage.copy());
}

// The answer to QueryFreezeImage: CaptureButtonRelease picks the picture up from this member
// shortly after asking.
void MainForm::SendFreezeImage(QImage image)
{
    m_freezeImage = image;
}

void MainForm::ResetRTSPQueryLinkNumber()
{
    m_linkRetryCount = 0;
}

void MainForm::WatchFileList()
{
    m_watchFileList = true;
}

void MainForm::ResetWatchFileList()
{
    m_watchFileList = false;
}

void MainForm::ResetWatchPlaybackList()
{
    // Sets the flag, whereas ResetWatchFileList clears its own.
    m_watchPlaybackList = true;
}

void MainForm::FactoryResetForRV300() { }

// ---- Slots nothing connects.

void MainForm::CaptureButtonPress()
{
    if (m_NavState.Capture == '1')
        m_NavState.Capture = '2';
}

// Saves the current or frozen picture with the drawing on top as a JPEG. Capture is '0' during the
// work, so a second release arriving in one of the waits returns at once. Every exit after that
// first test has to set '1' again, or the button stays locked.
void MainForm::CaptureButtonRelease()
{
    if (m_NavState.Capture == '0')
        return;
    if (!captureFolderReady(kStillFreeBytes)) {
        m_NavState.Capture = '1';
        return;
    }
    emit ClearSelection();
    m_NavState.Capture = '0';

    // The name is exact to the second: a still taken at 14:05:09 ends in -14-05-09.jpg.
    const QString name = m_now().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    const QString path = QDir(m_storagePath).filePath(name + QStringLiteral(".jpg"));
    // A second press within the same second would overwrite the first still.
    if (name == m_lastCaptureName) {
        m_NavState.Capture = '1';
        return;
    }
    // Remembered before anything is written, so an attempt that fails further down also uses up
    // its second.
    m_lastCaptureName = name;

    emit GetSceneContent(m_annotationImage);
    // All three start at 0, so a size call that fills in nothing is caught by the test below.
    int width = 0;
    int height = 0;
    int sizeCode = 0;
    m_capture->GetNativeVideoSize(&width, &height, &sizeCode);
    // Tested before the sizes are used: both the QImage and the StillBitmap read take their
    // dimensions from these numbers.
    if (width <= 0 || height <= 0 || width > StillBitmap::kMaxSide
        || height > StillBitmap::kMaxSide) {
        qCWarning(
            kxApp, "MainForm::CaptureButtonRelease: no usable picture size %dx%d", width, height);
        m_NavState.Capture = '1';
        return;
    }

    QImage frame(width, height, QImage::Format_ARGB32);
    if (m_NavState.Freeze == '2') {
        // SendFreezeImage stores the answer in m_freezeImage; the short wait leaves time for it to
        // arrive before the member is read.
        emit QueryFreezeImage();
        waitMs(10);
        frame = m_freezeImage;
    } else {
        const bool wide
            = CameraModel::stillHas32BitPixels(m_DeviceModel, g_RegIniInfo.SimpleMode != 0);
        frame = StillBitmap::read(width, height, wide ? 32 : 24,
            [this](void *pixels) { return m_capture->CaptureStillImageToFile(pixels); });
        // Without a frame the buffer holds no picture: nothing is saved.
        if (frame.isNull()) {
            qCWarning(kxApp, "MainForm::CaptureButtonRelease: no frame to capture yet");
            m_NavState.Capture = '1';
            return;
        }
    }

    QString problem;
    if (!StillWriter::saveJpeg(
            StillWriter::composeDrawingOver(frame, m_annotationImage), path, &problem)) {
        qCWarning(kxApp) << "MainForm::CaptureButtonRelease: still not saved:" << path << problem;
        m_warningBox->warning(tr("Image save failed !!!"));
    }
    waitMs(3);
    m_NavState.Capture = '1';
    emit SaveAsToThreadList(QFileInfo(path).fileName());
}

void MainForm::AutoTuneButtonPress()
{
    // A press only marks the button as held; the command goes out on release. The lamp button
    // works the same way.
    if (m_NavState.AutoTune == '1')
        m_NavState.AutoTune = '2';
}

void MainForm::LampButtonPress()
{
    if (m_NavState.Lamp == '1')
        m_NavState.Lamp = '2';
}

void MainForm::OptionsButtonPress()
{
    // A second press while the options are open does nothing, until OptionsFormClose sets '1'
    // again.
    if (m_NavState.Options == '1') {
        m_NavState.Options = '2';
        emit OptionsButtonClicked();
    }
}

void MainForm::MainButtonPress()
{
    // Hands the drag to the window system, which then moves the window itself. windowHandle() is
    // null for a widget without a native window of its own, hence the test.
    if (QWindow *window = windowHandle())
        window->startSystemMove();
}

void MainForm::BrightnessButtonPress() { }

void MainForm::MaskButtonRelease() { }

void MainForm::SpotLightButtonRelease() { }

void MainForm::PreviewFormClose() { }

void MainForm::ReceiveSceneContent(QGraphicsScene *) { }

void MainForm::QuerySceneImage()
{
    // The image is forwarded right after the request, so the receiver has to fill it during the
    // emit. A picture that arrives later goes through ReceiveSceneImage, which stores and forwards
    // it in the same way.
    emit GetSceneImage(m_sceneImage);
    emit SendSceneImage(m_sceneImage);
}

void MainForm::QuerySceneImage_TimeLapse(QImage)
{
    emit GetSceneContent(m_annotationImage);
}

void MainForm::ReceiveSceneImage(QImage image)
{
    m_sceneImage = image;
    emit SendSceneImage(m_sceneImage);
}

// A toggle on the preview state: '1' starts the picture and '2' stops it. Any other state is
// ignored, and so is the argument.
void MainForm::PreviewButtonPressForRetry(int)
{
    if (m_NavState.Preview == '1') {
        m_NavState.Preview = '2';
        m_BarMode = 2;
        emit StartPreviewVideoForRetry();
        if (m_maskSpotReinitPending) {
            emit InitialMaskSpot();
            m_maskSpotReinitPending = false;
        }
        emit ChangeRTSPServerButtonState(
            !CameraModel::has(m_DeviceModel, CameraModel::CaptureLibraryStream));
        emit UpdateOptionForm();
        return;
    }
    if (m_NavState.Preview != '2')
        return;
    // A running recording or time lapse needs the picture, so the preview cannot be stopped under
    // it.
    if (m_NavState.Record == '2' || m_NavState.TimeLapse == '2' || m_busy)
        return;
    if (!m_picturePlayback)
        emit ClearAnnotation();
    m_NavState.Setting = '1';
    // Cleared before the signal, not after: an answer given during the emit would otherwise be
    // wiped out and waitForReply would wait for one that had already come.
    m_freePreviewComplete = false;
    emit StopPreviewVideo();
    waitForReply(m_freePreviewComplete, "FreePreviewComplete");
    m_NavState.Preview = '1';
    // These four need a live picture, so they stay locked while the preview is off.
    m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = m_NavState.TimeLapse = '0';
    // An open mask or spotlight comes back over the next picture; the annotation tools close.
    if (m_NavState.Mask == '2')
        emit MaskButtonClicked();
    else if (m_NavState.SpotLight == '2')
        emit SpotLightButtonClicked();
    if (m_NavState.Annotation == '2') {
        m_annotationOpen = false;
        emit CloseAnnotationForm();
        m_NavState.Annotation = '1';
    }
    m_BarMode = 1;
    ChangeStateModeBitmapImage();
}

void MainForm::RePreviewButton()
{
    qCDebug(kxApp, "m_NavState.Preview %d", int(m_NavState.Preview));
}

void MainForm::DisplayAboutForm()
{
    emit ShowAboutForm();
}

void MainForm::EnableTR1XXLeftRightBarStateTimerTimer()
{
    emit ChangeLeftRightBarStateMode(2, m_DeviceModel);
    if (g_RegIniInfo.SimpleMode != 0)
        emit DisableAnnotation();
}

void MainForm::SetPreviewOnTimer()
{
    // Preview has to be '1' before the signal goes out, as that is the state from which a press
    // starts the picture; at '2' it would stop it.
    m_NavState.Preview = '1';
    qCDebug(kxApp, "MainForm::SetPreviewOnTimer will call PreviewButtonPress()");
    emit USBButtonclick();
}

// The zoom and brightness sliders served only camera models this program never assigns.
void MainForm::ZoomSliderOnChanged(int) { }

void MainForm::BrightnessSliderOnChanged(int) { }
