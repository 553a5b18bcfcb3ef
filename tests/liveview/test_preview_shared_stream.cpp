// Another station's shared picture (model 8) with the real controller, main window and capture
// library against a real RTSP server on loopback: the controller's answer from the sharing server
// starts the library's chain in the picture area, the heartbeat counts the pictures the library
// draws, and a stream that stops sending freezes the window on the library's newest still.
#include "Grabnel.h"
#include "PreviewFormHarness.h"
#include "app/CameraNetwork.h"
#include "app/GrabnelCaptureLibrary.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeImageSharingServer.h"
#include "fixtures/LocalPort.h"
#include "fixtures/RtspServerFixture.h"
#include "liveview/CaptureLibraryChain.h"
#include "liveview/LiveVideoWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

using namespace kx::test;

namespace {

constexpr int kFramesTimeoutMs = 15000;

// The server's test pattern: a white ball over black.
bool showsTheBall(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const PictureStats stats = pictureStats(picture);
    return stats.brightShare > 0.002 && stats.brightShare < 0.3;
}

// The capture library's window in the picture area, null when none shows.
QWidget *visibleLibraryWindow(PreviewForm &window)
{
    QWidget *libraryWindow = nullptr;
    for (QWidget *child : window.videoSurface()->findChildren<QWidget *>())
        if (child->isVisible())
            libraryWindow = child;
    return libraryWindow;
}

class SharedStreamPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::test::resetSettings();
        RtspServerOptions options;
        options.audio = false;
        options.paths = { "vp8" }; // the path a sharing server's stream is reached at
        server = std::make_unique<RtspServerFixture>(options);
        ASSERT_TRUE(server->start()) << server->log();

        rig.makeCaptureLibrary = [] { return std::make_unique<GrabnelCaptureLibrary>(); };
        prepareNetwork();
        controller = rig.make(0);
        preview = std::make_unique<PreviewFormHarness>(8);
        PreviewForm *window = preview->form.get();
        window->resize(800, 600);
        window->show();
        // The connections main() makes between the two for this path.
        QObject::connect(controller.get(), &MainForm::StartPreviewVideo, window,
            &PreviewForm::StartPreview, Qt::DirectConnection);
        QObject::connect(controller.get(), &MainForm::StopPreviewVideo, window,
            &PreviewForm::StopPreview_4K, Qt::DirectConnection);
        QObject::connect(window, &PreviewForm::signal_FreePreviewComplete, controller.get(),
            &MainForm::slot_FreePreviewComplete, Qt::DirectConnection);
        QObject::connect(controller.get(), qOverload<bool>(&MainForm::FreezScreenForNoData), window,
            qOverload<bool>(&PreviewForm::FreezScreenForNoData), Qt::DirectConnection);
        QObject::connect(window, &PreviewForm::SetFreezScreenState, controller.get(),
            &MainForm::SetFreezScreenState, Qt::DirectConnection);
    }

    void TearDown() override
    {
        if (preview && preview->form->isPreviewRunning())
            preview->form->StopPreview_4K();
        preview.reset();
        controller.reset();
        kx::test::resetSettings();
    }

    // The sharing server at 127.0.0.1 answers with the fixture's port.
    void connectToTheServer()
    {
        rig.network->queryResult = 0;
        rig.network->serverAnswer.setRtspPort(quint32(server->port()));
        rig.network->serverAnswer.setCameraGeneration(1);
        ASSERT_EQ(controller->RTSPClientGetServerInfo(QStringLiteral("127.0.0.1"), true), 0);
        ASSERT_EQ(controller->deviceModel(), 8);
        ASSERT_EQ(controller->navState().Preview, '2') << "the live view started";
    }

    static quint64 drawn() { return CaptureLibraryChain::framesDrawn(); }
    // Before the controller is made: its network side.
    virtual void prepareNetwork() { }

    MainFormRig rig;
    std::unique_ptr<RtspServerFixture> server;
    std::unique_ptr<MainForm> controller;
    std::unique_ptr<PreviewFormHarness> preview;
};

