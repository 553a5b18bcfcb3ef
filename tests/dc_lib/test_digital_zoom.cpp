#include "VxZoomState.h"
#include "fixtures/TestPictures.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using kx::test::FramePtr;
using kx::test::TestPictures;

namespace {

// Test patterns whose brightness tells where a pixel came from: x mod 256 across, y mod 256 down.
FramePtr xPattern(int width = 1920, int height = 1080, AVPixelFormat format = AV_PIX_FMT_YUVJ420P)
{
    return TestPictures::grey(format, width, height, [](int x, int) { return x % 256; });
}

FramePtr yPattern(int width = 1920, int height = 1080, AVPixelFormat format = AV_PIX_FMT_YUVJ420P)
{
    return TestPictures::grey(format, width, height, [](int, int y) { return y % 256; });
}

struct Crop
{
    int x, y, width, height;
};

void runCommand(VxZoomState &zoom, int command, int pictures, int width = 1920, int height = 1080)
{
    zoom.setCommand(command);
    for (int i = 0; i < pictures; ++i)
        zoom.step(width, height);
    zoom.setCommand(VxZoomState::Stop);
}

// Checks by pixel values that out shows the region crop of a picture, enlarged to out's size:
// along one axis, output position p must show source position crop + (p + 0.5) * scale - 0.5.
void expectShows(const AVFrame *out, Crop crop, bool alongX, const char *label)
{
    const int outSize = alongX ? out->width : out->height;
    const double scale = (alongX ? crop.width : crop.height) / static_cast<double>(outSize);
    const int origin = alongX ? crop.x : crop.y;
    int checked = 0;
    for (int p = 8; p < outSize - 8; p += outSize / 37) {
        const double source = origin + (p + 0.5) * scale - 0.5;
        const double expected = std::fmod(source, 256.0);
        if (expected < 4 || expected > 251)
            continue; // next to the pattern's wrap from 255 to 0
        const int value = alongX ? TestPictures::brightnessAt(out, p, out->height / 2)
                                 : TestPictures::brightnessAt(out, out->width / 2, p);
        EXPECT_NEAR(value, expected, 2.0) << label << (alongX ? " x=" : " y=") << p;
        ++checked;
    }
    EXPECT_GT(checked, 20) << label;
}

// Zooms an x and a y pattern with the zoom state as it stands and checks both axes.
void expectZoomedCrop(
    VxZoomState &zoom, Crop crop, const char *label, int width = 1920, int height = 1080)
{
    ASSERT_EQ(zoom.command(), VxZoomState::Stop);
    for (bool alongX : { true, false }) {
        FramePtr in = alongX ? xPattern(width, height) : yPattern(width, height);
        FramePtr out(av_frame_alloc());
        ASSERT_TRUE(zoom.apply(in.get(), out.get())) << label;
        ASSERT_EQ(out->width, width);
        ASSERT_EQ(out->height, height);
        ASSERT_EQ(out->format, AV_PIX_FMT_YUVJ420P);
        const VxZoomState::Geometry g = zoom.geometry();
        EXPECT_EQ(g.cropX, crop.x) << label;
        EXPECT_EQ(g.cropY, crop.y) << label;
        EXPECT_EQ(g.cropWidth, crop.width) << label;
        EXPECT_EQ(g.cropHeight, crop.height) << label;
        expectShows(out.get(), crop, alongX, label);
    }
}

} // namespace

