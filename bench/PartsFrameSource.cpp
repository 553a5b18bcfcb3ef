/*
 * Runs the receiver and a decoder as separate parts, to time the stages of a picture's way. A
 * reader thread fills a packet list, a decode thread turns packets into pictures, and next pops
 * them. With stamping on, a relay thread sits between reader and decoder, notes when each packet
 * was read and keeps copies for decodeTimesNs. The notes are keyed by timestamp and guarded by
 * stampMutex_. stop ends the threads in a fixed order before it releases what they use.
 */
#include "PartsFrameSource.h"

#include "BenchMeasure.h"
#include "VxFFmpegReceiver.h"
#include "VxFrameList.h"
#include "VxInputDescription.h"
#include "VxPacketList.h"
#include "decoder/VxFFmpegSWDecoder.h"
#include "decoder/VxVAAPIDecoder.h"
#include "platform/CaptureInput.h"

#include <ctime>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {

// Packets kept for the decode-time run: enough for a steady picture, bounded in memory.
constexpr size_t kMaxKeptPackets = 900;
// The relay's wait: long, so that it never wakes without a packet (an abort ends the wait at
// once).
constexpr unsigned kRelayWaitMs = 200;

// This clock belongs to the calling thread, so the difference of two readings means something only
// when the same thread took both.
int64_t threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

PartsFrameSource::PartsFrameSource(BenchInput input, bool stampPackets)
    : input_(std::move(input))
    , stampPackets_(stampPackets)
{ }

PartsFrameSource::~PartsFrameSource()
{
    // Joins the relay first, since it still adds to kept_ while it runs.
    stop();
    for (AVPacket *packet : kept_)
        av_packet_free(&packet);
    avcodec_parameters_free(&videoParameters_);
    av_frame_free(&handout_);
}

std::string PartsFrameSource::name() const
{
    return std::string("receiver+decoder (") + (hardware_ ? "VAAPI" : "software") + ")";
}

bool PartsFrameSource::start(std::string *error)
{
    // Capacities as the engine has them.
    videoPackets_ = std::make_unique<VxPacketList>(10);
    audioPackets_ = std::make_unique<VxPacketList>(3);
    recordingPackets_ = std::make_unique<VxPacketList>(30);
    readPackets_ = std::make_unique<VxPacketList>(10);
    videoFrames_ = std::make_unique<VxFrameList>(10);
    jpegFrames_ = std::make_unique<VxFrameList>(3);
    for (VxPacketList *list :
        { videoPackets_.get(), audioPackets_.get(), recordingPackets_.get(), readPackets_.get() })
        list->init();
    videoFrames_->init();
    jpegFrames_->init();
    // Nothing here takes stills or recording packets out of their lists, so the one is told not to
    // accept and the other is aborted at once.
    jpegFrames_->setAccepting(false);
    recordingPackets_->abort();
    handout_ = av_frame_alloc();
    if (stampPackets_) {
        videoPackets_->setPopListener([this](const AVPacket &packet) {
            // Both clocks are read before the lock, so a wait for the mutex does not count as part
            // of the stage.
            const int64_t now = BenchMeasure::nowNs();
            const int64_t cpu = threadCpuNs();
            std::lock_guard<std::mutex> lock(stampMutex_);
            Stages &stages = stages_[packet.pts];
            stages.takenNs = now;
            stages.takenCpuNs = cpu;
        });
        // The list hands pictures out in the order it accepted them, and the listener hears
        // only accepted ones: the oldest note belongs to the next picture popped.
        videoFrames_->setPushListener([this] {
            const int64_t now = BenchMeasure::nowNs();
            const int64_t cpu = threadCpuNs();
            std::lock_guard<std::mutex> lock(stampMutex_);
            landed_.emplace_back(now, cpu);
        });
    }

    // With stamping on, the receiver fills readPackets_ and the relay passes the packets on;
    // otherwise it feeds the decoder's list directly.
    receiver_ = std::make_unique<VxFFmpegReceiver>(
        stampPackets_ ? readPackets_.get() : videoPackets_.get(), audioPackets_.get(),
        recordingPackets_.get());
    VxInputDescription description;
    bool opened = false;
    if (input_.kind == BenchInput::Kind::Network) {
        description.sourceType = 1;
        description.networkUrl = input_.url;
        opened = receiver_->openNetwork(&inputContext_, &description);
    } else {
        description.sourceType = 0;
        description.localInput = "video=" + input_.deviceName;
        description.videoSize = input_.videoSize;
        description.frameRate = input_.frameRate;
        description.codecId = input_.codecId;
        opened = receiver_->openLocal(&inputContext_, &description);
    }
    if (!opened || !description.videoStream) {
        *error = "the input did not open";
        return false;
    }
    // A copy, because stop closes the input that owns the stream, while decodeTimesNs can still
    // need the parameters afterwards.
    videoParameters_ = avcodec_parameters_alloc();
    avcodec_parameters_copy(videoParameters_, description.videoStream->codecpar);

    auto hardware = std::make_unique<VxVAAPIDecoder>(
        videoPackets_.get(), videoFrames_.get(), jpegFrames_.get(), nullptr);
    // Hardware is tried first. If it does not start, that decoder is destroyed before the software
    // one is attached to the same lists.
    if (hardware->init(description.videoStream) == 0) {
        decoder_ = std::move(hardware);
        hardware_ = true;
    } else {
        hardware.reset();
        decoder_ = std::make_unique<VxFFmpegSWDecoder>(
            videoPackets_.get(), videoFrames_.get(), jpegFrames_.get(), nullptr);
        if (decoder_->init(description.videoStream) != 0) {
            *error = "no decoder for the video stream";
            return false;
        }
    }

    started_ = true;
    // ended_ is set only after the receiver has returned, which lets next tell the end of the
    // input from a pause.
    reader_ = std::thread([this] {
        receiver_->run();
        receiver_->stop();
        ended_ = true;
    });
    if (stampPackets_)
        relay_ = std::thread(&PartsFrameSource::relay, this);
    // Set before the thread begins, so that run cannot start ahead of its running flag.
    decoder_->setRunning(true);
    decode_ = std::thread([this] {
        decoder_->run();
        decoder_->setRunning(false);
    });
    return true;
}

