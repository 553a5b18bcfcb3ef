// The live stream without the main window: a USB camera opened from its list of formats, drawn,
// frozen and stopped; a camera that will not open; a network stream that goes away; and the
// freeze of a stalled capture library.
#include "DC_Recv.h"
#include "Grabnel.h"
#include "LiveViewTestSupport.h"
#include "fixtures/Loopback.h"
#include "fixtures/RtspServerFixture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "liveview/LiveStream.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"

#include <QPointer>
#include <cstring>

using namespace kx::test;
using kx::platform::VideoCoding;

namespace {

constexpr int kFramesTimeoutMs = 15000;

// Order matters: tests pick an entry through g_RegIniInfo.Resolution, so 0 means 640x480 and 1
// means 320x240.
std::vector<kx::platform::VideoCapability> cameraFormats()
{
    return { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30),
        VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) };
}

// A stream with its surface and a log of what it asked of its owner.
class LiveStreamTest : public ::testing::Test
{
protected:
    // g_RegIniInfo is global and outlives a test, so a resolution or port set by one test would
    // leak into the next without this reset.
    void SetUp() override
    {
        g_RegIniInfo.Resolution = 0;
        g_RegIniInfo.AudioIndex = 0;
        g_RegIniInfo.locationIndex = 0;
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.DigitalZoom = false;
        g_RegIniInfo.RV300Port = "0";
        surface.resize(320, 240);
        surface.show();
    }

    // The services capture the fixture, so a stream must be destroyed before it; the tests hold
    // theirs in a local variable. onStop and stillAnswer are looked up at the time of the call, so
    // a test may set them after the stream is made.
    std::unique_ptr<LiveStream> makeStream(int attempts = 3)
    {
        LiveStream::Services services;
        services.owner = &owner;
        services.connectionBox = connectionBox;
        // Pauses are noted instead of slept, which keeps the retry tests fast and lets them count
        // the pauses and check their length.
        services.sleepMs = [this](int ms) { sleeps.append(ms); };
        services.localOpenAttempts = attempts;
        services.localOpenPauseMs = 500;
        services.stopRequested = [this] {
            // Logged before onStop runs, so the entry is there even when the handler tears the
            // stream down.
            log.append("stop");
            if (onStop)
                onStop();
        };
        services.recordingStopRequested = [this] { log.append("stop recording"); };
        services.rendererMade = [this](LiveStream::FrameCounter counter) {
            log.append("renderer");
            this->counter = counter;
        };
        services.formatChosen = [this](int width, int height, int) {
            log.append(QStringLiteral("format %1x%2").arg(width).arg(height));
        };
        services.captureStill = [this](void *pixels) { return stillAnswer(pixels); };
        auto stream = std::make_unique<LiveStream>(std::move(services));
        stream->setSurface(&surface);
        return stream;
    }

    QObject owner;
    LiveVideoWidget surface { nullptr, LiveVideoWidget::RenderPath::Software };
    std::shared_ptr<RecordingBox> connectionBox = std::make_shared<RecordingBox>();
    QList<int> sleeps;
    QStringList log;
    std::function<void()> onStop;
    LiveStream::FrameCounter counter;
    // By default the library has no still to offer.
    std::function<int32_t(void *)> stillAnswer = [](void *) { return GRABNEL_S_FALSE; };
};

