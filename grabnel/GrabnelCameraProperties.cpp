// The camera's picture and camera-control properties, the audio diagnostic, the property
// dialog and the system checks.

#include "CameraPropertyDialog.h"
#include "CaptureDeviceList.h"
#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "platform/CaptureDevices.h"
#include "platform/Log.h"

#include <QWidget>
#include <cstring>
#include <strings.h>
#include <unistd.h>

using namespace grabnel;
using kx::platform::CameraProperty;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Flags of the property exports: 1 automatic, 2 manual.
constexpr int kFlagAuto = 1;
// A query reports exactly one of the two flags, so a caller can compare for equality and need not
// test bits.
constexpr int kFlagManual = 2;

// Describes one control for both helpers below. A setter and its range query share the same row,
// so they cannot disagree about which control they address. The cameraControl field changes only
// the wording of the debug texts; both kinds go through the same controls object.
struct Property
{
    const char *name; // as the failure texts name it
    bool cameraControl; // exposure and focus; the rest are picture controls
    bool available; // ColorEnable has no standard control
    CameraProperty property;
};

const Property kBrightness { "Brightness", false, true, CameraProperty::Brightness };
const Property kContrast { "Contrast", false, true, CameraProperty::Contrast };
const Property kHue { "Hue", false, true, CameraProperty::Hue };
const Property kSaturation { "Saturation", false, true, CameraProperty::Saturation };
const Property kSharpness { "Sharpness", false, true, CameraProperty::Sharpness };
const Property kGamma { "Gamma", false, true, CameraProperty::Gamma };
// The Brightness entry only fills the field. Because available is false, both helpers leave before
// handing it to the controls; with true there, SetColorEnableValue would change the brightness.
const Property kColorEnable { "ColorEnable", false, false, CameraProperty::Brightness };
const Property kWhiteBalance { "WhiteBalance", false, true, CameraProperty::WhiteBalance };
const Property kBacklight { "BacklightCompensation", false, true,
    CameraProperty::BacklightCompensation };
const Property kGain { "Gain", false, true, CameraProperty::Gain };
const Property kExposure { "Exposure", true, true, CameraProperty::Exposure };
const Property kFocus { "Focus", true, true, CameraProperty::Focus };

// The capture source's controls, or null with the interface text for the caller written.
std::shared_ptr<kx::platform::IV4l2Controls> findControls(
    const Property &property, const char *caller)
{
    // The cast gives null when the pipeline's source is some other kind of stage. No capture, a
    // foreign source and a source without controls therefore all end in the same null result.
    auto source
        = g_pCapture ? std::dynamic_pointer_cast<CaptureSourceStage>(g_pSrcFilter) : nullptr;
    auto controls = source ? source->controls() : nullptr;
    if (!controls) {
        // The text names the interface by the kind of property and then the export, for instance
        // "Query IID_IAMCameraControl interface fail! -- SetFocusValue".
        debugText(
            (std::string(property.cameraControl ? "Query IID_IAMCameraControl interface fail! -- "
                                                : "Query IID_IAMVideoProcAmp interface fail! -- ")
                + caller)
                .c_str());
    }
    return controls;
}

enum class Mode { Manual, Automatic };

// Common path of all setters. The controls are looked up before availability is tested, so without
// a capture source even ColorEnable answers E_NOINTERFACE rather than E_NOTIMPL. In automatic mode
// value is ignored, and in manual mode it is passed on without a range check here.
int32_t setProperty(
    const Property &property, const char *caller, int value, Mode mode, const char *failureText)
{
    // Held over both the lookup and the device call, so other code that takes this mutex cannot
    // exchange the source in between. The mutex is recursive, so a thread that already holds it
    // may call in.
    Lock lock(stateMutex());
    auto controls = findControls(property, caller);
    if (!controls)
        return GRABNEL_E_NOINTERFACE;
    bool done = false;
    // Stays E_FAIL for a request the controls refuse; only an unavailable property replaces it.
    int32_t failure = GRABNEL_E_FAIL;
    if (!property.available)
        failure = GRABNEL_E_NOTIMPL;
    else if (mode == Mode::Automatic)
        done = controls->setAutomatic(property.property, true);
    else
        done = controls->set(property.property, value); // switches the automatic mode off
    if (!done) {
        debugText(failureText);
        return failure;
    }
    return GRABNEL_S_OK;
}

