#pragma once

#include "DC_Types.h"

#include <functional>

// Where the live renderer takes its pictures from: a running stream of the camera library, or a
// test's own frames. Both calls come from the GUI thread.
class ILiveFrameSource
{
public:
    virtual ~ILiveFrameSource() = default;

    // The next picture within timeoutMs: DC_Success (frame filled, to be given back with
    // freeVideo), DC_Timeout or DC_NotRunning (the stream is gone).
    virtual DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs) = 0;
    virtual void freeVideo(DC_Video_Frame *frame) = 0;
    // Asks the source to call listener, on any thread, each time a new picture can be taken
    // (null: stop calling the previous one). False when the source cannot tell: its pictures
    // are then waited for inside captureVideo.
    virtual bool setPictureListener(std::function<void()> listener)
    {
        (void)listener;
        return false;
    }
};