TEST(DigitalZoom, FactorTableRunsFromOneToSixteenInSteps)
{
    EXPECT_EQ(VxZoomState::kFactorCount, 301);
    for (int k = 0; k < VxZoomState::kFactorCount; ++k)
        EXPECT_FLOAT_EQ(VxZoomState::factorAt(k), (100 + 5 * k) / 100.0f) << k;
    EXPECT_FLOAT_EQ(VxZoomState::factorAt(0), 1.00f);
    EXPECT_FLOAT_EQ(VxZoomState::factorAt(1), 1.05f);
    EXPECT_FLOAT_EQ(VxZoomState::factorAt(20), 2.00f);
    EXPECT_FLOAT_EQ(VxZoomState::factorAt(300), 16.00f);

    VxZoomState zoom;
    const VxZoomState::Geometry g = zoom.geometry();
    EXPECT_EQ(g.index, 0);
    EXPECT_FLOAT_EQ(g.factor, 1.0f);
    EXPECT_EQ(g.cropWidth, 960);
    EXPECT_EQ(g.cropHeight, 540);
    EXPECT_EQ(zoom.command(), VxZoomState::Stop);
}

TEST(DigitalZoom, ZoomInStopsAtSixteen)
{
    VxZoomState zoom;
    runCommand(zoom, VxZoomState::ZoomIn, 300);
    EXPECT_EQ(zoom.geometry().index, 300);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 16.00f);
    runCommand(zoom, VxZoomState::ZoomIn, 5);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 16.00f);
    // At 16.00 the region is 120 x 68 around the centre.
    expectZoomedCrop(zoom, { 900, 506, 120, 68 }, "16.00");

    runCommand(zoom, VxZoomState::ZoomOut, 1);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 15.95f);
    runCommand(zoom, VxZoomState::ZoomOut, 400);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 1.00f);
    EXPECT_EQ(zoom.geometry().index, 0);
}

TEST(DigitalZoom, FullHdAtTwoShowsTheCentreQuarter)
{
    VxZoomState zoom;
    runCommand(zoom, VxZoomState::ZoomIn, 20);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 2.00f);
    expectZoomedCrop(zoom, { 480, 270, 960, 540 }, "2.00");
}

// A command stays in force: each zoomed picture advances it by one step.
TEST(DigitalZoom, CommandAppliesOncePerPicture)
{
    VxZoomState zoom;
    zoom.setCommand(VxZoomState::ZoomIn);
    FramePtr in = xPattern(640, 360);
    for (int i = 1; i <= 4; ++i) {
        FramePtr out(av_frame_alloc());
        ASSERT_TRUE(zoom.apply(in.get(), out.get()));
        EXPECT_EQ(zoom.geometry().index, i);
    }
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 1.20f);
}

TEST(DigitalZoom, MovesStopAtThePictureEdges)
{
    VxZoomState zoom;
    // At 1.00 the region is the whole picture and no move has any effect.
    for (int command : { VxZoomState::MoveLeft, VxZoomState::MoveRight, VxZoomState::MoveUp,
             VxZoomState::MoveDown })
        runCommand(zoom, command, 3);
    EXPECT_EQ(zoom.geometry().moveCountX, 0);
    EXPECT_EQ(zoom.geometry().moveCountY, 0);
    expectZoomedCrop(zoom, { 0, 0, 1920, 1080 }, "1.00");

    // At 2.00 the step is 5 pixels: 96 steps right reach the right edge, a 97th is undone.
    runCommand(zoom, VxZoomState::ZoomIn, 20);
    struct Case
    {
        int command;
        int pictures;
        Crop crop;
        int moveCountX;
        int moveCountY;
    } cases[] = {
        { VxZoomState::MoveRight, 96, { 960, 270, 960, 540 }, 96, 0 },
        { VxZoomState::MoveRight, 1, { 960, 270, 960, 540 }, 96, 0 },
        { VxZoomState::MoveLeft, 192, { 0, 270, 960, 540 }, -96, 0 },
        { VxZoomState::MoveLeft, 3, { 0, 270, 960, 540 }, -96, 0 },
        { VxZoomState::MoveUp, 54, { 0, 0, 960, 540 }, -96, -54 },
        { VxZoomState::MoveUp, 2, { 0, 0, 960, 540 }, -96, -54 },
        { VxZoomState::MoveDown, 108, { 0, 540, 960, 540 }, -96, 54 },
        { VxZoomState::MoveDown, 1, { 0, 540, 960, 540 }, -96, 54 },
    };
    for (const Case &c : cases) {
        runCommand(zoom, c.command, c.pictures);
        const std::string label
            = "command " + std::to_string(c.command) + " x" + std::to_string(c.pictures);
        EXPECT_EQ(zoom.geometry().moveCountX, c.moveCountX) << label;
        EXPECT_EQ(zoom.geometry().moveCountY, c.moveCountY) << label;
        expectZoomedCrop(zoom, c.crop, label.c_str());
    }
}