// Common path of all range queries. Each output pointer may be null. Nothing is stored until both
// the range and the current value have been read, so a failed query leaves all the caller's
// variables as they were.
int32_t queryProperty(const Property &property, const char *caller, int *value, int *minimum,
    int *maximum, int *defaultValue, int *flags)
{
    Lock lock(stateMutex());
    auto controls = findControls(property, caller);
    if (!controls)
        return GRABNEL_E_NOINTERFACE;
    kx::platform::CameraPropertyRange range;
    // The order matters: an unavailable property stops the test before its filler entry reaches
    // range(), which would otherwise deliver the brightness limits for ColorEnable.
    if (!property.available || !controls->range(property.property, range)) {
        debugText(property.cameraControl ? "g_pCameraControl->GetRange fail"
                                         : "g_pProcAmp->GetRange fail");
        return property.available ? GRABNEL_E_FAIL : GRABNEL_E_NOTIMPL;
    }
    int32_t current = 0;
    if (!controls->get(property.property, current)) {
        debugText(property.cameraControl ? "g_pCameraControl->Get fail" : "g_pProcAmp->Get fail");
        return GRABNEL_E_FAIL;
    }
    // A property without an automatic mode is always manual.
    bool automatic = false;
    // Resetting here keeps the answer at manual whatever the failed call may have stored in the
    // variable.
    if (!controls->getAutomatic(property.property, automatic))
        automatic = false;
    if (value)
        *value = current;
    if (minimum)
        *minimum = range.minimum;
    if (maximum)
        *maximum = range.maximum;
    if (defaultValue)
        *defaultValue = range.defaultValue;
    // An exposure under automatic control reports 1, one set by hand 2. Exports without a flags
    // argument pass null and skip this.
    if (flags)
        *flags = automatic ? kFlagAuto : kFlagManual;
    return GRABNEL_S_OK;
}

} // namespace

