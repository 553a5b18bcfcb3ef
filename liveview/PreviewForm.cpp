/*
 * Runs the main window: it starts and stops the camera picture, lays out the widgets over it and
 * passes events between the child forms, mostly by signals. StartPreview() asks for the device
 * model, opens the stream through m_pLiveStream in one of three ways, settles the picture size and
 * ends in StartGrabFrame(), directly or from a timer. applyPictureSize() feeds the size,
 * resolution id and ratio that the layout code works from, while PictureGeometry computes the
 * rectangles. Recording, time lapse and stills are handed to their own objects, which reach back
 * through callbacks set up here. Those callbacks use the stream and the services, so the order of
 * building and tearing down matters.
 */
#include "liveview/PreviewForm.h"

#include "CameraModels.h"
#include "DC_MSDC_Control.h"
#include "DC_Recv.h"
#include "Grabnel.h"
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/SceneImage.h"
#include "annotation/TxtInputDialog.h"
#include "app/NoticeBox.h"
#include "app/StillWriter.h"
#include "app/WarningBox.h"
#include "liveview/AboutForm.h"
#include "liveview/CaptureFormatRules.h"
#include "liveview/ConnectionLostBox.h"
#include "liveview/DcRecvRecordingStream.h"
#include "liveview/FrameRateThread.h"
#include "liveview/LiveStream.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/ProcessForm.h"
#include "liveview/QuestionBox.h"
#include "liveview/RecordChain.h"
#include "liveview/RecordForm.h"
#include "liveview/RecordTimerForm.h"
#include "liveview/ResolutionTable.h"
#include "liveview/TimeLapseForm.h"
#include "liveview/TimeLapseRunner.h"
#include "liveview/videoThread_D3d.h"
#include "platform/CaptureFolder.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/Log.h"
#include "playback/CloudForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "widgets/ButtonPictures.h"
#include "widgets/WindowFamily.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const char kGroup[] = "BASIC_INFO";

// Writes to the stored settings and leaves g_RegIniInfo alone, so a caller that changes a setting
// has to set both.
void writeSetting(const char *key, const QByteArray &value)
{
    SetIniData_Standard(kGroup, key, value.constData(), settingsFolderString());
}

QLabel *makePictureLabel(QWidget *parent, const QString &picture)
{
    auto *label = new QLabel(parent);
    if (!picture.isEmpty())
        label->setPixmap(ButtonPictures::pixmap(picture));
    // The pixmap stretches to whatever rectangle applyLayout() gives the label. The parent owns
    // the label, which stays hidden until a caller shows it.
    label->setScaledContents(true);
    label->hide();
    return label;
}

} // namespace

// Services the caller left empty are filled in at the top of the body. The callbacks in the
// initializer list look into m_services when they are called, so they see those defaults. Code
// that copies a service, such as the stream and record setup below, has to come after them.
PreviewForm::PreviewForm(QWidget *parent, PreviewFormServices services)
    : QWidget(parent)
    , m_PictureView(pictureViewServices())
    , m_services(std::move(services))
    , m_NetworkCamera([this](NV900DeviceInfo_t *login) {
        // processEvents() runs waiting slots while the busy cursor is up, so other slots of this
        // window can run inside this callback.
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        emit SignalGetNV900deviceinfo(login);
        QCoreApplication::processEvents();
        QApplication::restoreOverrideCursor();
    })
    , m_Stills({ [this] { return m_services.now(); },
          [this](const QString &folder) { return m_services.freeBytes(folder); },
          [this](const QString &text) { showWarning(text); } })
{
    // The default notice box comes along with the default warning box. A caller that brings its
    // own warning box and no notice box leaves noticeBox null, and RecordChain is then given a
    // null pointer.
    if (!m_services.warningBox) {
        m_services.warningBox = std::make_unique<WarningBox>();
        if (!m_services.noticeBox)
            m_services.noticeBox = std::make_unique<NoticeBox>();
    }
    if (!m_services.connectionBox)
        m_services.connectionBox = std::make_shared<ConnectionLostBox>();
    if (!m_services.sleepMs)
        m_services.sleepMs = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    if (!m_services.freeBytes)
        m_services.freeBytes = &kx::platform::CaptureFolder::freeBytes;
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTime(); };
    if (!m_services.chooseDirectory)
        m_services.chooseDirectory = [](const QString &caption, const QString &start) {
            return QFileDialog::getExistingDirectory(nullptr, caption, start,
                QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        };
    if (!m_services.captureStill)
        m_services.captureStill = &CaptureStillImageToFile;
    if (!m_services.questionBox)
        m_services.questionBox = std::make_shared<QuestionBox>();
    if (!m_services.urlOpener)
        m_services.urlOpener = std::make_shared<DesktopUrlOpener>();

    // These are copies, so a service replaced in m_services later does not reach the stream.
    LiveStream::Services stream;
    stream.owner = this;
    stream.connectionBox = m_services.connectionBox;
    stream.sleepMs = m_services.sleepMs;
    stream.localOpenAttempts = m_services.localOpenAttempts;
    stream.localOpenPauseMs = m_services.localOpenPauseMs;
    stream.stopRequested = [this] { emit signal_StopPreview_4K(); };
    stream.recordingStopRequested = [this] { slot_processStopRecordAndTimeLapse(); };
    // The frame-rate thread is created further down in this constructor, so this callback must not
    // run before then, which means no stream may be opened earlier.
    stream.rendererMade = [this](LiveStream::FrameCounter counter) {
        m_pFrameRateThread->setFrameCounter(counter);
    };
    stream.formatChosen
        = [this](int width, int height, int codec) { applyChoice(width, height, codec); };
    stream.captureStill = m_services.captureStill;
    m_pLiveStream = std::make_unique<LiveStream>(std::move(stream));

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreviewForm"));
    resize(800, 630);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(768, 630);
    setFont(QFont(QStringLiteral("Tahoma")));
    setAutoFillBackground(true);
    setWindowFlags(
        Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));
    setWindowTitle(QStringLiteral("Kestrix 4K"));
    // Before the windows over the picture: each of them is shown with its owner named.
    m_windowFamily = std::make_unique<WindowFamily>(this);

    // A relative path from the settings is tied to the working directory at start; later changes
    // of that directory do not move the capture folder.
    m_strCapturePath = QDir(QString(g_RegIniInfo.CapturePath)).absolutePath();
    m_StorageDir = QDir(m_strCapturePath);

    mpVideoWidget = new QWidget(this);
    mpVideoWidget->setObjectName(QStringLiteral("mpVideoWidget"));
    mpVideoWidget->setStyleSheet(QStringLiteral("QWidget#mpVideoWidget{background-color:black;}"));

    m_pAboutForm = new AboutForm(this, m_services.urlOpener);
    m_pAboutForm->setWarningBox([this](const QString &text) { showWarning(text); });
    m_pOptionForm = new optionform_4k(this);
    m_pOptionForm->setQuestionBox([this](const QString &title, const QString &text) {
        return m_services.questionBox->ask(title, text);
    });
    m_pOptionForm->setWarningBox(
        [this](const QString &, const QString &text) { m_services.warningBox->warning(text); });
    m_pPlaybackForm = new PlaybackForm(this);
    m_pPlaybackTBForm = new PlaybackTBForm(
        this, [this](const QString &text) { m_services.warningBox->warning(text); });
    m_pPicturePlaybackTBForm = new PicturePlaybackTBForm(this);
    m_pCloudForm = new CloudForm(this);
    m_pCloudUploadForm = new CloudUploadForm(this);
    m_pAboutForm->AboutFormShow();
    m_pPlaybackForm->hide();
    m_pOptionForm->hide();
    m_pAboutForm->hide();
    m_pPlaybackTBForm->hide();
    m_pPicturePlaybackTBForm->hide();
    m_pCloudForm->hide();
    m_pCloudUploadForm->hide();

    // The objects the constructor's connections reach; the timer starts further down.
    m_pFrameRateThread = new FrameRateThread(this);
    m_pFirstPreviewTimer = new QTimer(this);
    m_pTxtInputDialog = std::make_unique<TxtInputDialog>(QFont(), QString(), QColor(), nullptr);
    makeConstructorConnections();

    // The picture area: the live surface under the logo, picture and progress widgets.
    m_pVideoSurface = new LiveVideoWidget(
        mpVideoWidget, m_services.renderPath.value_or(LiveVideoWidget::defaultPath()));
    // Hidden until a start succeeds, when StartPreview() shows it; a failed start or a stop hides
    // it again.
    m_pVideoSurface->hide();
    m_pLiveStream->setSurface(m_pVideoSurface);
    connect(m_pVideoSurface, &LiveVideoWidget::pictureSizeChanged, this,
        &PreviewForm::applyDecodedPictureSize);
    m_pLogoLabel = makePictureLabel(mpVideoWidget, QStringLiteral("BMP/Logo.jpg"));
    m_pRecordLogoLabel
        = makePictureLabel(mpVideoWidget, QStringLiteral("BMP/RecWnd/Record_Logo.jpg"));
    m_pPictureLabel = makePictureLabel(mpVideoWidget, QString());
    m_pProgressBar = new QProgressBar(mpVideoWidget);
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mpVideoWidget);
    setLayout(layout);

    setGeometry(200, 200, 1022, 630);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Centres the window in the area the desktop leaves free. With 1920x1040 free at 0,0 and a
        // window of 1022x630, x is 960 - 511 = 449 and y is 520 - 315 = 205.
        move(available.x() + available.width() / 2 - width() / 2,
            available.y() + available.height() / 2 - height() / 2);
    }
    // Taken after the move above, so that the edge drags start from the window's real left edge.
    m_Geometry.setAnchorX(x());
    m_nSavedWidth = width();
    m_nSavedHeight = height();
    // Height over width, here 9/16, until a picture size is known. It fits the start size: with
    // PictureGeometry's top bar of 55, (630 - 55) / 0.5625 is 1022 in whole pixels.
    m_fRatio = 0.5625f;

    m_pFirstPreviewTimer->start(2000);

    m_PencilCursor
        = QCursor(ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/Pencil.png")), 0, 0);

    // Needs the services completed above and m_pPlaybackForm, which it connects to the record
    // chain.
    createRecordAndTimeLapse();
    InitialChildForms();

    QTimer::singleShot(50, [] { CleanTempThumbnailFolder(); });
}

