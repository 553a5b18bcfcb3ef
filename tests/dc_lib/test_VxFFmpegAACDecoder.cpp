#include "DecoderHarness.h"
#include "EncodedMedia.h"
#include "decoder/VxFFmpegAACDecoder.h"

#include <gtest/gtest.h>

using namespace kx::test;

namespace {

struct Sound
{
    AVFrame *frame = av_frame_alloc();
    double time = 0;
    double duration = 0;
    ~Sound() { av_frame_free(&frame); }
};

std::vector<std::unique_ptr<Sound>> popAll(VxFrameList &list)
{
    std::vector<std::unique_ptr<Sound>> out;
    for (;;) {
        auto s = std::make_unique<Sound>();
        if (!list.pop(s->frame, &s->time, &s->duration, 0))
            return out;
        out.push_back(std::move(s));
    }
}

} // namespace

TEST(VxFFmpegAACDecoder, SoundIsHandedOnAsInterleaved16BitWithTimesInSeconds)
{
    struct Case
    {
        const char *encoder;
        int sampleRate;
        int channels;
        AVRational streamTimeBase;
    } cases[] = {
        { "aac", 48000, 2, { 1, 90000 } }, // an RTSP camera's AAC track
        { "aac", 44100, 1, { 1, 44100 } },
        { "pcm_s16le", 44100, 2, { 1, 1000000 } }, // a microphone opened through ALSA
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.encoder) + " " + std::to_string(c.sampleRate));
        auto media = encodeAudio(c.encoder, c.sampleRate, c.channels, 8, c.streamTimeBase);
        ASSERT_TRUE(media);
        DecoderLists lists(64, /*recordingOpen=*/true);
        VxFFmpegAACDecoder decoder(&lists.packets, &lists.frames, &lists.recording);
        ASSERT_EQ(decoder.init(media->stream), 0);
        const size_t expected = media->packets.size();
        const int result = decodeAll(decoder, lists, clonePackets(*media),
            [&] { return lists.frames.size() == static_cast<int>(expected); });
        EXPECT_EQ(result, -1);

        auto sounds = popAll(lists.frames);
        ASSERT_EQ(sounds.size(), expected);
        const double firstTime = av_q2d(c.streamTimeBase) * media->packets[0]->pts;
        double expectedTime = firstTime;
        for (const auto &s : sounds) {
            EXPECT_EQ(s->frame->format, AV_SAMPLE_FMT_S16);
            EXPECT_EQ(s->frame->ch_layout.nb_channels, c.channels);
            EXPECT_EQ(s->frame->sample_rate, c.sampleRate);
            EXPECT_GT(s->frame->nb_samples, 0);
            EXPECT_NEAR(s->time, expectedTime, 1e-4);
            EXPECT_NEAR(
                s->duration, static_cast<double>(s->frame->nb_samples) / c.sampleRate, 1e-9);
            expectedTime += s->duration;
        }
        // The recording list gets references to the same sound frames.
        auto recorded = popAll(lists.recording);
        ASSERT_EQ(recorded.size(), expected);
        EXPECT_EQ(recorded[1]->frame->data[0], sounds[1]->frame->data[0]);
    }
}

TEST(VxFFmpegAACDecoder, FramesWithoutTimestampsContinueFromThePreviousOne)
{
    auto media = encodeAudio("aac", 48000, 2, 6, { 1, 48000 });
    ASSERT_TRUE(media);
    for (AVPacket *p : media->packets)
        p->pts = p->dts = AV_NOPTS_VALUE;
    DecoderLists lists;
    VxFFmpegAACDecoder decoder(&lists.packets, &lists.frames, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    const size_t expected = media->packets.size();
    decodeAll(decoder, lists, clonePackets(*media),
        [&] { return lists.frames.size() == static_cast<int>(expected); });
    auto sounds = popAll(lists.frames);
    ASSERT_EQ(sounds.size(), expected);
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i]->frame->pts, static_cast<int64_t>(i) * 1024);
        EXPECT_NEAR(sounds[i]->time, i * 1024 / 48000.0, 1e-9);
    }
}

TEST(VxFFmpegAACDecoder, AnAbortedPacketListEndsRunWithMinusOne)
{
    auto media = encodeAudio("aac", 48000, 2, 1, { 1, 48000 });
    ASSERT_TRUE(media);
    DecoderLists lists;
    VxFFmpegAACDecoder decoder(&lists.packets, &lists.frames, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    lists.packets.abort();
    decoder.setRunning(true);
    EXPECT_EQ(decoder.run(), -1);
}
