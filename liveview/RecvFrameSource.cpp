#include "liveview/RecvFrameSource.h"

#include "DC_Recv.h"

DC_Error_Type RecvFrameSource::captureVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    // The screen shows the present: pictures that queued while it was busy are passed over.
    return recv_->captureNewestVideo(frame, timeoutMs);
}

void RecvFrameSource::freeVideo(DC_Video_Frame *frame)
{
    recv_->freeVideo(frame);
}
