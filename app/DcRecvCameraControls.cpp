/*
 * Passes lamp, auto-tune, power-off and factory-reset calls straight to the stream and returns its
 * result codes unchanged. The pointer is not checked, so it must not be null.
 */
#include "app/DcRecvCameraControls.h"

#include "DC_Recv.h"

DcRecvCameraControls::DcRecvCameraControls(DC_Recv *stream)
    : m_stream(stream)
{ }

int DcRecvCameraControls::getLamp(int *value)
{
    return m_stream->getLamp(value);
}

int DcRecvCameraControls::setLamp(int row)
{
    return m_stream->setLamp(row);
}

int DcRecvCameraControls::setAutoTuneTrigger()
{
    return m_stream->setAutoTuneTrigger();
}

int DcRecvCameraControls::setPowerOff()
{
    return m_stream->setPowerOff();
}

int DcRecvCameraControls::setFactoryResetTrigger()
{
    return m_stream->setFactoryResetTrigger();
}
