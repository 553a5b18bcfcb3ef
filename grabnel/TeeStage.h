#pragma once

#include "PipelineStage.h"

namespace grabnel {

// Hands every sample to each connected output unchanged (the capture and preview branches).
class TeeStage : public PipelineStage
{
public:
    explicit TeeStage(int outputs = 2)
        : PipelineStage("tee", 1, outputs)
    { }

    bool accepts(int input, const MediaType &type) const override
    {
        return input == 0 && type.kind != MediaType::Kind::None;
    }
    MediaType outputType(int) const override { return inputType(0); }
    void receive(int, const MediaSample &sample) override
    {
        for (int output = 0; output < outputCount(); ++output)
            deliver(output, sample);
    }
};

} // namespace grabnel
