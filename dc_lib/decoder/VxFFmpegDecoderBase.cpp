#include "VxFFmpegDecoderBase.h"

#include "VxFrameList.h"
#include "VxPacketList.h"
#include "VxZoomState.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

VxFFmpegDecoderBase::VxFFmpegDecoderBase(VxPacketList *packets, VxFrameList *frames,
    VxFrameList *jpegFrames, VxFrameList *recordingFrames)
    : packets_(packets)
    , frames_(frames)
    , jpegFrames_(jpegFrames)
    , recordingFrames_(recordingFrames)
{ }

VxFFmpegDecoderBase::~VxFFmpegDecoderBase()
{
    freeCodec();
}

void VxFFmpegDecoderBase::freeCodec()
{
    avcodec_free_context(&context_);
    av_packet_free(&pending_);
    hasPending_ = false;
    readTimes_.clear();
    codec_ = nullptr;
}

int VxFFmpegDecoderBase::prepareCodec(AVCodecContext *, const AVCodec *, AVDictionary **)
{
    return 0;
}

int VxFFmpegDecoderBase::init(AVStream *stream)
{
    if (!stream || !stream->codecpar || !packets_ || !frames_)
        return -1;
    freeCodec();

    context_ = avcodec_alloc_context3(nullptr);
    pending_ = av_packet_alloc();
    if (!context_ || !pending_) {
        freeCodec();
        return AVERROR(ENOMEM);
    }
    int ret = avcodec_parameters_to_context(context_, stream->codecpar);
    if (ret < 0) {
        freeCodec();
        return ret;
    }
    context_->pkt_timebase = stream->time_base;

    codec_ = avcodec_find_decoder(context_->codec_id);
    if (!codec_) {
        av_log(nullptr, AV_LOG_WARNING, "No codec could be found with id %d\n",
            static_cast<int>(context_->codec_id));
        freeCodec();
        return AVERROR(EINVAL);
    }

    // FFmpeg hands out reference-counted frames by itself; only the threading and the low
    // delay are asked for.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    av_dict_set(&options, "flags", "low_delay", 0);
    stream_ = stream;
    ret = prepareCodec(context_, codec_, &options);
    if (ret >= 0)
        ret = avcodec_open2(context_, codec_, &options);
    if (ret >= 0) {
        const AVDictionaryEntry *left = av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX);
        if (left) {
            av_log(nullptr, AV_LOG_ERROR, "Option %s not found.\n", left->key);
            ret = AVERROR_OPTION_NOT_FOUND;
        }
    }
    av_dict_free(&options);
    if (ret >= 0)
        ret = codecOpened();
    if (ret < 0) {
        freeCodec();
        stream_ = nullptr;
        return ret;
    }
    // The reader may already be running on this stream: write only when it differs.
    if (stream->discard != AVDISCARD_DEFAULT)
        stream->discard = AVDISCARD_DEFAULT;
    return 0;
}

int VxFFmpegDecoderBase::openExtraContext(AVCodecContext **context, const char *threads)
{
    if (!stream_ || !codec_)
        return AVERROR(EINVAL);
    *context = avcodec_alloc_context3(codec_);
    if (!*context)
        return AVERROR(ENOMEM);
    int ret = avcodec_parameters_to_context(*context, stream_->codecpar);
    if (ret >= 0) {
        (*context)->pkt_timebase = stream_->time_base;
        prepareExtraContext(*context);
        AVDictionary *options = nullptr;
        av_dict_set(&options, "threads", threads, 0);
        av_dict_set(&options, "flags", "low_delay", 0);
        ret = avcodec_open2(*context, codec_, &options);
        av_dict_free(&options);
    }
    if (ret < 0)
        avcodec_free_context(context);
    return ret;
}

bool VxFFmpegDecoderBase::stopping() const
{
    return packets_->isAborted() || !running_;
}

void VxFFmpegDecoderBase::noteDecoded(AVFrame *frame)
{
    ++decodedFrames_;
    frame->pts = frame->best_effort_timestamp;
    frame->sample_aspect_ratio = av_guess_sample_aspect_ratio(nullptr, stream_, frame);
}

int64_t VxFFmpegDecoderBase::takeReadTime(int64_t pts)
{
    // Entries older than the match belong to packets whose pictures never came (broken ones):
    // they go with it. Without a match the oldest entry is the best guess.
    for (size_t i = 0; i < readTimes_.size(); ++i) {
        if (readTimes_[i].pts != pts)
            continue;
        const int64_t readTime = readTimes_[i].readTimeNs;
        readTimes_.erase(readTimes_.begin(), readTimes_.begin() + static_cast<long>(i) + 1);
        return readTime;
    }
    if (readTimes_.empty())
        return 0;
    const int64_t readTime = readTimes_.front().readTimeNs;
    readTimes_.pop_front();
    return readTime;
}

int VxFFmpegDecoderBase::decodeFrame(AVFrame *frame, int64_t *readTimeNs)
{
    // A codec holds only a few pictures; more entries mean pictures that never came.
    constexpr size_t kMaxReadTimes = 64;
    for (;;) {
        if (stopping())
            return -1;
        int ret = avcodec_receive_frame(context_, frame);
        if (ret == AVERROR_EOF)
            return 0;
        if (ret >= 0) {
            const int64_t readTime = takeReadTime(frame->pts);
            noteDecoded(frame);
            if (finishFrame(frame) < 0) {
                av_frame_unref(frame);
                continue;
            }
            if (readTimeNs)
                *readTimeNs = readTime;
            return 1;
        }
        if (ret != AVERROR(EAGAIN))
            continue; // a picture the codec could not decode: go on with the next one

        if (!hasPending_) {
            // Sleeps until the reader's push (or an abort); the bound only lets a cleared
            // running flag be seen without one.
            if (!packets_->pop(pending_, kPacketWaitMs, &pendingReadTimeNs_))
                continue;
            hasPending_ = true;
        }
        const int64_t pts = pending_->pts;
        ret = avcodec_send_packet(context_, pending_);
        if (ret == AVERROR(EAGAIN)) {
            av_log(nullptr, AV_LOG_ERROR,
                "Receive_frame and send_packet both returned EAGAIN, which is an API "
                "violation.\n");
            continue;
        }
        if (ret >= 0) {
            if (readTimes_.size() >= kMaxReadTimes)
                readTimes_.pop_front();
            readTimes_.push_back({ pts, pendingReadTimeNs_ });
        }
        // Packets the codec refuses for other reasons are dropped.
        av_packet_unref(pending_);
        hasPending_ = false;
    }
}

void VxFFmpegDecoderBase::applyZoom(AVFrame *frame)
{
    if (!zoomEnabled_)
        return;
    VxZoomState *zoom = zoomState_.load();
    if (zoom)
        zoom->applyInPlace(frame); // a picture it cannot zoom passes unzoomed
}
