/*
 * Captures a microphone on a thread of its own and delivers the sound as PCM packets of equal
 * length. run() reads packets from the capture input, decodes them, resamples them into a pending
 * buffer and cuts that buffer into packets, each held back until its time on the steady clock.
 * start() and stop() control the thread through the atomic stopping_ flag, which FFmpeg also polls
 * through the interrupt callback.
 */
#include "AudioSourceStage.h"

#include "AudioResampler.h"
#include "platform/CaptureDevices.h"
#include "platform/CaptureInput.h"
#include "platform/Log.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cstring>
#include <pthread.h>

namespace grabnel {

namespace {

// FFmpeg calls this during blocking input calls and gives the call up on a non-zero result, so
// stop() need not wait for a silent device. It is installed before the input is opened, so that it
// can cover the opening too.
int interruptWhenStopping(void *opaque)
{
    return static_cast<std::atomic<bool> *>(opaque)->load() ? 1 : 0;
}

// Sound is delivered in pieces of about this length.
constexpr int kPacketMs = 40;

} // namespace

AudioSourceStage::AudioSourceStage(kx::platform::AudioCaptureDevice device)
    : PipelineStage("audio source", 0, 1)
    , device_(std::move(device))
{
    // The first capability sets the output format; values of zero or below leave the defaults of
    // 44100 Hz and two channels.
    if (!device_.capabilities.empty()) {
        const auto &first = device_.capabilities.front();
        if (first.sampleRate > 0)
            sampleRate_ = first.sampleRate;
        if (first.channels > 0)
            channels_ = first.channels;
    }
}

AudioSourceStage::~AudioSourceStage()
{
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    stop();
}

std::shared_ptr<AudioSourceStage> AudioSourceStage::findByName(const char *name)
{
    if (!name)
        return nullptr;
    for (auto &device : kx::platform::CaptureDevices::audioDevices()) {
        if (device.friendlyName == name)
            return std::make_shared<AudioSourceStage>(device);
    }
    return nullptr;
}

MediaType AudioSourceStage::outputType(int output) const
{
    MediaType type;
    if (output != 0)
        return type;
    type.kind = MediaType::Kind::Packet;
    type.codec = AV_CODEC_ID_PCM_S16LE;
    type.sampleRate = sampleRate_;
    type.channels = channels_;
    return type;
}

void AudioSourceStage::start()
{
    // A thread that has returned by itself stays joinable, so a new start takes effect only after
    // stop() has joined the old one.
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread(&AudioSourceStage::run, this);
}

void AudioSourceStage::stop()
{
    stopping_ = true;
    // A thread cannot join itself: a call that comes from within deliver() on the capture thread
    // only sets the flag.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void AudioSourceStage::run()
{
    // Named, so that a profile or a per-thread CPU count can tell it apart.
    pthread_setname_np(pthread_self(), "kx-microphone");
    AVFormatContext *input = avformat_alloc_context();
    if (!input)
        return;
    input->interrupt_callback.callback = &interruptWhenStopping;
    input->interrupt_callback.opaque = &stopping_;
    if (kx::platform::openCaptureInput(&input, device_.input, {}, nullptr) < 0) {
        qCWarning(kxGrabnel, "Cannot open the microphone %s", device_.friendlyName.c_str());
        return;
    }
    const int stream = avformat_find_stream_info(input, nullptr) >= 0
        ? av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0)
        : -1;
    const AVCodec *codec
        = stream >= 0 ? avcodec_find_decoder(input->streams[stream]->codecpar->codec_id) : nullptr;
    AVCodecContext *decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!decoder || avcodec_parameters_to_context(decoder, input->streams[stream]->codecpar) < 0
        || avcodec_open2(decoder, codec, nullptr) < 0) {
        qCWarning(kxGrabnel, "The microphone %s delivers no sound", device_.friendlyName.c_str());
        avcodec_free_context(&decoder);
        kx::platform::closeCaptureInput(&input);
        return;
    }

    AudioResampler resampler(sampleRate_, channels_);
    auto parameters = makeParameters();
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_S16LE;
    parameters->sample_rate = sampleRate_;
    av_channel_layout_default(&parameters->ch_layout, channels_);
    // Counts values over all channels: at 44100 Hz stereo, 44100 * 40 / 1000 = 1764 samples per
    // channel make 3528 values, or 7056 bytes.
    const size_t packetSamples = size_t(sampleRate_) * kPacketMs / 1000 * size_t(channels_);
    const auto started = std::chrono::steady_clock::now();
    int64_t deliveredSamples = 0;
    std::vector<int16_t> pending;
    auto frame = makeFrame();
    while (!stopping_) {
        auto packet = makePacket();
        const int read = av_read_frame(input, packet.get());
        if (read == AVERROR(EAGAIN)) {
            // The input has nothing yet; the short sleep keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (read < 0)
            break;
        if (packet->stream_index != stream || avcodec_send_packet(decoder, packet.get()) < 0)
            continue;
        while (avcodec_receive_frame(decoder, frame.get()) >= 0) {
            resampler.convert(*frame, pending);
            av_frame_unref(frame.get());
        }
        // One decoded packet may fill several output packets or none; a remainder shorter than
        // packetSamples waits in pending for more sound.
        while (!stopping_ && pending.size() >= packetSamples) {
            // Not ahead of the clock: a file or a test signal reads faster than it plays.
            const auto due
                = started + std::chrono::microseconds(deliveredSamples * 1000000 / sampleRate_);
            // deliveredSamples counts per channel, so at 44100 Hz the first packet is due at once
            // and the second after 1764 * 1000000 / 44100 = 40000 microseconds. Counting from the
            // start keeps rounding and late wake-ups from adding up.
            std::this_thread::sleep_until(due);
            auto out = makePacket();
            // Leaves only the inner loop; the samples stay in pending and are tried again after
            // the next packet.
            if (av_new_packet(out.get(), int(packetSamples * sizeof(int16_t))) < 0)
                break;
            std::memcpy(out->data, pending.data(), packetSamples * sizeof(int16_t));
            pending.erase(pending.begin(), pending.begin() + long(packetSamples));
            deliveredSamples += int64_t(packetSamples) / channels_;
            MediaSample sample;
            sample.packet = std::move(out);
            sample.parameters = parameters;
            deliver(0, sample);
        }
    }
    avcodec_free_context(&decoder);
    kx::platform::closeCaptureInput(&input);
}

} // namespace grabnel
