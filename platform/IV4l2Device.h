#pragma once

#include <linux/videodev2.h>

namespace kx::platform {

// The queries made of one opened V4L2 node, so that a test can answer them in place of a
// driver. Each fills the structure the caller prepared (index, type, pixel format, size) and
// answers false when the driver refuses: for the enumerations, past the last entry.
class IV4l2Device
{
public:
    virtual ~IV4l2Device() = default;
    virtual bool queryCapability(v4l2_capability &capability) = 0;
    virtual bool enumFormat(v4l2_fmtdesc &format) = 0;
    virtual bool enumFrameSizes(v4l2_frmsizeenum &size) = 0;
    virtual bool enumFrameIntervals(v4l2_frmivalenum &interval) = 0;
};

} // namespace kx::platform
