// The program's forms as main() builds them, offscreen, with the controller's machine and user
// doubled: every connection between them is made, a signal with several receivers reaches them
// in the fixed order, the placement of the forms on the main window, and closing the program in
// the middle of a recording.

#include "annotation/PaintForm.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/SimulatedCameraControls.h"
#include "fixtures/VirtualCameraFixture.h"
#include "liveview/AboutForm.h"
#include "liveview/BSForm.h"
#include "liveview/ErrorForm.h"
#include "liveview/FrameRateForm.h"
#include "liveview/IQuestionBox.h"
#include "liveview/LSForm.h"
#include "liveview/MTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/RSForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordChain.h"
#include "liveview/RecordForm.h"
#include "liveview/ResizeForm.h"
#include "liveview/StatusForm.h"
#include "liveview/TimeLapseForm.h"
#include "settings/ConfigForm.h"
#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/baseCameraSettingForm.h"
#include "settings/optionform_4k.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// Every delivery of a listed connection, by name, in the order it happened.
QStringList g_delivered;

class SilentBox : public IWarningBox
{
public:
    void warning(const QString &text) override { texts << text; }
    QStringList texts;
};

// The user answering every question with Yes; the questions are kept.
class YesBox : public IQuestionBox
{
public:
    bool ask(const QString &title, const QString &text) override
    {
        asked << title + QStringLiteral(": ") + text;
        return true;
    }
    QStringList asked;
};

