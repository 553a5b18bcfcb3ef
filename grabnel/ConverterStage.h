#pragma once

#include "PipelineStage.h"

#include <mutex>

struct SwsContext;

namespace grabnel {

// Converts pictures of any format into one picture format with libswscale (BGRA by default,
// which is what the renderer, the overlay and the grabber work on).
class ConverterStage : public PipelineStage
{
public:
    explicit ConverterStage(AVPixelFormat target = AV_PIX_FMT_BGRA);
    ~ConverterStage() override;

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    bool transforms() const override { return true; }
    void receive(int input, const MediaSample &sample) override;

private:
    AVPixelFormat target_;
    std::mutex mutex_;
    SwsContext *scaler_ = nullptr;
};

} // namespace grabnel