void PartsFrameSource::relay()
{
    AVPacket *packet = av_packet_alloc();
    // Sleeps until the reader's push; stop() aborts the list, which wakes it.
    while (!stopping_) {
        // A wait that ends without a packet leads back to the test of stopping_.
        if (!readPackets_->pop(packet, kRelayWaitMs))
            continue;
        const int64_t now = BenchMeasure::nowNs();
        {
            std::lock_guard<std::mutex> lock(stampMutex_);
            // emplace keeps the first read time when a timestamp repeats, whereas the later stages
            // overwrite theirs.
            readNs_.emplace(packet->pts, now);
            // At 30 packets per second the limit of 900 covers the first 30 seconds. The clone
            // holds its own reference to the data, so it outlives the packet passed on.
            if (kept_.size() < kMaxKeptPackets)
                kept_.push_back(av_packet_clone(packet));
        }
        // The reader would wait 1 ms and then drop the packet; so does the relay.
        if (!videoPackets_->push(packet))
            av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

IBenchFrameSource::Result PartsFrameSource::next(unsigned timeoutMs, Picture *picture)
{
    if (!started_)
        return Ended;
    // Pictures still waiting after the input has ended are handed out first; Ended needs both a
    // finished reader and an empty list.
    if (!videoFrames_->pop(handout_, nullptr, nullptr, timeoutMs))
        return ended_ && videoFrames_->size() == 0 ? Ended : TimedOut;
    picture->handoutNs = BenchMeasure::nowNs();
    if (stampPackets_) {
        // The listener runs just after the push has woken this thread, so its note may come a
        // moment after the picture; it never fails to come for an accepted picture.
        const int64_t giveUp = picture->handoutNs + 50'000'000;
        // Each round releases the lock before yielding, so the listener can get in with its note.
        // After 50 ms the loop gives up and the picture goes out without a landing time.
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(stampMutex_);
                if (!landed_.empty()) {
                    picture->landedNs = landed_.front().first;
                    // Uses the picture's timestamp to find the entry made when its packet was
                    // taken, so the two stages meet only if the decoder passes the timestamp
                    // through.
                    Stages &stages = stages_[handout_->pts];
                    stages.landedNs = landed_.front().first;
                    stages.landedCpuNs = landed_.front().second;
                    landed_.pop_front();
                    break;
                }
            }
            if (BenchMeasure::nowNs() > giveUp)
                break;
            std::this_thread::yield();
        }
    }
    picture->pts = handout_->pts;
    picture->width = handout_->width;
    picture->height = handout_->height;
    // Lets go of the picture's buffer and leaves the frame empty for the next pop.
    av_frame_unref(handout_);
    return Delivered;
}

