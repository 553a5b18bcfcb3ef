#pragma once

#include "app/ICameraControls.h"

class DC_Recv;

// The controls of the camera library's running stream (borrowed; it must outlive this object).
class DcRecvCameraControls : public ICameraControls
{
public:
    explicit DcRecvCameraControls(DC_Recv *stream);

    int getLamp(int *value) override;
    int setLamp(int row) override;
    int setAutoTuneTrigger() override;
    int setPowerOff() override;
    int setFactoryResetTrigger() override;

private:
    DC_Recv *m_stream;
};
