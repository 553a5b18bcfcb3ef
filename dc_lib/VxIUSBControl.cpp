/*
 * Turns camera operations into reads and writes on a VxControlChannel, choosing the route by model
 * number. An operation takes one of three paths: a row of the model's command table, which gives
 * selector, command and default value; a fixed command on one direct selector; or a standard
 * camera property. initialize installs the channel and has to run before operations can reach a
 * camera. stateMutex_ guards the channel pointer and the focus cache, and is released before the
 * device is used. getFocusRange fills the limits that later focus writes are checked or clamped
 * against.
 */
#include "VxIUSBControl.h"

#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "VxUSBCommandTable.h"
#include "platform/Log.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstring>

using kx::platform::CameraProperty;
using kx::platform::CameraPropertyRange;

namespace {

// Selector of the commands sent outside the tables.
constexpr int kDirectSelector = 13;

// Rows of the tables that the operations below read or send themselves.
enum Row {
    // The numbers are positions in the per-model tables, so they must change together with those
    // tables. A model may leave a row empty, and tableRead and tableWrite then refuse it.
    kRowAutoTune = 7,
    kRowAutoFocus = 8,
    kRowAutoWhiteBalance = 9,
    kRowWhiteBalanceFirst = 10,
    kRowFactoryReset = 6,
    kRowFocusPosition = 11,
    kRowFocusStepFurther = 12,
    kRowFocusStepBack = 13,
    kRowFocusWrite = 14,
    kRowFocusMaximum = 15,
    kRowFocusStop = 16,
    kRowFocusNear = 17,
    kRowFocusFar = 18,
    kRowPanUp = 20,
    kRowPanDown = 22,
    kRowPanLeft = 24,
    kRowPanRight = 26,
    kRowZoomIn = 32,
    kRowZoomOut = 34,
    kRowZoomPosition = 37,
    kRowZoomMaximum = 38,
    // Compared with the caller's row in setAutoExposure to tell automatic from manual.
    kRowAutoExposureOn = 41,
    // First of a run of rows: setRotate adds its setting, so setting 2 sends row 49.
    kRowRotationFirst = 47,
    // First of a run of rows: setPhotoText adds its mode, so mode 1 sends row 57.
    kRowPhotoTextFirst = 56,
    kRowFirmwarePart3 = 61,
    kRowFirmwarePart2 = 62,
    kRowFirmwarePart1 = 63,
    kRowPowerOff = 65,
    kRowBrightnessUp = 76,
    kRowBrightnessDown = 77,
    kRowBrightness = 78,
    kRowBrightnessMaximum = 80,
    // Doubles as the probe that tells the two firmware layouts apart. The text blocks start six
    // rows apart (86, 92, 98), one row for each character, and the block at 98 is read before the
    // one at 92.
    kRowFirmwareText1 = 86,
    kRowFirmwareText3 = 92,
    kRowFirmwareText2 = 98,
};

// Commands sent outside the tables.
enum Command : uint16_t {
    kCommandPhotoText = 18,
    kCommandPan = 34,
    kCommandPanHome = 35,
    // The key commands are used both ways: read to fetch the key state, written with
    // kKeyAcknowledge.
    kCommandFreezeKey = 38,
    kCommandCaptureKey = 39,
    // Brightness has one command per exposure mode, so the mode must be known before either is
    // used.
    kCommandBrightnessAutoExposure = 208,
    kCommandBrightnessManualExposure = 209,
    kCommandWhiteBalanceMode = 218,
    kCommandExposureMode = 219,
    kCommandAutoFocusMode = 224,
    kCommandZoom = 226,
};

// Marker for tableWrite, not a value for the camera: it is replaced by the row's default before
// sending. A literal 65535 therefore cannot be written through a table row.
constexpr uint16_t kUseRowDefault = 0xFFFF;
constexpr uint16_t kPanStopValue = 51;
constexpr uint16_t kPanHomeValue = 170;
constexpr uint16_t kKeyAcknowledge = 3;
// Exposure mode 2 is automatic exposure: brightness is then a target on a short scale.
constexpr int kAutoExposureMode = 2;
// Upper limits reported by getBrightnessRange for models 11, 15 and 20; setBrightnessValue rejects
// anything above them.
constexpr int kBrightnessMaxAutoExposure = 18;
constexpr int kBrightnessMaxManualExposure = 240;
// A camera reporting a smaller focus maximum has no usable focus scale.
constexpr int kFocusMaximumThreshold = 560;
// Counts characters without the terminator, so a version buffer needs 21 bytes.
constexpr size_t kFirmwareTextMax = 20;

// Folds every non-zero channel result into one failure code. Operations that go through tableRead
// or tableWrite skip this and hand on the channel's own code.
int commandResult(int primitiveResult)
{
    return primitiveResult == 0 ? DC_CONTROL_OK : DC_CONTROL_COMMAND_FAILED;
}

} // namespace

