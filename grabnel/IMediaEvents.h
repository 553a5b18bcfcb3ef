#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

class IGraphStage;

// One event the pipeline reports: an error abort (param1 the abort code), a lost device (stage the
// device's stage, param2 0 when it was removed), or anything else.
struct GraphEvent
{
    int32_t code = 0;
    int64_t param1 = 0;
    int64_t param2 = 0;
    const IGraphStage *stage = nullptr;
};

// The pipeline's queue of events and the window it notifies.
class IMediaEvents : public virtual IGraphObject
{
public:
    // 0 and the next event, or non-zero when none is waiting (timeoutMs 0: no waiting).
    virtual int32_t getEvent(GraphEvent &event, int timeoutMs) = 0;
    virtual int32_t freeEventParams(GraphEvent &event) = 0;
    virtual int32_t setNotifyWindow(void *window, uint32_t message, intptr_t parameter) = 0;
};

} // namespace grabnel
