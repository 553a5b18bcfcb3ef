// The camera preview chains: each builder's stages and links read from the pipeline description,
// its picture when run, one build per arming, the failure text of each without a camera, the
// format step's interval and fallback rules, the decompressor choice, and BreakPinConnection.

#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "GrabnelWindowTest.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/IDeviceMonitor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

using Builder = std::function<int32_t(void *owner)>;

// Stage names as the pipeline description spells them. links() compares plain strings, so they
// must match to the letter.
const char kSource[] = "Video Capture Sources";
const char kMjpeg[] = "WK MJPEGDecompressor";
const char kAvi[] = "AVI Decompressor";
const char kTee[] = "Smart Tee";
// Not a stage name: links() builds this form for output 1 of the tee. A link from output 0 starts
// with the bare name.
const char kPreviewPin[] = "Smart Tee:1";
const char kGrabber[] = "Sample Grabber";
const char kCsc[] = "WK Color Space Converter";
const char kOverlay[] = "WK GDI Overlay";
// Stands for the renderer whatever its name, which depends on the function that created the
// pipeline.
const char kRenderer[] = "renderer";
const char kInfiniteTee[] = "Infinite Pin Tee Filter";
const char kRtspMjpeg[] = "WK MJPEGDecompressor_RTSP";
const char kRtspConverter[] = "WK Color Space Converter_RTSP";
const char kSender[] = "Vosmar RTSP Server";

// The links of the pipeline as "from[:output]>to", where stages the pipeline put in between
// itself (decoders, converters) are looked through.
std::set<std::string> links()
{
    // Needs a pipeline: graph is used without a null check. The description is JSON with a
    // "stages" and a "connections" array.
    auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    const auto root
        = QJsonDocument::fromJson(QByteArray::fromStdString(graph->describe())).object();
    std::map<std::string, std::string> kinds;
    for (const auto &value : root["stages"].toArray()) {
        const auto stage = value.toObject();
        kinds[stage["name"].toString().toStdString()] = stage["kind"].toString().toStdString();
    }
    // Goes by the stage's kind, not its name. A name missing from kinds gets an empty kind and is
    // returned unchanged.
    const auto alias = [&](const std::string &name) {
        return kinds[name] == "renderer" ? std::string(kRenderer) : name;
    };
    // A multimap, because a tee has several links that start from the same name.
    std::multimap<std::string, std::pair<int, std::string>> edges;
    for (const auto &value : root["connections"].toArray()) {
        const auto link = value.toObject();
        edges.emplace(link["from"].toString().toStdString(),
            std::make_pair(link["output"].toInt(), link["to"].toString().toStdString()));
    }
    // rfind with position 0 tests for a prefix. "WK Color Space Converter" does not begin with
    // "Converter", so the chain's own converters stay visible and only those the pipeline named
    // itself are looked through.
    const auto inserted = [](const std::string &name) {
        return name.rfind("Decoder", 0) == 0 || name.rfind("Converter", 0) == 0;
    };
    std::set<std::string> result;
    // For A > Converter > B, the edge out of A is followed through to B and recorded as A>B, while
    // the edge out of the converter is skipped. Without the skip, an extra link would upset the
    // count the chain test compares.
    for (const auto &[from, edge] : edges) {
        if (inserted(from))
            continue;
        std::string to = edge.second;
        // The limit of four hops ends the walk even if the links form a ring. A put-in stage with
        // no onward link stays as the end of the link, so a broken chain shows up in the result.
        // find takes one onward edge, which suits stages with a single output.
        for (int hops = 0; inserted(to) && hops < 4; ++hops) {
            const auto next = edges.find(to);
            if (next == edges.end())
                break;
            to = next->second.second;
        }
        // The infinite tee always carries its output number, as in "Infinite Pin Tee Filter:0",
        // because its outputs feed different branches. The smart tee is marked only for output 1.
        // All other stages go without a number.
        const std::string start = from == kTee && edge.first == 1 ? kPreviewPin
            : from == kInfiniteTee ? from + ":" + std::to_string(edge.first)
                                   : alias(from);
        result.insert(start + ">" + alias(to));
    }
    return result;
}

std::string link(const std::string &from, const std::string &to)
{
    return from + ">" + to;
}

