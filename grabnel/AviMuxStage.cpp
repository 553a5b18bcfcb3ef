/*
 * Writes an AVI file from a video input (0) and an optional sound input (1). The file is opened in
 * create(), but its header waits for the first video packet, whose codec parameters describe the
 * stream; sound that arrives earlier is queued and written right after the header. Video is timed
 * by counting pictures, sound by its arrival and then by its sample count. mutex_ guards the state
 * shared by receive(), the counters and finish(), which writes what is left and closes the file.
 */
#include "AviMuxStage.h"

#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "platform/Log.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cerrno>
#include <cstdio>

namespace grabnel {

namespace {

// GSM 6.10 as the Microsoft variant stores it: 320 samples in a block of 65 bytes.
constexpr int kGsmBlockBytes = 65;
constexpr int kGsmBlockSamples = 320;

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Without a clock hook every arrival time is 0: sound then starts at the beginning of the
// recording and no early sound is dropped for its age.
int64_t nowMs()
{
    return hooks().clockMs ? hooks().clockMs() : 0;
}

} // namespace

// Takes ownership of the context and its open output; finish() closes and frees both.
AviMuxStage::AviMuxStage(std::string path, AVFormatContext *context)
    : PipelineStage("mux", 2, 0)
    , path_(std::move(path))
    , context_(context)
{ }

AviMuxStage::~AviMuxStage()
{
    finish();
}

int32_t AviMuxStage::create(const std::string &path, std::shared_ptr<AviMuxStage> *out)
{
    if (!out)
        return GRABNEL_E_POINTER;
    // Cleared first, so a caller that passed in an old stage finds null after a failure. Resetting
    // may also destroy that stage and so finish its file before the new one is opened.
    out->reset();
    AVFormatContext *context = nullptr;
    if (avformat_alloc_output_context2(&context, nullptr, "avi", path.c_str()) < 0 || !context)
        return GRABNEL_E_FAIL;
    const int opened = avio_open(&context->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) {
        qCWarning(kxGrabnel, "Cannot create the recording %s: %s", path.c_str(),
            errorText(opened).c_str());
        avformat_free_context(context);
        if (opened == AVERROR(ENOENT) || opened == AVERROR(ENOTDIR))
            return GRABNEL_E_PATH_NOT_FOUND;
        if (opened == AVERROR(EACCES) || opened == AVERROR(EROFS) || opened == AVERROR(EISDIR))
            return GRABNEL_E_ACCESSDENIED;
        return GRABNEL_E_FAIL;
    }
    out->reset(new AviMuxStage(path, context));
    return GRABNEL_S_OK;
}

bool AviMuxStage::accepts(int input, const MediaType &type) const
{
    if (input == 0) {
        if (type.kind == MediaType::Kind::Frame)
            return true;
        // avformat_query_codec gives 1 only for a codec the container can store; 0 and negative
        // answers count as a refusal.
        return type.kind == MediaType::Kind::Packet && type.codec != AV_CODEC_ID_NONE
            && avformat_query_codec(
                   av_guess_format("avi", nullptr, nullptr), type.codec, FF_COMPLIANCE_NORMAL)
            == 1;
    }
    // writeHeader applies this same test to decide whether the file gets a sound stream, so the
    // positive rate and channel count are also what its divisions and time base rely on.
    return input == 1 && type.kind == MediaType::Kind::Packet
        && (type.codec == AV_CODEC_ID_PCM_S16LE || type.codec == AV_CODEC_ID_GSM_MS)
        && type.sampleRate > 0 && type.channels > 0;
}

int64_t AviMuxStage::framesWritten() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return videoFrames_;
}

int64_t AviMuxStage::audioPacketsWritten() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return audioPackets_;
}

