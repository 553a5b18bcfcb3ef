// Preview of a network camera against a real RTSP server on loopback.
#include "PreviewFormHarness.h"
#include "fixtures/Loopback.h"
#include "fixtures/RtspServerFixture.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"

#include <QPointer>

using namespace kx::test;

namespace {

// Drives a preview form against a loopback RTSP server and checks what starting, stopping, losing
// the connection and failing to open leave behind. The tests that stream start the server first,
// then build a harness for a camera model, point it at the server's port and start the preview.
// The harness journal keeps signals and message boxes in the order they happen, so comparing it
// with a list checks order as well as content. Camera size settings live in the global
// g_RegIniInfo, which outlasts a harness.
constexpr int kFramesTimeoutMs = 15000;

// The default path is the one model 13 asks for, so tests with that model can call this without
// arguments.
RtspServerOptions serverOptions(std::vector<std::string> paths = { "rtpvideo01.sdp" })
{
    RtspServerOptions options;
    options.audio = false;
    options.paths = std::move(paths);
    return options;
}

class NetworkPreview : public ::testing::Test
{
protected:
    // The first test leaves 1280 x 720 in the global settings; without this reset a later test
    // would start with that size.
    void SetUp() override
    {
        g_RegIniInfo.RV300Width = "0";
        g_RegIniInfo.RV300Height = "0";
        g_RegIniInfo.RV300Port = "0";
    }
};

TEST_F(NetworkPreview, StartShowsTheCamerasPictureAndStopFreesTheStream)
{
    struct Case
    {
        const char *name;
        const char *width;
        const char *height;
        // The second case's password contains @, : and /, which are delimiters in a URL, so the
        // login also covers a password that cannot go into one unescaped.
        std::string user, password;
        QSize picture; // what the window takes as the picture size
    } cases[] = {
        // The camera reported no size ("0", the defaults): the decoded pictures give it.
        { "size from the pictures", "0", "0", "", "", QSize(320, 240) },
        { "size from the camera, with a login", "1280", "720", "admin", "p@ss:w/rd",
            QSize(1280, 720) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RtspServerOptions options = serverOptions();
        options.user = c.user;
        options.password = c.password;
        RtspServerFixture server(options);
        ASSERT_TRUE(server.start()) << server.log();

        PreviewFormHarness harness(13);
        // Written on each pass, since the global still holds the previous case's size, and before
        // the start that uses it.
        g_RegIniInfo.RV300Width = c.width;
        g_RegIniInfo.RV300Height = c.height;
        harness.setNetworkCamera("127.0.0.1", server.port(), c.user.c_str(), c.password.c_str());
        PreviewForm &form = *harness.form;
        form.show();
        ASSERT_TRUE(harness.start());
        EXPECT_TRUE(form.isPreviewRunning());
        ASSERT_NE(form.stream(), nullptr);
        ASSERT_NE(form.renderer(), nullptr);
        EXPECT_TRUE(harness.warningBox->texts.isEmpty());
        EXPECT_FALSE(form.videoSurface()->isHidden());

        videoThread_D3d *renderer = form.renderer();
        ASSERT_TRUE(waitUntil([&] { return renderer->framesShown() >= 5; }, kFramesTimeoutMs));
        // The source rectangle follows the decoded pictures, 320 x 240 in both cases, even where
        // the camera reported 1280 x 720.
        EXPECT_EQ(form.videoSurface()->sourceRect(), QRect(0, 0, 320, 240));
        EXPECT_EQ(QSize(form.pictureWidth(), form.pictureHeight()), c.picture);
        // The ratio is height over width: 240 / 320 = 0.75 for the first case, 720 / 1280 = 0.5625
        // for the second.
        EXPECT_FLOAT_EQ(form.pictureRatio(), float(c.picture.height()) / c.picture.width());

        // The server's test pattern: a white ball moving over black. The picture shows the
        // ball, and a later grab shows it elsewhere.
        const QRect picture = form.videoSurface()->pictureRect();
        // Cropped to the picture, so that the area around it does not count in the shares below.
        const QImage first = form.videoSurface()->grab().toImage().copy(picture);
        const PictureStats stats = pictureStats(first);
        // An all-black picture fails the lower bound and an all-white one the upper.
        EXPECT_GT(stats.brightShare, 0.005);
        EXPECT_LT(stats.brightShare, 0.2);
        EXPECT_GT(stats.distinctColours, 8);
        const quint64 shown = renderer->framesShown();
        ASSERT_TRUE(
            waitUntil([&] { return renderer->framesShown() >= shown + 3; }, kFramesTimeoutMs));
        EXPECT_NE(form.videoSurface()->grab().toImage().copy(picture), first) << "a live picture";

        harness.journal.clear();
        // The QPointer turns null when the renderer is destroyed. The form must drop its own
        // pointer during the stop, while the object has to live on until events run in settle(),
        // because isRendering() is still called on it before that.
        const QPointer<videoThread_D3d> stopped = renderer;
        form.StopPreview_4K();
        EXPECT_EQ(harness.journal, stopSignals());
        EXPECT_FALSE(form.isPreviewRunning());
        EXPECT_EQ(form.stream(), nullptr);
        EXPECT_EQ(form.renderer(), nullptr);
        EXPECT_TRUE(form.videoSurface()->isHidden());
        EXPECT_FALSE(stopped->isRendering()) << "its timer stopped with the stop";
        settle(20);
        EXPECT_TRUE(stopped.isNull());
    }
}

// The last case serves only model 13's path to model 17 and must fail, which shows that the model
// does not fall back to that path.
TEST_F(NetworkPreview, TheCommandKindPicksTheStreamPath)
{
    struct Case
    {
        int model;
        std::string servedPath;
        bool opens;
    } cases[] = {
        { 13, "rtpvideo01.sdp", true }, // kind 1: the library's default path
        { 17, "h264", true }, // kind 2
        { 19, "h264", true },
        { 17, "rtpvideo01.sdp", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " serving " << c.servedPath);
        RtspServerFixture server(serverOptions({ c.servedPath }));
        ASSERT_TRUE(server.start()) << server.log();
        PreviewFormHarness harness(c.model);
        harness.setNetworkCamera("127.0.0.1", server.port());
        EXPECT_EQ(harness.start(), c.opens);
        const bool kindTwo = c.model != 13;
        if (c.opens && kindTwo) {
            // The controller fills the login record in and the settings form gets it.
            EXPECT_EQ(harness.only({ "SignalGetNV900deviceinfo", "SignalSetEthernetCommend" }),
                QStringList(
                    { "SignalGetNV900deviceinfo(login)", "SignalSetEthernetCommend(admin)" }));
        }
        // A failed start needs no stop call from here: the stream must be gone either way.
        if (c.opens)
            harness.form->StopPreview_4K();
        EXPECT_EQ(harness.form->stream(), nullptr);
    }
}

TEST_F(NetworkPreview, ALostConnectionStopsRecordingAndPreviewWithOneMessage)
{
    RtspServerFixture server(serverOptions());
    ASSERT_TRUE(server.start()) << server.log();
    PreviewFormHarness harness(13);
    harness.setNetworkCamera("127.0.0.1", server.port());
    PreviewForm &form = *harness.form;
    form.show();
    ASSERT_TRUE(harness.start());
    const QPointer<videoThread_D3d> renderer = form.renderer();
    // Pictures must be flowing first, so that the kill hits a running preview and not one still
    // opening.
    ASSERT_TRUE(waitUntil([&] { return renderer->framesShown() >= 3; }, kFramesTimeoutMs));

    harness.journal.clear();
    server.kill();
    ASSERT_TRUE(waitUntil([&] { return !harness.connectionBox->texts.isEmpty(); }, 20000));
    // Leaves time for a second message to turn up, which the exact comparisons below would catch.
    settle(200);

    // Recording ends before the preview stops, and the message comes last, after the stop signals.
    QStringList expected = { "signal_stopRecordFinish", "PreviewButtonPress" };
    expected += stopSignals();
    expected += "box: Please check your connection.";
    EXPECT_EQ(harness.journal, expected);
    EXPECT_EQ(harness.connectionBox->texts, QStringList({ "Please check your connection." }));
    EXPECT_TRUE(harness.warningBox->texts.isEmpty());
    EXPECT_FALSE(form.isPreviewRunning());
    EXPECT_EQ(form.stream(), nullptr);
    EXPECT_EQ(form.renderer(), nullptr);
    EXPECT_TRUE(renderer.isNull());
}

TEST_F(NetworkPreview, AFailedOpenReleasesEverythingAndAsksToCheckTheDevice)
{
    struct Case
    {
        const char *name;
        const char *address;
        int port;
    } cases[] = {
        { "nobody listens", "127.0.0.1", freeLoopbackPort() },
        { "no address known", "", 554 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PreviewFormHarness harness(13);
        harness.setNetworkCamera(c.address, c.port);
        harness.form->show();
        EXPECT_FALSE(harness.start());
        // The journal is not cleared after the start, so a failed open must announce exactly what
        // a stop does, then show its message.
        QStringList expected = stopSignals();
        expected += "box: Please check your device.";
        EXPECT_EQ(harness.journal, expected);
        EXPECT_FALSE(harness.form->isPreviewRunning());
        EXPECT_EQ(harness.form->stream(), nullptr);
        EXPECT_EQ(harness.form->renderer(), nullptr);
        EXPECT_TRUE(harness.form->videoSurface()->isHidden());
        EXPECT_TRUE(harness.connectionBox->texts.isEmpty());
    }
}

TEST_F(NetworkPreview, StoppingWithoutAStreamOnlyAnnounces)
{
    PreviewFormHarness harness(13);
    harness.form->StopPreview_4K();
    // Nothing clears the journal here, so building the harness must not add entries either.
    EXPECT_EQ(harness.journal, stopSignals());
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
