// DC_Recv on local cameras: virtual cameras (a lavfi test pattern, an MJPEG clip) and a
// virtual microphone, found by DC_Find and opened through the same path as /dev/videoN.
#include "CaptureSources.h"
#include "DC_Find.h"
#include "DC_Recv.h"
#include "VxRecvEngine.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TestPictures.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/Log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

using namespace kx::test;
using namespace std::chrono_literals;
using kx::platform::VideoCoding;
using Clock = std::chrono::steady_clock;

namespace {

// Checks done() before the deadline in each turn, so a condition that already holds succeeds even
// with a time-out of 0. A slow done() or the 5 ms pause can carry the wait past the time-out.
bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Repeats short waits of 7 ms for up to about 10 s. Any result but DC_Timeout ends the wait, so a
// failure reaches the caller at once instead of after the full time. On DC_Success the caller has
// to give the picture back with freeVideo.
DC_Error_Type nextPicture(DC_Recv &recv, DC_Video_Frame *frame)
{
    DC_Error_Type result = DC_Timeout;
    waitFor(
        [&] {
            result = recv.captureVideo(frame, 7);
            return result != DC_Timeout;
        },
        10s);
    return result;
}

} // namespace

TEST(DC_Recv_Local, VirtualCamerasWorkThroughTheSameStreamPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string clip = dir.filePath("clip.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 320, 240, 10));

    struct Case
    {
        const char *name;
        kx::platform::VideoCaptureDevice camera;
        bool withMicrophone;
        std::vector<int> formats; // what the decoder may hand out
    } cases[] = {
        { "test pattern with microphone",
            VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
                { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30),
                    VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }),
            true, { AV_PIX_FMT_YUV420P } },
        { "MJPEG clip without microphone",
            VirtualCameraFixture::clipCamera("Virtual FX200", 0x1d4d, 0x6011, "virtual-2", clip,
                true, true, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }),
            false, { AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ420P } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before source and recv and so destroyed after them: the virtual devices outlast
        // the receiver that reads them.
        VirtualCameraFixture devices(
            { c.camera }, { VirtualCameraFixture::sineMicrophone("Virtual microphone", 48000, 1) });
        LocalSource source(320, 240, c.withMicrophone);
        // Checked first, so a bad index from the setup is not mistaken for a failure of
        // initialize.
        ASSERT_GE(source.formats.formatIndex, 0);
        DC_Recv recv(source.formats);
        // Starts as the opposite of what is expected, so the check below passes only if initialize
        // wrote the value.
        bool hasAudio = !c.withMicrophone;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        EXPECT_EQ(hasAudio, c.withMicrophone);

        DC_Video_Frame frame;
        ASSERT_EQ(nextPicture(recv, &frame), DC_Success);
        EXPECT_EQ(frame.width, 320);
        EXPECT_EQ(frame.height, 240);
        EXPECT_NE(std::find(c.formats.begin(), c.formats.end(), frame.format), c.formats.end())
            << frame.format;
        EXPECT_TRUE(std::isfinite(frame.time));
        recv.freeVideo(&frame);

        DC_JPEG_Frame jpeg;
        ASSERT_EQ(recv.captureJPEG(&jpeg, 1000), DC_Success);
        // The still is decoded again, so its size is read from the JPEG data and not from the
        // frame's own fields.
        FramePtr still = TestPictures::decodeJpeg(jpeg.data, jpeg.size);
        ASSERT_TRUE(still);
        EXPECT_EQ(still->width, 320);
        EXPECT_EQ(still->height, 240);
        recv.freeJPEG(&jpeg);

        DC_Audio_Frame sound;
        if (c.withMicrophone) {
            DC_Error_Type result = DC_Timeout;
            waitFor(
                [&] {
                    result = recv.captureAudio(&sound, 7);
                    return result != DC_Timeout;
                },
                5s);
            ASSERT_EQ(result, DC_Success);
            EXPECT_GT(sound.sampleRate, 0);
            EXPECT_EQ(sound.channels, 1);
            EXPECT_EQ(sound.format, AV_SAMPLE_FMT_S16);
            // Mono 16-bit samples take two bytes each, so an odd size would mean a cut sample.
            EXPECT_EQ(sound.bufferSize % 2, 0);
            recv.freeAudio(&sound);
        } else {
            // A source opened without sound answers DC_NotRunning and not DC_Timeout; a loop that
            // repeats on DC_Timeout, like the one above, therefore ends at once.
            EXPECT_EQ(recv.captureAudio(&sound, 7), DC_NotRunning);
        }
    }
}

