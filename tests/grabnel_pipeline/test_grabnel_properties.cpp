// Stream formats and camera properties of the capture source, over simulated V4L2 nodes and
// controls; the property dialog, the audio diagnostic and the system checks.

#include "CameraPropertyDialog.h"
#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "PipelineGraph.h"
#include "TeeStage.h"
#include "fixtures/FakeV4l2Controls.h"
#include "fixtures/FakeV4l2Device.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/V4l2Controls.h"

#include <QSlider>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace grabnel;
using kx::platform::CameraProperty;
using kx::platform::CameraPropertyRange;
using kx::test::FakeV4l2Controls;
using kx::test::FakeV4l2Device;
using kx::test::LogCapture;

namespace {

// Hands the library a node that forwards to one shared simulation.
class SharedNode : public kx::platform::IV4l2Device
{
public:
    // The node is held by shared pointer, so the format state and the record of sets stay in the
    // simulation after the library has destroyed its wrapper.
    explicit SharedNode(std::shared_ptr<kx::platform::IV4l2Device> node)
        : node_(std::move(node))
    { }
    // The V4L2 structures go through by reference because the node fills them in, so the caller
    // sees exactly what the simulation answered.
    bool queryCapability(v4l2_capability &c) override { return node_->queryCapability(c); }
    bool enumFormat(v4l2_fmtdesc &f) override { return node_->enumFormat(f); }
    bool enumFrameSizes(v4l2_frmsizeenum &s) override { return node_->enumFrameSizes(s); }
    bool enumFrameIntervals(v4l2_frmivalenum &i) override { return node_->enumFrameIntervals(i); }
    bool getFormat(v4l2_format &f) override { return node_->getFormat(f); }
    bool setFormat(v4l2_format &f) override { return node_->setFormat(f); }
    bool getParameters(v4l2_streamparm &p) override { return node_->getParameters(p); }
    bool setParameters(v4l2_streamparm &p) override { return node_->setParameters(p); }

private:
    std::shared_ptr<kx::platform::IV4l2Device> node_;
};

// Gives the library an owned controls object for each opening while the values live in one shared
// fake. The test can therefore add properties beforehand and read what was set afterwards, however
// often the library opens and drops its wrapper.
class SharedControls : public kx::platform::IV4l2Controls
{
public:
    explicit SharedControls(std::shared_ptr<FakeV4l2Controls> controls)
        : controls_(std::move(controls))
    { }
    bool range(CameraProperty p, CameraPropertyRange &r) override { return controls_->range(p, r); }
    bool get(CameraProperty p, int32_t &v) override { return controls_->get(p, v); }
    bool set(CameraProperty p, int32_t v) override { return controls_->set(p, v); }
    bool getAutomatic(CameraProperty p, bool &a) override { return controls_->getAutomatic(p, a); }
    bool setAutomatic(CameraProperty p, bool a) override { return controls_->setAutomatic(p, a); }

private:
    std::shared_ptr<FakeV4l2Controls> controls_;
};

// V4L2 describes rates as a time per frame, numerator over denominator in seconds, so 30 frames
// per second becomes the interval 1/30.
v4l2_fract fps(uint32_t rate)
{
    return { 1, rate };
}

// Replaces the opening of V4L2 nodes and camera controls with shared fakes. The capture source is
// not built here: a test that needs one calls buildWithCamera, and the others run with the
// library's globals empty.
class GrabnelProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Flattened to one entry per format, size and interval, this gives five entries: YUYV
        // 1280x800 twice (1/30 and 1/15), YUYV 640x480, then MJPEG 1280x800 and 1440x1080. The
        // tests refer to them by the indexes 0 to 4, so inserting or reordering anything here
        // shifts their expectations.
        node = std::make_shared<FakeV4l2Device>("Desk Camera",
            V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING,
            std::vector<FakeV4l2Device::Format> {
                { V4L2_PIX_FMT_YUYV,
                    { { 1280, 800, { fps(30), fps(15) } }, { 640, 480, { fps(30) } } } },
                { V4L2_PIX_FMT_MJPEG, { { 1280, 800, { fps(30) } }, { 1440, 1080, { fps(30) } } } },
            });
        // Starts without any property; a test adds those its camera is to have, and a property
        // left out makes the query for it fail.
        controls = std::make_shared<FakeV4l2Controls>();
        hooks().openV4l2Device
            = [this](const std::string &path) -> std::unique_ptr<kx::platform::IV4l2Device> {
            // The path is recorded so that a test can check which node the library asked for; the
            // simulation returned is the same for any path.
            openedNode = path;
            return std::make_unique<SharedNode>(node);
        };
        // The camera passed in is ignored, so whichever device the library selects ends up on the
        // same fake controls.
        hooks().openControls = [this](const kx::platform::VideoCaptureDevice &)
            -> std::unique_ptr<kx::platform::IV4l2Controls> {
            return std::make_unique<SharedControls>(controls);
        };
    }
    void TearDown() override
    {
        // The pipeline globals are released while the fakes are still installed, and only then are
        // the hooks put back. Both are process-wide state that would otherwise leak into the next
        // test.
        ReleaseDirectXObject();
        resetHooks();
    }
    // A pipeline whose source is a V4L2 camera at /dev/video7.
    void buildWithCamera()
    {
        kx::platform::VideoCaptureDevice device;
        device.friendlyName = "Desk Camera";
        // The device path and the node address differ on purpose: the formats test expects the
        // node from input.url to be opened, not this path.
        device.devicePath = "\\\\?\\usb#vid_1d4d&pid_600b&mi_00#1-2#{video}";
        device.input.format = "video4linux2";
        device.input.url = "/dev/video7";
        // The exported functions take no handle and work on these globals, so the graph, its
        // capture alias and the source filter must be in place before they are called.
        g_pGraph = std::make_shared<PipelineGraph>();
        g_pCapture = g_pGraph;
        g_pSrcFilter = std::make_shared<CaptureSourceStage>(device);
        g_pGraph->addStage(g_pSrcFilter, "Video Capture Sources");
    }

    std::shared_ptr<FakeV4l2Device> node;
    std::shared_ptr<FakeV4l2Controls> controls;
    std::string openedNode;
};