// The base class supplies the owner window and writes the clip; the pipeline itself is in globals,
// so each test builds and releases its own.
class GrabnelPreviewBuilders : public GrabnelWindowTest
{
protected:
    // The base has to be set up before the clip can be written. A failed assertion inside a helper
    // would not stop this function by itself; checking HasFailure does, and the test body is then
    // skipped.
    void SetUp() override
    {
        GrabnelWindowTest::SetUp();
        clip = writeClip(10);
        ASSERT_FALSE(HasFailure()) << "no scratch folder or no clip";
    }
    // The selected name is a global character buffer that outlasts the pipeline. A zero first byte
    // empties it, so the next test does not begin with this one's camera.
    void TearDown() override
    {
        GrabnelWindowTest::TearDown();
        g_selectedDeviceName[0] = 0;
    }
    // The order of the formats is part of the tests: each entry gives two capabilities, one per
    // rate, and the tests choose them by index from 0 to 3. Only the name and the product number
    // vary; 0x1d4d stays the same for all cameras made here.
    kx::platform::VideoCaptureDevice camera(
        const std::string &name = "Desk Camera", uint16_t productId = 0x600b)
    {
        return VirtualCameraFixture::clipCamera(name, 0x1d4d, productId, "1-2", clip, true, true,
            { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 25, 5),
                VirtualCameraFixture::format(640, 480, VideoCoding::Other, 30, 10) });
    }
    std::shared_ptr<RendererStage> renderer()
    {
        return std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    }
    std::string described()
    {
        return std::dynamic_pointer_cast<PipelineGraph>(g_pGraph)->describe();
    }
    // Null until the source stage has been added to the pipeline.
    std::shared_ptr<CaptureSourceStage> source()
    {
        return std::dynamic_pointer_cast<CaptureSourceStage>(g_pSrcFilter);
    }

    std::string clip;
    QObject notify;
};

// One row per chain. links must be the full list and not a selection, because the test also
// compares its size with what was built.
struct ChainCase
{
    const char *title;
    Builder build;
    bool overlayRenderer; // built on the renderer with the overlay
    std::vector<std::string> links;
    bool needsSource = false; // the source is added before (the _Advance chain)
    bool withSender = false; // the sender's stages are added before (the _RTSPServer chains)
};

