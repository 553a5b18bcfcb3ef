#include "liveview/RecvFrameSource.h"

#include "DC_Recv.h"

DC_Error_Type RecvFrameSource::captureVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    return recv_->captureVideo(frame, timeoutMs);
}

void RecvFrameSource::freeVideo(DC_Video_Frame *frame)
{
    recv_->freeVideo(frame);
}
