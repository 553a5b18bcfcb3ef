/*
 * Lets the settings panels reach the real camera through the ICaptureCamera interface. The class
 * holds no data, so its objects are interchangeable and whatever state there is lives in the
 * library.
 */
#pragma once

#include "settings/ICaptureCamera.h"

// The settings panels' camera calls made on the capture library Grabnel itself.
class GrabnelSettingsCamera : public ICaptureCamera
{
public:
    int32_t WriteToASIC(int address, int value) override;
    int32_t WriteToASIC_TR100(int address, int value) override;
    int32_t WriteToASIC_KV110_TR100(int address, int value) override;
    // The return value is the library's code; the value read comes back through the pointer.
    int32_t ReadFromASIC(int address, unsigned char *value) override;
    int32_t ReadFromASIC_TR100(int address, unsigned char *value) override;
    int32_t SetKV110FocusMode(int mode) override;
    int32_t SetFocusValue(int value, int automatic) override;
    int32_t SetExposureValue(int value, int automatic) override;
    int32_t SetWhiteBalanceValue(int value, int manual) override;
    // The results come back through the five pointers.
    int32_t QueryFocusRange(
        int *value, int *minimum, int *maximum, int *defaultValue, int *flags) override;
    int32_t GetCurrentResolutionInfo(int *index) override;
    int32_t GetResolutionInfo(int *count, char *text, int index) override;
    int32_t GetFWVersion(char *text) override;
};