// The rows show two layouts. Either the decompressor sits between source and tee, or, in the
// _Simple and _Advance chains, the tee comes first and the decompressor follows its preview
// output. In each _GDI row the overlay comes directly before the grabber, so stills contain what
// it draws.
std::vector<ChainCase> chainCases()
{
    return {
        { "InitializePreviewVideo", [](void *o) { return InitializePreviewVideo(nullptr, o); },
            false,
            { link(kSource, kAvi), link(kAvi, kTee), link(kPreviewPin, kGrabber),
                link(kGrabber, kRenderer) } },
        { "_Simple", [](void *o) { return InitializePreviewVideo_Simple(nullptr, o); }, false,
            { link(kSource, kTee), link(kPreviewPin, kAvi), link(kAvi, kGrabber),
                link(kGrabber, kCsc), link(kCsc, kRenderer) } },
        { "_MJPG", [](void *o) { return InitializePreviewVideo_MJPG(nullptr, o); }, false,
            { link(kSource, kMjpeg), link(kMjpeg, kTee), link(kPreviewPin, kGrabber),
                link(kGrabber, kRenderer) } },
        { "_MJPG_GDI", [](void *o) { return InitializePreviewVideo_MJPG_GDI(nullptr, o); }, true,
            { link(kSource, kMjpeg), link(kMjpeg, kTee), link(kPreviewPin, kOverlay),
                link(kOverlay, kGrabber), link(kGrabber, kRenderer) } },
        { "_MJPG_Simple", [](void *o) { return InitializePreviewVideo_MJPG_Simple(nullptr, o); },
            false,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kGrabber),
                link(kGrabber, kCsc), link(kCsc, kRenderer) } },
        { "_MJPG_Simple_GDI",
            [](void *o) { return InitializePreviewVideo_MJPG_Simple_GDI(nullptr, o); }, true,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kOverlay),
                link(kOverlay, kGrabber), link(kGrabber, kCsc), link(kCsc, kRenderer) } },
        { "_SetStreamFormat",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat(0, 100, nullptr, o); },
            false,
            { link(kSource, kMjpeg), link(kMjpeg, kTee), link(kPreviewPin, kGrabber),
                link(kGrabber, kRenderer) } },
        { "_SetStreamFormat_GDI",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat_GDI(0, 100, nullptr, o); },
            true,
            { link(kSource, kMjpeg), link(kMjpeg, kTee), link(kPreviewPin, kOverlay),
                link(kOverlay, kGrabber), link(kGrabber, kRenderer) } },
        { "_SetStreamFormat_Simple",
            [](void *o) {
                // Capability 0 of the test camera is MJPEG, hence the MJPEG decompressor in this
                // row; 100 leaves the rate as the capability has it.
                return InitializePreviewVideo_SetStreamFormat_Simple(0, 100, nullptr, o);
            },
            false,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kGrabber),
                link(kGrabber, kRenderer) } },
        { "_SetStreamFormat_Simple_GDI",
            [](void *o) {
                return InitializePreviewVideo_SetStreamFormat_Simple_GDI(0, 100, nullptr, o);
            },
            true,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kOverlay),
                link(kOverlay, kGrabber), link(kGrabber, kRenderer) } },
        { "_SetStreamFormat_Advance, 32-bit grabber",
            [](void *o) {
                // The third argument picks the grabber's format. With 0 the pictures pass through
                // the colour converter on their way to the renderer, which makes five links.
                return InitializePreviewVideo_SetStreamFormat_Advance(0, 100, 0, nullptr, o);
            },
            false,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kGrabber),
                link(kGrabber, kCsc), link(kCsc, kRenderer) },
            true },
        { "_SetStreamFormat_Advance, 24-bit grabber",
            [](void *o) {
                // With 1 the grabber is linked straight to the renderer, so there is one link
                // fewer than in the row above.
                return InitializePreviewVideo_SetStreamFormat_Advance(0, 100, 1, nullptr, o);
            },
            false,
            { link(kSource, kTee), link(kPreviewPin, kMjpeg), link(kMjpeg, kGrabber),
                link(kGrabber, kRenderer) },
            true },
        { "_RTSPServer_MJPG_Simple",
            [](void *o) { return InitializePreviewVideo_RTSPServer_MJPG_Simple(0, 0, nullptr, o); },
            false,
            { link(kSource, kInfiniteTee), link(std::string(kInfiniteTee) + ":0", kRtspMjpeg),
                link(kRtspMjpeg, kRtspConverter), link(kRtspConverter, kSender),
                link(std::string(kInfiniteTee) + ":1", kMjpeg), link(kMjpeg, kGrabber),
                link(kGrabber, kCsc), link(kCsc, kRenderer) },
            false, true },
        { "_RTSPServer_Simple_GDI",
            [](void *o) {
                // The camera's data splits at the infinite tee: output 0 leads to the sender
                // through its own decompressor and converter, output 1 to the preview. Each branch
                // decodes for itself, and the two together make eight links.
                return InitializePreviewVideo_RTSPServer_Simple_GDI(0, 100, nullptr, o);
            },
            true,
            { link(kSource, kInfiniteTee), link(std::string(kInfiniteTee) + ":0", kRtspMjpeg),
                link(kRtspMjpeg, kRtspConverter), link(kRtspConverter, kSender),
                link(std::string(kInfiniteTee) + ":1", kMjpeg), link(kMjpeg, kOverlay),
                link(kOverlay, kGrabber), link(kGrabber, kRenderer) },
            false, true },
    };
}

