/*
 * Reads the clip packet by packet and clocks each pass through the decoder, leaving the file
 * reading out of the measured time.
 */
#include "ClipDecodeTimes.h"

#include "BenchMeasure.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

std::vector<double> clipDecodeTimesMs(const std::string &clip)
{
    std::vector<double> times;
    AVFormatContext *input = nullptr;
    // Naming the demuxer spares FFmpeg from guessing the format of a raw picture stream.
    const AVInputFormat *mjpeg = av_find_input_format("mjpeg");
    if (avformat_open_input(&input, clip.c_str(), mjpeg, nullptr) < 0)
        return times;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVDictionary *options = nullptr;
    // With several frame threads the decoder would hold pictures back, and a packet's own picture
    // would not be ready right after it was sent.
    av_dict_set(&options, "threads", "1", 0);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    if (context && packet && frame && avformat_find_stream_info(input, nullptr) >= 0
        && avcodec_parameters_to_context(context, input->streams[0]->codecpar) >= 0
        && avcodec_open2(context, codec, &options) >= 0) {
        while (av_read_frame(input, packet) >= 0) {
            const int64_t start = BenchMeasure::nowNs();
            // A packet that yields no picture adds no entry, so a position in the result need not
            // be a packet number.
            if (avcodec_send_packet(context, packet) >= 0
                && avcodec_receive_frame(context, frame) >= 0)
                times.push_back(static_cast<double>(BenchMeasure::nowNs() - start) / 1e6);
            av_frame_unref(frame);
            av_packet_unref(packet);
        }
    }
    // These calls accept null pointers, so a setup that failed halfway is released here too.
    av_dict_free(&options);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&input);
    return times;
}