PreviewForm::~PreviewForm()
{
    // The windows it owns go below without being mapped again for another owner.
    m_windowFamily.reset();
    stopTrackingBuiltForms();
    // The time lapse goes first, since its callback takes stills through the stream. The record
    // chain goes before m_pRecordingStream, because the chain works on a plain pointer to that
    // object.
    if (m_pTimeLapseRunner)
        m_pTimeLapseRunner->KillPreviewTimeLapseTimer();
    m_pTimeLapseRunner.reset();
    m_pRecordChain.reset();
    m_pRecordingStream.reset();
    // The thread was given the renderer's frame counter, so it has to end before shutdown() takes
    // the renderer away.
    CloseFrameRatethread();
    // The picture area goes first, the stream and its renderer before the surface they draw on;
    // the other children go with the window.
    m_pLiveStream->shutdown();
    delete m_pVideoSurface;
    m_pVideoSurface = nullptr;
    delete mpVideoWidget;
    mpVideoWidget = nullptr;
    // These widgets were children of mpVideoWidget and went with it; clearing the pointers leaves
    // none dangling for the rest of the teardown.
    m_pLogoLabel = nullptr;
    m_pRecordLogoLabel = nullptr;
    m_pPictureLabel = nullptr;
    m_pProgressBar = nullptr;
}

float PreviewForm::resolutionRatioOf(int resolutionId)
{
    return ResolutionTable::ratioOfResolutionId(resolutionId);
}

// Waits on the calling thread, so the window neither paints nor handles input meanwhile. Zero and
// negative times skip the service altogether.
void PreviewForm::sleepMs(int ms)
{
    if (ms > 0)
        m_services.sleepMs(ms);
}

// ---- Start ----

