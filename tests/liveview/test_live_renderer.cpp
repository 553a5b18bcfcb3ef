// The live renderer's tick: taking, drawing and giving back pictures, and a stream that is gone.
#include "DC_Types.h"
#include "LiveViewTestSupport.h"
#include "liveview/ILiveFrameSource.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using kx::test::RecordingBox;
using kx::test::settle;
using kx::test::waitUntil;

namespace {

// Hands out a scripted series of results; frames are small grey pictures.
class ScriptedSource : public ILiveFrameSource
{
public:
    DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs) override
    {
        ++captures;
        lastTimeoutMs = timeoutMs;
        DC_Error_Type result = fallback;
        if (!script.empty()) {
            result = script.front();
            script.pop_front();
        }
        if (result == DC_Success) {
            ++outstanding;
            frame->width = 64;
            frame->height = 48;
            frame->format = AV_PIX_FMT_YUVJ420P;
            const int widths[3] = { 64, 32, 32 };
            for (int p = 0; p < 3; ++p) {
                frame->data[p] = planes[p].data();
                frame->linesize[p] = widths[p];
            }
        }
        return result;
    }
    void freeVideo(DC_Video_Frame *) override
    {
        ++frees;
        --outstanding;
    }

    std::deque<DC_Error_Type> script;
    DC_Error_Type fallback = DC_Timeout;
    int captures = 0;
    int frees = 0;
    int outstanding = 0;
    unsigned lastTimeoutMs = 0;
    std::vector<uint8_t> planes[3] = { std::vector<uint8_t>(64 * 48, 200),
        std::vector<uint8_t>(32 * 24, 128), std::vector<uint8_t>(32 * 24, 128) };
};

// A source that says when a picture lands, as the camera library's stream does. The test plays
// the library's decode thread with announce().
class AnnouncingSource : public ScriptedSource
{
public:
    bool setPictureListener(std::function<void()> next) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        listener = std::move(next);
        ++listenerChanges;
        return true;
    }
    // From another thread, as the library does, n times in a row.
    void announce(int n)
    {
        std::thread decoder([this, n] {
            for (int i = 0; i < n; ++i) {
                std::lock_guard<std::mutex> lock(mutex);
                if (listener)
                    listener();
            }
        });
        decoder.join();
    }

    std::mutex mutex;
    std::function<void()> listener;
    int listenerChanges = 0;
};

class LiveRenderer : public ::testing::Test
{
protected:
    LiveRenderer()
        : surface(nullptr, LiveVideoWidget::RenderPath::Software)
        , box(std::make_shared<RecordingBox>(&journal))
    {
        surface.resize(320, 240);
        surface.show();
    }

    LiveVideoWidget surface;
    QStringList journal;
    std::shared_ptr<RecordingBox> box;
    ScriptedSource source;
};

TEST_F(LiveRenderer, TicksEveryTenMillisecondsAndReturnsEveryFrame)
{
    auto *renderer = new videoThread_D3d(nullptr, &surface, box);
    EXPECT_TRUE(renderer->isRendering());
    settle(50);
    EXPECT_EQ(source.captures, 0) << "no stream: the library is not asked";

    source.fallback = DC_Success;
    renderer->setFrameSource(&source);
    ASSERT_TRUE(waitUntil([&] { return renderer->framesShown() >= 5; }, 3000));
    EXPECT_EQ(source.lastTimeoutMs, 7u);
    EXPECT_EQ(source.outstanding, 0);
    EXPECT_EQ(source.frees, source.captures);
    EXPECT_EQ(surface.sourceRect(), QRect(0, 0, 64, 48));

    renderer->stopRender();
    EXPECT_FALSE(renderer->isRendering());
    const int captures = source.captures;
    settle(60);
    EXPECT_EQ(source.captures, captures) << "no tick after stopRender";
    delete renderer;
}

TEST_F(LiveRenderer, TimeOutsKeepTheLastPictureAndShowNothing)
{
    videoThread_D3d renderer(nullptr, &surface, box);
    source.script = { DC_Success };
    source.fallback = DC_Timeout;
    renderer.setFrameSource(&source);
    ASSERT_TRUE(waitUntil([&] { return source.captures >= 10; }, 3000));
    EXPECT_EQ(renderer.framesShown(), 1u);
    EXPECT_EQ(renderer.lastResult(), DC_Timeout);
    EXPECT_TRUE(renderer.isRendering());
    EXPECT_TRUE(box->texts.isEmpty());
    EXPECT_EQ(surface.sourceRect(), QRect(0, 0, 64, 48)) << "the picture stays";
    EXPECT_EQ(source.frees, 1);
}

