#pragma once

#include "IGraphPin.h"

#include <memory>
#include <mutex>

namespace grabnel {

class PipelineStage;

// A pin of one of the library's own stages. The stage owns its pins; a pin handed out keeps
// working after its stage is gone, but then belongs to nothing.
class PipelinePin : public IGraphPin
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

private:
    mutable std::mutex mutex_;
    PipelineStage *owner_;
    PinDirection direction_;
    int index_;
    std::weak_ptr<PipelinePin> peer_;
};

} // namespace grabnel