TEST(DigitalZoom, HomeRecentresAndKeepsTheFactor)
{
    VxZoomState zoom;
    runCommand(zoom, VxZoomState::ZoomIn, 60);
    ASSERT_FLOAT_EQ(zoom.geometry().factor, 4.00f);
    runCommand(zoom, VxZoomState::MoveRight, 10);
    runCommand(zoom, VxZoomState::MoveDown, 5);
    expectZoomedCrop(zoom, { 720 + 50, 405 + 25, 480, 270 }, "moved at 4.00");

    zoom.home();
    expectZoomedCrop(zoom, { 720, 405, 480, 270 }, "home at 4.00");
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 4.00f);
    EXPECT_EQ(zoom.geometry().moveCountX, 0);
    EXPECT_EQ(zoom.geometry().moveCountY, 0);
}

// Switching zoom off resets it, so it starts at 1.00 when switched on again.
TEST(DigitalZoom, ResetReturnsToTheWholePicture)
{
    VxZoomState zoom;
    runCommand(zoom, VxZoomState::ZoomIn, 40);
    runCommand(zoom, VxZoomState::MoveLeft, 7);
    ASSERT_FLOAT_EQ(zoom.geometry().factor, 3.00f);

    zoom.reset();
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 1.00f);
    EXPECT_EQ(zoom.geometry().index, 0);
    EXPECT_EQ(zoom.geometry().moveCountX, 0);
    expectZoomedCrop(zoom, { 0, 0, 1920, 1080 }, "after reset");
    runCommand(zoom, VxZoomState::ZoomIn, 1);
    EXPECT_FLOAT_EQ(zoom.geometry().factor, 1.05f);
}

// Each zoomed picture owns its planes: a picture handed out is neither overwritten by the next
// zoomed picture nor freed with the zoom state.
TEST(DigitalZoom, ZoomedPictureOutlivesLaterPicturesAndTheZoomState)
{
    auto zoom = std::make_unique<VxZoomState>();
    runCommand(*zoom, VxZoomState::ZoomIn, 20);

    FramePtr first(av_frame_alloc());
    FramePtr in = xPattern();
    in->pts = 4711;
    ASSERT_TRUE(zoom->apply(in.get(), first.get()));
    EXPECT_EQ(first->pts, 4711);
    ASSERT_TRUE(first->buf[0]);
    const uint8_t *begin = first->buf[0]->data;
    const uint8_t *end = begin + first->buf[0]->size;
    for (int plane = 0; plane < 3; ++plane)
        EXPECT_TRUE(first->data[plane] >= begin && first->data[plane] < end) << plane;
    const std::vector<uint8_t> snapshot(begin, end);

    // Later pictures: other content, another factor, another position.
    std::vector<FramePtr> later;
    zoom->setCommand(VxZoomState::ZoomIn);
    for (int i = 0; i < 4; ++i) {
        FramePtr other = yPattern();
        FramePtr out(av_frame_alloc());
        ASSERT_TRUE(zoom->apply(other.get(), out.get()));
        EXPECT_NE(out->data[0], first->data[0]);
        later.push_back(std::move(out));
    }
    later.clear(); // their buffers go back to the pool and may be reused
    FramePtr again(av_frame_alloc());
    FramePtr other = yPattern();
    ASSERT_TRUE(zoom->apply(other.get(), again.get()));
    EXPECT_NE(again->data[0], first->data[0]);
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), first->buf[0]->data));

    zoom.reset();
    again.reset();
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), first->buf[0]->data));
    expectShows(first.get(), { 480, 270, 960, 540 }, true, "after the zoom state is gone");
}

