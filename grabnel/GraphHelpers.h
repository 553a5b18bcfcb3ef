#pragma once

#include "IFilterGraph.h"
#include "IGraphPin.h"
#include "IGraphStage.h"

#include <cstdint>
#include <memory>

namespace grabnel {

// Pin lookups and connections shared by the pipeline builders.

// The n-th (from 0) pin of the direction: 0, E_POINTER without a stage, E_FAIL when the stage
// has fewer pins.
int32_t GetPin(const std::shared_ptr<IGraphStage> &stage, PinDirection direction, int n,
    std::shared_ptr<IGraphPin> *out);
std::shared_ptr<IGraphPin> GetInPin(const std::shared_ptr<IGraphStage> &stage, int n);
std::shared_ptr<IGraphPin> GetOutPin(const std::shared_ptr<IGraphStage> &stage, int n);
// The first pin of the direction that is not connected: 0, E_POINTER, or E_FAIL when none.
int32_t GetUnconnectedPin(const std::shared_ptr<IGraphStage> &stage, PinDirection direction,
    std::shared_ptr<IGraphPin> *out);
// Connects the output pin (or the upstream stage's first free output) to the first free input
// of the downstream stage through the pipeline; E_POINTER for a missing argument.
int32_t ConnectFilters(const std::shared_ptr<IFilterGraph> &graph,
    const std::shared_ptr<IGraphPin> &output, const std::shared_ptr<IGraphStage> &downstream);
int32_t ConnectFilters(const std::shared_ptr<IFilterGraph> &graph,
    const std::shared_ptr<IGraphStage> &upstream, const std::shared_ptr<IGraphStage> &downstream);

} // namespace grabnel