TEST_F(LiveStreamTest, AUsbCameraIsOpenedDrawnFrozenAndStopped)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera(
        "Virtual TR520", 0x1d4d, 0x600b, "virtual-1", cameraFormats()) });
    // Picks the second entry of cameraFormats(), which is why 320x240 appears in every size check
    // below.
    g_RegIniInfo.Resolution = 1;
    auto stream = makeStream();
    ASSERT_TRUE(stream->openLocal(11));
    // The renderer is made before a format is chosen; the failure tests below rely on the same
    // order.
    EXPECT_EQ(log, QStringList({ "renderer", "format 320x240" }));
    ASSERT_NE(stream->recv(), nullptr);
    ASSERT_NE(stream->renderer(), nullptr);
    EXPECT_NE(stream->powerControl(), nullptr);
    EXPECT_EQ(stream->renderer()->parent(), &owner);
    EXPECT_EQ(stream->acceptedFormatMap(), (QMap<int, int> { { 0, 0 }, { 1, 1 } }));
    EXPECT_EQ(stream->captureFormats().formatIndex, 1);
    EXPECT_EQ(stream->selectedFormatSize(), QSize(320, 240));
    // The first attempt succeeded, and pauses belong only to retries.
    EXPECT_TRUE(sleeps.isEmpty());

    ASSERT_TRUE(waitUntil([&] { return stream->framesDrawn() >= 2; }, kFramesTimeoutMs));
    ASSERT_TRUE(counter);
    EXPECT_GE(counter->load(), 2u) << "the owner counts the renderer's pictures";
    EXPECT_EQ(surface.sourceRect(), QRect(0, 0, 320, 240));

    // A freeze takes a picture of the stream; the stream runs on under it.
    ASSERT_TRUE(stream->freeze());
    EXPECT_TRUE(stream->isFrozen());
    EXPECT_EQ(stream->frozenPicture().size(), QSize(320, 240));
    // Compared with "greater than" because the stream keeps drawing: an exact count would depend
    // on timing.
    const quint64 drawn = stream->framesDrawn();
    EXPECT_TRUE(waitUntil([&] { return stream->framesDrawn() > drawn; }, kFramesTimeoutMs));
    stream->unfreeze();
    EXPECT_FALSE(stream->isFrozen());

    // A QPointer becomes null when its object is destroyed. It therefore tells apart a renderer
    // the stream has merely let go of, right after stop(), from one the event loop has really
    // deleted, after settle().
    const QPointer<videoThread_D3d> renderer = stream->renderer();
    stream->stop();
    EXPECT_EQ(stream->recv(), nullptr);
    EXPECT_EQ(stream->renderer(), nullptr);
    EXPECT_EQ(stream->framesDrawn(), 0u);
    EXPECT_FALSE(renderer.isNull()) << "deleted later, not inside a tick";
    settle(50);
    EXPECT_TRUE(renderer.isNull());
    EXPECT_GE(counter->load(), 2u) << "the count outlives its renderer";
    // The stream's settings picture stays for the layouts.
    EXPECT_EQ(stream->selectedFormatSize(), QSize(320, 240));

    // Without a stream a freeze keeps the last picture and takes none.
    EXPECT_FALSE(stream->freeze());
    // The return value only says whether a new picture was taken. The frozen state is entered
    // either way, here with the 320x240 picture left from the first freeze.
    EXPECT_TRUE(stream->isFrozen());
    EXPECT_EQ(stream->frozenPicture().size(), QSize(320, 240));
    EXPECT_TRUE(connectionBox->texts.isEmpty());
}

TEST_F(LiveStreamTest, ACameraThatWillNotOpenIsTriedThenLeavesNothing)
{
    kx::platform::VideoCaptureDevice broken = VirtualCameraFixture::lavfiCamera(
        "Virtual TR520", 0x1d4d, 0x600b, "virtual-1", cameraFormats());
    // The device is still listed with its formats, so choosing a format works and only the opening
    // fails.
    broken.input.url = "nosuchfilter=size=${video_size}";
    VirtualCameraFixture devices({ broken });
    // Pauses lie between attempts, not after the last: 3 attempts make 2 pauses, 1 makes none. A
    // request for 0 is raised to 1 attempt.
    struct Case
    {
        int attempts;
        int pauses;
    } cases[] = { { 1, 0 }, { 3, 2 }, { 0, 0 } /* at least one attempt */ };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attempts);
        sleeps.clear();
        log.clear();
        auto stream = makeStream(c.attempts);
        EXPECT_FALSE(stream->openLocal(11));
        EXPECT_EQ(sleeps.size(), c.pauses);
        // Together with the size check this proves that each pause was 500 ms long.
        EXPECT_EQ(sleeps.count(500), c.pauses);
        // Each attempt reads the list and chooses again.
        EXPECT_EQ(log.count("format 640x480"), std::max(1, c.attempts));
        // One renderer serves all attempts, although the format is chosen anew each time.
        EXPECT_EQ(log.count("renderer"), 1);
        EXPECT_EQ(stream->recv(), nullptr);
        EXPECT_EQ(stream->renderer(), nullptr);
        EXPECT_EQ(stream->framesDrawn(), 0u);
        // A failed open is reported by the return value alone; the owner is not asked to stop
        // anything.
        EXPECT_FALSE(log.contains("stop"));
    }
}

