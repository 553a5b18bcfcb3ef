#pragma once

// Power of the cameras that fall back to a USB mass-storage device while their camera function is
// off (the camera library's DC_MSDC_Control), behind a seam for simulated cameras.
class IMassStoragePower
{
public:
    virtual ~IMassStoragePower() = default;

    // 0 when a camera drive is present (camera function off); 1 when none is (on, or absent).
    virtual int isDevicePowerOn() = 0;
    // 0 the wake-up command was delivered; 1 no camera drive; 2 the command failed.
    virtual int setPowerOn() = 0;
    // 0 sent or nothing to do; -1 failed.
    virtual int setPowerOff() = 0;
};
