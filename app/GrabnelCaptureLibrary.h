/*
 * Declares the ICaptureLibrary implementation that is backed by the real library. It has no
 * fields, so its objects hold nothing of their own and share whatever state the library keeps.
 */
#pragma once

#include "app/ICaptureLibrary.h"

// The capture library Grabnel itself.
class GrabnelCaptureLibrary : public ICaptureLibrary
{
public:
    // Marking the methods override makes the build fail if a signature drifts from the interface.
    int32_t UninitializePreviewVideo() override;
    int32_t ReleaseDirectXObject() override;
    void GetFrameRate(int *framesDrawn) override;
    int32_t DetVosRTSPLinkState(int *state) override;
    int32_t OnHandleGraphEvent() override;
    int32_t SetRTSPParameter(const void *record) override;
    int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode) override;
    int32_t CaptureStillImageToFile(void *buffer) override;
    int32_t QueryBrightnessRange(
        int *value, int *minimum, int *maximum, int *defaultValue) override;
    int32_t QueryFocusRange(
        int *value, int *minimum, int *maximum, int *defaultValue, int *flags) override;
    int32_t WriteToASIC_TR100(int address, int value) override;
    int32_t WriteToASIC_TR300(int address, int value) override;
};