TEST_F(GrabnelPreviewBuilders, EachChainBuildsItsLinksOncePerArmingAndShowsThePicture)
{
    for (const ChainCase &item : chainCases()) {
        SCOPED_TRACE(item.title);
        VirtualCameraFixture devices({ camera() });
        // A chain with an overlay needs the function that adds the overlay to the pipeline; the
        // plain one does not.
        ASSERT_EQ(item.overlayRenderer ? GetDirectXObject_VMR9(&notify, &owner)
                                       : GetDirectXObject(&notify, &owner),
            0);
        // Only the _Advance rows need this; the other builders add the source themselves. It has
        // to come before build, as do the sender's stages.
        if (item.needsSource) {
            ASSERT_EQ(GetDirectXObjectSource(), 0);
        }
        if (item.withSender) {
            ASSERT_EQ(GetDirectXObjectRTSPServer(), 0);
        }
        ASSERT_EQ(item.build(&owner), 0);
        const auto built = links();
        // Finding every expected link and then comparing the sizes proves both sets equal, while a
        // missing link is still reported by name.
        for (const std::string &expected : item.links)
            EXPECT_TRUE(built.count(expected)) << expected << "\n" << described();
        EXPECT_EQ(built.size(), item.links.size()) << described();
        // Building does not start anything: the state stays at 1, stopped, until
        // StartPreviewVideo.
        EXPECT_EQ(g_runState, 1);
        // A successful build uses up the arming, which the GetDirectXObject functions set again.
        // This flag is what makes the repeated calls below do nothing.
        EXPECT_EQ(g_previewBuildAllowed, 0);
        EXPECT_EQ(g_hwndVideoOwner, &owner);
        EXPECT_EQ(g_pGDIOverlay != nullptr, item.overlayRenderer);

        // One build per arming: a second call of any chain adds nothing.
        const std::string before = described();
        // A call that is refused still returns 0, so the return value cannot tell it from a build.
        // Comparing the whole description does, and the second call shows that the rule holds
        // across builders.
        EXPECT_EQ(item.build(&owner), 0);
        EXPECT_EQ(InitializePreviewVideo_MJPG(nullptr, &owner), 0);
        EXPECT_EQ(described(), before);

        ASSERT_EQ(StartPreviewVideo(), 0);
        EXPECT_TRUE(kx::test::processEventsUntil(
            [&] { return renderer()->framesDelivered() >= 3; }, 15000));
        int gotFrame = 0;
        // The capture call is given no buffer size, so the buffer must fit the larger format: 320
        // * 240 * 4 = 307200 bytes. A 24-bit still takes up 230400 of them.
        std::vector<uint8_t> still(320 * 240 * 4);
        EXPECT_TRUE(kx::test::processEventsUntil(
            [&] {
                // Asked again in each poll, because a still may not be ready at first; gotFrame
                // turns 1 once one has been copied.
                CaptureStillImageToFile2(still.data(), &gotFrame);
                return gotFrame == 1;
            },
            5000));
        // The running pipeline is taken down before the next row, and before this row's virtual
        // camera goes out of scope.
        ReleaseDirectXObject();
        UninitializePreviewVideo();
    }
}

TEST_F(GrabnelPreviewBuilders, WithoutASupportedCameraEachChainFailsWithItsText)
{
    struct Case
    {
        const char *title;
        Builder build;
        // The name the log must contain, which is not always that of the function called:
        // _SetStreamFormat_GDI reports itself as _SetStreamFormat, and several others report
        // GetDirectXObject. The texts are compared literally, so they cannot be derived from the
        // title.
        const char *text;
    } cases[] = {
        { "InitializePreviewVideo", [](void *o) { return InitializePreviewVideo(nullptr, o); },
            "InitializePreviewVideo" },
        { "_Simple", [](void *o) { return InitializePreviewVideo_Simple(nullptr, o); },
            "InitializePreviewVideo_Simple" },
        { "_MJPG", [](void *o) { return InitializePreviewVideo_MJPG(nullptr, o); },
            "InitializePreviewVideo_MJPG" },
        { "_MJPG_GDI", [](void *o) { return InitializePreviewVideo_MJPG_GDI(nullptr, o); },
            "InitializePreviewVideo_MJPG_GDI" },
        { "_MJPG_Simple", [](void *o) { return InitializePreviewVideo_MJPG_Simple(nullptr, o); },
            "InitializePreviewVideo_MJPG_Simple" },
        { "_MJPG_Simple_GDI",
            [](void *o) { return InitializePreviewVideo_MJPG_Simple_GDI(nullptr, o); },
            "InitializePreviewVideo_MJPG_Simple_GDI" },
        { "_SetStreamFormat",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat(0, 30, nullptr, o); },
            "InitializePreviewVideo_SetStreamFormat" },
        { "_SetStreamFormat_GDI",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat_GDI(0, 30, nullptr, o); },
            "InitializePreviewVideo_SetStreamFormat" },
        { "_SetStreamFormat_Simple",
            [](void *o) {
                return InitializePreviewVideo_SetStreamFormat_Simple(0, 30, nullptr, o);
            },
            "GetDirectXObject" },
        { "_SetStreamFormat_Simple_GDI",
            [](void *o) {
                return InitializePreviewVideo_SetStreamFormat_Simple_GDI(0, 30, nullptr, o);
            },
            "GetDirectXObject" },
        { "_RTSPServer_Simple",
            [](void *o) { return InitializePreviewVideo_RTSPServer_Simple(0, 30, nullptr, o); },
            "GetDirectXObject" },
        { "_RTSPServer_Simple_GDI",
            [](void *o) { return InitializePreviewVideo_RTSPServer_Simple_GDI(0, 30, nullptr, o); },
            "GetDirectXObject" },
        { "_RTSPServer_MJPG_Simple",
            [](void *o) {
                return InitializePreviewVideo_RTSPServer_MJPG_Simple(0, 30, nullptr, o);
            },
            "InitializePreviewVideo_MJPG_Simple" },
        { "_RTSPServer_MJPG_Simple_GDI",
            [](void *o) {
                return InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI(0, 30, nullptr, o);
            },
            "InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI" },
    };
    // A camera of another maker is no camera of this library's.
    VirtualCameraFixture devices({ camera("Other Camera", 0x1234) });
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        // The overlay renderer serves all rows, so a _GDI chain cannot fail for want of its
        // overlay. The sender's stages are not needed, since the source step fails before they
        // would be used.
        ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
        kx::test::LogCapture log;
        // A camera is present but not accepted, which gives exactly this code. With no camera at
        // all, the case after the loop, any negative result will do and the log names the search
        // instead.
        EXPECT_EQ(item.build(&owner), GRABNEL_E_POINTER);
        EXPECT_TRUE(log.contains(
            QString("AddFilter fail (InitializePreviewVideo) in %1\r\n").arg(item.text)))
            << log.messages().join("|").toStdString();
        // A failed build stays armed.
        EXPECT_EQ(g_previewBuildAllowed, 1);
        ReleaseDirectXObject();
    }
    // With no camera at all the search itself fails.
    VirtualCameraFixture none({});
    ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
    kx::test::LogCapture log;
    EXPECT_LT(InitializePreviewVideo(nullptr, &owner), 0);
    EXPECT_TRUE(log.contains("DetectCaptureDevice fail (InitializePreviewVideo)\r\n"));
}

