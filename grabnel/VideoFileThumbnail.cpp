#include "VideoFileThumbnail.h"

#include "platform/FfmpegLimits.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace grabnel {

namespace {

struct PacketDeleter
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameDeleter
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct ScalerDeleter
{
    void operator()(SwsContext *scaler) const { sws_freeContext(scaler); }
};

int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The conversion the ffmpeg program's scaler makes by default, so a thumbnail holds the bytes
// that program would write for the same picture.
constexpr int kScalerFlags = SWS_BICUBIC;
// Row starts and room after each row for the converter's vector code.
constexpr int kRowAlignment = 64;

} // namespace

VideoFileThumbnail::VideoFileThumbnail(std::function<int64_t()> clockMs, int64_t timeoutMs)
    : clockMs_(clockMs ? std::move(clockMs) : steadyMs)
    , timeoutMs_(timeoutMs)
{ }

VideoFileThumbnail::~VideoFileThumbnail()
{
    avcodec_free_context(&decoder_);
    avformat_close_input(&format_);
}

bool VideoFileThumbnail::expired() const
{
    return clockMs_() >= deadlineMs_;
}

int VideoFileThumbnail::interrupted(void *self)
{
    return static_cast<const VideoFileThumbnail *>(self)->expired() ? 1 : 0;
}

VideoFileThumbnail::Result VideoFileThumbnail::open(const std::string &path, int *errorCode)
{
    if (errorCode)
        *errorCode = 0;
    deadlineMs_ = clockMs_() + timeoutMs_;
    // A pipe or device would block the open itself, before any deadline could end it.
    struct stat info = {};
    const int statted = path.empty() ? -1 : ::stat(path.c_str(), &info);
    if (statted != 0 || !S_ISREG(info.st_mode)) {
        if (errorCode)
            *errorCode = statted != 0 && !path.empty() ? AVERROR(errno) : AVERROR(EINVAL);
        return Result::OpenFailed;
    }
    format_ = avformat_alloc_context();
    if (!format_)
        return Result::OutOfMemory;
    format_->interrupt_callback.callback = &VideoFileThumbnail::interrupted;
    format_->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string url = "file:" + path;
    kx::platform::limitFfmpegAllocations();
    const int opened = avformat_open_input(&format_, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) { // format_ is freed and cleared
        if (errorCode)
            *errorCode = opened;
        return Result::OpenFailed;
    }
    const int probed = avformat_find_stream_info(format_, nullptr);
    if (probed < 0) {
        if (errorCode)
            *errorCode = probed;
        return expired() ? Result::TimedOut : Result::OpenFailed;
    }
    const AVCodec *codec = nullptr;
    streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex_ < 0 || !codec)
        return Result::NoVideo;
    const AVCodecParameters *parameters = format_->streams[streamIndex_]->codecpar;
    if (av_image_check_size(unsigned(parameters->width), unsigned(parameters->height), 0, nullptr)
        < 0)
        return Result::NoVideo;
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (int(i) != streamIndex_)
            format_->streams[i]->discard = AVDISCARD_ALL;
    }
    decoder_ = avcodec_alloc_context3(codec);
    if (!decoder_)
        return Result::OutOfMemory;
    if (avcodec_parameters_to_context(decoder_, parameters) < 0)
        return Result::NoVideo;
    // Frame threads hold the first picture back until each has a frame of its own; slices
    // do not.
    decoder_->thread_count = 0;
    decoder_->thread_type = FF_THREAD_SLICE;
    if (avcodec_open2(decoder_, codec, nullptr) < 0)
        return Result::NoVideo;
    width_ = parameters->width;
    height_ = parameters->height;
    return Result::Ok;
}

VideoFileThumbnail::Result VideoFileThumbnail::firstPicture(uint8_t *pixels)
{
    if (!decoder_ || !pixels)
        return Result::NoVideo;
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> picture(av_frame_alloc());
    if (!packet || !picture)
        return Result::OutOfMemory;
    bool draining = false;
    while (true) {
        if (expired())
            return Result::TimedOut;
        if (!draining) {
            const int read = av_read_frame(format_, packet.get());
            if (read == AVERROR_EXIT)
                return Result::TimedOut;
            if (read < 0) {
                // End of file or a broken rest: what the decoder holds back still counts.
                draining = true;
                avcodec_send_packet(decoder_, nullptr);
            } else {
                const bool ours = packet->stream_index == streamIndex_;
                // A packet the decoder refuses (a broken one) is passed over.
                if (ours)
                    avcodec_send_packet(decoder_, packet.get());
                av_packet_unref(packet.get());
                if (!ours)
                    continue;
            }
        }
        const int received = avcodec_receive_frame(decoder_, picture.get());
        if (received == 0)
            return convert(picture.get(), pixels) ? Result::Ok : Result::NoPicture;
        if (draining && received != AVERROR(EAGAIN))
            return Result::NoPicture;
    }
}

bool VideoFileThumbnail::convert(const AVFrame *picture, uint8_t *pixels)
{
    if (picture->width <= 0 || picture->height <= 0)
        return false;
    std::unique_ptr<SwsContext, ScalerDeleter> scaler(
        sws_getContext(picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
            width_, height_, AV_PIX_FMT_BGRA, kScalerFlags, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    // The picture's own colour matrix and range where it names them, as the ffmpeg program
    // takes them.
    int *inTable = nullptr;
    int *outTable = nullptr;
    int inFull = 0;
    int outFull = 0;
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    if (sws_getColorspaceDetails(scaler.get(), &inTable, &inFull, &outTable, &outFull, &brightness,
            &contrast, &saturation)
        >= 0) {
        const int *matrix = sws_getCoefficients(picture->colorspace);
        if (picture->color_range != AVCOL_RANGE_UNSPECIFIED)
            inFull = picture->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
        sws_setColorspaceDetails(
            scaler.get(), matrix, inFull, outTable, outFull, brightness, contrast, saturation);
    }
    // The converter's vector code leaves the last pixels of a row out when the row has no room
    // after it, so it writes into rows with room, which are then copied bottom-up.
    uint8_t *rows[4] = {};
    int strides[4] = {};
    if (av_image_alloc(rows, strides, width_, height_, AV_PIX_FMT_BGRA, kRowAlignment) < 0)
        return false;
    const bool converted = sws_scale(scaler.get(), picture->data, picture->linesize, 0,
                               picture->height, rows, strides)
        == height_;
    if (converted) {
        const size_t rowBytes = size_t(width_) * 4;
        for (int y = 0; y < height_; ++y)
            std::memcpy(pixels + size_t(height_ - 1 - y) * rowBytes,
                rows[0] + ptrdiff_t(y) * strides[0], rowBytes);
    }
    av_freep(&rows[0]);
    return converted;
}

} // namespace grabnel
