#pragma once

#include <QMetaType>

// One camera of the wireless camera list, handed by value to the list and login windows. Every
// field is a NUL-terminated 8-bit text; the layout is fixed (252 bytes).
struct RV300DeviceInfo
{
    char ip[30] = {}; // the camera's IPv4 address
    char cameraPassword[64] = {}; // the account password the camera reported
    char savedPassword[64] = {}; // the password saved for this camera
    char mac[30] = {}; // the camera's MAC address text
    char savedAccount[64] = {}; // the account name saved for this camera
};

static_assert(sizeof(RV300DeviceInfo) == 252, "RV300DeviceInfo is a fixed 252-byte record");

Q_DECLARE_METATYPE(RV300DeviceInfo)
