#pragma once

#include "VxFFmpegDecoderBase.h"

struct AVBufferPool;
struct SwsContext;

// Video decoding in software: the baseline decoder, and the one taken whenever hardware
// decoding cannot be set up. Each picture goes to the JPEG frame list (when a slot is free),
// to the recording frame list (while it is open) and to the video frame list, as references
// to the same picture.
class VxFFmpegSWDecoder : public VxFFmpegDecoderBase
{
public:
    // jpegFrames and recordingFrames may be null.
    VxFFmpegSWDecoder(VxPacketList *packets, VxFrameList *videoFrames, VxFrameList *jpegFrames,
        VxFrameList *recordingFrames);
    ~VxFFmpegSWDecoder() override;

    int run() override;

protected:
    int finishFrame(AVFrame *frame) override;
    // Replaces frame's picture by a planar YUV 4:2:0 copy in a buffer of its own.
    int convertToYuv420p(AVFrame *frame);
    // A frame of w x h in fmt whose planes lie in one buffer of pool_ (remade on a size or
    // format change), so every picture handed out keeps a buffer of its own.
    int getPooledFrame(AVFrame *out, int width, int height, int format);

private:
    SwsContext *converter_ = nullptr;
    AVBufferPool *pool_ = nullptr;
    int poolBytes_ = 0;
};
