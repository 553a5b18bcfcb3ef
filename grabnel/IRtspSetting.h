#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// The RTSP client source's own settings and state.
class IRtspSetting : public virtual IGraphObject
{
public:
    virtual int32_t setParameters(int width, int height, const char *url) = 0;
    // Non-zero: the link is lost.
    virtual int32_t linkState(int *state) = 0;
    virtual int32_t decodeThreadState(int *state) = 0;
};

} // namespace grabnel