void PreviewForm::StartPreview(bool &ok)
{
    // Set at once, so that a return before the stream is open reports failure.
    ok = false;
    if (m_pLiveStream->recv()) {
        // A start without a stop in between: the running stream is stopped first.
        qCWarning(kxLiveView, "PreviewForm::StartPreview: a stream is still open; stopping it");
        StopPreview_4K();
    }
    DWORD model = 0;
    // The answer comes back through the reference, so the receiver has to be connected directly.
    // Without an answer the model stays 0.
    emit SynDeviceModel(model);
    m_DeviceModel = static_cast<int>(model);
    if (m_DeviceModel == CameraModel::TR520) {
        // Gives waiting events 200 rounds, about 200 ms or more, before this model's stream is
        // opened.
        for (int round = 0; round < 200; ++round) {
            QCoreApplication::processEvents();
            sleepMs(1);
        }
    }
    m_CommandKind = CameraModel::row(m_DeviceModel).commandKind;
    const bool network = CameraModel::has(m_DeviceModel, CameraModel::Network);
    if (network)
        ok = DisplayNetwork();
    else if (CameraModel::has(m_DeviceModel, CameraModel::CaptureLibraryStream))
        ok = DisplayCaptureLibrary();
    else
        ok = Display();
    if (!ok)
        return;

    // The stream is open from here on. Other windows are told and the flags are set before any
    // picture size is applied, because the layout steps below work with this state.
    emit AnnotationFormInitial();
    bookkeepDeviceModel();

    m_bFirstPreviewDone = true;
    // Holds until StartGrabFrame() clears it. For the capture library that may happen in a later
    // timer tick, after this method has returned.
    m_bPreviewStarting = true;
    emit ClearAnnotation();
    emit AnnotationToolChanged(0);
    emit ClearRightButtonforAnnotation();
    emit SwitchToPlayBackMode(false);
    m_pPictureLabel->hide();
    m_bDirectXObjects = true;
    m_bPreviewRunning = true;
    m_bPlaybackPicture = false;
    m_pLiveStream->setFrozen(false);
    emit UpdateThumbModeStatus(false);
    if (m_pPaintForm)
        m_pPaintForm->scene->isPlaybackPicture = false;
    m_pVideoSurface->show();

    // Picture size.
    if (network) {
        const int width = std::atoi(QString(g_RegIniInfo.RV300Width).toLocal8Bit().constData());
        const int height = std::atoi(QString(g_RegIniInfo.RV300Height).toLocal8Bit().constData());
        // atoi() gives 0 for empty or non-numeric text, which counts as unusable. The flag then
        // lets applyDecodedPictureSize() take the size from the first decoded picture; until that
        // happens the previous size stays in force.
        m_bConfiguredSizeUnusable = width <= 0 || height <= 0;
        if (m_bConfiguredSizeUnusable)
            qCDebug(kxLiveView,
                "PreviewForm::StartPreview: no camera picture size (%dx%d); "
                "taking the size of the first picture",
                width, height);
        else
            applyPictureSize(width, height);
    } else {
        m_bConfiguredSizeUnusable = false;
        ApplySelectedFormatSize();
    }

    switch (m_DeviceModel) {
    case CameraModel::Reserved1:
    case CameraModel::Reserved2:
    case CameraModel::Reserved5:
    case CameraModel::DirectDraw7:
    case CameraModel::TR520:
    case CameraModel::NV900Usb:
    case CameraModel::NV900Usb6017: {
        // The pause blocks the window: 500 ms for models flagged NothingBuilt, 1200 ms for the
        // others in this group.
        sleepMs(CameraModel::has(m_DeviceModel, CameraModel::NothingBuilt) ? 500 : 1200);
        if (m_bAnnotationFormOpen)
            emit OpenAnnotationForm();
        StartGrabFrame();
        if (!m_bWatcherStarted) {
            startFolderWatcherOnce();
            emit StoragePathChanged(m_strCapturePath);
        }
        break;
    }
    default:
        // Network models and USB models without mass storage go straight on to StartGrabFrame().
        // Where DisplayCaptureLibrary() opened the picture, the frame-number or logo tick calls it
        // later.
        if (network
            || (CameraModel::has(m_DeviceModel, CameraModel::Usb)
                && !CameraModel::has(m_DeviceModel, CameraModel::MassStorage))) {
            emit ClosePaintForm();
            StartGrabFrame();
            emit StoragePathChanged(m_strCapturePath);
            if (m_CommandKind == 2) {
                // login refers to the copy inside m_NetworkCamera, so whatever the receivers write
                // goes directly there. It is emptied first so that no value of an earlier camera
                // survives.
                NV900DeviceInfo_t &login = m_NetworkCamera.login();
                login = NV900DeviceInfo_t();
                emit SignalGetNV900deviceinfo(&login);
                emit SignalSetEthernetCommend(&login);
            }
        }
        break;
    }

    if (m_pPaintForm)
        m_pPaintForm->show();
    if (m_pAnnotationForm)
        m_pAnnotationForm->activateWindow();
    // The layout comes before the offset: GetPictureOffset() reads the sizes of the window and the
    // picture area, and the scene must get the offset that belongs to the final ones.
    VideoPlayerResize();
    int offsetX = 0;
    int offsetY = 0;
    GetPictureOffset(&offsetX, &offsetY);
    if (m_pPaintForm)
        m_pPaintForm->scene->setViewOffset(m_bFullScreen, offsetX, offsetY);
    emit InitialMaskSpot();
}

// Keeps g_RegIniInfo and the stored settings in step with the connected model. Models outside the
// capture graph, and Kv110, just have the model saved. For the remaining graph models an unchanged
// model keeps the user's choices, while a changed one resets Resolution to 0 and FrameRate to 20,
// because a choice made for one camera need not exist on another.
void PreviewForm::bookkeepDeviceModel()
{
    const int model = m_DeviceModel;
    const QByteArray text = QByteArray::number(model);
    if (!CameraModel::has(model, CameraModel::CaptureGraph) || model == CameraModel::Kv110) {
        g_RegIniInfo.DeviceModel = model;
        writeSetting("DeviceModel", text);
        return;
    }
    if (model == g_RegIniInfo.DeviceModel)
        return;
    g_RegIniInfo.DeviceModel = model;
    writeSetting("DeviceModel", text);
    g_RegIniInfo.Resolution = 0;
    writeSetting("Resolution", "0");
    g_RegIniInfo.FrameRate = 20;
    writeSetting("FrameRate", "20");
}

bool PreviewForm::Display()
{
    DWORD model = 0;
    emit SynDeviceModel(model);
    m_DeviceModel = static_cast<int>(model);
    if (!m_pLiveStream->openLocal(m_DeviceModel)) {
        reportFailedStart();
        return false;
    }
    // Hands out pointers that belong to the open stream. StopPreview_4K() takes the camera
    // settings one back by sending null before it stops the stream.
    emit SendCameraSettingCtrl(m_pLiveStream->recv());
    emit SendPowerSettingCtril(m_pLiveStream->powerControl());
    return true;
}

// Called by the stream when it has chosen a format. It leaves the ratio and resolution id alone;
// those follow when applyPictureSize() runs.
void PreviewForm::applyChoice(int width, int height, int codec)
{
    m_nImageWidth = width;
    m_nImageHeight = height;
    m_nFormatKind = codec;
    emit SignalSetRecordEnableOrDisable(CaptureFormatRules::recordingAllowed(codec, width));
}

bool PreviewForm::DisplayNetwork()
{
    if (!m_pLiveStream->openNetwork(m_DeviceModel, m_CommandKind, m_NetworkCamera.address(),
            m_NetworkCamera.user(), m_NetworkCamera.password())) {
        reportFailedStart();
        return false;
    }
    return true;
}

bool PreviewForm::DisplayCaptureLibrary()
{
    // The library draws the picture itself: no stream and no renderer of ours.
    if (!m_pLiveStream->openCaptureLibrary()) {
        reportFailedStart();
        return false;
    }
    // The picture is taken over once its first frames were drawn (the frame-number tick).
    StartLogoTimer();
    // Two timers race from here. The frame-number timer looks every 500 ms for a drawn frame, and
    // the logo timer fires once after 7 seconds if none has come.
    StartFrameNumberTimer();
    return true;
}

// Puts the windows into the state StopPreview_4K() leaves, without stopping a stream, since
// opening it failed. The warning comes last, after the listeners have been told.
void PreviewForm::reportFailedStart()
{
    qCDebug(kxLiveView) << "PreviewForm::StopPreview_4K";
    emit SendCameraSettingCtrl(nullptr);
    m_bPreviewRunning = false;
    m_pVideoSurface->hide();
    if (!m_bPlaybackPicture)
        emit AnnotationToolChanged(0);
    emit SignalSetEthernetCommend(nullptr);
    emit signal_FreePreviewComplete();
    m_services.warningBox->warning(tr("Please check your device."));
}

// ---- Stop ----

void PreviewForm::StopPreview_4K()
{
    qCDebug(kxLiveView) << "PreviewForm::StopPreview_4K";
    // Null goes out before the stream stops, so that the settings side lets go of the receiver
    // while it still exists.
    emit SendCameraSettingCtrl(nullptr);
    m_bPreviewRunning = false;
    m_pVideoSurface->hide();
    m_pLiveStream->stop();
    if (!m_bPlaybackPicture)
        emit AnnotationToolChanged(0);
    emit SignalSetEthernetCommend(nullptr);
    emit signal_FreePreviewComplete();
}

