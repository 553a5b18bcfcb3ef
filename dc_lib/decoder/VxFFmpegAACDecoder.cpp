/*
 * Turns audio packets into frames timed in samples and hands each one first to the recording list,
 * then to the audio list. Opening the codec creates a resampler for AAC only, and run() converts
 * frames exactly when that resampler exists. The base class's decodeFrame() calls finishFrame()
 * before it returns a frame, so run() can rely on a positive sample rate when it works out
 * seconds.
 */
#include "VxFFmpegAACDecoder.h"

#include "VxFrameList.h"
#include "VxPacketList.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <limits>

VxFFmpegAACDecoder::VxFFmpegAACDecoder(
    VxPacketList *packets, VxFrameList *audioFrames, VxFrameList *recordingFrames)
    : VxFFmpegDecoderBase(packets, audioFrames, nullptr, recordingFrames)
{ }

VxFFmpegAACDecoder::~VxFFmpegAACDecoder()
{
    swr_free(&resampler_);
    av_frame_free(&resampled_);
}

// init() may open another stream on the same object, so what the last one left is freed first. For
// codecs other than AAC the resampler stays null.
int VxFFmpegAACDecoder::codecOpened()
{
    nextPts_ = 0;
    swr_free(&resampler_);
    av_frame_free(&resampled_);
    if (context_->codec_id != AV_CODEC_ID_AAC)
        return 0;

    // An unspecified layout carries only a channel count, and the default layout for that count
    // stands in: 2 channels become stereo.
    AVChannelLayout layout {};
    if (context_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&layout, context_->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&layout, &context_->ch_layout) < 0)
        return AVERROR(ENOMEM);
    int ret = swr_alloc_set_opts2(&resampler_, &layout, AV_SAMPLE_FMT_S16, context_->sample_rate,
        &layout, context_->sample_fmt, context_->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    if (ret >= 0)
        ret = swr_init(resampler_);
    if (ret >= 0) {
        resampled_ = av_frame_alloc();
        if (!resampled_)
            ret = AVERROR(ENOMEM);
    }
    // Both members go back to null, since run() takes a non-null resampler as ready for use.
    if (ret < 0) {
        swr_free(&resampler_);
        av_frame_free(&resampled_);
    }
    return ret;
}

int VxFFmpegAACDecoder::finishFrame(AVFrame *frame)
{
    const int sampleRate = frame->sample_rate > 0 ? frame->sample_rate : context_->sample_rate;
    if (sampleRate <= 0)
        return -1;
    const AVRational samples { 1, sampleRate };
    // With a packet time base of 1/1000 and 48000 Hz, pts 500 becomes 24000; 1024 samples later
    // nextPts_ is 25024.
    if (frame->pts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(frame->pts, context_->pkt_timebase, samples);
    else
        frame->pts = nextPts_;
    // Also after a frame without a timestamp, so that two such frames never share one.
    nextPts_ = frame->pts + frame->nb_samples;
    frame->sample_rate = sampleRate;
    return 0;
}

void VxFFmpegAACDecoder::prepareOutput(const AVFrame *frame)
{
    // The emptied frame has no buffer, so swr_convert_frame() allocates a new one for each
    // conversion instead of writing over the last.
    av_frame_unref(resampled_);
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&resampled_->ch_layout, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&resampled_->ch_layout, &frame->ch_layout);
    resampled_->sample_rate = frame->sample_rate;
    resampled_->format = AV_SAMPLE_FMT_S16;
}

int VxFFmpegAACDecoder::resample(AVFrame *frame)
{
    prepareOutput(frame);
    int ret = swr_convert_frame(resampler_, resampled_, frame);
    if (ret == AVERROR_INPUT_CHANGED || ret == AVERROR_OUTPUT_CHANGED) {
        // The stream changed its layout or rate: follow it.
        swr_close(resampler_);
        prepareOutput(frame);
        ret = swr_config_frame(resampler_, resampled_, frame);
        if (ret >= 0)
            ret = swr_init(resampler_);
        if (ret >= 0)
            ret = swr_convert_frame(resampler_, resampled_, frame);
    }
    if (ret < 0) {
        av_frame_unref(resampled_);
        return ret;
    }
    // The conversion fills in samples only; run() reads the timestamp from resampled_, so it has
    // to be copied.
    av_frame_copy_props(resampled_, frame);
    return 0;
}

int VxFFmpegAACDecoder::run()
{
    if (!context_)
        return -1; // not initialised
    AVFrame *frame = av_frame_alloc();
    AVFrame *recordingRef = av_frame_alloc();
    if (!frame || !recordingRef) {
        av_frame_free(&frame);
        av_frame_free(&recordingRef);
        return -1;
    }
    while (isRunning()) {
        const int ret = decodeFrame(frame);
        if (ret < 0)
            break;
        if (ret == 0)
            continue;
        AVFrame *out = frame;
        if (resampler_) {
            const int converted = resample(frame);
            // A failed conversion loses only this frame: nextPts_ has already moved past it, so
            // later timestamps stay right.
            av_frame_unref(frame);
            if (converted < 0)
                continue;
            out = resampled_;
        }
        // Pts 24000 at 48000 Hz gives 0.5 s, and 1024 samples last about 0.0213 s.
        const double rate = out->sample_rate;
        const double time = out->pts == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN()
                                                       : static_cast<double>(out->pts) / rate;
        const double duration = out->nb_samples / rate;

        // The recording list gets its own reference, taken before out goes to the audio list. If
        // the reference or the push fails, the audio list still gets the frame.
        if (recordingFrames_ && !recordingFrames_->isAborted()
            && av_frame_ref(recordingRef, out) >= 0
            && !recordingFrames_->push(recordingRef, 1, duration, time)) {
            av_frame_unref(recordingRef);
            av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time);
        }
        if (!frames_->push(out, 1, duration, time)) {
            av_frame_unref(out);
            av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time);
        }
    }
    av_log(nullptr, AV_LOG_ERROR, "leave decoder.\n");
    av_frame_free(&frame);
    av_frame_free(&recordingRef);
    return -1;
}
