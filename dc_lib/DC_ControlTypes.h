#pragma once

// Records of the camera-control interface of Camrion.

// Range of a camera control. A getter fills only the fields it documents; the others keep
// what the caller put there.
struct DC_ControlRange
{
    int value; // current
    int min;
    int max;
    int defaultValue;
    int step;
};

// Firmware-version record of the older control interfaces, which take it without reading or
// writing it; the version text itself comes from DC_Recv::getFWVersion(char *, int *).
struct DC_FWVersion
{
    char text[21];
    int length;
};

// Results of the camera-control operations.
enum DC_ControlResult {
    DC_CONTROL_OK = 0,
    DC_CONTROL_REQUEST_FAILED = -1, // the camera refused, or no extension unit is held
    DC_CONTROL_COMMAND_FAILED = -248, // a direct command or a standard control failed
    DC_CONTROL_NO_OBJECT = -252, // no camera has been opened yet
    DC_CONTROL_INIT_FAILED = -253, // the camera's control interfaces could not be obtained
    DC_CONTROL_NO_DEVICE = -254, // the opened input is not a camera device
    DC_CONTROL_NO_SUCH_CONTROL = -255 // no table, no such control, or value out of range
};