void PreviewForm::StopPreview()
{
    // Without the objects flag there is nothing to stop. Calling this after
    // StopPreviewForReleaseFilter(false) or ResetGetDirectXObjectState() therefore does nothing.
    if (!m_bDirectXObjects)
        return;
    if (CameraModel::has(m_DeviceModel, CameraModel::CaptureGraph))
        emit StopGrabFrameFromTR1XX();
    StopPreviewVideo();
    UninitializePreviewVideo();
    sleepMs(100);
    m_bPreviewRunning = false;
    m_pVideoSurface->hide();
    if (!m_bPlaybackPicture)
        emit AnnotationToolChanged(0);
    emit SendCameraSettingCtrl(nullptr);
}

// The objects are released in either case; keepObjects decides just whether the flag stays set,
// and with it whether a later StopPreview() still acts.
void PreviewForm::StopPreviewForReleaseFilter(bool keepObjects)
{
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
    if (!keepObjects)
        m_bDirectXObjects = false;
}

// Stops the running picture and works out the expected frame rate for the format in
// g_RegIniInfo.Resolution2. Both arguments are ignored, and the picture is not started again here.
void PreviewForm::SwitchResolutionSlot(int, int)
{
    if (m_bDirectXObjects) {
        if (CameraModel::has(m_DeviceModel, CameraModel::CaptureGraph))
            emit StopGrabFrameFromTR1XX();
        StopPreviewVideo();
        UninitializePreviewVideo();
        ReleaseDirectXObject();
        m_bDirectXObjects = false;
    }
    const QString resolution = g_RegIniInfo.Resolution2;
    switch (m_DeviceModel) {
    case CameraModel::GraphCamera3:
        // The expected rate depends on the model; models not listed keep their earlier value. For
        // Kv110 the m_bKV110 flag picks the table: "MJPG,1280x720" gives 15 with the flag set and
        // 12 without it, while "MJPG,640x480" gives 20 and 30.
        m_nExpectedFrameRate = 100;
        break;
    case CameraModel::GraphCamera6:
        m_nExpectedFrameRate = g_RegIniInfo.FrameRate;
        break;
    case CameraModel::Kv110:
        if (m_bKV110)
            m_nExpectedFrameRate = resolution == QLatin1String("MJPG,1920x1080")
                    || resolution == QLatin1String("MJPG,1280x720")
                ? 15
                : 20;
        else if (resolution == QLatin1String("MJPG,640x480"))
            m_nExpectedFrameRate = 30;
        else if (resolution == QLatin1String("MJPG,800x600"))
            m_nExpectedFrameRate = 25;
        else
            m_nExpectedFrameRate = 12;
        break;
    default:
        break;
    }
}

// Covers the picture area with the current still while the timers wait for frames, then marks the
// preview as running.
void PreviewForm::StartPreviewVideoForRetry()
{
    showStillPicture();
    DisplayForRetry();
    m_bDirectXObjects = true;
    m_bPreviewRunning = true;
}

void PreviewForm::DisplayForRetry()
{
    if (m_bDirectXObjects) {
        ReleaseDirectXObject();
        m_bDirectXObjects = false;
    }
    // DirectDraw7 gets neither logo nor timers. Kv110 gets the logo timer alone, so its picture is
    // taken over after the fixed 7 seconds and not at the first drawn frame.
    if (m_DeviceModel == CameraModel::DirectDraw7)
        return;
    StartLogoTimer();
    if (m_DeviceModel != CameraModel::Kv110)
        StartFrameNumberTimer();
}

void PreviewForm::ResetGetDirectXObjectState()
{
    m_bDirectXObjects = false;
}

void PreviewForm::UpdateDeviceInformation(bool kv110)
{
    m_bKV110 = kv110;
    emit UpdateDeviceInformation2(kv110);
}

void PreviewForm::SynDeviceModel2(DWORD &model)
{
    model = static_cast<DWORD>(m_DeviceModel);
}

void PreviewForm::GetResolutionList(std::list<DC_VideoFormat> &formats)
{
    const std::list<DC_VideoFormat> &current = m_pLiveStream->captureFormats().videoFormats;
    if (&formats != &current)
        formats = current;
}

float PreviewForm::GetResolutionRatio()
{
    return resolutionRatioOf(m_nResolutionIndex);
}

void PreviewForm::GetRatioValue(int &width, int &height)
{
    // The ratio is height over width: 0.5625 is 9/16, 0.625 is 5/8, 0.8 is 4/5 and 0.6666667 is
    // 2/3. The comparison is exact, so the table has to hold these same float values; anything
    // else comes out as 4:3.
    const float ratio = GetResolutionRatio();
    if (ratio == 0.5625f) {
        width = 16;
        height = 9;
    } else if (ratio == 0.625f) {
        width = 8;
        height = 5;
    } else if (ratio == 0.8f) {
        width = 5;
        height = 4;
    } else if (ratio == 0.6666667f) {
        width = 3;
        height = 2;
    } else {
        width = 4;
        height = 3;
    }
}

// Sets the four values that have to agree. The resolution id comes from the height alone, and a
// width of zero or less keeps the old ratio, which avoids dividing by zero. For example, 1920x1080
// gives 0.5625.
void PreviewForm::applyPictureSize(int width, int height)
{
    m_nImageWidth = width;
    m_nImageHeight = height;
    m_nResolutionIndex = ResolutionTable::resolutionIdOfHeight(height);
    if (width > 0)
        m_fRatio = static_cast<float>(height) / static_cast<float>(width);
}

void PreviewForm::applyDecodedPictureSize(QSize size)
{
    // Acts once per start, and just when the configured size was unusable: the flag falls with the
    // first non-empty size, so a later size change in the stream does not resize the window.
    if (!m_bPreviewRunning || !m_bConfiguredSizeUnusable || size.isEmpty())
        return;
    m_bConfiguredSizeUnusable = false;
    applyPictureSize(size.width(), size.height());
    // The window keeps its height and its width follows the ratio. At height 630 with a top bar of
    // 55, a 4:3 picture needs 575 / 0.75, cut to 766, which Qt raises to the constructor's minimum
    // width of 768. In full screen the size is left alone.
    if (!m_bFullScreen) {
        const QRect frame = geometry();
        setGeometry(frame.x(), frame.y(),
            static_cast<int>((frame.height() - kTopBarHeight) / m_fRatio), frame.height());
    }
    VideoPlayerResize();
}

