#pragma once

#include "IGraphPin.h"
#include "IStreamControl.h"

#include <memory>
#include <mutex>

namespace grabnel {

class PipelineStage;

// A pin of one of the library's own stages. The stage owns its pins; a pin handed out keeps
// working after its stage is gone, but then belongs to nothing.
// Each pin is also a gate on its stream: samples pass only from its start time on and until its
// stop time (pipeline stream time, 100 ns units, counted from the pipeline's last run). A start
// of INT64_MAX holds the stream back until the next start; a stop before the start is void.
class PipelinePin : public IGraphPin, public IStreamControl
{
public:
    PipelinePin(PipelineStage *owner, PinDirection direction, int index);

    PinDirection direction() const override { return direction_; }
    std::shared_ptr<IGraphPin> connectedTo() override;

    int index() const { return index_; }
    // The owning stage, held for as long as the caller keeps the result; null once it is gone.
    std::shared_ptr<PipelineStage> stage() const;
    std::shared_ptr<PipelinePin> peer() const;
    void setPeer(const std::shared_ptr<PipelinePin> &peer);
    void detach();

    int32_t startAt(const int64_t *time) override;
    int32_t stopAt(const int64_t *time, bool sendExtraSample) override;
    // Whether a sample arriving now passes the gate.
    bool passes() const;
    // Lets everything through again.
    void clearGate();

private:
    mutable std::mutex mutex_;
    PipelineStage *owner_;
    PinDirection direction_;
    int index_;
    std::weak_ptr<PipelinePin> peer_;
    bool gated_ = false;
    int64_t start100ns_ = 0;
    int64_t stop100ns_ = -1; // none
};

} // namespace grabnel
