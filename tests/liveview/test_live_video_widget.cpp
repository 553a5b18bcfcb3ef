// The drawing surface of the live picture: colours, letterbox, sizes and the choice of path.
#include "DC_Types.h"
#include "LiveViewTestSupport.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/YuvConversion.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cstdlib>
#include <vector>

using kx::test::pictureStats;

namespace {

// A planar picture in memory with padded rows, as decoders hand them out.
struct TestFrame
{
    // These vectors own the bytes that frame.data points to. A copied TestFrame would still point
    // into the original's planes, so pass it by reference and keep it alive while its frame is in
    // use.
    std::vector<uint8_t> planes[3];
    DC_Video_Frame frame;

    TestFrame(int width, int height, int format, int y, int u, int v, int padding = 32)
    {
        const auto conversion = YuvConversion::forFrame(format, width, height);
        // Chroma sizes round up, so an odd picture still has a sample for its last column and row:
        // 1921x1081 in 4:2:0 gets chroma planes of 961x541. In 4:2:2 the chroma keeps the full
        // height.
        const int chromaWidth = (width + 1) >> conversion.chromaShiftX;
        const int chromaHeight = conversion.chromaShiftY ? (height + 1) >> 1 : height;
        const int widths[3] = { width, chromaWidth, chromaWidth };
        const int heights[3] = { height, chromaHeight, chromaHeight };
        const int values[3] = { y, u, v };
        for (int p = 0; p < 3; ++p) {
            // Padding makes the row stride larger than the visible width, for example 1312 bytes
            // for 1280 pixels. A reader that took the width for the stride would shear the
            // picture.
            frame.linesize[p] = widths[p] + padding;
            planes[p].assign(size_t(frame.linesize[p]) * heights[p], uint8_t(values[p]));
            frame.data[p] = planes[p].data();
        }
        frame.width = width;
        frame.height = height;
        frame.format = format;
    }

