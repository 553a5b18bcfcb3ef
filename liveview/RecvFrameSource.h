#pragma once

#include "liveview/ILiveFrameSource.h"

class DC_Recv;

// The pictures of a running DC_Recv, which the caller keeps alive while this is used.
class RecvFrameSource : public ILiveFrameSource
{
public:
    explicit RecvFrameSource(DC_Recv *recv)
        : recv_(recv)
    { }

    DC_Recv *recv() const { return recv_; }

    DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs) override;
    void freeVideo(DC_Video_Frame *frame) override;
    bool setPictureListener(std::function<void()> listener) override;

private:
    DC_Recv *recv_;
};
