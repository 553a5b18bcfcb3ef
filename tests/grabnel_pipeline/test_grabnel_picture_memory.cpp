// The memory of the preview's pictures: the colour converter's pictures come from a pool that
// gives a picture's memory out again only once nobody holds the picture; the renderer's image
// reads the frame in place and keeps it alive; the still grabber writes its bottom-up copy
// straight into its slot.

#include "BgraTestPicture.h"
#include "ConverterStage.h"
#include "GrabberStage.h"
#include "RendererStage.h"
#include "StillGrabberSlots.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/imgutils.h>
}

using namespace grabnel;
using grabnel::test::bgraPicture;

namespace {

// Keeps every sample it receives.
class Sink : public PipelineStage
{
public:
    Sink()
        : PipelineStage("sink", 1, 0)
    { }
    bool accepts(int, const MediaType &) const override { return true; }
    MediaType outputType(int) const override { return MediaType(); }
    void receive(int, const MediaSample &sample) override { samples.push_back(sample); }
    std::vector<MediaSample> samples;
};

// A converter whose output goes straight into a sink, without a pipeline.
struct Chain
{
    std::shared_ptr<ConverterStage> converter = std::make_shared<ConverterStage>();
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    Chain()
    {
        converter->outputPin(0)->setPeer(sink->inputPin(0));
        sink->inputPin(0)->setPeer(converter->outputPin(0));
    }
};

// A grey picture of a planar YUV format: every luma sample luma, chroma neutral.
MediaSample greyPicture(AVPixelFormat format, int width, int height, uint8_t luma)
{
    MediaSample sample = grabnel::test::allocatedPicture(format, width, height);
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(format);
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? height : AV_CEIL_RSHIFT(height, descriptor->log2_chroma_h);
        const int columns = plane == 0 ? width : AV_CEIL_RSHIFT(width, descriptor->log2_chroma_w);
        for (int y = 0; y < rows; ++y)
            std::memset(sample.frame->data[plane] + y * sample.frame->linesize[plane],
                plane == 0 ? luma : 128, size_t(columns));
    }
    return sample;
}

// The blue byte of the converted picture's first pixel (grey: all three are alike).
int firstBlue(const MediaSample &sample)
{
    return sample.frame->data[0][0];
}

} // namespace

TEST(GrabnelPictureMemory, ConverterFollowsEveryChangeOfSizeAndFormat)
{
    // Full-range and limited-range greys differ: a set-up kept across a format change shows.
    struct Case
    {
        AVPixelFormat format;
        int width;
        uint8_t luma;
        int blueLow;
        int blueHigh;
    };
    const Case cases[] = {
        { AV_PIX_FMT_YUVJ422P, 16, 255, 254, 255 },
        { AV_PIX_FMT_YUV422P, 16, 235, 254, 255 },
        { AV_PIX_FMT_YUV422P, 16, 16, 0, 1 },
        { AV_PIX_FMT_YUVJ422P, 16, 16, 15, 17 },
        { AV_PIX_FMT_YUVJ422P, 32, 128, 127, 129 },
        { AV_PIX_FMT_YUV420P, 32, 235, 254, 255 },
        { AV_PIX_FMT_YUVJ420P, 48, 0, 0, 1 },
    };
    Chain chain;
    ConverterStage &converter = *chain.converter;
    std::vector<MediaSample> &samples = chain.sink->samples;
    for (const Case &c : cases) {
        converter.receive(0, greyPicture(c.format, c.width, 8, c.luma));
        ASSERT_FALSE(samples.empty());
        const MediaSample &out = samples.back();
        SCOPED_TRACE(
            std::string(av_get_pix_fmt_name(c.format)) + " luma " + std::to_string(c.luma));
        EXPECT_EQ(out.frame->format, AV_PIX_FMT_BGRA);
        EXPECT_EQ(out.frame->width, c.width);
        EXPECT_EQ(out.frame->height, 8);
        EXPECT_GE(firstBlue(out), c.blueLow);
        EXPECT_LE(firstBlue(out), c.blueHigh);
        // The last pixel of the last row too: the whole picture is converted.
        const uint8_t *last = out.frame->data[0] + 7 * out.frame->linesize[0] + 4 * (c.width - 1);
        EXPECT_EQ(last[0], out.frame->data[0][0]);
        EXPECT_EQ(last[3], 0xFF);
    }
    EXPECT_EQ(samples.size(), std::size(cases));
}

