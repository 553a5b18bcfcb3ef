/*
 * Forwards each capture call to the global Grabnel function of the same name, so that callers can
 * depend on the ICaptureLibrary interface instead of the library. Arguments and result codes pass
 * through unchanged, and no state is kept between calls.
 */
#include "app/GrabnelCaptureLibrary.h"

#include "Grabnel.h"

int32_t GrabnelCaptureLibrary::UninitializePreviewVideo()
{
    // The leading :: is essential here and in the methods below: without it the name would find
    // the member itself, and the call would recurse without end.
    return ::UninitializePreviewVideo();
}

int32_t GrabnelCaptureLibrary::ReleaseDirectXObject()
{
    return ::ReleaseDirectXObject();
}

void GrabnelCaptureLibrary::GetFrameRate(int *framesDrawn)
{
    ::GetFrameRate(framesDrawn);
}

int32_t GrabnelCaptureLibrary::DetVosRTSPLinkState(int *state)
{
    return ::DetVosRTSPLinkState(state);
}

int32_t GrabnelCaptureLibrary::OnHandleGraphEvent()
{
    return ::OnHandleGraphEvent();
}

int32_t GrabnelCaptureLibrary::SetRTSPParameter(const void *record)
{
    return ::SetRTSPParameter(record);
}

int32_t GrabnelCaptureLibrary::GetNativeVideoSize(int *width, int *height, int *sizeCode)
{
    return ::GetNativeVideoSize(width, height, sizeCode);
}

int32_t GrabnelCaptureLibrary::CaptureStillImageToFile(void *buffer)
{
    return ::CaptureStillImageToFile(buffer);
}

int32_t GrabnelCaptureLibrary::QueryBrightnessRange(
    int *value, int *minimum, int *maximum, int *defaultValue)
{
    return ::QueryBrightnessRange(value, minimum, maximum, defaultValue);
}

int32_t GrabnelCaptureLibrary::QueryFocusRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
{
    return ::QueryFocusRange(value, minimum, maximum, defaultValue, flags);
}

int32_t GrabnelCaptureLibrary::WriteToASIC_TR100(int address, int value)
{
    return ::WriteToASIC_TR100(address, value);
}

int32_t GrabnelCaptureLibrary::WriteToASIC_TR300(int address, int value)
{
    return ::WriteToASIC_TR300(address, value);
}
