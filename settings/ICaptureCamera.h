#pragma once

#include <cstdint>

// The capture library's camera calls of the generic settings panel and the power-frequency
// dialog: register writes and reads, picture properties, output sizes and the firmware text. A
// seam, so that tests play the camera; the program's own is the capture library itself. Results
// are the library's: 0 for success.
class ICaptureCamera
{
public:
    virtual ~ICaptureCamera() = default;

    virtual int32_t WriteToASIC(int address, int value) = 0;
    virtual int32_t WriteToASIC_TR100(int address, int value) = 0;
    virtual int32_t WriteToASIC_KV110_TR100(int address, int value) = 0;
    virtual int32_t ReadFromASIC(int address, unsigned char *value) = 0;
    virtual int32_t ReadFromASIC_TR100(int address, unsigned char *value) = 0;
    virtual int32_t SetKV110FocusMode(int mode) = 0;
    virtual int32_t SetFocusValue(int value, int automatic) = 0;
    virtual int32_t SetExposureValue(int value, int automatic) = 0;
    virtual int32_t SetWhiteBalanceValue(int value, int manual) = 0;
    virtual int32_t QueryFocusRange(
        int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
        = 0;
    virtual int32_t GetCurrentResolutionInfo(int *index) = 0;
    // text: at least 32 bytes.
    virtual int32_t GetResolutionInfo(int *count, char *text, int index) = 0;
    // text: at least 128 bytes.
    virtual int32_t GetFWVersion(char *text) = 0;
};
