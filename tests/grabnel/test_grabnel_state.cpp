// The capture library's exports over a pipeline of fakes: what each does with the objects it
// finds in the module's slots, and how it leaves them.

#include "GrabnelGlobals.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <map>

using namespace grabnel;

namespace {

// Checks the capture library's exported calls by putting hand-made objects into its global slots,
// calling an export, and then reading the slots, the objects and the log. The fakes are plain
// in-memory stages, graph, windows and overlays whose result fields a test can set to a failure
// and whose counters show which calls arrived. A test keeps its own shared pointer to a fake, so
// the fake can still be examined after the library has emptied the slot. Slots, frames, undo list
// and hooks are global to the module, so the fixture clears them before and after each test. Time,
// sleeping, message boxes and category listings are replaced through hooks, which lets the tests
// run without waiting or showing anything.
class FakeStage : public IGraphStage
{
public:
    std::shared_ptr<IGraphObject> pin(PinDirection direction, int index) override
    {
        // Uses find instead of operator[] so that asking for a pin does not create it. A pin the
        // test has not set gives null, which is how a stage without that pin is played.
        auto found = pins.find({ direction, index });
        return found == pins.end() ? nullptr : found->second;
    }
    std::map<std::pair<PinDirection, int>, std::shared_ptr<IGraphObject>> pins;
};

// One object answers for both the g_pVMR and the g_pBasicVideo slot. The frame counter is a
// separate interface, so a plain FakeStage in g_pVMR plays a renderer that has none.
class FakeRenderer : public FakeStage, public IBasicVideo, public IQualProp
{
public:
    // Width and height are written even when sizeResult is a failure, so a caller that looks at
    // the numbers and not at the result would be caught.
    int32_t getVideoSize(int *w, int *h) override
    {
        *w = width;
        *h = height;
        return sizeResult;
    }
    int32_t framesDrawn(int *value) override
    {
        *value = frames;
        return framesResult;
    }
    int width = 1280;
    int height = 720;
    int32_t sizeResult = 0;
    int frames = 0;
    int32_t framesResult = 0;
};

// The same object goes into the graph, control and event slots. Calls made through different slots
// therefore end up in one set of counters and lists.
class FakeGraph : public IFilterGraph, public IMediaControl, public IMediaEvents
{
public:
    int32_t addStage(std::shared_ptr<IGraphStage> stage, const std::string &) override
    {
        stageList.push_back(std::move(stage));
        return 0;
    }
    int32_t removeStage(const std::shared_ptr<IGraphStage> &stage) override
    {
        // The removal is noted in call order before the list is changed. A stage that is not in
        // the list is noted too and still gives 0, so the length of removed counts calls, not
        // stages really taken out.
        removed.push_back(stage);
        stageList.erase(std::remove(stageList.begin(), stageList.end(), stage), stageList.end());
        return 0;
    }
    // Returns a copy, so a caller may remove stages while it walks through the result.
    std::vector<std::shared_ptr<IGraphStage>> stages() override { return stageList; }
    int32_t connect(const std::shared_ptr<IGraphPin> &, const std::shared_ptr<IGraphPin> &) override
    {
        return GRABNEL_E_FAIL;
    }

    int32_t run() override { return 0; }
    int32_t pause() override { return 0; }
    int32_t stop() override
    {
        // The call is counted even when stopResult makes it fail.
        ++stops;
        return stopResult;
    }
    int32_t stopWhenReady() override { return 0; }
    int32_t getState(int, int *) override { return 0; }

    int32_t getEvent(GraphEvent &event, int) override
    {
        // An empty queue answers 1 without touching the event, which tells the caller that the
        // draining is over. The timeout is ignored, so the fake does not block.
        if (events.empty())
            return 1;
        event = events.front();
        events.pop_front();
        return 0;
    }
    int32_t freeEventParams(GraphEvent &) override
    {
        ++freed;
        return 0;
    }
    int32_t setNotifyWindow(void *window, uint32_t message, intptr_t) override
    {
        notifyWindow = window;
        notifyMessage = message;
        return 0;
    }

