#pragma once

#include "PipelineStage.h"
#include "VideoFrameEncoder.h"

#include <mutex>

namespace grabnel {

// A video compressor of the recording branch: pictures in, the encoder's packets out.
class EncoderStage : public PipelineStage
{
public:
    explicit EncoderStage(const AVCodec *codec);

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    void receive(int input, const MediaSample &sample) override;

    // Hands out what the encoder still holds and takes no picture after (the end of a
    // recording).
    void finish();
    const AVCodec *codec() const { return codec_; }

private:
    const AVCodec *codec_;
    std::mutex mutex_;
    std::unique_ptr<VideoFrameEncoder> encoder_;
    bool finished_ = false;
};

} // namespace grabnel
