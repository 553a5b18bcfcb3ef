/*
 * Decodes video packets into pictures and offers each one to the JPEG, recording and main frame
 * lists, in that order. prepareCodec() settles how many codec contexts to use, codecOpened() opens
 * the extra ones, and run() picks the single loop or the parallel one. In parallel, packets are
 * numbered as they are taken, decoded side by side, then finished and handed out in number order.
 * That last stage runs under turnMutex_, so the converter, the buffer pool and the reference
 * frames serve one thread at a time.
 */
#include "VxFFmpegSWDecoder.h"

#include "VxFrameList.h"
#include "VxPacketList.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/buffer.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <sched.h>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Read once in the constructor, so a change reaches only decoders created afterwards. 0 leaves the
// choice to prepareCodec().
std::atomic<int> g_defaultParallelContexts { 0 };

} // namespace

VxFFmpegSWDecoder::VxFFmpegSWDecoder(VxPacketList *packets, VxFrameList *videoFrames,
    VxFrameList *jpegFrames, VxFrameList *recordingFrames)
    : VxFFmpegDecoderBase(packets, videoFrames, jpegFrames, recordingFrames)
    , requestedContexts_(g_defaultParallelContexts.load())
{ }

void VxFFmpegSWDecoder::setDefaultParallelContexts(int count)
{
    g_defaultParallelContexts = count > 0 ? count : 0;
}

VxFFmpegSWDecoder::~VxFFmpegSWDecoder()
{
    freeExtraContexts();
    // Pictures still held by a caller keep the pool alive until they are released.
    av_buffer_pool_uninit(&pool_);
}

// The affinity mask comes first because the process may be allowed fewer cores than the machine
// has. hardware_concurrency() may return 0 when it cannot tell, hence the lower bound of 1.
int VxFFmpegSWDecoder::availableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void VxFFmpegSWDecoder::freeExtraContexts()
{
    for (AVCodecContext *&context : extraContexts_)
        avcodec_free_context(&context);
    extraContexts_.clear();
}

int VxFFmpegSWDecoder::prepareCodec(
    AVCodecContext *context, const AVCodec *, AVDictionary **options)
{
    // Extra contexts from an earlier init() were opened for the old stream's parameters.
    freeExtraContexts();
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(context->codec_id);
    // Only when no picture refers to another can packets be spread over contexts that know nothing
    // of each other's pictures.
    const bool standsAlone = descriptor && (descriptor->props & AV_CODEC_PROP_INTRA_ONLY);
    const int cores = availableCores();
    // A requested count is used as it is. Otherwise one core gives one context, two cores give
    // two, and more cores give more, up to kMaxParallelContexts.
    int contexts = requestedContexts_;
    if (contexts <= 0)
        contexts = cores <= 1 ? 1 : std::clamp(cores, 2, kMaxParallelContexts);
    wantedContexts_ = standsAlone ? contexts : 1;
    // Codecs that match neither branch keep the "auto" thread setting from init(). For H.264, 32
    // cores give "16".
    if (wantedContexts_ > 1) {
        // Each context decodes its own pictures whole; threads inside it would only compete.
        av_dict_set(options, "threads", "1", 0);
        sharedPictures_.attach(context);
    } else if (context->codec_id == AV_CODEC_ID_H264) {
        // With low delay FFmpeg threads an H.264 picture by slices; one thread per core.
        av_dict_set(options, "threads", std::to_string(std::min(cores, 16)).c_str(), 0);
    }
    return 0;
}

// Runs before the extra context is opened, as prepareCodec() does for the first one, so that all
// of them are attached to the same sharedPictures_.
void VxFFmpegSWDecoder::prepareExtraContext(AVCodecContext *context)
{
    sharedPictures_.attach(context);
}

int VxFFmpegSWDecoder::codecOpened()
{
    // Counting starts at 1 because context_ is the first context. If opening fails at i = 2,
    // context_ and one extra remain, which is the 2 in the log line.
    for (int i = 1; i < wantedContexts_; ++i) {
        AVCodecContext *extra = nullptr;
        if (openExtraContext(&extra, "1") < 0) {
            // Fewer contexts still decode every picture, only slower.
            av_log(nullptr, AV_LOG_WARNING, "Decoding on %d contexts instead of %d.\n", i,
                wantedContexts_);
            break;
        }
        extraContexts_.push_back(extra);
    }
    return 0;
}

