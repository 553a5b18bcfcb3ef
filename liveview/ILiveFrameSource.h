#pragma once

#include "DC_Types.h"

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
};
