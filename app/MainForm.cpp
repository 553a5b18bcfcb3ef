/*
 * Runs the main window's side of the camera: which one is attached, and whether its live view,
 * recording or time lapse is on. The button states are characters in m_NavState; for Preview,
 * Record and TimeLapse '0' is disabled, '1' ready and '2' running. Button presses, USB events and
 * model changes alter them singly, while ChangeStateModeBitmapImage resets them from m_BarMode and
 * m_PowerState and tells the other windows by signal. Stopping a stream or recording is also asked
 * for by signal, and waitForReply then waits a limited time for the answering slot. A recording or
 * time lapse has to end before the live view, and shutDown keeps that order.
 */
#include "app/MainForm.h"

#include "CameraModels.h"
#include "app/CameraNetwork.h"
#include "app/DcFindCameraIdentifier.h"
#include "app/DcRecvCameraControls.h"
#include "app/DetectThread.h"
#include "app/GrabnelCaptureLibrary.h"
#include "app/MsdcMassStoragePower.h"
#include "app/RTSPServerCommand.h"
#include "app/WarningBox.h"
#include "netcam/DIPThread.h"
#include "netcam/RV300Discover.h"
#include "platform/AppPaths.h"
#include "platform/CaptureFolder.h"
#include "platform/Log.h"
#include "platform/SecretStore.h"
#include "store/RegIniInfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kHeartbeatMs = 500;
// A recording is started only with this much free space on the capture folder's drive.
constexpr qint64 kRecordFreeBytes = 500LL * 1024 * 1024;
// A time lapse is armed only with room for a still, as a still needs.
constexpr qint64 kTimeLapseFreeBytes = 2LL * 1024 * 1024;

bool isMassStorageModel(int model)
{
    return CameraModel::has(model, CameraModel::MassStorage);
}

bool isAlwaysOnModel(int model)
{
    return CameraModel::has(model, CameraModel::AlwaysOn);
}

// Queued, because QCoreApplication::exit does nothing while no event loop runs: the call then
// waits for the loop, and the handler that asked for the exit returns first.
void exitQueued(int exitCode)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