TEST(DigitalZoom, AcceptsDecoderFormatsAndLeavesOthersAlone)
{
    for (AVPixelFormat format : { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P,
             AV_PIX_FMT_YUV422P, AV_PIX_FMT_NV12 }) {
        const char *name = av_get_pix_fmt_name(format);
        VxZoomState zoom;
        runCommand(zoom, VxZoomState::ZoomIn, 20, 1280, 720);
        FramePtr frame = xPattern(1280, 720, format);
        frame->pts = 99;
        ASSERT_TRUE(zoom.applyInPlace(frame.get())) << name;
        EXPECT_EQ(frame->format, AV_PIX_FMT_YUVJ420P) << name;
        EXPECT_EQ(frame->color_range, AVCOL_RANGE_JPEG) << name;
        EXPECT_EQ(frame->width, 1280);
        EXPECT_EQ(frame->height, 720);
        EXPECT_EQ(frame->pts, 99);
        expectShows(frame.get(), { 320, 180, 640, 360 }, true, name);
    }

    // A hardware surface cannot be read here: the picture passes unzoomed and unchanged.
    VxZoomState zoom;
    FramePtr surface = xPattern(640, 360);
    surface->format = AV_PIX_FMT_VAAPI;
    uint8_t *const plane0 = surface->data[0];
    EXPECT_FALSE(zoom.applyInPlace(surface.get()));
    EXPECT_EQ(surface->data[0], plane0);
    EXPECT_EQ(surface->format, AV_PIX_FMT_VAAPI);
    FramePtr out(av_frame_alloc());
    FramePtr empty(av_frame_alloc());
    EXPECT_FALSE(zoom.apply(empty.get(), out.get()));
    EXPECT_FALSE(out->buf[0]);
    EXPECT_FALSE(zoom.apply(nullptr, out.get()));
}

// A camera that changes its resolution keeps being zoomed at the new size.
TEST(DigitalZoom, FollowsAChangeOfPictureSize)
{
    VxZoomState zoom;
    runCommand(zoom, VxZoomState::ZoomIn, 20);
    expectZoomedCrop(zoom, { 480, 270, 960, 540 }, "1920x1080");
    expectZoomedCrop(zoom, { 160, 90, 320, 180 }, "640x360", 640, 360);
    expectZoomedCrop(zoom, { 480, 270, 960, 540 }, "1920x1080 again");
}

// The GUI thread sends commands, home and reset while the decode thread zooms: every crop the
// decode side computes lies inside the picture and every picture is zoomed.
TEST(DigitalZoom, CommandsFromAnotherThreadKeepTheCropInsideThePicture)
{
    VxZoomState zoom;
    std::atomic<bool> done { false };
    std::thread gui([&] {
        const int commands[] = { VxZoomState::ZoomIn, VxZoomState::MoveRight, VxZoomState::MoveDown,
            VxZoomState::ZoomIn, VxZoomState::MoveLeft, VxZoomState::MoveUp, VxZoomState::ZoomOut,
            VxZoomState::Stop };
        for (int i = 0; !done.load(); ++i) {
            zoom.setCommand(commands[i % 8]);
            if (i % 97 == 0)
                zoom.home();
            if (i % 389 == 0)
                zoom.reset();
            std::this_thread::yield();
        }
    });
    FramePtr in = xPattern(640, 360);
    for (int i = 0; i < 20000; ++i) {
        const VxZoomState::Geometry g = zoom.step(640, 360);
        ASSERT_GE(g.cropX, 0);
        ASSERT_GE(g.cropY, 0);
        ASSERT_LE(g.cropX + g.cropWidth, 640);
        ASSERT_LE(g.cropY + g.cropHeight, 360);
        if (i % 500 == 0) {
            FramePtr out(av_frame_alloc());
            ASSERT_TRUE(zoom.apply(in.get(), out.get()));
        }
    }
    done = true;
    gui.join();
}
