#pragma once

#include "IV4l2Device.h"

#include <memory>
#include <string>

namespace kx::platform {

// A V4L2 node opened for queries only; the picture stream itself is opened by FFmpeg.
class V4l2Device : public IV4l2Device
{
public:
    // nullptr when the node cannot be opened (gone, no permission).
    static std::unique_ptr<IV4l2Device> open(const std::string &node);
    ~V4l2Device() override;
    V4l2Device(const V4l2Device &) = delete;
    V4l2Device &operator=(const V4l2Device &) = delete;

    bool queryCapability(v4l2_capability &capability) override;
    bool enumFormat(v4l2_fmtdesc &format) override;
    bool enumFrameSizes(v4l2_frmsizeenum &size) override;
    bool enumFrameIntervals(v4l2_frmivalenum &interval) override;
    bool getFormat(v4l2_format &format) override;
    bool setFormat(v4l2_format &format) override;
    bool getParameters(v4l2_streamparm &parameters) override;
    bool setParameters(v4l2_streamparm &parameters) override;

private:
    explicit V4l2Device(int fd)
        : fd_(fd)
    { }
    bool query(unsigned long request, void *arg);

    int fd_ = -1;
};

} // namespace kx::platform
