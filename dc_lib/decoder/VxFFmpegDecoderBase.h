#pragma once

#include "VxIDecoder.h"

#include <atomic>

struct AVCodec;
struct AVCodecContext;
struct AVDictionary;
struct AVFrame;
struct AVPacket;
class VxFrameList;
class VxPacketList;

// What the FFmpeg decoders share: the codec context opened from a stream, the receive/send
// loop with its pending packet, the running flag and the zoom settings.
class VxFFmpegDecoderBase : public VxIDecoder
{
public:
    ~VxFFmpegDecoderBase() override;
    VxFFmpegDecoderBase(const VxFFmpegDecoderBase &) = delete;
    VxFFmpegDecoderBase &operator=(const VxFFmpegDecoderBase &) = delete;

    int init(AVStream *stream) override;
    void setRunning(bool running) override { running_ = running; }
    bool isRunning() const override { return running_; }
    uint64_t decodedFrames() const override { return decodedFrames_; }
    void setZoomState(VxZoomState *zoomState) override { zoomState_ = zoomState; }
    void setZoomEnabled(bool enabled) override { zoomEnabled_ = enabled; }

protected:
    // frames receives every decoded frame; jpegFrames and recordingFrames may be null.
    VxFFmpegDecoderBase(VxPacketList *packets, VxFrameList *frames, VxFrameList *jpegFrames,
        VxFrameList *recordingFrames);

    // Called once the codec context holds the stream's parameters, before the codec opens.
    // options hold "threads" and "flags" and may be changed. Negative fails init.
    virtual int prepareCodec(AVCodecContext *context, const AVCodec *codec, AVDictionary **options);
    // Called once the codec is open. Negative fails init.
    virtual int codecOpened() { return 0; }
    // Called for each received frame (timestamp and aspect already set). Negative drops it.
    virtual int finishFrame(AVFrame *frame) { return 0; }

    // Receives one frame into frame: 1 a frame, 0 the codec reached its end, -1 the packet
    // list was aborted (or running was cleared).
    int decodeFrame(AVFrame *frame);
    // Replaces frame's picture by its zoomed copy when zoom is enabled and a state is set.
    void applyZoom(AVFrame *frame);

    VxPacketList *const packets_;
    VxFrameList *const frames_;
    VxFrameList *const jpegFrames_;
    VxFrameList *const recordingFrames_;

    AVCodecContext *context_ = nullptr;
    const AVCodec *codec_ = nullptr;
    AVStream *stream_ = nullptr;

private:
    void freeCodec();

    AVPacket *pending_ = nullptr;
    bool hasPending_ = false;
    std::atomic<bool> running_ { false };
    std::atomic<uint64_t> decodedFrames_ { 0 };
    std::atomic<VxZoomState *> zoomState_ { nullptr };
    std::atomic<bool> zoomEnabled_ { false };
};
