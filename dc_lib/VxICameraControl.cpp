/*
 * Turns calls of the older control interface into requests on the library's current control
 * channel, which is fetched from VxControlRegistry for each request and not kept in the object.
 * Most go through write and read as a 16-bit command and value; zoom positions, the white balance
 * setter and several ranges use the channel's camera properties instead. getSettings opens a
 * channel and makes it current. Pan commands other than setPanStop first ask rotationAllowsPan,
 * and the brightness and focus setters check a freshly read range before writing. The remaining
 * methods are fixed answers that reach no channel.
 */
#include "VxICameraControl.h"

#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "platform/IV4l2Controls.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>
#include <thread>

using kx::platform::CameraProperty;
using kx::platform::CameraPropertyRange;

namespace {

constexpr int kSelector = 13;
constexpr int kBrightnessRangePauseMs = 200;
constexpr int kMaxPanRotation = 3;

} // namespace

VxICameraControl::VxICameraControl(ChannelOpener opener, Sleeper sleep)
    : opener_(std::move(opener))
    , sleep_(std::move(sleep))
{
    // An empty std::function throws when called, so a default is filled in here; opener_ may stay
    // empty because getSettings tests it.
    if (!sleep_) {
        sleep_ = [](int milliseconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        };
    }
}

// Copies take the two callables but no channel, so an original and its copies act on the same
// current channel.
VxICameraControl::VxICameraControl(const VxICameraControl &other) = default;
VxICameraControl &VxICameraControl::operator=(const VxICameraControl &other) = default;
VxICameraControl::~VxICameraControl() = default;

bool VxICameraControl::write(uint16_t command, uint16_t value)
{
    // Holding the shared_ptr keeps the channel alive until the write returns, even if getSettings
    // makes another one current meanwhile.
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    if (!channel) // the same answer as a channel without an extension unit
        channel = std::make_shared<VxControlChannel>(nullptr, nullptr, std::string());
    return channel->write(kSelector, command, value) >= 0;
}

bool VxICameraControl::read(uint16_t command, int *value)
{
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    if (!channel)
        channel = std::make_shared<VxControlChannel>(nullptr, nullptr, std::string());
    // The caller's value is set only after a successful read, to a number from 0 to 65535; a
    // failed read leaves it alone.
    uint16_t answer = 0;
    if (channel->read(kSelector, command, &answer) < 0)
        return false;
    if (value)
        *value = answer;
    return true;
}

bool VxICameraControl::readLow16(uint16_t command, int *value)
{
    int answer = 0;
    if (!read(command, &answer))
        return false;
    // With 0x00051234 in *value and 0x0002 read, the caller gets 0x00050002. *value is an input
    // here too, so it has to be initialised before the call.
    if (value)
        *value = int((uint32_t(*value) & 0xFFFF0000u) | uint32_t(answer));
    return true;
}

bool VxICameraControl::rotationAllowsPan()
{
    int rotation = 0;
    // A rotation that cannot be read allows panning: only a successful answer above 3 blocks it,
    // so 3 passes and 4 does not.
    return !(getRotate(&rotation) && rotation > kMaxPanRotation);
}

bool VxICameraControl::propertyRange(CameraProperty property, DC_ControlRange *range)
{
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    CameraPropertyRange limits;
    if (!channel || !channel->getPropertyRange(property, &limits))
        return false;
    // Only these three fields are filled; the others keep what the caller had. A null range just
    // asks whether the limits can be read.
    if (range) {
        range->min = limits.minimum;
        range->max = limits.maximum;
        range->defaultValue = limits.defaultValue;
    }
    return true;
}

bool VxICameraControl::initialize()
{
    return true;
}

bool VxICameraControl::getSettings(const std::string &, const char *filter)
{
    if (!filter) {
        av_log(nullptr, AV_LOG_ERROR, "i_filter is NULL\n");
        return false;
    }
    std::shared_ptr<VxControlChannel> channel
        = opener_ ? opener_(filter) : VxControlChannel::open(filter);
    // When no channel opens, the previous one stays current and the call still returns true; false
    // means only a null filter.
    if (channel)
        VxControlRegistry::setCurrentChannel(channel);
    return true;
}

bool VxICameraControl::setSettings(std::map<std::string, std::string>)
{
    return false;
}