void AviMuxStage::receive(int input, const MediaSample &sample)
{
    // Read before taking the lock, so that waiting for another thread's write does not shift the
    // arrival time.
    const int64_t arrivalMs = nowMs();
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_)
        return;
    if (input == 1) {
        if (!sample.packet)
            return;
        if (headerWritten_) {
            writeAudio(sample, arrivalMs);
            return;
        }
        earlyAudio_.emplace_back(sample, arrivalMs);
        // Keeps only the sound that arrived within kMaxEarlyAudioMs of the newest packet, so the
        // queue does not grow without end while no picture comes.
        while (!earlyAudio_.empty() && arrivalMs - earlyAudio_.front().second > kMaxEarlyAudioMs)
            earlyAudio_.pop_front();
        return;
    }
    if (input != 0)
        return;

    // Pictures are stored uncompressed; the stream is made from the first one.
    std::vector<MediaSample> packets;
    if (sample.frame) {
        if (!rawEncoder_) {
            const AVCodec *raw = avcodec_find_encoder(AV_CODEC_ID_RAWVIDEO);
            if (!raw)
                return;
            // Bottom-up BGR is what every AVI player reads as uncompressed video.
            rawEncoder_ = std::make_unique<VideoFrameEncoder>(
                raw, inputType(0).frameRate, AV_PIX_FMT_BGR24);
        }
        // The encoder may keep a picture in its threads and give no packet back yet; the header
        // then waits for a later call.
        rawEncoder_->encode(
            *sample.frame, [&packets](const MediaSample &packet) { packets.push_back(packet); });
    } else if (sample.packet && sample.parameters) {
        packets.push_back(sample);
    }
    for (const MediaSample &packet : packets) {
        if (!headerWritten_) {
            // Must be set before the queued sound is written, because writeAudio measures its
            // starting offset from this time.
            firstVideoMs_ = arrivalMs;
            if (!writeHeader(packet)) {
                // Later samples are ignored from here on, but context_ is still set, so finish()
                // goes on to close the output and remove the file.
                finished_ = true;
                return;
            }
            for (const auto &[early, earlyMs] : earlyAudio_)
                writeAudio(early, earlyMs);
            earlyAudio_.clear();
        }
        writeVideo(packet);
    }
}

bool AviMuxStage::writeHeader(const MediaSample &firstVideo)
{
    const MediaType videoType = inputType(0);
    if (videoType.frameRate.num > 0 && videoType.frameRate.den > 0)
        videoRate_ = videoType.frameRate;
    // The video stream has to be created first: writeVideo uses stream index 0 without looking it
    // up.
    AVStream *video = avformat_new_stream(context_, nullptr);
    if (!video || avcodec_parameters_copy(video->codecpar, firstVideo.parameters.get()) < 0)
        return false;
    // A tag taken over from another container may not suit AVI; zero lets the muxer choose its
    // own.
    video->codecpar->codec_tag = 0;
    video->time_base = av_inv_q(videoRate_);
    video->avg_frame_rate = videoRate_;
    video->r_frame_rate = videoRate_;

    const MediaType audioType = inputType(1);
    if (accepts(1, audioType)) {
        AVStream *audio = avformat_new_stream(context_, nullptr);
        if (!audio)
            return false;
        AVCodecParameters *parameters = audio->codecpar;
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        parameters->codec_id = audioType.codec;
        parameters->sample_rate = audioType.sampleRate;
        av_channel_layout_default(&parameters->ch_layout, audioType.channels);
        if (audioType.codec == AV_CODEC_ID_GSM_MS) {
            parameters->block_align = kGsmBlockBytes;
            parameters->frame_size = kGsmBlockSamples;
            parameters->bit_rate = 13000;
            // Zero marks sound stored in blocks, for which writeAudio counts whole blocks instead
            // of dividing by a sample size.
            audioBytesPerSample_ = 0;
        } else {
            parameters->format = AV_SAMPLE_FMT_S16;
            parameters->bits_per_coded_sample = 16;
            // One sample of all channels together: 4 bytes for stereo, which at 44100 Hz gives
            // 44100 * 16 * 2 = 1411200 bits per second.
            parameters->block_align = 2 * audioType.channels;
            parameters->bit_rate = int64_t(audioType.sampleRate) * 16 * audioType.channels;
            audioBytesPerSample_ = 2 * audioType.channels;
        }
        audio->time_base = AVRational { 1, audioType.sampleRate };
        audioStream_ = audio->index;
        audioSampleRate_ = audioType.sampleRate;
    }
    const int written = avformat_write_header(context_, nullptr);
    if (written < 0) {
        qCWarning(kxGrabnel, "Cannot start the recording %s: %s", path_.c_str(),
            errorText(written).c_str());
        return false;
    }
    headerWritten_ = true;
    return true;
}

