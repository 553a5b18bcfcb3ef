#pragma once

#include "PipelineStage.h"

#include <mutex>
#include <vector>

namespace grabnel {

// Decodes coded packets into pictures with libavcodec. A decoder made for some codecs only
// (the MJPEG decompressor) accepts only those; an empty list accepts any codec.
class DecoderStage : public PipelineStage
{
public:
    explicit DecoderStage(std::vector<AVCodecID> codecs = {});
    ~DecoderStage() override;

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    bool transforms() const override { return true; }
    void receive(int input, const MediaSample &sample) override;
    void stop() override;

private:
    void close();

    std::vector<AVCodecID> codecs_;
    std::mutex mutex_;
    AVCodecContext *context_ = nullptr;
    const AVCodecParameters *openedFor_ = nullptr;
};

} // namespace grabnel
