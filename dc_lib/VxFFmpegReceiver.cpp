/*
 * Opens a network stream or a local capture device through FFmpeg, reads its packets in a loop and
 * hands them to up to three borrowed packet lists: video, audio and recording. An open runs from
 * beginOpen() through the device or URL step to finishOpen(), which picks the streams and fills
 * the caller's description; failures after beginOpen() leave through failOpen(). run() then reads
 * the main input and passes each packet to distribute(), while a separate microphone is read on
 * its own thread. Both loops and FFmpeg's interrupt callbacks share one Watch of atomics, which
 * the callbacks find by number in a global table. An open must have succeeded before run() is
 * called, and run() must have returned before the receiver is deleted.
 */
#include "VxFFmpegReceiver.h"

#include "VxSupportedCameras.h"

#include "VxInputDescription.h"
#include "VxPacketList.h"
#include "platform/CaptureDevices.h"
#include "platform/CaptureInput.h"
#include "platform/FfmpegLimits.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// Socket I/O time-out of a network input, in microseconds.
constexpr const char *kSocketTimeoutUs = "1000000";
// Pause after a failed read, so that an input that keeps failing at once does not make the read
// loops spin.
constexpr auto kRetryDelay = std::chrono::milliseconds(10);

// Uses the steady clock, so a change of the system time can neither expire a deadline nor make a
// stream look stalled.
int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// av_strerror returns a negative value when it has no description for the code; the C library's
// text for the underlying errno value is used then.
std::string errorText(int code)
{
    char text[128] = { 0 };
    if (av_strerror(code, text, sizeof text) < 0)
        return std::strerror(AVUNERROR(code));
    return text;
}

// The shared failure line: the input text (credentials hidden) and FFmpeg's text for the code.
void logOpenFailure(const std::string &inputText, int code)
{
    const std::string shown = kx::platform::redactCredentials(inputText);
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", shown.c_str(), errorText(code).c_str());
}

// Only MJPEG and H.264 are told apart for the capture request; any other codec id becomes Other.
kx::platform::VideoCoding codingOf(int codecId)
{
    switch (codecId) {
    case AV_CODEC_ID_MJPEG:
        return kx::platform::VideoCoding::Mjpeg;
    case AV_CODEC_ID_H264:
        return kx::platform::VideoCoding::H264;
    default:
        return kx::platform::VideoCoding::Other;
    }
}

// The whole text must be a number from 0 to 1000. Everything else gives 0, the same as a real
// device number 0: "2" gives 2, while "2x", "-1", "1001" and an empty text give 0.
int parseDeviceNumber(const std::string &text)
{
    char *end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 0 || value > 1000)
        return 0;
    return static_cast<int>(value);
}

// One of the two timestamps is enough to anchor a time line, because offsetOf() falls back from
// the decoding to the presentation time.
bool hasTimestamp(const AVPacket *pkt)
{
    return pkt->pts != AV_NOPTS_VALUE || pkt->dts != AV_NOPTS_VALUE;
}

// AV_NOPTS_VALUE is a marker and not a time: subtracting from it would overflow or turn it into a
// bogus timestamp, so it is passed through.
int64_t rebased(int64_t ts, int64_t offset)
{
    return ts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : ts - offset;
}

// The one offset taken off both timestamps of a stream: its first recorded packet's decoding
// time. Taking the same amount off both keeps presentation never before decoding.
int64_t offsetOf(int64_t basePts, int64_t baseDts)
{
    return baseDts != AV_NOPTS_VALUE ? baseDts : basePts;
}

} // namespace

// State shared by the reader thread, the microphone thread, callers of stop() and the interrupt
// callbacks, hence all atomics. It is held by shared_ptr, so a callback that has looked it up can
// finish with it even if the receiver is deleted meanwhile.
struct VxFFmpegReceiver::Watch
{
    // Opening is judged by a fixed deadline, Reading by the time since the last packet; in Idle
    // only the stop flag interrupts.
    enum class Phase { Idle, Opening, Reading };