// The control is registered before it is initialized and is returned even when that fails, so
// callers get an object in every case and have to expect operations on it to fail.
std::shared_ptr<VxIUSBControl> VxIUSBControl::openForStream(AVFormatContext *input, int model)
{
    auto control = std::make_shared<VxIUSBControl>();
    VxControlRegistry::setCurrentControl(control);
    if (control->initialize(input, model) != 0)
        qCDebug(kxCamrion, "vxiDShowControl initialize fail!!!.");
    return control;
}

std::function<void()> VxIUSBControl::streamControlHook(AVFormatContext *input, int model)
{
    // The hook holds a shared reference, so the control lives at least as long as the returned
    // function or a copy of it. Calling the hook releases the devices but does not drop that
    // reference.
    std::shared_ptr<VxIUSBControl> control = openForStream(input, model);
    return [control] { control->releaseDevices(); };
}

std::string VxIUSBControl::videoDeviceOf(const AVFormatContext *input)
{
    // An input without a format, a format name or a non-empty url has no device node, and the
    // empty result sends initialize to the installed source.
    if (!input || !input->iformat || !input->iformat->name || !input->url || !input->url[0])
        return {};
    // FFmpeg names this input format with a comma-separated list, so a substring is searched for
    // instead of comparing the whole name. An input opened from /dev/video0 this way yields that
    // path.
    if (!std::strstr(input->iformat->name, "video4linux2"))
        return {};
    return input->url;
}

// Starts with a channel built from null handles, so channel() has an object to return even before
// initialize has run.
VxIUSBControl::VxIUSBControl(ChannelOpener opener)
    : opener_(std::move(opener))
    , channel_(std::make_shared<VxControlChannel>(nullptr, nullptr, std::string()))
{ }

VxIUSBControl::~VxIUSBControl() = default;

void VxIUSBControl::releaseDevices()
{
    // The channel object stays installed after the release; only a later initialize replaces it.
    channel()->release();
}

// Returns a copy of the shared pointer taken under the lock. The caller can then do slow device
// work without holding stateMutex_, and the channel stays alive even if initialize swaps in
// another meanwhile.
std::shared_ptr<VxControlChannel> VxIUSBControl::channel() const
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    return channel_;
}

// Looked up on each call from the current model number. Callers must handle null, the answer for a
// model without a table.
const VxUSBCommandTable *VxIUSBControl::table() const
{
    return VxUSBCommandTable::forModel(model_.load());
}

// Reads the model number without taking stateMutex_, so it may be called while that mutex is held,
// as the focus step methods do.
bool VxIUSBControl::modelIn(std::initializer_list<int> models) const
{
    return std::find(models.begin(), models.end(), model_.load()) != models.end();
}

int VxIUSBControl::initialize(AVFormatContext *input, int model)
{
    // Set before the device is looked for, so table lookups follow the new model even if this call
    // ends in failure.
    model_ = model;
    const std::string device = videoDeviceOf(input);
    std::shared_ptr<VxControlChannel> opened;
    if (device.empty()) {
        // Not a device node: controls only where an installed source provides them (a
        // simulated camera behind a virtual one).
        opened = VxControlChannel::openFromInstalledSource(input);
        // Leaving here keeps the channel installed earlier and does not touch the registry's
        // current channel.
        if (!opened) {
            qCDebug(kxCamrion, "DShow filter is NULL");
            qCDebug(kxCamrion, "xxDShow filter is NULL!!");
            return DC_CONTROL_NO_DEVICE;
        }
    } else {
        // An opener given to the constructor takes the place of the default way of opening a
        // device.
        opened = opener_ ? opener_(device) : VxControlChannel::open(device);
        // A failed open still installs a channel object that carries the device name, which keeps
        // channel_ non-null; the checks below then decide the result.
        if (!opened)
            opened = std::make_shared<VxControlChannel>(nullptr, nullptr, device);
    }
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        channel_ = opened;
    }
    // Called after the lock is released, so stateMutex_ is not held while the registry runs its
    // own code.
    VxControlRegistry::setCurrentChannel(opened);

    // Camera and picture controls are both standard controls of the one video device, so a
    // camera that has them has both.
    bool complete = true;
    // The channel is already installed at this point. A camera that lacks the extension unit gets
    // the failure code, yet its standard properties can still be reached through this object.
    if (!opened->hasControls()) {
        qCDebug(kxCamrion, "***not support Property Camera Control!!");
        complete = false;
    } else if (!opened->hasExtensionUnit()) {
        qCDebug(kxCamrion, "***not support Extension Cmd Camera!!");
        complete = false;
    }
    if (!complete) {
        qCDebug(kxCamrion, "DShow initialize fail");
        qCDebug(kxCamrion, "xxDShow initialize fail!!");
        return DC_CONTROL_INIT_FAILED;
    }
    return DC_CONTROL_OK;
}