    std::vector<std::shared_ptr<IGraphStage>> stageList;
    std::vector<std::shared_ptr<IGraphStage>> removed;
    std::deque<GraphEvent> events;
    int stops = 0;
    int32_t stopResult = 0;
    int freed = 0;
    // Starts as a non-null marker that is not dereferenced. Finding null afterwards proves that
    // the window was really detached and not just left at its default.
    void *notifyWindow = reinterpret_cast<void *>(1);
    uint32_t notifyMessage = 0;
};

class FakeWindow : public IVideoWindow
{
public:
    // The new value is stored even when visibleResult is a failure, so a failed call shows in the
    // result and the log, not in the flag.
    int32_t setVisible(bool value) override
    {
        visible = value;
        return visibleResult;
    }
    int32_t setOwner(void *value) override
    {
        owner = value;
        return 0;
    }
    int32_t setWindowPosition(int l, int t, int w, int h) override
    {
        position = { l, t, w, h };
        return 0;
    }
    int32_t ownerClientSize(int *w, int *h) override
    {
        *w = clientWidth;
        *h = clientHeight;
        return 0;
    }
    // Visibility and owner start at the opposite of what a release leaves behind, so a release
    // that skipped either call would fail the test.
    bool visible = true;
    int32_t visibleResult = 0;
    void *owner = reinterpret_cast<void *>(1);
    std::vector<int> position;
    int clientWidth = 800;
    int clientHeight = 600;
};

class FakeStreamControl : public IStreamControl
{
public:
    int32_t startAt(const int64_t *time) override
    {
        // A null time means "start at once" here; any other pointer clears the flag again, so the
        // field tells how the latest call was made.
        startedNow = time == nullptr;
        return 0;
    }
    int32_t stopAt(const int64_t *, bool) override { return 0; }
    bool startedNow = false;
};

// Serves as the settings object in g_pRTSPSetting and as the sender in g_pRTSPServer, since it
// carries both interfaces.
class FakeRtsp : public FakeStage, public IRtspSetting, public IRtspServerControl
{
public:
    int32_t setParameters(int, int, const char *) override { return 0; }
    int32_t linkState(int *value) override
    {
        *value = link;
        return 0;
    }
    int32_t decodeThreadState(int *value) override
    {
        *value = 0;
        return 0;
    }
    int32_t setParameter1(int) override { return 0; }
    int32_t setParameter2(int) override { return 0; }
    int32_t setName(const char *) override { return 0; }
    int32_t setParameter4(int) override { return 0; }
    int32_t setParameter5(int, int, int) override { return 0; }
    int32_t setParameter6(int) override { return 0; }
    int32_t setParameter7(int) override { return 0; }
    int32_t setState(int value) override
    {
        state = value;
        return 0;
    }
    int link = 0;
    // The start value lies outside what the test sends, so a call that did not arrive can be told
    // from one that did.
    int state = -1;
};

class FakeOverlay : public IGdiOverlay
{
public:
    // The surface starts red and an erase paints it white, so one pixel is enough to tell whether
    // the erase happened.
    FakeOverlay()
        : surface(8, 8, QImage::Format_RGB32)
    {
        surface.fill(Qt::red);
    }
    // Hands out the address of the fake's own image. The fake keeps ownership, and what the
    // library draws through the pointer is visible in surface.
    int32_t getSurface(QImage **out) override
    {
        *out = &surface;
        return 0;
    }
    int32_t releaseSurface(QImage **) override
    {
        ++releases;
        return 0;
    }
    int32_t setKeyColor(uint32_t) override { return 0; }
    int32_t drawingSwitch(int) override { return 0; }
    // The image is painted and the call counted before the result is chosen, so eraseResult can
    // report a failure for an erase that did take place.
    int32_t eraseSurface() override
    {
        surface.fill(Qt::white);
        ++erases;
        return eraseResult;
    }
    QImage surface;
    int releases = 0;
    int erases = 0;
    int32_t eraseResult = 0;
};

// Clears the module's globals on both sides of a test, so that neither a leftover from before nor
// one from this test can decide a result.
class GrabnelState : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        // The release alone is not enough: the RTSP settings and the undo list outlive it and need
        // their own resets. The hooks must go as well, because the tests' lambdas capture local
        // variables by reference and those are gone once the test body returns.
        ReleaseDirectXObject();
        g_pRTSPSetting.reset();
        g_grabSlots.reset();
        resetOverlay();
        resetHooks();
    }
};

