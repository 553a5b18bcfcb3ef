/*
 * Keeps a pin's links to its stage and its peer, and the time gate on its stream, guarded by one
 * mutex. Neither link owns its target: stage() and peer() hand out shared pointers, or null once
 * the target is gone.
 */
#include "PipelinePin.h"

#include "GrabnelGlobals.h"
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
    // detach() takes the same mutex, so a stage being destroyed cannot finish while owner_ is
    // read; its last reference is gone by then and lock() gives null.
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

int32_t PipelinePin::startAt(const int64_t *time)
{
    std::lock_guard<std::mutex> lock(mutex_);
    gated_ = true;
    start100ns_ = time ? *time : streamTime100ns();
    return GRABNEL_S_OK;
}

int32_t PipelinePin::stopAt(const int64_t *time, bool)
{
    std::lock_guard<std::mutex> lock(mutex_);
    gated_ = true;
    stop100ns_ = time ? *time : streamTime100ns();
    return GRABNEL_S_OK;
}

void PipelinePin::clearGate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    gated_ = false;
    start100ns_ = 0;
    stop100ns_ = -1;
}

bool PipelinePin::passes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!gated_)
        return true;
    if (start100ns_ == INT64_MAX)
        return false;
    const int64_t now = streamTime100ns();
    if (now < start100ns_)
        return false;
    // Start 300 and stop 500 pass times 300 to 499; start 500 and stop 300 pass everything from
    // 500 on; equal times pass nothing.
    return stop100ns_ < start100ns_ || now < stop100ns_;
}

} // namespace grabnel
