#include "GrabberStage.h"

#include "StillGrabberSlots.h"
#include "platform/Log.h"

#include <cstring>

namespace grabnel {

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
        const size_t pixelBytes = format_ == Format::Rgb24 ? 3 : 4;
        const size_t rowBytes = size_t(frame->width) * pixelBytes;
        copy_.resize(rowBytes * size_t(frame->height));
        for (int y = 0; y < frame->height; ++y) {
            // Bottom-up: the picture's last row first.
            const uint8_t *in = frame->data[0] + ptrdiff_t(y) * frame->linesize[0];
            uint8_t *out = copy_.data() + size_t(frame->height - 1 - y) * rowBytes;
            if (format_ == Format::Rgb32) {
                std::memcpy(out, in, rowBytes);
                continue;
            }
            for (int x = 0; x < frame->width; ++x, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (!slots_.store(seconds, copy_.data(), copy_.size()))
            qCWarning(kxGrabnel, "No memory for a still of %zu bytes; the picture is dropped",
                copy_.size());
    }
    deliver(0, sample);
}

} // namespace grabnel
