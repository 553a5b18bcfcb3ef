#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// A renderer's count of the frames it has drawn.
class IQualProp : public virtual IGraphObject
{
public:
    virtual int32_t framesDrawn(int *frames) = 0;
};

} // namespace grabnel