TEST(GrabnelPictureMemory, ConvertedPictureKeepsItsMemoryWhileHeldAndGivesItBackAfter)
{
    Chain chain;
    ConverterStage &converter = *chain.converter;
    std::vector<MediaSample> &samples = chain.sink->samples;
    converter.receive(0, greyPicture(AV_PIX_FMT_YUVJ422P, 64, 16, 255));
    const MediaSample held = samples.front();
    const uint8_t *heldMemory = held.frame->data[0];
    samples.clear();
    // Later pictures never land in the held one's memory.
    for (int i = 0; i < 4; ++i) {
        converter.receive(0, greyPicture(AV_PIX_FMT_YUVJ422P, 64, 16, 0));
        EXPECT_NE(samples.back().frame->data[0], heldMemory);
        samples.clear();
    }
    EXPECT_GE(firstBlue(held), 254);
    // Let go, the memory is used again (no new allocation per picture).
    converter.receive(0, greyPicture(AV_PIX_FMT_YUVJ422P, 64, 16, 0));
    const uint8_t *reused = samples.back().frame->data[0];
    samples.clear();
    converter.receive(0, greyPicture(AV_PIX_FMT_YUVJ422P, 64, 16, 0));
    EXPECT_EQ(samples.back().frame->data[0], reused);
}

TEST(GrabnelPictureMemory, ConvertedPicturesOutliveTheConverter)
{
    std::vector<MediaSample> samples;
    {
        Chain chain;
        chain.converter->receive(0, greyPicture(AV_PIX_FMT_YUV420P, 32, 8, 235));
        samples = chain.sink->samples;
    }
    ASSERT_EQ(samples.size(), 1u);
    // Read under the address checker, a freed pool shows here.
    EXPECT_GE(firstBlue(samples.front()), 254);
    const uint8_t *last
        = samples.front().frame->data[0] + 7 * samples.front().frame->linesize[0] + 4 * 31;
    EXPECT_GE(last[2], 254);
}

TEST(GrabnelPictureMemory, RendererImageShowsTheFrameAndOutlivesFrameAndRenderer)
{
    // Widths whose rows are padded in the frame (3, 5) and ones that are not (16).
    for (const int width : { 3, 5, 16 }) {
        SCOPED_TRACE(width);
        QImage shown;
        {
            auto renderer = std::make_shared<RendererStage>();
            renderer->receive(0, bgraPicture(width, 4, 9));
            shown = renderer->latestPicture();
            EXPECT_EQ(renderer->framesDelivered(), 1);
        }
        // The sample, the renderer and its store are gone; the image still has the picture.
        ASSERT_EQ(shown.size(), QSize(width, 4));
        EXPECT_EQ(shown.format(), QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(shown.pixel(x, y), qRgb(9, y, x)) << x << "," << y;
        }
    }
}

TEST(GrabnelPictureMemory, WritingTheRendererImageLeavesTheFrameAlone)
{
    const MediaSample sample = bgraPicture(8, 2, 3);
    QImage image = wrapPicture(sample.frame);
    ASSERT_FALSE(image.isNull());
    image.setPixel(1, 1, qRgb(200, 100, 50));
    EXPECT_EQ(image.pixel(1, 1), qRgb(200, 100, 50));
    const uint8_t *pixel = sample.frame->data[0] + sample.frame->linesize[0] + 4;
    EXPECT_EQ(pixel[0], 1);
    EXPECT_EQ(pixel[1], 1);
    EXPECT_EQ(pixel[2], 3);
    // Frames that are not BGRA pictures give no image.
    EXPECT_TRUE(wrapPicture(nullptr).isNull());
    EXPECT_TRUE(wrapPicture(greyPicture(AV_PIX_FMT_YUV420P, 8, 2, 16).frame).isNull());
}

