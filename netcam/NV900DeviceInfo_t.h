#pragma once

#include <QMetaType>
#include <QString>

// The login of a network or wireless camera: sent by the login window, and filled by the
// controller for the forms that build a command channel to the camera.
struct NV900DeviceInfo_t
{
    int index = 0; // the camera's 1-based position in the camera list
    QString userName;
    QString password;
    QString address; // empty when the login window sends it
};

Q_DECLARE_METATYPE(NV900DeviceInfo_t)
