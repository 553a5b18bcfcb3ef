// Recording a local camera (virtual cameras and a virtual microphone through the capture path):
// the decoded pictures are encoded as H.264, the sound as AAC only when asked for.
#include "DC_Function.h"
#include "DC_Recv.h"
#include "VxRecvEngine.h"
#include "dc_lib/RecordingHarness.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/Log.h"

extern "C" {
#include <libavutil/error.h>
}

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace kx::test;
using namespace kx::test::recording;
using kx::platform::VideoCoding;

namespace {

constexpr uint16_t kVendor = 0x1d4d;

kx::platform::VideoCaptureDevice patternCamera()
{
    return VirtualCameraFixture::lavfiCamera("Virtual TR520", kVendor, 0x600b, "virtual-1",
        { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) });
}

kx::platform::VideoCaptureDevice clipCamera(const std::string &clip, bool loop)
{
    return VirtualCameraFixture::clipCamera("Virtual FX200", kVendor, 0x6011, "virtual-2", clip,
        loop, true, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) });
}

// Paced like a real one: the plain test tone comes as fast as it is read.
kx::platform::AudioCaptureDevice microphone()
{
    kx::platform::AudioCaptureDevice microphone
        = VirtualCameraFixture::sineMicrophone("Virtual microphone", 48000, 1);
    microphone.input.url += ",arealtime";
    return microphone;
}

// A recorder whose encoders take their time to start, as a 4K encoder does on a busy
// computer, or cannot start at all: its prepare() waits, then fails with failure or readies
// the real recorder.
class StartingRecorder : public VxRecorder
{
public:
    StartingRecorder(
        std::unique_ptr<VxRecorder> recorder, std::chrono::milliseconds delay, int failure)
        : recorder_(std::move(recorder))
        , delay_(delay)
        , failure_(failure)
    { }
    int open(const char *folder, const char *fileName) override
    {
        return recorder_->open(folder, fileName);
    }
    int prepare() override
    {
        std::this_thread::sleep_for(delay_);
        return failure_ < 0 ? failure_ : recorder_->prepare();
    }
    int run() override { return recorder_->run(); }
    void close() override { recorder_->close(); }
    void finish() override { recorder_->finish(); }
    VxRecordingEnd end() const override { return recorder_->end(); }
    VxRecordingStatistics statistics() const override { return recorder_->statistics(); }

private:
    std::unique_ptr<VxRecorder> recorder_;
    std::chrono::milliseconds delay_;
    int failure_;
};

// The recordings started while it exists start that way; the engine's own recorders come back
// after it.
class RecordingsStart
{
public:
    RecordingsStart(std::chrono::milliseconds delay, int failure = 0)
        : previous_(VxRecvEngine::setRecorderHook(
            [delay, failure](std::unique_ptr<VxRecorder> recorder) {
                return std::make_unique<StartingRecorder>(std::move(recorder), delay, failure);
            }))
    { }
    ~RecordingsStart() { VxRecvEngine::setRecorderHook(std::move(previous_)); }

private:
    VxRecvEngine::RecorderHook previous_;
};

// A running pattern camera without sound, its engine, and a folder for the files.
class RecordingStartTest : public ::testing::Test
{
protected:
    RecordingStartTest()
        : devices_({ patternCamera() })
        , source_(320, 240, false)
        , recv(source_.formats)
    { }
    void SetUp() override
    {
        kx::platform::installFfmpegLogHandler();
        ASSERT_TRUE(dir.isValid());
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(recv));
    }
    bool start(const char *fileName)
    {
        return recv.startRecording(dir.path().toUtf8().constData(), fileName, false);
    }

    QTemporaryDir dir;

private:
    VirtualCameraFixture devices_;
    LocalSource source_;

protected:
    VxRecvEngine recv;
};

// The times of the file's pictures, in order.
std::vector<double> pictureTimes(const QString &file)
{
    const QString times = runFfprobe({ "-v", "error", "-select_streams", "v:0", "-show_entries",
        "packet=pts_time", "-of", "csv=p=0", file });
    std::vector<double> pts;
    for (const QString &line : times.split('\n', Qt::SkipEmptyParts))
        pts.push_back(line.toDouble());
    std::sort(pts.begin(), pts.end());
    return pts;
}

} // namespace