    std::atomic<bool> stop { true };
    std::atomic<Phase> phase { Watch::Phase::Idle };
    std::atomic<bool> microphoneReading { false };
    std::atomic<int64_t> openDeadlineNs { 0 };
    std::atomic<int64_t> lastPacketNs { 0 };
    std::atomic<int64_t> lastMicrophonePacketNs { 0 };
    std::atomic<int> openTimeoutMs { kDefaultOpenTimeoutMs };
    std::atomic<int> stallTimeoutMs { kDefaultStallTimeoutMs };

    // The limit is widened to 64 bits before it becomes nanoseconds: the default 5000 ms is
    // 5,000,000,000 ns, more than a 32-bit int holds.
    bool stalled(int64_t since) const
    {
        return nowNs() - since > static_cast<int64_t>(stallTimeoutMs.load()) * 1000000;
    }
};

namespace {

// Guards both the table and the next number, since receivers may be created and deleted while
// callbacks look up theirs.
std::mutex g_watchesMutex;
std::unordered_map<uintptr_t, std::shared_ptr<VxFFmpegReceiver::Watch>> g_watches;
// Counting starts at 1, so the first receiver's number does not turn into a null opaque pointer.
uintptr_t g_nextWatchId = 1;

// The opaque value is a number in pointer form and must not be dereferenced. The shared_ptr is
// copied under the lock, so the watch outlives a concurrent erase; an erased number gives null.
std::shared_ptr<VxFFmpegReceiver::Watch> findWatch(void *opaque)
{
    std::lock_guard<std::mutex> lock(g_watchesMutex);
    const auto found = g_watches.find(reinterpret_cast<uintptr_t>(opaque));
    return found != g_watches.end() ? found->second : nullptr;
}

} // namespace

// The watch is registered here, before an input can exist whose callback would look for it. It
// starts with stop set, so isRunning() is false until an open begins.
VxFFmpegReceiver::VxFFmpegReceiver(
    VxPacketList *videoPackets, VxPacketList *audioPackets, VxPacketList *recordingPackets)
    : audioPackets_(audioPackets)
    , videoPackets_(videoPackets)
    , recordingPackets_(recordingPackets)
    , watch_(std::make_shared<Watch>())
    , recordingCopy_(av_packet_alloc())
    , packet_(av_packet_alloc())
{
    std::lock_guard<std::mutex> lock(g_watchesMutex);
    watchId_ = g_nextWatchId++;
    g_watches.emplace(watchId_, watch_);
}

// The flags are set first so that a blocked microphone read is interrupted; the thread must be
// joined before its input is closed, because it reads from that context. The main input is left
// open for its owner.
VxFFmpegReceiver::~VxFFmpegReceiver()
{
    watch_->stop = true;
    watch_->microphoneReading = false;
    if (microphoneThread_.joinable())
        microphoneThread_.join();
    closeMicrophone();
    // From here on the callbacks of the engine's input find nothing and let its close run.
    {
        std::lock_guard<std::mutex> lock(g_watchesMutex);
        g_watches.erase(watchId_);
    }
    av_packet_free(&recordingCopy_);
    av_packet_free(&packet_);
}

// Only raises the flag and does not wait: run() leaves at its next check, or when the interrupt
// callback breaks off a blocked read.
bool VxFFmpegReceiver::stop()
{
    watch_->stop = true;
    return true;
}

// Turns true as soon as an open begins, not only once run() is called.
bool VxFFmpegReceiver::isRunning()
{
    return !watch_->stop;
}

// The deadline is computed in beginOpen(), so a new value counts from the next open and not for
// one under way.
void VxFFmpegReceiver::setOpenTimeoutMs(int ms)
{
    watch_->openTimeoutMs = ms;
}

// The limit is read at each check, so a change also applies to a stream that is already running.
void VxFFmpegReceiver::setStallTimeoutMs(int ms)
{
    watch_->stallTimeoutMs = ms;
}