TEST(DC_Recv_Local, TheLiveViewSeesThePresentAfterFallingBehind)
{
    VirtualCameraFixture devices(
        { VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
            { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) },
        {});
    LocalSource source(320, 240, false);
    ASSERT_GE(source.formats.formatIndex, 0);
    DC_Recv recv(source.formats);
    bool hasAudio = true;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    DC_Video_Frame frame;
    // Waits until the stream runs, so that the pause below builds up a backlog and is not spent on
    // opening the camera.
    ASSERT_EQ(nextPicture(recv, &frame), DC_Success);
    recv.freeVideo(&frame);

    // The screen is busy for a while; the pictures decoded meanwhile queue up.
    std::this_thread::sleep_for(300ms);
    // About 9 pictures fall due in 300 ms at 30 a second; the call has to skip the older ones. The
    // check below asks for one skipped picture only, since the real number depends on timing.
    ASSERT_EQ(recv.captureNewestVideo(&frame, 1000), DC_Success);
    const double newest = frame.time;
    recv.freeVideo(&frame);
    EXPECT_GE(recv.videoPicturesPassedOver(), 1);

    // Nothing of the backlog is left: every picture still waiting was older than the newest, so
    // the next one handed out is later. (How much later depends on the camera: on a busy machine
    // the virtual camera itself may skip a picture, so no upper bound is asked.)
    ASSERT_EQ(recv.captureVideo(&frame, 1000), DC_Success);
    EXPECT_GT(frame.time, newest) << "an older picture was still waiting";
    recv.freeVideo(&frame);
}

// The live view takes its pictures without waiting inside the library: the arrival listener
// says when one is there, once per picture, and a cleared listener is never called again.
TEST(DC_Recv_Local, TheArrivalListenerAnnouncesEveryPictureUntilCleared)
{
    VirtualCameraFixture devices(
        { VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
            { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) },
        {});
    LocalSource source(320, 240, false);
    ASSERT_GE(source.formats.formatIndex, 0);
    DC_Recv recv(source.formats);
    // Atomic because the listener runs on another thread while this one reads the counter.
    std::atomic<int> announced { 0 };
    std::atomic<bool> fromThisThread { false };
    const std::thread::id self = std::this_thread::get_id();
    // Set before initialize, so that the first picture is announced too.
    recv.setVideoArrivalListener([&] {
        if (std::this_thread::get_id() == self)
            fromThisThread = true;
        ++announced;
    });
    bool hasAudio = true;
    ASSERT_TRUE(recv.initialize(&hasAudio));

    // Each announcement is a picture a wait of 0 hands out.
    int taken = 0;
    // seen counts the announcements used up and taken the pictures received. If the third
    // announcement has no picture, the loop ends with seen 3 and taken 2, and the comparison after
    // it fails.
    int seen = 0;
    DC_Video_Frame frame;
    ASSERT_TRUE(waitFor(
        [&] {
            while (seen < announced.load() && taken < 5) {
                ++seen;
                if (recv.captureVideo(&frame, 0) != DC_Success)
                    return true; // announced but not there: the check below fails
                recv.freeVideo(&frame);
                ++taken;
            }
            return taken >= 5;
        },
        10s));
    EXPECT_EQ(taken, seen) << "an announced picture was not there to take";
    EXPECT_FALSE(fromThisThread) << "announced on the library's own thread";

    recv.setVideoArrivalListener(nullptr);
    // Read after the clearing, then compared after 200 ms, in which about 6 pictures fall due: one
    // late call would change the count.
    const int atClear = announced.load();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(announced.load(), atClear);
    // The pictures still come; only nobody is told.
    EXPECT_EQ(nextPicture(recv, &frame), DC_Success);
    recv.freeVideo(&frame);
}

TEST(DC_Recv_Local, TheModelNumberComesFromTheCamerasUsbIds)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Virtual TR410", 0x1d4d,
        0x6016, "virtual-3", { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    LocalSource source(320, 240, false);
    // The engine is only constructed here, not initialized: the model number and the input
    // description are filled in by then.
    VxRecvEngine engine(source.formats);
    EXPECT_EQ(engine.modelNumber(), 15);
    EXPECT_EQ(engine.inputDescription().localInput, "video=Virtual TR410");
    EXPECT_EQ(engine.inputDescription().videoSize, "320x240");
    EXPECT_EQ(engine.inputDescription().frameRate, "30.000000");
    EXPECT_EQ(engine.inputDescription().codecId, 7);
}