TEST_F(SharedStreamPreview, TheLibraryDrawsTheSharedPictureInThePictureArea)
{
    connectToTheServer();
    PreviewForm &window = *preview->form;
    EXPECT_TRUE(window.isPreviewRunning());
    EXPECT_EQ(window.stream(), nullptr) << "no stream of the camera library for this model";
    EXPECT_TRUE(preview->warningBox->texts.isEmpty());
    ASSERT_TRUE(waitUntil([] { return drawn() >= 5; }, kFramesTimeoutMs)) << server->log();

    // The library's window sits in the picture area and shows the ball.
    QWidget *libraryWindow = visibleLibraryWindow(window);
    ASSERT_NE(libraryWindow, nullptr);
    EXPECT_TRUE(showsTheBall(libraryWindow->grab().toImage()));

    // The frame-number tick takes the picture over and turns the stall check on.
    ASSERT_TRUE(waitUntil([&] { return !window.isPreviewStarting(); }, kFramesTimeoutMs));
    EXPECT_TRUE(controller->noDataCheck());
    EXPECT_EQ(QSize(window.pictureWidth(), window.pictureHeight()), QSize(320, 240))
        << "the size of the server's pictures";

    // The controller's stop releases the library's chain.
    controller->PreviewButtonPress();
    EXPECT_FALSE(window.isPreviewRunning());
    EXPECT_EQ(drawn(), 0u) << "no renderer left in the library";
}

// The same through the real query: a sharing server answers on its query port with a record
// that names another machine and another path, and the picture comes from where it was asked.
class SharedStreamByQuery : public SharedStreamPreview
{
protected:
    void prepareNetwork() override
    {
        FakeImageSharingServer::Options options;
        options.ownAddress = "127.0.0.1";
        options.queryPort = quint16(freeLocalPort());
        sharingServer = std::make_unique<FakeImageSharingServer>(options);
        sharingServer->record = FakeImageSharingServer::makeRecord(
            "192.0.2.1", QStringLiteral("Desk"), 320, quint32(server->port()));
        ASSERT_TRUE(sharingServer->start());
        ImageSharingPorts ports;
        ports.query = options.queryPort;
        rig.makeNetwork = [ports] { return std::make_unique<CameraNetwork>(nullptr, ports); };
    }
    std::unique_ptr<FakeImageSharingServer> sharingServer;
};

TEST_F(SharedStreamByQuery, TheQueriedServersPictureShows)
{
    ASSERT_EQ(controller->RTSPClientGetServerInfo(QStringLiteral("127.0.0.1"), true), 0);
    EXPECT_EQ(controller->deviceModel(), 8);
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("127.0.0.1"));
    PreviewForm &window = *preview->form;
    EXPECT_TRUE(window.isPreviewRunning());
    ASSERT_TRUE(waitUntil([] { return drawn() >= 5; }, kFramesTimeoutMs)) << server->log();
    QWidget *libraryWindow = visibleLibraryWindow(window);
    ASSERT_NE(libraryWindow, nullptr);
    EXPECT_TRUE(showsTheBall(libraryWindow->grab().toImage()));
    controller->PreviewButtonPress();
}

TEST_F(SharedStreamPreview, AStalledStreamFreezesOnTheLibrarysNewestStill)
{
    connectToTheServer();
    PreviewForm &window = *preview->form;
    ASSERT_TRUE(
        waitUntil([&] { return !window.isPreviewStarting() && drawn() >= 5; }, kFramesTimeoutMs))
        << server->log();
    ASSERT_TRUE(controller->noDataCheck());

    // Pictures keep coming: no freeze, tick after tick.
    for (int tick = 0; tick < 2; ++tick) {
        const quint64 before = drawn();
        ASSERT_TRUE(waitUntil([&] { return drawn() > before; }, kFramesTimeoutMs));
        controller->QueryTimer();
        EXPECT_FALSE(window.isFrozen()) << "tick " << tick;
    }

    // The server stops sending (but keeps the connection): once two ticks in a row see the
    // same drawn count, the window freezes on the newest still the library grabbed. Pictures
    // still in the pipeline may come in between ticks on a loaded machine, so the heartbeat
    // ticks on until then, well within the library's silence limit (after which it would report
    // the link as lost and the controller would start over).
    server->freeze();
    QElapsedTimer sinceFreeze;
    sinceFreeze.start();
    // What each tick saw, told if the window did not freeze.
    QStringList ticks;
    while (!window.isFrozen() && sinceFreeze.elapsed() < 2500) {
        settle(150);
        controller->QueryTimer();
        ticks << QStringLiteral("%1 ms: %2 drawn").arg(sinceFreeze.elapsed()).arg(drawn());
    }
    EXPECT_TRUE(window.isFrozen()) << "ticks after the server stopped sending: "
                                   << ticks.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(window.pictureLabel()->isVisible());
    EXPECT_TRUE(showsTheBall(window.pictureLabel()->pixmap()->toImage()));

    // The stream comes back: the next ticks clear the freeze.
    server->resume();
    const quint64 frozenAt = drawn();
    ASSERT_TRUE(waitUntil([&] { return drawn() > frozenAt; }, kFramesTimeoutMs));
    controller->QueryTimer();
    EXPECT_FALSE(window.isFrozen());
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