// The last step of the start paths: shows the surface, fits the window to the picture ratio,
// starts the frame-rate thread where the model needs it and ends the starting state.
void PreviewForm::StartGrabFrame()
{
    m_pVideoSurface->show();
    VideoPlayerResize();
    if (!m_bFullScreen) {
        const QRect frame = geometry();
        setGeometry(frame.x(), frame.y(),
            static_cast<int>((frame.height() - kTopBarHeight) / m_fRatio), frame.height());
    }
    emit ClosePaintForm();
    if (CameraModel::has(m_DeviceModel, CameraModel::OlderWireless)) {
        if (m_nCurrentPage == 0)
            emit ShowFrameRateForm();
        // The stored height is compared as text. "720" and "1080" expect 30 frames; other values,
        // including an empty one, expect 20.
        const QString height = g_RegIniInfo.RV300Height;
        m_nExpectedFrameRate
            = height == QLatin1String("720") || height == QLatin1String("1080") ? 30 : 20;
        m_pFrameRateThread->UpdateFrameRateRV300(m_nExpectedFrameRate);
        m_pFrameRateThread->start(QThread::InheritPriority);
        // CloseFrameRatethread() goes by this flag, so it has to be set wherever the thread is
        // started; otherwise the thread is not stopped before the stream goes.
        m_bFrameRateThreadRunning = true;
    }
    emit ConnectLeftRightButton();
    m_bPreviewStarting = false;
}

// The start timer runs once and is then dropped. If no preview was started within its 2 seconds,
// the widgets get a layout for a 640x480 picture, so that the empty window is arranged too.
void PreviewForm::FirstPreviewTimerTimer()
{
    if (m_pFirstPreviewTimer) {
        m_pFirstPreviewTimer->stop();
        m_pFirstPreviewTimer->deleteLater();
        m_pFirstPreviewTimer = nullptr;
    }
    if (!m_bFirstPreviewDone)
        ResizeFreezeImage(m_nResolutionIndex, 640, 480);
    m_bFirstPreviewDone = true;
}

void PreviewForm::slot_processStopRecordAndTimeLapse()
{
    // The chain ends a running time lapse (StopTimeLapseRequested), waits for a running
    // recording to stop and answers with signal_stopRecordFinish.
    m_pRecordChain->slot_processStopRecordAndTimeLapse();
}

void PreviewForm::SyncRV300Account(int, const QByteArray &address, const RV300DeviceInfo &account)
{
    m_NetworkCamera.syncAccount(address, account);
}

void PreviewForm::slot_ForEthernetSendLoginInfo(NV900DeviceInfo_t login)
{
    m_NetworkCamera.takeLogin(login);
}

// ---- Frame rate, logo and progress ----

void PreviewForm::CloseFrameRatethread()
{
    // Makes the call harmless without a running thread, as in the destructor or on a repeated
    // freeze. Otherwise wait() blocks until the thread has really ended.
    if (!m_bFrameRateThreadRunning)
        return;
    m_pFrameRateThread->Stop();
    m_pFrameRateThread->wait();
    m_bFrameRateThreadRunning = false;
}

void PreviewForm::StartLogoTimer()
{
    emit ChangePaintFormStateSignals(1);
    m_pLogoLabel->show();
    // repaint() draws at once, without waiting for the event loop, so the logo is visible even if
    // blocking work follows.
    repaint();
    emit UpdateLogoStatus(true);
    emit DisableMTBCloseButton(true);
    // A timer left from an earlier start is dropped, so the 7 seconds count from this call and no
    // old tick ends the new wait early.
    delete m_pLogoTimer;
    m_pLogoTimer = new QTimer(this);
    m_pLogoTimer->setSingleShot(true);
    connect(m_pLogoTimer, &QTimer::timeout, this, &PreviewForm::LogoTimerTimer);
    m_pLogoTimer->start(7000);
}

void PreviewForm::StartFrameNumberTimer()
{
    delete m_pFrameNumberTimer;
    m_pFrameNumberTimer = new QTimer(this);
    connect(m_pFrameNumberTimer, &QTimer::timeout, this, &PreviewForm::FrameNumberTimerTimer);
    m_pFrameNumberTimer->start(500);
}

// Acts once in the window's life. Callers test the flag themselves as well, because they announce
// the storage path together with the first start.
void PreviewForm::startFolderWatcherOnce()
{
    if (m_bWatcherStarted)
        return;
    m_pPlaybackForm->FirstThumbnailThread();
    m_bWatcherStarted = true;
}

// Polls for the first drawn frame and then completes the start: it takes the picture size, removes
// the logo, tells the other windows and calls StartGrabFrame(). Until a frame has been drawn it
// returns and waits for the next tick.
void PreviewForm::FrameNumberTimerTimer()
{
    if (m_pLiveStream->framesDrawn() < 1)
        return;
    if (m_pLiveStream->isLibraryChainRunning()) {
        // The library's pictures have come: their size is the picture size from now on. The
        // library also answers a failure for a size it has no size code for; the size is valid.
        int width = 0;
        int height = 0;
        int sizeCode = 0;
        // The three values start at 0, so a call that fills in nothing leaves them at 0 and the
        // test below keeps the current size.
        GetNativeVideoSize(&width, &height, &sizeCode);
        if (width > 0 && height > 0)
            applyPictureSize(width, height);
    }
    emit ChangePaintFormStateSignals(0);
    m_pLogoLabel->hide();
    // Both timers end before the signals and the pause below, so that neither can run the same
    // completion a second time.
    stopFrameNumberAndLogoTimers();
    emit ConnectSerchWindowForm();
    emit DisableMTBCloseButton(false);
    emit ShowRecordForm(m_bRecordFormShown);
    // The configuration form comes up for graph cameras and Wireless9 when the stored Count is 0
    // and the first page is showing.
    const int model = m_DeviceModel;
    if ((CameraModel::has(model, CameraModel::CaptureGraph) || model == CameraModel::Wireless9)
        && g_RegIniInfo.Count == 0 && m_nCurrentPage == 0)
        emit ShowConfigForm();
    emit StartGrabFrameFromTR1XX();
    sleepMs(1800);
    if (m_bAnnotationFormOpen)
        emit OpenAnnotationForm();
    StartGrabFrame();
    emit UpdateLogoStatus(false);
    if (!m_bWatcherStarted) {
        startFolderWatcherOnce();
        emit StoragePathChanged(m_strCapturePath);
    }
    emit ResetRTSPQueryLinkNumber();
    // Requests noted during the start are carried out now that it is complete. Each flag is
    // cleared, so whichever of the two timer slots gets here first does it once.
    if (m_bPendingRecordButton) {
        emit SetRecordButton(true);
        emit SetMTBButtonForRecord(true);
        m_bPendingRecordButton = false;
    }
    if (m_bPendingSearchWindow) {
        emit ShowSearchWindow();
        m_bPendingSearchWindow = false;
    }
    emit SetFreezScreenState(true);
    // The options page would close the frame-rate label here; it is not part of this window yet.
}

void PreviewForm::stopFrameNumberAndLogoTimers()
{
    // deleteLater() is needed because this runs inside the frame-number timer's own timeout
    // signal; deleting the timer here would destroy the sender while it is still emitting.
    if (m_pFrameNumberTimer) {
        m_pFrameNumberTimer->stop();
        m_pFrameNumberTimer->deleteLater();
        m_pFrameNumberTimer = nullptr;
    }
    if (m_pLogoTimer) {
        m_pLogoTimer->stop();
        m_pLogoTimer->deleteLater();
        m_pLogoTimer = nullptr;
    }
}

