#pragma once

#include "MediaSample.h"

#include <functional>
#include <memory>

struct SwsContext;

namespace grabnel {

// Encodes pictures with one libavcodec video encoder, converting each picture into a pixel format
// the encoder takes. Opened with the first picture (its size); not thread-safe, its owner locks.
class VideoFrameEncoder
{
public:
    using PacketSink = std::function<void(const MediaSample &packet)>;

    // pixelFormat: the format the encoder gets; NONE picks the nearest the encoder takes.
    VideoFrameEncoder(
        const AVCodec *codec, AVRational frameRate, AVPixelFormat pixelFormat = AV_PIX_FMT_NONE);
    ~VideoFrameEncoder();
    VideoFrameEncoder(const VideoFrameEncoder &) = delete;
    VideoFrameEncoder &operator=(const VideoFrameEncoder &) = delete;

    // Encodes one picture; the packets it completes go to sink. False when the encoder cannot
    // be opened for the picture.
    bool encode(const AVFrame &picture, const PacketSink &sink);
    // Hands out the pictures the encoder still holds.
    void flush(const PacketSink &sink);
    // The parameters of the packets (valid once a picture was encoded).
    std::shared_ptr<AVCodecParameters> parameters() const { return parameters_; }
    const AVCodec *codec() const { return codec_; }

private:
    bool open(const AVFrame &picture);
    void drain(const PacketSink &sink);

    const AVCodec *codec_;
    AVRational frameRate_;
    AVPixelFormat pixelFormat_;
    AVCodecContext *context_ = nullptr;
    SwsContext *scaler_ = nullptr;
    std::shared_ptr<AVCodecParameters> parameters_;
    int64_t nextPts_ = 0;
    bool failed_ = false;
};

} // namespace grabnel
