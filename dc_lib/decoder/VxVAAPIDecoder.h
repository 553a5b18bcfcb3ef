#pragma once

#include "VxFFmpegSWDecoder.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <string>

struct AVBufferRef;

// Video decoding through FFmpeg's VAAPI hwaccel on the first render node that opens.
//
// init() fails, and the engine falls back to software decoding, when no render node exists or
// opens, when the codec has no VAAPI decoding (MJPEG always decodes in software), or for an
// H.264 profile above High. Decoded surfaces are downloaded to system memory at once and
// handed on as planar YUV 4:2:0, like the software decoder's pictures: the JPEG encoder, the
// zoom, the recorder and the renderer then never see a surface, and a picture held by a caller
// or waiting in a frame list keeps no decoder surface busy. Should the codec not agree to the
// hardware format for a stream, its software pictures pass as they are.
class VxVAAPIDecoder : public VxFFmpegSWDecoder
{
public:
    // renderNodeDir is where the DRM render nodes ("renderD128", ...) are looked for.
    VxVAAPIDecoder(VxPacketList *packets, VxFrameList *videoFrames, VxFrameList *jpegFrames,
        VxFrameList *recordingFrames, std::string renderNodeDir = "/dev/dri");
    ~VxVAAPIDecoder() override;

protected:
    int prepareCodec(
        AVCodecContext *context, const AVCodec *codec, AVDictionary **options) override;
    int finishFrame(AVFrame *frame) override;

private:
    int openDevice();
    int downloadPicture(AVFrame *frame);

    const std::string renderNodeDir_;
    AVBufferRef *device_ = nullptr;
    AVPixelFormat transferFormat_ = AV_PIX_FMT_NONE;
};