// The controller's machine and user as doubles: a camera of the given model at the given
// location (model 0: none), a camera drive that is on, no udev, logind or network, a clock and
// waits that return at once. exitCodes, when given, keeps the exit codes instead of ending the
// event loop.
MainWindowForms::Services doubledServices(int model, const QString &location, QList<int> *exitCodes)
{
    MainWindowForms::Services services;
    MainFormServices &main = services.mainForm;
    auto identifier = std::make_unique<kx::test::FakeCameraIdentifier>();
    identifier->foundModel = model;
    identifier->foundLocation = location;
    main.identifier = std::move(identifier);
    auto power = std::make_unique<kx::test::FakeMassStoragePower>();
    power->powerOnAnswer = 1;
    main.power = std::move(power);
    main.warningBox = std::make_unique<kx::test::RecordingWarningBox>();
    main.usbListener
        = std::make_unique<USBListener>(std::make_unique<kx::test::FakeDeviceMonitor>());
    main.hibernate
        = std::make_unique<Hibernate>(WId(0), std::make_unique<kx::test::FakePowerMonitor>(),
            std::make_unique<kx::test::FakeDisplayMonitor>());
    main.captureLibrary = std::make_unique<kx::test::FakeCaptureLibrary>();
    main.network = std::make_unique<kx::test::FakeControllerNetwork>();
    main.secrets = std::make_unique<kx::platform::SecretStore>(nullptr,
        std::make_unique<kx::platform::LocalKeySecrets>(kx::platform::AppPaths::configFolder()));
    main.cameraControls = [](DC_Recv *) -> std::unique_ptr<ICameraControls> {
        return std::make_unique<kx::test::FakeCameraControls>();
    };
    main.freeBytes = [](const QString &) { return qint64(1) << 40; };
    main.sleep = [](int) {};
    main.replyTimeoutMs = 5000;
    if (exitCodes)
        main.exitApplication = [exitCodes](int code) { exitCodes->append(code); };

    PreviewFormServices &preview = services.previewForm;
    preview.warningBox = std::make_unique<SilentBox>();
    preview.connectionBox = std::make_shared<SilentBox>();
    preview.sleepMs = [](int) {};
    preview.renderPath = LiveVideoWidget::RenderPath::Software;
    preview.recordPrepareMs = 10;
    preview.timeLapseMsPerSecond = 10;
    preview.freeBytes = [](const QString &) { return qint64(1) << 40; };
    preview.confirmOkCancel
        = [](const QString &, const QString &, const QString &) { return true; };
    preview.errorBox = [](const QString &, const QString &) {};
    preview.chooseDirectory = [](const QString &, const QString &) { return QString(); };
    preview.chooseSaveFile
        = [](const QString &, const QString &, const QString &) { return QString(); };
    preview.now = [] { return QDateTime(QDate(2024, 5, 6), QTime(10, 0, 0)); };
    return services;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The receivers one signal's listed connections delivered to, in the order they were called;
// only those named in among when it is given.
QStringList deliveriesOf(const QString &signal, const QStringList &among = QStringList())
{
    QStringList names;
    const QString prefix = signal + QStringLiteral(" -> ");
    for (const QString &name : qAsConst(g_delivered)) {
        const QString receiver = name.mid(prefix.size());
        if (name.startsWith(prefix) && (among.isEmpty() || among.contains(receiver)))
            names.append(receiver);
    }
    return names;
}

// A signal and its receivers in the order they are to be called.
struct DeliveryOrder
{
    const char *signal;
    QStringList receivers;
};

// The controller-level order list.
const QList<DeliveryOrder> kMainOrders = {
    { "MainForm::SignalForFreeze()",
        { "PreviewForm::Freeze()", "PreviewForm::SignalForFreeze()" } },
    { "MainForm::SignalForUnFreeze()",
        { "PreviewForm::UnFreeze()", "PreviewForm::SignalForUnFreeze()" } },
    { "MainForm::UpdateKV110Status(bool)",
        { "PreviewForm::UpdateDeviceInformation(bool)",
            "SettingForm::UpdateDeviceInformation(bool)",
            "ConfigForm::UpdateDeviceInformation(bool)" } },
    { "MainForm::ClearLeftButton()",
        { "PreviewForm::ClearLeftButton()", "RTSPIPVer2Form::CloseListIPForm()",
            "ConfigForm::CloseConfigForm()" } },
    { "PreviewForm::PreviewFormCloseTrigger()",
        { "MainForm::CloseMainForm()", "SettingForm::CloseSettingForm()" } },
    { "PreviewForm::StartGrabFrameFromTR1XX()",
        { "MainForm::StartGrabFrameFromTR1XX()", "optionform_4k::SwitchUVCDeviceToCamera()" } },
    { "PreviewForm::StopGrabFrameFromTR1XX()",
        { "MainForm::StopGrabFrameFromTR1XX()", "optionform_4k::SwitchUVCDeviceToMSDC()" } },
    { "PreviewForm::PreviewFormResizeTrigger(qreal, qreal, qreal, qreal, int, int)",
        { "StatusForm::UpdateStatusFormPos(qreal, qreal, qreal, qreal, int, int)",
            "FrameRateForm::UpdateStatusFormPos(qreal, qreal, qreal, qreal, int, int)" } },
    { "PreviewForm::FullScreenHiddenState(bool)",
        { "LSForm::HiddenState(bool)", "RSForm::HiddenState(bool)", "BSForm::HiddenState(bool)",
            "MTBForm::HiddenState(bool)" } },
    { "PreviewForm::PreviewFormSizeChanged(int, int)",
        { "MTBForm::UpdateFormSize(int, int)", "LSForm::UpdateFormSize(int, int)",
            "RSForm::UpdateFormSize(int, int)", "BSForm::UpdateFormSize(int, int)",
            "SettingForm::UpdateFormSize(int, int)", "RTSPIPVer2Form::UpdateFormSize(int, int)",
            "ErrorForm::UpdateFormSize(int, int)", "ConfigForm::UpdateFormSize(int, int)" } },
    { "PreviewForm::CloseRTSPIPXXXForm()",
        { "RTSPIPVer2Form::CloseListIPForm()", "ConfigForm::CloseConfigForm()" } },
    { "PreviewForm::SignalsUpdateTimeLapseStatus(bool)",
        { "PreviewForm::UpdateTimeLapseStatus(bool)",
            "SettingForm::UpdateTimeLapseStatus(bool)" } },
    { "MTBForm::PlaybackFormButtonPress()",
        { "PreviewForm::MTBPlaybackFormButtonPress()", "PreviewForm::ClearLeftButton()",
            "PreviewForm::ClearRightButton()" } },
    { "MTBForm::AboutFormButtonPress()",
        { "PreviewForm::MTBAboutFormButtonPress()", "PreviewForm::ClearLeftButton()",
            "PreviewForm::ClearRightButton()" } },
    { "MTBForm::OptionsFormButtonPress()",
        { "PreviewForm::ClearLeftButton()", "PreviewForm::ClearRightButton()",
            "PreviewForm::BeforeMTBOptionsFormButtonPress()" } },
    { "MTBForm::HiddenRecordProcess(int)",
        { "PreviewForm::HiddenRecordProcess(int)", "StatusForm::HiddenState(int)" } },
    { "MTBForm::WhiteButtonPress()",
        { "PreviewForm::MTBWhiteButtonPress()", "ResizeForm::MTBWhiteButtonPress()" } },
};

// Signals of the main window's own wiring whose receivers come in a fixed order.
const QList<DeliveryOrder> kWindowOrders = {
    { "RecordForm::StartRecord()",
        { "PreviewForm::StartRecordSignal()", "PreviewForm::StartRecordLogo()" } },
    { "RecordForm::StopRecord()",
        { "PreviewForm::StopRecordSignal()", "PreviewForm::StopRecordLogo()" } },
    { "PreviewForm::FontTypeChanged(QFont, int)",
        { "PaintForm::FontTypeChanged(QFont, int)", "PaintForm::setItemFont(QFont, int)" } },
    { "PreviewForm::SignalUpdateRecordStatus(bool)",
        { "RTBForm::SetRecordIsAllowed(bool)", "RTBForm::RightButtonRecordEnable(bool)" } },
    { "PreviewForm::SetRecordFormVisible(bool)",
        { "PreviewForm::SetRecordFormStatus(bool)", "LTBForm::DisableCaptureTimeLapse(bool)",
            "RecordForm::RecordFormVisible(bool)" } },
    { "AnnotationForm::CloseButtonclick()",
        { "PreviewForm::ClearLeftButton()", "PicturePlaybackTBForm::ClosePPAnnotationButton()" } },
    { "CloudUploadForm::DisableBackground(bool)",
        { "PreviewForm::DisableUI_State(bool)", "PreviewForm::DisableAllButton(bool)" } },
    { "RTSPWirelessAccountForm::SendLoginInfo(NV900DeviceInfo_t)",
        { "PreviewForm::signal_SendLoginInfo(NV900DeviceInfo_t)",
            "PreviewForm::slot_ForEthernetSendLoginInfo(NV900DeviceInfo_t)" } },
    { "PreviewForm::PreviewFormCloseTrigger()",
        { "RecordForm::CloseRecordForm()", "ProcessForm::CloseProcessForm()",
            "AnnotationForm::CloseAnnotationForm()" } },
};

// The positions of a signal's receivers in a connection list, in the list's order.
QStringList connectedOrder(const QStringList &names, const DeliveryOrder &order)
{
    const QString prefix = QString::fromLatin1(order.signal) + QStringLiteral(" -> ");
    QStringList receivers;
    for (const QString &name : names) {
        if (name.startsWith(prefix) && order.receivers.contains(name.mid(prefix.size())))
            receivers.append(name.mid(prefix.size()));
    }
    return receivers;
}

// A TR520 on USB whose pictures come from a test pattern.
VirtualCameraFixture virtualTR520()
{
    return VirtualCameraFixture({ VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b,
        "virtual-1", { VirtualCameraFixture::format(1280, 720, VideoCoding::Mjpeg, 30) }) });
}