// Completes the start after 7 seconds without a drawn frame, in nearly the same steps as
// FrameNumberTimerTimer(). It takes no picture size and does not stop the frame-number timer, so
// frames that come later still go through that slot. For Kv110 a retry relies on this slot alone.
void PreviewForm::LogoTimerTimer()
{
    emit ChangePaintFormStateSignals(0);
    m_pLogoLabel->hide();
    if (m_pLogoTimer) {
        m_pLogoTimer->deleteLater();
        m_pLogoTimer = nullptr;
    }
    emit DisableMTBCloseButton(false);
    emit ShowRecordForm(m_bRecordFormShown);
    const int model = m_DeviceModel;
    if ((CameraModel::has(model, CameraModel::CaptureGraph) || model == CameraModel::Wireless9)
        && g_RegIniInfo.Count == 0 && m_nCurrentPage == 0)
        emit ShowConfigForm();
    emit StartGrabFrameFromTR1XX();
    sleepMs(2000);
    StartGrabFrame();
    emit UpdateLogoStatus(false);
    if (!m_bWatcherStarted) {
        startFolderWatcherOnce();
        emit StoragePathChanged(m_strCapturePath);
    }
    if (m_bPendingRecordButton) {
        emit SetRecordButton(true);
        emit SetMTBButtonForRecord(true);
        m_bPendingRecordButton = false;
    }
    if (m_bPendingSearchWindow) {
        emit ShowSearchWindow();
        m_bPendingSearchWindow = false;
    }
}

// With stop set, the wait for frames ends: both timers and the logo go. In both cases a black
// still covers the area, unless a captured picture is open, which must stay visible.
void PreviewForm::StopFrameNumberTimer(bool stop)
{
    if (stop) {
        delete m_pFrameNumberTimer;
        m_pFrameNumberTimer = nullptr;
        delete m_pLogoTimer;
        m_pLogoTimer = nullptr;
        if (!m_bPlaybackPicture) {
            emit ChangePaintFormStateSignals(0);
            m_pLogoLabel->hide();
        }
        emit ConnectSerchWindowForm();
        emit DisableMTBCloseButton(false);
    }
    if (m_bPlaybackPicture)
        return;
    // A black picture of the current size stands in until frames flow again.
    m_StillImage
        = QImage(std::max(1, m_nImageWidth), std::max(1, m_nImageHeight), QImage::Format_RGB32);
    // Both sides are at least 1, because a 0x0 QImage is null and would leave the label without a
    // picture before a size is known.
    m_StillImage.fill(Qt::black);
    showStillPicture();
    if (stop)
        emit UpdateLogoStatus(false);
}

void PreviewForm::showStillPicture()
{
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_StillImage));
    m_pPictureLabel->show();
}

// ---- Geometry ----

void PreviewForm::ResizeFreezeImage(int id, int w, int h)
{
    qCDebug(kxLiveView, "index:%d ResizeFreezeImage width %d, height %d", id, w, h);
    qCDebug(kxLiveView, "PreviewForm::ResizeFreezeImage Image_Width %d,Image_Height %d",
        mpVideoWidget->width(), mpVideoWidget->height());
    const auto layout = PictureGeometry::windowed(
        id, QSize(w, h), mpVideoWidget->size(), m_bFullScreen, m_bIsThumbnail);
    // An empty picture has no layout, and the widgets keep their previous places.
    if (!layout)
        return;
    applyLayout(*layout);
    // The scene takes the stream's picture size and not w and h, so drawings stay in the picture's
    // own pixels however it is shown. Before a size is known the drawing window is left alone.
    if (m_nImageWidth > 0 && m_nImageHeight > 0)
        placePaintForm(layout->picture, QSize(m_nImageWidth, m_nImageHeight));
}

void PreviewForm::applyLayout(const PictureGeometry::Layout &layout)
{
    m_pPictureLabel->setGeometry(layout.label);
    m_pLogoLabel->setGeometry(layout.picture);
    m_pRecordLogoLabel->setGeometry(layout.picture);
    m_pProgressBar->setGeometry(layout.progress);
    // Kept in the picture area's coordinates, like the rectangles above.
    m_PictureRect = layout.picture;
    update();
}

// Lays the drawing window exactly over the picture. Both sides of scene have to be above zero
// because the scales divide by them; the callers check that first.
void PreviewForm::placePaintForm(const QRect &picture, QSize scene)
{
    if (!m_pPaintForm)
        return;
    const QRect frame = geometry();
    // The picture area fills the window without margins, so its coordinates are the window's own.
    // Adding the window's top left corner turns them into screen coordinates.
    m_pPaintForm->setGeometry(picture.translated(frame.topLeft()));
    m_pPaintForm->scene->setSceneRect(0, 0, scene.width(), scene.height());
    m_pPaintForm->canvas->setGeometry(0, 0, picture.width(), picture.height());
    m_pPaintForm->placeTopButtons();
    // Scale from scene units to screen pixels: a 1920x1080 scene shown at 960x540 gets 0.5 in both
    // directions.
    m_pPaintForm->setViewScale(static_cast<qreal>(picture.width()) / scene.width(),
        static_cast<qreal>(picture.height()) / scene.height());
}

void PreviewForm::GetPictureOffset(int *x, int *y)
{
    const QPoint offset
        = PictureGeometry::pictureOffset(m_nResolutionIndex, size(), mpVideoWidget->size());
    if (x)
        *x = offset.x();
    if (y)
        *y = offset.y();
}

// ---- Stills ----

const char *const PreviewForm::kNoSpaceText = LiveStills::kNoSpaceText;
const char *const PreviewForm::kSaveFailedText = LiveStills::kSaveFailedText;

void PreviewForm::showWarning(const QString &text)
{
    m_services.warningBox->warning(text);
}

void PreviewForm::CaptureButtonRelease()
{
    CaptureImageToStorage(false);
}

int PreviewForm::CaptureImageToStorage(bool timeLapse)
{
    const QString stamp = m_Stills.stampNow();
    // An ordinary still is named by its stamp alone; a time-lapse one gets the run's name and a
    // dash in front, so that its pictures sort together.
    const QString name = timeLapse && m_pTimeLapseRunner
        ? QStringLiteral("%1-%2.jpg").arg(m_pTimeLapseRunner->timeLapseName(), stamp)
        : QStringLiteral("%1.jpg").arg(stamp);
    return CaptureImageToFile(QDir(m_strCapturePath).filePath(name));
}

// Answers 1 when the file was saved and 0 when not. The playback side hears of saved files alone,
// by bare file name. The scene is passed along for the drawing, or null before the drawing window
// exists.
int PreviewForm::CaptureImageToFile(const QString &target)
{
    if (!m_Stills.capture(
            target, m_pLiveStream->jpegGrab(), m_pPaintForm ? m_pPaintForm->scene : nullptr))
        return 0;
    emit SaveAsToThreadList(QFileInfo(target).fileName());
    return 1;
}

bool PreviewForm::MergeAnnotationIntoImage(const QString &target, const QByteArray &jpeg)
{
    return m_Stills.merge(target, jpeg, m_pPaintForm ? m_pPaintForm->scene : nullptr);
}

// ---- Freeze ----