// FFmpeg polls this during blocking calls and breaks them off when it returns 1. A number that is
// no longer registered returns 0, which lets the input be closed after the receiver is gone. The
// stop flag is tested before the phase and so wins in every phase.
int VxFFmpegReceiver::interruptMain(void *opaque)
{
    const auto watch = findWatch(opaque);
    if (!watch)
        return 0;
    if (watch->stop)
        return 1;
    switch (watch->phase.load()) {
    case Watch::Phase::Opening:
        return nowNs() > watch->openDeadlineNs ? 1 : 0;
    case Watch::Phase::Reading:
        return watch->stalled(watch->lastPacketNs) ? 1 : 0;
    case Watch::Phase::Idle:
        break;
    }
    return 0;
}

// Shares the open deadline with the main input. While reading it follows microphoneReading instead
// of the stall limit, so run() can release a blocked microphone read even when the main input
// ended without a stop().
int VxFFmpegReceiver::interruptMicrophone(void *opaque)
{
    const auto watch = findWatch(opaque);
    if (!watch)
        return 0;
    if (watch->stop)
        return 1;
    switch (watch->phase.load()) {
    case Watch::Phase::Opening:
        return nowNs() > watch->openDeadlineNs ? 1 : 0;
    case Watch::Phase::Reading:
        return watch->microphoneReading ? 0 : 1;
    case Watch::Phase::Idle:
        break;
    }
    return 0;
}

// The deadline is stored before the phase changes, so a callback that sees Opening cannot compare
// with the deadline of an earlier open. The phase stays Opening until finishOpen() or failOpen(),
// so connection, microphone and stream probing share one time budget.
void VxFFmpegReceiver::beginOpen(AVFormatContext **input)
{
    input_ = input;
    opened_ = nullptr;
    videoStreamIndex_ = -1;
    audioStreamIndex_ = -1;
    watch_->stop = false;
    watch_->openDeadlineNs = nowNs() + static_cast<int64_t>(watch_->openTimeoutMs.load()) * 1000000;
    watch_->phase = Watch::Phase::Opening;
}

// Common exit of a failed open: it closes whatever was opened so far, makes isRunning() false
// again and returns false so that callers can return its result directly.
bool VxFFmpegReceiver::failOpen()
{
    closeMicrophone();
    closeMain();
    watch_->stop = true;
    watch_->phase = Watch::Phase::Idle;
    return false;
}

// Used only when an open fails; after a successful one the main input belongs to the engine. An
// empty cell is fine, as avformat_open_input itself frees the context and clears the pointer when
// it fails.
void VxFFmpegReceiver::closeMain()
{
    if (!input_ || !*input_)
        return;
    kx::platform::closeCaptureInput(input_);
    opened_ = nullptr;
}

// The microphone thread must not be running any more, since it reads from this context without a
// lock.
void VxFFmpegReceiver::closeMicrophone()
{
    if (microphone_)
        kx::platform::closeCaptureInput(&microphone_);
    microphone_ = nullptr;
    microphoneStreamIndex_ = -1;
}

