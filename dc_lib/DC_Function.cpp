/*
 * Makes a JPEG still from a video file: it opens the file with FFmpeg, decodes the best video
 * stream packet by packet, and encodes the picture that comes out after the sixth video packet.
 * Each FFmpeg object is handed to a unique_ptr once it is obtained, so the many early returns need
 * no cleanup. The result becomes true only through writeFile, after the last byte is written and
 * the file closed.
 */
#include "DC_Function.h"

#include "VxFFmpegJPEGEncoder.h"
#include "platform/FfmpegLimits.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <cstdio>
#include <memory>

namespace {

// The thumbnail shows the picture of this video packet (counted from 0), far enough in to be
// past a camera's first dark or half-built pictures.
constexpr int kThumbnailPacket = 5;
// Reading gives up after this many video packets.
constexpr int kMaxVideoPackets = 10;

// avformat_close_input closes the file and frees the context; it wants the address of a pointer,
// for which the by-value parameter serves.
struct InputCloser
{
    void operator()(AVFormatContext *input) const { avformat_close_input(&input); }
};
struct CodecContextFree
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketFree
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};

// Writes all of packet to path; a short write or a failed close removes the partial file.
bool writeFile(const char *path, const AVPacket *packet)
{
    FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const size_t size = static_cast<size_t>(packet->size);
    bool written = std::fwrite(packet->data, 1, size, file) == size;
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts because buffered bytes may reach the file only here.
    written = (std::fclose(file) == 0) && written;
    if (!written)
        std::remove(path);
    return written;
}

} // namespace

DC_Function::DC_Function() = default;

DC_Function::~DC_Function() = default;

bool DC_Function::createVideoThumbnail(const char *videoPath, const char *jpegPath)
{
    if (!videoPath || !jpegPath)
        return false;

    kx::platform::limitFfmpegAllocations();
    AVFormatContext *rawInput = nullptr;
    if (avformat_open_input(&rawInput, videoPath, nullptr, nullptr) < 0)
        return false;
    // Taken over only after success: a failed avformat_open_input frees the context itself.
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return false;

    const AVCodec *decoderCodec = nullptr;
    const int videoStream
        = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoderCodec, 0);
    if (videoStream < 0 || !decoderCodec)
        return false;
    std::unique_ptr<AVCodecContext, CodecContextFree> decoder(avcodec_alloc_context3(decoderCodec));
    // Copies the stream's size, format and codec extradata into the decoder. This has to precede
    // avcodec_open2, since H.264 in MP4, for example, usually keeps its parameter sets in the
    // extradata.
    if (!decoder
        || avcodec_parameters_to_context(decoder.get(), input->streams[videoStream]->codecpar) < 0)
        return false;
    decoder->pkt_timebase = input->streams[videoStream]->time_base;
    if (avcodec_open2(decoder.get(), decoderCodec, nullptr) < 0)
        return false;

    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVPacket, PacketFree> jpeg(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> picture(av_frame_alloc());
    if (!packet || !jpeg || !picture)
        return false;

    bool written = false;
    int videoPackets = 0;
    while (videoPackets < kMaxVideoPackets && av_read_frame(input.get(), packet.get()) >= 0) {
        // Packets of other streams are released without being counted, so sound does not shift
        // which packet is the sixth.
        if (packet->stream_index != videoStream) {
            av_packet_unref(packet.get());
            continue;
        }
        const int count = videoPackets++;
        const bool isThumbnailPacket = count == kThumbnailPacket;
        avcodec_send_packet(decoder.get(), packet.get());
        // The decoder has its own reference or copy by now, and the packet must be released before
        // av_read_frame fills it again.
        av_packet_unref(packet.get());

        bool gotPicture = avcodec_receive_frame(decoder.get(), picture.get()) >= 0;
        if (isThumbnailPacket && gotPicture) {
            VxFFmpegJPEGEncoder encoder;
            if (encoder.init() < 0) {
                av_log(nullptr, AV_LOG_ERROR, "Could'nt init _jpegEncoder.\n");
                break;
            }
            if (encoder.encode(picture->format, jpeg.get(), picture.get()) < 0)
                break;
            written = writeFile(jpegPath, jpeg.get());
            break;
        }
        // Pictures of the other packets are not wanted; drain them so the decoder keeps going.
        while (gotPicture) {
            av_frame_unref(picture.get());
            gotPicture = avcodec_receive_frame(decoder.get(), picture.get()) >= 0;
        }
        if (isThumbnailPacket)
            break; // the decoder held the sixth picture back: no thumbnail
    }
    return written;
}
