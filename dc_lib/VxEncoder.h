#pragma once

struct AVFrame;
struct AVPacket;

// Turns one decoded picture into a compressed image. The stream engine's JPEG thread and the
// video thumbnail use it; one encoder serves one thread.
class VxEncoder
{
public:
    virtual ~VxEncoder() = default;

    // 0 when the encoder is available, -1 otherwise.
    virtual int init() = 0;
    // Encodes frame into out. pixelFormat is the frame's own AVPixelFormat, passed separately by
    // the caller. Returns 0 with the image in out, or a negative value with out left empty.
    virtual int encode(int pixelFormat, AVPacket *out, AVFrame *frame) = 0;
};
