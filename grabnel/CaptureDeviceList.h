#pragma once

#include "IGraphStage.h"
#include "platform/CaptureDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace grabnel {

// Which capture device the library works with: the supported cameras by the USB ids in their
// device path, or the wireless dock by its name. Works on the module's device list and
// selected device (GrabnelGlobals.h).
class CaptureDeviceList
{
public:
    static constexpr const char *kDockName = "Vosmar Wireless RV1";
    static constexpr int kMaxDevices = 8;
    static constexpr size_t kNameSize = 64;
    static constexpr size_t kPathSize = 128;

    // Builds the device list once (the first export that needs it); later calls do nothing.
    static void ensureBuilt();
    // Builds it again from the machine's devices now (tests; a new device set).
    static void rebuild();

    // The device path from its first "usb" (case matters there), or null without one.
    static const char *usbPart(const std::string &devicePath);
    // Whether a path's text from its first "usb" carries a supported id (the first 21
    // characters, without regard to case).
    static bool isSupportedPath(const std::string &devicePath);

    // The supported cameras' USB ids (vendor, product), in the table's order.
    static std::vector<std::pair<uint16_t, uint16_t>> supportedUsbIds();

    // Binds the capture source: the first camera with a supported id (its name becomes the
    // selected name), or the dock while no other device is selected. 0 with a stage, S_FALSE
    // (1) when the devices ran out, E_FAIL when there are none at all.
    static int32_t findCaptureSource(std::shared_ptr<IGraphStage> *out);

    // The stage the library makes for a name of the "DirectShow Filters" category, or null.
    static std::shared_ptr<IGraphStage> makeStageByName(const std::string &name);
    // Those names, in listing order.
    static std::vector<std::string> stageNames();
};

} // namespace grabnel
