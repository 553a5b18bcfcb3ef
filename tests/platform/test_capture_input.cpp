#include "fixtures/VirtualCameraFixture.h"
#include "platform/CaptureInput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>

using kx::platform::CaptureInputDescription;
using kx::platform::CaptureOpenRequest;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;
using Clock = std::chrono::steady_clock;

namespace {

struct InputCloser
{
    AVFormatContext *input = nullptr;
    ~InputCloser() { kx::platform::closeCaptureInput(&input); }
};

CaptureInputDescription lavfiDescription()
{
    return VirtualCameraFixture::lavfiCamera("Virtual", 0x1d4d, 0x600b, "9-1",
        { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30) })
        .input;
}

CaptureInputDescription clipDescription(const std::string &path, bool loop, bool paced)
{
    return VirtualCameraFixture::clipCamera("Clip", 0x1d4d, 0x6011, "9-2", path, loop, paced,
        { VirtualCameraFixture::format(160, 120, VideoCoding::Mjpeg, 25) })
        .input;
}

class CaptureInputClip : public ::testing::Test
{
protected:
    static constexpr int kClipFrames = 5;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        clip_ = dir_.filePath("clip.mjpeg").toStdString();
        ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip_, 160, 120, kClipFrames))
            << "the ffmpeg program could not make a clip";
    }

    QTemporaryDir dir_;
    std::string clip_;
};

} // namespace

// A lavfi camera gives raw pictures of the requested size at the requested rate, also when
// the caller forced a camera's coding on the context.
TEST(CaptureInput, LavfiCameraDeliversRequestedSizeAtItsRate)
{
    InputCloser closer;
    closer.input = avformat_alloc_context();
    closer.input->video_codec_id = AV_CODEC_ID_MJPEG;
    CaptureOpenRequest request { "320x240", "25.000000", VideoCoding::Mjpeg };
    ASSERT_EQ(
        kx::platform::openCaptureInput(&closer.input, lavfiDescription(), request, nullptr), 0);
    ASSERT_EQ(closer.input->nb_streams, 1u);
    const AVCodecParameters *video = closer.input->streams[0]->codecpar;
    EXPECT_EQ(video->codec_type, AVMEDIA_TYPE_VIDEO);
    EXPECT_EQ(video->codec_id, AV_CODEC_ID_RAWVIDEO);
    EXPECT_EQ(video->width, 320);
    EXPECT_EQ(video->height, 240);

    // Ten pictures at 25 per second take 360 ms; unpaced they would take a few. Only a loose
    // lower bound is checked, which a busy machine cannot break.
    AVPacket *packet = av_packet_alloc();
    const auto start = Clock::now();
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(av_read_frame(closer.input, packet), 0);
        EXPECT_GT(packet->size, 320 * 240);
        av_packet_unref(packet);
    }
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
    av_packet_free(&packet);
}

TEST(CaptureInput, LavfiMicrophoneOpensWithUnusedOptionsHandedBack)
{
    InputCloser closer;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "sample_rate", "44100", 0);
    const auto microphone = VirtualCameraFixture::sineMicrophone("Mic", 48000, 1);
    ASSERT_EQ(kx::platform::openCaptureInput(&closer.input, microphone.input, {}, &options), 0);
    ASSERT_EQ(closer.input->nb_streams, 1u);
    EXPECT_EQ(closer.input->streams[0]->codecpar->codec_type, AVMEDIA_TYPE_AUDIO);
    EXPECT_EQ(closer.input->streams[0]->codecpar->sample_rate, 48000);
    ASSERT_NE(av_dict_get(options, "sample_rate", nullptr, 0), nullptr);
    av_dict_free(&options);
}