TEST_F(GrabnelProperties, FormatsAreListedAsTextsInTheNodesOrder)
{
    buildWithCamera();
    // The first two texts are equal because the text leaves out the rate, which is the only
    // difference between those entries. The 1440x1080 entry reads "Invalid" but still takes up
    // index 4 and is still counted.
    const char *expected[]
        = { "YUYV,1280x800", "YUYV,1280x800", "YUYV,640x480", "MJPG,1280x800", "Invalid" };
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        int count = 0;
        char text[32];
        // Filling the buffer with non-zero bytes proves that the call writes its own terminator;
        // in a zeroed buffer a missing one would go unnoticed.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(GetResolutionInfo(&count, text, index), 0);
        EXPECT_EQ(count, 5);
        EXPECT_STREQ(text, expected[index]);
    }
    int count = 0;
    char text[32] = {};
    // Index 5 is one past the last entry and -1 is below the first, so the two calls check both
    // ends of the valid range 0 to 4.
    EXPECT_EQ(GetResolutionInfo(&count, text, 5), GRABNEL_E_INVALIDARG);
    EXPECT_EQ(GetResolutionInfo(&count, text, -1), GRABNEL_E_INVALIDARG);
    EXPECT_EQ(openedNode, "/dev/video7");

    // The current format's index ignores the rate: the first of the same text.
    int index = -1;
    // At 15 frames per second this is really entry 1, yet entry 0 has the same text and comes
    // first, so 0 is expected.
    node->setCurrent(V4L2_PIX_FMT_YUYV, 1280, 800, fps(15));
    EXPECT_EQ(GetCurrentResolutionInfo(&index), 0);
    EXPECT_EQ(index, 0);
    node->setCurrent(V4L2_PIX_FMT_MJPEG, 1280, 800, fps(30));
    EXPECT_EQ(GetCurrentResolutionInfo(&index), 0);
    EXPECT_EQ(index, 3);
    index = -1;
    // The call still reports success when nothing matches, so a caller can notice this case only
    // by presetting the index to a value such as -1.
    node->setCurrent(V4L2_PIX_FMT_MJPEG, 800, 600, fps(30));
    EXPECT_EQ(GetCurrentResolutionInfo(&index), 0);
    EXPECT_EQ(index, -1); // no format matches: untouched
}