    // Paints the left half of the luma plane with another value.
    void setLeftLuma(int value)
    {
        // Steps by the stride, not the width, and leaves the chroma alone, so the left half keeps
        // its tint unless the caller changes that too.
        for (int row = 0; row < frame.height; ++row)
            std::fill_n(
                frame.data[0] + size_t(row) * frame.linesize[0], frame.width / 2, uint8_t(value));
    }
};

// What libswscale makes of one YUV sample for a pixel format.
std::array<int, 3> swscaleRgb(int format, int y, int u, int v)
{
    TestFrame frame(16, 16, format, y, u, v, 0);
    // The J formats differ from the plain ones only in range. The reference hands libswscale the
    // plain layout and states the range separately in sws_setColorspaceDetails.
    const bool full = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P;
    const AVPixelFormat source = format == AV_PIX_FMT_YUVJ420P ? AV_PIX_FMT_YUV420P
        : format == AV_PIX_FMT_YUVJ422P                        ? AV_PIX_FMT_YUV422P
                                                               : AVPixelFormat(format);
    SwsContext *sws = sws_getContext(16, 16, source, 16, 16, AV_PIX_FMT_RGB24,
        SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    // The last three values are neutral: brightness 0, and contrast and saturation 1.0 in 16.16
    // fixed point. The output is full-range RGB.
    sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU601), full ? 1 : 0,
        sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    std::vector<uint8_t> rgb(16 * 16 * 3);
    uint8_t *destination[4] = { rgb.data() };
    int stride[4] = { 16 * 3 };
    sws_scale(sws, frame.frame.data, frame.frame.linesize, 0, 16, destination, stride);
    sws_freeContext(sws);
    // Each plane holds a single value, so the first pixel stands for the whole picture.
    return { rgb[0], rgb[1], rgb[2] };
}

TEST(YuvConversion, ShaderMatrixAgreesWithSwscale)
{
    const int formats[]
        = { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P };
    // Greys come first, with 0 and 255 lying outside video range so that clamping is tested. Then
    // come strong colours, such as 82, 90, 240 for a video-range red, and chroma at both extremes.
    const int samples[][3] = { { 16, 128, 128 }, { 235, 128, 128 }, { 0, 128, 128 },
        { 255, 128, 128 }, { 82, 90, 240 }, { 145, 54, 34 }, { 41, 240, 110 }, { 170, 166, 16 },
        { 128, 0, 255 }, { 128, 255, 0 } };
    for (int format : formats) {
        // The size is HD while the reference uses the ITU-R 601 coefficients, so the matrix must
        // not switch to other coefficients for large pictures.
        const auto conversion = YuvConversion::forFrame(format, 1920, 1080);
        ASSERT_TRUE(conversion.supported) << format;
        for (const auto &s : samples) {
            const auto ours = conversion.toRgb(s[0], s[1], s[2]);
            const auto reference = swscaleRgb(format, s[0], s[1], s[2]);
            // Three levels per channel are allowed for rounding differences between the two
            // calculations.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(ours[c], reference[c], 3)
                    << "format " << format << " yuv " << s[0] << "," << s[1] << "," << s[2]
                    << " channel " << c;
        }
    }
}

TEST(YuvConversion, RangeAndSubsamplingPerFormat)
{
    struct Case
    {
        int format;
        bool supported;
        bool fullRange;
        int chromaShiftY;
    } cases[] = {
        { AV_PIX_FMT_YUV420P, true, false, 1 },
        { AV_PIX_FMT_YUV422P, true, false, 0 },
        { AV_PIX_FMT_YUVJ420P, true, true, 1 },
        { AV_PIX_FMT_YUVJ422P, true, true, 0 },
        { AV_PIX_FMT_NV12, false, false, 1 },
        { AV_PIX_FMT_RGB24, false, false, 1 },
    };
    for (const auto &c : cases) {
        const auto conversion = YuvConversion::forFrame(c.format, 640, 480);
        EXPECT_EQ(conversion.supported, c.supported) << c.format;
        // For an unsupported format the remaining fields carry no promise, so they are not
        // compared.
        if (!c.supported)
            continue;
        EXPECT_EQ(conversion.fullRange, c.fullRange) << c.format;
        EXPECT_EQ(conversion.chromaShiftY, c.chromaShiftY) << c.format;
        EXPECT_EQ(conversion.chromaShiftX, 1) << c.format;
    }
    // Video range: 16 is black and 235 white; JPEG range: 0 and 255.
    const auto video = YuvConversion::forFrame(AV_PIX_FMT_YUV420P, 640, 480);
    EXPECT_EQ(video.toRgb(16, 128, 128), (std::array<int, 3> { 0, 0, 0 }));
    // Video range stretches 219 steps to 255: (235 - 16) * 255 / 219 = 255.
    EXPECT_EQ(video.toRgb(235, 128, 128), (std::array<int, 3> { 255, 255, 255 }));
    const auto jpeg = YuvConversion::forFrame(AV_PIX_FMT_YUVJ420P, 640, 480);
    EXPECT_EQ(jpeg.toRgb(0, 128, 128), (std::array<int, 3> { 0, 0, 0 }));
    EXPECT_EQ(jpeg.toRgb(255, 128, 128), (std::array<int, 3> { 255, 255, 255 }));
}

TEST(LiveVideoWidget, PathIsOpenGLOnlyWhereUsableUnlessSoftwareIsAsked)
{
    using Path = LiveVideoWidget::RenderPath;
    // A request can only turn OpenGL down, never force it where it is unusable. Case and
    // surrounding spaces are ignored, and an unknown word counts as no request.
    struct Case
    {
        const char *request;
        bool usable;
        Path path;
    } cases[] = {
        { "", true, Path::OpenGL },
        { "opengl", true, Path::OpenGL },
        { "software", true, Path::Software },
        { " Software ", true, Path::Software },
        { "", false, Path::Software },
        { "opengl", false, Path::Software },
        { "anything", true, Path::OpenGL },
    };
    for (const auto &c : cases)
        EXPECT_EQ(LiveVideoWidget::choosePath(c.request, c.usable), c.path) << c.request;
    // The test platform has no OpenGL.
    EXPECT_FALSE(LiveVideoWidget::openGLUsable());
    EXPECT_EQ(LiveVideoWidget::defaultPath(), Path::Software);
}

TEST(LiveVideoWidget, LetterboxKeepsThePicturesAspectCentred)
{
    // Sizes and offsets round down. Here the height limits: 500 * 1920 / 1080 = 888.9 gives 888,
    // and (1000 - 888) / 2 = 56 is the left bar.
    EXPECT_EQ(LiveVideoWidget::letterbox({ 1000, 500 }, { 1920, 1080 }), QRect(56, 0, 888, 500));
    EXPECT_EQ(LiveVideoWidget::letterbox({ 800, 800 }, { 1920, 1080 }), QRect(0, 175, 800, 450));
    // The exact height is 574.875, cut to 574; the one spare row halves to an offset of 0, so it
    // ends up at the bottom.
    EXPECT_EQ(LiveVideoWidget::letterbox({ 1022, 575 }, { 1920, 1080 }), QRect(0, 0, 1022, 574));
    EXPECT_EQ(LiveVideoWidget::letterbox({ 640, 480 }, { 640, 480 }), QRect(0, 0, 640, 480));
    // A side of zero has no aspect to keep; the result is an empty rectangle, not a division by
    // zero.
    EXPECT_TRUE(LiveVideoWidget::letterbox({ 0, 480 }, { 640, 480 }).isEmpty());
    EXPECT_TRUE(LiveVideoWidget::letterbox({ 640, 480 }, { 0, 0 }).isEmpty());
}

class SoftwareSurface : public ::testing::Test
{
protected:
    SoftwareSurface()
        : surface(nullptr, LiveVideoWidget::RenderPath::Software)
    {
        // 400x300 is 4:3, so 16:9 pictures get bars. The widget must be shown, because
        // presentFrame() refuses frames while it is hidden.
        surface.resize(400, 300);
        surface.show();
    }
    // One fixed pixel format makes grabs comparable with each other as whole images.
    QImage grab() { return surface.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    LiveVideoWidget surface;
};

TEST_F(SoftwareSurface, DrawsTheFrameLetterboxedOnBlack)
{
    // A 16:9 picture in a 4:3 widget: bars above and below. Left half grey, right half red.
    TestFrame frame(1280, 720, AV_PIX_FMT_YUVJ420P, 128, 85, 255);
    frame.setLeftLuma(200);
    // The chroma planes are 640x360 for this 1280x720 picture, so their left half is 320 samples
    // wide and 360 rows high.
    for (int p = 1; p < 3; ++p) // the left half's chroma is neutral
        for (int row = 0; row < 360; ++row)
            std::fill_n(
                frame.frame.data[p] + size_t(row) * frame.frame.linesize[p], 320, uint8_t(128));
    int sizes = 0;
    QObject::connect(&surface, &LiveVideoWidget::pictureSizeChanged, [&] { ++sizes; });
    ASSERT_TRUE(surface.presentFrame(frame.frame));
    EXPECT_EQ(sizes, 1);
    // 400 * 720 / 1280 = 225 rows, and (300 - 225) / 2 = 37 above them.
    EXPECT_EQ(surface.pictureRect(), QRect(0, 37, 400, 225));

    const QImage image = grab();
    // The mask drops the unused top byte of RGB32 and leaves the colour.
    EXPECT_EQ(image.pixel(200, 10) & 0xffffff, 0u) << "bar above";
    EXPECT_EQ(image.pixel(200, 290) & 0xffffff, 0u) << "bar below";
    // Both sample points lie 100 pixels from the seam at 200, where scaling may blend the two
    // halves.
    const QRgb left = image.pixel(100, 150);
    EXPECT_NEAR(qRed(left), 200, 4);
    EXPECT_NEAR(qGreen(left), 200, 4);
    EXPECT_NEAR(qBlue(left), 200, 4);
    // This comparison checks the drawing, not the matrix, since both sides use the same
    // conversion. The two absolute limits at the end do not depend on it: for this sample red
    // clamps to 255 and green is about 52.
    const auto expected
        = YuvConversion::forFrame(AV_PIX_FMT_YUVJ420P, 1280, 720).toRgb(128, 85, 255);
    const QRgb right = image.pixel(300, 150);
    EXPECT_NEAR(qRed(right), expected[0], 4);
    EXPECT_NEAR(qGreen(right), expected[1], 4);
    EXPECT_NEAR(qBlue(right), expected[2], 4);
    EXPECT_GT(qRed(right), 200);
    EXPECT_LT(qGreen(right), 80);
}

TEST_F(SoftwareSurface, OddSizesLoseTheirLastColumnAndRow)
{
    TestFrame frame(1921, 1081, AV_PIX_FMT_YUV420P, 120, 128, 128);
    ASSERT_TRUE(surface.presentFrame(frame.frame));
    // The source is cut to even sides, so no chroma sample is shared with a column or row that
    // does not exist.
    EXPECT_EQ(surface.sourceRect(), QRect(0, 0, 1920, 1080));
}

TEST_F(SoftwareSurface, SizesFollowEachFrameBeyondUltraHd)
{
    // Frames larger than 3840 x 2160 and changing sizes are drawn whole, not clipped.
    struct Case
    {
        int width, height, format;
    } cases[] = { { 3840, 2160, AV_PIX_FMT_YUV420P }, { 4096, 2304, AV_PIX_FMT_YUVJ422P },
        { 5120, 2880, AV_PIX_FMT_YUV422P }, { 640, 480, AV_PIX_FMT_YUVJ420P } };
    int sizes = 0;
    QObject::connect(&surface, &LiveVideoWidget::pictureSizeChanged, [&] { ++sizes; });
    for (const auto &c : cases) {
        TestFrame frame(c.width, c.height, c.format, 180, 128, 128);
        ASSERT_TRUE(surface.presentFrame(frame.frame)) << c.width;
        EXPECT_EQ(surface.sourceRect(), QRect(0, 0, c.width, c.height));
        const QImage image = grab();
        const QRect picture = surface.pictureRect();
        // Grey over the whole picture, to its last row.
        const QRgb bottomRight = image.pixel(picture.right() - 1, picture.bottom() - 1);
        // A luma of 180 gives a grey of 180 in JPEG range and about 191 in video range, so 150
        // separates both clearly from the black of a missing row.
        EXPECT_GT(qGreen(bottomRight), 150) << c.width;
    }
    // Each size differs from the one before it, and the first from no picture at all, so every
    // frame signals once.
    EXPECT_EQ(sizes, 4);
}

TEST_F(SoftwareSurface, UnusableFramesKeepThePreviousPicture)
{
    TestFrame good(640, 480, AV_PIX_FMT_YUVJ420P, 200, 128, 128);
    ASSERT_TRUE(surface.presentFrame(good.frame));
    const QImage before = grab();

    // Built as three valid planes and only then relabelled, so the format is the one thing wrong
    // with it.
    TestFrame nv12(640, 480, AV_PIX_FMT_YUVJ420P, 30, 128, 128);
    nv12.frame.format = AV_PIX_FMT_NV12;
    // Cutting 1x1 to even sides leaves nothing to draw.
    TestFrame tiny(1, 1, AV_PIX_FMT_YUV420P, 30, 128, 128);
    TestFrame missingPlane(640, 480, AV_PIX_FMT_YUV420P, 30, 128, 128);
    missingPlane.frame.data[2] = nullptr;
    TestFrame shortRows(640, 480, AV_PIX_FMT_YUV420P, 30, 128, 128);
    // A stride of 100 bytes cannot hold a row of 640 luma samples.
    shortRows.frame.linesize[0] = 100;
    for (const DC_Video_Frame *frame :
        { &nv12.frame, &tiny.frame, &missingPlane.frame, &shortRows.frame })
        EXPECT_FALSE(surface.presentFrame(*frame));
    // The rejected frames have luma 30 against 200, so drawing any of them would change the grab.
    EXPECT_EQ(grab(), before);

    surface.hide();
    EXPECT_FALSE(surface.presentFrame(good.frame)) << "nothing is drawn while hidden";
}

TEST_F(SoftwareSurface, AFrameIsReadOnlyWhileItIsPresented)
{
    TestFrame frame(640, 360, AV_PIX_FMT_YUV420P, 180, 128, 128);
    ASSERT_TRUE(surface.presentFrame(frame.frame));
    // The library may reuse the buffers at once.
    for (auto &plane : frame.planes)
        std::fill(plane.begin(), plane.end(), uint8_t(0));
    // grab() paints after the buffers were overwritten, so the picture has to come from what the
    // widget kept. Only the picture area is measured: the bars take 75 of the 300 rows and would
    // pull the share down to 0.75.
    const auto stats = pictureStats(grab().copy(surface.pictureRect()));
    EXPECT_GT(stats.nonBlackShare, 0.99);
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
