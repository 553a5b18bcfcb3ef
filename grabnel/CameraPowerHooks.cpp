/*
 * Supplies the SCSI, USB and sleep functions that reach the machine, from one process-wide set.
 * Callers get that set by reference, so a replaced member stays in force until the defaults are
 * put back.
 */
#include "CameraPowerHooks.h"

#include "platform/ScsiPassThrough.h"
#include "platform/UsbVendorTransport.h"

#include <chrono>
#include <thread>

namespace grabnel {

namespace {

CameraPowerHooks defaultHooks()
{
    CameraPowerHooks hooks;
    hooks.scsi = [] { return std::make_shared<kx::platform::ScsiPassThrough>(); };
    hooks.usb = [] { return std::make_unique<kx::platform::UsbVendorTransport>(); };
    hooks.sleep = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    return hooks;
}

} // namespace

CameraPowerHooks &cameraPowerHooks()
{
    // Filled on the first call; later calls return the same object with any changes made to it.
    static CameraPowerHooks hooks = defaultHooks();
    return hooks;
}

void resetCameraPowerHooks()
{
    cameraPowerHooks() = defaultHooks();
}

} // namespace grabnel
