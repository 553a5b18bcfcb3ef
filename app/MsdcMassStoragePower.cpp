/*
 * Forwards each call to the owned control and returns its result unchanged.
 */
#include "app/MsdcMassStoragePower.h"

#include "DC_MSDC_Control.h"

MsdcMassStoragePower::MsdcMassStoragePower()
    : m_control(std::make_unique<DC_MSDC_Control>())
{ }

// Defined here because unique_ptr needs the complete type to delete it.
MsdcMassStoragePower::~MsdcMassStoragePower() = default;

int MsdcMassStoragePower::isDevicePowerOn()
{
    return m_control->isDevicePowerOn();
}

int MsdcMassStoragePower::setPowerOn()
{
    return m_control->setPowerOn();
}

int MsdcMassStoragePower::setPowerOff()
{
    return m_control->setPowerOff();
}
