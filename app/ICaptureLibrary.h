#pragma once

#include <cstdint>

// The capture library's exports the controller calls (the live view of an image-sharing stream,
// its frame counter and link state, the recording's events, the still copy, the camera's
// property ranges and its processor registers), behind a seam so that a test can play the
// library's answers.
class ICaptureLibrary
{
public:
    // Abort codes of a recording (OnHandleGraphEvent), as the library reports them.
    static constexpr int32_t kFileNotFound = int32_t(0x80070002);
    static constexpr int32_t kDiskFull = int32_t(0x80070070);
    static constexpr int32_t kFileInvalid = int32_t(0x800703EE);

    virtual ~ICaptureLibrary() = default;

    virtual int32_t UninitializePreviewVideo() = 0;
    virtual int32_t ReleaseDirectXObject() = 0;
    // Frames drawn so far; leaves the value alone without a renderer.
    virtual void GetFrameRate(int *framesDrawn) = 0;
    // Non-zero: the RTSP link is lost. Leaves the value alone without an RTSP source.
    virtual int32_t DetVosRTSPLinkState(int *state) = 0;
    // The abort code of the recording's first error event, 0 when there was none.
    virtual int32_t OnHandleGraphEvent() = 0;
    // record: the 924-byte image-sharing server record.
    virtual int32_t SetRTSPParameter(const void *record) = 0;
    virtual int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode) = 0;
    // buffer: width x height x 4 bytes of the native video size.
    virtual int32_t CaptureStillImageToFile(void *buffer) = 0;

    // Property ranges of the camera the library previews; 0 with every value filled.
    virtual int32_t QueryBrightnessRange(int *value, int *minimum, int *maximum, int *defaultValue)
        = 0;
    virtual int32_t QueryFocusRange(
        int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
        = 0;
    // Register writes of the models the library previews: 6 (TR100) and 7 (TR300).
    virtual int32_t WriteToASIC_TR100(int address, int value) = 0;
    virtual int32_t WriteToASIC_TR300(int address, int value) = 0;
};
