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
    // The capture format (VIDIOC_G_FMT / VIDIOC_S_FMT) and the frame interval (VIDIOC_G_PARM /
    // VIDIOC_S_PARM); the setters leave in the structure what the driver took.
    virtual bool getFormat(v4l2_format &) { return false; }
    virtual bool setFormat(v4l2_format &) { return false; }
    virtual bool getParameters(v4l2_streamparm &) { return false; }
    virtual bool setParameters(v4l2_streamparm &) { return false; }
};

} // namespace kx::platform