// A wait that ends on time: timers, network replies and paints are served meanwhile, user input
// waits until it is over.
void boundedWait(int milliseconds)
{
    // Zero or less returns at once, without serving any events.
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    // The loop is the timer's context object, so the timer cannot fire into a loop that has
    // already gone.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Every service left empty is replaced by the real one, so a caller passes only those it wants to
// play itself. The camera is then identified and the bars set before the heartbeat, the suspend
// watch and the USB listener are started, since these act on that state.
MainForm::MainForm(QWidget *parent, Qt::WindowFlags flags, MainFormServices services)
    : QMainWindow(parent)
    , m_identifier(std::move(services.identifier))
    , m_power(std::move(services.power))
    , m_warningBox(std::move(services.warningBox))
    , m_usbListener(std::move(services.usbListener))
    , m_hibernate(std::move(services.hibernate))
    , m_capture(std::move(services.captureLibrary))
    , m_network(std::move(services.network))
    , m_secrets(std::move(services.secrets))
    , m_makeCameraControls(std::move(services.cameraControls))
    , m_freeBytes(std::move(services.freeBytes))
    , m_prepareFolder(std::move(services.prepareFolder))
    , m_exitApplication(std::move(services.exitApplication))
    , m_now(std::move(services.now))
    , m_sleep(std::move(services.sleep))
    , m_replyTimeoutMs(services.replyTimeoutMs)
    , m_scanMs(services.imageSharingScanMs)
    , m_remoteControlPort(services.remoteControlPort)
{
    if (!m_identifier)
        m_identifier = std::make_unique<DcFindCameraIdentifier>();
    if (!m_warningBox)
        m_warningBox = std::make_unique<WarningBox>();
    if (!m_capture)
        m_capture = std::make_unique<GrabnelCaptureLibrary>();
    if (!m_network)
        m_network = std::make_unique<CameraNetwork>();
    if (!m_secrets)
        m_secrets
            = std::make_unique<kx::platform::SecretStore>(kx::platform::AppPaths::configFolder());
    // A factory and not a finished object, because the controls belong to one particular stream.
    if (!m_makeCameraControls)
        m_makeCameraControls = [](DC_Recv *stream) -> std::unique_ptr<ICameraControls> {
            return std::make_unique<DcRecvCameraControls>(stream);
        };
    if (!m_freeBytes)
        m_freeBytes = &kx::platform::CaptureFolder::freeBytes;
    if (!m_prepareFolder)
        m_prepareFolder = &kx::platform::CaptureFolder::prepare;
    if (!m_exitApplication)
        m_exitApplication = exitQueued;
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTime(); };
    if (!m_sleep)
        m_sleep = boundedWait;

    buildWindow(flags);

    if (!m_power)
        m_power = std::make_unique<MsdcMassStoragePower>();

    // A network camera is reached by its saved address; only a USB camera is looked for.
    const int savedModel = g_RegIniInfo.DeviceModel;
    if (CameraModel::has(savedModel, CameraModel::Network)) {
        m_DeviceModel = savedModel;
    } else {
        // 0 means that the camera is present as a drive with its camera function off, so it is
        // woken before the identification looks for it.
        if (m_power->isDevicePowerOn() == 0)
            m_power->setPowerOn();
        QString location;
        m_DeviceModel = identifyCamera(location);
        m_deviceLocation = location;
    }

    m_DeviceState = m_DeviceModel != CameraModel::NoCamera ? DeviceReady : DeviceNone;
    qCDebug(kxApp) << "MainForm::MainForm m_NavState.Preview" << m_NavState.Preview;

    // The USB models listed start powered in bar mode 2, the network models in the idle mode 1.
    // Other models keep the values the members started with.
    switch (m_DeviceModel) {
    case CameraModel::TR520:
    case CameraModel::TR410:
    case CameraModel::NV900Usb:
    case CameraModel::NV900Usb6017:
    case CameraModel::TR410_6019:
        m_PowerState = 1;
        m_BarMode = 2;
        break;
    case CameraModel::ImageSharing:
    case CameraModel::FX200:
    case CameraModel::RV300:
    case CameraModel::Network14:
    case CameraModel::NV900Ethernet:
    case CameraModel::Network19:
        m_BarMode = 1;
        break;
    default:
        break;
    }
    ChangeStateModeBitmapImage();

    m_listTimer = new QTimer(this);
    m_listTimer->setSingleShot(true);
    connect(m_listTimer, &QTimer::timeout, this, &MainForm::ShowListIPTimerTimer);

    m_heartbeat = new QTimer(this);
    connect(m_heartbeat, &QTimer::timeout, this, &MainForm::QueryTimer);
    m_heartbeat->start(kHeartbeatMs);
    m_timeLapseState = 0;

    // On a screen 1920 pixels wide, the window, 400 wide, goes to x = 1520.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().width() - 400, 20);

    if (!m_hibernate)
        m_hibernate = std::make_unique<Hibernate>(winId());
    m_hibernate->start();
    // Sets the starting point for the heartbeat: a display change or suspend from before this
    // moment is not taken for a new one.
    m_hibernate->clearDisplayChange();
    m_suspendCountSeen = m_hibernate->suspendCount();

    if (!m_usbListener)
        m_usbListener = std::make_unique<USBListener>();
    connectUsbListener();
}

// The window can be destroyed without having been closed, so what shutDown ends is ended here as
// well. The keypad thread is waited for, because destroying a QThread that still runs aborts the
// program.
MainForm::~MainForm()
{
    stopRemoteControlServer();
    abandonImageSharingScan();
    disconnectUsbListener();
    if (m_keypadThread) {
        m_keypadThread->stop();
        m_keypadThread->wait();
    }
}

void MainForm::buildWindow(Qt::WindowFlags flags)
{
    setObjectName(QStringLiteral("MainFormClass"));
    setFixedSize(400, 300);
    setBaseSize(640, 480);
    setFont(QFont(QStringLiteral("Arial")));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    // setWindowFlags replaces all flags, so the caller's are merged in here; the base class was
    // constructed without them.
    setWindowFlags(flags | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
        | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(kx::platform::AppPaths::besideProgram(QStringLiteral("BMP/Kestrix3.ico"))));
    setWindowTitle(QStringLiteral("Kestrix"));
}

// Clears location first, so no earlier camera's location can remain in it. The saved locationIndex
// picks one of several attached cameras.
int MainForm::identifyCamera(QString &location)
{
    location.clear();
    return m_identifier->modelWithLocation(g_RegIniInfo.locationIndex, location);
}

