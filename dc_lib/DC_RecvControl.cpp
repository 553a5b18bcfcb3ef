// The camera-control members of DC_Recv. They act on the library's current control object,
// not on this instance: a caller's reference keeps that object alive for the call even when
// another thread opens a stream meanwhile.

#include "DC_Recv.h"
#include "VxControlRegistry.h"
#include "VxIUSBControl.h"

#include <algorithm>

namespace {

// The default fallback of withControl. Only setFocusStop, setFocusFar, setFocusNear and setPanHome
// pass the other value below.
constexpr int kNoControlObject = DC_CONTROL_NO_OBJECT;
// The members whose callers test for 0 and 255 answer -1 without a control object.
constexpr int kNoControlObjectLegacy = -1;
// Stands for a request that reached a control object and failed, so callers can tell it from -1,
// where there was no object to ask.
constexpr int kLegacyFailed = 255;
// Limit in both directions for pan and tilt angles, applied by clampAngle before a value reaches
// the control object.
constexpr int kMaxAngleDegrees = 180;

// Rows of the model's table that the members read.
constexpr int kRowLamp = 1;
// Focus position is read through a table row, whereas getZoom, getBrightness, getPanValue and
// getTiltValue pass no row at all.
constexpr int kRowFocusPosition = 11;
constexpr int kRowPanMode = 28;
constexpr int kRowAutoExposure = 41;
// Used twice: getRotate reports this row to the caller, and setPanHome reads it to decide whether
// the view may move.
constexpr int kRowRotation = 46;
constexpr int kRowPhotoText = 56;
constexpr int kRowImageMode = 66;
constexpr int kRowFreezeKey = 81;
constexpr int kRowCaptureKey = 82;
// Rotations 4 and 5 turn the picture: the view is then left where it is.
constexpr int kFirstTurnedRotation = 4;

// Calls f on the current control object, or answers fallback without one.
template <typename F> int withControl(F f, int fallback = kNoControlObject)
{
    // The local copy owns a share of the object until f has returned. The registry's lock is
    // already released here, so a slow camera request doesn't hold up a thread that sets or
    // fetches the current object.
    const std::shared_ptr<VxIUSBControl> control = VxControlRegistry::currentControl();
    // Without an object f never runs, so output pointers captured by it are left unwritten.
    // Callers must check the result before using the value.
    return control ? f(*control) : fallback;
}

// Folds a control result into the older convention: 0 stays 0, and any other value, such as -1 or
// 3, becomes 255. The -1 for a missing object comes from withControl's fallback and doesn't pass
// through here.
int legacyResult(int result)
{
    return result == 0 ? 0 : kLegacyFailed;
}

int clampAngle(int degrees)
{
    // Limits rather than wraps: 200 becomes 180, -270 becomes -180, and 90 stays 90.
    return std::clamp(degrees, -kMaxAngleDegrees, kMaxAngleDegrees);
}

} // namespace

int DC_Recv::getLamp(int *value)
{
    // Capturing by reference works because withControl runs the lambda before it returns, while
    // the parameters still exist. The getters below rely on the same order.
    return withControl([&](VxIUSBControl &c) { return c.getLamp(kRowLamp, value); });
}

int DC_Recv::getPhotoText(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getPhotoText(kRowPhotoText, value); });
}

int DC_Recv::getRotate(int *value)
{
    // Hands back the raw rotation setting; setPanHome compares the same number with
    // kFirstTurnedRotation.
    return withControl([&](VxIUSBControl &c) { return c.getRotate(kRowRotation, value); });
}

int DC_Recv::getFocusValue(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getFocusValue(kRowFocusPosition, value); });
}

int DC_Recv::getImageMode(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getImageMode(kRowImageMode, value); });
}

int DC_Recv::getAutoExposure(int *value)
{
    return withControl(
        [&](VxIUSBControl &c) { return c.getAutoExposure(kRowAutoExposure, value); });
}

int DC_Recv::getPanMode(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getPanMode(kRowPanMode, value); });
}

