#pragma once

#include "platform/IScsiPassThrough.h"
#include "platform/IUsbVendorTransport.h"

#include <functional>
#include <memory>

namespace grabnel {

// What the camera power and mass-storage exports reach the machine through; tests replace
// them.
struct CameraPowerHooks
{
    std::function<std::shared_ptr<kx::platform::IScsiPassThrough>()> scsi;
    std::function<std::unique_ptr<kx::platform::IUsbVendorTransport>()> usb;
    std::function<void(int milliseconds)> sleep;
};
CameraPowerHooks &cameraPowerHooks();
// Puts the machine's own back.
void resetCameraPowerHooks();

} // namespace grabnel