// Works on its arguments alone. Bar mode 0 leaves only the options button, 1 is idle and 2 is the
// opened state. A case writes only the buttons it names and other modes write none, so the rest
// keep their values.
void MainForm::applyNavPattern(NavState &s, int model, int barMode, int powerState, bool playback)
{
    const auto allOffButOptions = [&s] {
        s.Preview = s.Capture = s.Record = s.Freeze = s.Power = s.AutoTune = s.Setting = '0';
        s.Annotation = s.Lamp = s.TimeLapse = s.Mask = s.SpotLight = '0';
        s.Options = '1';
    };

    if (CameraModel::has(model, CameraModel::Network)) {
        switch (barMode) {
        // Capture, Record, Freeze and TimeLapse are left alone, so what PreviewButtonPress set for
        // the running view stays.
        case 2:
            s.Preview = '2';
            s.Power = '0';
            s.Annotation = '1';
            s.Mask = '1';
            s.SpotLight = '1';
            break;
        case 1:
            s.Preview = '1';
            s.Capture = s.Record = s.Freeze = '0';
            s.Power = model == CameraModel::RV300 ? '0' : '1';
            s.AutoTune = '1';
            s.Setting = '0';
            // The playback view keeps its own annotation, mask and spotlight states.
            if (!playback)
                s.Annotation = s.Mask = s.SpotLight = '0';
            s.Options = '1';
            s.Lamp = s.TimeLapse = '0';
            break;
        case 0:
            allOffButOptions();
            break;
        default:
            break;
        }
        return;
    }

    switch (barMode) {
    case 0:
        allOffButOptions();
        break;
    case 1:
        s.Preview = '1';
        s.Capture = s.Record = s.Freeze = '0';
        // Power is only switched on here. With power state 0 it keeps the value it had, which
        // PreviewButtonPress relies on when it sets Power itself.
        if (powerState == 1)
            s.Power = '1';
        s.AutoTune = '1';
        s.Setting = s.Annotation = '0';
        s.Options = '1';
        s.Lamp = s.TimeLapse = s.Mask = s.SpotLight = '0';
        break;
    case 2:
        if (powerState == 1) {
            s.Preview = '1';
            s.Capture = s.Record = s.Freeze = '0';
            s.Power = s.AutoTune = s.Setting = '1';
            s.Annotation = '0';
            s.Options = s.Lamp = '1';
            s.TimeLapse = s.Mask = s.SpotLight = '0';
        } else {
            // Without power just two buttons remain: options and the power button.
            allOffButOptions();
            s.Power = '1';
        }
        break;
    default:
        break;
    }
}

// Call it after changing m_DeviceModel, m_BarMode or m_PowerState: it brings m_NavState into line
// and then the bars and the paint form. A bar mode above 2 changes nothing.
void MainForm::ChangeStateModeBitmapImage()
{
    qCDebug(kxApp) << "MainForm::ChangeStateModeBitmapImage()";
    const int model = m_DeviceModel;
    const int mode = m_BarMode;
    if (mode > 2)
        return;

    if (CameraModel::has(model, CameraModel::Network)) {
        applyNavPattern(m_NavState, model, mode, m_PowerState, m_playback);
        if (mode == 1) {
            emit ChangeLeftRightBarStateMode(1, model);
            emit ChangePaintFormStateSignals(1);
        } else {
            emit ChangePaintFormStateSignals(0);
        }
        if (g_RegIniInfo.SimpleMode != 0)
            emit DisableAnnotation();
        return;
    }

    switch (mode) {
    case 0:
        applyNavPattern(m_NavState, model, mode, m_PowerState, m_playback);
        emit ChangeLeftRightBarStateMode(0, model);
        emit ConnectLeftRightButton();
        break;
    case 1:
        // The bars hear of the idle mode before the power button is enabled.
        emit ChangeLeftRightBarStateMode(1, model);
        emit ChangePaintFormStateSignals(1);
        applyNavPattern(m_NavState, model, mode, m_PowerState, m_playback);
        break;
    // The bars get 1 in this mode too. Their mode 2 is sent by PreviewButtonPress once a stream
    // has really started.
    case 2:
        applyNavPattern(m_NavState, model, mode, m_PowerState, m_playback);
        emit ChangeLeftRightBarStateMode(1, model);
        emit ChangePaintFormStateSignals(0);
        break;
    }
}

