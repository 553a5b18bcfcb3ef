#include "VxFFmpegJPEGEncoder.h"
#include "fixtures/TestPictures.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
}

#include <cstdlib>

using kx::test::FramePtr;
using kx::test::TestPictures;

namespace {

struct PacketDeleter
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

PacketPtr newPacket()
{
    return PacketPtr(av_packet_alloc());
}

void expectJpegMarkers(const AVPacket *packet)
{
    ASSERT_GT(packet->size, 4);
    EXPECT_EQ(packet->data[0], 0xFF);
    EXPECT_EQ(packet->data[1], 0xD8);
    EXPECT_EQ(packet->data[packet->size - 2], 0xFF);
    EXPECT_EQ(packet->data[packet->size - 1], 0xD9);
}

// Each bar's centre decodes back to the bar's colour.
void expectBars(const AVFrame *decoded, int width, int height, const char *label)
{
    FramePtr bgr = TestPictures::toBgr(decoded);
    ASSERT_TRUE(bgr);
    for (int bar = 0; bar < 8; ++bar) {
        uint8_t expected[3];
        TestPictures::barColour(bar, expected);
        const int x = (2 * bar + 1) * width / 16;
        const uint8_t *pixel = bgr->data[0] + (height / 2) * bgr->linesize[0] + 3 * x;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(pixel[c], expected[c], 12) << label << " bar " << bar << " channel " << c;
    }
}

} // namespace

TEST(JpegEncoder, InitFindsTheMjpegEncoder)
{
    VxFFmpegJPEGEncoder encoder;
    EXPECT_EQ(encoder.init(), 0);
}

// Every supported format gives a JPEG of the picture's size whose colours are those of the
// picture; limited-range pictures come out with true blacks and whites.
TEST(JpegEncoder, EncodesEachSupportedFormatFaithfully)
{
    struct Case
    {
        AVPixelFormat format;
        AVColorRange range; // AVCOL_RANGE_UNSPECIFIED: the pattern's own
        AVPixelFormat contextFormat;
    } cases[] = {
        { AV_PIX_FMT_YUV420P, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ420P },
        { AV_PIX_FMT_YUVJ420P, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ420P },
        { AV_PIX_FMT_YUV422P, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ422P },
        { AV_PIX_FMT_YUVJ422P, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ422P },
        { AV_PIX_FMT_NV12, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ420P },
    };
    for (const Case &c : cases) {
        const char *name = av_get_pix_fmt_name(c.format);
        for (const auto &[width, height] : { std::pair { 640, 480 }, std::pair { 1920, 1080 } }) {
            FramePtr picture = TestPictures::colourBars(c.format, width, height);
            ASSERT_TRUE(picture) << name;
            VxFFmpegJPEGEncoder encoder;
            ASSERT_EQ(encoder.init(), 0);
            PacketPtr jpeg = newPacket();
            ASSERT_EQ(encoder.encode(c.format, jpeg.get(), picture.get()), 0) << name;
            EXPECT_EQ(encoder.contextPixelFormat(), c.contextFormat) << name;
            expectJpegMarkers(jpeg.get());
            FramePtr decoded = TestPictures::decodeJpeg(jpeg->data, jpeg->size);
            ASSERT_TRUE(decoded) << name;
            EXPECT_EQ(decoded->width, width) << name;
            EXPECT_EQ(decoded->height, height) << name;
            expectBars(decoded.get(), width, height, name);
        }
    }
}

// A limited-range picture must not be written as if it were full range: black (16) has to come
// back as 0 and white (235) as 255. A picture that declares full range passes as it is.
TEST(JpegEncoder, LimitedRangeIsExpandedAndFullRangeKept)
{
    const auto halfBlackHalfWhite = [](int x, int) { return x < 160 ? 0 : 255; };
    for (AVPixelFormat format : { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_NV12 }) {
        FramePtr picture = TestPictures::grey(format, 320, 240, halfBlackHalfWhite);
        VxFFmpegJPEGEncoder encoder;
        ASSERT_EQ(encoder.init(), 0);
        PacketPtr jpeg = newPacket();
        ASSERT_EQ(encoder.encode(format, jpeg.get(), picture.get()), 0);
        FramePtr decoded = TestPictures::decodeJpeg(jpeg->data, jpeg->size);
        ASSERT_TRUE(decoded);
        EXPECT_LE(decoded->data[0][120 * decoded->linesize[0] + 40], 3)
            << av_get_pix_fmt_name(format);
        EXPECT_GE(decoded->data[0][120 * decoded->linesize[0] + 280], 252)
            << av_get_pix_fmt_name(format);
    }

    // Plain 4:2:0 that carries full-range samples (H.264 with its full-range flag).
    FramePtr picture = TestPictures::grey(AV_PIX_FMT_YUVJ420P, 320, 240, halfBlackHalfWhite);
    picture->format = AV_PIX_FMT_YUV420P;
    picture->color_range = AVCOL_RANGE_JPEG;
    VxFFmpegJPEGEncoder encoder;
    ASSERT_EQ(encoder.init(), 0);
    PacketPtr jpeg = newPacket();
    ASSERT_EQ(encoder.encode(AV_PIX_FMT_YUV420P, jpeg.get(), picture.get()), 0);
    FramePtr decoded = TestPictures::decodeJpeg(jpeg->data, jpeg->size);
    ASSERT_TRUE(decoded);
    EXPECT_LE(decoded->data[0][120 * decoded->linesize[0] + 40], 3);
    EXPECT_GE(decoded->data[0][120 * decoded->linesize[0] + 280], 252);
}

