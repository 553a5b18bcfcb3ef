// One 4K JPEG picture, as document cameras send it, decoded to planes again and again by
// FFmpeg's MJPEG decoder (what the engine's decoder pool runs, one context per thread) and by
// libjpeg-turbo's TurboJPEG interface. The two alternate in rounds on the same bytes, so both see
// the same machine load; the figure is the ratio of their times per picture.
//
//   kx_jpeg_decode_bench [--rounds N] [--width W --height H]
//
// Prints, per chroma layout (4:2:2 and 4:2:0): ms per picture for each decoder, the ratio
// FFmpeg / TurboJPEG, and the largest difference between the two decoders' luma samples.
#include "BenchMeasure.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Defaults give a 3840x2160 picture decoded 40 times per layout; main raises smaller command-line
// values to its minimums.
struct Options
{
    int rounds = 40;
    int width = 3840;
    int height = 2160;
};

// A busy picture (gradients and a fine pattern) so the entropy decoder has real work.
AVFrame *makePicture(int width, int height, AVPixelFormat format)
{
    // The format and size must be set before av_frame_get_buffer, which works out the planes and
    // their line sizes from them.
    AVFrame *frame = av_frame_alloc();
    frame->width = width;
    frame->height = height;
    frame->format = format;
    if (av_frame_get_buffer(frame, 0) < 0)
        return nullptr;
    const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(format);
    // The sum can pass 255 and wraps: at most 254 + 80 + 16 = 350, stored as 94. The wraps add
    // hard edges to the gradient. Rows are stepped by linesize, which may be larger than the width
    // because of alignment.
    for (int y = 0; y < height; ++y) {
        uint8_t *row = frame->data[0] + y * frame->linesize[0];
        for (int x = 0; x < width; ++x)
            row[x] = uint8_t((x * 255 / width + ((x / 7 + y / 5) % 3) * 40 + (y * 3) % 17) & 255);
    }
    // Chroma size follows the format's shifts, rounded up for odd sizes. For 3840x2160, 4:2:2
    // gives 1920x2160 and 4:2:0 gives 1920x1080.
    const int cw = AV_CEIL_RSHIFT(width, d->log2_chroma_w);
    const int ch = AV_CEIL_RSHIFT(height, d->log2_chroma_h);
    for (int plane = 1; plane <= 2; ++plane) {
        for (int y = 0; y < ch; ++y) {
            uint8_t *row = frame->data[plane] + y * frame->linesize[plane];
            for (int x = 0; x < cw; ++x)
                row[x] = uint8_t(plane == 1 ? (x * 255 / cw) : (y * 255 / ch));
        }
    }
    return frame;
}

// Encodes a single picture and returns a copy of the packet's bytes, since the packet is freed
// here. An encoder that fails to open or gives no packet leaves the vector empty, which main takes
// as failure.
std::vector<uint8_t> encodeJpeg(const AVFrame *picture)
{
    std::vector<uint8_t> bytes;
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    AVCodecContext *c = avcodec_alloc_context3(codec);
    c->width = picture->width;
    c->height = picture->height;
    c->pix_fmt = AVPixelFormat(picture->format);
    // The encoder will not open without a time base; its value does not matter for one picture.
    c->time_base = { 1, 30 };
    c->flags |= AV_CODEC_FLAG_QSCALE;
    // global_quality is in lambda units, so the quantiser scale 4 is multiplied by FF_QP2LAMBDA.
    c->global_quality = FF_QP2LAMBDA * 4; // high quality, as cameras send
    if (avcodec_open2(c, codec, nullptr) == 0 && avcodec_send_frame(c, picture) == 0) {
        AVPacket *packet = av_packet_alloc();
        if (avcodec_receive_packet(c, packet) == 0)
            bytes.assign(packet->data, packet->data + packet->size);
        av_packet_free(&packet);
    }
    avcodec_free_context(&c);
    return bytes;
}

// While ok stays true, both lists hold one time per round, in the same order. lumaDifference is -1
// until the first round has compared the pictures.
struct Result
{
    std::vector<double> ffmpegMs;
    std::vector<double> turboMs;
    int lumaDifference = -1;
    bool ok = true;
};

