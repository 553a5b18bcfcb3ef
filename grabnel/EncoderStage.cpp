/*
 * Compresses pictures through an encoder made when the first one arrives, and delivers the packets
 * on output 0. receive() and finish() take the same mutex, so a picture is either encoded before
 * the final flush or dropped after it.
 */
#include "EncoderStage.h"

namespace grabnel {

EncoderStage::EncoderStage(const AVCodec *codec)
    : PipelineStage("encoder", 1, 1)
    , codec_(codec)
{ }

bool EncoderStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame;
}

MediaType EncoderStage::outputType(int output) const
{
    MediaType type = inputType(0);
    if (output != 0 || type.kind != MediaType::Kind::Frame)
        return MediaType();
    type.kind = MediaType::Kind::Packet;
    type.codec = codec_->id;
    type.pixelFormat = AV_PIX_FMT_NONE;
    return type;
}

void EncoderStage::receive(int, const MediaSample &sample)
{
    if (!sample.frame)
        return;
    // Packets leave in the order they were made, also against a finish on another thread.
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_)
        return;
    // The frame rate is read once, here; a later change of the input type does not reach this
    // encoder.
    if (!encoder_)
        encoder_ = std::make_unique<VideoFrameEncoder>(codec_, inputType(0).frameRate);
    encoder_->encode(*sample.frame, [this](const MediaSample &packet) { deliver(0, packet); });
}

void EncoderStage::finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_)
        return;
    // A second call returns above, so the encoder is flushed once.
    finished_ = true;
    if (encoder_)
        encoder_->flush([this](const MediaSample &packet) { deliver(0, packet); });
}

} // namespace grabnel