// A driver whose lists never end: the list stops at its cap of formats and the driver is asked a
// bounded number of questions, also when no entry it gives has a size worth listing.
TEST_F(GrabnelProperties, EndlessDriverListsAreReadOnlyThatFar)
{
    // With sizes, the cap on the list ends the reading. Without them the list stays empty and that
    // cap is never reached, so only the limit on driver answers can end the loop.
    for (const bool sized : { true, false }) {
        SCOPED_TRACE(sized);
        auto driver = std::make_shared<kx::test::EndlessV4l2Device>(sized);
        // Overrides the hook from SetUp for this test; the driver is captured by value so that the
        // hook shares ownership of it.
        hooks().openV4l2Device = [driver](const std::string &) {
            return std::make_unique<SharedNode>(driver);
        };
        // The source is used directly, without a graph or the globals, as capabilities needs
        // nothing but the device's input.
        kx::platform::VideoCaptureDevice device;
        device.input.format = "video4linux2";
        device.input.url = "/dev/video7";
        CaptureSourceStage source(device);
        std::vector<StreamCapability> list;
        // Reaching a limit is not an error: the call succeeds with a full list and also with an
        // empty one.
        EXPECT_EQ(source.capabilities(list), GRABNEL_S_OK);
        EXPECT_EQ(list.size(), sized ? CaptureSourceStage::kMaxCapabilities : 0u);
        EXPECT_LE(driver->answers, static_cast<long long>(CaptureSourceStage::kMaxDriverAnswers));
    }
}

TEST_F(GrabnelProperties, SetStreamFormatSetsFormatAndInterval)
{
    buildWithCamera();
    struct Case
    {
        int index;
        int rate;
        int32_t result;
        uint32_t pixelFormat;
        uint32_t width;
        // Shows where the interval came from. A requested rate is divided with truncation,
        // 10000000 / 15 = 666666, while the format's own 1/15 s is rounded to 666667. Entry 1
        // asked for 100 therefore keeps its own interval, and entry 3 asked for 15 gets the
        // requested one although it lists only 1/30.
        uint32_t intervalNumerator; // over 10000000
    } cases[] = {
        { 0, 30, 0, V4L2_PIX_FMT_YUYV, 1280, 333333 },
        { 1, 100, 0, V4L2_PIX_FMT_YUYV, 1280, 666667 }, // the format's own 1/15 s
        { 3, 15, 0, V4L2_PIX_FMT_MJPEG, 1280, 666666 },
        { 0, 0, GRABNEL_E_INVALIDARG, 0, 0, 0 },
        { 0, -5, GRABNEL_E_INVALIDARG, 0, 0, 0 },
        { 5, 30, GRABNEL_E_INVALIDARG, 0, 0, 0 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(std::to_string(item.index) + " at " + std::to_string(item.rate));
        // Sets accumulate over the cases, so each case is judged by the growth of the record and
        // not by its total.
        const size_t before = node->formatSets().size();
        EXPECT_EQ(SetStreamFormat(item.index, item.rate), item.result);
        if (item.result != 0) {
            // A refused index or rate must be caught before the node is touched, so no format set
            // may be recorded.
            EXPECT_EQ(node->formatSets().size(), before);
            continue;
        }
        // An assertion rather than an expectation, because back() on an empty record would be
        // undefined.
        ASSERT_EQ(node->formatSets().size(), before + 1);
        EXPECT_EQ(node->formatSets().back().pixelformat, item.pixelFormat);
        EXPECT_EQ(node->formatSets().back().width, item.width);
        EXPECT_EQ(node->intervalSets().back().numerator, item.intervalNumerator);
        EXPECT_EQ(node->intervalSets().back().denominator, 10000000u);
        int current = -1;
        EXPECT_EQ(GetCurrentResolutionInfo(&current), 0);
        // Entry 1 reads back as 0, since the lookup compares texts and entry 0 has the same one.
        EXPECT_EQ(current, item.index == 1 ? 0 : item.index);
    }
    // The source opens the device in the chosen format.
    auto source = std::dynamic_pointer_cast<CaptureSourceStage>(g_pSrcFilter);
    // The last accepted case was entry 3, MJPEG at 1280x800. The three refused cases after it must
    // not have changed the choice.
    EXPECT_EQ(source->openRequest().videoSize, "1280x800");
    EXPECT_EQ(source->openRequest().coding, kx::platform::VideoCoding::Mjpeg);
}

TEST_F(GrabnelProperties, WithoutASourceFormatsAndPropertiesFail)
{
    // buildWithCamera is not called, so the source global is empty. The stream format calls then
    // fail with GRABNEL_E_FAIL, the property calls with GRABNEL_E_NOINTERFACE.
    LogCapture log;
    int count = 0, index = -1, value = 0, minimum = 0, maximum = 0, defaultValue = 0;
    char text[32] = {};
    EXPECT_EQ(SetStreamFormat(0, 30), GRABNEL_E_FAIL);
    EXPECT_EQ(GetResolutionInfo(&count, text, 0), GRABNEL_E_FAIL);
    EXPECT_EQ(GetCurrentResolutionInfo(&index), GRABNEL_E_FAIL);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(log.contains("IID_IAMStreamConfig->FindInterface fail -- SetStreamFormat"));
    EXPECT_TRUE(log.contains("IID_IAMStreamConfig->FindInterface fail -- GetResolutionInfo"));
    EXPECT_EQ(SetBrightnessValue(5), GRABNEL_E_NOINTERFACE);
    EXPECT_TRUE(log.contains("Query IID_IAMVideoProcAmp interface fail! -- SetBrightnessValue"));
    EXPECT_EQ(
        QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &count), GRABNEL_E_NOINTERFACE);
    EXPECT_TRUE(log.contains("Query IID_IAMCameraControl interface fail! -- QueryFocusRange"));
    // The fake controls were available through the hook all along, so an empty record shows that
    // the calls gave up before setting anything.
    EXPECT_TRUE(controls->sets().empty());
}

