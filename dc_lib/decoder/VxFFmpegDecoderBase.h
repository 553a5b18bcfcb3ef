#pragma once

#include "VxIDecoder.h"

#include <atomic>
#include <cstdint>
#include <deque>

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
    // Longest wait for a packet before the loop looks at its running flag again.
    static constexpr unsigned kPacketWaitMs = 200;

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
    // Called for each extra context of openExtraContext before it is opened.
    virtual void prepareExtraContext(AVCodecContext *) { }
    // Called once the codec is open. Negative fails init.
    virtual int codecOpened() { return 0; }
    // Called for each received frame (timestamp and aspect already set). Negative drops it.
    virtual int finishFrame(AVFrame *frame) { return 0; }

    // Receives one frame into frame: 1 a frame, 0 the codec reached its end, -1 the packet
    // list was aborted (or running was cleared). readTimeNs (may be null) receives when the
    // picture's packet was read (0 when unknown).
    int decodeFrame(AVFrame *frame, int64_t *readTimeNs = nullptr);
    // Allocates and opens one more codec context for the stream, as init() opened the first,
    // with the given "threads" option. 0 or a negative FFmpeg error code.
    int openExtraContext(AVCodecContext **context, const char *threads);
    // What every received frame gets: counted, its timestamp and aspect set.
    void noteDecoded(AVFrame *frame);
    // True once the packet list is aborted or running is cleared.
    bool stopping() const;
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

    // Read times of the packets sent to the codec whose pictures have not come out yet, by
    // timestamp (a codec that reorders hands pictures out in another order).
    struct ReadTime
    {
        int64_t pts;
        int64_t readTimeNs;
    };
    std::deque<ReadTime> readTimes_;
    int64_t takeReadTime(int64_t pts);

    AVPacket *pending_ = nullptr;
    int64_t pendingReadTimeNs_ = 0;
    bool hasPending_ = false;
    std::atomic<bool> running_ { false };
    std::atomic<uint64_t> decodedFrames_ { 0 };
    std::atomic<VxZoomState *> zoomState_ { nullptr };
    std::atomic<bool> zoomEnabled_ { false };
};
