#pragma once

#include "VxFFmpegDecoderBase.h"

#include <cstdint>

struct SwrContext;

// Audio decoding. Every sound frame goes to the recording audio frame list (while it is open)
// and to the audio frame list. AAC, which FFmpeg decodes to planar float, is handed on as
// interleaved signed 16-bit samples of the same layout and rate; other codecs as decoded.
// Timestamps are counted in samples (time base 1/sample rate); a frame without one continues
// from the end of the previous frame.
class VxFFmpegAACDecoder : public VxFFmpegDecoderBase
{
public:
    // recordingFrames may be null.
    VxFFmpegAACDecoder(
        VxPacketList *packets, VxFrameList *audioFrames, VxFrameList *recordingFrames);
    ~VxFFmpegAACDecoder() override;

    // Always returns -1, once the packet list is aborted or running is cleared.
    int run() override;

protected:
    int codecOpened() override;
    int finishFrame(AVFrame *frame) override;

private:
    // Converts frame into resampled_ (S16, same layout and rate). Negative on failure.
    int resample(AVFrame *frame);
    void prepareOutput(const AVFrame *frame);

    int64_t nextPts_ = 0;
    SwrContext *resampler_ = nullptr;
    AVFrame *resampled_ = nullptr;
};