// Each row gets past the source step and is then stopped by one particular link.
TEST_F(GrabnelPreviewBuilders, ChainStepsThatCannotConnectFailWithTheirText)
{
    struct Case
    {
        const char *title;
        kx::platform::VideoCaptureDevice device;
        bool overlayRenderer;
        Builder build;
        // The log line names the step that failed. It is what tells the rows apart, as only the
        // sign of the result is checked.
        const char *text;
    } cases[] = {
        { "raw pictures into the MJPEG decompressor",
            VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b, "1-2",
                { VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30) }),
            false, [](void *o) { return InitializePreviewVideo_MJPG(nullptr, o); },
            "ConnectFiltersEx fail (g_pSrcFilter, g_pMjpegDecompressor)\r\n" },
        { "an overlay chain on a renderer without the overlay", camera(), false,
            [](void *o) { return InitializePreviewVideo_MJPG_GDI(nullptr, o); },
            "InitializeGrabber fail (InitializePreviewVideo)\r\n" },
        { "an overlay chain of the format family without the overlay", camera(), false,
            [](void *o) {
                // Capability 0 is MJPEG, so the links up to the decompressor succeed and the
                // overlay is the first step that can fail. The plain renderer's pipeline was built
                // without adding it.
                return InitializePreviewVideo_SetStreamFormat_Simple_GDI(0, 30, nullptr, o);
            },
            "ConnectFiltersEx fail (g_pMjpegDecompressor, g_pWKGDIOVERLAY)\r\n" },
        { "a sender chain without the sender's stages", camera(), false,
            [](void *o) { return InitializePreviewVideo_RTSPServer_Simple(0, 30, nullptr, o); },
            "ConnectFiltersEx fail (g_pSrcFilter, g_pInfiniteTee)\r\n" },
    };
    for (Case &item : cases) {
        SCOPED_TRACE(item.title);
        VirtualCameraFixture devices({ item.device });
        ASSERT_EQ(item.overlayRenderer ? GetDirectXObject_VMR9(&notify, &owner)
                                       : GetDirectXObject(&notify, &owner),
            0);
        // Starts after the pipeline has been created, so only the builder's own messages are
        // captured.
        kx::test::LogCapture log;
        EXPECT_LT(item.build(&owner), 0);
        EXPECT_TRUE(log.contains(item.text)) << log.messages().join("|").toStdString();
        ReleaseDirectXObject();
    }
}