TEST_F(LiveRenderer, AGoneStreamStopsTheTimerSignalsOnceAndShowsOneMessage)
{
    // Receivers of the stop signal delete the renderer (later, as the main window does); the
    // box's nested event loop must run no further tick.
    QPointer<videoThread_D3d> renderer = new videoThread_D3d(nullptr, &surface, box);
    source.script = { DC_Success, DC_Timeout, DC_NotRunning };
    source.fallback = DC_NotRunning;
    QObject::connect(renderer, &videoThread_D3d::signal_StopRecordAndTimeLapse,
        [&] { journal.append("StopRecordAndTimeLapse"); });
    QObject::connect(renderer, &videoThread_D3d::signal_stopPreview_4K, [&] {
        journal.append("stopPreview_4K");
        renderer->deleteLater();
    });
    int capturesWhenBoxOpened = -1;
    box->onShow = [&] {
        // The box's own event loop, as a modal box runs it.
        capturesWhenBoxOpened = source.captures;
        QEventLoop loop;
        QTimer::singleShot(80, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(source.captures, capturesWhenBoxOpened) << "a tick ran under the box";
        EXPECT_FALSE(renderer.isNull()) << "deleted under its own tick";
    };
    renderer->setFrameSource(&source);

    ASSERT_TRUE(waitUntil([&] { return !box->texts.isEmpty(); }, 3000));
    settle(60);
    EXPECT_EQ(journal,
        QStringList(
            { "StopRecordAndTimeLapse", "stopPreview_4K", "box: Please check your connection." }));
    EXPECT_EQ(source.captures, 3);
    EXPECT_EQ(source.frees, 1);
    EXPECT_TRUE(renderer.isNull()) << "deleted once the tick had returned";
}

TEST_F(LiveRenderer, AGoneStreamWithAStopThatDoesNotComeStillShowsOneMessage)
{
    // Nobody stops the preview (a recording keeps it running): the renderer stays, silent.
    videoThread_D3d renderer(nullptr, &surface, box);
    source.fallback = DC_NotRunning;
    renderer.setFrameSource(&source);
    ASSERT_TRUE(waitUntil([&] { return !box->texts.isEmpty(); }, 3000));
    settle(80);
    EXPECT_EQ(box->texts, QStringList({ "Please check your connection." }));
    EXPECT_EQ(source.captures, 1);
    EXPECT_FALSE(renderer.isRendering());
}

TEST_F(LiveRenderer, ARendererDeletedAtOnceByAReceiverIsNotTouchedAgain)
{
    auto *renderer = new videoThread_D3d(nullptr, &surface, box);
    source.fallback = DC_NotRunning;
    QObject::connect(renderer, &videoThread_D3d::signal_StopRecordAndTimeLapse, [&] {
        journal.append("StopRecordAndTimeLapse");
        delete renderer;
    });
    renderer->setFrameSource(&source);
    ASSERT_TRUE(waitUntil([&] { return !box->texts.isEmpty(); }, 3000));
    EXPECT_EQ(
        journal, QStringList({ "StopRecordAndTimeLapse", "box: Please check your connection." }));
}

TEST_F(LiveRenderer, TheFrameCounterOutlivesItsRenderer)
{
    std::shared_ptr<const std::atomic<quint64>> counter;
    {
        videoThread_D3d renderer(nullptr, &surface, box);
        source.fallback = DC_Success;
        renderer.setFrameSource(&source);
        ASSERT_TRUE(waitUntil([&] { return renderer.framesShown() >= 3; }, 3000));
        counter = renderer.frameCounter();
        renderer.stopRender();
    }
    EXPECT_GE(counter->load(), 3u);
}

// The GUI thread never waits for the camera: a picture that lands is taken at once through one
// wake-up in the event queue, however many pictures landed before the GUI thread got to it, and
// every request for a picture is made without a wait.
TEST_F(LiveRenderer, AnAnnouncedPictureIsTakenAtOnceWithoutWaiting)
{
    AnnouncingSource announcing;
    videoThread_D3d renderer(nullptr, &surface, box);
    renderer.setFrameSource(&announcing);
    EXPECT_EQ(renderer.captureWaitMs(), 0u);
    ASSERT_TRUE(waitUntil([&] { return announcing.captures >= 2; }, 3000)) << "the tick asks too";
    EXPECT_EQ(announcing.lastTimeoutMs, 0u);

    // Only the queued wake-ups run (no timer): three pictures landed, one wake-up, one picture.
    const int before = announcing.captures;
    announcing.script = { DC_Success };
    announcing.announce(3);
    QCoreApplication::sendPostedEvents(&renderer, QEvent::MetaCall);
    EXPECT_EQ(announcing.captures, before + 1);
    EXPECT_EQ(renderer.framesShown(), 1u);
    EXPECT_EQ(announcing.lastTimeoutMs, 0u);
    EXPECT_EQ(announcing.outstanding, 0);

    // The wake-up was used up: the next picture gets one of its own.
    announcing.script = { DC_Success };
    announcing.announce(1);
    QCoreApplication::sendPostedEvents(&renderer, QEvent::MetaCall);
    EXPECT_EQ(announcing.captures, before + 2);
    EXPECT_EQ(renderer.framesShown(), 2u);
}

TEST_F(LiveRenderer, ASourceThatCannotAnnounceIsWaitedForAtMostSevenMilliseconds)
{
    videoThread_D3d renderer(nullptr, &surface, box);
    renderer.setFrameSource(&source);
    EXPECT_EQ(renderer.captureWaitMs(), videoThread_D3d::kCaptureTimeoutMs);
    EXPECT_EQ(videoThread_D3d::kCaptureTimeoutMs, 7u);
}

// The library's thread may still call a listener while the renderer gives the source up or goes
// away: nothing reaches the renderer after that.
TEST_F(LiveRenderer, AnnouncementsAfterTheRendererLeftTheSourceReachNothing)
{
    AnnouncingSource first;
    ScriptedSource second;
    {
        videoThread_D3d renderer(nullptr, &surface, box);
        renderer.setFrameSource(&first);
        first.fallback = DC_Success;
        renderer.setFrameSource(&second); // the listener stays with the first source
        first.announce(2);
        QCoreApplication::sendPostedEvents(&renderer, QEvent::MetaCall);
        EXPECT_EQ(first.captures, 0);
        EXPECT_EQ(renderer.captureWaitMs(), videoThread_D3d::kCaptureTimeoutMs);

        renderer.setFrameSource(&first);
        first.announce(1); // queued, then the renderer goes
    }
    QCoreApplication::sendPostedEvents();
    first.announce(3);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(first.captures, 0);
    EXPECT_EQ(first.outstanding, 0);
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
