#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace grabnel {

// What flows through one connection: coded packets of a source (any codec, raw video
// included) or decoded pictures. A picture format of AV_PIX_FMT_NONE accepts or offers any.
struct MediaType
{
    enum class Kind { None, Packet, Frame };
    Kind kind = Kind::None;
    AVCodecID codec = AV_CODEC_ID_NONE; // packets
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE; // pictures
    int width = 0;
    int height = 0;
    AVRational frameRate { 0, 1 }; // pictures per second, 0/1 when unknown
    int sampleRate = 0; // sound packets
    int channels = 0;
};

// One unit of media: a packet with the parameters to decode it, or a picture.
struct MediaSample
{
    std::shared_ptr<AVPacket> packet;
    std::shared_ptr<AVCodecParameters> parameters;
    std::shared_ptr<AVFrame> frame;
};

// Reference-counted holders that free what FFmpeg allocated.
std::shared_ptr<AVPacket> makePacket();
std::shared_ptr<AVFrame> makeFrame();
std::shared_ptr<AVCodecParameters> makeParameters();

} // namespace grabnel
