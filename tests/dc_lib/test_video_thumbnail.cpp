/*
 * Drives DC_Function::createVideoThumbnail from outside, with a video path and a JPEG path. Each
 * test makes its input in the fixture's temporary folder, with ffmpeg or by writing raw bytes, and
 * checks the returned bool together with what is on disk. Where the picture matters, the JPEG is
 * read back and decoded for its size or brightness. The last test also probes FFmpeg's allocator
 * directly, after a thumbnail attempt in the same process.
 */
#include "DC_Function.h"
#include "fixtures/TestPictures.h"
#include "platform/FfmpegLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

extern "C" {
#include <libavutil/mem.h>
}

using kx::test::FramePtr;
using kx::test::TestPictures;

namespace {

class VideoThumbnail : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test writes to an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::string path(const char *name) const { return dir_.filePath(name).toStdString(); }

    // An H.264 MP4 of frames 320x240 whose frame n is a flat grey of brightness 20 + 30 n, so a
    // thumbnail shows which frame it was taken from.
    std::string makeNumberedVideo(const char *name, int frames, bool bFrames = false)
    {
        // The formula stays within 8 bits only up to frame 7 (20 + 30 * 7 = 230); frame 8 would
        // need 260. Brightness therefore identifies only the first eight frames.
        const std::string out = path(name);
        std::vector<std::string> args = { "-f", "lavfi", "-i",
            "color=c=black:s=320x240:r=30,format=gray,"
            "geq=lum='20+30*N',format=yuv420p",
            "-frames:v", std::to_string(frames), "-c:v", "libx264", "-crf", "5" };
        // Without B-frames, packets are stored in display order, so the sixth packet is also the
        // sixth picture.
        if (!bFrames)
            args.insert(args.end(), { "-bf", "0" });
        // ffmpeg applies options to the output named after them, so the path has to come last.
        args.push_back(out);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed encode is
        // recorded and the path is returned anyway.
        EXPECT_TRUE(TestPictures::runFfmpeg(args)) << "could not make " << out;
        return out;
    }

    QTemporaryDir dir_;
};

// The brightness of the thumbnail (middle pixel, full range) and its size.
FramePtr readThumbnail(const std::string &path)
{
    const std::vector<uint8_t> bytes = TestPictures::readFile(path);
    // A JPEG starts with FF D8 and ends with FF D9. The size test comes first, so the indexing
    // below stays in bounds for an empty or tiny file.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[bytes.size() - 2] != 0xFF
        || bytes[bytes.size() - 1] != 0xD9)
        return nullptr;
    return TestPictures::decodeJpeg(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

TEST_F(VideoThumbnail, ShowsTheSixthPicture)
{
    const std::string video = makeNumberedVideo("numbered.mp4", 30);
    const std::string jpeg = path("numbered.jpg");
    DC_Function function;
    ASSERT_TRUE(function.createVideoThumbnail(video.c_str(), jpeg.c_str()));
    FramePtr thumbnail = readThumbnail(jpeg);
    ASSERT_TRUE(thumbnail) << "not a JPEG";
    EXPECT_EQ(thumbnail->width, 320);
    EXPECT_EQ(thumbnail->height, 240);
    // Frame 5 has brightness 170; frames 4 and 6 would be 150 and 200.
    EXPECT_NEAR(TestPictures::brightnessAt(thumbnail.get(), 160, 120), 170, 6);
}

TEST_F(VideoThumbnail, OrdinaryRecordingWithReorderedPicturesGivesAThumbnail)
{
    // libx264 uses B-frames by default, so packets arrive in decoding order, and audio packets lie
    // between them. Only the size is checked here.
    const std::string video = path("testsrc.mp4");
    ASSERT_TRUE(TestPictures::runFfmpeg({ "-f", "lavfi", "-i", "testsrc2=s=640x360:r=30", "-f",
        "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v", "libx264", "-c:a",
        "aac", "-pix_fmt", "yuv420p", video }));
    const std::string jpeg = path("testsrc.jpg");
    DC_Function function;
    ASSERT_TRUE(function.createVideoThumbnail(video.c_str(), jpeg.c_str()));
    FramePtr thumbnail = readThumbnail(jpeg);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, 640);
    EXPECT_EQ(thumbnail->height, 360);
}