TEST_F(GrabnelState, ReleaseTakesThePipelineApartOnce)
{
    auto graph = std::make_shared<FakeGraph>();
    auto renderer = std::make_shared<FakeRenderer>();
    auto window = std::make_shared<FakeWindow>();
    auto source = std::make_shared<FakeStage>();
    auto mux = std::make_shared<FakeStage>();
    auto rtsp = std::make_shared<FakeRtsp>();
    // The mux is added last on purpose. A release that walked the list from the front would take
    // the renderer out first and fail the check on removed.front().
    for (auto stage : std::vector<std::shared_ptr<IGraphStage>> { renderer, source, mux })
        graph->addStage(stage, "stage");
    g_pGraph = graph;
    g_pMediaControl = graph;
    g_pMediaEvent = graph;
    g_pVMR = renderer;
    g_pBasicVideo = renderer;
    g_pVideoWindow = window;
    g_pSrcFilter = source;
    g_pAviMux = mux;
    g_pRTSPSetting = rtsp;
    // Any value other than 1 would do; it makes the change to 1 after the release visible.
    g_runState = 3;

    EXPECT_EQ(ReleaseDirectXObject(), 0);
    EXPECT_EQ(graph->stops, 1);
    EXPECT_EQ(g_runState, 1);
    EXPECT_EQ(graph->notifyWindow, nullptr);
    EXPECT_EQ(graph->notifyMessage, 0x8001u);
    EXPECT_FALSE(window->visible);
    EXPECT_EQ(window->owner, nullptr);
    EXPECT_TRUE(graph->stageList.empty());
    // The recording branch leaves first.
    ASSERT_FALSE(graph->removed.empty());
    EXPECT_EQ(graph->removed.front(), mux);
    // The library must drop every one of these references itself. The fakes stay alive only
    // through the test's local pointers, which is why the counters above can still be read.
    EXPECT_FALSE(g_pGraph || g_pMediaControl || g_pMediaEvent || g_pVMR || g_pBasicVideo
        || g_pVideoWindow || g_pSrcFilter || g_pAviMux);
    // The RTSP client's settings outlive the release.
    EXPECT_EQ(g_pRTSPSetting, rtsp);

    // With the slots empty, a second release must succeed and do nothing: neither the stop count
    // nor the number of removals may grow.
    const size_t removedBefore = graph->removed.size();
    EXPECT_EQ(ReleaseDirectXObject(), 0);
    EXPECT_EQ(graph->stops, 1);
    EXPECT_EQ(graph->removed.size(), removedBefore);
}

// Size codes are given only for known pairs of width and height. A video of 1366 x 768 reports its
// size without error and yet ends in failure with code 0, the same as a video whose size cannot be
// read.
TEST_F(GrabnelState, NativeVideoSizeAndItsCode)
{
    struct Case
    {
        int width;
        int height;
        int32_t sizeResult;
        int code;
        int32_t result;
    } cases[] = {
        { 640, 480, 0, 2, 0 },
        { 1280, 720, 0, 5, 0 },
        { 1280, 1024, 0, 8, 0 },
        { 2048, 1536, 0, 11, 0 },
        { 720, 480, 0, 13, 0 },
        { 1366, 768, 0, 0, GRABNEL_E_FAIL },
        { 0, 0, GRABNEL_E_FAIL, 0, GRABNEL_E_FAIL },
    };
    auto renderer = std::make_shared<FakeRenderer>();
    g_pBasicVideo = renderer;
    for (const Case &item : cases) {
        SCOPED_TRACE(item.width);
        renderer->width = item.width;
        renderer->height = item.height;
        renderer->sizeResult = item.sizeResult;
        // The outputs start at -1, so a code of 0 in the failing rows was really written by the
        // call and is not a leftover.
        int width = -1;
        int height = -1;
        int code = -1;
        EXPECT_EQ(GetNativeVideoSize(&width, &height, &code), item.result);
        EXPECT_EQ(code, item.code);
    }
    EXPECT_EQ(GetNativeVideoSize(nullptr, nullptr, nullptr), GRABNEL_E_POINTER);
}

// The picture is made as large as the window allows in the shape its code stands for, then
// centred. Code 10 in 800 x 600 keeps the full width: 800 * 9 / 16 = 450 high, with (600 - 450) /
// 2 = 75 above. Code 2 in 1000 x 600 keeps the full height: 600 * 4 / 3 = 800 wide, with 100 to
// the left. Codes 0 and 99 are fitted as 4:3 as well.
TEST_F(GrabnelState, RepaintFitsTheAspectOfTheSizeCode)
{
    // The row for code 5 pins the rounding: 400 * 16 / 9 is 711 wide, and half of the remaining
    // 289 is 144.5, expected as 145. Integer division would give 144 and fail.
    struct Case
    {
        int sizeCode;
        int clientWidth;
        int clientHeight;
        std::vector<int> position;
    } cases[] = {
        { 10, 800, 600, { 0, 75, 800, 450 } },
        { 2, 1000, 600, { 100, 0, 800, 600 } },
        { 0, 800, 600, { 0, 0, 800, 600 } },
        { 99, 1000, 600, { 100, 0, 800, 600 } },
        { 5, 1000, 400, { 145, 0, 711, 400 } },
        { 6, 800, 800, { 0, 150, 800, 500 } },
        { 8, 800, 600, { 25, 0, 750, 600 } },
        { 12, 500, 800, { 0, 200, 500, 400 } },
        { 13, 900, 300, { 225, 0, 450, 300 } },
    };
    auto renderer = std::make_shared<FakeRenderer>();
    auto window = std::make_shared<FakeWindow>();
    EXPECT_EQ(RepaintVideo(10), 0); // nothing to fit yet
    g_pBasicVideo = renderer;
    g_pVideoWindow = window;
    for (const Case &item : cases) {
        SCOPED_TRACE(item.sizeCode);
        window->clientWidth = item.clientWidth;
        window->clientHeight = item.clientHeight;
        EXPECT_EQ(RepaintVideo(item.sizeCode), 0);
        EXPECT_EQ(window->position, item.position);
    }
}

