// Another station's shared picture through the RTSP client chains: the address from the sharing
// record, the picture in the window and the still grabber, the link and decoder states when the
// peer dies or goes silent, one build per arming, and the failures of each chain.

#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "RtspSourceStage.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/RtspServerFixture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QElapsedTimer>
#include <QWidget>
#include <arpa/inet.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace grabnel;

namespace {

// Runs the library's exported calls against an RTSP server on this machine and checks the globals
// and stages they leave behind. The chain tests follow one order: store the sharing record if
// there is one, arm the build with a renderer call, build a chain, start the preview. That state
// is process-wide, so the fixture blanks the address before a test and releases the pipeline after
// it. Results arrive while Qt events are processed, so the tests poll conditions here with a time
// limit. One test drives the source stage alone, without the exports.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 15000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

// The image-sharing record as a sharing server hands it out (numbers in network order).
std::vector<unsigned char> sharingRecord(
    const char *address, uint32_t port, const char *path, uint32_t width, uint32_t height)
{
    // Zero filling leaves the bytes the strings do not cover at 0. The strings are copied without
    // a length check, so a caller must pass an address and a path that fit their fields.
    std::vector<unsigned char> record(GRABNEL_SHARING_RECORD_SIZE, 0);
    std::strcpy(reinterpret_cast<char *>(&record[GRABNEL_SHARING_ADDRESS_OFFSET]), address);
    std::strcpy(reinterpret_cast<char *>(&record[GRABNEL_SHARING_PATH_OFFSET]), path);
    // Copies the bytes with memcpy, so an offset needs no alignment. Port 8554 (0x216A) ends up as
    // the bytes 00 00 21 6A.
    const auto put = [&record](size_t offset, uint32_t value) {
        const uint32_t network = htonl(value);
        std::memcpy(&record[offset], &network, 4);
    };
    put(GRABNEL_SHARING_PORT_OFFSET, port);
    put(GRABNEL_SHARING_WIDTH_OFFSET, width);
    put(GRABNEL_SHARING_HEIGHT_OFFSET, height);
    return record;
}

// The fixture's picture: a white ball moving over black.
bool showsTheBall(const QImage &picture)
{
    if (picture.isNull())
        return false;
    int bright = 0;
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            // Greys from 40 to 200 count for neither side, so the blurred edge of the ball in a
            // decoded picture does not matter.
            const int grey = qGray(picture.pixel(x, y));
            bright += grey > 200;
            dark += grey < 40;
        }
    // The steps of two sample a quarter of the pixels: 19200 of a 320x240 picture. The dark ones
    // must exceed 76800 / 8 = 9600, half the samples. An all-black picture fails on the bright
    // count, an all-white one on the dark count.
    return bright > 20 && dark > picture.width() * picture.height() / 8;
}

// Gives each test a visible owner window and an empty camera list, so a picture has to come from
// the RTSP source. The list is declared first and therefore destroyed last, after the window and
// the notify object.
class GrabnelRtspClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.resize(320, 240);
        owner.show();
        // Ending the string at its first character is enough to empty it. Without this a record
        // stored by an earlier test would still supply an address to the test that expects none.
        g_rtspUrl[0] = 0;
        g_rtspWidth = g_rtspHeight = 0;
    }
    void TearDown() override
    {
        // Also runs after a failed ASSERT, and before the fixture's members are destroyed, so the
        // release calls find the owner window and the notify object still alive.
        ReleaseDirectXObject();
        UninitializePreviewVideo();
        // A shared pointer to the same stage as g_pSrcFilter. Left set, it would keep that stage
        // alive and let it answer link queries in a later test.
        g_pRTSPSetting.reset();
    }
    std::shared_ptr<RendererStage> renderer()
    {
        // Null when no pipeline exists or another type sits there, so call it only after the
        // renderer and the chain were set up successfully.
        return std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    }
    std::shared_ptr<RtspSourceStage> client()
    {
        return std::dynamic_pointer_cast<RtspSourceStage>(g_pSrcFilter);
    }

    kx::test::VirtualCameraFixture noCameras { {} };
    QWidget owner;
    QObject notify;
};

