#pragma once

#include "AudioResampler.h"
#include "PipelineStage.h"

#include <mutex>

namespace grabnel {

// The recording branch's sound compressor "GSM 6.10": 16-bit PCM in, GSM 6.10 (the Microsoft
// variant AVI players know, libavcodec's libgsm_ms) out at 8000 Hz mono.
class GsmEncoderStage : public PipelineStage
{
public:
    GsmEncoderStage();
    ~GsmEncoderStage() override;

    // Null when this libavcodec has no GSM encoder.
    static std::shared_ptr<GsmEncoderStage> make();

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    void receive(int input, const MediaSample &sample) override;

    static constexpr int kSampleRate = 8000;

private:
    std::mutex mutex_;
    AVCodecContext *context_ = nullptr;
    std::shared_ptr<AVCodecParameters> parameters_;
    AudioResampler resampler_ { kSampleRate, 1 };
    std::vector<int16_t> pending_;
    int64_t nextPts_ = 0;
};

} // namespace grabnel
