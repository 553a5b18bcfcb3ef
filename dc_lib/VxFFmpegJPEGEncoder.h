#pragma once

#include "VxEncoder.h"
#include "VxSwsConverter.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cstdint>

struct AVCodec;
struct AVCodecContext;

// JPEG of one decoded picture with FFmpeg's MJPEG encoder.
//
// Full-range planar YUV 4:2:0 and 4:2:2 pictures are encoded as they are. Limited-range planar
// YUV 4:2:0 / 4:2:2 and NV12 (what a hardware decoder hands on after downloading its surface)
// are first converted to full range, because a JPEG is always read as full range: encoding
// limited-range samples unchanged would give every still grey blacks and dull whites. Any other
// format is refused with -1 without touching the encoder.
//
// The encoder context is kept while the picture format and size stay the same, so consecutive
// stills of one stream reuse it.
class VxFFmpegJPEGEncoder : public VxEncoder
{
public:
    VxFFmpegJPEGEncoder();
    ~VxFFmpegJPEGEncoder() override;
    VxFFmpegJPEGEncoder(const VxFFmpegJPEGEncoder &) = delete;
    VxFFmpegJPEGEncoder &operator=(const VxFFmpegJPEGEncoder &) = delete;

    int init() override;
    int encode(int pixelFormat, AVPacket *out, AVFrame *frame) override;

    // The pixel format the encoder context was opened with; AV_PIX_FMT_NONE when there is none.
    AVPixelFormat contextPixelFormat() const;
    // How many times an encoder context was opened (each format or size change opens one).
    int contextOpenCount() const { return contextOpenCount_; }

private:
    int encodeWith(const AVFrame *picture, AVPixelFormat encodeFormat, AVPacket *out);
    int ensureContext(AVPixelFormat format, int width, int height);
    const AVFrame *convert(const AVFrame *frame, AVPixelFormat from, AVPixelFormat to);

    AVCodecContext *context_ = nullptr;
    const AVCodec *codec_ = nullptr;
    VxSwsConverter converter_;
    AVFrame *scratch_ = nullptr;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
    AVPixelFormat scratchFormat_ = AV_PIX_FMT_NONE;
    int64_t nextPts_ = 0;
    int contextOpenCount_ = 0;
};