int VxFFmpegSWDecoder::getPooledFrame(AVFrame *out, int width, int height, int format)
{
    const auto fmt = static_cast<AVPixelFormat>(format);
    // Line sizes are rounded up to 32 bytes: 1920 x 1080 in YUV 4:2:0 needs 1920 * 1080 + 2 * 960
    // * 540 = 3110400 bytes.
    const int bytes = av_image_get_buffer_size(fmt, width, height, 32);
    if (bytes <= 0)
        return bytes < 0 ? bytes : AVERROR(EINVAL);
    // The pool serves a single buffer size. Pictures of another shape but equal byte count can
    // share it, as the planes are laid out anew for each picture.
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
    // The alignment must match the one used for the size above, or the planes could run past the
    // buffer.
    const int ret
        = av_image_fill_arrays(out->data, out->linesize, buffer->data, fmt, width, height, 32);
    if (ret < 0) {
        av_buffer_unref(&buffer);
        return ret;
    }
    // From here the frame owns the buffer, and releasing the frame's last reference returns it to
    // the pool.
    out->buf[0] = buffer;
    out->width = width;
    out->height = height;
    out->format = format;
    return 0;
}

// Replaces frame's picture only after every step has succeeded; on failure frame keeps its own
// picture and the caller decides what to do with it.
int VxFFmpegSWDecoder::convertToYuv420p(AVFrame *frame)
{
    // The range is given, not guessed from a full-range format's name, and the set-up is kept
    // while the input stays the same.
    if (!converter_.ensure(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
            frame->color_range == AVCOL_RANGE_JPEG, frame->width, frame->height, AV_PIX_FMT_YUV420P,
            false, SWS_FAST_BILINEAR)) {
        qCDebug(kxCamrion, "sws_getContext fail!");
        return AVERROR(EINVAL);
    }
    AVFrame *converted = av_frame_alloc();
    if (!converted)
        return AVERROR(ENOMEM);
    int ret = getPooledFrame(converted, frame->width, frame->height, AV_PIX_FMT_YUV420P);
    if (ret >= 0) {
        const int lines = converter_.convert(
            frame->data, frame->linesize, converted->data, converted->linesize);
        if (lines <= 0) {
            qCDebug(kxCamrion, "sws_scale fail!");
            ret = AVERROR(EINVAL);
        }
    }
    if (ret >= 0)
        ret = av_frame_copy_props(converted, frame);
    if (ret >= 0) {
        // av_frame_move_ref() overwrites its target without releasing it, so the old buffers have
        // to go first. It leaves converted empty, and the free below drops just the shell.
        av_frame_unref(frame);
        av_frame_move_ref(frame, converted);
    }
    av_frame_free(&converted);
    return ret;
}

// Conversion comes before the zoom, so the zoom sees raw video as YUV420P, and every list gets the
// zoomed picture. A negative result makes the caller drop the picture.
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

void VxFFmpegSWDecoder::handOut(AVFrame *frame, int64_t readTimeNs)
{
    // With a time base of 1/90000, pts 45000 is 0.5 s. A picture without a timestamp carries NaN.
    const double time = frame->pts == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN()
                                                     : timeBase_ * static_cast<double>(frame->pts);

    // The JPEG thread only needs a recent picture: never wait for it.
    if (jpegFrames_ && !jpegFrames_->isAborted() && jpegFrames_->isAccepting()
        && av_frame_ref(jpegRef_, frame) >= 0
        && !jpegFrames_->push(jpegRef_, 0, duration_, time, readTimeNs)) {
        av_frame_unref(jpegRef_);
        av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime_);
    }
    // Both side lists are served through references of their own before frame itself goes to the
    // main list, because frame may be given up there.
    if (recordingFrames_ && !recordingFrames_->isAborted()
        && av_frame_ref(recordingRef_, frame) >= 0
        && !recordingFrames_->push(recordingRef_, 1, duration_, time, readTimeNs)) {
        av_frame_unref(recordingRef_);
        av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime_);
    }
    if (!frames_->push(frame, 1, duration_, time, readTimeNs)) {
        av_frame_unref(frame);
        av_log(nullptr, AV_LOG_VERBOSE, "%f\n", time - previousTime_);
    }
    previousTime_ = time;
}

