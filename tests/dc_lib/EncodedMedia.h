/*
 * Makes short streams in memory: painted pictures or a sine tone go through an encoder, or are
 * copied raw, and the packets are collected in an EncodedStream beside the codec parameters a
 * decoder needs. Both encoding functions copy the opened encoder's parameters to the stream, send
 * and drain frame by frame, and flush at the end. Encoded video is then fed to a decoder until its
 * profile is known. The encoding functions return null when the encoder is missing or does not
 * open, so a caller has to check the result.
 */
#pragma once

// Encoded pictures and sounds made in the test with libavcodec, wrapped in an AVStream as a
// demuxer would give them, for feeding the decoders.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kx::test {

struct EncodedStream
{
    AVFormatContext *format = nullptr; // owns stream
    AVStream *stream = nullptr;
    std::vector<AVPacket *> packets;

    EncodedStream()
    {
        format = avformat_alloc_context();
        stream = avformat_new_stream(format, nullptr);
    }
    ~EncodedStream()
    {
        for (AVPacket *p : packets)
            av_packet_free(&p);
        avformat_free_context(format);
    }
    // A copy would free the same packets and format context a second time.
    EncodedStream(const EncodedStream &) = delete;
    EncodedStream &operator=(const EncodedStream &) = delete;

    // A new reference to packet i, for handing to a packet list.
    AVPacket *clonePacket(size_t i) const { return av_packet_clone(packets.at(i)); }
};

// Luma of picture i: a different level per picture, so that pictures can be told apart.
inline int lumaLevel(int i)
{
    // Steps by 23 and wraps at 180, so levels stay within 40 to 219: picture 1 gives 63, picture 7
    // gives 201 and picture 8 wraps to 44. As 23 and 180 share no factor, a level comes back only
    // after 180 pictures.
    return 40 + (i * 23) % 180;
}

inline void paintPicture(AVFrame *frame, int i)
{
    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    const int depth = desc->comp[0].depth;
    for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
        // Chroma planes may have fewer rows, rounded up: 5 luma rows with a shift of 1 give 3.
        // Plane 3, where present, has full height.
        const int h = plane == 0 || plane == 3 ? frame->height
                                               : AV_CEIL_RSHIFT(frame->height, desc->log2_chroma_h);
        const int value = plane == 0 ? lumaLevel(i) : 128;
        for (int y = 0; y < h; ++y) {
            uint8_t *row = frame->data[plane] + static_cast<ptrdiff_t>(y) * frame->linesize[plane];
            if (depth <= 8) {
                // Filling the whole line size covers the padding too, which spares working out the
                // row's width for each format.
                memset(row, value, frame->linesize[plane]);
            } else {
                // The line size counts bytes and these samples take two each, hence the half. The
                // shift scales the 8-bit level: at 10 bits, 128 becomes 512.
                for (int x = 0; x < frame->linesize[plane] / 2; ++x)
                    reinterpret_cast<uint16_t *>(row)[x]
                        = static_cast<uint16_t>(value << (depth - 8));
            }
        }
    }
}

// The profile as a demuxer's stream probe finds it in the first packets.
inline void probeProfile(EncodedStream &media)
{
    AVCodecParameters *par = media.stream->codecpar;
    const AVCodec *codec = avcodec_find_decoder(par->codec_id);
    AVCodecContext *dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!dec || avcodec_parameters_to_context(dec, par) < 0
        || avcodec_open2(dec, codec, nullptr) < 0) {
        avcodec_free_context(&dec);
        return;
    }
    AVFrame *frame = av_frame_alloc();
    for (size_t i = 0; i < media.packets.size() && dec->profile == FF_PROFILE_UNKNOWN; ++i) {
        avcodec_send_packet(dec, media.packets[i]);
        // Pictures are taken out and dropped, because a decoder with a full output refuses further
        // packets.
        while (avcodec_receive_frame(dec, frame) >= 0)
            av_frame_unref(frame);
    }
    if (dec->profile != FF_PROFILE_UNKNOWN)
        par->profile = dec->profile;
    av_frame_free(&frame);
    avcodec_free_context(&dec);
}

// Encodes count pictures of width x height at fps with the named encoder. Stream time base
// 1/90000 as RTP gives it.
inline std::unique_ptr<EncodedStream> encodeVideo(const char *encoderName,
    AVPixelFormat pixelFormat, int width, int height, int count, int fps = 30,
    const std::map<std::string, std::string> &options = {})
{
    const AVCodec *codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec)
        return nullptr;
    AVCodecContext *enc = avcodec_alloc_context3(codec);
    enc->width = width;
    enc->height = height;
    enc->pix_fmt = pixelFormat;
    // One tick per picture, which lets the picture index serve as pts below.
    enc->time_base = AVRational { 1, fps };
    enc->framerate = AVRational { fps, 1 };
    enc->gop_size = 10;
    enc->max_b_frames = 0;
    AVDictionary *dict = nullptr;
    for (const auto &[k, v] : options)
        av_dict_set(&dict, k.c_str(), v.c_str(), 0);
    // Takes the options it knows out of dict and leaves the others there, so dict is freed on both
    // paths and an unknown option is no error.
    if (avcodec_open2(enc, codec, &dict) < 0) {
        av_dict_free(&dict);
        avcodec_free_context(&enc);
        return nullptr;
    }
    av_dict_free(&dict);

    auto out = std::make_unique<EncodedStream>();
    avcodec_parameters_from_context(out->stream->codecpar, enc);
    out->stream->time_base = AVRational { 1, 90000 };
    out->stream->avg_frame_rate = AVRational { fps, 1 };
    out->stream->r_frame_rate = AVRational { fps, 1 };

    AVFrame *frame = av_frame_alloc();
    frame->width = width;
    frame->height = height;
    frame->format = pixelFormat;
    av_frame_get_buffer(frame, 0);
    AVPacket *pkt = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(enc, pkt) >= 0) {
            // At 30 fps picture 2 goes from pts 2 to 6000.
            av_packet_rescale_ts(pkt, enc->time_base, out->stream->time_base);
            out->packets.push_back(av_packet_clone(pkt));
            av_packet_unref(pkt);
        }
    };
    for (int i = 0; i < count; ++i) {
        // The encoder may still refer to the last picture's buffer; this gives the frame a new one
        // in that case, so painting cannot change a picture already sent.
        av_frame_make_writable(frame);
        paintPicture(frame, i);
        frame->pts = i;
        avcodec_send_frame(enc, frame);
        drain();
    }
    // The null frame starts flushing: packets the encoder held back come out in the drain that
    // follows, and without it the last pictures could be lacking.
    avcodec_send_frame(enc, nullptr);
    drain();
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    probeProfile(*out);
    return out;
}

