#pragma once

#include "IGraphObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grabnel {

// One format a capture source offers: coding, size and frame interval.
struct StreamCapability
{
    uint32_t pixelFormat = 0; // the V4L2 fourcc
    int width = 0;
    int height = 0;
    int64_t interval100ns = 0; // 333333 is 30 frames per second
};

// The formats of a capture source and the one it streams in.
class IStreamConfig : public virtual IGraphObject
{
public:
    // Every format in a stable order (pixel format, then size, then interval, as the device
    // lists them).
    virtual int32_t capabilities(std::vector<StreamCapability> &list) = 0;
    virtual int32_t currentFormat(StreamCapability &format) = 0;
    // Takes effect at once; a running source starts over in the new format.
    virtual int32_t setFormat(const StreamCapability &format) = 0;
};

} // namespace grabnel