TEST(GrabnelPictureMemory, GrabberKeepsEveryPixelBottomUpForEveryRowWidth)
{
    // Widths around the four-pixel steps of the BGR rows, and a long odd one.
    for (const auto format : { GrabberStage::Format::Rgb24, GrabberStage::Format::Rgb32 }) {
        for (const int width : { 1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 101 }) {
            SCOPED_TRACE(std::to_string(width)
                + (format == GrabberStage::Format::Rgb24 ? " RGB24" : " RGB32"));
            StillGrabberSlots frameSlots;
            GrabberStage grabber(format, frameSlots);
            const int height = 3;
            grabber.receive(0, bgraPicture(width, height, 42));
            const size_t pixelBytes = format == GrabberStage::Format::Rgb24 ? 3 : 4;
            std::vector<uint8_t> still(size_t(width) * height * pixelBytes + 8, 0xEE);
            size_t copied = 0;
            ASSERT_TRUE(frameSlots.takeNewest(still.data(), still.size(), &copied));
            ASSERT_EQ(copied, size_t(width) * height * pixelBytes);
            for (int row = 0; row < height; ++row) {
                const int y = height - 1 - row;
                for (int x = 0; x < width; ++x) {
                    const uint8_t *p = still.data() + (size_t(row) * width + x) * pixelBytes;
                    ASSERT_EQ(p[0], uint8_t(x)) << x << "," << y;
                    ASSERT_EQ(p[1], uint8_t(y)) << x << "," << y;
                    ASSERT_EQ(p[2], 42) << x << "," << y;
                    if (pixelBytes == 4) {
                        ASSERT_EQ(p[3], 0xFF);
                    }
                }
            }
            // Nothing written past the frame.
            EXPECT_EQ(still[copied], 0xEE);
        }
    }
}

TEST(GrabnelPictureMemory, GrabberStillShowsThePictureAsItWasWhenItPassed)
{
    // A source may reuse its frame or its memory once a picture has gone through; a still asked
    // for afterwards must still show the picture as it was.
    struct Case
    {
        const char *name;
        std::function<void(MediaSample &)> afterPassing;
        bool ownMemory; // the frame points at memory no reference counts
    } cases[] = {
        { "frame emptied and filled with the next picture",
            [](MediaSample &sample) {
                av_frame_unref(sample.frame.get());
                MediaSample next = bgraPicture(6, 4, 99);
                av_frame_ref(sample.frame.get(), next.frame.get());
            },
            false },
        { "frame's unshared memory written over",
            [](MediaSample &sample) {
                std::memset(sample.frame->data[0], 0x11, size_t(sample.frame->linesize[0]) * 4);
            },
            true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StillGrabberSlots frameSlots;
        GrabberStage grabber(GrabberStage::Format::Rgb24, frameSlots);
        MediaSample sample = bgraPicture(6, 4, 42);
        std::vector<uint8_t> memory;
        if (c.ownMemory) {
            // The same picture in memory the frame does not own.
            const int stride = sample.frame->linesize[0];
            memory.assign(sample.frame->data[0], sample.frame->data[0] + stride * 4);
            av_buffer_unref(&sample.frame->buf[0]);
            sample.frame->data[0] = memory.data();
        }
        grabber.receive(0, sample);
        c.afterPassing(sample);
        std::vector<uint8_t> still(6 * 4 * 3);
        size_t copied = 0;
        ASSERT_TRUE(frameSlots.takeNewest(still.data(), still.size(), &copied));
        ASSERT_EQ(copied, still.size());
        for (size_t at = 0; at < still.size(); at += 3)
            ASSERT_EQ(still[at + 2], 42) << at;
    }
}
