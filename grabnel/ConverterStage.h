#pragma once

#include "PipelineStage.h"

#include <mutex>

struct AVBufferPool;
struct SwsContext;

namespace grabnel {

// Converts pictures of any format into one picture format with libswscale (BGRA by default,
// which is what the renderer, the overlay and the grabber work on). The conversion is set up
// once per input size and format, and the converted pictures come from a pool: a picture's
// memory is used again only after every holder of the picture let it go.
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
    // The memory of a converted picture of w x h: its first byte in frame's only buffer.
    bool takeBuffer(AVFrame *frame, int width, int height);

    AVPixelFormat target_;
    std::mutex mutex_;
    SwsContext *scaler_ = nullptr;
    // What scaler_ was set up for.
    int inWidth_ = 0;
    int inHeight_ = 0;
    int inFormat_ = AV_PIX_FMT_NONE;
    AVBufferPool *pool_ = nullptr;
    int poolBytes_ = 0;
};

} // namespace grabnel