// Shows the main window and starts its preview unless it started by itself.
bool startPreview(MainWindowForms &forms)
{
    PreviewForm &window = forms.previewForm();
    window.show();
    if (!window.isPreviewRunning())
        forms.mainForm().PreviewButtonPress();
    return waitUntil([&] { return window.isPreviewRunning(); }, 10000);
}

// Runs the event loop until the program exits; 99 when it has not after 20 s.
int runUntilExit()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    return QCoreApplication::exec();
}

// What ffprobe reads as the first video stream of path ("video"), empty when it cannot.
QString firstVideoStreamOf(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_type", "-of",
            "csv=p=0", path });
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QString();
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

QString listFailed(const ConnectionList &list)
{
    return list.failed().join(QStringLiteral("\n"));
}

} // namespace

class AppWiring : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        kx::test::resetSettings();
        g_RegIniInfo.CapturePath = m_captures.path();
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
        g_RegIniInfo.DigitalZoom = false;
        g_delivered.clear();
    }

    void everyConnectionIsMade()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));

        // main()'s own: 255, each made once.
        const ConnectionList &main = forms.connections();
        QVERIFY2(main.failed().isEmpty(), qPrintable(listFailed(main)));
        QCOMPARE(main.size(), 255);
        QCOMPARE(QSet<QString>(main.names().begin(), main.names().end()).size(), 255);
        for (const QMetaObject::Connection &connection : main.connections())
            QVERIFY(bool(connection));

        // The main window's constructor and child-form builder.
        PreviewForm &window = forms.previewForm();
        const ConnectionList &made = window.constructorConnections();
        QVERIFY2(made.failed().isEmpty(), qPrintable(listFailed(made)));
        QCOMPARE(made.size(), 61);
        const ConnectionList &built = window.builderConnections();
        QVERIFY2(built.failed().isEmpty(), qPrintable(listFailed(built)));
        // The login window is filled from the list's choice only: no connection from the
        // controller's SettingRV300Account relay reaches it.
        QCOMPARE(built.size(), 161);
        QCOMPARE(QSet<QString>(built.names().begin(), built.names().end()).size(), 161);
        // The builder's connection list holds them too, with the network settings form's five.
        QCOMPARE(window.connectionList().size(), 161 + 5);
        for (const QMetaObject::Connection &connection : window.connectionList())
            QVERIFY(bool(connection));
    }

    void receiversAreConnectedInTheListedOrder()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        for (const DeliveryOrder &order : kMainOrders)
            QCOMPARE(connectedOrder(forms.connections().names(), order), order.receivers);
        for (const DeliveryOrder &order : kWindowOrders)
            QCOMPARE(connectedOrder(forms.previewForm().builderConnections().names()
                             + forms.previewForm().constructorConnections().names(),
                         order),
                order.receivers);
    }

    void signalsReachTheirReceiversInOrderOncePerEmission()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        MainForm &main = forms.mainForm();
        PreviewForm &window = forms.previewForm();
        MTBForm &topBar = forms.mtbForm();

        g_delivered.clear();
        emit main.UpdateKV110Status(false);
        emit main.ClearLeftButton();
        emit window.PreviewFormSizeChanged(1022, 630);
        emit window.FullScreenHiddenState(false);
        emit window.CloseRTSPIPXXXForm();
        emit window.SignalsUpdateTimeLapseStatus(false);
        emit window.PreviewFormResizeTrigger(0, 55, 1.0, 1.0, 1022, 575);
        emit topBar.HiddenRecordProcess(0);
        emit topBar.WhiteButtonPress();
        emit topBar.WhiteButtonPress(); // and back

        for (const DeliveryOrder &order : kMainOrders) {
            const QString signal = QString::fromLatin1(order.signal);
            const QStringList delivered = deliveriesOf(signal, order.receivers);
            if (delivered.isEmpty())
                continue; // not emitted here
            QStringList expected = order.receivers;
            if (signal == QLatin1String("MTBForm::WhiteButtonPress()"))
                expected += order.receivers;
            QCOMPARE(delivered, expected);
        }
        for (const char *signal : { "MainForm::UpdateKV110Status(bool)",
                 "MainForm::ClearLeftButton()", "PreviewForm::PreviewFormSizeChanged(int, int)",
                 "PreviewForm::FullScreenHiddenState(bool)", "PreviewForm::CloseRTSPIPXXXForm()",
                 "PreviewForm::SignalsUpdateTimeLapseStatus(bool)",
                 "MTBForm::HiddenRecordProcess(int)", "MTBForm::WhiteButtonPress()" })
            QVERIFY2(!deliveriesOf(QString::fromLatin1(signal)).isEmpty(), signal);

        // A relay passes the signal on before the next receiver of the first signal runs: the
        // controller's ClearLeftButton reaches the left bar through the main window first.
        const int relayed = g_delivered.indexOf(
            QStringLiteral("PreviewForm::ClearLeftButton() -> LTBForm::ClearLeftButton()"));
        const int next = g_delivered.indexOf(
            QStringLiteral("MainForm::ClearLeftButton() -> RTSPIPVer2Form::CloseListIPForm()"));
        QVERIFY(relayed >= 0);
        QVERIFY(relayed < next);

        // The window-position broadcast reaches the builder's forms as well, each once.
        g_delivered.clear();
        emit window.UpdateFormSizeGloab(10, 20, 1022, 630);
        const QStringList followers
            = deliveriesOf(QStringLiteral("PreviewForm::UpdateFormSizeGloab(int, int, int, int)"));
        QCOMPARE(followers.size(), 11);
        QCOMPARE(QSet<QString>(followers.begin(), followers.end()).size(), 11);
    }

    void theCloseSignalReachesTheControllerFirst()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        forms.previewForm().show();
        forms.settingForm().show();
        QVERIFY(!forms.settingForm().isHidden());

        g_delivered.clear();
        emit forms.previewForm().PreviewFormCloseTrigger();
        QCOMPARE(deliveriesOf(QStringLiteral("PreviewForm::PreviewFormCloseTrigger()"),
                     kMainOrders.at(4).receivers),
            kMainOrders.at(4).receivers);
        // The controller asked for the end of the program, and the settings form still closed.
        QCOMPARE(m_exitCodes, QList<int>({ 0 }));
        QVERIFY(forms.settingForm().isHidden());
        m_exitCodes.clear();
    }

    void startUpPlacesTheFormsOnTheMainWindow()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        PreviewForm *window = &forms.previewForm();
        window->show();
        QCoreApplication::processEvents();

        QCOMPARE(forms.statusForm().parentWidget(), window);
        QCOMPARE(forms.frameRateForm().parentWidget(), window);
        QVERIFY(forms.statusForm().isHidden());
        QVERIFY(forms.frameRateForm().isHidden());

        const QList<QWidget *> children = { &forms.settingForm(), &forms.rtspIPVer2Form(),
            &forms.configForm(), &forms.mtbForm(), &forms.lsForm(), &forms.rsForm(),
            &forms.bsForm(), &forms.errorForm() };
        for (QWidget *child : children)
            QCOMPARE(child->parentWidget(), window);
        const QList<QWidget *> windows = { &forms.mainForm(), &forms.optionForm(),
            &forms.aboutForm(), &forms.rtspIPForm(), &forms.resizeForm() };
        for (QWidget *own : windows)
            QCOMPARE(own->parentWidget(), nullptr);
        // In the order they were placed.
        QWidgetList placed;
        for (QObject *child : window->children()) {
            if (auto *widget = qobject_cast<QWidget *>(child); widget
                && (widget == &forms.statusForm() || widget == &forms.frameRateForm()
                    || children.contains(widget)))
                placed.append(widget);
        }
        const QWidgetList order = { &forms.statusForm(), &forms.frameRateForm(),
            &forms.settingForm(), &forms.rtspIPVer2Form(), &forms.configForm(), &forms.mtbForm(),
            &forms.lsForm(), &forms.rsForm(), &forms.bsForm(), &forms.errorForm() };
        QCOMPARE(placed, order);

        // The top bar lies over the picture area's top strip, the edge strips beside it.
        window->DisplayForm();
        QCoreApplication::processEvents();
        QCOMPARE(forms.mtbForm().geometry(), QRect(0, 0, window->width(), 55));
        QWidget *atTop = window->childAt(window->width() / 3, 10);
        QVERIFY(atTop == &forms.mtbForm() || forms.mtbForm().isAncestorOf(atTop));

        // Until the main window asks for them.
        emit window->ShowFrameRateForm();
        QVERIFY(!forms.frameRateForm().isHidden());
    }

    void aSignalWithoutReceiverIsHarmless()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        PreviewForm &window = forms.previewForm();
        // Nothing is connected to the main window's QueryCurrentImage.
        for (const QString &name : forms.connections().names()
                + window.constructorConnections().names() + window.builderConnections().names())
            QVERIFY(!name.startsWith(QStringLiteral("PreviewForm::QueryCurrentImage()")));
        // The controller's QueryCurrentImage is relayed into it and ends there.
        emit forms.mainForm().QueryCurrentImage();
        emit window.QueryCurrentImage();
        emit window.DisableTimelapseClose(true);
        QVERIFY(window.isVisible() == false);
        QCOMPARE(m_exitCodes, QList<int>());
    }

    void aFormMadeLaterFollowsOnlyLaterBroadcasts()
    {
        MainWindowForms forms(doubledServices(0, QString(), &m_exitCodes));
        PreviewForm &window = forms.previewForm();
        QVERIFY(window.timeLapseForm() == nullptr);
        emit window.UpdateFormSizeGloab(100, 100, 1022, 630);

        // The time-lapse form is made on first use, hidden; its eight connections join the
        // window's list, and a second use makes none.
        const int listed = window.connectionList().size();
        window.TimeLapseButtonclickedSlot(false);
        TimeLapseForm *form = window.timeLapseForm();
        QVERIFY(form != nullptr);
        QCOMPARE(window.connectionList().size(), listed + 8);
        for (int i = listed; i < window.connectionList().size(); ++i)
            QVERIFY(bool(window.connectionList().at(i)));
        window.TimeLapseButtonclickedSlot(false);
        QCOMPARE(window.connectionList().size(), listed + 8);
        const QRect before = form->geometry();
        const QRect fromEarlier(100 + (1022 - 456) / 2, 100 + (630 - 459) / 2, 456, 459);
        QVERIFY(before != fromEarlier);

        emit window.UpdateFormSizeGloab(300, 200, 1022, 630);
        QCOMPARE(form->geometry(), QRect(300 + (1022 - 456) / 2, 200 + (630 - 459) / 2, 456, 459));
        // Only moved: the size of the last broadcast is kept.
        emit window.UpdateFormSizeGloab(400, 250, -1, -1);
        QCOMPARE(form->geometry(), QRect(400 + (1022 - 456) / 2, 250 + (630 - 459) / 2, 456, 459));
    }

    // Closing the program during a recording: the recording is finished into a playable file,
    // every close handler runs, and the event loop ends with exit code 0.
    void closingDuringARecordingFinishesItAndExitsZero()
    {
        VirtualCameraFixture devices = virtualTR520();
        g_RegIniInfo.Resolution = 0;
        MainWindowForms forms(doubledServices(11, QStringLiteral("virtual-1"), nullptr));
        PreviewForm &window = forms.previewForm();
        QVERIFY(startPreview(forms));

        emit window.recordForm()->StartRecord(); // the record window's start button
        QVERIFY(waitUntil([&] { return window.recordChain()->isRecording(); }, 10000));
        QVERIFY(forms.mainForm().isRecording());
        const QString path = window.recordChain()->recordPath();
        QVERIFY(waitUntil([&] { return QFileInfo(path).size() > 0; }, 10000));

        g_delivered.clear();
        bool recordingAfterCloseHandlers = true;
        QObject::connect(&window, &PreviewForm::PreviewFormCloseTrigger, &forms.settingForm(),
            [&] { recordingAfterCloseHandlers = window.recordChain()->isRecording(); });
        QTimer::singleShot(0, &window, [&] { emit window.PreviewFormCloseTrigger(); });
        const int exitCode = runUntilExit();

        QCOMPARE(exitCode, 0);
        QVERIFY(!window.recordChain()->isRecording());
        QVERIFY(!recordingAfterCloseHandlers);
        const QStringList closed
            = deliveriesOf(QStringLiteral("PreviewForm::PreviewFormCloseTrigger()"));
        // Every close handler ran, once, before the event loop ended.
        QCOMPARE(closed,
            QStringList({ "RecordForm::CloseRecordForm()", "ProcessForm::CloseProcessForm()",
                "AnnotationForm::CloseAnnotationForm()", "MainForm::CloseMainForm()",
                "SettingForm::CloseSettingForm()" }));

        QCOMPARE(firstVideoStreamOf(path), QStringLiteral("video"));
    }

    // A language chosen on the options page during a recording: after Yes to the restart and
    // to finishing the recording, the program ends through the orderly stop with exit code 1,
    // and the recording is a complete file.
    void aRestartFromTheOptionsPageFinishesTheRecordingAndExitsOne()
    {
        VirtualCameraFixture devices = virtualTR520();
        g_RegIniInfo.Resolution = 0;
        MainWindowForms::Services services
            = doubledServices(11, QStringLiteral("virtual-1"), nullptr);
        auto user = std::make_shared<YesBox>();
        services.previewForm.questionBox = user;
        MainWindowForms forms(std::move(services));
        PreviewForm &window = forms.previewForm();
        QVERIFY(startPreview(forms));

        emit window.recordForm()->StartRecord();
        QVERIFY(waitUntil([&] { return window.recordChain()->isRecording(); }, 10000));
        const QString path = window.recordChain()->recordPath();
        QVERIFY(waitUntil([&] { return QFileInfo(path).size() > 0; }, 10000));

        optionform_4k *options = window.optionForm();
        bool recordingAfterCloseHandlers = true;
        QObject::connect(&window, &PreviewForm::PreviewFormCloseTrigger, &forms.settingForm(),
            [&] { recordingAfterCloseHandlers = window.recordChain()->isRecording(); });
        QTimer::singleShot(0, options, [options] { options->languageList()->setCurrentIndex(3); });
        const int exitCode = runUntilExit();

        QCOMPARE(exitCode, 1);
        QCOMPARE(user->asked.size(), 2);
        QVERIFY(user->asked.at(1).contains(QStringLiteral("record or cloud are running")));
        QVERIFY(!window.recordChain()->isRecording());
        QVERIFY(!recordingAfterCloseHandlers);
        char language[16] = {};
        QCOMPARE(GetBasicInfoFromINI_Standard(
                     "BASIC_INFO", "Language", language, settingsFolderString(), sizeof language),
            0);
        QCOMPARE(QByteArray(language), QByteArray("3"));

        QCOMPARE(firstVideoStreamOf(path), QStringLiteral("video"));
    }

    // The settings button over a running TR520: its form opens over the picture, a choice
    // reaches the camera, and closing the form returns the button to normal.
    void theSettingsButtonOpensTheCameraFormOverThePicture()
    {
        kx::test::SimulatedCameraControls controls;
        VirtualCameraFixture devices = virtualTR520();
        g_RegIniInfo.Resolution = 0;
        MainWindowForms forms(doubledServices(11, QStringLiteral("virtual-1"), nullptr));
        PreviewForm &window = forms.previewForm();
        QVERIFY(startPreview(forms));
        QCOMPARE(controls.opened(), 1);
        controls.extensionUnit().setAnswer(22, 3); // pan mode off

        RTBForm *bar = window.rtbForm();
        bar->ShowCameraSetting();
        auto *form = window.paintForm()->findChild<TR520SettingForm *>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(form->cameraControl());
        QCOMPARE(bar->button(RTBForm::CameraSetting)->state(), 1);
        const QRect main = window.geometry();
        QCOMPARE(form->geometry(),
            QRect(main.x() + (main.width() - 450) / 2, main.y() + (main.height() - 380) / 2, 450,
                380));

        controls.extensionUnit().clear();
        form->panel()->rotateComboBox()->setCurrentIndex(3); // "Mirror"
        const std::vector<kx::test::FakeUvcExtensionUnit::Sent> expected = { { 13, 231, 0x1103 } };
        QVERIFY(controls.extensionUnit().writes() == expected);

        form->CloseTR520SettingForm();
        QVERIFY(!form->isVisible());
        QCOMPARE(bar->button(RTBForm::CameraSetting)->state(), 0);
    }

private:
    QTemporaryDir m_captures;
    QList<int> m_exitCodes;
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    // Told of every delivery of the connections made from now on.
    ConnectionList::setDeliveryProbe([](const QString &name) { g_delivered.append(name); });
    AppWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_AppWiring.moc"
