// The receiver on local capture devices, here virtual cameras and microphones that open
// through the same capture-input layer as /dev/videoN and ALSA.
#include "ReceiverHarness.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/Log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::test;
using namespace std::chrono_literals;
using kx::platform::VideoCoding;

namespace {

// Names with ':' in them, as real device names may have.
const char *const kCamera = "Doc Cam: 4K";
const char *const kMicrophone = "Mic: USB Audio";

std::vector<kx::platform::VideoCaptureDevice> oneCamera()
{
    return { VirtualCameraFixture::lavfiCamera(kCamera, 0x1d4d, 0x600b, "1-2",
        { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) };
}

struct LocalHarness : ReceiverHarness
{
    explicit LocalHarness(const std::string &inputText)
    {
        description.sourceType = 0;
        description.localInput = inputText;
        description.videoSize = "320x240";
        description.frameRate = "30.000000";
        description.deviceNumber = "0";
        description.codecId = AV_CODEC_ID_MJPEG;
    }
    bool open()
    {
        // The engine allocates the input and forces the camera's coding on it.
        input = avformat_alloc_context();
        input->video_codec_id = static_cast<AVCodecID>(description.codecId);
        return receiver->openLocal(&input, &description);
    }
};

std::string describe(const LogCapture &log)
{
    return log.messages().join("\n").toStdString();
}

} // namespace

TEST(ReceiverLocal, OpensACameraWithTheRequestedSizeAndDeliversItsPictures)
{
    VirtualCameraFixture devices(oneCamera());
    LocalHarness h(std::string("video=") + kCamera);
    ASSERT_TRUE(h.open());
    const VxInputDescription &d = h.description;
    ASSERT_GE(d.videoStreamIndex, 0);
    EXPECT_EQ(d.videoStream, h.input->streams[d.videoStreamIndex]);
    EXPECT_EQ(d.videoStream->codecpar->width, 320);
    EXPECT_EQ(d.videoStream->codecpar->height, 240);
    EXPECT_EQ(d.audioStreamIndex, -1);
    EXPECT_EQ(d.audioStream, nullptr);

    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5; }, 5s));
    for (const auto &p : video.packets())
        EXPECT_EQ(p.streamIndex, d.videoStreamIndex);
    h.receiver->stop();
    ASSERT_TRUE(h.waitFinished(2s));
    EXPECT_EQ(h.result, 0);
}

// The microphone is an input of its own, read on its own thread while run() runs; its
// packets reach the audio list under a stream number no stream of the camera input has.
TEST(ReceiverLocal, AMicrophoneNamedBesideTheCameraFeedsTheAudioList)
{
    VirtualCameraFixture devices(
        oneCamera(), { VirtualCameraFixture::sineMicrophone(kMicrophone, 48000, 2) });
    LocalHarness h(std::string("video=") + kCamera + ":audio=" + kMicrophone);
    ASSERT_TRUE(h.open());
    const VxInputDescription &d = h.description;
    ASSERT_GE(d.videoStreamIndex, 0);
    ASSERT_GE(d.audioStreamIndex, 0);
    EXPECT_EQ(d.audioStreamIndex, static_cast<int>(h.input->nb_streams));
    ASSERT_NE(d.audioStream, nullptr);
    EXPECT_EQ(d.audioStream->codecpar->codec_type, AVMEDIA_TYPE_AUDIO);
    EXPECT_EQ(d.audioStream->codecpar->sample_rate, 48000);

    Drain video(h.video);
    Drain audio(h.audio);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5 && audio.count() >= 5; }, 5s));
    for (const auto &p : audio.packets())
        EXPECT_EQ(p.streamIndex, d.audioStreamIndex);
    for (const auto &p : video.packets())
        EXPECT_EQ(p.streamIndex, d.videoStreamIndex);

    // stop() ends both loops; run() returns only once the microphone's thread is done.
    h.receiver->stop();
    ASSERT_TRUE(h.waitFinished(2s));
    EXPECT_EQ(h.result, 0);
    const int audioAfterStop = audio.count();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(audio.count(), audioAfterStop);
}

