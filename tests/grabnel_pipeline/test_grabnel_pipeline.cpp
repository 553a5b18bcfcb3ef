// The renderer pipeline over virtual cameras: building, connecting, running, the video window,
// the frame counter, events and the teardown; the pin helpers.

#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "TeeStage.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/IDeviceMonitor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// Counts the pipeline's notify events.
class NotifyTarget : public QObject
{
public:
    int notifications = 0;

protected:
    // Returning true marks the event as handled; every other type goes on to QObject. The count
    // rises only while events are being processed, so tests wait for it with waitFor instead of
    // reading it straight after a cause.
    bool event(QEvent *event) override
    {
        if (event->type() == GRABNEL_GRAPH_NOTIFY_EVENT) {
            ++notifications;
            return true;
        }
        return QObject::event(event);
    }
};

// Takes the place of the device monitor: the handler given to it is moved into a slot outside this
// object, so a test can call that handler itself and play a removal. The slot must outlive the
// monitor.
class FakeMonitor : public kx::platform::IDeviceMonitor
{
public:
    explicit FakeMonitor(Handler *slot)
        : slot_(slot)
    { }
    void setHandler(Handler handler) override { *slot_ = std::move(handler); }
    // The optional holds a value, an empty list, which means "no interfaces present" and not
    // "could not tell".
    std::optional<std::vector<kx::platform::UsbInterface>> presentUsbInterfaces() override
    {
        return std::vector<kx::platform::UsbInterface> {};
    }

private:
    Handler *slot_;
};

// Events keep being processed while the condition is polled, so it may depend on posted events.
// The result is false once timeoutMs has passed, and callers assert on it.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 10000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

// The pipeline lives in globals (g_pGraph, g_pSrcFilter, g_pVMR and others), so the tests share
// that state. TearDown clears it even when a test ends early on a failed assertion.
class GrabnelPipeline : public ::testing::Test
{
protected:
    // The hook has to be in place before a builder runs. Each monitor it makes writes to the same
    // udevHandler. The owner's 800x600 is the basis of the window geometry expected further down.
    void SetUp() override
    {
        hooks().deviceMonitor = [this] { return std::make_unique<FakeMonitor>(&udevHandler); };
        owner.resize(800, 600);
        owner.show();
    }
    // The pipeline goes first, while owner, notify and udevHandler, which it was given, still
    // exist. The hook captures this, so it is reset before the fixture is destroyed. A test may
    // already have released the pipeline itself.
    void TearDown() override
    {
        ReleaseDirectXObject();
        resetHooks();
    }

    // Builds a renderer pipeline with the camera connected to the renderer, its video window
    // in the owner; as the preview builders do.
    void buildPreview(int (*builder)(void *, void *) = &GetDirectXObject_VMR9)
    {
        // The order matters: the builder fills g_pGraph and g_pVMR, the source step fills
        // g_pSrcFilter, and ConnectFilters needs all three. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(builder(&notify, &owner), 0);
        ASSERT_EQ(GetDirectXObjectSource(), 0);
        ASSERT_EQ(ConnectFilters(g_pGraph, g_pSrcFilter, g_pVMR), 0);
        // The window is a second interface of the renderer object, so this pointer shares
        // ownership with g_pVMR.
        g_pVideoWindow = std::dynamic_pointer_cast<IVideoWindow>(g_pVMR);
        g_hwndVideoOwner = &owner;
        ASSERT_EQ(g_pVideoWindow->setOwner(&owner), 0);
    }
    std::shared_ptr<RendererStage> renderer()
    {
        return std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    }

    QWidget owner;
    NotifyTarget notify;
    // Filled through FakeMonitor once the pipeline registers its handler; empty until then.
    kx::platform::IDeviceMonitor::Handler udevHandler;
};

// How far a picture is from one flat colour: a test pattern has many.
bool showsAPattern(const QImage &picture)
{
    if (picture.isNull())
        return false;
    std::set<QRgb> colours;
    // The step is chosen to take at most 16 samples along each axis. For 800x450 it is 29 down and
    // 51 across, giving 16 x 16 = 256 points. The + 1 keeps the step above zero for pictures
    // smaller than 16 pixels.
    for (int y = 0; y < picture.height(); y += picture.height() / 16 + 1)
        for (int x = 0; x < picture.width(); x += picture.width() / 16 + 1)
            colours.insert(picture.pixel(x, y));
    return colours.size() > 8;
}