TEST(Recording_Local, PicturesAreEncodedAsH264WithSoundOnlyWhenAskedFor)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string clip = dir.filePath("clip.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 320, 240, 25));

    struct Case
    {
        const char *name;
        kx::platform::VideoCaptureDevice camera;
        bool withMicrophone;
        bool withAudio;
        bool fullRange; // of the recorded pictures
    } cases[] = {
        { "test pattern with sound", patternCamera(), true, true, false },
        // A microphone is there, but the program did not ask for sound.
        { "test pattern, sound not asked for", patternCamera(), true, false, false },
        // The camera's JPEG pictures are full-range 4:2:2: converted to 4:2:0, range kept.
        { "MJPEG camera", clipCamera(clip, true), false, true, true },
    };
    int fileNumber = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VirtualCameraFixture devices({ c.camera }, { microphone() });
        LocalSource source(320, 240, c.withMicrophone);
        ASSERT_GE(source.formats.formatIndex, 0);
        VxRecvEngine recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_EQ(hasAudio, c.withMicrophone);
        ASSERT_TRUE(firstPicture(recv));

        const std::string name = "local-" + std::to_string(++fileNumber) + ".mp4";
        ASSERT_TRUE(
            recv.startRecording(dir.path().toUtf8().constData(), name.c_str(), c.withAudio));
        ASSERT_TRUE(pumpUntil(
            recv, [&] { return recv.recordingStatistics().videoFramesTaken >= 40; }, 20s));
        EXPECT_TRUE(recv.stopRecording());
        EXPECT_FALSE(recv.recordingInterrupted());

        const VxRecordingStatistics stats = recv.recordingStatistics();
        const Probe probed = probe(dir.filePath(QString::fromStdString(name)).toStdString());
        ASSERT_TRUE(probed.readable) << probed.errors;
        const ProbedStream *video = probed.stream("video");
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->codec, "h264");
        EXPECT_EQ(video->pixelFormat, c.fullRange ? "yuvj420p" : "yuv420p");
        // Limited range is what a player assumes when the file says nothing.
        if (c.fullRange) {
            EXPECT_EQ(video->colorRange, "pc");
        } else {
            EXPECT_NE(video->colorRange, "pc");
        }
        // Every picture taken is in the file: the encoder gave back what it held at the end.
        EXPECT_EQ(video->frames, stats.videoFramesTaken);
        EXPECT_EQ(stats.videoFramesWritten, stats.videoFramesTaken);
        EXPECT_TRUE(probed.firstVideoFrameIsKey);
        EXPECT_NEAR(probed.firstVideoTime, 0.0, 0.1);

        const ProbedStream *audio = probed.stream("audio");
        if (c.withMicrophone && c.withAudio) {
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(audio->codec, "aac");
            EXPECT_GT(audio->frames, 0);
        } else {
            EXPECT_EQ(audio, nullptr);
            // Without sound the sound list is never opened, so nothing is taken from it.
            EXPECT_EQ(stats.audioFramesTaken, 0);
        }
        // The capture browser's thumbnail of the new file.
        DC_Function function;
        EXPECT_TRUE(function.createVideoThumbnail(
            dir.filePath(QString::fromStdString(name)).toUtf8().constData(),
            dir.filePath(QString::fromStdString(name + ".jpg")).toUtf8().constData()));
    }
}