TEST(DC_Recv_Local, AFormatIndexThatMatchesNoFormatFailsInitialize)
{
    kx::platform::installFfmpegLogHandler();
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d,
        0x600b, "virtual-1", { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    LocalSource source(320, 240, false);
    // The camera offers a single format, so index 7 matches none.
    source.formats.formatIndex = 7;
    // In place before recv is built, so messages from its constructor are caught as well as those
    // from initialize.
    LogCapture log;
    DC_Recv recv(source.formats);
    // Starts true, so the check shows that a failed initialize clears it.
    bool hasAudio = true;
    EXPECT_FALSE(recv.initialize(&hasAudio));
    EXPECT_FALSE(hasAudio);
    // Has to match the logged text letter for letter, so changing the message on one side alone
    // breaks the test.
    EXPECT_TRUE(log.contains("Could'nt get right videoCodecId."));
    DC_Video_Frame frame;
    EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
}

TEST(DC_Recv_Local, ACameraThatDeliversNoUsablePictureCountsAsLost)
{
    StallLimit limit(1000);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three real pictures, then pictures that carry no image data: the input keeps
    // delivering, but nothing decodes any more.
    const std::string good = dir.filePath("good.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(good, 320, 240, 3));
    const std::string clip = dir.filePath("broken.mjpeg").toStdString();
    {
        // The block closes both files, so the whole clip is written out before the camera opens
        // it.
        std::ifstream in(good, std::ios::binary);
        std::ofstream out(clip, std::ios::binary);
        out << in.rdbuf();
        // Start of image, one comment segment, end of image: a picture without image data.
        const std::string comment(4000, 'x');
        // A JPEG segment length counts its own two bytes and has the high byte first: 4000 + 2 =
        // 4002, written as 0F A2.
        const std::string length { static_cast<char>((comment.size() + 2) >> 8),
            static_cast<char>((comment.size() + 2) & 0xff) };
        // Far more pictures than the test waits for, so the loss cannot come from the clip's end:
        // 600 at 30 a second outlast the 8 s wait below.
        for (int i = 0; i < 600; ++i)
            out << "\xFF\xD8\xFF\xFE" << length << comment << "\xFF\xD9";
    }
    VirtualCameraFixture devices(
        { VirtualCameraFixture::clipCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1", clip,
            false, true, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    LocalSource source(320, 240, false);
    DC_Recv recv(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    DC_Video_Frame frame;
    DC_Error_Type result = DC_Timeout;
    const auto start = Clock::now();
    ASSERT_TRUE(waitFor(
        [&] {
            // The good pictures are given back and the polling goes on; only DC_NotRunning ends
            // it.
            result = recv.captureVideo(&frame, 7);
            if (result == DC_Success)
                recv.freeVideo(&frame);
            return result == DC_NotRunning;
        },
        8s));
    // Well before the clip's end (20 s at 30 pictures a second).
    EXPECT_LT(Clock::now() - start, 6s);
}

TEST(DC_Recv_Local, TheCameraControlStepRunsOnOpenAndIsReleasedAtStop)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d,
        0x600b, "virtual-1", { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    // Outside the inner block because the release step still writes to released while recv is
    // being destroyed.
    int opened = 0;
    int released = 0;
    int model = -1;
    bool hadInput = false;
    // The hook is static and outlives this test, so the previous one is kept and put back at the
    // end.
    auto previous
        = VxRecvEngine::setCameraControlHook([&](AVFormatContext *input, int modelNumber) {
              ++opened;
              hadInput = input != nullptr;
              model = modelNumber;
              // The returned function is the release step; it is expected to run once, when recv
              // is destroyed.
              return std::function<void()>([&] { ++released; });
          });
    {
        LocalSource source(320, 240, false);
        DC_Recv recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        // A second initialize has to succeed without opening the camera again, so the hook's count
        // stays at 1.
        ASSERT_TRUE(recv.initialize(&hasAudio));
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(hadInput);
        EXPECT_EQ(model, 11);
        EXPECT_EQ(released, 0);
    }
    EXPECT_EQ(released, 1);
    VxRecvEngine::setCameraControlHook(std::move(previous));
}