extern "C" {

// The export's name is used only in the text for missing controls, the last string only when the
// set itself fails. The other setters follow the same pattern.
int32_t SetBrightnessValue(int value)
{
    return setProperty(kBrightness, "SetBrightnessValue", value, Mode::Manual,
        "VideoProcAmp_Brightness set fail!");
}

int32_t SetContrastValue(int value)
{
    return setProperty(
        kContrast, "SetContrastValue", value, Mode::Manual, "VideoProcAmp_Contrast set fail!");
}

int32_t SetHueValue(int value)
{
    return setProperty(kHue, "SetHueValue", value, Mode::Manual, "VideoProcAmp_Hue set fail!");
}

int32_t SetSaturationValue(int value)
{
    return setProperty(kSaturation, "SetSaturationValue", value, Mode::Manual,
        "VideoProcAmp_Saturation set fail!");
}

int32_t SetSharpnessValue(int value)
{
    return setProperty(
        kSharpness, "SetSharpnessValue", value, Mode::Manual, "VideoProcAmp_Sharpness set fail!");
}

int32_t SetGammaValue(int value)
{
    return setProperty(
        kGamma, "SetGammaValue", value, Mode::Manual, "VideoProcAmp_Gamma set fail!");
}

// Cannot succeed: it answers E_NOTIMPL with a capture source and E_NOINTERFACE without one.
int32_t SetColorEnableValue(int value)
{
    return setProperty(kColorEnable, "SetColorEnableValue", value, Mode::Manual,
        "VideoProcAmp_ColorEnable set fail!");
}

// SetWhiteBalanceValue(4000, 1) sets 4000 by hand, while SetWhiteBalanceValue(4000, 0) turns the
// automatic mode on and drops the 4000.
int32_t SetWhiteBalanceValue(int value, int manual)
{
    // Non-zero is manual here, unlike exposure and focus.
    return setProperty(kWhiteBalance, "SetWhiteBalanceValue", value,
        manual ? Mode::Manual : Mode::Automatic,
        manual ? "VideoProcAmp_WhiteBalance Manual set fail!"
               : "VideoProcAmp_WhiteBalance Auto set fail!");
}

int32_t SetBacklightValue(int value)
{
    return setProperty(kBacklight, "SetBacklightValue", value, Mode::Manual,
        "VideoProcAmp_BacklightCompensation set fail!");
}

int32_t SetGainValue(int value)
{
    return setProperty(kGain, "SetGainValue", value, Mode::Manual, "VideoProcAmp_Gain set fail!");
}

// SetExposureValue(5, 0) sets 5 by hand; SetExposureValue(5, 1) only turns the automatic mode on
// and leaves the 5 unused.
int32_t SetExposureValue(int value, int automatic)
{
    return setProperty(kExposure, "SetExposureValue", value,
        automatic ? Mode::Automatic : Mode::Manual,
        automatic ? "CameraControl_Exposure Auto set fail!"
                  : "CameraControl_Exposure Manual set fail!");
}

int32_t SetFocusValue(int value, int automatic)
{
    return setProperty(kFocus, "SetFocusValue", value, automatic ? Mode::Automatic : Mode::Manual,
        automatic ? "g_pCameraControl CameraControl_Flags_Auto fail!"
                  : "g_pCameraControl CameraControl_Flags_Manual fail!");
}

// Passes null for the flags, so the caller does not learn the mode. White balance, exposure and
// focus are the queries that report it.
int32_t QueryBrightnessRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kBrightness, "QueryBrightnessRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryContrastRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kContrast, "QueryContrastRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryHueRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(kHue, "QueryHueRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QuerySaturationRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kSaturation, "QuerySaturationRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QuerySharpnessRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kSharpness, "QuerySharpnessRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryGammaRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(kGamma, "QueryGammaRange", value, minimum, maximum, defaultValue, nullptr);
}

// Fails like its setter and leaves the four outputs untouched.
int32_t QueryColorEnableRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kColorEnable, "QueryColorEnableRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryWhiteBalanceRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
{
    return queryProperty(
        kWhiteBalance, "QueryWhiteBalanceRange", value, minimum, maximum, defaultValue, flags);
}

int32_t QueryBacklightRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(
        kBacklight, "QueryBacklightRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryGainRange(int *value, int *minimum, int *maximum, int *defaultValue)
{
    return queryProperty(kGain, "QueryGainRange", value, minimum, maximum, defaultValue, nullptr);
}

int32_t QueryExposureRange(int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
{
    return queryProperty(
        kExposure, "QueryExposureRange", value, minimum, maximum, defaultValue, flags);
}

int32_t QueryFocusRange(int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
{
    return queryProperty(kFocus, "QueryFocusRange", value, minimum, maximum, defaultValue, flags);
}

// Takes no lock because it reads only the system's list of microphones, not the pipeline objects.
int32_t GetCurrentAudioInfo(void)
{
    // A diagnostic: it only writes what the camera's microphone offers and changes nothing.
    debugText("GetCurrentAudioInfo");
    // Stops at the first microphone that matches; later ones are not reported.
    for (const auto &microphone : kx::platform::CaptureDevices::audioDevices()) {
        // The text may stand anywhere in the name, in upper or lower case.
        if (!strcasestr(microphone.friendlyName.c_str(), "Vosmar Audio"))
            continue;
        // Large enough for the longest line below: 44 fixed characters and three integers of at
        // most 11 each make 77, plus the terminator.
        char line[96];
        std::snprintf(line, sizeof line, "iCount %d, iSize %d", int(microphone.capabilities.size()),
            int(sizeof(kx::platform::AudioCapability)));
        debugText(line);
        for (const auto &capability : microphone.capabilities) {
            std::snprintf(line, sizeof line, "nSamplesPerSec %d, wBitsPerSample %d, nChannels %d",
                capability.sampleRate, capability.bitsPerSample, capability.channels);
            debugText(line);
        }
        return GRABNEL_S_OK;
    }
    // Also reached when there are no microphones at all.
    debugText("FindAudioSourceByName fail");
    return GRABNEL_E_FAIL;
}

// Answers S_FALSE only when the system lists no video device. S_OK means either that the dialog
// was handed to its hook or that no listed camera fitted.
int32_t ShowCameraPropertyDialog(void *owner)
{
    // Kept until the dialog hook returns, so exports on other threads that need this mutex wait
    // that long.
    Lock lock(stateMutex());
    CaptureDeviceList::ensureBuilt();
    const auto devices = kx::platform::CaptureDevices::videoDevices();
    if (devices.empty())
        return GRABNEL_S_FALSE;
    // The selected camera, else the first whose name begins with one of the makers' names.
    const kx::platform::VideoCaptureDevice *picked = nullptr;
    // picked points into devices, which therefore has to stay alive and unchanged until the
    // controls are opened and the title is taken.
    for (const auto &device : devices) {
        const std::string &name = device.friendlyName;
        // Applies to a selected camera as well: a name of five characters is passed over.
        if (name.size() < 6)
            continue;
        // A selected name must match as a whole, apart from case. The device's name is first cut
        // to what the array can hold beside its terminator, so a long name still equals a stored
        // copy cut to that length. Without a selection, the first six characters decide.
        const bool fits = g_selectedDeviceName[0]
            ? strcasecmp(
                  name.substr(0, sizeof g_selectedDeviceName - 1).c_str(), g_selectedDeviceName)
                == 0
            : strncasecmp(name.c_str(), "Vosmar", 6) == 0
                || strncasecmp(name.c_str(), "Vodiru", 6) == 0;
        if (fits) {
            picked = &device;
            break;
        }
    }
    if (!picked)
        return GRABNEL_S_OK;
    // Opened from the picked device instead of being taken from the pipeline, so the dialog needs
    // no capture source. Declared before the dialog, which holds a bare pointer to the controls,
    // so they are destroyed after it.
    std::unique_ptr<kx::platform::IV4l2Controls> controls
        = hooks().openControls ? hooks().openControls(*picked) : nullptr;
    CameraPropertyDialog dialog(static_cast<QWidget *>(owner),
        QString::fromStdString(picked->friendlyName), controls.get());
    // Without the hook the dialog is built and discarded unseen, and the result is still S_OK.
    if (hooks().runDialog)
        hooks().runDialog(dialog);
    return GRABNEL_S_OK;
}

int IsVistaOS(void)
{
    return 0;
}

int IsWin8OS(void)
{
    return 0;
}

// Tests the effective user, so a program started by an ordinary user but running with root's
// rights answers 1.
int IsAdministrator(void)
{
    return geteuid() == 0 ? 1 : 0;
}

} // extern "C"
