/*
 * Reads and writes camera settings such as zoom, focus and exposure through V4L2 control ioctls on
 * one open video node. A caller gets an instance from open(), and the descriptor it holds is
 * closed by the destructor. Each operation first maps the property to a control id, then runs its
 * request through ioctlRetry(), with values passing through toDevice() on the way in and
 * fromDevice() on the way out. Focus, white balance and exposure also have a separate automatic
 * control, which set() turns to manual before it writes a value. Failures come back as false, and
 * output arguments are then left as they were.
 */
#include "V4l2Controls.h"

#include "Log.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// V4L2 gives pan and tilt in arc-seconds: 3600 per degree.
constexpr int32_t kArcSecondsPerDegree = 3600;
// V4L2 gives the exposure time in 100 us steps.
constexpr int32_t kExposureStepsPerSecond = 10000;

bool isAngle(CameraProperty property)
{
    return property == CameraProperty::Pan || property == CameraProperty::Tilt;
}

} // namespace

std::unique_ptr<IV4l2Controls> V4l2Controls::open(const std::string &node, std::string *error)
{
    const int fd = ::open(node.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // errno still holds the reason ::open failed, so the text is built before any other system
        // call can replace it.
        if (error)
            *error = node + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach. From here on the object
    // owns fd.
    return std::unique_ptr<IV4l2Controls>(new V4l2Controls(fd));
}

uint32_t V4l2Controls::controlId(CameraProperty property)
{
    switch (property) {
    case CameraProperty::Zoom:
        return V4L2_CID_ZOOM_ABSOLUTE;
    case CameraProperty::Focus:
        return V4L2_CID_FOCUS_ABSOLUTE;
    case CameraProperty::Pan:
        return V4L2_CID_PAN_ABSOLUTE;
    case CameraProperty::Tilt:
        return V4L2_CID_TILT_ABSOLUTE;
    case CameraProperty::Brightness:
        return V4L2_CID_BRIGHTNESS;
    case CameraProperty::WhiteBalance:
        return V4L2_CID_WHITE_BALANCE_TEMPERATURE;
    case CameraProperty::BacklightCompensation:
        return V4L2_CID_BACKLIGHT_COMPENSATION;
    case CameraProperty::Contrast:
        return V4L2_CID_CONTRAST;
    case CameraProperty::Hue:
        return V4L2_CID_HUE;
    case CameraProperty::Saturation:
        return V4L2_CID_SATURATION;
    case CameraProperty::Sharpness:
        return V4L2_CID_SHARPNESS;
    case CameraProperty::Gamma:
        return V4L2_CID_GAMMA;
    case CameraProperty::Gain:
        return V4L2_CID_GAIN;
    case CameraProperty::Exposure:
        return V4L2_CID_EXPOSURE_ABSOLUTE;
    }
    // Reached only for a value that is none of the enumerators above. The switch has no default,
    // so a compiler can warn when a new property is added without an id.
    return 0;
}

uint32_t V4l2Controls::autoControlId(CameraProperty property)
{
    switch (property) {
    case CameraProperty::Focus:
        return V4L2_CID_FOCUS_AUTO;
    case CameraProperty::WhiteBalance:
        return V4L2_CID_AUTO_WHITE_BALANCE;
    case CameraProperty::Exposure:
        return V4L2_CID_EXPOSURE_AUTO;
    default:
        return 0;
    }
}

int32_t V4l2Controls::manualValue(CameraProperty property)
{
    // The exposure control is a menu in which 0 does not mean manual, so it cannot share the off
    // value of the focus and white balance switches.
    return property == CameraProperty::Exposure ? V4L2_EXPOSURE_MANUAL : 0;
}

int32_t V4l2Controls::automaticValue(CameraProperty property)
{
    // UVC cameras offer aperture priority as their automatic exposure.
    return property == CameraProperty::Exposure ? V4L2_EXPOSURE_APERTURE_PRIORITY : 1;
}

int32_t V4l2Controls::toDevice(CameraProperty property, int32_t value)
{
    // Clamping happens while the value is still a double, because converting an out-of-range
    // double to int32_t is undefined. For example, -5 gives 10000 / 32 = 312.5, rounded to 313
    // steps; -15 gives about 0.31, which rounds to 0 and is raised to 1; 18 gives 2621440000 and
    // is cut to INT32_MAX.
    if (property == CameraProperty::Exposure) {
        // 2^value seconds in 100 us steps: 10000 steps per second; at least one step.
        const double steps = std::round(std::ldexp(double(kExposureStepsPerSecond), value));
        return int32_t(std::clamp(steps, 1.0, double(INT32_MAX)));
    }
    if (!isAngle(property))
        return value;
    // Degrees to arc-seconds; a full turn either way fits easily in 32 bits.
    const int64_t arcSeconds = int64_t(value) * kArcSecondsPerDegree;
    // The product is formed in 64 bits so that it can be compared before narrowing. 596523 degrees
    // still fits as 2147482800, while 596524 would give 2147486400 and is cut to INT32_MAX.
    if (arcSeconds > INT32_MAX)
        return INT32_MAX;
    if (arcSeconds < INT32_MIN)
        return INT32_MIN;
    return int32_t(arcSeconds);
}

int32_t V4l2Controls::fromDevice(CameraProperty property, int32_t deviceValue)
{
    // The logarithm needs a positive argument, so 0 and negative readings count as one step. 313
    // steps are 0.0313 s, whose log2 is about -5.0, giving -5. One step gives about -13.3, hence
    // -13, so very short exposures written with toDevice() do not read back as the same number.
    if (property == CameraProperty::Exposure)
        return int32_t(
            std::lround(std::log2(double(std::max(deviceValue, 1)) / kExposureStepsPerSecond)));
    if (!isAngle(property))
        return deviceValue;
    // Arc-seconds to degrees, to the nearest whole degree.
    return int32_t(std::lround(double(deviceValue) / kArcSecondsPerDegree));
}

V4l2Controls::~V4l2Controls()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Repeats the request while a signal interrupts it, so callers do not see EINTR as a failure.
// After false, errno is that of the last attempt, which callers use in their log lines.
bool V4l2Controls::ioctlRetry(unsigned long request, void *arg)
{
    int rc;
    do {
        rc = ::ioctl(fd_, request, arg);
    } while (rc < 0 && errno == EINTR);
    return rc == 0;
}

bool V4l2Controls::range(CameraProperty property, CameraPropertyRange &range)
{
    v4l2_queryctrl query = {};
    query.id = controlId(property);
    if (!ioctlRetry(VIDIOC_QUERYCTRL, &query)) {
        qCDebug(kxPlatform, "VIDIOC_QUERYCTRL 0x%x: %s", query.id, std::strerror(errno));
        return false;
    }
    // The driver can know a control and still mark it as disabled. Such a control is reported like
    // a missing one, before any field of range is written.
    if (query.flags & V4L2_CTRL_FLAG_DISABLED)
        return false;
    range.minimum = fromDevice(property, query.minimum);
    range.maximum = fromDevice(property, query.maximum);
    // A step below one degree still moves the camera by one degree in the library's units.
    range.step = isAngle(property) ? std::max(1, fromDevice(property, query.step)) : query.step;
    // The default goes through the same conversion as the limits, so a pan default of 7200
    // arc-seconds is reported as 2 degrees.
    range.defaultValue = fromDevice(property, query.default_value);
    return true;
}

bool V4l2Controls::get(CameraProperty property, int32_t &value)
{
    v4l2_control control = {};
    control.id = controlId(property);
    if (!ioctlRetry(VIDIOC_G_CTRL, &control)) {
        qCDebug(kxPlatform, "VIDIOC_G_CTRL 0x%x: %s", control.id, std::strerror(errno));
        return false;
    }
    value = fromDevice(property, control.value);
    return true;
}

bool V4l2Controls::set(CameraProperty property, int32_t value)
{
    // The order matters: manual mode first, then the value. Manual mode stays on afterwards, so a
    // caller who wants automatic control back has to call setAutomatic(). Properties without an
    // automatic control skip this block.
    if (const uint32_t autoId = autoControlId(property)) {
        // A manual value is only taken while the automatic mode is off. A device without
        // the automatic control simply refuses this; the value itself decides the result.
        v4l2_control automatic = {};
        automatic.id = autoId;
        automatic.value = manualValue(property);
        ioctlRetry(VIDIOC_S_CTRL, &automatic);
    }
    v4l2_control control = {};
    control.id = controlId(property);
    control.value = toDevice(property, value);
    if (!ioctlRetry(VIDIOC_S_CTRL, &control)) {
        qCDebug(kxPlatform, "VIDIOC_S_CTRL 0x%x = %d: %s", control.id, control.value,
            std::strerror(errno));
        return false;
    }
    return true;
}

bool V4l2Controls::getAutomatic(CameraProperty property, bool &automatic)
{
    const uint32_t autoId = autoControlId(property);
    if (!autoId)
        return false;
    v4l2_control control = {};
    control.id = autoId;
    if (!ioctlRetry(VIDIOC_G_CTRL, &control))
        return false;
    // Tests against the manual value and not the automatic one, so a menu entry other than the one
    // setAutomatic() writes still counts as automatic. For exposure, 3 gives true and 1 gives
    // false; for focus, 1 gives true and 0 gives false.
    automatic = control.value != manualValue(property);
    return true;
}

bool V4l2Controls::setAutomatic(CameraProperty property, bool automatic)
{
    const uint32_t autoId = autoControlId(property);
    if (!autoId)
        return false;
    v4l2_control control = {};
    control.id = autoId;
    control.value = automatic ? automaticValue(property) : manualValue(property);
    if (!ioctlRetry(VIDIOC_S_CTRL, &control)) {
        qCDebug(kxPlatform, "VIDIOC_S_CTRL 0x%x = %d: %s", control.id, control.value,
            std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace kx::platform
