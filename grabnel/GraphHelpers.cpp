/*
 * Looks up the pins of a stage and joins stages through the graph, keeping no state of its own.
 * GetPin finds a pin by index, and GetInPin and GetOutPin wrap it for callers that need only the
 * pin or null. To connect, the stage form of ConnectFilters picks a free output and hands it to
 * the pin form, which picks a free input and leaves the joining to the graph.
 */
#include "GraphHelpers.h"

#include "Grabnel.h"

namespace grabnel {

namespace {

// A stage offers no more than this many pins of one direction.
constexpr int kMaxPins = 64;

} // namespace

int32_t GetPin(const std::shared_ptr<IGraphStage> &stage, PinDirection direction, int n,
    std::shared_ptr<IGraphPin> *out)
{
    // Cleared before the checks, so a failed lookup leaves null; GetInPin and GetOutPin drop the
    // result code and rely on this.
    if (out)
        out->reset();
    if (!stage || !out)
        return GRABNEL_E_POINTER;
    // A negative index never reaches the stage. An object that is not an IGraphPin counts as no
    // pin.
    auto pin = n >= 0 ? std::dynamic_pointer_cast<IGraphPin>(stage->pin(direction, n)) : nullptr;
    if (!pin)
        return GRABNEL_E_FAIL;
    *out = std::move(pin);
    return GRABNEL_S_OK;
}

std::shared_ptr<IGraphPin> GetInPin(const std::shared_ptr<IGraphStage> &stage, int n)
{
    std::shared_ptr<IGraphPin> pin;
    GetPin(stage, PinDirection::Input, n, &pin);
    return pin;
}

std::shared_ptr<IGraphPin> GetOutPin(const std::shared_ptr<IGraphStage> &stage, int n)
{
    std::shared_ptr<IGraphPin> pin;
    GetPin(stage, PinDirection::Output, n, &pin);
    return pin;
}

int32_t GetUnconnectedPin(const std::shared_ptr<IGraphStage> &stage, PinDirection direction,
    std::shared_ptr<IGraphPin> *out)
{
    if (!out)
        return GRABNEL_E_POINTER;
    out->reset();
    if (!stage)
        return GRABNEL_E_POINTER;
    // The first index without a pin ends the search, so a stage must number its pins without gaps;
    // the limit ends it for a stage that never returns null.
    for (int i = 0; i < kMaxPins; ++i) {
        auto pin = std::dynamic_pointer_cast<IGraphPin>(stage->pin(direction, i));
        if (!pin)
            break;
        if (!pin->connectedTo()) {
            *out = std::move(pin);
            return GRABNEL_S_OK;
        }
    }
    return GRABNEL_E_FAIL;
}

int32_t ConnectFilters(const std::shared_ptr<IFilterGraph> &graph,
    const std::shared_ptr<IGraphPin> &output, const std::shared_ptr<IGraphStage> &downstream)
{
    if (!graph || !output || !downstream)
        return GRABNEL_E_POINTER;
    std::shared_ptr<IGraphPin> input;
    const int32_t found = GetUnconnectedPin(downstream, PinDirection::Input, &input);
    if (found != GRABNEL_S_OK)
        return found;
    return graph->connect(output, input);
}

int32_t ConnectFilters(const std::shared_ptr<IFilterGraph> &graph,
    const std::shared_ptr<IGraphStage> &upstream, const std::shared_ptr<IGraphStage> &downstream)
{
    if (!graph || !upstream || !downstream)
        return GRABNEL_E_POINTER;
    std::shared_ptr<IGraphPin> output;
    const int32_t found = GetUnconnectedPin(upstream, PinDirection::Output, &output);
    if (found != GRABNEL_S_OK)
        return found;
    return ConnectFilters(graph, output, downstream);
}

} // namespace grabnel
