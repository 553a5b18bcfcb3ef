#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// The size of the video a renderer receives.
class IBasicVideo : public virtual IGraphObject
{
public:
    virtual int32_t getVideoSize(int *width, int *height) = 0;
};

} // namespace grabnel