int VxFFmpegSWDecoder::run()
{
    if (!context_ || !stream_)
        return AVERROR(EINVAL); // not initialised
    const AVRational rate = av_guess_frame_rate(nullptr, stream_, nullptr);
    timeBase_ = av_q2d(stream_->time_base);
    // The duration is the inverse of the frame rate: 25/1 gives 0.04 s. An unknown rate gives 0.
    duration_ = (rate.num && rate.den) ? static_cast<double>(rate.den) / rate.num : 0;
    previousTime_ = 0;
    // handOut() uses these two frames for every picture, from whichever thread has the turn. They
    // can be freed below because runParallel() joins its helpers before returning.
    jpegRef_ = av_frame_alloc();
    recordingRef_ = av_frame_alloc();
    int ret = AVERROR(ENOMEM);
    if (jpegRef_ && recordingRef_)
        ret = extraContexts_.empty() ? runOneContext() : runParallel();
    av_log(nullptr, AV_LOG_ERROR, "leave decoder.\n");
    av_frame_free(&jpegRef_);
    av_frame_free(&recordingRef_);
    return ret;
}

int VxFFmpegSWDecoder::runOneContext()
{
    AVFrame *frame = av_frame_alloc();
    if (!frame)
        return AVERROR(ENOMEM);
    int ret = 0;
    while (isRunning()) {
        int64_t readTime = 0;
        // decodeFrame() has already called finishFrame(), so the picture arrives converted and
        // zoomed.
        ret = decodeFrame(frame, &readTime);
        if (ret < 0)
            break;
        if (ret == 0)
            continue;
        handOut(frame, readTime);
    }
    av_frame_free(&frame);
    return ret;
}

int VxFFmpegSWDecoder::runParallel()
{
    {
        std::lock_guard<std::mutex> take(takeMutex_);
        std::lock_guard<std::mutex> turn(turnMutex_);
        // Both counters must start equal, or the first packet would wait for a turn that never
        // comes.
        nextTaken_ = 0;
        nextTurn_ = 0;
    }
    std::vector<std::thread> helpers;
    for (AVCodecContext *context : extraContexts_) {
        try {
            helpers.emplace_back([this, context] { decodeInTurn(context); });
        } catch (const std::system_error &) {
            break; // the contexts that run take every packet between them
        }
    }
    // The calling thread works on context_ itself, so three extra contexts make four decoding
    // threads.
    decodeInTurn(context_);
    for (std::thread &helper : helpers)
        helper.join();
    return -1; // like one context: the loop ends when the list is aborted or running cleared
}

void VxFFmpegSWDecoder::decodeInTurn(AVCodecContext *context)
{
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Leaving before a number is taken keeps the other threads from waiting on this one.
    if (!packet || !frame) {
        av_packet_free(&packet);
        av_frame_free(&frame);
        return;
    }
    while (!stopping()) {
        uint64_t number = 0;
        int64_t readTime = 0;
        {
            // One context at a time waits for the next packet, and numbers it as it takes it.
            std::lock_guard<std::mutex> take(takeMutex_);
            // The wait for the mutex can last as long as another thread's pop(), so the stop
            // condition is checked again.
            if (stopping())
                break;
            if (!packets_->pop(packet, kPacketWaitMs, &readTime))
                continue;
            // Numbering under the same lock as the pop makes the numbers follow the packet order.
            number = nextTaken_++;
        }
        // A taken packet always gets its turn, decoded or not, so later pictures never wait
        // on it for ever.
        bool decoded = false;
        // Decoding holds neither mutex; this is the part that runs side by side.
        if (avcodec_send_packet(context, packet) >= 0)
            decoded = avcodec_receive_frame(context, frame) >= 0;
        av_packet_unref(packet);

        std::unique_lock<std::mutex> turn(turnMutex_);
        // If packet 6 is decoded before packet 5, its thread sleeps here until 5 has been handed
        // out and nextTurn_ becomes 6.
        turnCondition_.wait(turn, [&] { return nextTurn_ == number; });
        if (decoded) {
            // This path bypasses decodeFrame(), so it makes the noteDecoded() and finishFrame()
            // calls itself, in the same order.
            noteDecoded(frame);
            if (finishFrame(frame) >= 0)
                handOut(frame, readTime);
            av_frame_unref(frame);
        }
        ++nextTurn_;
        turn.unlock();
        // Each waiting thread waits for a different number; waking just one could pick the wrong
        // thread and leave the next in line asleep.
        turnCondition_.notify_all();
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
}
