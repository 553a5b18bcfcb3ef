#include "liveview/RecvFrameSource.h"

#include "DC_Recv.h"

DC_Error_Type RecvFrameSource::captureVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    // The screen shows the present: pictures that queued while it was busy are passed over.
    return recv_->captureNewestVideo(frame, timeoutMs);
}

bool RecvFrameSource::setPictureListener(std::function<void()> listener)
{
    recv_->setVideoArrivalListener(std::move(listener));
    return true;
}

void RecvFrameSource::freeVideo(DC_Video_Frame *frame)
{
    recv_->freeVideo(frame);
}