bool VxFFmpegReceiver::openNetwork(AVFormatContext **input, VxInputDescription *description)
{
    // Returns before beginOpen(), so a call with a null argument leaves the receiver's state as it
    // was.
    if (!input || !description)
        return false;
    beginOpen(input);

    AVDictionary *options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", AV_DICT_DONT_OVERWRITE);
    // The socket I/O time-out, so that a silent peer cannot hold a read. No "initial_timeout":
    // a client has no use for it, and its RTSP counterpart would make the client listen for
    // an incoming connection instead of connecting.
    av_dict_set(&options, "timeout", kSocketTimeoutUs, 0);

    // The context is allocated here, not by avformat_open_input, because the interrupt callback
    // must be in place before connecting starts; otherwise neither stop() nor the deadline could
    // end a hanging connection attempt.
    if (!*input)
        *input = avformat_alloc_context();
    if (!*input) {
        av_dict_free(&options);
        return failOpen();
    }
    (*input)->interrupt_callback.callback = &VxFFmpegReceiver::interruptMain;
    (*input)->interrupt_callback.opaque = reinterpret_cast<void *>(watchId_);

    const std::string &url = description->networkUrl;
    kx::platform::limitFfmpegAllocations();
    const int ret = avformat_open_input(input, url.c_str(), nullptr, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it is freed on
    // success and on failure.
    av_dict_free(&options);
    if (ret < 0) {
        logOpenFailure(url, ret);
        return failOpen();
    }
    opened_ = *input;
    return finishOpen(input, description, false);
}

bool VxFFmpegReceiver::openLocal(AVFormatContext **input, VxInputDescription *description)
{
    if (!input || !description)
        return false;
    beginOpen(input);

    const std::string &text = description->localInput;
    static const std::string kVideo = "video=";
    static const std::string kAudio = ":audio=";
    std::string videoName;
    std::string audioName;
    // "video=Cam:1:audio=Mic" has ":audio=" at position 11, which gives the video name "Cam:1" (5
    // characters from position 6) and the audio name "Mic" (from position 18). A text without the
    // "video=" prefix leaves both names empty and ends below as a missing device.
    if (text.compare(0, kVideo.size(), kVideo) == 0) {
        // Device names may hold ':' themselves; only ":audio=" ends the video name.
        const size_t audioAt = text.find(kAudio, kVideo.size());
        videoName = text.substr(kVideo.size(),
            audioAt == std::string::npos ? std::string::npos : audioAt - kVideo.size());
        if (audioAt != std::string::npos)
            audioName = text.substr(audioAt + kAudio.size());
    }

    // The device number counts supported cameras, as the finder's source list and model
    // look-up do; the name must still be that camera's. Other devices go by name and number.
    const int deviceNumber = parseDeviceNumber(description->deviceNumber);
    std::optional<kx::platform::VideoCaptureDevice> device;
    if (!videoName.empty()) {
        device = VxSupportedCameras::supportedCamera(deviceNumber);
        if (!device || device->friendlyName != videoName)
            device = kx::platform::CaptureDevices::findVideoDevice(videoName, deviceNumber);
    }
    if (!device) {
        qCDebug(kxCamrion, "avformat_open_input fail");
        logOpenFailure(text, AVERROR(ENODEV));
        return failOpen();
    }
    avdevice_register_all(); // the capture inputs ("video4linux2", "alsa", "lavfi")
    if (!device->input.format.empty() && !av_find_input_format(device->input.format.c_str())) {
        qCDebug(kxCamrion, "Cannot fine input format");
        av_log(nullptr, AV_LOG_ERROR, "Cannot fine input format \n");
        return failOpen();
    }

    // Of the capture options only these mean something here: the size and rate travel in the
    // request (the device layer names them for its input kind), the device number chose the
    // device above, and sample size, initial wait and socket time-out have no meaning for a
    // V4L2 or virtual device. Channels and sample rate go to the microphone.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", AV_DICT_DONT_OVERWRITE);
    kx::platform::CaptureOpenRequest request;
    request.videoSize = description->videoSize;
    request.frameRate = description->frameRate;
    request.coding = codingOf(description->codecId);

    if (!*input)
        *input = avformat_alloc_context();
    if (!*input) {
        av_dict_free(&options);
        return failOpen();
    }
    (*input)->interrupt_callback.callback = &VxFFmpegReceiver::interruptMain;
    (*input)->interrupt_callback.opaque = reinterpret_cast<void *>(watchId_);

    const int ret = kx::platform::openCaptureInput(input, device->input, request, &options);
    av_dict_free(&options);
    if (ret < 0) {
        qCDebug(kxCamrion, "avformat_open_input fail");
        logOpenFailure(text, ret);
        return failOpen();
    }
    opened_ = *input;
    // A microphone that was asked for but cannot be opened fails the whole open, and failOpen()
    // closes the camera again.
    if (!audioName.empty() && !openMicrophone(audioName, text))
        return failOpen();
    return finishOpen(input, description, true);
}

// Cleans up nothing itself: on false the caller goes through failOpen(), which closes a microphone
// context left behind. inputText serves only the log line.
bool VxFFmpegReceiver::openMicrophone(const std::string &name, const std::string &inputText)
{
    const auto device = kx::platform::CaptureDevices::findAudioDevice(name);
    if (!device) {
        qCDebug(kxCamrion, "avformat_open_input fail");
        logOpenFailure(inputText, AVERROR(ENODEV));
        return false;
    }
    microphone_ = avformat_alloc_context();
    if (!microphone_)
        return false;
    microphone_->interrupt_callback.callback = &VxFFmpegReceiver::interruptMicrophone;
    microphone_->interrupt_callback.opaque = reinterpret_cast<void *>(watchId_);

    AVDictionary *options = nullptr;
    av_dict_set(&options, "channels", "2", 0);
    av_dict_set(&options, "sample_rate", "44100", 0);
    const int ret = kx::platform::openCaptureInput(&microphone_, device->input, {}, &options);
    av_dict_free(&options);
    if (ret < 0) {
        // Cleared so that the closeMicrophone() call in failOpen() has nothing left to close.
        microphone_ = nullptr;
        qCDebug(kxCamrion, "avformat_open_input fail");
        logOpenFailure(inputText, ret);
        return false;
    }
    microphone_->flags |= AVFMT_FLAG_NOBUFFER;
    if (avformat_find_stream_info(microphone_, nullptr) < 0) {
        qCDebug(kxCamrion, "Could not find codec parameters.");
        av_log(nullptr, AV_LOG_FATAL, "Could not find codec parameters.\n");
        return false;
    }
    microphoneStreamIndex_
        = av_find_best_stream(microphone_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    return microphoneStreamIndex_ >= 0;
}

// A video stream is required, sound is optional. The stream pointers put into the description are
// borrowed: videoStream lives as long as the main input, but audioStream belongs to the microphone
// input when there is one and dies with the receiver.
bool VxFFmpegReceiver::finishOpen(
    AVFormatContext **input, VxInputDescription *description, bool local)
{
    AVFormatContext *ctx = *input;
    // Keeps the packets read while probing from being queued for the first reads, where they would
    // add delay to a live picture.
    ctx->flags |= AVFMT_FLAG_NOBUFFER;
    av_format_inject_global_side_data(ctx);
    if (avformat_find_stream_info(ctx, nullptr) < 0) {
        if (local)
            qCDebug(kxCamrion, "Could not find codec parameters.");
        av_log(nullptr, AV_LOG_FATAL, "Could not find codec parameters.\n");
        return failOpen();
    }
    const int video = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return failOpen();
    videoStreamIndex_ = video;
    videoIsH264_ = ctx->streams[video]->codecpar->codec_id == AV_CODEC_ID_H264;

    AVStream *audioStream = nullptr;
    // A microphone replaces any sound of the main input. With two main streams, numbered 0 and 1,
    // its packets get number 2.
    if (microphone_) {
        // Microphone packets carry a stream number that no stream of the main input has.
        audioStreamIndex_ = static_cast<int>(ctx->nb_streams);
        audioStream = microphone_->streams[microphoneStreamIndex_];
    } else {
        const int audio = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        audioStreamIndex_ = audio >= 0 ? audio : -1;
        audioStream = audio >= 0 ? ctx->streams[audio] : nullptr;
    }

    description->videoStreamIndex = videoStreamIndex_;
    description->audioStreamIndex = audioStreamIndex_;
    description->videoStream = ctx->streams[video];
    description->audioStream = audioStream;
    videoBaseTaken_ = audioBaseTaken_ = false;
    videoBasePts_ = videoBaseDts_ = audioBasePts_ = audioBaseDts_ = 0;
    // Ends the open deadline. Until run() starts, no time limit applies, so a pause between
    // opening and reading is not taken for a stall.
    watch_->phase = Watch::Phase::Idle;
    watch_->stop = false;
    return true;
}

// Returns 0 after stop(), AVERROR_EOF at the end of the input, -1 on an I/O error and
// AVERROR(ETIMEDOUT) when the stream stalls. It refuses to run unless the engine's cell still
// holds the very context this receiver opened.
int VxFFmpegReceiver::run()
{
    AVFormatContext *ctx = input_ ? *input_ : nullptr;
    if (!ctx || ctx != opened_ || videoStreamIndex_ < 0)
        return AVERROR(EINVAL);

    // Must precede the phase change: in Reading the callback measures from this time, and a stale
    // value would make it break off the first read at once.
    watch_->lastPacketNs = nowNs();
    watch_->phase = Watch::Phase::Reading;
    if (microphone_) {
        // Time and flag are set before the thread starts, because its loop condition and its
        // interrupt callback test the flag from the beginning.
        watch_->lastMicrophonePacketNs = nowNs();
        watch_->microphoneReading = true;
        microphoneThread_ = std::thread(&VxFFmpegReceiver::readMicrophone, this);
    }

    int result = 0;
    while (!watch_->stop) {
        const int ret = av_read_frame(ctx, packet_);
        if (ret < 0) {
            // A read broken off by stop() also returns an error, so the flag is checked before the
            // error is judged. pb is null for inputs without a byte stream of their own, hence the
            // guards below.
            if (watch_->stop)
                break;
            if (ret == AVERROR_EOF || (ctx->pb && avio_feof(ctx->pb))) {
                av_log(nullptr, AV_LOG_ERROR, "Stream is the end of file.\n");
                result = AVERROR_EOF;
                break;
            }
            if (ctx->pb && ctx->pb->error) {
                result = -1;
                break;
            }
            // Other errors are retried; a peer that delivers nothing for the stall limit is
            // gone (a camera that lost power, a dead link), and the engine must hear of it.
            if (watch_->stalled(watch_->lastPacketNs)) {
                av_log(nullptr, AV_LOG_ERROR, "No packet for %d ms, the stream is lost.\n",
                    watch_->stallTimeoutMs.load());
                result = AVERROR(ETIMEDOUT);
                break;
            }
            std::this_thread::sleep_for(kRetryDelay);
            continue;
        }
        // A packet of any stream counts as a sign of life, even one that distribute() then drops.
        watch_->lastPacketNs = nowNs();
        distribute(packet_);
    }

    // The flag is cleared while the phase is still Reading, because only in that phase does
    // interruptMicrophone() turn it into an interrupt. Going to Idle first could leave join()
    // waiting on a blocked microphone read.
    watch_->microphoneReading = false;
    if (microphoneThread_.joinable())
        microphoneThread_.join();
    watch_->phase = Watch::Phase::Idle;
    // A stop outranks an error found at the same time, so a wanted end is not reported as a lost
    // stream.
    if (watch_->stop) {
        av_log(nullptr, AV_LOG_ERROR, "leave receiver.\n");
        return 0;
    }
    return result;
}

// Runs on microphoneThread_ with a packet of its own, since packet_ belongs to run(). Its packets
// go straight to the audio list and do not pass through distribute() or copyForRecording(). When
// it ends early, run() carries on.
void VxFFmpegReceiver::readMicrophone()
{
    AVPacket *pkt = av_packet_alloc();
    if (!pkt)
        return;
    while (!watch_->stop && watch_->microphoneReading) {
        const int ret = av_read_frame(microphone_, pkt);
        if (ret < 0) {
            if (watch_->stop || !watch_->microphoneReading)
                break;
            const bool ended = ret == AVERROR_EOF || (microphone_->pb && avio_feof(microphone_->pb))
                || (microphone_->pb && microphone_->pb->error)
                || watch_->stalled(watch_->lastMicrophonePacketNs);
            if (ended) {
                // The picture goes on without sound.
                av_log(nullptr, AV_LOG_ERROR, "The microphone input ended: %s\n",
                    errorText(ret).c_str());
                break;
            }
            std::this_thread::sleep_for(kRetryDelay);
            continue;
        }
        watch_->lastMicrophonePacketNs = nowNs();
        if (pkt->stream_index != microphoneStreamIndex_ || !audioPackets_) {
            av_packet_unref(pkt);
            continue;
        }
        // From here on the packet carries the number that finishOpen() put into the description,
        // not the one inside the microphone input.
        pkt->stream_index = audioStreamIndex_;
        // A refused packet is still held here and must be released. After an accepted one nothing
        // is released, so the list has to take over the reference.
        if (!audioPackets_->push(pkt))
            av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
}

// The recording copy is made first, because a successful push gives the packet away. On every path
// the packet ends up handed over or released, so run() can read into it again.
void VxFFmpegReceiver::distribute(AVPacket *pkt)
{
    const AVFormatContext *ctx = *input_;
    const int index = pkt->stream_index;
    const int type = index >= 0 && index < static_cast<int>(ctx->nb_streams)
        ? ctx->streams[index]->codecpar->codec_type
        : AVMEDIA_TYPE_UNKNOWN;
    copyForRecording(pkt, type);

    // The check expects a four-byte start code, so data[4] is the NAL header and its low five bits
    // are the type: 0x67 & 0x1f is 7. The size test keeps that read inside the packet. Only the
    // decoder's list is flushed; the recording list keeps its packets.
    if (index == videoStreamIndex_ && videoPackets_) {
        // A sequence parameter set starts a new group of pictures: what still waits for the
        // decoder is older than it and would only delay the picture.
        if (videoIsH264_ && pkt->size >= 5 && (pkt->data[4] & 0x1f) == 7)
            videoPackets_->flush();
        if (!videoPackets_->push(pkt))
            av_packet_unref(pkt);
    } else if (index == audioStreamIndex_ && audioPackets_) {
        if (!audioPackets_->push(pkt))
            av_packet_unref(pkt);
    } else {
        av_packet_unref(pkt);
    }
}

// Recording starts at a video key frame, and sound and other streams are held back until then. The
// copy is a new reference to the same data with its own timestamps, so the packet on its way to
// the decoder keeps its original times.
void VxFFmpegReceiver::copyForRecording(const AVPacket *pkt, int mediaType)
{
    // While no recording is open the bases are forgotten, so the next one waits for a new key
    // frame and starts at 0 again.
    if (!recordingPackets_ || recordingPackets_->isAborted()) {
        videoBaseTaken_ = audioBaseTaken_ = false;
        videoBasePts_ = videoBaseDts_ = audioBasePts_ = audioBaseDts_ = 0;
        return;
    }

    bool copy = false;
    if (mediaType == AVMEDIA_TYPE_VIDEO) {
        if (videoBaseTaken_) {
            copy = true;
        } else if ((pkt->flags & AV_PKT_FLAG_KEY) && hasTimestamp(pkt)) {
            // A key frame without any timestamp cannot anchor the recording's time line;
            // the next key frame will.
            videoBasePts_ = pkt->pts;
            videoBaseDts_ = pkt->dts;
            videoBaseTaken_ = true;
            copy = true;
        }
    } else if (mediaType == AVMEDIA_TYPE_AUDIO) {
        // Sound gets a base of its own from its first packet after the video base, so both tracks
        // start at 0 even if their clocks differ.
        if (audioBaseTaken_) {
            copy = true;
        } else if (videoBaseTaken_ && hasTimestamp(pkt)) {
            audioBasePts_ = pkt->pts;
            audioBaseDts_ = pkt->dts;
            audioBaseTaken_ = true;
            copy = true;
        }
    } else {
        copy = videoBaseTaken_;
    }
    // If no reference can be made, only the recording misses this packet; the live picture and
    // sound are not affected.
    if (!copy || av_packet_ref(recordingCopy_, pkt) < 0)
        return;

    // A key frame with presentation time 9000 and decoding time 6000 gives the offset 6000 and is
    // recorded with 3000 and 0. Streams that are neither video nor audio keep the offset 0 and so
    // their original timestamps.
    int64_t offset = 0;
    if (mediaType == AVMEDIA_TYPE_VIDEO)
        offset = offsetOf(videoBasePts_, videoBaseDts_);
    else if (mediaType == AVMEDIA_TYPE_AUDIO)
        offset = offsetOf(audioBasePts_, audioBaseDts_);
    recordingCopy_->pts = rebased(recordingCopy_->pts, offset);
    recordingCopy_->dts = rebased(recordingCopy_->dts, offset);
    if (!recordingPackets_->push(recordingCopy_))
        av_packet_unref(recordingCopy_);
}
