// Closing the controller ends the program in order: time lapse and recording are finished, the
// live view is stopped, and the event loop ends with exit code 0 after the events still pending
// (the other forms' close handlers) have run.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/LocalPort.h"
#include "fixtures/LogCapture.h"
#include "platform/NetSocket.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using kx::test::FakePreviewWindow;
using kx::test::MainFormRig;

const QStringList kStopChain = { "KillPreviewTimeLapseTimer", "SignalForTimeLapseEnd",
    "signal_StopRecordAndTimeLapse", "StopPreviewVideo" };

// Runs the application's event loop until something ends it; a watchdog ends it with 99 when
// nothing does within five seconds.
int runEventLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QCoreApplication::exec();
}

// A form whose close handler notes that it ran.
class OtherForm : public QWidget
{
public:
    bool closed = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        closed = true;
        event->accept();
    }
};

class MainFormClose : public ::testing::Test
{
protected:
    void SetUp() override { kx::test::resetSettings(); }
    void TearDown() override { kx::test::resetSettings(); }

    // A controller previewing a TR520, whose exit reaches the real event loop.
    std::unique_ptr<MainForm> previewing(int replyTimeoutMs = 2000)
    {
        auto form = rig.make(11, QStringLiteral("1-2"), replyTimeoutMs, true);
        preview = std::make_unique<FakePreviewWindow>(*form);
        EXPECT_TRUE(preview->startPreview());
        preview->events.clear();
        return form;
    }

    MainFormRig rig;
    std::unique_ptr<FakePreviewWindow> preview;
};

TEST_F(MainFormClose, RecordingIsFinishedBeforeTheLiveViewStopsThenExitZero)
{
    auto form = previewing();
    ASSERT_TRUE(preview->startRecording());
    preview->events.clear();

    EXPECT_TRUE(form->close());
    // Nothing has ended yet: the exit waits for the event loop.
    EXPECT_EQ(preview->only(kStopChain),
        QStringList({ "signal_StopRecordAndTimeLapse", "StopPreviewVideo" }));
    EXPECT_FALSE(form->isRecording());
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_FALSE(form->heartbeatTimer()->isActive());

    EXPECT_EQ(runEventLoop(), 0);
}

TEST_F(MainFormClose, TimeLapseIsEndedAndFinishedBeforeTheLiveViewStops)
{
    auto form = previewing();
    form->TimeLapseButtonPress(true);
    ASSERT_EQ(form->navState().TimeLapse, '2');
    preview->events.clear();

    form->CloseMainForm();

    EXPECT_EQ(preview->only(kStopChain), kStopChain);
    EXPECT_EQ(runEventLoop(), 0);
}

TEST_F(MainFormClose, IdleControllerJustExits)
{
    auto form = rig.make(0, QString(), 2000, true);
    FakePreviewWindow window(*form);
    form->CloseMainForm();
    EXPECT_TRUE(window.only(kStopChain).isEmpty());
    EXPECT_EQ(runEventLoop(), 0);
}

TEST_F(MainFormClose, ACopyThatSharesItsPictureEndsItsRemoteControlServer)
{
    kx::test::LogCapture log;
    g_RegIniInfo.PairedClients = QStringLiteral("127.0.0.1");
    rig.remoteControlPort = quint16(kx::test::freeLocalPort());
    auto form = rig.make(6, QStringLiteral("1-2"), 2000, true);
    FakePreviewWindow window(*form);
    form->SetRTSPServerState(true);
    form->StartGrabFrameFromTR1XX();
    ASSERT_TRUE(form->remoteControlServerRunning());
    // A connection that sends nothing: the server waits in its receive when the program ends.
    kx::platform::NetSocket silent;
    ASSERT_EQ(silent.connectTcp("127.0.0.1", rig.remoteControlPort, 300),
        kx::platform::NetSocket::Connected);
    QThread::msleep(50);
    form->CloseMainForm();
    EXPECT_FALSE(form->remoteControlServerRunning());
    EXPECT_EQ(runEventLoop(), 0);
    form.reset();
    for (const QString &line : log.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("QThread"))) << line.toStdString();
    // Nobody listens any more.
    kx::platform::NetSocket late;
    EXPECT_EQ(late.connectTcp("127.0.0.1", rig.remoteControlPort, 300),
        kx::platform::NetSocket::ConnectionFailed);
}

TEST_F(MainFormClose, TheOtherFormsCloseHandlersRunBeforeTheProgramEnds)
{
    auto form = previewing();
    OtherForm settings;
    // The main window's close request reaches the controller first, then the settings form.
    QObject trigger;
    QObject::connect(&trigger, &QObject::objectNameChanged, form.get(), &MainForm::CloseMainForm);
    QObject::connect(&trigger, &QObject::objectNameChanged, &settings, &QWidget::close);
    // Work another form left for the event loop before the close request came.
    bool pendingWorkRan = false;
    QMetaObject::invokeMethod(
        &settings, [&pendingWorkRan] { pendingWorkRan = true; }, Qt::QueuedConnection);

    trigger.setObjectName(QStringLiteral("PreviewFormCloseTrigger"));

    EXPECT_TRUE(settings.closed);
    EXPECT_FALSE(pendingWorkRan);
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_TRUE(pendingWorkRan);
    EXPECT_TRUE(preview->events.contains(QStringLiteral("StopPreviewVideo")));
}

TEST_F(MainFormClose, UnansweredStopRequestsDoNotKeepTheProgramAlive)
{
    auto form = previewing(100);
    ASSERT_TRUE(preview->startRecording());
    preview->stopAnswer = FakePreviewWindow::Answer::Never;
    preview->recordAnswer = FakePreviewWindow::Answer::Never;
    kx::test::LogCapture log;
    QElapsedTimer clock;
    clock.start();

    form->close();

    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(log.contains("no StopRecordFinished within 100 ms"));
    EXPECT_TRUE(log.contains("no FreePreviewComplete within 100 ms"));
    EXPECT_EQ(runEventLoop(), 0);
}

TEST_F(MainFormClose, ClosingTwiceEndsTheProgramOnce)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow window(*form);
    ASSERT_TRUE(window.startPreview());

    form->close();
    form->CloseMainForm();
    form->CloseProgram();

    EXPECT_EQ(rig.exitCodes, QList<int>({ 0 }));
    EXPECT_EQ(window.events.count(QStringLiteral("StopPreviewVideo")), 1);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
