#pragma once

#include <cstdint>

namespace kx::platform {

// The camera and picture properties the camera library sets and reads on a video device.
// Values are in the library's units: zoom and focus in the camera's own steps, pan and tilt in
// degrees, white balance in kelvin, exposure in log2 seconds (-5 is 1/32 s), the picture
// controls in the camera's steps. The implementation converts to and from what the device
// speaks.
enum class CameraProperty {
    Zoom,
    Focus,
    Pan,
    Tilt,
    Brightness,
    WhiteBalance,
    BacklightCompensation,
    Contrast,
    Hue,
    Saturation,
    Sharpness,
    Gamma,
    Gain,
    Exposure,
};

struct CameraPropertyRange
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 0;
    int32_t defaultValue = 0;
};

// The standard controls of one opened video device.
class IV4l2Controls
{
public:
    virtual ~IV4l2Controls() = default;
    // False when the device has no such control (or it is disabled) or refused.
    virtual bool range(CameraProperty property, CameraPropertyRange &range) = 0;
    virtual bool get(CameraProperty property, int32_t &value) = 0;
    // Sets the value manually: where the property has an automatic mode (focus, white
    // balance), that mode is switched off first.
    virtual bool set(CameraProperty property, int32_t value) = 0;
    // The automatic mode of focus, white balance and exposure: false when the property has
    // none or the device refused.
    virtual bool getAutomatic(CameraProperty, bool &) { return false; }
    virtual bool setAutomatic(CameraProperty, bool) { return false; }
};

} // namespace kx::platform