int DC_Recv::getFreezeKeypad(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getFreezeKeypad(kRowFreezeKey, value); });
}

int DC_Recv::getCaptureKeypad(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getCaptureKeypad(kRowCaptureKey, value); });
}

int DC_Recv::getZoom(int *value)
{
    // No row is passed here, unlike the getters above.
    return withControl([&](VxIUSBControl &c) { return c.getZoom(value); });
}

int DC_Recv::getBrightness(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getBrightness(value); });
}

int DC_Recv::getPanValue(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getPanValue(value); });
}

int DC_Recv::getTiltValue(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.getTiltValue(value); });
}

int DC_Recv::getBrightnessRange(DC_ControlRange *range)
{
    // The caller's record is handed on as it is; without a control object it keeps its earlier
    // contents.
    return withControl([&](VxIUSBControl &c) { return c.getBrightnessRange(range); });
}

int DC_Recv::getFocusRange(DC_ControlRange *range)
{
    return withControl([&](VxIUSBControl &c) { return c.getFocusRange(range); });
}

int DC_Recv::getZoomRange(DC_ControlRange *range)
{
    return withControl([&](VxIUSBControl &c) { return c.getZoomRange(range); });
}

int DC_Recv::getFWVersion(char *text, int *length)
{
    // Both pointers go on unchanged, so the control object's readFirmwareVersion decides what is
    // written to them.
    return withControl([&](VxIUSBControl &c) { return c.readFirmwareVersion(text, length); });
}

// The caller chooses the row here, while getLamp supplies its own fixed row. The same holds for
// the image mode, auto exposure and pan mode pairs.
int DC_Recv::setLamp(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setLamp(row); });
}

int DC_Recv::setImageMode(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setImageMode(row); });
}

int DC_Recv::setAutoExposure(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setAutoExposure(row); });
}

int DC_Recv::setZoomStop(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setZoomStop(row); });
}

int DC_Recv::setPanMode(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setPanMode(row); });
}

int DC_Recv::setPanStop(int row)
{
    return withControl([&](VxIUSBControl &c) { return c.setPanStop(row); });
}

int DC_Recv::setPhotoText(int mode)
{
    return withControl([&](VxIUSBControl &c) { return c.setPhotoText(mode); });
}

int DC_Recv::setRotate(int setting)
{
    return withControl([&](VxIUSBControl &c) { return c.setRotate(setting); });
}

int DC_Recv::setAutoFocusMode(int mode)
{
    return withControl([&](VxIUSBControl &c) { return c.setAutoFocusMode(mode); });
}

int DC_Recv::setWhiteBalanceMode(int mode)
{
    return withControl([&](VxIUSBControl &c) { return c.setWhiteBalanceMode(mode); });
}

int DC_Recv::setZoom(int value)
{
    // The number goes on unchanged; only pan and tilt values are clamped in these members.
    return withControl([&](VxIUSBControl &c) { return c.setZoom(value); });
}

int DC_Recv::setBrightnessValue(int value)
{
    return withControl([&](VxIUSBControl &c) { return c.setBrightnessValue(value); });
}

int DC_Recv::setFocusValue(int value)
{
    return withControl([&](VxIUSBControl &c) { return c.setFocusValue(value); });
}

int DC_Recv::setPanValue(int value)
{
    // An out-of-range angle is not rejected: a request for 200 is passed on as 180, and the result
    // is that of the clamped request.
    return withControl([&](VxIUSBControl &c) { return c.setPanValue(clampAngle(value)); });
}

int DC_Recv::setTiltValue(int value)
{
    // Same limits as pan, so -200 is passed on as -180.
    return withControl([&](VxIUSBControl &c) { return c.setTiltValue(clampAngle(value)); });
}

int DC_Recv::setAutoTuneTrigger()
{
    // The members without parameters need no capture; the control object is all the lambda uses.
    return withControl([](VxIUSBControl &c) { return c.setAutoTuneTrigger(); });
}