TEST_F(GrabnelPipeline, ACameraConnectedToTheRendererShowsItsPicture)
{
    QTemporaryDir folder;
    const std::string clip = folder.filePath("clip.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 1280, 720, 30));
    struct Case
    {
        const char *title;
        kx::platform::VideoCaptureDevice device;
    } cases[] = {
        { "MJPEG clip",
            VirtualCameraFixture::clipCamera("Desk Camera", 0x1d4d, 0x600b, "1-2", clip, true, true,
                { VirtualCameraFixture::format(1280, 720, VideoCoding::Mjpeg, 30) }) },
        { "raw test pattern",
            VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x6001, "1-3",
                { VirtualCameraFixture::format(1280, 720, VideoCoding::Other, 30) }) },
    };
    for (Case &item : cases) {
        SCOPED_TRACE(item.title);
        // Declared before the pipeline is built and released after it: ReleaseDirectXObject at the
        // end of the round runs while the virtual camera still exists.
        VirtualCameraFixture devices({ item.device });
        buildPreview();
        ASSERT_EQ(StartPreviewVideo(), 0);
        EXPECT_EQ(g_runState, 3);
        ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= 5; }));

        // The values start out wrong on purpose, so a call that returns 0 without filling them in
        // fails the checks. The code it gives, 5 for 1280x720, is handed on to RepaintVideo.
        int width = 0, height = 0, code = -1;
        EXPECT_EQ(GetNativeVideoSize(&width, &height, &code), 0);
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
        EXPECT_EQ(code, 5);

        // The window is fitted 16:9 into the 800x600 owner and draws the pattern.
        EXPECT_EQ(RepaintVideo(code), 0);
        QWidget *window = renderer()->videoWindow();
        ASSERT_NE(window, nullptr);
        // 800 wide at 16:9 is 450 high; the 150 rows left over are split into 75 above and 75
        // below.
        EXPECT_EQ(window->geometry(), QRect(0, 75, 800, 450));
        int drawn = 0;
        // Drawn frames are counted apart from delivered ones. Waiting for three makes sure the
        // window has painted before it is grabbed. GetFrameRate has to be called in each poll,
        // since it is what refreshes drawn.
        ASSERT_TRUE(waitFor([&] {
            GetFrameRate(&drawn);
            return drawn >= 3;
        }));
        EXPECT_TRUE(showsAPattern(window->grab().toImage()));
        EXPECT_EQ(RepaintFullScreenVideo(), 0);
        EXPECT_EQ(window->geometry(), QRect(0, 0, 800, 600));

        // Released inside the loop so that the next camera starts with no pipeline. The video
        // window was a child of owner and has to be gone as well.
        ReleaseDirectXObject();
        EXPECT_EQ(g_pGraph, nullptr);
        EXPECT_TRUE(owner.findChildren<QWidget *>().isEmpty());
    }
}