// One call drains the queue and returns the last abort code it met, unless the loss of the camera
// in g_pSrcFilter stops it first.
TEST_F(GrabnelState, GraphEventsGiveTheLastAbortBeforeTheCameraWasLost)
{
    auto graph = std::make_shared<FakeGraph>();
    auto source = std::make_shared<FakeStage>();
    auto other = std::make_shared<FakeStage>();
    g_pMediaEvent = graph;
    g_pSrcFilter = source;

    // The cast to int32_t before widening keeps the sign, so the code comes back unchanged when it
    // is narrowed again. Two different aborts are queued to show that the later one wins, and the
    // plain event after them does not reset it.
    graph->events = { { 3, int64_t(int32_t(0x80070070)), 0, nullptr },
        { 3, int64_t(int32_t(0x80070002)), 0, nullptr }, { 1, 0, 0, nullptr } };
    EXPECT_EQ(OnHandleGraphEvent(), int32_t(0x80070002));
    // Each event taken must be given back, also those that do not affect the result.
    EXPECT_EQ(graph->freed, 3);

    // Another device lost is ignored; our camera lost ends the draining.
    graph->events = { { 0x1F, 0, 0, other.get() }, { 0x1F, 0, 0, source.get() },
        { 3, int64_t(int32_t(0x80070070)), 0, nullptr } };
    // The 0 also shows that the abort returned by the earlier call is not remembered. The abort
    // behind the loss stays queued and is returned by the next call. The two lost devices differ
    // only in their pointer, so the stage is recognised by its address.
    EXPECT_EQ(OnHandleGraphEvent(), 0);
    EXPECT_EQ(graph->events.size(), 1u);
    EXPECT_EQ(OnHandleGraphEvent(), int32_t(0x80070070));
}

TEST_F(GrabnelState, FrameCounterOfTheRenderer)
{
    int frames = 5;
    GetFrameRate(&frames);
    EXPECT_EQ(frames, 5); // no renderer: unwritten

    auto renderer = std::make_shared<FakeRenderer>();
    renderer->frames = 321;
    g_pVMR = renderer;
    GetFrameRate(&frames);
    EXPECT_EQ(frames, 321);
    // The fake still writes 321 while it reports failure, so the 0 must come from GetFrameRate
    // acting on the result.
    renderer->framesResult = GRABNEL_E_FAIL;
    GetFrameRate(&frames);
    EXPECT_EQ(frames, 0);

    kx::test::LogCapture log;
    g_pVMR = std::make_shared<FakeStage>(); // a renderer without a frame counter
    // Set to a fresh value so that the 0 below is seen to be written. Without a renderer the
    // number is left alone, but with one that has no counter it becomes 0.
    frames = 7;
    GetFrameRate(&frames);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(log.contains("QueryInterface IID_IQualProp fail !!!!"));
}

TEST_F(GrabnelState, StopAndWindowVisibility)
{
    auto graph = std::make_shared<FakeGraph>();
    g_pMediaControl = graph;
    g_runState = 3;
    // A stop that fails must leave the run state as it was, since the graph may still be running;
    // only the successful stop that follows moves it to 1.
    graph->stopResult = GRABNEL_E_FAIL;
    EXPECT_EQ(StopPreviewVideo(), GRABNEL_E_FAIL);
    EXPECT_EQ(g_runState, 3);
    graph->stopResult = 0;
    EXPECT_EQ(StopPreviewVideo(), 0);
    EXPECT_EQ(g_runState, 1);

    auto window = std::make_shared<FakeWindow>();
    g_pVideoWindow = window;
    VideoWindow_Hide();
    EXPECT_FALSE(window->visible);
    VideoWindow_Show();
    EXPECT_TRUE(window->visible);
    kx::test::LogCapture log;
    window->visibleResult = GRABNEL_E_FAIL;
    // The call returns nothing the test could check, so the log line is the sign of the failure.
    VideoWindow_Hide();
    EXPECT_TRUE(log.contains("g_pVideoWindow put_Visible(OAFALSE) Fail!!!"));
}

