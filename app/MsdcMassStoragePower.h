#pragma once

#include "app/IMassStoragePower.h"

#include <memory>

class DC_MSDC_Control;

// The machine's own camera drives, through the camera library's DC_MSDC_Control, which this
// object owns.
class MsdcMassStoragePower : public IMassStoragePower
{
public:
    MsdcMassStoragePower();
    ~MsdcMassStoragePower() override;

    int isDevicePowerOn() override;
    int setPowerOn() override;
    int setPowerOff() override;

    DC_MSDC_Control &control() { return *m_control; }

private:
    std::unique_ptr<DC_MSDC_Control> m_control;
};
