#include "VxFFmpegSWDecoder.h"

#include "VxFrameList.h"
#include "VxPacketList.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <limits>

VxFFmpegSWDecoder::VxFFmpegSWDecoder(VxPacketList *packets, VxFrameList *videoFrames,
    VxFrameList *jpegFrames, VxFrameList *recordingFrames)
    : VxFFmpegDecoderBase(packets, videoFrames, jpegFrames, recordingFrames)
{ }

VxFFmpegSWDecoder::~VxFFmpegSWDecoder()
{
    sws_freeContext(converter_);
    // Pictures still held by a caller keep the pool alive until they are released.
    av_buffer_pool_uninit(&pool_);
}

int VxFFmpegSWDecoder::getPooledFrame(AVFrame *out, int width, int height, int format)
{
    const auto fmt = static_cast<AVPixelFormat>(format);
    const int bytes = av_image_get_buffer_size(fmt, width, height, 32);
    if (bytes <= 0)
        return bytes < 0 ? bytes : AVERROR(EINVAL);
    if (!pool_ || bytes != poolBytes_) {
        av_buffer_pool_uninit(&pool_);
        // Padded like FFmpeg's own buffers, so SIMD readers may overread the last line.
        pool_ = av_buffer_pool_init(
            static_cast<size_t>(bytes) + AV_INPUT_BUFFER_PADDING_SIZE, nullptr);
        poolBytes_ = pool_ ? bytes : 0;
        if (!pool_)
            return AVERROR(ENOMEM);
    }
    AVBufferRef *buffer = av_buffer_pool_get(pool_);
    if (!buffer)
        return AVERROR(ENOMEM);
    const int ret
        = av_image_fill_arrays(out->data, out->linesize, buffer->data, fmt, width, height, 32);
    if (ret < 0) {
        av_buffer_unref(&buffer);
        return ret;
    }
    out->buf[0] = buffer;
    out->width = width;
    out->height = height;
    out->format = format;
    return 0;
}

int VxFFmpegSWDecoder::convertToYuv420p(AVFrame *frame)
{
    converter_ = sws_getCachedContext(converter_, frame->width, frame->height,
        static_cast<AVPixelFormat>(frame->format), frame->width, frame->height, AV_PIX_FMT_YUV420P,
        SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter_) {
        qCDebug(kxCamrion, "sws_getContext fail!");
        return AVERROR(EINVAL);
    }
    AVFrame *converted = av_frame_alloc();
    if (!converted)
        return AVERROR(ENOMEM);
    int ret = getPooledFrame(converted, frame->width, frame->height, AV_PIX_FMT_YUV420P);
    if (ret >= 0) {
        const int lines = sws_scale(converter_, frame->data, frame->linesize, 0, frame->height,
            converted->data, converted->linesize);
        if (lines <= 0) {
            qCDebug(kxCamrion, "sws_scale fail!");
            ret = AVERROR(EINVAL);
        }
    }
    if (ret >= 0)
        ret = av_frame_copy_props(converted, frame);
    if (ret >= 0) {
        av_frame_unref(frame);
        av_frame_move_ref(frame, converted);
    }
    av_frame_free(&converted);
    return ret;
}

int VxFFmpegSWDecoder::finishFrame(AVFrame *frame)
{
    if (context_->codec_id == AV_CODEC_ID_RAWVIDEO && frame->width > 0
        && frame->format != AV_PIX_FMT_YUV420P) {
        if (convertToYuv420p(frame) < 0) {
            qCDebug(kxCamrion, "SWDecoder NG transfer");
            return -1;
        }
    }
    applyZoom(frame);
    return 0;
}

int VxFFmpegSWDecoder::run()
{
    if (!context_ || !stream_)
        return AVERROR(EINVAL); // not initialised
    const AVRational rate = av_guess_frame_rate(nullptr, stream_, nullptr);
    const AVRational timeBase = stream_->time_base;
    AVFrame *frame = av_frame_alloc();
    AVFrame *jpegRef = av_frame_alloc();
    AVFrame *recordingRef = av_frame_alloc();
    if (!frame || !jpegRef || !recordingRef) {
        av_frame_free(&frame);
        av_frame_free(&jpegRef);
        av_frame_free(&recordingRef);
        return AVERROR(ENOMEM);
    }

    const double duration = (rate.num && rate.den) ? static_cast<double>(rate.den) / rate.num : 0;
    double previousTime = 0;
    int ret = 0;
    while (isRunning()) {
        ret = decodeFrame(frame);
        if (ret < 0)
            break;
        if (ret == 0)
            continue;
        const double time = frame->pts == AV_NOPTS_VALUE
            ? std::numeric_limits<double>::quiet_NaN()
            : av_q2d(timeBase) * static_cast<double>(frame->pts);

        // The JPEG thread only needs a recent picture: never wait for it.
        if (jpegFrames_ && !jpegFrames_->isAborted() && av_frame_ref(jpegRef, frame) >= 0
            && !jpegFrames_->push(jpegRef, 0, duration, time)) {
            av_frame_unref(jpegRef);
            av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime);
        }
        if (recordingFrames_ && !recordingFrames_->isAborted()
            && av_frame_ref(recordingRef, frame) >= 0
            && !recordingFrames_->push(recordingRef, 1, duration, time)) {
            av_frame_unref(recordingRef);
            av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime);
        }
        if (!frames_->push(frame, 1, duration, time)) {
            av_frame_unref(frame);
            av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime);
        }
        previousTime = time;
    }
    av_log(nullptr, AV_LOG_ERROR, "leave decoder.\n");
    av_frame_free(&frame);
    av_frame_free(&jpegRef);
    av_frame_free(&recordingRef);
    return ret;
}