TEST_F(GrabnelState, RecordingStartsVideoThenSoundHalfASecondLater)
{
    std::vector<int> sleeps;
    // Records the waits in place of sleeping, which keeps the test fast and lets it check their
    // length.
    hooks().sleep = [&](int milliseconds) { sleeps.push_back(milliseconds); };
    auto tee = std::make_shared<FakeStage>();
    auto captureOutput = std::make_shared<FakeStreamControl>();
    // The video is started through output pin 0 of the tee and the sound through input pin 1 of
    // the mux, so the two fakes show separately how far the call came.
    tee->pins[{ PinDirection::Output, 0 }] = captureOutput;
    g_pSmartTee = tee;

    // Without the recording branch: the video was started, then the missing mux fails.
    EXPECT_EQ(StartRecordVideo(), GRABNEL_E_POINTER);
    EXPECT_TRUE(captureOutput->startedNow);

    auto mux = std::make_shared<FakeStage>();
    auto soundInput = std::make_shared<FakeStreamControl>();
    mux->pins[{ PinDirection::Input, 1 }] = soundInput;
    g_pAviMux = mux;
    EXPECT_EQ(StartRecordVideo(), 0);
    EXPECT_TRUE(soundInput->startedNow);
    // One wait of 500 for each of the two calls. The first call failed on the missing mux and
    // still waited, so the wait comes after the video start and before the mux is needed.
    EXPECT_EQ(sleeps, (std::vector<int> { 500, 500 }));
}

TEST_F(GrabnelState, SharingRecordBuildsTheStreamAddress)
{
    unsigned char record[GRABNEL_SHARING_RECORD_SIZE] = {};
    // Blanks the 32 bytes first, so a shorter text leaves no tail of the one before it.
    auto text = [&](size_t offset, const char *value) {
        std::memset(record + offset, 0, 32);
        std::strcpy(reinterpret_cast<char *>(record + offset), value);
    };
    // Numbers are stored with the highest byte first. Storing into an unsigned char keeps just the
    // low eight bits, so no masking is needed.
    auto u32 = [&](size_t offset, uint32_t value) {
        record[offset] = value >> 24;
        record[offset + 1] = value >> 16;
        record[offset + 2] = value >> 8;
        record[offset + 3] = value;
    };
    text(GRABNEL_SHARING_ADDRESS_OFFSET, "127.0.0.1");
    // 0x216A is 8554, the port expected in the address below. Its two low bytes differ, so reading
    // them in the wrong order would give another port.
    u32(GRABNEL_SHARING_PORT_OFFSET, 0x216A);
    u32(GRABNEL_SHARING_WIDTH_OFFSET, 1920);
    u32(GRABNEL_SHARING_HEIGHT_OFFSET, 1080);
    text(GRABNEL_SHARING_PATH_OFFSET, "vp8");
    EXPECT_EQ(SetRTSPParameter(record), 0);
    EXPECT_STREQ(g_rtspUrl, "rtsp://127.0.0.1:8554/vp8");
    EXPECT_EQ(g_rtspWidth, 1920);
    EXPECT_EQ(g_rtspHeight, 1080);

    // A second record replaces all three.
    text(GRABNEL_SHARING_ADDRESS_OFFSET, "127.0.0.2");
    u32(GRABNEL_SHARING_PORT_OFFSET, 554);
    u32(GRABNEL_SHARING_WIDTH_OFFSET, 1280);
    u32(GRABNEL_SHARING_HEIGHT_OFFSET, 720);
    EXPECT_EQ(SetRTSPParameter(record), 0);
    EXPECT_STREQ(g_rtspUrl, "rtsp://127.0.0.2:554/vp8");
    EXPECT_EQ(g_rtspWidth, 1280);

    // Texts that do not end within their fields: refused, the last address kept. The longest
    // address that ends within its slot is read whole.
    unsigned char hostile[GRABNEL_SHARING_RECORD_SIZE];
    // Each refusal starts from a fresh copy of the valid record, so exactly one field is wrong and
    // the refusal can only be due to that field.
    std::memcpy(hostile, record, sizeof hostile);
    std::memset(hostile + GRABNEL_SHARING_ADDRESS_OFFSET, '1', GRABNEL_SHARING_ADDRESS_SIZE);
    EXPECT_EQ(SetRTSPParameter(hostile), GRABNEL_E_INVALIDARG);
    std::memcpy(hostile, record, sizeof hostile);
    std::memset(hostile + GRABNEL_SHARING_PATH_OFFSET, 'p', GRABNEL_SHARING_PATH_SIZE);
    EXPECT_EQ(SetRTSPParameter(hostile), GRABNEL_E_INVALIDARG);
    EXPECT_STREQ(g_rtspUrl, "rtsp://127.0.0.2:554/vp8");

    // Fills the field up to its last byte, which is left for the terminator. The 32 letters
    // expected below are the longest address the field can hold.
    std::memset(record + GRABNEL_SHARING_ADDRESS_OFFSET, 'a', GRABNEL_SHARING_ADDRESS_SIZE - 1);
    record[GRABNEL_SHARING_ADDRESS_SIZE - 1] = 0;
    EXPECT_EQ(SetRTSPParameter(record), 0);
    EXPECT_EQ(std::string(g_rtspUrl), "rtsp://" + std::string(32, 'a') + ":554/vp8");

    // The picture size is bounded: up to GRABNEL_SHARING_MAX_SIDE a side is taken, a larger or a
    // negative one refuses the whole record and keeps the last.
    u32(GRABNEL_SHARING_WIDTH_OFFSET, GRABNEL_SHARING_MAX_SIDE);
    u32(GRABNEL_SHARING_HEIGHT_OFFSET, GRABNEL_SHARING_MAX_SIDE);
    EXPECT_EQ(SetRTSPParameter(record), 0);
    EXPECT_EQ(g_rtspWidth, GRABNEL_SHARING_MAX_SIDE);
    // Each row spoils one side and keeps the other usable, so both sides are checked
    // independently. Read as signed numbers, 0xFFFFFFFF is -1 and 0x80000000 is the lowest 32-bit
    // value, so testing the upper bound alone would let them through.
    const struct
    {
        uint32_t width, height;
    } refused[] = { { GRABNEL_SHARING_MAX_SIDE + 1, 720 }, { 1280, 65535 },
        { 0xFFFFFFFF, 720 }, { 1280, 0x80000000 } };
    for (const auto &size : refused) {
        u32(GRABNEL_SHARING_WIDTH_OFFSET, size.width);
        u32(GRABNEL_SHARING_HEIGHT_OFFSET, size.height);
        EXPECT_EQ(SetRTSPParameter(record), GRABNEL_E_INVALIDARG) << size.width << "x" << size.height;
        // Width and height must both still be those of the last accepted record, including the
        // side that was acceptable in this row.
        EXPECT_EQ(g_rtspWidth, GRABNEL_SHARING_MAX_SIDE);
        EXPECT_EQ(g_rtspHeight, GRABNEL_SHARING_MAX_SIDE);
    }
}

