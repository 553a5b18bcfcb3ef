/*
 * Decodes packets with a libavcodec context that is opened when a packet arrives with stream
 * parameters it was not opened for. receive() feeds the packet and collects the finished pictures
 * under the mutex, then delivers them after releasing it. stop() closes the context under the same
 * mutex, and a packet that comes later opens a new one.
 */
#include "DecoderStage.h"

#include "platform/Log.h"

#include <algorithm>

namespace grabnel {

DecoderStage::DecoderStage(std::vector<AVCodecID> codecs)
    : PipelineStage("decoder", 1, 1)
    , codecs_(std::move(codecs))
{ }

DecoderStage::~DecoderStage()
{
    close();
}

bool DecoderStage::accepts(int input, const MediaType &type) const
{
    if (input != 0 || type.kind != MediaType::Kind::Packet)
        return false;
    return codecs_.empty()
        || std::find(codecs_.begin(), codecs_.end(), type.codec) != codecs_.end();
}

MediaType DecoderStage::outputType(int output) const
{
    MediaType type = inputType(0);
    if (output != 0 || type.kind != MediaType::Kind::Packet)
        return MediaType();
    type.kind = MediaType::Kind::Frame;
    type.codec = AV_CODEC_ID_NONE;
    type.pixelFormat = AV_PIX_FMT_NONE; // known with the first picture
    return type;
}

void DecoderStage::close()
{
    avcodec_free_context(&context_);
    // Without this reset, the next packet with the same parameters would skip the opening and use
    // a null context.
    openedFor_ = nullptr;
}

void DecoderStage::stop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    close();
}

void DecoderStage::receive(int, const MediaSample &sample)
{
    if (!sample.packet || !sample.parameters)
        return;
    // Collected first and delivered after the lock ends, so stop() does not wait for the stages
    // downstream.
    std::vector<std::shared_ptr<AVFrame>> pictures;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A new stream (a restart, a new format) brings new parameters.
        if (openedFor_ != sample.parameters.get()) {
            close();
            const AVCodec *codec = avcodec_find_decoder(sample.parameters->codec_id);
            context_ = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (!context_ || avcodec_parameters_to_context(context_, sample.parameters.get()) < 0
                || avcodec_open2(context_, codec, nullptr) < 0) {
                qCWarning(kxGrabnel, "No decoder for codec %d", int(sample.parameters->codec_id));
                // Frees a half-opened context and leaves openedFor_ null, so the next packet tries
                // again.
                close();
                return;
            }
            openedFor_ = sample.parameters.get();
        }
        if (avcodec_send_packet(context_, sample.packet.get()) < 0)
            return; // a broken picture is dropped; the next one decodes on its own
        // One packet can give no picture, one or several; reading until the decoder has no more
        // also makes room for the next packet.
        for (;;) {
            auto picture = makeFrame();
            if (!picture || avcodec_receive_frame(context_, picture.get()) < 0)
                break;
            pictures.push_back(std::move(picture));
        }
    }
    for (auto &picture : pictures) {
        MediaSample decoded;
        decoded.frame = std::move(picture);
        deliver(0, decoded);
    }
}

} // namespace grabnel