// Reserved slots: false ones.
bool VxICameraControl::getSource(int *)
{
    return false;
}
bool VxICameraControl::setSource(int)
{
    return false;
}
bool VxICameraControl::getAnytimeAutoFocus(int *)
{
    return false;
}
bool VxICameraControl::getAutoTune(int *)
{
    return false;
}
bool VxICameraControl::getFactoryReset(int *)
{
    return false;
}
bool VxICameraControl::getPowerFrequency(int *)
{
    return false;
}
bool VxICameraControl::setAnytimeAutoFocus(int)
{
    return false;
}
bool VxICameraControl::setMode(int)
{
    return false;
}
bool VxICameraControl::setPowerFrequency(int)
{
    return false;
}
bool VxICameraControl::getFWVersion(DC_FWVersion *)
{
    return false;
}
bool VxICameraControl::getContrastRange(DC_ControlRange *)
{
    return false;
}
bool VxICameraControl::getExposureRange(DC_ControlRange *)
{
    return false;
}
bool VxICameraControl::setBacklightValue(int)
{
    return false;
}
bool VxICameraControl::setContrastValue(int)
{
    return false;
}
bool VxICameraControl::setExposureValue(int)
{
    return false;
}

// Reserved slots: true ones.
bool VxICameraControl::getMode(int *)
{
    // True without touching the pointer, here and in the range getters below, so the caller's
    // variable keeps its earlier contents.
    return true;
}
bool VxICameraControl::getGammaRange(DC_ControlRange *)
{
    return true;
}
bool VxICameraControl::getHueRange(DC_ControlRange *)
{
    return true;
}
bool VxICameraControl::getSaturationRange(DC_ControlRange *)
{
    return true;
}
bool VxICameraControl::getSharpnessRange(DC_ControlRange *)
{
    return true;
}
bool VxICameraControl::setGammaValue(int)
{
    return true;
}
bool VxICameraControl::setHueValue(int)
{
    return true;
}
bool VxICameraControl::setSaturationValue(int)
{
    return true;
}
bool VxICameraControl::setSharpnessValue(int)
{
    return true;
}

bool VxICameraControl::getLamp(int *value)
{
    return read(19, value);
}
bool VxICameraControl::getPhotoText(int *value)
{
    return read(18, value);
}
bool VxICameraControl::getRotate(int *value)
{
    return read(231, value);
}
bool VxICameraControl::getAutoExposure(int *value)
{
    return read(219, value);
}
bool VxICameraControl::getAutoFocusMode(int *value)
{
    return readLow16(224, value);
}
bool VxICameraControl::getAutoWhitebalance(int *value)
{
    return readLow16(218, value);
}
bool VxICameraControl::getFocusValue(int *value)
{
    return read(223, value);
}
bool VxICameraControl::getImageMode(int *value)
{
    return read(17, value);
}
bool VxICameraControl::getFreeze(int *value)
{
    return read(21, value);
}
bool VxICameraControl::getBrightness(int *value)
{
    return read(36, value);
}
bool VxICameraControl::getPanMode(int *value)
{
    return read(22, value);
}
bool VxICameraControl::getWhiteBalance(int *value)
{
    return read(217, value);
}

bool VxICameraControl::getZoom(int *value)
{
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    return channel && channel->getProperty(CameraProperty::Zoom, value);
}

bool VxICameraControl::setFWVersion(DC_FWVersion)
{
    return false;
}