void AviMuxStage::writeVideo(const MediaSample &sample)
{
    auto packet = makePacket();
    // A reference of its own, because the stream index and time stamps are changed below while the
    // sample's packet may be in use elsewhere.
    if (!packet || av_packet_ref(packet.get(), sample.packet.get()) < 0)
        return;
    // One picture per frame of the file, at the camera's rate.
    packet->stream_index = 0;
    // Times come from the count and not from arrival: at 25 pictures per second, picture 50 stands
    // at 2 seconds. A picture that fails to be written does not advance the count, so the next one
    // takes its place.
    packet->pts = packet->dts = videoFrames_;
    packet->duration = 1;
    // avformat_write_header may replace the time base asked for, so the stream's actual one is
    // used.
    av_packet_rescale_ts(packet.get(), av_inv_q(videoRate_), context_->streams[0]->time_base);
    const int written = av_write_frame(context_, packet.get());
    if (written < 0) {
        qCWarning(kxGrabnel, "Recording %s: picture %lld not written: %s", path_.c_str(),
            static_cast<long long>(videoFrames_), errorText(written).c_str());
        return;
    }
    ++videoFrames_;
}

void AviMuxStage::writeAudio(const MediaSample &sample, int64_t arrivalMs)
{
    if (audioStream_ < 0 || sample.packet->size <= 0)
        return;
    auto packet = makePacket();
    if (!packet || av_packet_ref(packet.get(), sample.packet.get()) < 0)
        return;
    // Samples per channel: 7056 bytes of 16-bit stereo are 7056 / 4 = 1764, and 130 bytes of GSM
    // are two blocks, or 640 samples.
    const int64_t samples = audioBytesPerSample_ > 0
        ? packet->size / audioBytesPerSample_
        : int64_t(packet->size / kGsmBlockBytes) * kGsmBlockSamples;
    // The sound starts where it arrived in the recording; then it runs on by its samples.
    if (audioNextPts_ < 0) {
        // Sound that arrives 250 ms after the first picture starts at 250 * 44100 / 1000 = 11025
        // samples; sound that came before it starts at 0. Only the first packet is placed this
        // way, so jitter in later arrivals leaves no gaps.
        const int64_t offsetMs = arrivalMs - firstVideoMs_;
        audioNextPts_ = offsetMs > 0 ? offsetMs * audioSampleRate_ / 1000 : 0;
    }
    packet->stream_index = audioStream_;
    packet->pts = packet->dts = audioNextPts_;
    packet->duration = samples;
    av_packet_rescale_ts(packet.get(), AVRational { 1, audioSampleRate_ },
        context_->streams[audioStream_]->time_base);
    // Advanced even if the write below fails, so later sound keeps its time.
    audioNextPts_ += samples;
    if (av_write_frame(context_, packet.get()) >= 0)
        ++audioPackets_;
}

void AviMuxStage::finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // finished_ alone is not enough to return, since a failed header sets it while the output is
    // still open. Once context_ is null, further calls, such as the destructor's, do nothing.
    if (finished_ && !context_)
        return;
    finished_ = true;
    if (!context_)
        return;
    // The pictures the raw encoder's threads still hold belong to the file.
    if (rawEncoder_ && headerWritten_) {
        std::vector<MediaSample> packets;
        // Has to come before the trailer, after which the file takes no more packets.
        rawEncoder_->flush([&packets](const MediaSample &packet) { packets.push_back(packet); });
        for (const MediaSample &packet : packets)
            writeVideo(packet);
    }
    if (headerWritten_) {
        // The trailer may only be written after a successful header; for AVI it completes the
        // index and the sizes in the header.
        const int trailer = av_write_trailer(context_);
        if (trailer < 0)
            qCWarning(kxGrabnel, "Recording %s: index not written: %s", path_.c_str(),
                errorText(trailer).c_str());
    }
    // The output is closed through the context, so this must come before the context is freed.
    avio_closep(&context_->pb);
    avformat_free_context(context_);
    context_ = nullptr;
    if (!headerWritten_) {
        // Nothing was recorded: no file that no player could open is left behind.
        std::remove(path_.c_str());
        qCInfo(kxGrabnel, "Recording %s got no picture; no file kept", path_.c_str());
    }
}

} // namespace grabnel