TEST_F(GrabnelProperties, SetsReachTheControlsWithTheirFlagSenses)
{
    buildWithCamera();
    // In the order minimum, maximum, step, default. The range is wide enough for every value in
    // the table, from -13 to 4600, while 20000 lies above it and serves as the refused value
    // below.
    const CameraPropertyRange range { -100, 10000, 1, 0 };
    for (CameraProperty property :
        { CameraProperty::Brightness, CameraProperty::Contrast, CameraProperty::Hue,
            CameraProperty::Saturation, CameraProperty::Sharpness, CameraProperty::Gamma,
            CameraProperty::WhiteBalance, CameraProperty::BacklightCompensation,
            CameraProperty::Gain, CameraProperty::Exposure, CameraProperty::Focus })
        controls->addProperty(property, range, 0);
    // These three also get an automatic mode, initially off, because their setters take a flag as
    // second argument.
    for (CameraProperty property :
        { CameraProperty::WhiteBalance, CameraProperty::Exposure, CameraProperty::Focus })
        controls->addAutomatic(property, false);

    struct Case
    {
        const char *title;
        std::function<int32_t()> call;
        CameraProperty property;
        // The marker -1000 lies below the range's minimum of -100, so it cannot be mistaken for a
        // value that a case really sets.
        int value; // set manually, or -1000 for the automatic mode
    } cases[] = {
        { "brightness", [] { return SetBrightnessValue(11); }, CameraProperty::Brightness, 11 },
        { "contrast", [] { return SetContrastValue(12); }, CameraProperty::Contrast, 12 },
        { "hue", [] { return SetHueValue(-13); }, CameraProperty::Hue, -13 },
        { "saturation", [] { return SetSaturationValue(14); }, CameraProperty::Saturation, 14 },
        { "sharpness", [] { return SetSharpnessValue(15); }, CameraProperty::Sharpness, 15 },
        { "gamma", [] { return SetGammaValue(16); }, CameraProperty::Gamma, 16 },
        { "backlight", [] { return SetBacklightValue(1); }, CameraProperty::BacklightCompensation,
            1 },
        { "gain", [] { return SetGainValue(18); }, CameraProperty::Gain, 18 },
        { "white balance, 1 is manual", [] { return SetWhiteBalanceValue(4600, 1); },
            CameraProperty::WhiteBalance, 4600 },
        { "white balance, 0 is automatic", [] { return SetWhiteBalanceValue(4600, 0); },
            CameraProperty::WhiteBalance, -1000 },
        { "exposure, 0 is manual", [] { return SetExposureValue(-5, 0); }, CameraProperty::Exposure,
            -5 },
        { "exposure, 1 is automatic", [] { return SetExposureValue(-5, 1); },
            CameraProperty::Exposure, -1000 },
        { "focus, 0 is manual", [] { return SetFocusValue(40, 0); }, CameraProperty::Focus, 40 },
        { "focus, 1 is automatic", [] { return SetFocusValue(40, 1); }, CameraProperty::Focus,
            -1000 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        const size_t before = controls->sets().size();
        EXPECT_EQ(item.call(), 0);
        if (item.value == -1000) {
            // Switching to automatic must not write the value passed along with it, so 4600, -5 or
            // 40 never appears in the record for these cases.
            EXPECT_EQ(controls->sets().size(), before);
            EXPECT_TRUE(controls->automatic(item.property));
        } else {
            ASSERT_EQ(controls->sets().size(), before + 1);
            // Property and value are compared as a pair, which also catches a setter wired to the
            // wrong property.
            EXPECT_EQ(controls->sets().back(), std::make_pair(item.property, int32_t(item.value)));
            EXPECT_FALSE(controls->automatic(item.property));
        }
    }

    // Refused values and the colour switch, which cameras do not offer.
    LogCapture log;
    EXPECT_EQ(SetBrightnessValue(20000), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("VideoProcAmp_Brightness set fail!"));
    EXPECT_EQ(SetFocusValue(20000, 0), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("g_pCameraControl CameraControl_Flags_Manual fail!"));
    // Unlike a refused value, the colour switch reports GRABNEL_E_NOTIMPL, for setting as well as
    // for querying.
    EXPECT_EQ(SetColorEnableValue(1), GRABNEL_E_NOTIMPL);
    EXPECT_TRUE(log.contains("VideoProcAmp_ColorEnable set fail!"));
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0;
    EXPECT_EQ(QueryColorEnableRange(&value, &minimum, &maximum, &defaultValue), GRABNEL_E_NOTIMPL);
}

TEST_F(GrabnelProperties, QueriesGiveValueRangeDefaultAndFlags)
{
    buildWithCamera();
    controls->addProperty(CameraProperty::Gain, { 0, 255, 1, 64 }, 100);
    controls->addProperty(CameraProperty::Focus, { 0, 1023, 1, 512 }, 300);
    controls->addAutomatic(CameraProperty::Focus, true);
    // No automatic mode is added for exposure, which sets up the fallback checked further down.
    controls->addProperty(CameraProperty::Exposure, { -13, -1, 1, -6 }, -7);

    // The order is value, minimum, maximum, default, flags. Gain has no flags output, so the fifth
    // element must still be -1 after its query.
    int out[5] = { -1, -1, -1, -1, -1 };
    EXPECT_EQ(QueryGainRange(&out[0], &out[1], &out[2], &out[3]), 0);
    EXPECT_EQ(std::vector<int>(out, out + 5), (std::vector<int> { 100, 0, 255, 64, -1 }));
    EXPECT_EQ(QueryFocusRange(&out[0], &out[1], &out[2], &out[3], &out[4]), 0);
    // The flags read 1 for automatic and 2 for manual. That differs from the setters, which take 0
    // or 1, so a queried flag cannot be passed straight back.
    EXPECT_EQ(std::vector<int>(out, out + 5), (std::vector<int> { 300, 0, 1023, 512, 1 }));
    // No automatic mode known: manual.
    EXPECT_EQ(QueryExposureRange(&out[0], &out[1], &out[2], &out[3], &out[4]), 0);
    EXPECT_EQ(std::vector<int>(out, out + 5), (std::vector<int> { -7, -13, -1, -6, 2 }));

    // A failed query leaves the outputs alone.
    LogCapture log;
    // Hue was never added to the controls, so its range query fails; the sevens would reveal any
    // output written before the failure.
    int untouched[4] = { 7, 7, 7, 7 };
    EXPECT_EQ(
        QueryHueRange(&untouched[0], &untouched[1], &untouched[2], &untouched[3]), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("g_pProcAmp->GetRange fail"));
    EXPECT_EQ(std::vector<int>(untouched, untouched + 4), (std::vector<int> { 7, 7, 7, 7 }));
}

TEST_F(GrabnelProperties, ExposureIsLog2SecondsAgainst100MicrosecondSteps)
{
    using kx::platform::V4l2Controls;
    struct Case
    {
        int32_t log2Seconds;
        int32_t steps;
    } cases[] = { { 0, 10000 }, { -1, 5000 }, { -5, 313 }, { -13, 1 }, { -20, 1 }, { 2, 40000 } };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.log2Seconds);
        EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Exposure, item.log2Seconds), item.steps);
    }
    // The way back rounds to the nearest power: 313 steps are 0.0313 s, whose log2 is about
    // -4.998, hence -5. Zero steps have no logarithm and give -13, and 20000 steps are 2 s, hence
    // 1.
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Exposure, 313), -5);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Exposure, 0), -13);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Exposure, 20000), 1);
    EXPECT_EQ(
        V4l2Controls::autoControlId(CameraProperty::Exposure), uint32_t(V4L2_CID_EXPOSURE_AUTO));
    EXPECT_EQ(V4l2Controls::manualValue(CameraProperty::Exposure), V4L2_EXPOSURE_MANUAL);
    // Manual focus is 0 because the V4L2 focus control is a plain on/off switch, whereas exposure
    // has a menu with its own constant for manual.
    EXPECT_EQ(V4l2Controls::manualValue(CameraProperty::Focus), 0);
}