// A looping, paced clip runs on past its end picture by picture, stamped in order, at the
// requested rate.
TEST_F(CaptureInputClip, LoopedClipContinuesPastItsEndAtItsRate)
{
    InputCloser closer;
    CaptureOpenRequest request { "160x120", "50", VideoCoding::Mjpeg };
    ASSERT_EQ(kx::platform::openCaptureInput(
                  &closer.input, clipDescription(clip_, true, true), request, nullptr),
        0);
    ASSERT_EQ(avformat_find_stream_info(closer.input, nullptr), 0);
    const AVCodecParameters *video = closer.input->streams[0]->codecpar;
    EXPECT_EQ(video->codec_id, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(video->width, 160);
    EXPECT_EQ(video->height, 120);

    AVPacket *packet = av_packet_alloc();
    int64_t previousPts = AV_NOPTS_VALUE;
    const auto start = Clock::now();
    const int pictures = 3 * kClipFrames;
    for (int i = 0; i < pictures; ++i) {
        ASSERT_EQ(av_read_frame(closer.input, packet), 0) << i;
        ASSERT_GT(packet->size, 4);
        EXPECT_EQ(packet->data[0], 0xff);
        EXPECT_EQ(packet->data[1], 0xd8);
        EXPECT_EQ(packet->data[packet->size - 2], 0xff);
        EXPECT_EQ(packet->data[packet->size - 1], 0xd9);
        if (previousPts != AV_NOPTS_VALUE) {
            EXPECT_GT(packet->pts, previousPts) << i;
        }
        previousPts = packet->pts;
        av_packet_unref(packet);
    }
    // 15 pictures at 50 per second: at least 280 ms of schedule; checked loosely.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));
    av_packet_free(&packet);
}

TEST_F(CaptureInputClip, UnloopedClipEndsAndUnpacedClipRunsFree)
{
    {
        InputCloser closer;
        ASSERT_EQ(kx::platform::openCaptureInput(&closer.input, clipDescription(clip_, false, true),
                      { "", "100", VideoCoding::Mjpeg }, nullptr),
            0);
        AVPacket *packet = av_packet_alloc();
        int count = 0;
        int result;
        while ((result = av_read_frame(closer.input, packet)) == 0) {
            ++count;
            av_packet_unref(packet);
        }
        EXPECT_EQ(result, AVERROR_EOF);
        EXPECT_EQ(count, kClipFrames);
        av_packet_free(&packet);
    }
    {
        // Unpaced and looped: a benchmark source that never ends.
        InputCloser closer;
        ASSERT_EQ(kx::platform::openCaptureInput(
                      &closer.input, clipDescription(clip_, true, false), {}, nullptr),
            0);
        AVPacket *packet = av_packet_alloc();
        for (int i = 0; i < 20 * kClipFrames; ++i) {
            ASSERT_EQ(av_read_frame(closer.input, packet), 0) << i;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
}

// A paced clip waiting for a picture's turn gives up as soon as the input is interrupted.
TEST_F(CaptureInputClip, InterruptEndsAWaitingRead)
{
    static std::atomic<int> stop { 0 };
    InputCloser closer;
    closer.input = avformat_alloc_context();
    closer.input->interrupt_callback = { [](void *) { return stop.load(); }, nullptr };
    ASSERT_EQ(kx::platform::openCaptureInput(&closer.input, clipDescription(clip_, true, true),
                  { "", "1/5", VideoCoding::Mjpeg }, nullptr),
        0);
    stop = 1;
    AVPacket *packet = av_packet_alloc();
    const auto start = Clock::now();
    int result = 0;
    for (int i = 0; i < 3 && result == 0; ++i) {
        result = av_read_frame(closer.input, packet);
        av_packet_unref(packet);
    }
    EXPECT_LT(result, 0);
    // One picture is 5 s; an interrupted wait ends long before that.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
    av_packet_free(&packet);
    stop = 0;
}

TEST_F(CaptureInputClip, BadSourcesFailCleanly)
{
    const std::string corrupt = dir_.filePath("corrupt.mjpeg").toStdString();
    std::ofstream(corrupt) << "this is not a picture";
    const std::string cut = dir_.filePath("cut.mjpeg").toStdString();
    {
        std::ifstream in(clip_, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 200);
    }

    struct Case
    {
        const char *what;
        CaptureInputDescription description;
        CaptureOpenRequest request;
    } cases[] = {
        { "corrupt clip", clipDescription(corrupt, true, true), {} },
        { "clip cut inside its first picture", clipDescription(cut, true, true), {} },
        { "missing clip", clipDescription("/nonexistent/clip.mjpeg", true, true), {} },
        { "bad clip rate", clipDescription(clip_, true, true), { "", "0", VideoCoding::Mjpeg } },
        { "unknown input format", { "no-such-format", "x", {}, false, false }, {} },
        { "missing V4L2 node", { "video4linux2", "/dev/video-none", {}, false, false },
            { "640x480", "30.000000", VideoCoding::Mjpeg } },
        { "graph text in the size", lavfiDescription(), { "320x240,movie=/etc/passwd", "", {} } },
        { "graph text in the rate", lavfiDescription(), { "", "30[out0];nullsrc", {} } },
    };
    for (const auto &c : cases) {
        // Pre-allocated contexts are freed on failure, as avformat_open_input does.
        AVFormatContext *input = avformat_alloc_context();
        EXPECT_LT(kx::platform::openCaptureInput(&input, c.description, c.request, nullptr), 0)
            << c.what;
        EXPECT_EQ(input, nullptr) << c.what;
        kx::platform::closeCaptureInput(&input);
    }
    kx::platform::closeCaptureInput(nullptr);
    EXPECT_EQ(
        kx::platform::openCaptureInput(nullptr, lavfiDescription(), {}, nullptr), AVERROR(EINVAL));
}

TEST(CaptureInput, RequestBecomesTheDeviceKindsOptions)
{
    const CaptureInputDescription v4l2 { "video4linux2", "/dev/video0", {}, false, false };
    using Options = std::map<std::string, std::string>;
    EXPECT_EQ(
        kx::platform::captureInputOptions(v4l2, { "1920x1080", "30.000000", VideoCoding::Mjpeg }),
        (Options { { "video_size", "1920x1080" }, { "framerate", "30.000000" },
            { "input_format", "mjpeg" } }));
    EXPECT_EQ(kx::platform::captureInputOptions(v4l2, { "", "", VideoCoding::H264 }),
        (Options { { "input_format", "h264" } }));
    EXPECT_EQ(kx::platform::captureInputOptions(v4l2, { "640x480", "", VideoCoding::Other }),
        (Options { { "video_size", "640x480" } }));
    // For a graph, size and rate are placeholder defaults, not demuxer options.
    CaptureInputDescription lavfi = lavfiDescription();
    lavfi.options = { { "video_size", "640x480" }, { "framerate", "30" }, { "dumpgraph", "0" } };
    EXPECT_EQ(kx::platform::captureInputOptions(lavfi, { "320x240", "25", VideoCoding::Mjpeg }),
        (Options { { "dumpgraph", "0" } }));
}