TEST_F(GrabnelState, LinkStateAndSenderState)
{
    auto rtsp = std::make_shared<FakeRtsp>();
    rtsp->link = 1;
    g_pRTSPSetting = rtsp;
    int state = 0;
    EXPECT_EQ(DetVosRTSPLinkState(&state), 0);
    EXPECT_EQ(state, 1);

    g_pRTSPServer = rtsp;
    EXPECT_EQ(SetRTSPServerState(1), 0);
    EXPECT_EQ(rtsp->state, 1);

    kx::test::LogCapture log;
    g_pRTSPServer = std::make_shared<FakeStage>(); // a sender without its control interface
    // The missing interface is only logged; the call still returns 0, so a caller cannot tell from
    // the result that the state was not set.
    EXPECT_EQ(SetRTSPServerState(0), 0);
    EXPECT_TRUE(log.contains("g_pRTSPServer->QueryInterface fail !!!"));
}

// Stored frames alternate between two slots, beginning with slot 1, so odd frames land in slot 1
// and even ones in slot 0. A still is read from slot 0 and can be one frame older than the newest.
TEST_F(GrabnelState, StillsComeFromSlotZeroWithinTheCallersBuffer)
{
    std::atomic<int64_t> now { 1000 };
    hooks().clockMs = [&] { return now.load(); };
    auto frame = [](uint8_t value, size_t size) { return std::vector<uint8_t>(size, value); };
    // Far smaller than the picture size assumed without a renderer, so here the size of the stored
    // frame limits the copy.
    const size_t small = 64;

    // The first frame goes to slot 1: nothing to copy yet.
    g_grabSlots.store(0.04, frame(1, small).data(), small);
    std::vector<uint8_t> buffer(small, 0xEE);
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), GRABNEL_S_FALSE);
    EXPECT_EQ(buffer, frame(0xEE, small));
    // The request is noted with its time even though there was no frame to copy.
    EXPECT_TRUE(g_stillTaken);
    EXPECT_EQ(g_stillTakenTickMs, 1000);

    // Frames 2 to 5: slot 0 holds frame 4, the newest (5) is handed out once.
    for (uint8_t number = 2; number <= 5; ++number)
        g_grabSlots.store(number * 0.04, frame(number, small).data(), small);
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), 0);
    EXPECT_EQ(buffer, frame(4, small));
    size_t copied = 0;
    // The newest frame is handed out separately from stills: taking a still has not used it up,
    // while taking it once has, so the second call gives false.
    EXPECT_TRUE(g_grabSlots.takeNewest(buffer.data(), buffer.size(), &copied));
    EXPECT_EQ(buffer, frame(5, small));
    EXPECT_FALSE(g_grabSlots.takeNewest(buffer.data(), buffer.size(), &copied));

    // A frame larger than the caller's buffer (640 x 480 x 4 without a renderer) is cut to it.
    // Frame 6 goes to slot 0, frame 7 to slot 1.
    const size_t callerBytes = 640 * 480 * 4;
    g_grabSlots.store(1, frame(6, callerBytes + 4096).data(), callerBytes + 4096);
    g_grabSlots.store(2, frame(7, callerBytes + 4096).data(), callerBytes + 4096);
    // The buffer is larger than the allowed copy by the same 4096 bytes as the frame, so an
    // overrun would land in memory the test owns and show as changed 0xEE bytes. The limit is 640
    // * 480 * 4 = 1228800 bytes.
    std::vector<uint8_t> still(callerBytes + 4096, 0xEE);
    EXPECT_EQ(CaptureStillImageToFile(still.data()), 0);
    EXPECT_TRUE(
        std::all_of(still.begin(), still.begin() + callerBytes, [](uint8_t b) { return b == 6; }));
    EXPECT_TRUE(
        std::all_of(still.begin() + callerBytes, still.end(), [](uint8_t b) { return b == 0xEE; }));

    // After a release nothing is copied.
    ReleaseDirectXObject();
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), GRABNEL_S_FALSE);
    EXPECT_EQ(buffer, frame(0xEE, small));
}

