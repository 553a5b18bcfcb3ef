#pragma once

// The camera controls the controller's buttons use on a running USB camera (the stream engine's
// control members), behind a seam for simulated cameras. Results: 0 success, negative failure.
class ICameraControls
{
public:
    virtual ~ICameraControls() = default;

    virtual int getLamp(int *value) = 0;
    // row: a row of the camera's command table, not a lamp level.
    virtual int setLamp(int row) = 0;
    virtual int setAutoTuneTrigger() = 0;
    virtual int setPowerOff() = 0;
    virtual int setFactoryResetTrigger() = 0;
};