// Looks up selector and command in the model's row and passes the channel's result on unchanged. A
// missing table or an empty row gives DC_CONTROL_NO_SUCH_CONTROL, which readRow and readRow16 use
// to leave the caller's value alone.
int VxIUSBControl::tableRead(int row, uint16_t *answer)
{
    const VxUSBCommandTable *commands = table();
    if (!commands)
        return DC_CONTROL_NO_SUCH_CONTROL;
    const VxUSBCommandRow entry = commands->row(row);
    // An all-zero row is a control the model does not have: the camera is not asked.
    if (entry.isEmpty())
        return DC_CONTROL_NO_SUCH_CONTROL;
    return channel()->read(entry.selector, entry.command, answer);
}

int VxIUSBControl::tableWrite(int row, int value)
{
    const VxUSBCommandTable *commands = table();
    if (!commands)
        return DC_CONTROL_NO_SUCH_CONTROL;
    const VxUSBCommandRow entry = commands->row(row);
    if (entry.isEmpty())
        return DC_CONTROL_NO_SUCH_CONTROL;
    // Other values are cut to 16 bits: 300 goes out as 300, but 70000 goes out as 4464.
    const uint16_t sent = value == kUseRowDefault ? entry.defaultValue : uint16_t(value);
    return channel()->write(entry.selector, entry.command, sent);
}

// Bypasses the table, so no row can mark the command as absent; callers restrict it by model where
// that matters.
int VxIUSBControl::directRead(uint16_t command, uint16_t *answer)
{
    return channel()->read(kDirectSelector, command, answer);
}

int VxIUSBControl::directWrite(uint16_t command, uint16_t value)
{
    return channel()->write(kDirectSelector, command, value);
}

// An answer of 0x1234 reaches the caller as 0x34. With a null value the camera is still asked and
// just the status comes back.
int VxIUSBControl::readRow(int row, int *value)
{
    uint16_t answer = 0;
    const int result = tableRead(row, &answer);
    if (result == DC_CONTROL_NO_SUCH_CONTROL || !value)
        return result;
    // The caller gets the low byte; after a failed read its own value keeps only its low
    // byte too.
    *value = (result == 0 ? int(answer) : *value) & 0xFF;
    return result;
}

// Same contract as readRow with a 16-bit mask, for answers that do not fit a byte: 600 stays 600
// here, where readRow would give 88.
int VxIUSBControl::readRow16(int row, int *value)
{
    uint16_t answer = 0;
    const int result = tableRead(row, &answer);
    if (result == DC_CONTROL_NO_SUCH_CONTROL || !value)
        return result;
    *value = (result == 0 ? int(answer) : *value) & 0xFFFF;
    return result;
}

int VxIUSBControl::writeRow(int row, int value)
{
    return tableWrite(row, value);
}