void MainForm::SynDeviceModel(DWORD &model)
{
    model = static_cast<DWORD>(m_DeviceModel);
}

bool MainForm::checkIsUSBMode(ulong)
{
    return CameraModel::has(m_DeviceModel, CameraModel::Usb);
}

// First ends what still runs on the old camera, then branches on the model wanted. NoCamera means
// looking again for a USB camera, ImageSharing and the models above FX200 take up a network
// address, and other models get no more than the stops.
void MainForm::ChangDeviceModel(int model)
{
    qCDebug(kxApp) << "MainForm::ChangDeviceModel";
    if (m_NavState.Preview == '2')
        stopKeypadThread();
    if (m_NavState.TimeLapse == '2')
        KillTimeLapse();
    stopRecordingForDeviceChange();

    if (model == CameraModel::NoCamera) {
        m_stoppedBySuspend = false;
        m_suspendHandled = false;
        qCDebug(kxApp) << "m_DeviceModel" << m_DeviceModel;
        QString location;
        m_DeviceModel = identifyCamera(location);
        if (m_DeviceModel != CameraModel::NoCamera) {
            m_deviceLocation = location;
            // With the live view running both tests apply: the first press stops the old stream
            // and leaves Preview at '1', the second then starts the new camera. With Preview at
            // '1' from the start only the second press happens.
            if (m_NavState.Preview == '2')
                PreviewButtonPress();
            if (m_NavState.Preview == '1')
                PreviewButtonPress();
        } else {
            m_DeviceState = DeviceNone;
            emit SWUSBButtonState(false);
            PreviewButtonPress();
        }
    } else if (model == CameraModel::ImageSharing) {
        GetRTSPIP_FastChange();
        if (m_NavState.Preview == '1')
            ChangeStateModeBitmapImage();
        if (m_DeviceModel == CameraModel::NoCamera)
            m_DeviceModel = CameraModel::ImageSharing;
    } else if (model > CameraModel::FX200) { // the wireless camera chosen
        GetWirelessIP_FastChange();
        m_reconnectPending = false;
    }
}

// Acts only while no device is in use, so a second camera plugged in changes nothing.
void MainForm::slot_deviceUSBPlugIn()
{
    if (m_DeviceState != DeviceNone)
        return;
    m_reconnectPending = false;
    QString location;
    const int model = identifyCamera(location);
    // Another kind of USB device leaves the camera state and the heartbeat as they are.
    if (model == CameraModel::NoCamera)
        return;

    // Stopped for the change and started again at its end, so the next tick comes a full period
    // after the new state is complete.
    if (m_heartbeat->isActive())
        m_heartbeat->stop();
    m_DeviceModel = model;
    m_deviceLocation = location;
    if (isMassStorageModel(model))
        m_PowerState = 1;
    m_DeviceState = DeviceReady;
    m_BarMode = 1;
    ChangeStateModeBitmapImage();
    m_heartbeat->start(kHeartbeatMs);
}

// The model alone is not enough: when one of two equal cameras is pulled, its model is still in
// the scan but its location is not. The saved location is compared in upper case, so the scan has
// to deliver it that way.
bool MainForm::isPreviewedCameraStillAttached()
{
    QList<int> models;
    QStringList locations;
    m_usbListener->scanUSBtoGetDeviceModelandLocation(models, locations);
    return models.contains(m_DeviceModel) && locations.contains(m_deviceLocation.toUpper());
}

// Called for any unplugged device. It goes on only if the camera of a running USB live view is the
// one that has gone.
void MainForm::slot_deviceUSBPlugOut()
{
    if (isPreviewedCameraStillAttached())
        return;
    if (!CameraModel::has(m_DeviceModel, CameraModel::Usb) || m_NavState.Preview != '2')
        return;

    // Both come before PreviewButtonPress, which refuses to stop the view while Record or
    // TimeLapse is '2'.
    if (m_NavState.TimeLapse == '2')
        KillTimeLapse();
    stopRecordingForDeviceChange();
    // Lets slot_deviceUSBPlugIn accept the next camera.
    m_DeviceState = DeviceNone;
    m_BarMode = 0;
    emit SWUSBButtonState(false);
    PreviewButtonPress();
    // Last, because the box returns only when the user has answered; by then the state is settled.
    m_warningBox->warning(tr("Connection has been terminated."));
}