TEST(JpegEncoder, UnsupportedOrInconsistentInputFailsCleanly)
{
    VxFFmpegJPEGEncoder encoder;
    ASSERT_EQ(encoder.init(), 0);
    PacketPtr jpeg = newPacket();

    // Packed RGB, before any encoder context exists: nothing is made.
    FramePtr rgb = TestPictures::colourBars(AV_PIX_FMT_RGB24, 320, 240);
    EXPECT_EQ(encoder.encode(AV_PIX_FMT_RGB24, jpeg.get(), rgb.get()), -1);
    EXPECT_EQ(jpeg->size, 0);
    EXPECT_EQ(encoder.contextPixelFormat(), AV_PIX_FMT_NONE);
    EXPECT_EQ(encoder.contextOpenCount(), 0);

    // After a good still, a refused one leaves the context as it was and the packet empty.
    FramePtr yuv = TestPictures::colourBars(AV_PIX_FMT_YUVJ422P, 320, 240);
    ASSERT_EQ(encoder.encode(AV_PIX_FMT_YUVJ422P, jpeg.get(), yuv.get()), 0);
    for (AVPixelFormat format : { AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24, AV_PIX_FMT_GRAY8,
             AV_PIX_FMT_YUYV422, AV_PIX_FMT_VAAPI }) {
        FramePtr other = TestPictures::colourBars(AV_PIX_FMT_RGB24, 320, 240);
        other->format = format;
        EXPECT_EQ(encoder.encode(format, jpeg.get(), other.get()), -1)
            << av_get_pix_fmt_name(format);
        EXPECT_EQ(jpeg->size, 0);
    }
    EXPECT_EQ(encoder.contextPixelFormat(), AV_PIX_FMT_YUVJ422P);
    EXPECT_EQ(encoder.contextOpenCount(), 1);

    // A format argument that contradicts the picture's own format would misread its planes.
    FramePtr yuv420 = TestPictures::colourBars(AV_PIX_FMT_YUVJ420P, 320, 240);
    EXPECT_EQ(encoder.encode(AV_PIX_FMT_YUVJ422P, jpeg.get(), yuv420.get()), -1);
    // No picture, no packet, or an empty picture.
    EXPECT_EQ(encoder.encode(AV_PIX_FMT_YUVJ420P, jpeg.get(), nullptr), -1);
    EXPECT_EQ(encoder.encode(AV_PIX_FMT_YUVJ420P, nullptr, yuv420.get()), -1);
    FramePtr empty(av_frame_alloc());
    EXPECT_EQ(encoder.encode(AV_PIX_FMT_YUVJ420P, jpeg.get(), empty.get()), -1);
    // Without init there is no encoder to use.
    VxFFmpegJPEGEncoder uninitialised;
    EXPECT_EQ(uninitialised.encode(AV_PIX_FMT_YUVJ420P, jpeg.get(), yuv420.get()), -1);
}

// Stills of one stream reuse the encoder; a change of size or format remakes it once.
// The same picture (same timestamp) may be taken twice, as a frozen picture is.
TEST(JpegEncoder, ContextFollowsSizeAndFormatAndAcceptsRepeatedTimestamps)
{
    VxFFmpegJPEGEncoder encoder;
    ASSERT_EQ(encoder.init(), 0);
    struct Step
    {
        AVPixelFormat format;
        int width;
        int height;
        int opens;
    } steps[] = {
        { AV_PIX_FMT_YUVJ420P, 640, 480, 1 },
        { AV_PIX_FMT_YUVJ420P, 640, 480, 1 },
        { AV_PIX_FMT_YUVJ420P, 320, 240, 2 },
        { AV_PIX_FMT_YUVJ420P, 320, 240, 2 },
        { AV_PIX_FMT_YUV420P, 320, 240, 2 },
        { AV_PIX_FMT_YUVJ422P, 320, 240, 3 },
        { AV_PIX_FMT_YUVJ420P, 1280, 720, 4 },
    };
    for (const Step &s : steps) {
        FramePtr picture = TestPictures::colourBars(s.format, s.width, s.height);
        picture->pts = 1000; // every still carries the same camera timestamp
        PacketPtr jpeg = newPacket();
        ASSERT_EQ(encoder.encode(s.format, jpeg.get(), picture.get()), 0);
        EXPECT_EQ(encoder.contextOpenCount(), s.opens) << s.width << "x" << s.height;
        FramePtr decoded = TestPictures::decodeJpeg(jpeg->data, jpeg->size);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, s.width);
        EXPECT_EQ(decoded->height, s.height);
        EXPECT_EQ(picture->pts, 1000); // the caller's picture is not changed
    }
}