TEST_F(GrabnelProperties, PropertyDialogShowsTheSelectedCamerasControls)
{
    controls->addProperty(CameraProperty::Brightness, { 0, 255, 1, 128 }, 90);
    controls->addProperty(CameraProperty::Focus, { 0, 100, 1, 50 }, 20);
    controls->addAutomatic(CameraProperty::Focus, false);
    int shown = 0;
    // Stands in for running the dialog, so the test needs no user: it inspects the page and moves
    // a slider as a user would. The counter tells whether a dialog was opened at all.
    hooks().runDialog = [&](QDialog &dialog) {
        ++shown;
        // The hook receives the base class, and the cast relies on ShowCameraPropertyDialog being
        // the only call here that opens a dialog.
        auto &page = static_cast<CameraPropertyDialog &>(dialog);
        ASSERT_NE(page.slider(CameraProperty::Brightness), nullptr);
        EXPECT_EQ(page.slider(CameraProperty::Brightness)->value(), 90);
        // A property that the camera lacks gets no slider, so callers of slider() must expect
        // null.
        EXPECT_EQ(page.slider(CameraProperty::Hue), nullptr);
        page.slider(CameraProperty::Focus)->setValue(70);
    };
    {
        // Kept in its own block so that the empty camera list is gone before the next fixture
        // installs one. Without cameras the call returns GRABNEL_S_FALSE.
        kx::test::VirtualCameraFixture none({});
        EXPECT_EQ(ShowCameraPropertyDialog(nullptr), GRABNEL_S_FALSE);
    }
    kx::test::VirtualCameraFixture devices(
        { kx::test::VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b, "1-2",
            { kx::test::VirtualCameraFixture::format(
                640, 480, kx::platform::VideoCoding::Other, 30) }) });
    std::strcpy(g_selectedDeviceName, "Desk Camera");
    EXPECT_EQ(ShowCameraPropertyDialog(nullptr), 0);
    EXPECT_EQ(shown, 1);
    // Nothing else in this test sets focus, so 70 instead of the initial 20 shows that moving the
    // slider reached the control.
    EXPECT_EQ(controls->value(CameraProperty::Focus), 70);
    // A selected name that matches no camera still returns 0, but no dialog opens and the counter
    // stays at 1.
    std::strcpy(g_selectedDeviceName, "Another Camera");
    EXPECT_EQ(ShowCameraPropertyDialog(nullptr), 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(GrabnelProperties, AudioDiagnosticAndSystemChecksChangeNothing)
{
    using kx::test::VirtualCameraFixture;
    LogCapture log;
    {
        VirtualCameraFixture other(
            {}, { VirtualCameraFixture::sineMicrophone("Desk Microphone", 48000, 1) });
        g_pAviMux = std::make_shared<TeeStage>();
        EXPECT_EQ(GetCurrentAudioInfo(), GRABNEL_E_FAIL);
        EXPECT_NE(g_pAviMux, nullptr); // a recording in progress keeps its branch
        EXPECT_EQ(g_pAudioSource, nullptr);
        // Cleared by hand so that the second half starts without a recording.
        g_pAviMux.reset();
    }
    {
        VirtualCameraFixture camera(
            {}, { VirtualCameraFixture::sineMicrophone("USB Audio (Vosmar Audio)", 48000, 2) });
        EXPECT_EQ(GetCurrentAudioInfo(), 0);
        EXPECT_TRUE(log.contains("GetCurrentAudioInfo"));
        EXPECT_TRUE(log.contains("iCount"));
        // The diagnostic must not leave an audio source behind in the global, on success just as
        // on failure above.
        EXPECT_EQ(g_pAudioSource, nullptr);
    }
    EXPECT_EQ(IsVistaOS(), 0);
    EXPECT_EQ(IsWin8OS(), 0);
    // The expectation follows the effective user, so the test holds both as root and as an
    // ordinary user.
    EXPECT_EQ(IsAdministrator(), geteuid() == 0 ? 1 : 0);
}

} // namespace