TEST(Recording_Local, PicturesKeepTheirTimesAndSoundStaysInStep)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    VirtualCameraFixture devices({ patternCamera() }, { microphone() });
    LocalSource source(320, 240, true);
    VxRecvEngine recv(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    ASSERT_TRUE(firstPicture(recv));
    ASSERT_TRUE(recv.startRecording(dir.path().toUtf8().constData(), "timed.mp4", true));
    const auto started = Clock::now();
    pumpFor(recv, 2000ms);
    EXPECT_TRUE(recv.stopRecording());
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();

    const QString file = dir.filePath("timed.mp4");
    const auto duration = [&](const char *stream) {
        return runFfprobe({ "-v", "error", "-select_streams", stream, "-show_entries",
                              "stream=duration", "-of", "csv=p=0", file })
            .trimmed()
            .toDouble();
    };
    const double video = duration("v:0");
    const double audio = duration("a:0");
    // 30 pictures a second for about two seconds; the sound as long as the pictures.
    EXPECT_GT(video, 1.5);
    EXPECT_LT(video, wallSeconds + 0.2);
    EXPECT_NEAR(audio, video, 0.3);
}

TEST(Recording_Local, EveryPictureSentIsInTheFileOrCountedAsSkipped)
{
    // A camera that sends far more pictures than this computer decodes and encodes (a clip
    // delivered as fast as it is read, stamped at 30 a second): pictures are lost both ahead
    // of the decoders and at the encoder's hand-over. Each picture the camera sent over the
    // file's span is either in the file or counted as skipped, so the user is told the whole
    // loss.
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string clip = dir.filePath("flood.mjpeg").toStdString();
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 320, 240, 30));
    VirtualCameraFixture devices(
        { VirtualCameraFixture::clipCamera("Virtual FX200", kVendor, 0x6011, "virtual-2", clip,
            true, false, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30) }) });
    LocalSource source(320, 240, false);
    VxRecvEngine recv(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    ASSERT_TRUE(firstPicture(recv));
    ASSERT_TRUE(recv.startRecording(dir.path().toUtf8().constData(), "flood.mp4", true));
    pumpFor(recv, 1500ms);
    EXPECT_TRUE(recv.stopRecording());
    const VxRecordingStatistics stats = recv.recordingStatistics();

    const std::vector<double> pts = pictureTimes(dir.filePath("flood.mp4"));
    ASSERT_GT(pts.size(), 10u);
    const long long sent = std::llround((pts.back() - pts.front()) * 30) + 1;
    const long long inFile = static_cast<long long>(pts.size());
    EXPECT_GT(stats.videoFramesDropped, 0);
    EXPECT_EQ(inFile, stats.videoFramesTaken);
    // Pictures on their way when the recording started and stopped blur the edges a little.
    EXPECT_NEAR(inFile + stats.videoFramesDropped, sent, 20 + sent / 50)
        << inFile << " in the file, " << stats.videoFramesDropped << " counted as skipped";
}

TEST_F(RecordingStartTest, AnEncoderThatStartsSlowlyMakesNoPictureWait)
{
    // The hand-over holds about a second of these small pictures; the encoder takes one and a
    // half to start. Pictures are handed over only once it is ready (when the start returns),
    // so none waits for it and none is skipped: the file holds every picture from its first
    // to its last.
    {
        RecordingsStart slowly(1500ms);
        ASSERT_TRUE(start("slow.mp4"));
    }
    pumpFor(recv, 3000ms);
    EXPECT_TRUE(recv.stopRecording());
    const VxRecordingStatistics stats = recv.recordingStatistics();
    EXPECT_FALSE(recv.recordingInterrupted());

    const std::vector<double> pts = pictureTimes(dir.filePath("slow.mp4"));
    ASSERT_GT(pts.size(), 20u);
    EXPECT_EQ(stats.videoFramesDropped, 0);
    EXPECT_EQ(static_cast<int64_t>(pts.size()), stats.videoFramesTaken);
    // No gap: each picture follows the one before by one interval (a busy computer's camera
    // may itself leave one out now and then, which the file then shows as two intervals).
    int gaps = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        gaps += pts[i] - pts[i - 1] > 1.5 / 30;
    EXPECT_LE(gaps, 2) << pts.size() << " pictures over " << pts.back() - pts.front() << " s";
}

