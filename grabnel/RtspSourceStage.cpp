/*
 * Runs one network reading thread from launch to end. start() resets the flags and launches run(),
 * which opens the address, picks the video stream and passes its packets on until the stream ends,
 * falls silent or stop() is called. libavformat polls interrupt() while it blocks, and that is how
 * stop() and the silence limit reach a waiting read. Atomics carry the state between the reading
 * thread and its callers, while the mutex covers the address and sizes. The address has to be set
 * before start(), because run() copies it once.
 */
#include "RtspSourceStage.h"

#include "Grabnel.h"
#include "platform/FfmpegLimits.h"
#include "platform/Log.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <pthread.h>

namespace grabnel {

RtspSourceStage::RtspSourceStage(int silenceMs)
    : PipelineStage("rtsp source", 0, 1)
    , silenceMs_(silenceMs)
{ }

RtspSourceStage::~RtspSourceStage()
{
    stop();
}

int32_t RtspSourceStage::setParameters(int width, int height, const char *url)
{
    // An empty address is taken (no record was given yet): the stream then cannot be opened and
    // the link shows as lost. Any other address must be an RTSP one.
    if (!url || (*url && std::strncmp(url, "rtsp://", 7) != 0) || width < 0 || height < 0
        || width > GRABNEL_SHARING_MAX_SIDE || height > GRABNEL_SHARING_MAX_SIDE)
        return GRABNEL_E_INVALIDARG;
    // Everything was checked before anything is stored, so a refused call leaves the earlier
    // address and sizes in force.
    std::lock_guard<std::mutex> lock(mutex_);
    url_ = url;
    width_ = width;
    height_ = height;
    return GRABNEL_S_OK;
}

int32_t RtspSourceStage::linkState(int *state)
{
    if (!state)
        return GRABNEL_E_POINTER;
    *state = linkLost_;
    return GRABNEL_S_OK;
}

int32_t RtspSourceStage::decodeThreadState(int *state)
{
    if (!state)
        return GRABNEL_E_POINTER;
    *state = running_ ? 1 : 0;
    return GRABNEL_S_OK;
}

std::string RtspSourceStage::url() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return url_;
}

MediaType RtspSourceStage::outputType(int output) const
{
    if (output != 0)
        return MediaType();
    std::lock_guard<std::mutex> lock(mutex_);
    // Image sharing sends H.264; the packets carry their real parameters to the decoder.
    MediaType type;
    type.kind = MediaType::Kind::Packet;
    type.codec = AV_CODEC_ID_H264;
    type.width = width_;
    type.height = height_;
    return type;
}

void RtspSourceStage::start()
{
    // A thread that ended by itself stays joinable, and assigning a new std::thread over it would
    // terminate the program.
    if (thread_.joinable()) {
        if (running_)
            return;
        thread_.join(); // it ended by itself (a lost link)
    }
    stopping_ = false;
    linkLost_ = 0;
    streaming_ = false;
    // Silence is counted from here until the first packet; with the time left by an earlier run,
    // interrupt() could cancel the opening at once.
    lastDataMs_ = nowMs();
    // Set before the thread exists, so that a second start() straight after this one returns
    // early.
    running_ = true;
    thread_ = std::thread(&RtspSourceStage::run, this);
}

void RtspSourceStage::stop()
{
    // Raised before the join, so that interrupt() breaks off a blocked read instead of the join
    // waiting out the silence limit. Called on the reading thread itself, this only raises the
    // flag, since a thread cannot join itself.
    stopping_ = true;
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

int64_t RtspSourceStage::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returning 1 makes the blocked libavformat call fail. With a silence limit of 3000 ms, the wait
// for the first packet may last 10000 ms and each later gap 3000 ms; a limit of 20000 ms applies
// to both.
int RtspSourceStage::interrupt(void *opaque)
{
    auto *self = static_cast<RtspSourceStage *>(opaque);
    // Opening and probing a stream takes longer than the gap between two of its packets.
    const int64_t limit = self->streaming_ ? self->silenceMs_ : std::max(self->silenceMs_, kOpenMs);
    return self->stopping_ || self->nowMs() - self->lastDataMs_ > limit ? 1 : 0;
}

void RtspSourceStage::run()
{
    // Named, so that a profile or a per-thread CPU count can tell it apart.
    pthread_setname_np(pthread_self(), "kx-rtsp-client");
    // Its destructor covers each way out of run(). The lost link is recorded before running_
    // drops, so a caller that sees the thread ended also finds the link state settled; an end
    // asked for by stop() does not count as lost.
    struct Ended
    {
        RtspSourceStage *stage;
        ~Ended()
        {
            if (!stage->stopping_)
                stage->linkLost_ = 1;
            stage->running_ = false;
        }
    } ended { this };
    const std::string address = url();
    AVFormatContext *input = avformat_alloc_context();
    if (!input)
        return;
    input->interrupt_callback.callback = &RtspSourceStage::interrupt;
    input->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    // Microseconds: how long a socket operation may wait.
    av_dict_set_int(&options, "timeout", int64_t(std::max(silenceMs_, kOpenMs)) * 1000, 0);
    kx::platform::limitFfmpegAllocations();
    const int opened = avformat_open_input(&input, address.c_str(), nullptr, &options);
    av_dict_free(&options);
    // A failed open has already freed the context, so there is nothing to close here.
    if (opened < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(opened, text, sizeof text);
        qCWarning(kxGrabnel, "Cannot open the shared stream: %s", text);
        return;
    }
    int videoStream = -1;
    if (avformat_find_stream_info(input, nullptr) >= 0)
        videoStream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A copy of its own, because the samples share it and may outlive the input that is closed
    // below.
    auto parameters = makeParameters();
    if (videoStream < 0 || !parameters
        || avcodec_parameters_copy(parameters.get(), input->streams[videoStream]->codecpar) < 0) {
        qCWarning(kxGrabnel, "The shared stream holds no video");
        avformat_close_input(&input);
        return;
    }
    while (!stopping_) {
        // A new packet each round: the sample delivered below shares ownership of it, so it cannot
        // be reused for the next read.
        auto packet = makePacket();
        const int read = av_read_frame(input, packet.get());
        if (read == AVERROR(EAGAIN))
            continue;
        if (read < 0) {
            if (!stopping_)
                qCWarning(kxGrabnel, "The shared stream ended or went silent");
            break;
        }
        // Noted before the stream is checked, so packets of other streams, such as sound, also
        // count as a sign of life.
        lastDataMs_ = nowMs();
        streaming_ = true;
        if (packet->stream_index != videoStream)
            continue;
        MediaSample sample;
        sample.packet = packet;
        sample.parameters = parameters;
        deliver(0, sample);
    }
    avformat_close_input(&input);
}

} // namespace grabnel