bool VxICameraControl::setAutoTuneTrigger()
{
    return write(1, 170);
}
bool VxICameraControl::setLamp(int value)
{
    return write(19, uint16_t(value));
}
bool VxICameraControl::setPhotoText(int mode)
{
    // Modes 0 to 2 become 0x1100 to 0x1102; other numbers go out as they are, cut to 16 bits, so
    // 0x1101 can also be passed directly.
    return write(18, uint16_t(mode >= 0 && mode <= 2 ? 0x1100 + mode : mode));
}
bool VxICameraControl::setRotate(int rotation)
{
    // The same mapping for 0 to 5, so 4 is sent as 0x1104.
    return write(231, uint16_t(rotation >= 0 && rotation <= 5 ? 0x1100 + rotation : rotation));
}
bool VxICameraControl::setAutoExposure(int value)
{
    return write(219, uint16_t(value));
}
bool VxICameraControl::setAutoFocusMode(int value)
{
    return write(224, uint16_t(value));
}
bool VxICameraControl::setAutoFocusTrigger()
{
    return write(4, 170);
}
bool VxICameraControl::setAutoWhitebalanceTrigger()
{
    return write(3, 170);
}
bool VxICameraControl::setFactoryResetTrigger()
{
    // Both writes are made before the results are combined; joining the calls with && would skip
    // the second after a failed first.
    const bool cleared = write(261, 0);
    const bool reset = write(5, 170);
    return cleared && reset;
}
bool VxICameraControl::setImageMode(int mode)
{
    // 1 to 3 map to 0x1101 to 0x1103; every other mode, 0 and 4 included, becomes 0x1104.
    const uint16_t value = mode == 1 ? 0x1101 : mode == 2 ? 0x1102 : mode == 3 ? 0x1103 : 0x1104;
    return write(17, value);
}
bool VxICameraControl::setZoom(int value)
{
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    return channel && channel->setProperty(CameraProperty::Zoom, value);
}
bool VxICameraControl::setZoomStop()
{
    return write(32, 0);
}
bool VxICameraControl::setZoomIn()
{
    return write(32, 37);
}
bool VxICameraControl::setZoomOut()
{
    return write(32, 53);
}
bool VxICameraControl::setFreeze(int freeze)
{
    // Only 2 selects 0x1102; any other argument, 0 and 1 included, sends 0x1103.
    return write(21, freeze == 2 ? 0x1102 : 0x1103);
}
bool VxICameraControl::setPanMode(int mode)
{
    // The rotation is asked for on each call, and a refusal short-circuits before the write, so
    // the pan command is not sent.
    return rotationAllowsPan() && write(22, mode == 2 ? 0x1102 : 0x1103);
}
bool VxICameraControl::setPanStop()
{
    // Not tied to the rotation, so a stop request goes out whatever the picture's orientation.
    return write(34, 51);
}
bool VxICameraControl::setPanUp()
{
    return rotationAllowsPan() && write(34, 49);
}
bool VxICameraControl::setPanDown()
{
    return rotationAllowsPan() && write(34, 50);
}
bool VxICameraControl::setPanLeft()
{
    return rotationAllowsPan() && write(34, 19);
}
bool VxICameraControl::setPanRight()
{
    return rotationAllowsPan() && write(34, 35);
}
bool VxICameraControl::setPanHome()
{
    return rotationAllowsPan() && write(35, 170);
}
bool VxICameraControl::setFocusFar()
{
    return write(33, 32);
}
bool VxICameraControl::setFocusNear()
{
    return write(33, 48);
}
bool VxICameraControl::setAddOneStepFocus()
{
    return write(33, 5);
}
bool VxICameraControl::setSubtractOneStepFocus()
{
    return write(33, 4);
}

bool VxICameraControl::getBrightnessRange(DC_ControlRange *range)
{
    DC_ControlRange local = { 0, 0, 0, 0, 0 };
    DC_ControlRange &out = range ? *range : local;
    read(125, &out.max);
    out.min = 0;
    // Paced as the cameras have always been asked: 200 ms between the two reads.
    sleep_(kBrightnessRangePauseMs);
    const bool ok = read(36, &out.value);
    // No separate default is read, so the current level serves as one: a level of 40 gives value
    // 40 and defaultValue 40.
    out.defaultValue = out.value;
    return ok;
}

bool VxICameraControl::getFocusRange(DC_ControlRange *range)
{
    return propertyRange(CameraProperty::Focus, range);
}
bool VxICameraControl::getZoomRange(DC_ControlRange *range)
{
    return propertyRange(CameraProperty::Zoom, range);
}
bool VxICameraControl::getWhiteBalanceRange(DC_ControlRange *range)
{
    return propertyRange(CameraProperty::WhiteBalance, range);
}
bool VxICameraControl::getBacklightRange(DC_ControlRange *range)
{
    return propertyRange(CameraProperty::BacklightCompensation, range);
}

bool VxICameraControl::setBrightnessValue(int value)
{
    DC_ControlRange range = { 0, 0, 0, 0, 0 };
    // Getting the range costs two reads and the 200 ms pause on every call. With a reported
    // maximum of 100, 100 is written while 101 and -1 are refused.
    if (!getBrightnessRange(&range) || value < range.min || value > range.max)
        return false;
    return write(36, uint16_t(value));
}

bool VxICameraControl::setFocusValue(int value)
{
    int position = 0;
    getFocusValue(&position);
    DC_ControlRange range = { 0, 0, 0, 0, 0 };
    // The limits come from the Focus property while the position goes out as command 223; without
    // readable limits nothing is written.
    if (!getFocusRange(&range) || value < range.min || value > range.max)
        return false;
    return write(223, uint16_t(value));
}

bool VxICameraControl::setWhiteBalanceValue(int value)
{
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    // No range check here: the value goes to the property as given, and the result is the
    // channel's.
    return channel && channel->setProperty(CameraProperty::WhiteBalance, value);
}