void PreviewForm::Freeze()
{
    if (CameraModel::has(m_DeviceModel, CameraModel::FrameRateWindow)) {
        emit CloseFrameRateForm();
        CloseFrameRatethread();
    }
    // When the stream has nothing to freeze, the live picture stays as it is. The frame-rate form
    // and thread have been closed by then in either case.
    if (!m_pLiveStream->freeze())
        return;
    showFrozenPicture();
    // The label has to lie above its siblings, because the live surface stays visible underneath.
    m_pPictureLabel->raise();
}

void PreviewForm::showFrozenPicture()
{
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_pLiveStream->frozenPicture()));
    m_pPictureLabel->show();
}

void PreviewForm::UnFreeze()
{
    if (CameraModel::has(m_DeviceModel, CameraModel::FrameRateWindow))
        emit ShowFrameRateForm();
    m_pLiveStream->unfreeze();
    m_pPictureLabel->hide();
}

void PreviewForm::FreezScreenForNoData(bool stalled)
{
    if (m_pLiveStream->freezeForStall(stalled, m_DeviceModel))
        showFrozenPicture();
}

void PreviewForm::QueryFreezeImage()
{
    // A deep copy, so that receivers hold pixels of their own and do not depend on the stream's
    // frozen picture.
    emit SendFreezeImage(m_pLiveStream->frozenPicture().copy());
}

// ---- Capture folder ----

void PreviewForm::DirectoryButtonClicked()
{
    // The folder stays fixed while a time lapse runs, which keeps new stills going to the same
    // place.
    if (bIsTimeLapse)
        return;
    const QString chosen = m_services.chooseDirectory(tr("Select Directory"), m_strCapturePath);
    if (chosen.isEmpty() || chosen == m_strCapturePath)
        return;
    UpdateDirectoryPath(chosen);
    m_pPlaybackForm->StoragePathChanged();
    m_pPictureLabel->hide();
    // Without a live preview, hiding the label leaves nothing under the drawing and mask, so they
    // are closed and cleared too. With a preview running they stay over the live picture.
    if (!m_bPreviewRunning) {
        emit CloseAnnotationForm();
        emit CloseMaskItem();
        emit SwitchToUnknownStatus();
        emit ClearAnnotation();
        emit InitialMaskSpot();
    }
    QApplication::restoreOverrideCursor();
    emit WatchFileList();
}

// Four places hold the folder: the member, m_StorageDir, g_RegIniInfo and the stored settings. The
// signal goes out before the last three are updated, so a directly connected slot should use the
// path it is given.
void PreviewForm::UpdateDirectoryPath(QString path)
{
    m_strCapturePath = path;
    emit StoragePathChanged(path);
    m_StorageDir = QDir(path);
    g_RegIniInfo.CapturePath = path;
    SetIniCapturePath(path);
}

QString PreviewForm::returnLocalFileDirectory()
{
    return m_strCapturePath;
}

void PreviewForm::ApplySelectedFormatSize()
{
    const QSize size = m_pLiveStream->selectedFormatSize();
    // Without a valid selected format the size of the previous picture is kept.
    if (size.isValid())
        applyPictureSize(size.width(), size.height());
}

// ---- Recording and time lapse ----

void PreviewForm::createRecordAndTimeLapse()
{
    RecordChain::Services record;
    // Makes one wrapper per receiver and reuses it while that receiver stays. After a restart the
    // old wrapper is destroyed and a new one made, so the chain must ask here again and not keep
    // the pointer from one stream to the next.
    record.stream = [this]() -> IRecordingStream * {
        DC_Recv *recv = m_pLiveStream->recv();
        if (!recv) {
            m_pRecordingStream.reset();
            return nullptr;
        }
        if (!m_pRecordingStream || m_pRecordingStreamOf != recv) {
            m_pRecordingStream = std::make_unique<DcRecvRecordingStream>(recv);
            m_pRecordingStreamOf = recv;
        }
        return m_pRecordingStream.get();
    };
    // These three are asked for at each use because they change with every start of the preview.
    record.deviceModel = [this] { return m_DeviceModel; };
    record.formatKind = [this] { return m_nFormatKind; };
    record.pictureWidth = [this] { return m_nImageWidth; };
    record.now = m_services.now;
    record.audioDevices = m_services.audioDevices;
    record.freeBytes = m_services.freeBytes;
    record.sleepMs = m_services.sleepMs;
    // Plain pointers: m_services keeps owning the boxes and has to outlive the chain.
    record.warningBox = m_services.warningBox.get();
    record.noticeBox = m_services.noticeBox.get();
    record.prepareMs = m_services.recordPrepareMs;
    m_pRecordChain = std::make_unique<RecordChain>(std::move(record));

    TimeLapseRunner::Services lapse;
    // Three answers: 1 for a saved still, -1 when it failed and the user has been told, 0 when it
    // failed silently. The runner can thus tell whether a message is still due.
    lapse.captureStill = [this](const QString &path) {
        if (CaptureImageToFile(path) == 1)
            return 1;
        return m_Stills.lastAttemptToldUser() ? -1 : 0;
    };
    lapse.now = m_services.now;
    lapse.msPerSecond = m_services.timeLapseMsPerSecond;
    m_pTimeLapseRunner = std::make_unique<TimeLapseRunner>(std::move(lapse));

    RecordChain *chain = m_pRecordChain.get();
    connect(chain, &RecordChain::ClearAnnotation, this, &PreviewForm::ClearAnnotation);
    connect(chain, &RecordChain::EnableRecordTimerForm, this, &PreviewForm::EnableRecordTimerForm);
    connect(chain, &RecordChain::StartRecordTimerForm, this, &PreviewForm::StartRecordTimerForm);
    connect(chain, &RecordChain::StopRecordTimerForm, this, &PreviewForm::StopRecordTimerForm);
    connect(chain, &RecordChain::HiddenRecordProcess, this, &PreviewForm::HiddenRecordProcess);
    connect(chain, &RecordChain::DisableAllButton, this, &PreviewForm::DisableAllButton);
    connect(chain, &RecordChain::StopRecordVideo, this, &PreviewForm::StopRecordVideo);
    connect(chain, &RecordChain::SignalToStopRecordUseRecordForm, this,
        &PreviewForm::SignalToStopRecordUseRecordForm);
    connect(
        chain, &RecordChain::signal_stopRecordFinish, this, &PreviewForm::signal_stopRecordFinish);
    connect(chain, &RecordChain::SignalUpdateRecordStatus, this,
        &PreviewForm::SignalUpdateRecordStatus);
    connect(chain, &RecordChain::SaveAsToPlaybackList, m_pPlaybackForm,
        &PlaybackForm::SaveAsToPlaybackList);
    connect(chain, &RecordChain::PlaybackIsRecording, m_pPlaybackForm, &PlaybackForm::IsRecording);
    // The picture is laid out again when a recording ends.
    connect(chain, &RecordChain::PlaybackIsRecording, this, [this](bool recording) {
        if (!recording)
            VideoPlayerResize();
    });
    connect(
        chain, &RecordChain::StopTimeLapseRequested, this, &PreviewForm::KillPreviewTimeLapseTimer);

    // The time-lapse flag follows the progress window (through the window's own relay).
    connect(this, &PreviewForm::SignalsUpdateTimeLapseStatus, this,
        &PreviewForm::UpdateTimeLapseStatus);

    TimeLapseRunner *runner = m_pTimeLapseRunner.get();
    connect(runner, &TimeLapseRunner::SignalForUpdateTimeLapse, this,
        &PreviewForm::SignalForUpdateTimeLapse);
    connect(runner, &TimeLapseRunner::SignalForStopTimeLapse, this,
        &PreviewForm::SignalForStopTimeLapse);
}