TEST(ReceiverLocal, ADeviceThatCannotBeOpenedFailsWithTheInputText)
{
    kx::platform::installFfmpegLogHandler();
    auto cameras = oneCamera();
    auto odd = VirtualCameraFixture::lavfiCamera("Odd Cam", 0x1d4d, 0x600c, "1-3", {});
    odd.input.format = "no-such-input-format";
    auto broken = VirtualCameraFixture::lavfiCamera("Broken Cam", 0x1d4d, 0x600d, "1-4", {});
    broken.input.url = "no_such_filter";
    cameras.push_back(odd);
    cameras.push_back(broken);
    VirtualCameraFixture devices(cameras);

    struct Case
    {
        std::string inputText;
        std::vector<std::string> lines; // all expected in the log
    } cases[] = {
        { "video=No Such Camera",
            { "avformat_open_input fail", "video=No Such Camera: No such device" } },
        { std::string("video=") + kCamera + ":audio=No Such Mic",
            { "avformat_open_input fail",
                std::string("video=") + kCamera + ":audio=No Such Mic: No such device" } },
        { std::string("camera=") + kCamera, { "avformat_open_input fail" } },
        { "video=Odd Cam", { "Cannot fine input format" } },
        { "video=Broken Cam", { "avformat_open_input fail", "video=Broken Cam: " } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inputText);
        LogCapture log;
        LocalHarness h(c.inputText);
        EXPECT_FALSE(h.open());
        EXPECT_EQ(h.input, nullptr);
        EXPECT_FALSE(h.receiver->isRunning());
        EXPECT_EQ(h.description.videoStreamIndex, -1);
        for (const std::string &line : c.lines)
            EXPECT_TRUE(log.contains(QString::fromStdString(line))) << line << "\n"
                                                                    << describe(log);
    }
}

// A camera that stops delivering at the end of its input, as an unplugged one does.
TEST(ReceiverLocal, TheEndOfACamerasInputEndsTheLoop)
{
    QTemporaryDir dir;
    const std::string clip = dir.filePath("clip.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 320, 240, 15));
    VirtualCameraFixture devices({ VirtualCameraFixture::clipCamera(kCamera, 0x1d4d, 0x600b, "1-2",
        clip, false, true, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    LocalHarness h(std::string("video=") + kCamera);
    ASSERT_TRUE(h.open());
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(h.waitFinished(5s));
    EXPECT_EQ(h.result, AVERROR_EOF);
    EXPECT_GT(video.count(), 0);
}

// The device number counts supported cameras, as the finder's source list does: the second
// supported camera opens under number 1 even when its name differs from the first one's, and
// a foreign webcam of the same name in between is never taken for it.
TEST(ReceiverLocal, TheDeviceNumberSelectsTheNthSupportedCamera)
{
    auto camera = [](const char *name, uint16_t vid, uint16_t pid, const char *location,
                      const char *pattern) {
        auto c = VirtualCameraFixture::lavfiCamera(name, vid, pid, location,
            { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) });
        c.input.url = std::string(pattern) + "=size=${video_size}:rate=${framerate},realtime";
        return c;
    };
    struct Case
    {
        std::vector<kx::platform::VideoCaptureDevice> devices;
        const char *input;
        const char *number;
        const char *expectedPattern;
    } cases[] = {
        { { camera("Cam A", 0x1d4d, 0x600b, "1-1", "testsrc"),
              camera("Cam B", 0x1d4d, 0x6011, "1-3", "smptebars") },
            "video=Cam B", "1", "smptebars" },
        { { camera("Doc Cam", 0x1d4d, 0x600b, "1-1", "testsrc"),
              camera("Doc Cam", 0x046d, 0x0825, "1-2", "rgbtestsrc"),
              camera("Doc Cam", 0x1d4d, 0x600b, "1-3", "smptebars") },
            "video=Doc Cam", "1", "smptebars" },
        { { camera("Doc Cam", 0x1d4d, 0x600b, "1-1", "testsrc"),
              camera("Doc Cam", 0x1d4d, 0x600b, "1-3", "smptebars") },
            "video=Doc Cam", "0", "testsrc=" },
    };
    for (const auto &c : cases) {
        VirtualCameraFixture devices(c.devices);
        LocalHarness h(c.input);
        h.description.deviceNumber = c.number;
        ASSERT_TRUE(h.open()) << c.input << " #" << c.number;
        const std::string url = h.input->url ? h.input->url : "";
        EXPECT_EQ(url.rfind(c.expectedPattern, 0), 0u) << url;
    }
}