TEST_F(GrabnelRtspClient, TheSharedStreamShowsInTheWindowAndTheGrabberUntilThePeerDies)
{
    kx::test::RtspServerOptions options;
    options.audio = false;
    kx::test::RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    const auto record
        = sharingRecord("127.0.0.1", uint32_t(server.port()), "rtpvideo01.sdp", 320, 240);
    ASSERT_EQ(SetRTSPParameter(record.data()), 0);

    ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
    ASSERT_EQ(InitializePreviewVideo_RTSP(7, 9, nullptr, &owner), 0);
    ASSERT_NE(client(), nullptr);
    EXPECT_EQ(client()->url(), server.url());
    // Source filter and setting interface are one object, so the link and decoder calls ask the
    // very stage that feeds the graph.
    EXPECT_EQ(g_pRTSPSetting, std::dynamic_pointer_cast<IRtspSetting>(g_pSrcFilter));
    EXPECT_EQ(g_runState, 1);
    EXPECT_EQ(g_hwndVideoOwner, &owner);

    // One build per arming.
    auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    const std::string described = graph->describe();
    // The first build used up the arming, so this call answers 0 but must leave the graph's
    // description unchanged.
    EXPECT_EQ(InitializePreviewVideo_RTSP_Simple(0, 0, nullptr, &owner), 0);
    EXPECT_EQ(graph->describe(), described);

    ASSERT_EQ(StartPreviewVideo(), 0);
    ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= 5; })) << server.log();
    QWidget *window = renderer()->videoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(0, 0, 320, 240));
    EXPECT_TRUE(showsTheBall(renderer()->latestPicture()));
    int drawn = 0;
    // Delivery and the count from GetFrameRate are waited for separately; the window is grabbed
    // only once that count has reached 3.
    ASSERT_TRUE(waitFor([&] {
        GetFrameRate(&drawn);
        return drawn >= 3;
    }));
    EXPECT_TRUE(showsTheBall(window->grab().toImage()));
    // The call receives no size, so the buffer must hold the whole picture: 320 * 240 * 4 = 307200
    // bytes.
    std::vector<unsigned char> still(320 * 240 * 4);
    EXPECT_EQ(CaptureStillImageToFile(still.data()), 0);

    // Neither query answers -1 here, so a call that returned 0 without writing its result would
    // fail the checks below.
    int link = -1;
    int decoding = -1;
    kx::test::LogCapture log;
    EXPECT_EQ(DetVosRTSPLinkState(&link), 0);
    EXPECT_EQ(link, 0);
    EXPECT_EQ(DetDxRTSPDecodeThread(&decoding), 0);
    EXPECT_EQ(decoding, 1);
    EXPECT_TRUE(log.contains("VosDecodeThread 1"));

    server.kill();
    // Link and decoder state are polled one after the other, as they need not change at the same
    // moment.
    ASSERT_TRUE(waitFor([&] {
        DetVosRTSPLinkState(&link);
        return link != 0;
    }));
    ASSERT_TRUE(waitFor([&] {
        DetDxRTSPDecodeThread(&decoding);
        return decoding == 0;
    }));
}

TEST_F(GrabnelRtspClient, ASilentPeerCountsAsALostLink)
{
    kx::test::RtspServerOptions options;
    options.audio = false;
    kx::test::RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    RtspSourceStage stage(500);
    ASSERT_EQ(stage.setParameters(320, 240, server.url().c_str()), 0);
    stage.start();
    int link = -1;
    int decoding = 0;
    // Decoding has to be under way first, so that the loss seen later is a change from a running
    // stream and not a connection that never came up.
    ASSERT_TRUE(waitFor([&] {
        stage.decodeThreadState(&decoding);
        return decoding == 1;
    }));
    QElapsedTimer settle;
    settle.start();
    // The result is ignored: this only lets a second pass with events processed. A link wrongly
    // reported lost while the stream runs would show in the next check.
    waitFor([&] { return settle.elapsed() > 1000; });
    stage.linkState(&link);
    EXPECT_EQ(link, 0);

    server.freeze();
    ASSERT_TRUE(waitFor(
        [&] {
            stage.linkState(&link);
            return link != 0;
        },
        5000));
    // Lets the server run again before the stage stops, so the stop does not have to deal with a
    // frozen peer.
    server.resume();
    stage.stop();

    // A new start begins with a good link again.
    stage.start();
    // Read without waiting, so the start itself has to clear the loss left from the freeze.
    stage.linkState(&link);
    EXPECT_EQ(link, 0);
    stage.stop();
}

TEST_F(GrabnelRtspClient, ParametersTheClientAccepts)
{
    RtspSourceStage stage;
    struct Case
    {
        int width, height;
        const char *url;
        int32_t result;
    } cases[] = {
        { 1920, 1080, "rtsp://10.0.0.5:8554/live", GRABNEL_S_OK },
        { 0, 0, "", GRABNEL_S_OK }, // no record yet
        { 320, 240, "http://10.0.0.5/live", GRABNEL_E_INVALIDARG },
        { -1, 240, "rtsp://10.0.0.5:8554/live", GRABNEL_E_INVALIDARG },
        { 320, 240, nullptr, GRABNEL_E_INVALIDARG },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.url ? item.url : "null");
        EXPECT_EQ(stage.setParameters(item.width, item.height, item.url), item.result);
    }
    // Depends on the order of the cases: the first stores an address, the accepted empty one
    // clears it, and the three refused ones must leave it empty.
    EXPECT_EQ(stage.url(), "");
    EXPECT_EQ(stage.linkState(nullptr), GRABNEL_E_POINTER);
}

