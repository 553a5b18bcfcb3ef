#include "ConverterStage.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace grabnel {

ConverterStage::ConverterStage(AVPixelFormat target)
    : PipelineStage("converter", 1, 1)
    , target_(target)
{ }

ConverterStage::~ConverterStage()
{
    sws_freeContext(scaler_);
}

bool ConverterStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame;
}

MediaType ConverterStage::outputType(int output) const
{
    MediaType type = inputType(0);
    if (output != 0 || type.kind != MediaType::Kind::Frame)
        return MediaType();
    type.pixelFormat = target_;
    return type;
}

void ConverterStage::receive(int, const MediaSample &sample)
{
    const AVFrame *in = sample.frame.get();
    if (!in || in->width <= 0 || in->height <= 0)
        return;
    MediaSample converted;
    if (in->format == target_) {
        converted = sample;
    } else {
        auto out = makeFrame();
        if (!out)
            return;
        out->format = target_;
        out->width = in->width;
        out->height = in->height;
        out->pts = in->pts;
        if (av_frame_get_buffer(out.get(), 0) < 0)
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        scaler_ = sws_getCachedContext(scaler_, in->width, in->height,
            static_cast<AVPixelFormat>(in->format), in->width, in->height, target_, SWS_BILINEAR,
            nullptr, nullptr, nullptr);
        if (!scaler_)
            return;
        sws_scale(scaler_, in->data, in->linesize, 0, in->height, out->data, out->linesize);
        converted.frame = std::move(out);
    }
    deliver(0, converted);
}

} // namespace grabnel
