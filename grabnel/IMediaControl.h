#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// Runs, pauses and stops the pipeline.
class IMediaControl : public virtual IGraphObject
{
public:
    virtual int32_t run() = 0;
    virtual int32_t pause() = 0;
    virtual int32_t stop() = 0;
    virtual int32_t stopWhenReady() = 0;
    // Waits at most timeoutMs (negative: for ever) for a pending state change.
    virtual int32_t getState(int timeoutMs, int *state) = 0;
};

} // namespace grabnel