TEST_F(GrabnelState, OverlayUndoStack)
{
    auto overlay = std::make_shared<FakeOverlay>();
    // The same size as the fake's surface, so that snapshots and surface match.
    GDIDCSize(8, 8);
    // Without the overlay stage nothing happens.
    EXPECT_EQ(GDIOverlay_ClearAllToStack(), nullptr);
    ClearDC();
    EXPECT_TRUE(g_undoList.empty());

    g_pGDIOverlay = overlay;
    // The first clear starts the list with the state before it.
    void *first = GDIOverlay_ClearAllToStack();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(annotationCount, 1);
    // A single clear leaves two entries, the picture before it and the white one after it. From
    // then on the list is one longer than annotationCount: three clears make four entries.
    ASSERT_EQ(g_undoList.size(), 2u);
    EXPECT_EQ(g_undoList.back().pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_TRUE(g_storeFlag);
    GDIOverlay_ClearAllToStack();
    GDIOverlay_ClearAllToStack();
    EXPECT_EQ(annotationCount, 3);
    EXPECT_EQ(g_undoList.size(), 4u);

    // Takes one step off the list and the count, from 4 entries to 3 and from 3 annotations to 2,
    // returns the new count and moves the base up by one.
    EXPECT_EQ(GDIOverlay_RestrictStack(), 2);
    EXPECT_EQ(g_undoBase, 1);
    EXPECT_EQ(g_undoList.size(), 3u);

    GDIOverlay_StackRelease();
    EXPECT_EQ(annotationCount, 1);
    EXPECT_TRUE(g_releasedFlag);
    EXPECT_EQ(g_undoList.size(), 2u);

    kx::test::LogCapture log;
    // Takes the last annotation away, and on reaching 0 drops the list and the current snapshot
    // too, since old pictures would not fit another resolution.
    GDIOverlay_StackRelease_ForChangeResolution();
    EXPECT_EQ(annotationCount, 0);
    EXPECT_TRUE(log.contains("0 == annotationCount"));
    EXPECT_TRUE(g_undoList.empty());
    EXPECT_TRUE(g_currentSnapshot.isNull());
    // With an empty list the stack calls do nothing.
    GDIOverlay_StackRelease_ForChangeResolution();
    EXPECT_EQ(GDIOverlay_RestrictStack(), 0);

    // ClearDC erases and forgets the current snapshot, keeping the list.
    GDIOverlay_ClearAllToStack();
    // Clears made earlier may have erased the surface as well, so the check compares with the
    // count at this point. The failure is switched on after the clear, so only ClearDC meets it.
    const int erases = overlay->erases;
    overlay->eraseResult = GRABNEL_E_FAIL;
    ClearDC();
    EXPECT_EQ(overlay->erases, erases + 1);
    EXPECT_TRUE(log.contains("GDIOverlay->EraseDC fail!!!"));
    EXPECT_TRUE(g_currentSnapshot.isNull());
    EXPECT_EQ(g_undoList.size(), 2u);
    // The overlay belongs to the pipeline; the list outlives its release.
    ReleaseDirectXObject();
    EXPECT_EQ(g_undoList.size(), 2u);
}

// Names are written one after another, each with its NUL, and a name goes in whole or not at all.
// Each of the three takes 10 + 1 = 11 bytes: 33 bytes hold them all, 32 hold two, 11 one and 10
// none. The result is 1 when a name had to be left out.
TEST_F(GrabnelState, CategoryListingFillsTheBufferWhileNamesFit)
{
    std::vector<std::string> names { "Camera One", "Camera Two", "Microphone" };
    int32_t listing = 0;
    // Both variables are captured by reference, so the later changes to names and listing take
    // effect without setting the hook again.
    hooks().listCategory = [&](const GUID &, std::vector<std::string> &out) {
        out = names;
        return listing;
    };
    const GUID any = { 1, 2, 3, { 4, 5, 6, 7, 8, 9, 10, 11 } };
    struct Case
    {
        int size;
        int32_t result;
        std::vector<std::string> written;
    } cases[] = {
        { 64, 0, { "Camera One", "Camera Two", "Microphone" } },
        { 33, 0, { "Camera One", "Camera Two", "Microphone" } }, // the last NUL just fits
        { 32, 1, { "Camera One", "Camera Two" } },
        { 11, 1, { "Camera One" } },
        { 10, 1, {} },
        { 0, 1, {} },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.size);
        // The buffer is always 64 zeroed bytes, whatever size is passed on. The zero after the
        // last name ends the loop that reads the names back.
        std::vector<char> buffer(64, 0);
        EXPECT_EQ(EnumCategoryFilters(&any, buffer.data(), item.size), item.result);
        std::vector<std::string> written;
        for (const char *name = buffer.data(); *name; name += std::strlen(name) + 1)
            written.emplace_back(name);
        EXPECT_EQ(written, item.written);
    }
    names.clear();
    char buffer[16] = {};
    // An empty category gives 1 as well, so that result alone does not mean the buffer was too
    // small.
    EXPECT_EQ(EnumCategoryFilters(&any, buffer, sizeof buffer), 1);

    kx::test::LogCapture log;
    listing = GRABNEL_E_FAIL;
    EXPECT_EQ(EnumCategoryFilters(&any, buffer, sizeof buffer), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("CreateClassEnumerator fail !!!"));
}