void PreviewForm::SetRecordFormStatus(bool pressed)
{
    m_bRecordMode = pressed;
}

void PreviewForm::UpdateRecordStatus(bool shown)
{
    bIsRecord = shown;
}

void PreviewForm::StartRecordLogo()
{
    m_pRecordChain->StartRecordLogo();
}

void PreviewForm::StopRecordLogo()
{
    m_pRecordChain->StopRecordLogo();
}

void PreviewForm::StopRecord()
{
    m_pRecordChain->StopRecord();
}

void PreviewForm::DecideRecordButtonStatusSlot(bool enable)
{
    m_pRecordChain->DecideRecordButtonStatusSlot(enable);
}

void PreviewForm::QueryTimerRecordState(bool &timeLapse, bool &recording)
{
    timeLapse = bIsTimeLapse;
    // Asks the chain itself. bIsRecord would not do, since UpdateRecordStatus() sets it from
    // whether something is shown and not from a running recording.
    recording = m_pRecordChain->isRecording();
}

void PreviewForm::RecorderDiedForQuery(bool &died)
{
    died = m_pRecordChain->recorderDied();
}

void PreviewForm::RefuseTimeLapseStart()
{
    // This has to be called while SignalsTimeLapseButtonclicked is being emitted:
    // TimeLapseButtonclickedSlot() clears the flag just before that signal and reads it right
    // after.
    m_timeLapseRefused = true;
    emit TimeLapseStartRefused();
}

void PreviewForm::QueryBusyStateSignals(bool &busy)
{
    busy = isBusyForQuit();
}

void PreviewForm::TimeLapseButtonclickedSlot(bool shown)
{
    m_timeLapseRefused = false;
    emit SignalsTimeLapseButtonclicked(shown);
    if (shown && m_timeLapseRefused)
        return; // the bar puts its button back
    // The drawing window must exist by now; it is used here without a check and becomes the parent
    // of the time-lapse form.
    m_pPaintForm->setVisible(m_nCurrentPage == 0);
    // The form is built on first use and kept, so its connections are made once. They go into
    // m_Connections, and m_pProcessForm has to exist because one of them ends there.
    if (!m_pTimeLapseForm) {
        m_pTimeLapseForm = new TimeLapseForm(m_pPaintForm);
        m_Connections.append(connect(this, &PreviewForm::PreviewFormCloseTrigger, m_pTimeLapseForm,
            &TimeLapseForm::CloseTimeLapseForm));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::TimeLapseFormClose, this,
            &PreviewForm::ClearLeftButton));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::TimeLapseFormClose, this,
            &PreviewForm::TimeLapseFormClose));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::DisableTimelapseClose, this,
            qOverload<>(&PreviewForm::DisableTimelapseClose)));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::TimeLapseInformation, this,
            &PreviewForm::TimeLapseInformation));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::EnableTimeLapse, this,
            &PreviewForm::signal_EnableTimeLapse));
        m_Connections.append(connect(m_pTimeLapseForm, &TimeLapseForm::TimeLapseInformation,
            m_pProcessForm, &ProcessForm::TimeLapseInformation));
        m_Connections.append(connect(this, &PreviewForm::UpdateFormSizeGloab, m_pTimeLapseForm,
            &TimeLapseForm::slot_UpdateFormSizeGloab));
    }
    if (shown) {
        // The form gets the window's current place before it is shown, since the size signal
        // connected above reports just later changes.
        m_pTimeLapseForm->slot_UpdateFormSizeGloab(x(), y(), width(), height());
        m_pTimeLapseForm->TimeLapseFormShow(true);
    } else {
        m_pTimeLapseForm->CloseTimeLapseForm();
    }
}

void PreviewForm::TimeLapseInformation(int kind, double interval, double hours, double frames)
{
    m_pTimeLapseRunner->TimeLapseInformation(kind, interval, hours, frames);
}

void PreviewForm::CreateTimeLapseTimer(QString name)
{
    m_pTimeLapseRunner->CreateTimeLapseTimer(name);
}

void PreviewForm::KillPreviewTimeLapseTimer()
{
    m_pTimeLapseRunner->KillPreviewTimeLapseTimer();
}

void PreviewForm::UpdateTimeLapseStatus(bool running)
{
    // Other code reads this flag to see whether a time lapse runs, for example to refuse a new
    // capture folder. It arrives through SignalsUpdateTimeLapseStatus.
    bIsTimeLapse = running;
}

// ---- Other layouts ----

void PreviewForm::ResizeThumbImage(int, int w, int h, int pw, int ph)
{
    // w and h are the size the layout is made for, while pw and ph are the size the drawing scene
    // uses; they may differ. Without a scene size the widgets are placed but the drawing window is
    // not.
    const PictureGeometry::Layout layout
        = PictureGeometry::thumbnail(QSize(w, h), mpVideoWidget->size(), size(), m_bFullScreen);
    if (!m_bFullScreen && m_pPaintForm && m_pPaintForm->scene)
        m_pPaintForm->scene->setViewOffset(m_bFullScreen, layout.picture.x(), kTopBarHeight);
    applyLayout(layout);

    if (pw > 0 && ph > 0) {
        // The first two values tell how far the window has moved since the last report, as old
        // minus new: going from x 200 to 230 sends -30. The position is stored right after, so
        // that no move is counted twice.
        emit PreviewFormResizeTriggerToResizeForm(m_LastPosition.x() - this->x(),
            m_LastPosition.y() - this->y(), static_cast<qreal>(layout.picture.width()) / pw,
            static_cast<qreal>(layout.picture.height()) / ph, pw, ph);
        m_LastPosition = pos();
        placePaintForm(layout.picture, QSize(pw, ph));
    }
}

void PreviewForm::ResizeFullScreenImage(int id, int w, int h)
{
    const auto layout
        = PictureGeometry::fullScreen(id, QSize(w, h), mpVideoWidget->size(), m_bFullScreen);
    // An empty picture ends here, so w and h are not zero when the scales below divide by them.
    if (!layout)
        return;
    const QRect picture = layout->picture;
    if (m_bFullScreen)
        emit UpdateOffset(picture.x(), picture.y());
    applyLayout(*layout);
    // Screen pixels per picture pixel: a 1280x720 picture shown 1920 wide and 1080 high gives 1.5
    // both ways.
    const qreal scaleX = static_cast<qreal>(picture.width()) / w;
    const qreal scaleY = static_cast<qreal>(picture.height()) / h;
    emit PreviewFormResizeTrigger(picture.x(), picture.y(), scaleX, scaleY, w, h);
    emit PreviewFormResizeTriggerToResizeForm(
        m_LastPosition.x() - this->x(), m_LastPosition.y() - this->y(), scaleX, scaleY, w, h);
    // Stored after the signal, which needs the old position to work out the move.
    m_LastPosition = pos();
}