int DC_Recv::setAutoFocusTrigger()
{
    return withControl([](VxIUSBControl &c) { return c.setAutoFocusTrigger(); });
}

int DC_Recv::setAutoWhitebalanceTrigger()
{
    return withControl([](VxIUSBControl &c) { return c.setAutoWhitebalanceTrigger(); });
}

int DC_Recv::setFactoryResetTrigger()
{
    return withControl([](VxIUSBControl &c) { return c.setFactoryResetTrigger(); });
}

int DC_Recv::setZoomIn()
{
    return withControl([](VxIUSBControl &c) { return c.setZoomIn(); });
}

int DC_Recv::setZoomOut()
{
    return withControl([](VxIUSBControl &c) { return c.setZoomOut(); });
}

int DC_Recv::setPanUp()
{
    return withControl([](VxIUSBControl &c) { return c.setPanUp(); });
}

int DC_Recv::setPanDown()
{
    return withControl([](VxIUSBControl &c) { return c.setPanDown(); });
}

int DC_Recv::setPanLeft()
{
    return withControl([](VxIUSBControl &c) { return c.setPanLeft(); });
}

int DC_Recv::setPanRight()
{
    return withControl([](VxIUSBControl &c) { return c.setPanRight(); });
}

int DC_Recv::setAddOneBrightness()
{
    return withControl([](VxIUSBControl &c) { return c.setAddOneBrightness(); });
}

int DC_Recv::setSubtractOneBrightness()
{
    return withControl([](VxIUSBControl &c) { return c.setSubtractOneBrightness(); });
}

int DC_Recv::setPowerOff()
{
    return withControl([](VxIUSBControl &c) { return c.setPowerOff(); });
}

int DC_Recv::setAddOneStepFocus(int *value)
{
    // The pointer is passed along with the step request, so one call can both move the focus and
    // report through value. Without a control object value is not written.
    return withControl([&](VxIUSBControl &c) { return c.setAddOneStepFocus(value); });
}

int DC_Recv::setSubtractOneStepFocus(int *value)
{
    return withControl([&](VxIUSBControl &c) { return c.setSubtractOneStepFocus(value); });
}

int DC_Recv::setFreezeKeypad(int value)
{
    return withControl([&](VxIUSBControl &c) { return c.setFreezeKeypad(value); });
}

int DC_Recv::setCaptureKeypad(int value)
{
    return withControl([&](VxIUSBControl &c) { return c.setCaptureKeypad(value); });
}

// Three outcomes: 0 for success, 255 when the control object reports anything but 0, and -1 when
// there is no control object. setFocusFar and setFocusNear answer the same way.
int DC_Recv::setFocusStop()
{
    return withControl(
        [](VxIUSBControl &c) { return legacyResult(c.setFocusStop()); }, kNoControlObjectLegacy);
}

int DC_Recv::setFocusFar()
{
    return withControl(
        [](VxIUSBControl &c) { return legacyResult(c.setFocusFar()); }, kNoControlObjectLegacy);
}

int DC_Recv::setFocusNear()
{
    return withControl(
        [](VxIUSBControl &c) { return legacyResult(c.setFocusNear()); }, kNoControlObjectLegacy);
}

// Reads the rotation first, because a turned picture must keep its view. The read and the move use
// the same control object, since both happen inside one withControl call, even if another stream
// becomes current in between.
int DC_Recv::setPanHome()
{
    return withControl(
        [](VxIUSBControl &c) {
            int rotation = 0;
            // Rotation 4 or higher answers 0 without sending a move, so 0 doesn't prove that the
            // view moved; rotation 3 goes on to the move. A failed read also goes on, because the
            // first half of the test is then false and rotation isn't consulted.
            if (c.getRotate(kRowRotation, &rotation) == 0 && rotation >= kFirstTurnedRotation)
                return 0;
            // A true or nonzero answer becomes 0 here and a false or zero one 255, the opposite of
            // how legacyResult reads its argument.
            return c.setPanHome() ? 0 : kLegacyFailed;
        },
        kNoControlObjectLegacy);
}