TEST_F(VideoThumbnail, FewerThanSixVideoPacketsGiveNone)
{
    // Five is the largest count that must still fail.
    for (int frames : { 1, 5 }) {
        const std::string video = makeNumberedVideo("short.mp4", frames);
        const std::string jpeg = path("short.jpg");
        DC_Function function;
        EXPECT_FALSE(function.createVideoThumbnail(video.c_str(), jpeg.c_str())) << frames;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(jpeg))) << frames;
    }
    // Six is enough.
    const std::string video = makeNumberedVideo("six.mp4", 6);
    DC_Function function;
    EXPECT_TRUE(function.createVideoThumbnail(video.c_str(), path("six.jpg").c_str()));
}

TEST_F(VideoThumbnail, BadArgumentsAndBadFilesFail)
{
    const std::string video = makeNumberedVideo("good.mp4", 10);
    const std::string jpeg = path("out.jpg");
    DC_Function function;
    EXPECT_FALSE(function.createVideoThumbnail(nullptr, jpeg.c_str()));
    EXPECT_FALSE(function.createVideoThumbnail(video.c_str(), nullptr));
    EXPECT_FALSE(function.createVideoThumbnail(nullptr, nullptr));

    EXPECT_FALSE(function.createVideoThumbnail(path("missing.mp4").c_str(), jpeg.c_str()));

    // Random bytes under a video name.
    QFile garbage(QString::fromStdString(path("garbage.mp4")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray noise(64 * 1024, '\0');
    // The bytes depend only on i, so every run tests the same file: i = 8 gives 63365 ^ 1 = 63364,
    // stored as 0x84.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) ^ (i >> 3));
    garbage.write(noise);
    garbage.close();
    EXPECT_FALSE(function.createVideoThumbnail(path("garbage.mp4").c_str(), jpeg.c_str()));

    // A recording cut off before its index was written.
    QFile whole(QString::fromStdString(video));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The MP4 muxer writes the index after the media data by default, so the first half cannot
    // hold a complete one.
    const QByteArray head = whole.read(whole.size() / 2);
    QFile cut(QString::fromStdString(path("cut.mp4")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(head);
    cut.close();
    EXPECT_FALSE(function.createVideoThumbnail(path("cut.mp4").c_str(), jpeg.c_str()));

    // An audio-only file has no picture to show.
    const std::string audio = path("audio.m4a");
    // Asserted, because a missing file would also give false and hide a failed encode.
    ASSERT_TRUE(TestPictures::runFfmpeg(
        { "-f", "lavfi", "-i", "sine=frequency=440", "-t", "1", "-c:a", "aac", audio }));
    EXPECT_FALSE(function.createVideoThumbnail(audio.c_str(), jpeg.c_str()));

    // All the failing calls above that name an output share this path, so one check covers them.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(jpeg)));

    // A JPEG path that cannot be written.
    EXPECT_FALSE(
        function.createVideoThumbnail(video.c_str(), path("no/such/folder/out.jpg").c_str()));
}

// An MP4 of 1.6 KB whose header claims a table of about 2 GB: FFmpeg is held to the process's
// allocation limit while it reads the file, and the file gives no thumbnail.
TEST_F(VideoThumbnail, AHeaderClaimingAHugeTableIsHeldToTheAllocationLimit)
{
    QFile lying(QString::fromStdString(path("lying.mp4")));
    QFile sample(QStringLiteral(KX_FUZZ_CORPUS_DIR "/video_files/mp4-claiming-a-huge-table"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lying.open(QIODevice::WriteOnly));
    lying.write(sample.readAll());
    lying.close();

    DC_Function function;
    EXPECT_FALSE(function.createVideoThumbnail(path("lying.mp4").c_str(), path("lying.jpg").c_str()));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("lying.jpg"))));

    // One byte over the limit must be refused.
    void *tooLarge = av_malloc(kx::platform::kFfmpegMaxAllocation + 1);
    EXPECT_EQ(tooLarge, nullptr);
    av_free(tooLarge);
    // 64 MiB must still be granted: a 3840x2160 picture at four bytes a pixel needs about 32 MiB.
    void *picture = av_malloc(std::size_t(64) << 20);
    EXPECT_NE(picture, nullptr);
    av_free(picture);
}