void PartsFrameSource::stop()
{
    if (!started_)
        return;
    started_ = false;
    // Set before the lists are aborted: the abort wakes the relay, which must then find the flag
    // set or it would go back to waiting.
    stopping_ = true;
    receiver_->stop();
    // The reader is joined before the lists are aborted, so no more packets arrive from it while
    // the other two threads are being ended.
    if (reader_.joinable())
        reader_.join();
    for (VxPacketList *list : { videoPackets_.get(), audioPackets_.get(), readPackets_.get() })
        list->abort();
    videoFrames_->abort();
    jpegFrames_->abort();
    for (std::thread *thread : { &relay_, &decode_ })
        if (thread->joinable())
            thread->join();
    // Both go only after their threads have been joined, and before the input they were set up
    // with is closed.
    decoder_.reset();
    receiver_.reset();
    // The input is closed by the counterpart of the way it was opened.
    if (input_.kind == BenchInput::Kind::Local)
        kx::platform::closeCaptureInput(&inputContext_);
    else
        avformat_close_input(&inputContext_);
    for (VxPacketList *list : { videoPackets_.get(), audioPackets_.get(), readPackets_.get() })
        list->flush();
    videoFrames_->flush();
    jpegFrames_->flush();
}

bool PartsFrameSource::readTimeOf(int64_t pts, int64_t *ns) const
{
    std::lock_guard<std::mutex> lock(stampMutex_);
    // Read times exist only with stamping on; otherwise the map is empty and the answer is false.
    const auto found = readNs_.find(pts);
    if (found == readNs_.end())
        return false;
    *ns = found->second;
    return true;
}

bool PartsFrameSource::stagesOf(int64_t pts, Stages *stages) const
{
    std::lock_guard<std::mutex> lock(stampMutex_);
    const auto found = stages_.find(pts);
    // An entry begins with one of its two times, and 0 means not noted yet. A packet whose picture
    // has not been handed out is therefore not reported.
    if (found == stages_.end() || !found->second.takenNs || !found->second.landedNs)
        return false;
    *stages = found->second;
    return true;
}

// Decodes the kept packets again in software, whichever decoder ran live. It reads kept_ without
// the lock, so it belongs after stop, when the relay has ended.
std::map<int64_t, int64_t> PartsFrameSource::decodeTimesNs() const
{
    std::map<int64_t, int64_t> times;
    if (!videoParameters_)
        return times;
    const AVCodec *codec = avcodec_find_decoder(videoParameters_->codec_id);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    // Keeps FFmpeg from decoding several frames in parallel, which would delay pictures; threads
    // can still share the work within one picture.
    av_dict_set(&options, "flags", "low_delay", 0);
    AVFrame *frame = av_frame_alloc();
    if (codec && context && frame && avcodec_parameters_to_context(context, videoParameters_) >= 0
        && avcodec_open2(context, codec, &options) >= 0) {
        for (AVPacket *packet : kept_) {
            const int64_t begin = BenchMeasure::nowNs();
            if (avcodec_send_packet(context, packet) < 0)
                continue;
            while (avcodec_receive_frame(context, frame) >= 0) {
                // The time runs from sending the latest packet to receiving the picture. If one
                // packet releases two pictures, the second time includes the first, and a packet
                // that releases none adds no entry.
                times[frame->best_effort_timestamp] = BenchMeasure::nowNs() - begin;
                av_frame_unref(frame);
            }
        }
    }
    av_dict_free(&options);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return times;
}