TEST_F(GrabnelPipeline, RunStatesFollowTheExports)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b,
        "1-2", { VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30) }) });
    // Without a pipeline.
    int state = 0;
    // Starting and pausing need a pipeline and fail without one, while ChangePreviewState succeeds
    // and reports 1. In the checks below 1 is stopped, 2 paused and 3 running.
    EXPECT_EQ(StartPreviewVideo(), GRABNEL_E_FAIL);
    EXPECT_EQ(PauseStream(), GRABNEL_E_FAIL);
    EXPECT_EQ(ChangePreviewState(0, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(RepaintFullScreenVideo(), 0);
    EXPECT_EQ(OnResizeVideoWindow(nullptr), GRABNEL_E_FAIL);
    EXPECT_EQ(WindowProc(nullptr, 0x8001, 0, 0), 0);

    buildPreview(&GetDirectXObject_VMR7);
    // With first argument 0 the call starts a stopped pipeline and reports 3; with 1, further
    // down, it stops it and reports 1.
    EXPECT_EQ(ChangePreviewState(0, &state), 0);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(ChangePreviewState(0, &state), 0); // already running: nothing happens
    EXPECT_EQ(state, 3);
    EXPECT_EQ(StartPreviewVideo(), 0);
    EXPECT_EQ(PauseStream(), 0);
    EXPECT_EQ(g_runState, 2);
    EXPECT_EQ(StartPreviewVideo(), 0);
    EXPECT_EQ(g_runState, 3);
    ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= 2; }));
    EXPECT_EQ(ChangePreviewState(1, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(g_runState, 1);
    // Read after the stop. Processing events then gives a frame still waiting in the queue the
    // chance to arrive, so an equal count shows that none was left behind.
    const int delivered = renderer()->framesDelivered();
    QApplication::processEvents();
    EXPECT_EQ(renderer()->framesDelivered(), delivered); // stopped: nothing flows
    // A stopped pipeline can be started again without being rebuilt.
    EXPECT_EQ(StartPreviewVideo(), 0);
    EXPECT_EQ(StopPreviewVideo(), 0);
    EXPECT_EQ(g_runState, 1);
}

TEST_F(GrabnelPipeline, RendererVariantsDifferOnlyInNameAndOverlay)
{
    VirtualCameraFixture devices({});
    struct Case
    {
        int (*builder)(void *, void *);
        const char *renderer;
        bool overlayAdded;
    } cases[] = {
        { &GetDirectXObject, "Video Renderer", false },
        { &GetDirectXObject_VMR9, "Video Mixing Renderer 9", true },
        { &GetDirectXObject_VMR7_GDI, "Video Mixing Renderer 7", true },
        { &GetDirectXObject_VMR7, "Video Mixing Renderer 7", false },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.renderer);
        ASSERT_EQ(item.builder(&notify, &owner), 0);
        auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->nameOf(g_pVMR.get()), item.renderer);
        EXPECT_EQ(graph->nameOf(g_pMjpegDecompressor.get()), "WK MJPEGDecompressor");
        EXPECT_EQ(graph->nameOf(g_pAVIDecompressor.get()), "AVI Decompressor");
        EXPECT_EQ(graph->nameOf(g_pSmartTee.get()), "Smart Tee");
        ASSERT_NE(g_pWKGDIOVERLAY, nullptr);
        // The overlay object exists for all four builders, but only two add it to the pipeline.
        // nameOf gives an empty string for a stage that was not added, hence the negation.
        EXPECT_EQ(graph->nameOf(g_pWKGDIOVERLAY.get()).empty(), !item.overlayAdded);
        EXPECT_EQ(g_hwndGraphOwner, &owner);
        // No camera: the source cannot be added.
        kx::test::LogCapture log;
        EXPECT_NE(GetDirectXObjectSource(), 0);
        EXPECT_TRUE(log.contains("AddFilter fail (InitializePreviewVideo)")
            || log.contains("DetectCaptureDevice fail"));
        ReleaseDirectXObject();
    }
}

TEST_F(GrabnelPipeline, RemovingTheCameraReportsItLost)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b,
        "1-2", { VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30) }) });
    buildPreview();
    ASSERT_EQ(StartPreviewVideo(), 0);
    ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() >= 1; }));
    // Shows that the pipeline registered its handler; the test calls it below in the monitor's
    // place.
    ASSERT_TRUE(bool(udevHandler));

    // Another device's removal changes nothing.
    kx::platform::DeviceEvent other;
    // The later event is a copy of this one with only the location changed from 3-1 to 1-2, the
    // camera's own. So the location alone decides whether the loss is reported.
    other.action = kx::platform::DeviceEvent::Action::Removed;
    other.subsystem = "usb";
    other.location = "3-1";
    udevHandler(other);
    EXPECT_EQ(OnHandleGraphEvent(), 0);
    EXPECT_EQ(notify.notifications, 0);

    // An abort before the loss is the answer; the loss ends the draining.
    auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    // The queue becomes: abort with DISK_FULL, the loss, abort with FILE_INVALID. The first
    // OnHandleGraphEvent returns DISK_FULL and stops draining at the loss; the third event is left
    // for the second call, which returns FILE_INVALID.
    GraphEvent abort;
    abort.code = GRABNEL_EC_ERRORABORT;
    abort.param1 = GRABNEL_E_DISK_FULL;
    graph->queueEvent(abort);
    kx::platform::DeviceEvent removed = other;
    removed.location = "1-2";
    udevHandler(removed);
    abort.param1 = GRABNEL_E_FILE_INVALID;
    graph->queueEvent(abort);
    // One notification for each of the three queued events.
    ASSERT_TRUE(waitFor([&] { return notify.notifications >= 3; }));
    EXPECT_EQ(OnHandleGraphEvent(), GRABNEL_E_DISK_FULL);
    EXPECT_EQ(OnHandleGraphEvent(), GRABNEL_E_FILE_INVALID);

    // Nothing more arrives from the lost camera.
    const int delivered = renderer()->framesDelivered();
    // The timer serves as the condition, so events are processed for 200 ms, time for several
    // frames at 30 per second. The + 1 below allows for a frame already under way when the count
    // was read.
    QElapsedTimer pause;
    pause.start();
    waitFor([&] { return pause.elapsed() >= 200; });
    EXPECT_LE(renderer()->framesDelivered(), delivered + 1);
}

