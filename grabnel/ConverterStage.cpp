#include "ConverterStage.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace grabnel {

ConverterStage::ConverterStage(AVPixelFormat target)
    : PipelineStage("converter", 1, 1)
    , target_(target)
{ }

namespace {

// Row starts a SIMD conversion can rely on.
constexpr int kRowAlignment = 64;

} // namespace

ConverterStage::~ConverterStage()
{
    sws_freeContext(scaler_);
    // Pictures still held elsewhere keep their memory; the pool goes with the last of them.
    av_buffer_pool_uninit(&pool_);
}

bool ConverterStage::takeBuffer(AVFrame *frame, int width, int height)
{
    const int bytes = av_image_get_buffer_size(target_, width, height, kRowAlignment);
    if (bytes <= 0)
        return false;
    if (!pool_ || poolBytes_ != bytes) {
        av_buffer_pool_uninit(&pool_);
        pool_ = av_buffer_pool_init(size_t(bytes), nullptr);
        poolBytes_ = pool_ ? bytes : 0;
        if (!pool_)
            return false;
    }
    frame->buf[0] = av_buffer_pool_get(pool_);
    if (!frame->buf[0])
        return false;
    frame->format = target_;
    frame->width = width;
    frame->height = height;
    return av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, target_, width,
               height, kRowAlignment)
        >= 0;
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
        std::lock_guard<std::mutex> lock(mutex_);
        // sws_getCachedContext would set up again for every picture of a full-range (JPEG)
        // format, which it keeps under another name; the set-up is kept here by what it is for.
        if (!scaler_ || in->width != inWidth_ || in->height != inHeight_
            || in->format != inFormat_) {
            sws_freeContext(scaler_);
            scaler_ = sws_getContext(in->width, in->height, static_cast<AVPixelFormat>(in->format),
                in->width, in->height, target_, SWS_BILINEAR, nullptr, nullptr, nullptr);
            inWidth_ = scaler_ ? in->width : 0;
            inHeight_ = scaler_ ? in->height : 0;
            inFormat_ = scaler_ ? in->format : AV_PIX_FMT_NONE;
        }
        if (!scaler_ || !takeBuffer(out.get(), in->width, in->height))
            return;
        out->pts = in->pts;
        sws_scale(scaler_, in->data, in->linesize, 0, in->height, out->data, out->linesize);
        converted.frame = std::move(out);
    }
    deliver(0, converted);
}

} // namespace grabnel
