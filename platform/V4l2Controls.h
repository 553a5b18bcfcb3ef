#pragma once

#include "IV4l2Controls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kx::platform {

// IV4l2Controls over VIDIOC_QUERYCTRL / VIDIOC_G_CTRL / VIDIOC_S_CTRL of a /dev/videoN.
// Controls are addressed by their V4L2 control id, never by label.
class V4l2Controls : public IV4l2Controls
{
public:
    // nullptr when the node cannot be opened (gone, no permission); error then says why.
    static std::unique_ptr<IV4l2Controls> open(
        const std::string &node, std::string *error = nullptr);

    // The V4L2 control id of a property (V4L2_CID_...), and the one of its automatic mode
    // (0 when it has none).
    static uint32_t controlId(CameraProperty property);
    static uint32_t autoControlId(CameraProperty property);
    // The automatic control's values for manual and automatic mode (exposure has a menu of its
    // own: manual 1, aperture priority 3; the others are switches).
    static int32_t manualValue(CameraProperty property);
    static int32_t automaticValue(CameraProperty property);
    // Unit conversion between the library's value and the device's: pan and tilt are
    // degrees in the library and arc-seconds (1/3600 degree) in V4L2; exposure is log2
    // seconds in the library and 100 us steps in V4L2; every other property passes
    // unchanged. fromDevice rounds to the nearest whole degree or power of two.
    static int32_t toDevice(CameraProperty property, int32_t value);
    static int32_t fromDevice(CameraProperty property, int32_t deviceValue);

    ~V4l2Controls() override;
    V4l2Controls(const V4l2Controls &) = delete;
    V4l2Controls &operator=(const V4l2Controls &) = delete;

    bool range(CameraProperty property, CameraPropertyRange &range) override;
    bool get(CameraProperty property, int32_t &value) override;
    bool set(CameraProperty property, int32_t value) override;
    bool getAutomatic(CameraProperty property, bool &automatic) override;
    bool setAutomatic(CameraProperty property, bool automatic) override;

private:
    explicit V4l2Controls(int fd)
        : fd_(fd)
    { }
    bool ioctlRetry(unsigned long request, void *arg);

    int fd_ = -1;
};

} // namespace kx::platform