TEST_F(GrabnelPreviewBuilders, TheDecompressorFollowsTheNameOrTheChosenFormat)
{
    struct Case
    {
        const char *title;
        // The first two rows differ only in this name and call the same builder. The last two keep
        // the name and change the index, so there the format alone decides.
        const char *cameraName;
        // Index 1 is an MJPEG capability and index 2 a raw one. All rows use builders that put the
        // decompressor directly after the source, which is why checking that one link is enough.
        Builder build;
        const char *decoder;
    } cases[] = {
        { "the name rule, the named camera", "Dorozo Diridudez A1",
            [](void *o) { return InitializePreviewVideo(nullptr, o); }, kMjpeg },
        { "the name rule, another camera", "Desk Camera",
            [](void *o) { return InitializePreviewVideo(nullptr, o); }, kAvi },
        { "an MJPEG format", "Desk Camera",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat(1, 100, nullptr, o); },
            kMjpeg },
        { "a raw format", "Desk Camera",
            [](void *o) { return InitializePreviewVideo_SetStreamFormat(2, 100, nullptr, o); },
            kAvi },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        VirtualCameraFixture devices({ camera(item.cameraName) });
        // The camera's name changes between rows, so the name kept from the row before must not
        // steer this row's search.
        g_selectedDeviceName[0] = 0;
        ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
        ASSERT_EQ(item.build(&owner), 0);
        EXPECT_TRUE(links().count(link(kSource, item.decoder))) << described();
        ReleaseDirectXObject();
        UninitializePreviewVideo();
    }
}

TEST_F(GrabnelPreviewBuilders, TheFormatStepSetsTheRateOrKeepsTheCapabilitysOwn)
{
    // Capabilities: 0 MJPEG 320x240 at 25, 1 the same at 5, 2 raw 640x480 at 30, 3 at 10.
    struct Case
    {
        const char *title;
        int index;
        int framesPerSecond;
        // Tells which capability was taken: 640 belongs to 2 and 3, 320 to 0 and 1.
        int width;
        // In units of 100 ns, so 10,000,000 divided by the rate, rounded down: 15 gives 666666, 30
        // gives 333333, 25 gives 400000 and 10 gives 1000000.
        int64_t interval;
        // An index out of range is logged but does not fail the build, which still has to return
        // 0.
        bool capsFailure;
    } cases[] = {
        { "a rate asked for", 3, 15, 640, 666666, false },
        { "100 keeps the capability's own", 3, 100, 640, 1000000, false },
        { "no rate at all keeps it too", 2, 0, 640, 333333, false },
        { "an index past the list falls back to capability 0", 50, 100, 320, 400000, true },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        VirtualCameraFixture devices({ camera() });
        ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
        kx::test::LogCapture log;
        ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(
                      item.index, item.framesPerSecond, nullptr, &owner),
            0);
        StreamCapability current;
        // Read back from the source stage, so this checks the format really set and not just the
        // one asked for.
        ASSERT_EQ(source()->currentFormat(current), 0);
        EXPECT_EQ(current.width, item.width);
        EXPECT_EQ(current.interval100ns, item.interval);
        // Compared both ways: the message must appear for the index past the list and must be
        // absent for the valid ones.
        EXPECT_EQ(log.contains("g_pConfig->GetStreamCaps fail"), item.capsFailure);
        ReleaseDirectXObject();
        UninitializePreviewVideo();
    }
}

TEST_F(GrabnelPreviewBuilders, BreakPinConnectionTakesTheChainApart)
{
    VirtualCameraFixture devices({ camera() });
    ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
    ASSERT_EQ(InitializePreviewVideo_MJPG(nullptr, &owner), 0);
    // Makes sure there was something to take apart; otherwise the missing links below would prove
    // nothing.
    ASSERT_FALSE(links().empty());
    kx::test::LogCapture log;
    // The renderer, the last stage there (no overlay), decides the result.
    EXPECT_EQ(BreakPinConnection(), 0);
    // The source has no input: its message, once; no other stage failed.
    EXPECT_EQ(log.messages().filter("g_pSrcFilter g_pGraph->Disconnect fail !!").size(), 1);
    // The wider filter finds one line too, so it must be the source's line counted just above.
    EXPECT_EQ(log.messages().filter("Disconnect fail").size(), 1);
    EXPECT_FALSE(links().count(link(kSource, kMjpeg)));
    EXPECT_FALSE(links().count(link(kMjpeg, kTee)));
    EXPECT_FALSE(links().count(link(kPreviewPin, kGrabber)));
    // Nothing reaches the renderer any more.
    ASSERT_EQ(StartPreviewVideo(), 0);
    QCoreApplication::processEvents();
    // Here the timeout is the expected outcome, so a passing run takes the full second. A single
    // delivered frame ends the wait early and fails the test.
    EXPECT_FALSE(
        kx::test::processEventsUntil([&] { return renderer()->framesDelivered() > 0; }, 1000));
}

} // namespace
