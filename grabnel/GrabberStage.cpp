#include "GrabberStage.h"

#include "StillGrabberSlots.h"
#include "platform/Log.h"

#include <QtGlobal>
#include <cstring>

namespace grabnel {

namespace {

uint32_t load32(const uint8_t *at)
{
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

void store32(uint8_t *at, uint32_t value)
{
    std::memcpy(at, &value, 4);
}

// One row of BGRA pixels as BGR bytes: four pixels (16 bytes in, 12 out) at a time in 32-bit
// words of the machine's little-endian order, the rest byte by byte.
void bgraToBgr(const uint8_t *in, uint8_t *out, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 16, out += 12) {
        const uint32_t p0 = load32(in);
        const uint32_t p1 = load32(in + 4);
        const uint32_t p2 = load32(in + 8);
        const uint32_t p3 = load32(in + 12);
        store32(out, (p0 & 0xFFFFFFu) | (p1 << 24));
        store32(out + 4, ((p1 >> 8) & 0xFFFFu) | (p2 << 16));
        store32(out + 8, ((p2 >> 16) & 0xFFu) | (p3 << 8));
    }
    for (; x < width; ++x, in += 4, out += 3) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
}

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the BGR rows are put together little-endian");

} // namespace

GrabberStage::GrabberStage(Format format, StillGrabberSlots &frameSlots)
    : PipelineStage("grabber", 1, 1)
    , format_(format)
    , slots_(frameSlots)
{ }

bool GrabberStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame && type.pixelFormat == AV_PIX_FMT_BGRA;
}

MediaType GrabberStage::outputType(int output) const
{
    return output == 0 ? inputType(0) : MediaType();
}

void GrabberStage::receive(int, const MediaSample &sample)
{
    const AVFrame *frame = sample.frame.get();
    if (frame && frame->format == AV_PIX_FMT_BGRA && frame->width > 0 && frame->height > 0) {
        // The slot holds its own reference to the picture (pictures are not changed once sent
        // on) and turns it into the still's layout only when a still is asked for.
        std::shared_ptr<AVFrame> held = makeFrame();
        if (!held || av_frame_ref(held.get(), frame) < 0) {
            qCWarning(kxGrabnel, "No memory to keep a still; the picture is dropped");
        } else {
            const size_t pixelBytes = format_ == Format::Rgb24 ? 3 : 4;
            const size_t rowBytes = size_t(held->width) * pixelBytes;
            const bool rgb32 = format_ == Format::Rgb32;
            const auto writeBottomUp = [held, rowBytes, rgb32](uint8_t *copy) {
                for (int y = 0; y < held->height; ++y) {
                    // Bottom-up: the picture's last row first.
                    const uint8_t *in = held->data[0] + ptrdiff_t(y) * held->linesize[0];
                    uint8_t *out = copy + size_t(held->height - 1 - y) * rowBytes;
                    if (rgb32)
                        std::memcpy(out, in, rowBytes);
                    else
                        bgraToBgr(in, out, held->width);
                }
            };
            const double seconds
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_)
                      .count();
            slots_.fill(seconds, rowBytes * size_t(held->height), writeBottomUp);
        }
    }
    deliver(0, sample);
}

} // namespace grabnel