TEST_F(GrabnelPipeline, ConnectionHelpers)
{
    VirtualCameraFixture devices({});
    ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
    std::shared_ptr<IGraphPin> pin;
    EXPECT_EQ(GetPin(nullptr, PinDirection::Output, 0, &pin), GRABNEL_E_POINTER);
    // Indexes start at 0, so the tee's two outputs are 0 and 1. Asking for 2 fails and also clears
    // pin, which still held output 1 from this call.
    EXPECT_EQ(GetPin(g_pSmartTee, PinDirection::Output, 1, &pin), 0);
    EXPECT_EQ(GetPin(g_pSmartTee, PinDirection::Output, 2, &pin), GRABNEL_E_FAIL);
    EXPECT_EQ(pin, nullptr);
    EXPECT_EQ(GetInPin(g_pVMR, 0)->direction(), PinDirection::Input);
    EXPECT_EQ(GetOutPin(g_pVMR, 0), nullptr);
    // The null pointers are typed to pick the overload: first the one taking stages, then the one
    // taking pins.
    EXPECT_EQ(ConnectFilters(g_pGraph, std::shared_ptr<IGraphStage>(), g_pVMR), GRABNEL_E_POINTER);
    EXPECT_EQ(ConnectFilters(nullptr, g_pSmartTee, g_pVMR), GRABNEL_E_POINTER);
    EXPECT_EQ(ConnectFilters(g_pGraph, std::shared_ptr<IGraphPin>(), g_pVMR), GRABNEL_E_POINTER);
    // A renderer has no output to connect from; a taken input leaves none free.
    EXPECT_EQ(ConnectFilters(g_pGraph, g_pVMR, g_pSmartTee), GRABNEL_E_FAIL);
    auto first = std::make_shared<TeeStage>();
    auto second = std::make_shared<TeeStage>();
    g_pGraph->addStage(first, "First");
    g_pGraph->addStage(second, "Second");
    // Nothing flows into the first tee, so it offers nothing to connect.
    EXPECT_NE(ConnectFilters(g_pGraph, first, second), 0);
    // The failed attempts above must not have used up the renderer's input.
    ASSERT_EQ(GetUnconnectedPin(g_pVMR, PinDirection::Input, &pin), 0);
    EXPECT_EQ(pin->connectedTo(), nullptr);
}

TEST_F(GrabnelPipeline, PipelineDescriptionOnlyWithItsDebugOutput)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The XDG rules ask for a runtime folder that only its owner can use.
    QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b,
        "1-2", { VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30) }) });
    const QString described = runtime.filePath("Kestrix_Preview.json");

    buildPreview();
    ASSERT_EQ(StartPreviewVideo(), 0);
    EXPECT_FALSE(QFile::exists(described));
    StopPreviewVideo();

    // The description is written on start, so the pipeline is stopped and started again with the
    // category on. The rules are cleared right after that start, before the file is checked.
    QLoggingCategory::setFilterRules("kestrix.grabnel.pipeline.debug=true");
    ASSERT_EQ(StartPreviewVideo(), 0);
    QLoggingCategory::setFilterRules(QString());
    QFile file(described);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Video Capture Sources"));
    EXPECT_TRUE(text.contains("Video Mixing Renderer 9"));
    EXPECT_TRUE(text.contains("\"connections\""));
}

} // namespace