TEST_F(RecordingStartTest, AnEncoderThatCannotStartRefusesTheRecordingAndLeavesNoFile)
{
    // The start says so at once, rather than a recording that is cut short without a
    // picture; the next recording records as usual.
    {
        RecordingsStart failing(0ms, AVERROR_ENCODER_NOT_FOUND);
        EXPECT_FALSE(start("refused.mp4"));
    }
    EXPECT_FALSE(exists(dir.filePath("refused.mp4").toStdString()));
    EXPECT_FALSE(recv.recordingInterrupted());

    ASSERT_TRUE(start("next.mp4"));
    pumpFor(recv, 1500ms);
    EXPECT_TRUE(recv.stopRecording());
    const VxRecordingStatistics stats = recv.recordingStatistics();
    EXPECT_EQ(stats.videoFramesDropped, 0);
    const std::vector<double> pts = pictureTimes(dir.filePath("next.mp4"));
    EXPECT_GT(pts.size(), 20u);
    EXPECT_EQ(static_cast<int64_t>(pts.size()), stats.videoFramesTaken);
}

TEST(Recording_Local, ALostCameraEndsTheRecordingButKeepsEveryPictureItDelivered)
{
    kx::platform::installFfmpegLogHandler();
    StallLimit limit(1500);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string clip = dir.filePath("short.mjpeg").toStdString();
    // Two seconds of pictures, then the camera is gone (the clip does not loop).
    ASSERT_TRUE(VirtualCameraFixture::writeMjpegClip(clip, 320, 240, 60));
    VirtualCameraFixture devices({ clipCamera(clip, false) });
    LocalSource source(320, 240, false);
    VxRecvEngine recv(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    ASSERT_TRUE(firstPicture(recv));
    LogCapture log;
    ASSERT_TRUE(recv.startRecording(dir.path().toUtf8().constData(), "lost.mp4", true));
    ASSERT_TRUE(pumpUntil(
        recv, [&] { return recv.recordingInterrupted(); }, 20s));

    // Finished and kept before anyone stops it, with every picture the recorder took.
    const VxRecordingStatistics stats = recv.recordingStatistics();
    const std::string file = dir.filePath("lost.mp4").toStdString();
    const Probe probed = probe(file);
    ASSERT_TRUE(probed.readable) << probed.errors;
    EXPECT_GT(stats.videoFramesTaken, 30);
    EXPECT_EQ(probed.videoFrames(), stats.videoFramesTaken);
    EXPECT_TRUE(log.contains("The recording was cut short: the stream ended. Its file is kept."));
    DC_Video_Frame frame;
    EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);

    EXPECT_TRUE(recv.stopRecording());
    EXPECT_TRUE(recv.recordingInterrupted());
    EXPECT_EQ(recv.recordingWriteError(), 0); // a lost camera, no failed write
    EXPECT_TRUE(exists(file));
    // A new start on the lost stream is refused.
    EXPECT_FALSE(recv.startRecording(dir.path().toUtf8().constData(), "after.mp4", true));
}

TEST(Recording_Local, DestroyingWhileRecordingFinishesTheFile)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    VirtualCameraFixture devices({ patternCamera() }, { microphone() });
    LocalSource source(320, 240, true);
    auto recv = std::make_unique<DC_Recv>(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv->initialize(&hasAudio));
    ASSERT_TRUE(firstPicture(*recv));
    ASSERT_TRUE(recv->recordingStart(dir.path().toUtf8().constData(), "destroyed.mp4", true));
    EXPECT_FALSE(recv->recordingStart(dir.path().toUtf8().constData(), "second.mp4", true));
    pumpFor(*recv, 1500ms);

    DC_Recv *raw = recv.release();
    auto done = std::async(std::launch::async, [raw] { delete raw; });
    ASSERT_EQ(done.wait_for(15s), std::future_status::ready);

    const std::string file = dir.filePath("destroyed.mp4").toStdString();
    const Probe probed = probe(file);
    ASSERT_TRUE(probed.readable) << probed.errors;
    EXPECT_GT(probed.videoFrames(), 20);
    ASSERT_NE(probed.stream("audio"), nullptr);
    EXPECT_TRUE(hasBox(file, "mfra"));
    EXPECT_FALSE(exists(dir.filePath("second.mp4").toStdString()));
}
