/*
 * Turns 16-bit PCM packets of varying rate, channel count and length into GSM packets of 8000 Hz
 * mono. Stages must come from make(), which opens the encoder; one built directly has no context
 * and drops its input. Each received packet is resampled into pending_, from which whole encoder
 * blocks are cut, coded and delivered on output 0, while a shorter rest waits for the next packet.
 */
#include "GsmEncoderStage.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cstring>

namespace grabnel {

GsmEncoderStage::GsmEncoderStage()
    : PipelineStage("audio encoder", 1, 1)
{ }

// Also cleans up after a make() that failed halfway; avcodec_free_context accepts a context that
// is still null.
GsmEncoderStage::~GsmEncoderStage()
{
    avcodec_free_context(&context_);
}

std::shared_ptr<GsmEncoderStage> GsmEncoderStage::make()
{
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_GSM_MS);
    if (!codec)
        return nullptr;
    auto stage = std::make_shared<GsmEncoderStage>();
    stage->context_ = avcodec_alloc_context3(codec);
    if (!stage->context_)
        return nullptr;
    stage->context_->sample_fmt = AV_SAMPLE_FMT_S16;
    stage->context_->sample_rate = kSampleRate;
    av_channel_layout_default(&stage->context_->ch_layout, 1);
    stage->context_->time_base = AVRational { 1, kSampleRate };
    stage->context_->bit_rate = 13000;
    if (avcodec_open2(stage->context_, codec, nullptr) < 0)
        return nullptr;
    // Taken after avcodec_open2, because opening fills in values such as the frame size. All coded
    // samples share this one object.
    stage->parameters_ = makeParameters();
    avcodec_parameters_from_context(stage->parameters_.get(), stage->context_);
    return stage;
}

bool GsmEncoderStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Packet && type.codec == AV_CODEC_ID_PCM_S16LE
        && type.sampleRate > 0 && type.channels > 0;
}

MediaType GsmEncoderStage::outputType(int output) const
{
    MediaType type = inputType(0);
    if (output != 0 || type.kind != MediaType::Kind::Packet)
        return MediaType();
    type.codec = AV_CODEC_ID_GSM_MS;
    type.sampleRate = kSampleRate;
    type.channels = 1;
    return type;
}

void GsmEncoderStage::receive(int, const MediaSample &sample)
{
    const MediaType in = inputType(0);
    if (!sample.packet || !context_ || in.channels <= 0)
        return;
    // Guards the resampler, the pending samples and the time count. It stays held during deliver,
    // so a later stage must not call back into receive on the same thread.
    std::lock_guard<std::mutex> lock(mutex_);
    // The packet's samples, seen as a frame for the resampler.
    AVFrame pcm {};
    pcm.format = AV_SAMPLE_FMT_S16;
    pcm.sample_rate = in.sampleRate;
    av_channel_layout_default(&pcm.ch_layout, in.channels);
    // Two bytes per sample and channel: 1764 bytes of stereo are 1764 / 4 = 441 samples.
    pcm.nb_samples = sample.packet->size / (2 * in.channels);
    uint8_t *planes[1] = { sample.packet->data };
    pcm.extended_data = planes;
    pcm.data[0] = sample.packet->data;
    resampler_.convert(pcm, pending_);

    const size_t blockSamples = size_t(context_->frame_size);
    // A block size of 0 would never shrink pending_ and would loop for ever, hence the first test.
    // With blocks of 320, 500 pending samples give one block and leave 180.
    while (blockSamples > 0 && pending_.size() >= blockSamples) {
        auto block = makeFrame();
        block->format = AV_SAMPLE_FMT_S16;
        block->sample_rate = kSampleRate;
        av_channel_layout_default(&block->ch_layout, 1);
        block->nb_samples = int(blockSamples);
        // On failure the block's samples are still in pending_, as they are erased only after the
        // copy.
        if (av_frame_get_buffer(block.get(), 0) < 0)
            return;
        std::memcpy(block->data[0], pending_.data(), blockSamples * sizeof(int16_t));
        pending_.erase(pending_.begin(), pending_.begin() + long(blockSamples));
        block->pts = nextPts_;
        nextPts_ += int64_t(blockSamples);
        // A refused block is lost, but its time was already counted, so later blocks keep their
        // place.
        if (avcodec_send_frame(context_, block.get()) < 0)
            continue;
        for (;;) {
            auto packet = makePacket();
            if (avcodec_receive_packet(context_, packet.get()) < 0)
                break;
            MediaSample coded;
            coded.packet = std::move(packet);
            coded.parameters = parameters_;
            deliver(0, coded);
        }
    }
}

} // namespace grabnel