// Raw pictures as a capture device delivers them (codec "rawvideo").
inline std::unique_ptr<EncodedStream> rawVideo(
    AVPixelFormat pixelFormat, int width, int height, int count, int fps = 30)
{
    auto out = std::make_unique<EncodedStream>();
    AVCodecParameters *par = out->stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_RAWVIDEO;
    par->format = pixelFormat;
    par->width = width;
    par->height = height;
    out->stream->time_base = AVRational { 1, 1000000 };
    out->stream->avg_frame_rate = AVRational { fps, 1 };
    out->stream->r_frame_rate = AVRational { fps, 1 };
    AVFrame *frame = av_frame_alloc();
    frame->width = width;
    frame->height = height;
    frame->format = pixelFormat;
    av_frame_get_buffer(frame, 1);
    // Alignment 1 means rows without padding and must match the copy below; a 320x240 picture with
    // two bytes per pixel takes 153600 bytes.
    const int size = av_image_get_buffer_size(pixelFormat, width, height, 1);
    for (int i = 0; i < count; ++i) {
        paintPicture(frame, i);
        AVPacket *pkt = av_packet_alloc();
        av_new_packet(pkt, size);
        av_image_copy_to_buffer(
            pkt->data, size, frame->data, frame->linesize, pixelFormat, width, height, 1);
        // In microseconds: at 30 fps picture 1 gets 33333 and picture 2 gets 66667.
        pkt->pts = pkt->dts = av_rescale_q(i, AVRational { 1, fps }, out->stream->time_base);
        pkt->flags |= AV_PKT_FLAG_KEY;
        out->packets.push_back(pkt);
    }
    av_frame_free(&frame);
    return out;
}

// count frames of a 440 Hz tone through the named audio encoder ("aac", "pcm_s16le").
inline std::unique_ptr<EncodedStream> encodeAudio(
    const char *encoderName, int sampleRate, int channels, int count, AVRational streamTimeBase)
{
    const AVCodec *codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec)
        return nullptr;
    AVCodecContext *enc = avcodec_alloc_context3(codec);
    enc->sample_rate = sampleRate;
    av_channel_layout_default(&enc->ch_layout, channels);
    // Takes the first format the encoder lists. The loop below writes only planar float and
    // interleaved 16-bit samples.
    enc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    enc->time_base = AVRational { 1, sampleRate };
    if (avcodec_open2(enc, codec, nullptr) < 0) {
        avcodec_free_context(&enc);
        return nullptr;
    }
    auto out = std::make_unique<EncodedStream>();
    avcodec_parameters_from_context(out->stream->codecpar, enc);
    out->stream->time_base = streamTimeBase;

    // A frame size of 0 means the encoder takes any number of samples, as PCM does.
    const int frameSize = enc->frame_size > 0 ? enc->frame_size : 1024;
    AVFrame *frame = av_frame_alloc();
    frame->nb_samples = frameSize;
    frame->format = enc->sample_fmt;
    frame->sample_rate = sampleRate;
    av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout);
    av_frame_get_buffer(frame, 0);
    AVPacket *pkt = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(enc, pkt) >= 0) {
            av_packet_rescale_ts(pkt, enc->time_base, out->stream->time_base);
            out->packets.push_back(av_packet_clone(pkt));
            av_packet_unref(pkt);
        }
    };
    for (int i = 0; i < count; ++i) {
        av_frame_make_writable(frame);
        for (int s = 0; s < frameSize; ++s) {
            // The sample index runs on across frames, so the tone has no phase jump at a frame
            // border.
            const double v = 0.3 * std::sin(2 * M_PI * 440.0 * (i * frameSize + s) / sampleRate);
            for (int c = 0; c < channels; ++c) {
                // Planar float has one buffer per channel; 16-bit samples share buffer 0, so in
                // stereo sample 3 of channel 1 lands at index 7.
                if (enc->sample_fmt == AV_SAMPLE_FMT_FLTP)
                    reinterpret_cast<float *>(frame->data[c])[s] = static_cast<float>(v);
                else if (enc->sample_fmt == AV_SAMPLE_FMT_S16)
                    reinterpret_cast<int16_t *>(frame->data[0])[s * channels + c]
                        = static_cast<int16_t>(v * 32767);
            }
        }
        frame->pts = static_cast<int64_t>(i) * frameSize;
        avcodec_send_frame(enc, frame);
        drain();
    }
    avcodec_send_frame(enc, nullptr);
    drain();
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    return out;
}

} // namespace kx::test