// Needs both the button at '2' and m_recording: an open record window alone has nothing to stop.
void MainForm::stopRecordingForDeviceChange()
{
    if (m_NavState.Record != '2' || !m_recording)
        return;
    // Cleared before the signal, since the answer may already arrive within the emit and would be
    // lost if it were cleared afterwards.
    m_stopRecordFinished = false;
    emit signal_StopRecordAndTimeLapse();
    waitForReply(m_stopRecordFinished, "StopRecordFinished");
    m_recording = false;
    // Events ran during the wait and may have disabled recording; the buttons then stay off.
    if (m_NavState.Record != '0') {
        m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = m_NavState.TimeLapse = '1';
        emit SetRecordFormVisible(false);
    }
}

// flag must be the member itself and not a copy, as a slot sets it while this function waits.
// Returns false after m_replyTimeoutMs without an answer.
bool MainForm::waitForReply(const bool &flag, const char *what)
{
    if (flag)
        return true;
    qCDebug(kxApp, "wait %s!", what);
    // The answer normally comes within the emitting call; a receiver that answers later is given
    // the events it needs, but not the power to hang the program. Heartbeat ticks falling due
    // meanwhile are skipped.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(m_replyTimeoutMs);
    // A counter and not a bool, because an event handled during one wait can begin another.
    ++m_waitDepth;
    // Sleeps until something happens. The running deadline timer is itself such an event, so the
    // loop wakes at the time-out even when nothing else comes.
    while (!flag && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --m_waitDepth;
    if (flag)
        return true;
    qCWarning(
        kxApp, "MainForm: no %s within %d ms; carrying on without it", what, m_replyTimeoutMs);
    return false;
}

// The answer to StopPreviewVideo; it ends the wait in PreviewButtonPress or shutDown.
void MainForm::slot_FreePreviewComplete()
{
    m_freePreviewComplete = true;
}

void MainForm::slot_StopRecordFinished()
{
    m_stopRecordFinished = true;
}

// Toggles the live view: '1' starts it, '2' stops it and '0' ignores the press. A start is entered
// in the states first and taken back if no stream comes up; a stop waits for the receiver and then
// picks the bar mode that suits the model.
void MainForm::PreviewButtonPress()
{
    qCDebug(kxApp) << "m_NavState.Preview" << m_NavState.Preview;
    qCDebug(kxApp) << "MainForm::PreviewButtonPress() m_DeviceModel" << m_DeviceModel
                   << "g_RegIniInfo.SimpleMode" << int(g_RegIniInfo.SimpleMode);
    if (m_NavState.Preview == '0')
        return;
    emit ClearLeftButton();
    emit ClearRightButton();

    if (m_NavState.Preview == '1') {
        update();
        m_NavState.Preview = '2';
        m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = m_NavState.TimeLapse = '1';
        m_NavState.Mask = m_NavState.Annotation = m_NavState.SpotLight = '0';
        m_previewStarted = false;
        // The receiver answers by setting the referenced flag. It is read on the next line, so the
        // receiver has to set it within the emit.
        emit StartPreviewVideo(m_previewStarted);
        if (m_previewStarted) {
            emit ChangeLeftRightBarStateMode(2, m_DeviceModel);
            m_DeviceState = DeviceReady;
            m_BarMode = 2;
            m_NavState.Mask = m_NavState.SpotLight = '1';
            m_NavState.Power = '2';
        } else {
            m_DeviceState = DeviceFound;
            m_BarMode = 1;
            m_NavState.Preview = '1';
            m_NavState.Power = '1';
        }
        if (g_RegIniInfo.SimpleMode != 0)
            emit DisableAnnotation();
        if (CameraModel::has(m_DeviceModel, CameraModel::CaptureLibraryStream))
            emit ChangeRTSPServerButtonState(false);
        emit UpdateOptionForm();
        return;
    }

    if (m_NavState.Preview != '2')
        return;
    // A recording, a time lapse or a busy main window keeps the live view running.
    if (m_NavState.Record == '2' || m_NavState.TimeLapse == '2' || m_busy)
        return;
    // During picture playback the annotation belongs to the picture and outlives the live view.
    if (!m_picturePlayback)
        emit ClearAnnotation();
    m_NavState.Setting = '1';
    m_freePreviewComplete = false;
    emit StopPreviewVideo();
    waitForReply(m_freePreviewComplete, "FreePreviewComplete");

    m_NavState.Preview = '1';
    m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = m_NavState.TimeLapse = '0';
    if (!m_playback)
        m_NavState.Annotation = m_NavState.Mask = m_NavState.SpotLight = '0';
    // Always-on models return to the powered mode 2; the others go idle with power state 0. The
    // pattern for USB cameras in mode 1 then leaves Power alone, so the last case sets its '1'
    // here before ChangeStateModeBitmapImage runs.
    if (isMassStorageModel(m_DeviceModel)) {
        m_PowerState = 0;
        m_BarMode = 1;
    } else if (isAlwaysOnModel(m_DeviceModel)) {
        m_BarMode = 2;
        m_PowerState = 1;
    } else {
        m_NavState.Power = '1';
        m_PowerState = 0;
        m_BarMode = 1;
    }
    ChangeStateModeBitmapImage();
    emit ChangeRTSPServerButtonState(false);
}

// Handles the button and the record window only. Whether a recording runs is kept in m_recording,
// which StartRecord and StopRecord set.
void MainForm::RecordButtonPress(bool start)
{
    if (start) {
        // The record window opens on this answer only: a refused start opens nothing.
        if (m_NavState.Record == '0' || !captureFolderReady(kRecordFreeBytes)) {
            emit RecordStartRefused();
            return;
        }
        // While the record window is open, the other ways to capture are locked.
        m_NavState.Capture = m_NavState.Freeze = m_NavState.TimeLapse = '0';
        m_NavState.Record = '2';
        emit SetRecordFormVisible(true);
    } else {
        // Record at '0' means that capturing was disabled meanwhile, and closing the window must
        // not enable it again.
        if (m_NavState.Record != '0')
            m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = m_NavState.TimeLapse = '1';
        // Closing always closes the window.
        emit SetRecordFormVisible(false);
    }
}

// Prepares the folder first and measures the space afterwards; either problem is shown to the user
// before false is returned. The limit itself is enough: a recording asks for 524288000 bytes and
// starts with exactly that many free.
bool MainForm::captureFolderReady(qint64 neededBytes)
{
    const QString problem = m_prepareFolder(m_storagePath);
    if (!problem.isEmpty()) {
        qCWarning(kxApp) << "capture folder not ready:" << problem;
        m_warningBox->warning(problem);
        return false;
    }
    // Unknown free space (negative) is left to the write itself to report.
    const qint64 freeBytes = m_freeBytes(m_storagePath);
    if (freeBytes >= 0 && freeBytes < neededBytes) {
        qCWarning(kxApp) << "free bytes" << freeBytes << "in" << m_storagePath << "below"
                         << neededBytes;
        m_warningBox->warning(tr("There is not enough free disk space to save the file."));
        return false;
    }
    return true;
}

// From here on a device change or a shutdown has a recording to stop.
void MainForm::StartRecord()
{
    m_recording = true;
}

void MainForm::StopRecord()
{
    m_recording = false;
}

// Record comes back only if it was ready when the time lapse was armed; the other three are always
// enabled.
void MainForm::restoreCaptureStates()
{
    m_NavState.Capture = '1';
    m_NavState.Record = m_recordWasEnabled ? '1' : '0';
    m_NavState.Freeze = '1';
    m_NavState.TimeLapse = '1';
}

// With start true the button toggles: '1' arms the time lapse, '2' ends it, and both need a
// running live view. With start false it ends in any state.
void MainForm::TimeLapseButtonPress(bool start)
{
    if (!start) {
        m_timeLapseState = 0;
        restoreCaptureStates();
        emit KillPreviewTimeLapseTimer();
        emit SignalForTimeLapseEnd();
        return;
    }
    if (m_NavState.Preview != '2')
        return;
    if (m_NavState.TimeLapse == '1') {
        // Noted before Record is locked below, and also before the folder check, because the
        // release after a refusal restores the states from it.
        m_recordWasEnabled = m_NavState.Record == '1';
        // As stills and recordings do: a folder that cannot take the stills arms nothing (the
        // bar's release that follows restores the states as they are).
        if (!captureFolderReady(kTimeLapseFreeBytes)) {
            emit TimeLapseStartRefused();
            return;
        }
        // TimeLapse at '2' also keeps PreviewButtonPress from stopping the live view.
        m_NavState.Capture = m_NavState.Record = m_NavState.Freeze = '0';
        m_NavState.TimeLapse = '2';
    } else if (m_NavState.TimeLapse == '2') {
        KillTimeLapse();
    }
}

// Leaves TimeLapse at '1' and m_timeLapseState at 0, so a caller that needs to know whether one
// was running must look beforehand.
void MainForm::KillTimeLapse()
{
    m_timeLapseState = 0;
    restoreCaptureStates();
    emit KillPreviewTimeLapseTimer();
    emit SignalForTimeLapseEnd();
}

void MainForm::StopTimeLapse()
{
    KillTimeLapse();
}

// While busy is true, PreviewButtonPress does not stop a running live view.
void MainForm::UpdateLogoStatus(bool busy)
{
    m_busy = busy;
}

void MainForm::SetPicturePlayback(bool playback)
{
    m_picturePlayback = playback;
}

// Not checked here; captureFolderReady prepares the folder when the next recording or time lapse
// is to start.
void MainForm::UpdateStoragePath(QString path)
{
    m_storagePath = path;
}

// Disconnects first, so nothing the thread still emits reaches this window. The wait has to come
// before the reset, since a QThread must not be destroyed while it runs.
void MainForm::stopKeypadThread()
{
    if (!m_keypadThread)
        return;
    m_keypadThread->disconnect(this);
    m_keypadThread->stop();
    m_keypadThread->wait();
    m_keypadThread.reset();
}

// UniqueConnection makes a repeated call harmless; a doubled connection would handle each plug
// event twice.
void MainForm::connectUsbListener()
{
    connect(m_usbListener.get(), &USBListener::signal_deviceUSBPlugIn, this,
        &MainForm::slot_deviceUSBPlugIn, Qt::UniqueConnection);
    connect(m_usbListener.get(), &USBListener::signal_deviceUSBPlugOut, this,
        &MainForm::slot_deviceUSBPlugOut, Qt::UniqueConnection);
}

void MainForm::disconnectUsbListener()
{
    if (m_usbListener)
        m_usbListener->disconnect(this);
}

void MainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    emit ChangeRTSPServerButtonState(!CameraModel::has(m_DeviceModel, CameraModel::FourK));
}

