#pragma once

#include <cstdint>

struct AVStream;
class VxZoomState;

// One decoder per stream of an opened input, run on its own decode thread. It takes packets
// from its packet list and hands every decoded picture or sound frame on to its frame lists.
class VxIDecoder
{
public:
    virtual ~VxIDecoder() = default;

    // Opens the codec for stream (its codec parameters and time base). The stream must stay
    // valid while the decoder lives. 0 on success, a negative FFmpeg error code otherwise.
    virtual int init(AVStream *stream) = 0;
    // The decode loop; returns when the packet list is aborted or running is cleared.
    virtual int run() = 0;
    virtual void setRunning(bool running) = 0;
    virtual bool isRunning() const = 0;
    // Frames decoded so far (the engine's watchdog tells a live stream from a stalled one).
    virtual uint64_t decodedFrames() const = 0;
    // Digital zoom of decoded pictures; audio decoders ignore both. Either may be called from
    // another thread while run() is active; the change applies from the next picture.
    virtual void setZoomState(VxZoomState *zoomState) = 0;
    virtual void setZoomEnabled(bool enabled) = 0;
};
