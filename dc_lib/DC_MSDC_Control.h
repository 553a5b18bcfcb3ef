#pragma once

#include "DC_Export.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kx::platform {
class IScsiPassThrough;
}

// Power control of cameras that fall back to a USB mass-storage device when their camera
// function is off: finds such a camera's drive, tells whether the camera is in that state,
// wakes it with a vendor SCSI command, and switches a streaming camera off through its
// extension unit. All members block the caller while the drives answer.
class DC_EXPORT DC_MSDC_Control
{
public:
    DC_MSDC_Control();
    // For a SCSI pass-through other than the machine's own (tests).
    explicit DC_MSDC_Control(std::unique_ptr<kx::platform::IScsiPassThrough> scsi);
    ~DC_MSDC_Control();
    DC_MSDC_Control(const DC_MSDC_Control &) = delete;
    DC_MSDC_Control &operator=(const DC_MSDC_Control &) = delete;

    // 0 when a camera drive was found (the camera is in mass-storage state, its camera
    // function off); 1 when none was found (camera on, or absent).
    int isDevicePowerOn();
    // 0 the wake-up command was delivered; 1 no camera drive was found or it could not be
    // opened; 2 the command failed.
    int setPowerOn();
    // 0 when a camera drive is present (nothing is sent); otherwise the result of the
    // extension-unit power-off command of the last opened camera: 0 sent, -1 failed or no
    // camera open.
    int setPowerOff();

    // The generic node of the camera drive found by the last successful scan ("/dev/sg2").
    const std::string &drivePath() const { return drivePath_; }

    // The camera-drive test on the inquiry text (the inquiry data from byte 8 on, up to the
    // first NUL): "Vosmar" or "Vodiru" anywhere, or "SigmaTel" in the product
    // identification or the revision (character 8 or later).
    static bool isCameraInquiryText(const std::string &text);
    // Whether a USB vendor and product id belong to one of the cameras. Vendor SCSI
    // commands go only to drives on such a device.
    static bool isCameraUsbId(uint16_t vendorId, uint16_t productId);

private:
    int scanDrives();

    std::unique_ptr<kx::platform::IScsiPassThrough> scsi_;
    std::string drivePath_;
};
