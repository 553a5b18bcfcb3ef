/*
 * Turns pictures into compressed packets with one libavcodec encoder. The first encode() opens the
 * encoder from that picture's size and format, and from then on each accepted picture is converted
 * if need be, numbered and sent, after which drain() hands the finished packets to the sink.
 * flush() comes last and brings out what the encoder still holds. The samples share one set of
 * stream parameters, taken when the encoder opened.
 */
#include "VideoFrameEncoder.h"

#include "CodecOptionsDialog.h"
#include "platform/Log.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace grabnel {

// A rate without a positive numerator and denominator becomes 30 frames per second, as the time
// base is its inverse.
VideoFrameEncoder::VideoFrameEncoder(
    const AVCodec *codec, AVRational frameRate, AVPixelFormat pixelFormat)
    : codec_(codec)
    , frameRate_(frameRate.num > 0 && frameRate.den > 0 ? frameRate : AVRational { 30, 1 })
    , pixelFormat_(pixelFormat)
{ }

VideoFrameEncoder::~VideoFrameEncoder()
{
    avcodec_free_context(&context_);
    sws_freeContext(scaler_);
}

// A pixel format given to the constructor wins; otherwise the encoder's own list decides, and an
// encoder without a list gets the picture's format.
bool VideoFrameEncoder::open(const AVFrame &picture)
{
    const auto source = static_cast<AVPixelFormat>(picture.format);
    AVPixelFormat target = pixelFormat_ != AV_PIX_FMT_NONE ? pixelFormat_ : source;
    if (pixelFormat_ == AV_PIX_FMT_NONE && codec_->pix_fmts) {
        target = avcodec_find_best_pix_fmt_of_list(codec_->pix_fmts, source, 0, nullptr);
        if (target == AV_PIX_FMT_NONE)
            target = codec_->pix_fmts[0];
    }
    // With what the compressor's settings dialog set for it; should the encoder refuse one of
    // those values, it is opened with its own defaults instead.
    int opened = -1;
    for (const bool withSettings : { true, false }) {
        // Each attempt starts from a new context, because one whose opening failed cannot be
        // opened again.
        avcodec_free_context(&context_);
        context_ = avcodec_alloc_context3(codec_);
        if (!context_)
            return false;
        context_->width = picture.width;
        context_->height = picture.height;
        context_->pix_fmt = target;
        // One tick lasts one frame: 25/1 frames per second gives 1/25 s, which lets encode()
        // simply count pictures.
        context_->time_base = av_inv_q(frameRate_);
        context_->framerate = frameRate_;
        context_->thread_count = 0;
        // The JPEG pixel formats are full range.
        const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(target);
        if (descriptor && std::string(descriptor->name).rfind("yuvj", 0) == 0)
            context_->color_range = AVCOL_RANGE_JPEG;
        // The file's header is written before the first picture.
        context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary *options = nullptr;
        if (withSettings) {
            for (const auto &[name, value] : CodecOptionsDialog::savedOptions(codec_->name))
                av_dict_set(&options, name.c_str(), value.c_str(), 0);
        }
        opened = avcodec_open2(context_, codec_, &options);
        // Settings the encoder does not know are left in options by the open and freed here; they
        // do not make it fail.
        av_dict_free(&options);
        if (opened >= 0)
            break;
    }
    if (opened < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(opened, text, sizeof text);
        qCWarning(kxGrabnel, "Cannot open the %s encoder for %dx%d %s: %s", codec_->name,
            picture.width, picture.height, av_get_pix_fmt_name(target), text);
        avcodec_free_context(&context_);
        return false;
    }
    // Taken after the open, since it is the open that produces the codec's header data.
    parameters_ = makeParameters();
    avcodec_parameters_from_context(parameters_.get(), context_);
    if (target != source) {
        scaler_ = sws_getContext(picture.width, picture.height, source, picture.width,
            picture.height, target, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) {
            avcodec_free_context(&context_);
            return false;
        }
    }
    return true;
}

bool VideoFrameEncoder::encode(const AVFrame &picture, const PacketSink &sink)
{
    if (failed_)
        return false;
    if (!context_ && !open(picture)) {
        // Remembered, so that later pictures do not repeat the failed open and its warning.
        failed_ = true;
        return false;
    }
    // A picture of another size than the first is skipped: the file holds one size.
    if (picture.width != context_->width || picture.height != context_->height)
        return true;
    // The encoder gets a frame object of its own in both branches, because the time and picture
    // type are set below and picture belongs to the caller.
    std::shared_ptr<AVFrame> converted;
    const AVFrame *input = &picture;
    if (scaler_) {
        converted = makeFrame();
        converted->format = context_->pix_fmt;
        converted->width = picture.width;
        converted->height = picture.height;
        // Needs the format and size set above to know how much to allocate.
        if (av_frame_get_buffer(converted.get(), 0) < 0)
            return false;
        sws_scale(scaler_, picture.data, picture.linesize, 0, picture.height, converted->data,
            converted->linesize);
        input = converted.get();
    } else {
        converted = makeFrame();
        av_frame_ref(converted.get(), &picture);
        input = converted.get();
    }
    // Counts the pictures that get this far, not their arrival times: a picture skipped for its
    // size takes no number and leaves no gap. At 25 frames per second, 50 numbers make two
    // seconds.
    converted->pts = nextPts_++;
    // A type left over from the picture's decoder could otherwise force the encoder's choice of
    // frame type.
    converted->pict_type = AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(context_, input) < 0)
        return false;
    // Emptied after each picture, since an encoder with packets waiting may refuse the next one.
    drain(sink);
    return true;
}

void VideoFrameEncoder::flush(const PacketSink &sink)
{
    // Nothing was ever opened, so no packets can be waiting.
    if (!context_)
        return;
    // A null frame tells the encoder that the input is over, and it then releases the pictures it
    // held back.
    if (avcodec_send_frame(context_, nullptr) >= 0)
        drain(sink);
    avcodec_free_context(&context_);
}

void VideoFrameEncoder::drain(const PacketSink &sink)
{
    // One picture may yield no packet or several. The loop ends when the encoder wants more input,
    // is finished or fails, without telling these apart.
    for (;;) {
        auto packet = makePacket();
        if (!packet || avcodec_receive_packet(context_, packet.get()) < 0)
            return;
        // The receiver needs the unit of the timestamps to rescale them to its own.
        packet->time_base = context_->time_base;
        MediaSample sample;
        sample.packet = std::move(packet);
        sample.parameters = parameters_;
        sink(sample);
    }
}

} // namespace grabnel