// Reserved slots.
int VxIUSBControl::getSource(int *)
{
    // Reserved getters leave the pointed-to value untouched, so the result has to be checked
    // before the value is used.
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setSource(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getAutoFocusMode(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getAutoWhitebalance(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getAnytimeAutoFocus(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getAutoTune(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getFactoryReset(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getMode(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getFreeze(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getPowerFrequency(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
// The current brightness is available through the value field filled by getBrightnessRange.
int VxIUSBControl::getBrightness(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getWhiteBalance(int *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getRegister(int, int, int, int *, int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setAnytimeAutoFocus(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setMode(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setFreeze(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setPowerFrequency(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
// The version is obtained through readFirmwareVersion instead.
int VxIUSBControl::setFWVersion(DC_FWVersion *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
// Switching off does have a table row, see setPowerOff.
int VxIUSBControl::setPowerOn()
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setStandby()
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getWhiteBalanceRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getBacklightRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getContrastRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getExposureRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getGammaRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getHueRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getSaturationRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::getSharpnessRange(DC_ControlRange *)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setWhiteBalanceValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setBacklightValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setContrastValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setExposureValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setGammaValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setHueValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setSaturationValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}
int VxIUSBControl::setSharpnessValue(int)
{
    return DC_CONTROL_NO_SUCH_CONTROL;
}

// Reads.

int VxIUSBControl::getLamp(int row, int *value)
{
    return readRow(row, value);
}

int VxIUSBControl::getRotate(int row, int *value)
{
    return readRow(row, value);
}

int VxIUSBControl::getImageMode(int row, int *value)
{
    return readRow(row, value);
}

int VxIUSBControl::getPanMode(int row, int *value)
{
    return readRow(row, value);
}

int VxIUSBControl::getPhotoText(int row, int *value)
{
    // Photo text values can need both bytes: 0x1101, as written by setPhotoText, would come back
    // as 0x01 through readRow.
    return modelIn({ 15, 20 }) ? readRow16(row, value) : readRow(row, value);
}

int VxIUSBControl::getAutoExposure(int row, int *value)
{
    // The listed models answer with the exposure mode itself and ignore row; the others read the
    // row the caller chose. This split must match the one in setAutoExposure.
    if (!modelIn({ 11, 15, 20 }))
        return readRow(row, value);
    uint16_t answer = 0;
    const int result = directRead(kCommandExposureMode, &answer);
    if (result == 0 && value)
        *value = answer;
    return commandResult(result);
}

int VxIUSBControl::getFocusValue(int row, int *value)
{
    int result = DC_CONTROL_NO_SUCH_CONTROL;
    // Focus positions on these models can exceed 255, so the full 16 bits are kept.
    if (modelIn({ 11, 15, 16, 18, 20 }))
        result = readRow16(row, value);
    else
        result = readRow(row, value);
    // The cache takes over the value the caller now sees, and later step calls may start from it.
    // With a null value the cache is not refreshed.
    if (value) {
        std::lock_guard<std::mutex> lock(stateMutex_);
        focus_.current = *value;
    }
    return result;
}

int VxIUSBControl::getZoom(int *value)
{
    // Models 15 and 20 report the zoom position through a table row, cut to its low byte; the
    // others use the standard zoom property.
    if (modelIn({ 15, 20 }))
        return readRow(kRowZoomPosition, value);
    int position = 0;
    if (!channel()->getProperty(CameraProperty::Zoom, &position))
        return DC_CONTROL_COMMAND_FAILED;
    if (value)
        *value = position;
    return DC_CONTROL_OK;
}

int VxIUSBControl::getFreezeKeypad(int, int *value)
{
    // Other models report success without asking the camera and leave *value unchanged, so the
    // caller should preset it.
    if (!modelIn({ 15 }))
        return DC_CONTROL_OK;
    uint16_t answer = 0;
    const int result = directRead(kCommandFreezeKey, &answer);
    if (result == 0 && value)
        *value = answer;
    return commandResult(result);
}

int VxIUSBControl::getCaptureKeypad(int, int *value)
{
    if (!modelIn({ 15 }))
        return DC_CONTROL_OK;
    uint16_t answer = 0;
    const int result = directRead(kCommandCaptureKey, &answer);
    if (result == 0 && value)
        *value = answer;
    return commandResult(result);
}

int VxIUSBControl::getPanValue(int *value)
{
    // Model 20 is not asked: the call succeeds and *value keeps what the caller put there. The
    // tilt getter and both setters treat this model the same way.
    if (modelIn({ 20 }))
        return DC_CONTROL_OK;
    int degrees = 0;
    if (!channel()->getProperty(CameraProperty::Pan, &degrees))
        return DC_CONTROL_COMMAND_FAILED;
    if (value)
        *value = degrees;
    return DC_CONTROL_OK;
}

int VxIUSBControl::getTiltValue(int *value)
{
    if (modelIn({ 20 }))
        return DC_CONTROL_OK;
    int degrees = 0;
    if (!channel()->getProperty(CameraProperty::Tilt, &degrees))
        return DC_CONTROL_COMMAND_FAILED;
    if (value)
        *value = degrees;
    return DC_CONTROL_OK;
}

// Triggers and table settings.

int VxIUSBControl::setAutoTuneTrigger()
{
    return tableWrite(kRowAutoTune, kUseRowDefault);
}

int VxIUSBControl::setLamp(int row)
{
    return tableWrite(row, kUseRowDefault);
}

int VxIUSBControl::setImageMode(int row)
{
    return tableWrite(row, kUseRowDefault);
}

int VxIUSBControl::setZoomStop(int row)
{
    return tableWrite(row, kUseRowDefault);
}

int VxIUSBControl::setPanMode(int row)
{
    return tableWrite(row, kUseRowDefault);
}

int VxIUSBControl::setPhotoText(int mode)
{
    // Elsewhere each mode has its own row, so mode 2 sends row 58 with that row's default.
    if (!modelIn({ 11, 15, 20 }))
        return tableWrite(kRowPhotoTextFirst + mode, kUseRowDefault);
    // Any mode other than 0 or 1 is sent as 0x1102.
    const uint16_t value = mode == 0 ? 0x1100 : mode == 1 ? 0x1101 : 0x1102;
    return commandResult(directWrite(kCommandPhotoText, value));
}

int VxIUSBControl::setRotate(int setting)
{
    return tableWrite(kRowRotationFirst + setting, kUseRowDefault);
}

int VxIUSBControl::setAutoExposure(int row)
{
    // For other models the row alone carries the choice. For the listed ones, every row except
    // kRowAutoExposureOn selects manual.
    if (!modelIn({ 11, 15, 20 }))
        return tableWrite(row, kUseRowDefault);
    // These models take the exposure mode itself: 2 automatic, 1 manual.
    return commandResult(directWrite(kCommandExposureMode, row == kRowAutoExposureOn ? 2 : 1));
}

int VxIUSBControl::setAutoFocusMode(int mode)
{
    // Models without this command report success although nothing is sent, so a caller can apply
    // the setting without knowing the model. setWhiteBalanceMode follows the same rule.
    if (!modelIn({ 11, 15, 20 }))
        return DC_CONTROL_OK;
    return commandResult(directWrite(kCommandAutoFocusMode, uint16_t(mode)));
}

int VxIUSBControl::setWhiteBalanceMode(int mode)
{
    if (!modelIn({ 11, 15, 20 }))
        return DC_CONTROL_OK;
    return commandResult(directWrite(kCommandWhiteBalanceMode, uint16_t(mode)));
}

int VxIUSBControl::setAutoFocusTrigger()
{
    return tableWrite(kRowAutoFocus, kUseRowDefault);
}

int VxIUSBControl::setAutoWhitebalanceTrigger()
{
    // Model 12 gets the first white-balance row and then the automatic one, in that order. The
    // result of the first write is dropped; the second decides.
    if (modelIn({ 12 }))
        tableWrite(kRowWhiteBalanceFirst, kUseRowDefault);
    return tableWrite(kRowAutoWhiteBalance, kUseRowDefault);
}

int VxIUSBControl::setFactoryResetTrigger()
{
    return tableWrite(kRowFactoryReset, kUseRowDefault);
}

int VxIUSBControl::setZoom(int value)
{
    // Uses the same model split as getZoom and getZoomRange, so that setting, reading and limits
    // refer to one scale. Change the three together.
    if (modelIn({ 15, 20 }))
        return commandResult(directWrite(kCommandZoom, uint16_t(value)));
    return channel()->setProperty(CameraProperty::Zoom, value) ? DC_CONTROL_OK
                                                               : DC_CONTROL_COMMAND_FAILED;
}

int VxIUSBControl::setZoomIn()
{
    return tableWrite(kRowZoomIn, kUseRowDefault);
}

int VxIUSBControl::setZoomOut()
{
    return tableWrite(kRowZoomOut, kUseRowDefault);
}

int VxIUSBControl::setPanStop(int row)
{
    // These models stop on a fixed value of the pan command and ignore row. The channel's result
    // is returned as it is, without commandResult.
    if (modelIn({ 15, 20 }))
        return directWrite(kCommandPan, kPanStopValue);
    return tableWrite(row, kUseRowDefault);
}

int VxIUSBControl::setPanUp()
{
    return tableWrite(kRowPanUp, kUseRowDefault);
}

int VxIUSBControl::setPanDown()
{
    return tableWrite(kRowPanDown, kUseRowDefault);
}

int VxIUSBControl::setPanLeft()
{
    return tableWrite(kRowPanLeft, kUseRowDefault);
}

int VxIUSBControl::setPanRight()
{
    return tableWrite(kRowPanRight, kUseRowDefault);
}

bool VxIUSBControl::setPanHome()
{
    // Sent on every model, with no table lookup to refuse it. Zero and positive results both count
    // as success.
    return directWrite(kCommandPanHome, kPanHomeValue) >= 0;
}

int VxIUSBControl::setPanValue(int value)
{
    if (modelIn({ 20 }))
        return DC_CONTROL_OK;
    // The value goes to the channel without a range check here.
    return channel()->setProperty(CameraProperty::Pan, value) ? DC_CONTROL_OK
                                                              : DC_CONTROL_COMMAND_FAILED;
}

int VxIUSBControl::setTiltValue(int value)
{
    if (modelIn({ 20 }))
        return DC_CONTROL_OK;
    return channel()->setProperty(CameraProperty::Tilt, value) ? DC_CONTROL_OK
                                                               : DC_CONTROL_COMMAND_FAILED;
}

int VxIUSBControl::setFocusStop()
{
    return tableWrite(kRowFocusStop, kUseRowDefault);
}

int VxIUSBControl::setFocusFar()
{
    return tableWrite(kRowFocusFar, kUseRowDefault);
}

int VxIUSBControl::setFocusNear()
{
    return tableWrite(kRowFocusNear, kUseRowDefault);
}

int VxIUSBControl::setAddOneStepFocus(int *value)
{
    // These models step by themselves on the row's default value. No position is computed, so
    // neither *value nor the focus cache changes.
    if (modelIn({ 11, 16, 18 }))
        return tableWrite(kRowFocusStepFurther, kUseRowDefault);
    int position;
    int row;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Models 15 and 20 move by exactly 1 from the cached position and receive it as an
        // absolute write; an incoming *value is ignored, then overwritten below.
        if (modelIn({ 15, 20 })) {
            focus_.current = std::min(focus_.current + 1, focus_.maximum);
            row = kRowFocusWrite;
        } else {
            // The caller's position wins over the cache when one is given. With *value 598, a step
            // of 5 and a maximum of 600, the sum 603 is clamped and 600 is sent.
            const int from = value ? *value : focus_.current;
            focus_.current = std::min(from + focus_.step, focus_.maximum);
            row = kRowFocusStepFurther;
        }
        position = focus_.current;
    }
    // The lock must be gone by now: tableWrite calls channel(), which locks the same non-recursive
    // mutex and would deadlock. The position was copied out for that reason.
    const int result = tableWrite(row, position);
    if (value)
        *value = position;
    return result;
}

int VxIUSBControl::setSubtractOneStepFocus(int *value)
{
    if (modelIn({ 11, 16, 18 }))
        return tableWrite(kRowFocusStepBack, kUseRowDefault);
    int position;
    int row;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Mirror of setAddOneStepFocus with the same model split, clamped at the minimum. With
        // *value 3, a step of 5 and a minimum of 0, the result -2 becomes 0.
        if (modelIn({ 15, 20 })) {
            focus_.current = std::max(focus_.current - 1, focus_.minimum);
            row = kRowFocusWrite;
        } else {
            const int from = value ? *value : focus_.current;
            focus_.current = std::max(from - focus_.step, focus_.minimum);
            row = kRowFocusStepBack;
        }
        position = focus_.current;
    }
    const int result = tableWrite(row, position);
    if (value)
        *value = position;
    return result;
}

int VxIUSBControl::setFocusValue(int value)
{
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Both limits are allowed values. They come from the focus cache, so getFocusRange should
        // have succeeded first; a position outside them is refused before anything is sent.
        if (value < focus_.minimum || value > focus_.maximum)
            return DC_CONTROL_NO_SUCH_CONTROL;
    }
    const int result = tableWrite(kRowFocusWrite, value);
    // Taken again only after the write, because tableWrite needs the mutex itself through
    // channel().
    std::lock_guard<std::mutex> lock(stateMutex_);
    focus_.current = value;
    return result;
}

// The argument is ignored: the call acknowledges the key and does not set a state. The capture key
// works alike.
int VxIUSBControl::setFreezeKeypad(int)
{
    return directWrite(kCommandFreezeKey, kKeyAcknowledge);
}

int VxIUSBControl::setCaptureKeypad(int)
{
    return directWrite(kCommandCaptureKey, kKeyAcknowledge);
}

int VxIUSBControl::setPowerOff()
{
    return tableWrite(kRowPowerOff, kUseRowDefault);
}

int VxIUSBControl::setAddOneBrightness()
{
    return tableWrite(kRowBrightnessUp, kUseRowDefault);
}

int VxIUSBControl::setSubtractOneBrightness()
{
    return tableWrite(kRowBrightnessDown, kUseRowDefault);
}

// Ranges.

int VxIUSBControl::getBrightnessRange(DC_ControlRange *range)
{
    if (!range)
        return DC_CONTROL_NO_SUCH_CONTROL;
    if (modelIn({ 11, 15, 20 })) {
        // Asked twice; only the second answer counts.
        uint16_t mode = 0;
        directRead(kCommandExposureMode, &mode);
        if (directRead(kCommandExposureMode, &mode) != 0)
            return DC_CONTROL_COMMAND_FAILED;
        // The mode is in the low byte, so an answer of 0x0102 counts as mode 2, automatic
        // exposure.
        const bool autoExposure = (mode & 0xFF) == kAutoExposureMode;
        uint16_t brightness = 0;
        if (directRead(
                autoExposure ? kCommandBrightnessAutoExposure : kCommandBrightnessManualExposure,
                &brightness)
            != 0) {
            qCDebug(kxCamrion, "get Brightness fail!");
            return DC_CONTROL_COMMAND_FAILED;
        }
        // step and defaultValue are not filled for these models, so the caller should zero the
        // structure beforehand.
        range->value = brightness;
        range->min = 0;
        range->max = autoExposure ? kBrightnessMaxAutoExposure : kBrightnessMaxManualExposure;
        return DC_CONTROL_OK;
    }
    if (modelIn({ 16, 18 })) {
        // These models report their own maximum, read straight into the caller's structure. The
        // minimum is fixed at 0, and the current value also serves as the default.
        int result = readRow16(kRowBrightnessMaximum, &range->max);
        range->min = 0;
        if (result != 0)
            return result;
        result = readRow16(kRowBrightness, &range->value);
        range->defaultValue = range->value;
        return result;
    }
    CameraPropertyRange limits;
    // Missing limits are not an error here: those fields stay as they were, and the call still
    // succeeds if the current brightness can be read.
    if (channel()->getPropertyRange(CameraProperty::Brightness, &limits)) {
        range->min = limits.minimum;
        range->max = limits.maximum;
        range->step = limits.step;
        range->defaultValue = limits.defaultValue;
    }
    int value = 0;
    if (!channel()->getProperty(CameraProperty::Brightness, &value))
        return DC_CONTROL_COMMAND_FAILED;
    range->value = value;
    return DC_CONTROL_OK;
}

int VxIUSBControl::getFocusRange(DC_ControlRange *range)
{
    if (!range)
        return DC_CONTROL_NO_SUCH_CONTROL;
    if (modelIn({ 15, 20 })) {
        int maximum = 0;
        int result = readRow16(kRowFocusMaximum, &maximum);
        if (result != 0)
            return result;
        // Below the threshold the camera offers no focus scale: report it, and keep the
        // range and the cache as they were.
        if (maximum < kFocusMaximumThreshold)
            return DC_CONTROL_NO_SUCH_CONTROL;
        // The caller's limits are set before the position is read. If that read fails, the caller
        // has new limits while the cache still holds the old ones.
        range->min = 0;
        range->max = maximum;
        int position = 0;
        result = readRow16(kRowFocusPosition, &position);
        if (result != 0)
            return result;
        range->value = position;
        range->defaultValue = position;
        // Locked only after both camera reads, since those go through channel(). The cache fields
        // change together, so a step on another thread cannot mix old and new limits. The cached
        // step is left alone because these models move by 1.
        std::lock_guard<std::mutex> lock(stateMutex_);
        focus_.current = position;
        focus_.minimum = 0;
        focus_.maximum = maximum;
        focus_.defaultValue = position;
        return DC_CONTROL_OK;
    }
    CameraPropertyRange limits;
    if (!channel()->getPropertyRange(CameraProperty::Focus, &limits))
        return DC_CONTROL_COMMAND_FAILED;
    range->min = limits.minimum;
    range->max = limits.maximum;
    range->step = limits.step;
    range->defaultValue = limits.defaultValue;
    std::lock_guard<std::mutex> lock(stateMutex_);
    // No position is read on this path, so the cached position starts at the default, and
    // range->value stays unset. The step stored here is the one the step methods add or subtract.
    focus_
        = { limits.defaultValue, limits.minimum, limits.maximum, limits.defaultValue, limits.step };
    return DC_CONTROL_OK;
}

int VxIUSBControl::getZoomRange(DC_ControlRange *range)
{
    if (!range)
        return DC_CONTROL_NO_SUCH_CONTROL;
    if (modelIn({ 15, 20 })) {
        // Zoom limits and position are taken as single bytes, so the reported maximum cannot
        // exceed 255.
        int result = readRow(kRowZoomMaximum, &range->max);
        if (result != 0)
            return result;
        range->min = 0;
        // The current position also serves as the default, since no separate default is read.
        result = readRow(kRowZoomPosition, &range->value);
        range->defaultValue = range->value;
        return result;
    }
    // Models 16 and 18 set and read their zoom as a standard control, so their range comes
    // from there too (their tables have no zoom-range rows).
    CameraPropertyRange limits;
    if (!channel()->getPropertyRange(CameraProperty::Zoom, &limits))
        return DC_CONTROL_COMMAND_FAILED;
    range->min = limits.minimum;
    range->max = limits.maximum;
    range->step = limits.step;
    range->defaultValue = limits.defaultValue;
    return DC_CONTROL_OK;
}

int VxIUSBControl::setBrightnessValue(int value)
{
    if (modelIn({ 11, 15, 16, 18, 20 })) {
        // The mode picks the command for the write below. getBrightnessRange reads the mode again
        // for its limits, so both rely on the camera staying in one mode during the call.
        uint16_t mode = 0;
        if (directRead(kCommandExposureMode, &mode) != 0)
            return DC_CONTROL_NO_SUCH_CONTROL;
        DC_ControlRange limits = { 0, 0, 0, 0, 0 };
        if (getBrightnessRange(&limits) != 0)
            return DC_CONTROL_NO_SUCH_CONTROL;
        // The limits depend on the mode: on model 15, a value of 100 passes in manual exposure (0
        // to 240) but is refused in automatic exposure (0 to 18).
        if (value < limits.min || value > limits.max)
            return DC_CONTROL_NO_SUCH_CONTROL;
        const bool autoExposure = (mode & 0xFF) == kAutoExposureMode;
        // Returns the channel's own code, not the folded one from commandResult.
        return directWrite(
            autoExposure ? kCommandBrightnessAutoExposure : kCommandBrightnessManualExposure,
            uint16_t(value));
    }
    return channel()->setProperty(CameraProperty::Brightness, value) ? DC_CONTROL_OK
                                                                     : DC_CONTROL_COMMAND_FAILED;
}

// Firmware version.

void VxIUSBControl::appendFirmwareBlock(std::string &text, int firstRow)
{
    // Reads at most six rows, one character each, and ends early at a zero. character is reset for
    // each row, so a row that cannot be read leaves 0 and ends the block just as a terminator
    // would.
    for (int row = firstRow; row < firstRow + 6; ++row) {
        int character = 0;
        readRow16(row, &character);
        if ((character & 0xFF) == 0)
            break;
        text.push_back(char(character & 0xFF));
    }
}

// text must have room for 21 bytes, since no size is passed in. Both pointers may be null. *length
// is purely an output and counts the terminator, so "1.2.3" gives 6.
int VxIUSBControl::readFirmwareVersion(char *text, int *length)
{
    std::string version;
    int result;
    int probe = 0;
    // The first text row decides the layout: any failure, including an empty row in the model's
    // table, selects the numeric one.
    if (readRow16(kRowFirmwareText1, &probe) != 0) {
        // Older layout: three numbers.
        int part1 = 0;
        int part2 = 0;
        int part3 = 0;
        // The first number keeps 16 bits and the other two keep 8. A number that cannot be read
        // appears as 0, and only the last read decides the returned result.
        readRow16(kRowFirmwarePart1, &part1);
        readRow(kRowFirmwarePart2, &part2);
        result = readRow(kRowFirmwarePart3, &part3);
        version = std::to_string(part1) + "." + std::to_string(part2) + "." + std::to_string(part3);
    } else {
        // Newer layout: blocks of six characters.
        appendFirmwareBlock(version, kRowFirmwareText1);
        version += " ";
        // Models 15 and 20 have one block here, so their text ends with the separating space added
        // above.
        if (!modelIn({ 15, 20 })) {
            int character = 0;
            // A separate probe is needed because appendFirmwareBlock reports no failure; without
            // it an absent block would still add its space.
            if (readRow16(kRowFirmwareText2, &character) == 0) {
                appendFirmwareBlock(version, kRowFirmwareText2);
                version += " ";
            }
            if (readRow16(kRowFirmwareText3, &character) == 0)
                appendFirmwareBlock(version, kRowFirmwareText3);
        }
        result = DC_CONTROL_OK;
    }
    // Three full blocks with two spaces make 6 + 1 + 6 + 1 + 6 = 20 characters, exactly the limit.
    // The cut keeps the copy below within 21 bytes.
    if (version.size() > kFirmwareTextMax)
        version.resize(kFirmwareTextMax);
    // The extra byte copies the terminator that c_str() guarantees.
    if (text)
        std::memcpy(text, version.c_str(), version.size() + 1);
    if (length)
        *length = int(version.size()) + 1;
    return result;
}