void MainForm::CloseMainForm()
{
    close();
}

// Goes to shutDown directly, while CloseMainForm gets there through closeEvent.
void MainForm::CloseProgram()
{
    shutDown();
}

// Closes nothing itself; the next shutDown ends with code 1.
void MainForm::RestartMainForm()
{
    m_exitCode = 1;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    shutDown();
}

// Ends everything in a fixed order: first the sources of new work, then time lapse and recording,
// then the live view, then the camera controls, and at last the program.
void MainForm::shutDown()
{
    if (m_closing)
        return;
    // Set before the waits below, which process events: a second close arriving in one of them
    // returns at once.
    m_closing = true;
    qCDebug(kxApp) << "MainForm::closeEvent";
    m_heartbeat->stop();
    disconnectUsbListener();
    stopKeypadThread();
    stopRemoteControlServer();
    abandonImageSharingScan();

    // What the camera still delivers is finished first: time lapse and recording need the live
    // stream to write their last pictures.
    const bool timeLapse = m_NavState.TimeLapse == '2' || m_timeLapseState != 0;
    // KillTimeLapse clears both values the test above reads, so its result is kept for the
    // recording step.
    if (timeLapse)
        KillTimeLapse();
    if (timeLapse || m_recording || m_NavState.Record == '2') {
        m_stopRecordFinished = false;
        emit signal_StopRecordAndTimeLapse();
        waitForReply(m_stopRecordFinished, "StopRecordFinished");
        m_recording = false;
    }
    // Sent directly and not through PreviewButtonPress, which could refuse to stop and would set
    // up the bars again.
    if (m_NavState.Preview == '2') {
        m_freePreviewComplete = false;
        emit StopPreviewVideo();
        waitForReply(m_freePreviewComplete, "FreePreviewComplete");
        m_NavState.Preview = '1';
    }
    // Released only after the live view has been asked to stop and has had its time to answer.
    m_cameraControl = nullptr;
    m_cameraControls.reset();

    qCDebug(kxApp) << "MainForm: exit" << m_exitCode;
    // The default handler only queues the exit, so the caller still runs to its end.
    m_exitApplication(m_exitCode);
}