// Both decoders are set up once and reused, so the times leave out their creation. A failure
// clears ok and still runs through the clean-up at the end.
Result measure(const std::vector<uint8_t> &jpeg, int rounds)
{
    Result result;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    AVCodecContext *c = avcodec_alloc_context3(codec);
    // With one thread the decoder also hands back the picture right after its packet, so one send
    // and one receive per round are enough.
    c->thread_count = 1; // the engine runs one context per pool thread
    avcodec_open2(c, codec, nullptr);
    AVPacket *packet = av_packet_alloc();
    AVFrame *decoded = av_frame_alloc();
    tjhandle turbo = tjInitDecompress();

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(turbo, jpeg.data(), jpeg.size(), &width, &height, &subsampling,
            &colorspace)
        != 0) {
        std::fprintf(stderr, "TurboJPEG cannot read the header: %s\n", tjGetErrorStr2(turbo));
        result.ok = false;
    }
    std::vector<std::vector<uint8_t>> planes(3);
    unsigned char *dst[3];
    int strides[3];
    // Stride 0 asks for rows without padding, matching the strides given here. At 3840x2160 in
    // 4:2:0, luma takes 3840 * 2160 = 8294400 bytes and each chroma plane 1920 * 1080 = 2073600.
    // The vectors must not be resized afterwards, as dst points into them.
    for (int i = 0; i < 3 && result.ok; ++i) {
        strides[i] = tjPlaneWidth(i, width, subsampling);
        planes[i].resize(size_t(tjPlaneSizeYUV(i, width, 0, height, subsampling)));
        dst[i] = planes[i].data();
    }

    for (int round = 0; round < rounds && result.ok; ++round) {
        int64_t start = BenchMeasure::nowNs();
        // The FFmpeg time includes making the packet and copying the bytes into it. av_new_packet
        // adds the zeroed padding that FFmpeg's bitstream readers need past the end of the data.
        av_packet_unref(packet);
        av_new_packet(packet, int(jpeg.size()));
        std::memcpy(packet->data, jpeg.data(), jpeg.size());
        if (avcodec_send_packet(c, packet) != 0 || avcodec_receive_frame(c, decoded) != 0) {
            std::fprintf(stderr, "FFmpeg cannot decode the picture\n");
            result.ok = false;
            break;
        }
        result.ffmpegMs.push_back((BenchMeasure::nowNs() - start) / 1e6);

        start = BenchMeasure::nowNs();
        // Passing the header's own width and height means no scaling. The output goes into the
        // same planes every round.
        if (tjDecompressToYUVPlanes(turbo, jpeg.data(), jpeg.size(), dst, width, strides, height,
                0)
            != 0) {
            std::fprintf(stderr, "TurboJPEG cannot decode: %s\n", tjGetErrorStr2(turbo));
            result.ok = false;
            break;
        }
        result.turboMs.push_back((BenchMeasure::nowNs() - start) / 1e6);

        // One comparison is enough, as later rounds decode the same bytes. It runs after both
        // times are taken and before decoded is unreferenced, while both pictures still exist.
        if (round == 0) {
            int worst = 0;
            for (int y = 0; y < height; ++y) {
                const uint8_t *a = decoded->data[0] + y * decoded->linesize[0];
                const uint8_t *b = planes[0].data() + size_t(y) * size_t(strides[0]);
                for (int x = 0; x < width; ++x)
                    worst = std::max(worst, std::abs(int(a[x]) - int(b[x])));
            }
            result.lumaDifference = worst;
        }
        av_frame_unref(decoded);
    }
    tjDestroy(turbo);
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&c);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // Arguments are read as key and value pairs: an unknown key is skipped with its value, and a
    // last key without a value is ignored. atoi gives 0 for text, so "--rounds x" becomes 1 round.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (key == "--rounds")
            options.rounds = std::max(1, value);
        else if (key == "--width")
            options.width = std::max(16, value);
        else if (key == "--height")
            options.height = std::max(16, value);
    }
    std::printf("JPEG decoding to planes, %dx%d, %d rounds, alternating decoders\n",
        options.width, options.height, options.rounds);
    std::printf("%-6s %10s %10s %10s %10s %8s %6s\n", "layout", "ffmpeg p50", "turbo p50",
        "ffmpeg p90", "turbo p90", "ratio", "dY");
    int status = 0;
    // The YUVJ formats are full range, as JPEG samples normally are.
    const struct
    {
        const char *name;
        AVPixelFormat format;
    } layouts[] = { { "4:2:2", AV_PIX_FMT_YUVJ422P }, { "4:2:0", AV_PIX_FMT_YUVJ420P } };
    for (const auto &layout : layouts) {
        AVFrame *picture = makePicture(options.width, options.height, layout.format);
        const std::vector<uint8_t> jpeg = picture ? encodeJpeg(picture) : std::vector<uint8_t>();
        // av_frame_free accepts a null frame, so this also holds when no picture was made.
        av_frame_free(&picture);
        if (jpeg.empty()) {
            std::fprintf(stderr, "%s: no JPEG could be made\n", layout.name);
            status = 1;
            continue;
        }
        // A layout that fails prints no row and makes the exit code 1, but the next one is still
        // measured.
        const Result r = measure(jpeg, options.rounds);
        if (!r.ok) {
            status = 1;
            continue;
        }
        // Medians keep a few disturbed rounds from moving the ratio. For example, 30 ms against 20
        // ms prints 1.50.
        const double f50 = BenchMeasure::median(r.ffmpegMs);
        const double t50 = BenchMeasure::median(r.turboMs);
        std::printf("%-6s %10.2f %10.2f %10.2f %10.2f %8.2f %6d\n", layout.name, f50, t50,
            BenchMeasure::percentile(r.ffmpegMs, 0.9), BenchMeasure::percentile(r.turboMs, 0.9),
            t50 > 0 ? f50 / t50 : 0.0, r.lumaDifference);
    }
    std::printf("ratio = FFmpeg time / TurboJPEG time per picture (above 1: TurboJPEG faster); "
                "dY = largest luma difference between the two\n");
    return status;
}