TEST_F(LiveStreamTest, NoCameraAtAllChoosesNothing)
{
    VirtualCameraFixture devices({});
    auto stream = makeStream(2);
    EXPECT_FALSE(stream->openLocal(11));
    // The renderer is made even with an empty device list, but no format is reported.
    EXPECT_EQ(log, QStringList({ "renderer" }));
    EXPECT_TRUE(stream->acceptedFormatMap().isEmpty());
    EXPECT_FALSE(stream->selectedFormatSize().isValid());
}

TEST_F(LiveStreamTest, ALostNetworkStreamAsksForBothStopsOnceAndCanBeStoppedFromThere)
{
    RtspServerOptions options;
    options.audio = false;
    options.paths = { "rtpvideo01.sdp" };
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    // The server's port is only known once it has started, so this must come after start() and
    // before openNetwork().
    g_RegIniInfo.RV300Port = QString::number(server.port());

    auto stream = makeStream();
    // The owner stops the stream inside the renderer's own signal.
    onStop = [&] { stream->stop(); };
    ASSERT_TRUE(stream->openNetwork(13, 0, "127.0.0.1", "", ""));
    const QPointer<videoThread_D3d> renderer = stream->renderer();
    ASSERT_TRUE(waitUntil([&] { return stream->framesDrawn() >= 3; }, kFramesTimeoutMs));

    // Drops the entries made while opening, so that the log holds only what the loss causes.
    log.clear();
    server.kill();
    ASSERT_TRUE(waitUntil([&] { return !connectionBox->texts.isEmpty(); }, 20000));
    // Gives a repeated signal or a second message time to arrive; the exact comparisons below
    // would then fail. It also lets the deferred deletion of the renderer run.
    settle(200);
    // The recording is stopped before the preview it depends on.
    EXPECT_EQ(log, QStringList({ "stop recording", "stop" }));
    EXPECT_EQ(connectionBox->texts, QStringList({ "Please check your connection." }));
    EXPECT_EQ(stream->recv(), nullptr);
    EXPECT_EQ(stream->renderer(), nullptr);
    EXPECT_TRUE(renderer.isNull());
}

TEST_F(LiveStreamTest, AFailedNetworkOpenLeavesNothing)
{
    struct Case
    {
        const char *name;
        QByteArray address;
        int port;
    } cases[] = {
        { "nobody listens", "127.0.0.1", freeLoopbackPort() },
        { "no address known", "", 554 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_RegIniInfo.RV300Port = QString::number(c.port);
        log.clear();
        auto stream = makeStream();
        EXPECT_FALSE(stream->openNetwork(13, 2, c.address, "admin", "secret"));
        EXPECT_EQ(stream->recv(), nullptr);
        EXPECT_EQ(stream->renderer(), nullptr);
        // The renderer was made before the open failed, so its entry remains although renderer()
        // is null again.
        EXPECT_EQ(log, QStringList({ "renderer" }));
        // Nothing left to stop: a stop after it is harmless.
        stream->stop();
        EXPECT_TRUE(connectionBox->texts.isEmpty());
    }
}

TEST_F(LiveStreamTest, AStalledLibraryFreezesOnItsStillWhenItHasOne)
{
    // The capture library answers S_OK (0) when it copied a still and S_FALSE (1) when it had
    // none.
    struct Case
    {
        int32_t answer;
        bool shown;
    } cases[] = { { GRABNEL_S_FALSE, false }, { GRABNEL_S_OK, true } };
    // One stream serves both cases, so their order matters. The case without a still must come
    // first: frozenPicture() keeps its picture after a freeze ends, and one left by the S_OK case
    // would break the check for a null picture.
    auto stream = makeStream();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Writing four bytes is enough, because the test asks whether a picture is shown and not
        // what is in it.
        stillAnswer = [&c](void *pixels) {
            if (c.answer == GRABNEL_S_OK)
                std::memset(pixels, 0x80, 4);
            return c.answer;
        };
        EXPECT_EQ(stream->freezeForStall(true, 11), c.shown);
        EXPECT_TRUE(stream->isFrozen());
        EXPECT_EQ(!stream->frozenPicture().isNull(), c.shown);
        // Ending the freeze also returns false, since no still is shown by it.
        EXPECT_FALSE(stream->freezeForStall(false, 11));
        EXPECT_FALSE(stream->isFrozen());
        EXPECT_EQ(!stream->frozenPicture().isNull(), c.shown) << "the picture stays for queries";
    }
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
