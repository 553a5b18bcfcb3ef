/*
 * Builds a stage's pins and carries formats and samples across its connections. A format query
 * goes upstream, from an input pin through its peer to the stage offering the format; a sample
 * goes downstream the same way into the next stage's receive().
 */
#include "PipelineStage.h"

namespace grabnel {

PipelineStage::PipelineStage(std::string kind, int inputs, int outputs)
    : kind_(std::move(kind))
{
    // The pins' stage() gives null until a shared_ptr owns this stage, so it cannot be reached
    // through them during construction.
    for (int i = 0; i < inputs; ++i)
        inputs_.push_back(std::make_shared<PipelinePin>(this, PinDirection::Input, i));
    for (int i = 0; i < outputs; ++i)
        outputs_.push_back(std::make_shared<PipelinePin>(this, PinDirection::Output, i));
}

PipelineStage::~PipelineStage()
{
    for (auto &pin : inputs_)
        pin->detach();
    for (auto &pin : outputs_)
        pin->detach();
}

std::shared_ptr<IGraphObject> PipelineStage::pin(PinDirection direction, int index)
{
    return direction == PinDirection::Input ? inputPin(index) : outputPin(index);
}

std::shared_ptr<PipelinePin> PipelineStage::inputPin(int index) const
{
    return index >= 0 && index < inputCount() ? inputs_[size_t(index)] : nullptr;
}

std::shared_ptr<PipelinePin> PipelineStage::outputPin(int index) const
{
    return index >= 0 && index < outputCount() ? outputs_[size_t(index)] : nullptr;
}

MediaType PipelineStage::inputType(int input) const
{
    auto pin = inputPin(input);
    auto upstreamPin = pin ? pin->peer() : nullptr;
    // Holding the upstream stage keeps it alive through the outputType() call.
    auto upstream = upstreamPin ? upstreamPin->stage() : nullptr;
    return upstream ? upstream->outputType(upstreamPin->index()) : MediaType();
}

void PipelineStage::deliver(int output, const MediaSample &sample)
{
    auto pin = outputPin(output);
    auto downstreamPin = pin ? pin->peer() : nullptr;
    // A closed gate at either end drops the sample; it is not kept for later.
    if (downstreamPin && (!pin->passes() || !downstreamPin->passes()))
        return;
    // The downstream stage stays alive until it has taken the sample.
    if (auto downstream = downstreamPin ? downstreamPin->stage() : nullptr)
        downstream->receive(downstreamPin->index(), sample);
}

} // namespace grabnel