TEST_F(GrabnelState, CaptureCategoriesListTheMachinesDevices)
{
    using kx::test::VirtualCameraFixture;
    // The devices must be in place before the categories are listed. The third listing expects a
    // name that is not among them, so that category is not filled from the devices declared here.
    VirtualCameraFixture devices(
        { VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b, "1-2",
            { VirtualCameraFixture::format(1280, 720, kx::platform::VideoCoding::Mjpeg, 30) }) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 48000, 1) });
    GrabnelCategoryInfo rows[GRABNEL_CATEGORY_COUNT];
    int count = 0;
    ASSERT_EQ(GetCategoryInfo(rows, &count), 0);
    char buffer[256] = {};
    EXPECT_EQ(EnumCategoryFilters(rows[4].category, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Desk Camera");
    // Clearing between calls keeps the previous name from being read again if a call writes
    // nothing.
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(EnumCategoryFilters(rows[0].category, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Desk Microphone");
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(EnumCategoryFilters(rows[1].category, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "GSM 6.10");
}

TEST_F(GrabnelState, InitializeNeedsARenderer)
{
    int messages = 0;
    std::string caption;
    hooks().showMessage = [&](const char *title, const char *) {
        ++messages;
        caption = title;
    };
    // Without a renderer the start fails, shows one message and leaves the run state at 0. The
    // same call then succeeds once the hook answers true, so the earlier failure leaves nothing
    // behind that blocks a retry.
    hooks().rendererAvailable = [] { return false; };
    EXPECT_EQ(InitializeDirectX(), GRABNEL_E_FAIL);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(caption, "Video Mixing Renderer capabilities are required");
    EXPECT_EQ(g_runState, 0);

    hooks().rendererAvailable = [] { return true; };
    EXPECT_EQ(InitializeDirectX(), 0);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(g_runState, 1);
}

} // namespace
