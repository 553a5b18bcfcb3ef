#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// When a pin lets its stream through; times in 100 ns units, null meaning now.
class IStreamControl : public virtual IGraphObject
{
public:
    virtual int32_t startAt(const int64_t *time) = 0;
    virtual int32_t stopAt(const int64_t *time, bool sendExtraSample) = 0;
};

} // namespace grabnel
