#pragma once

#include "app/ICaptureLibrary.h"

// The capture library Grabnel itself.
class GrabnelCaptureLibrary : public ICaptureLibrary
{
public:
    int32_t UninitializePreviewVideo() override;
    int32_t ReleaseDirectXObject() override;
    void GetFrameRate(int *framesDrawn) override;
    int32_t DetVosRTSPLinkState(int *state) override;
    int32_t OnHandleGraphEvent() override;
    int32_t SetRTSPParameter(const void *record) override;
    int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode) override;
    int32_t CaptureStillImageToFile(void *buffer) override;
};
