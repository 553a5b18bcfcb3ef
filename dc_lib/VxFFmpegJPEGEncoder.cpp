/*
 * Turns one decoded picture into one JPEG packet with FFmpeg's MJPEG encoder. init() must find the
 * codec before encode() will accept a picture. encode() then picks one of two paths: full-range
 * planar pictures go straight to encodeWith(), the rest pass through convert() into the reused
 * scratch picture first. Both paths end in encodeWith(), which has ensureContext() open or reuse
 * the encoder, so context, scratch picture and timestamp counter carry over from one still to the
 * next.
 */
#include "VxFFmpegJPEGEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

VxFFmpegJPEGEncoder::VxFFmpegJPEGEncoder()
    : scratch_(av_frame_alloc())
{ }

VxFFmpegJPEGEncoder::~VxFFmpegJPEGEncoder()
{
    av_frame_free(&scratch_);
    avcodec_free_context(&context_);
}

// Only looks the codec up; the context is opened by the first encode(), when the picture size is
// known.
int VxFFmpegJPEGEncoder::init()
{
    codec_ = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    return codec_ ? 0 : -1;
}

AVPixelFormat VxFFmpegJPEGEncoder::contextPixelFormat() const
{
    return context_ ? context_->pix_fmt : AV_PIX_FMT_NONE;
}

int VxFFmpegJPEGEncoder::encode(int pixelFormat, AVPacket *out, AVFrame *frame)
{
    if (!out)
        return -1;
    // Emptied before the checks, so a refused picture cannot leave the previous JPEG in the
    // packet.
    av_packet_unref(out);
    if (!frame || !codec_ || !scratch_ || frame->width <= 0 || frame->height <= 0
        || !frame->data[0])
        return -1;
    // The caller passes the format separately; a picture whose own format says otherwise would
    // have its planes read with the wrong layout.
    if (frame->format != AV_PIX_FMT_NONE && frame->format != pixelFormat)
        return -1;

    const bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    switch (pixelFormat) {
    case AV_PIX_FMT_YUVJ420P:
        return encodeWith(frame, AV_PIX_FMT_YUVJ420P, out);
    case AV_PIX_FMT_YUVJ422P:
        return encodeWith(frame, AV_PIX_FMT_YUVJ422P, out);
    case AV_PIX_FMT_YUV420P:
        if (fullRange)
            return encodeWith(frame, AV_PIX_FMT_YUVJ420P, out);
        break;
    case AV_PIX_FMT_YUV422P:
        if (fullRange)
            return encodeWith(frame, AV_PIX_FMT_YUVJ422P, out);
        break;
    // Converted whatever its range, because its interleaved chroma has to be split into two
    // planes.
    case AV_PIX_FMT_NV12:
        break;
    default:
        return -1;
    }

    // The scratch picture holds full-range samples in the plain layout (the "J" formats are
    // only labels); the encoder is told the full-range format.
    const bool is422 = pixelFormat == AV_PIX_FMT_YUV422P;
    const AVFrame *converted = convert(frame, static_cast<AVPixelFormat>(pixelFormat),
        is422 ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV420P);
    if (!converted)
        return -1;
    return encodeWith(converted, is422 ? AV_PIX_FMT_YUVJ422P : AV_PIX_FMT_YUVJ420P, out);
}

// The returned picture is scratch_ itself: it stays owned by this object and is overwritten by the
// next conversion.
const AVFrame *VxFFmpegJPEGEncoder::convert(
    const AVFrame *frame, AVPixelFormat from, AVPixelFormat to)
{
    if (frame->width != scratchWidth_ || frame->height != scratchHeight_ || to != scratchFormat_) {
        av_frame_unref(scratch_);
        // The remembered size is cleared before allocating. If that fails, 0x0 matches no accepted
        // picture, so the next call allocates again instead of writing into a frame without
        // buffers.
        scratchWidth_ = scratchHeight_ = 0;
        scratchFormat_ = AV_PIX_FMT_NONE;
        scratch_->width = frame->width;
        scratch_->height = frame->height;
        scratch_->format = to;
        if (av_frame_get_buffer(scratch_, 0) < 0)
            return nullptr;
        scratchWidth_ = frame->width;
        scratchHeight_ = frame->height;
        scratchFormat_ = to;
    }
    // The encoder may still hold the previous still's reference for a moment.
    if (av_frame_make_writable(scratch_) < 0)
        return nullptr;

    const bool sourceFullRange = frame->color_range == AVCOL_RANGE_JPEG;
    if (!converter_.ensure(frame->width, frame->height, from, sourceFullRange, frame->width,
            frame->height, to, true, SWS_FAST_BILINEAR)) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create swsContext for JPEG Encoder.\n");
        return nullptr;
    }
    const int lines
        = converter_.convert(frame->data, frame->linesize, scratch_->data, scratch_->linesize);
    if (lines <= 0)
        return nullptr;
    scratch_->pts = frame->pts;
    scratch_->color_range = AVCOL_RANGE_JPEG;
    return scratch_;
}

int VxFFmpegJPEGEncoder::ensureContext(AVPixelFormat format, int width, int height)
{
    // Format and size are fixed once a context is open, so a change means a new one. Freeing also
    // sets context_ to null, which leads into the opening code below.
    if (context_
        && (context_->pix_fmt != format || context_->width != width || context_->height != height))
        avcodec_free_context(&context_);
    if (context_)
        return 0;

    context_ = avcodec_alloc_context3(codec_);
    if (!context_)
        return AVERROR(ENOMEM);
    context_->codec_type = AVMEDIA_TYPE_VIDEO;
    context_->time_base = AVRational { 1, 15 };
    context_->pix_fmt = format;
    context_->color_range = AVCOL_RANGE_JPEG;
    context_->width = width;
    context_->height = height;
    const int result = avcodec_open2(context_, codec_, nullptr);
    if (result < 0) {
        avcodec_free_context(&context_);
        return result;
    }
    ++contextOpenCount_;
    // A fresh encoder has seen no timestamps, so counting may start over.
    nextPts_ = 0;
    return 0;
}

int VxFFmpegJPEGEncoder::encodeWith(
    const AVFrame *picture, AVPixelFormat encodeFormat, AVPacket *out)
{
    int result = ensureContext(encodeFormat, picture->width, picture->height);
    if (result < 0)
        return result;

    // A second reference shares the planes without copying them, and lets format, range and
    // timestamp be changed while the caller's picture stays as it is.
    AVFrame *input = av_frame_alloc();
    if (!input)
        return AVERROR(ENOMEM);
    result = av_frame_ref(input, picture);
    if (result < 0) {
        av_frame_free(&input);
        return result;
    }
    input->format = encodeFormat;
    input->color_range = AVCOL_RANGE_JPEG;
    // The encoder refuses a timestamp that does not increase; a camera's own timestamps may
    // repeat or jump back (a restarted stream), so each still gets the next number instead.
    input->pts = nextPts_++;

    result = avcodec_send_frame(context_, input);
    av_frame_free(&input);
    if (result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error sending a frame for encoding.\n");
        // After a failure the context is dropped, so the next still starts with a new encoder and
        // not with one left halfway through a picture.
        avcodec_free_context(&context_);
        return result;
    }
    // One picture in must give one packet out at once; even a request for more input (EAGAIN)
    // counts as a failure here.
    result = avcodec_receive_packet(context_, out);
    if (result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error during encoding(%d).\n", result);
        avcodec_free_context(&context_);
        av_packet_unref(out);
    }
    return result;
}
