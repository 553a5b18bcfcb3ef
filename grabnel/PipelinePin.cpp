#include "PipelinePin.h"

#include "PipelineStage.h"

namespace grabnel {

PipelinePin::PipelinePin(PipelineStage *owner, PinDirection direction, int index)
    : owner_(owner)
    , direction_(direction)
    , index_(index)
{ }

std::shared_ptr<IGraphPin> PipelinePin::connectedTo()
{
    return peer();
}

std::shared_ptr<PipelineStage> PipelinePin::stage() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_ ? owner_->weak_from_this().lock() : nullptr;
}

std::shared_ptr<PipelinePin> PipelinePin::peer() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return peer_.lock();
}

void PipelinePin::setPeer(const std::shared_ptr<PipelinePin> &peer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    peer_ = peer;
}

void PipelinePin::detach()
{
    std::lock_guard<std::mutex> lock(mutex_);
    owner_ = nullptr;
    peer_.reset();
}

} // namespace grabnel