TEST_F(GrabnelRtspClient, WithoutARecordTheChainBuildsAndTheLinkShowsLost)
{
    ASSERT_EQ(GetDirectXObject_VMR7(&notify, &owner), 0);
    ASSERT_EQ(InitializePreviewVideo_RTSP_Simple(0, 0, nullptr, &owner), 0);
    EXPECT_EQ(client()->url(), "");
    ASSERT_EQ(StartPreviewVideo(), 0);
    // Starts at 0, the value of a good link, so the wait can end only when the call itself reports
    // a loss.
    int link = 0;
    ASSERT_TRUE(waitFor([&] {
        DetVosRTSPLinkState(&link);
        return link != 0;
    }));
}

TEST_F(GrabnelRtspClient, ChainFailuresNameTheirStep)
{
    struct Case
    {
        const char *title;
        // Null leaves out the renderer call, so the build runs with no pipeline to add its filters
        // to.
        int32_t (*renderer)(void *, void *);
        int32_t (*build)(int, int, void *, void *);
        const char *text;
    } cases[] = {
        { "no renderer pipeline", nullptr, &InitializePreviewVideo_RTSP,
            "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple" },
        { "no renderer pipeline, overlay chain", nullptr, &InitializePreviewVideo_RTSP_Simple_GDI,
            "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple_GDI" },
        { "a renderer without the overlay", &GetDirectXObject_VMR7,
            &InitializePreviewVideo_RTSP_Simple_GDI,
            "ConnectFiltersEx fail (g_pMjpegDecompressor, g_pWKGDIOVERLAY)" },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        if (item.renderer) {
            ASSERT_EQ(item.renderer(&notify, &owner), 0);
        }
        // Created after the renderer call, so the text can only come from the build.
        kx::test::LogCapture log;
        EXPECT_NE(item.build(0, 0, nullptr, &owner), 0);
        EXPECT_TRUE(log.contains(item.text));
        // A failed build stays armed.
        EXPECT_NE(g_previewBuildAllowed, 0);
        // The next case must start without this one's pipeline, or a case without a renderer would
        // find one.
        ReleaseDirectXObject();
    }
}

TEST_F(GrabnelRtspClient, TheOverlayChainDrawsOverTheSharedPicture)
{
    kx::test::RtspServerOptions options;
    options.audio = false;
    kx::test::RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    const auto record
        = sharingRecord("127.0.0.1", uint32_t(server.port()), "rtpvideo01.sdp", 320, 240);
    ASSERT_EQ(SetRTSPParameter(record.data()), 0);
    ASSERT_EQ(GetDirectXObject_VMR7_GDI(&notify, &owner), 0);
    ASSERT_EQ(InitializePreviewVideo_RTSP_Simple_GDI(0, 0, nullptr, &owner), 0);
    ASSERT_NE(g_pGDIOverlay, nullptr);
    ASSERT_EQ(StartPreviewVideo(), 0);
    ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= 2; })) << server.log();

    resetOverlay();
    // Same size as the picture, so mouse positions and picture pixels agree one to one.
    GDIDCSize(320, 240);
    GDIOverlay_MouseDown(40, 40);
    GDIOverlay_MouseMove(3, 8, 6, 280, 40);
    GDIOverlay_MouseUp(280, 40);
    // Frames counted up to here may predate the stroke, so three more are awaited before the
    // picture is taken.
    const int delivered = renderer()->framesDelivered();
    ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= delivered + 3; }));
    const QImage shown = renderer()->latestPicture().convertToFormat(QImage::Format_RGB32);
    // The stroke runs from x 40 to 280 at y 40, so x 160 is its middle. Setting the alpha bits
    // leaves only the colour to compare.
    EXPECT_EQ(shown.pixel(160, 40) | 0xFF000000, qRgb(0x02, 0xFE, 0x51));
    EXPECT_TRUE(showsTheBall(shown));
    resetOverlay();
}

// Uses no fixture, so it clears the setting pointer itself. The 42 shows that a failing query
// leaves the caller's variable untouched.
TEST(GrabnelRtspExports, WithoutAClientAndTheExportsThatDoNothing)
{
    g_pRTSPSetting.reset();
    int state = 42;
    EXPECT_EQ(DetVosRTSPLinkState(&state), GRABNEL_E_FAIL);
    EXPECT_EQ(DetDxRTSPDecodeThread(&state), GRABNEL_E_FAIL);
    EXPECT_EQ(state, 42);
    for (int32_t (*doesNothing)(int) : { &AddAudioSource, &DigitalZoom, &GetDirectXObject_Audio,
             &GetMicVolume_1, &SetMicVolume_1, &GetPreviewL3Wnd })
        for (int argument : { 0, 1, -7 })
            EXPECT_EQ(doesNothing(argument), 0);
    EXPECT_EQ(DetectPowerSaveing(), 0);
    EXPECT_EQ(TestFilter(), 0);
}

} // namespace
