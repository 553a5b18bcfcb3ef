/*
 * Feeds encoded test media through a decoder that takes packets from one list and puts pictures on
 * up to three others: for display, for stills and for recording. The picture with index i has the
 * known centre brightness lumaLevel(i), so a picture that is lost, swapped or overwritten shows up
 * in the comparison. A typical test builds the lists, puts a decoder over them, calls init() with
 * the stream, feeds cloned packets until the output lists meet a condition, and then pops and
 * compares. Tests that need finer control run the decoder in a thread of their own and end it by
 * aborting the packet list, which makes run() return -1.
 */
#include "DecoderHarness.h"
#include "EncodedMedia.h"
#include "VxZoomState.h"
#include "decoder/VxFFmpegSWDecoder.h"
#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <thread>

using namespace kx::test;

namespace {

struct FrameDeleter
{
    // av_frame_free() also drops the frame's references to its buffers, so destroying a FramePtr
    // lets a pooled picture buffer be used again. It sets only the local copy of the pointer to
    // null.
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// One picture as taken from a list, with its time and duration in seconds.
struct Popped
{
    FramePtr frame;
    double time = 0;
    double duration = 0;
};

// Empties the list in its own order without waiting for more. The frame allocated for the last,
// failing pop is freed when p goes out of scope.
std::vector<Popped> popAll(VxFrameList &list)
{
    std::vector<Popped> out;
    for (;;) {
        Popped p { FramePtr(av_frame_alloc()) };
        if (!list.pop(p.frame.get(), &p.time, &p.duration, 0))
            return out;
        out.push_back(std::move(p));
    }
}

// The zerolatency tuning leaves out B-frames and look-ahead, so a picture does not depend on later
// packets and comes out in packet order. The tests rely on this when they wait for exactly as many
// pictures as packets.
std::unique_ptr<EncodedStream> h264(int count, int width = 320, int height = 240)
{
    return encodeVideo("libx264", AV_PIX_FMT_YUV420P, width, height, count, 30,
        { { "preset", "ultrafast" }, { "tune", "zerolatency" } });
}

// Limited-range luma as a full-range conversion gives it.
int fullRange(int limited)
{
    // Stretches the range 16..235 to 0..255: 16 gives 0, 235 gives 255, and 126 gives 110 * 255 /
    // 219 = 128.1, rounded to 128.
    return static_cast<int>(std::lround((limited - 16) * 255.0 / 219.0));
}

} // namespace

TEST(VxFFmpegSWDecoder, H264PicturesReachAllListsAsReferencesWithTimesInSeconds)
{
    kx::platform::installFfmpegLogHandler();
    LogCapture log;
    auto media = h264(12);
    ASSERT_TRUE(media);
    DecoderLists lists;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    // init() only prepares the decoder; it must not count as running until it is told to.
    ASSERT_EQ(decoder.init(media->stream), 0);
    EXPECT_FALSE(decoder.isRunning());
    const int result = decodeAll(
        decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 12; });
    EXPECT_EQ(result, -1) << "run ends with the abort of its packet list";
    EXPECT_TRUE(log.contains("leave decoder."));

    auto pictures = popAll(lists.frames);
    ASSERT_EQ(pictures.size(), 12u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AVFrame *f = pictures[i].frame.get();
        EXPECT_EQ(f->width, 320);
        EXPECT_EQ(f->height, 240);
        EXPECT_EQ(f->format, AV_PIX_FMT_YUV420P);
        // At 30 pictures a second, picture 3 is due at 0.1 s. The brightness check below allows 3
        // levels of difference because the coding is lossy.
        EXPECT_NEAR(pictures[i].time, i / 30.0, 1e-9);
        EXPECT_NEAR(pictures[i].duration, 1 / 30.0, 1e-9);
        EXPECT_NEAR(centreLuma(f), lumaLevel(static_cast<int>(i)), 3);
    }
    // The JPEG list never waits: it keeps the three oldest, the same pictures (not copies).
    auto stills = popAll(lists.jpeg);
    ASSERT_EQ(stills.size(), 3u);
    for (size_t i = 0; i < stills.size(); ++i) {
        EXPECT_EQ(stills[i].frame->data[0], pictures[i].frame->data[0]);
        EXPECT_DOUBLE_EQ(stills[i].time, pictures[i].time);
    }
    EXPECT_EQ(lists.recording.size(), 0) << "an aborted recording list receives nothing";
}

TEST(VxFFmpegSWDecoder, AnOpenRecordingListReceivesEveryPicture)
{
    auto media = h264(5);
    ASSERT_TRUE(media);
    // The recording list is open here, unlike the default used in the test above, where it stays
    // aborted and gets nothing.
    DecoderLists lists(64, /*recordingOpen=*/true);
    // The list for stills is left out, so the decoder has to cope with a null pointer in that
    // place.
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, nullptr, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 5; });
    auto recorded = popAll(lists.recording);
    auto shown = popAll(lists.frames);
    ASSERT_EQ(recorded.size(), 5u);
    ASSERT_EQ(shown.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(recorded[i].frame->data[0], shown[i].frame->data[0]);
}

TEST(VxFFmpegSWDecoder, AFullVideoListKeepsItsTenOldestPictures)
{
    auto media = h264(16);
    ASSERT_TRUE(media);
    // Nothing is popped while decoding runs, so the display list fills up at 10 of 16 pictures.
    // Pictures 0 to 9 must stay, and 10 to 15 are dropped without holding up the decoder or the
    // recording list.
    DecoderLists lists(10, /*recordingOpen=*/true);
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    // The recording list (64 slots) tells when every picture has been decoded.
    decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.recording.size() == 16; });
    auto shown = popAll(lists.frames);
    ASSERT_EQ(shown.size(), 10u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].time, i / 30.0, 1e-9);
}

TEST(VxFFmpegSWDecoder, CameraFormatsPassAsDecodedOrBecomePlanar420)
{
    // Each case names a source, the pixel format its pictures must arrive in and the brightness
    // expected after any conversion.
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<EncodedStream>()> make;
        AVPixelFormat expected;
        // Only the RGB source changes its values: its full range of 0..255 is squeezed into
        // 16..235, so a level of 128 becomes 16 + 110 = 126. The others keep the luma they were
        // made with, whether or not their layout changes.
        std::function<int(int)> expectedLuma;
    } cases[] = {
        { "MJPEG camera 4:2:2",
            [] { return encodeVideo("mjpeg", AV_PIX_FMT_YUVJ422P, 320, 240, 4); },
            AV_PIX_FMT_YUVJ422P, [](int l) { return l; } },
        { "MJPEG camera 4:2:0",
            [] { return encodeVideo("mjpeg", AV_PIX_FMT_YUVJ420P, 320, 240, 4); },
            AV_PIX_FMT_YUVJ420P, [](int l) { return l; } },
        { "raw RGB", [] { return rawVideo(AV_PIX_FMT_RGB24, 320, 240, 4); }, AV_PIX_FMT_YUV420P,
            [](int l) { return 16 + static_cast<int>(std::lround(l * 219.0 / 255.0)); } },
        { "raw YUYV", [] { return rawVideo(AV_PIX_FMT_YUYV422, 320, 240, 4); }, AV_PIX_FMT_YUV420P,
            [](int l) { return l; } },
        { "raw planar 4:2:0", [] { return rawVideo(AV_PIX_FMT_YUV420P, 320, 240, 4); },
            AV_PIX_FMT_YUV420P, [](int l) { return l; } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto media = c.make();
        ASSERT_TRUE(media);
        DecoderLists lists;
        VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
        ASSERT_EQ(decoder.init(media->stream), 0);
        decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 4; });
        auto pictures = popAll(lists.frames);
        ASSERT_EQ(pictures.size(), 4u);
        for (size_t i = 0; i < pictures.size(); ++i) {
            const AVFrame *f = pictures[i].frame.get();
            EXPECT_EQ(f->format, c.expected);
            EXPECT_EQ(f->width, 320);
            EXPECT_EQ(f->height, 240);
            // Every picture keeps its own content although all were converted in turn.
            EXPECT_NEAR(centreLuma(f), c.expectedLuma(lumaLevel(static_cast<int>(i))), 3);
            EXPECT_NEAR(pictures[i].time, i / 30.0, 1e-6);
        }
    }
}

TEST(VxFFmpegSWDecoder, AFullRangeRawCameraIsConvertedWithItsRangeGiven)
{
    // Given a full-range format by name, libswscale warns and keeps it under its limited-range
    // name, so a set-up cached by the name asked for would be made again for every picture.
    auto media = rawVideo(AV_PIX_FMT_YUVJ422P, 320, 240, 6);
    ASSERT_TRUE(media);
    DecoderLists lists;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    // The capture starts after init(), so the warnings counted below are those logged while
    // pictures are decoded and converted.
    kx::platform::installFfmpegLogHandler();
    LogCapture log;
    decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 6; });
    auto pictures = popAll(lists.frames);
    ASSERT_EQ(pictures.size(), 6u);
    // The range is given with the plain layout: libswscale never has to guess it.
    EXPECT_EQ(log.messages().filter("deprecated pixel format").size(), 0)
        << log.messages().join('\n').toStdString();
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].frame->format, AV_PIX_FMT_YUV420P);
        // The converted picture is in limited range: a source level of 255 would come out as 235
        // and a level of 0 as 16.
        EXPECT_NEAR(centreLuma(pictures[i].frame.get()),
            16 + std::lround(lumaLevel(static_cast<int>(i)) * 219.0 / 255.0), 3);
    }
}

TEST(VxFFmpegSWDecoder, BrokenPacketsAreDroppedAndDecodingGoesOn)
{
    // The two codecs recover differently. An MJPEG picture stands alone, so a broken packet costs
    // just that picture, while in H.264 the pictures up to the next key frame may suffer as well.
    for (const char *encoder : { "mjpeg", "libx264" }) {
        SCOPED_TRACE(encoder);
        // For H.264 a key frame comes every 5 pictures, so the damage at 3, 7 and 11 can be made
        // good at 5, 10 and 15, and the last packet, 19, belongs to an undamaged group.
        auto media = std::string(encoder) == "mjpeg"
            ? encodeVideo("mjpeg", AV_PIX_FMT_YUVJ420P, 320, 240, 20)
            : encodeVideo("libx264", AV_PIX_FMT_YUV420P, 320, 240, 20, 30,
                { { "preset", "ultrafast" }, { "tune", "zerolatency" }, { "g", "5" } });
        ASSERT_TRUE(media);
        // The fixed seed gives the same garbage in each run, so a failure can be repeated.
        std::mt19937 random(7);
        std::vector<AVPacket *> feed;
        for (size_t i = 0; i < media->packets.size(); ++i) {
            AVPacket *pkt = media->clonePacket(i);
            if (i == 3 || i == 11) {
                // Garbage instead of a picture, and a picture cut short.
                AVPacket *garbage = av_packet_alloc();
                av_new_packet(garbage, 3000);
                for (int b = 0; b < garbage->size; ++b)
                    garbage->data[b] = static_cast<uint8_t>(random());
                // The garbage takes over the timestamp of the packet it replaces, so it sits at
                // the right place in the stream and only its content is wrong.
                garbage->pts = pkt->pts;
                feed.push_back(garbage);
                // The replaced clone does not go into the feed, so it has to be freed here.
                av_packet_free(&pkt);
                continue;
            }
            // Only the size is reduced. The buffer stays as it was, and the decoder is told of
            // just the first third of the data.
            if (i == 7)
                pkt->size /= 3;
            feed.push_back(pkt);
        }
        DecoderLists lists;
        VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
        ASSERT_EQ(decoder.init(media->stream), 0);
        // Pictures are taken as they come until the last one has arrived.
        std::vector<Popped> pictures;
        // How many pictures survive is not fixed, so the wait looks for the time of the last
        // packet, 19/30 s, instead of a count. Popping during the run also keeps room in the
        // display list.
        decodeAll(decoder, lists, std::move(feed), [&] {
            for (auto &more : popAll(lists.frames))
                pictures.push_back(std::move(more));
            return !pictures.empty() && std::abs(pictures.back().time - 19 / 30.0) < 1e-6;
        });
        // Even if H.264 loses each picture that follows damage in its group, 3 and 4, 7 to 9 and
        // 11 to 14 are gone, which leaves 11 of 20.
        ASSERT_GE(pictures.size(), 10u);
        EXPECT_NEAR(pictures.back().time, 19 / 30.0, 1e-6);
    }
}

TEST(VxFFmpegSWDecoder, ZoomGivesEveryPictureItsOwnBuffer)
{
    auto media = h264(8);
    ASSERT_TRUE(media);
    // Declared before the decoder, which is only given a pointer to it and uses it while pictures
    // are decoded.
    VxZoomState zoom;
    // The command stays in force until it is changed, so each decoded picture moves the zoom on by
    // one step.
    zoom.setCommand(VxZoomState::ZoomIn);
    DecoderLists lists;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    decoder.setZoomState(&zoom);
    decoder.setZoomEnabled(true);
    decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 8; });
    EXPECT_EQ(zoom.geometry().index, 8) << "one zoom step per decoded picture";

    auto pictures = popAll(lists.frames);
    ASSERT_EQ(pictures.size(), 8u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AVFrame *f = pictures[i].frame.get();
        // Zoomed pictures come out in full range although the H.264 source is in limited range,
        // hence the fullRange() in the brightness check. The stretch enlarges the coding error
        // too: 3 levels become 3 * 255 / 219, about 3.5, so 4 are allowed.
        EXPECT_EQ(f->format, AV_PIX_FMT_YUVJ420P);
        EXPECT_EQ(f->width, 320);
        EXPECT_EQ(f->height, 240);
        EXPECT_NEAR(pictures[i].time, i / 30.0, 1e-9);
        // A zoomed picture handed out earlier still shows its own content, not the latest.
        EXPECT_NEAR(centreLuma(f), fullRange(lumaLevel(static_cast<int>(i))), 4);
        if (i > 0) {
            // All eight pictures are still held here, so two neighbours with the same address
            // would mean that one had been written over the other.
            EXPECT_NE(f->data[0], pictures[i - 1].frame->data[0]);
        }
    }
}

TEST(VxFFmpegSWDecoder, ZoomSwitchedOffPassesPicturesUntouched)
{
    auto media = h264(3);
    ASSERT_TRUE(media);
    VxZoomState zoom;
    zoom.setCommand(VxZoomState::ZoomIn);
    DecoderLists lists;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    decoder.setZoomState(&zoom);
    // The zoom state is attached and has a command waiting, so the switch alone must keep it from
    // being used. The index stays at 0, and the format stays that of the source, not the
    // full-range one of zoomed pictures.
    decoder.setZoomEnabled(false);
    decodeAll(decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 3; });
    EXPECT_EQ(zoom.geometry().index, 0);
    for (const auto &p : popAll(lists.frames))
        EXPECT_EQ(p.frame->format, AV_PIX_FMT_YUV420P);
}

TEST(VxFFmpegSWDecoder, InitRefusesWhatItCannotDecode)
{
    kx::platform::installFfmpegLogHandler();
    LogCapture log;
    DecoderLists lists;
    {
        VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
        // A missing stream gives -1, while a stream whose codec is unknown gives FFmpeg's own
        // error code.
        EXPECT_EQ(decoder.init(nullptr), -1);
    }
    EncodedStream unknown;
    unknown.stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    // This constant has the value 0, which is the id that the expected log line names.
    unknown.stream->codecpar->codec_id = AV_CODEC_ID_NONE;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    EXPECT_EQ(decoder.init(unknown.stream), AVERROR(EINVAL));
    EXPECT_TRUE(log.contains("No codec could be found with id 0"));
}

TEST(VxFFmpegSWDecoder, RunEndsPromptlyWhenItsPacketListIsAborted)
{
    auto media = h264(1);
    ASSERT_TRUE(media);
    DecoderLists lists;
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(media->stream), 0);
    // init() leaves the decoder not running, so the flag is set before the thread enters run().
    decoder.setRunning(true);
    // Starts with a value other than the expected -1, so the check below proves that run()
    // returned and set it.
    int result = 1;
    std::thread thread([&] { result = decoder.run(); });
    const auto start = std::chrono::steady_clock::now();
    // No packet was ever pushed, so there is nothing to decode. The abort may come before or after
    // run() starts to wait for a packet, and run() has to end promptly in both cases.
    lists.packets.abort();
    thread.join();
    EXPECT_EQ(result, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(VxFFmpegSWDecoder, PicturesThatStandAloneDecodeSideBySideAndLeaveInOrder)
{
    // MJPEG pictures are decoded on several contexts at once; every picture must still leave
    // in the order its packet came, with its own time and read time, also when some packets
    // are broken and when the pool is larger than the list ahead of it.
    constexpr int kPictures = 40;
    auto media = encodeVideo("mjpeg", AV_PIX_FMT_YUVJ420P, 320, 240, kPictures);
    ASSERT_TRUE(media);
    // Two broken packets in a row and one alone, so that gaps of different lengths have to be
    // closed without upsetting the order.
    const std::set<int> broken { 5, 6, 17 };
    for (const int contexts : { 1, 2, 4 }) {
        SCOPED_TRACE(contexts);
        // With 64 slots the 37 good pictures all fit, so a missing one cannot be blamed on a full
        // list.
        DecoderLists lists(64, true);
        VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
        // The number of contexts is set before init(), which is where the decoder is set up for
        // the stream.
        decoder.setParallelContexts(contexts);
        ASSERT_EQ(decoder.init(media->stream), 0);
        EXPECT_EQ(decoder.parallelContexts(), contexts);

        decoder.setRunning(true);
        int result = 1;
        std::thread thread([&] { result = decoder.run(); });
        for (int i = 0; i < kPictures; ++i) {
            // A push that fails, for example because the list stays full, is tried again with the
            // same packet, so no packet is skipped and the indexes stay in step.
            AVPacket *pkt = media->clonePacket(static_cast<size_t>(i));
            // The packet keeps its size and timestamp, but zeroed data has no JPEG start marker
            // and gives no picture.
            if (broken.count(i))
                std::memset(pkt->data, 0, static_cast<size_t>(pkt->size));
            // The read time names the picture, so a mix-up shows.
            while (!lists.packets.push(pkt, 1000, 1000 + i)) { }
            // push() leaves the packet structure with the caller, so each turn frees its own.
            av_packet_free(&pkt);
        }
        const size_t expected = kPictures - broken.size();
        std::vector<Popped> pictures;
        std::vector<int64_t> readTimes;
        // Takes whatever is there on each check, with the read time beside each picture. The
        // outcome of the wait is not looked at here, since a shortfall shows in the count below.
        waitUntil([&] {
            for (;;) {
                Popped p { FramePtr(av_frame_alloc()) };
                int64_t readTime = 0;
                if (!lists.frames.pop(p.frame.get(), &p.time, &p.duration, 0, &readTime))
                    break;
                pictures.push_back(std::move(p));
                readTimes.push_back(readTime);
            }
            return pictures.size() >= expected;
        });
        lists.packets.abort();
        // The thread writes result without a lock, so it may be read only after the join.
        thread.join();
        EXPECT_EQ(result, -1);
        EXPECT_EQ(decoder.decodedFrames(), expected);

        ASSERT_EQ(pictures.size(), expected);
        // n counts pictures and i counts packets, and they drift apart at each broken packet:
        // packet 7 is found at pictures[5], and packet 18 at pictures[15].
        size_t n = 0;
        for (int i = 0; i < kPictures; ++i) {
            if (broken.count(i))
                continue;
            SCOPED_TRACE(i);
            EXPECT_NEAR(pictures[n].time, i / 30.0, 1e-9);
            EXPECT_EQ(readTimes[n], 1000 + i);
            EXPECT_NEAR(centreLuma(pictures[n].frame.get()), lumaLevel(i), 3);
            ++n;
        }
        EXPECT_EQ(lists.recording.size(), static_cast<int>(expected))
            << "the recording gets every picture, in the same order";
    }
}

TEST(VxFFmpegSWDecoder, PoolSizeFollowsTheCodecAndTheCores)
{
    auto mjpeg = encodeVideo("mjpeg", AV_PIX_FMT_YUVJ420P, 64, 48, 2);
    auto avc = h264(2, 64, 48);
    ASSERT_TRUE(mjpeg && avc);
    DecoderLists lists;
    const int cores = VxFFmpegSWDecoder::availableCores();
    // With one core there is nothing to run side by side, so one context is used. From two cores
    // on, the pool has one context per core up to the maximum.
    const int expected
        = cores <= 1 ? 1 : std::clamp(cores, 2, VxFFmpegSWDecoder::kMaxParallelContexts);
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    ASSERT_EQ(decoder.init(mjpeg->stream), 0);
    // No number was set on this decoder, so init() chooses it from the codec and the cores.
    EXPECT_EQ(decoder.parallelContexts(), expected);
    // Pictures that depend on each other use one context; a re-init drops the extra ones.
    ASSERT_EQ(decoder.init(avc->stream), 0);
    EXPECT_EQ(decoder.parallelContexts(), 1);
    // The default for decoders made later (what a benchmark compares against).
    VxFFmpegSWDecoder::setDefaultParallelContexts(1);
    // The default is read when a decoder is constructed, not in init(): this one still gets a
    // single context although the default is changed back before its init().
    VxFFmpegSWDecoder single(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    // The setting is shared by all decoders in the process. Going back to 0, the automatic choice,
    // keeps it from reaching the tests that follow.
    VxFFmpegSWDecoder::setDefaultParallelContexts(0);
    ASSERT_EQ(single.init(mjpeg->stream), 0);
    EXPECT_EQ(single.parallelContexts(), 1);
}

TEST(VxFFmpegSWDecoder, ParallelContextsShareOnePoolSizedByThePicturesOutAtOnce)
{
    // Each context used to keep a pool of its own, as large as the most pictures it ever had
    // out, and the pools added up. One shared pool keeps no more buffers than pictures were
    // out at once over all contexts (each context also keeps its last picture), and reuses
    // them. Packets go in one at a time, so how many pictures are out is known.
    constexpr int kContexts = 4;
    constexpr size_t kHeld = 10;
    // 4 + 2 = 6 buffers are the most needed while no picture is kept by the test.
    constexpr int kFewest = kContexts + 2; // the contexts' own, one on its way, one taken
    auto media = encodeVideo("mjpeg", AV_PIX_FMT_YUVJ422P, 320, 240, 30);
    ASSERT_TRUE(media);
    DecoderLists lists(4);
    // The list for stills would hold on to its first pictures, and their buffers with them, which
    // would spoil the count.
    lists.jpeg.setAccepting(false);
    VxFFmpegSWDecoder decoder(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    decoder.setParallelContexts(kContexts);
    ASSERT_EQ(decoder.init(media->stream), 0);
    // init() makes no picture buffers; they are made once pictures are decoded.
    EXPECT_EQ(decoder.pictureBuffersMade(), 0);
    decoder.setRunning(true);
    int result = 1;
    std::thread thread([&] { result = decoder.run(); });

    // Runs on through all calls of the lambda below, so the 30 encoded pictures are used in a
    // cycle: packet 30 is picture 0 again, and packet 45 is picture 15.
    int sent = 0;
    std::vector<Popped> held;
    // Sends count pictures one after another, each taken before the next goes; keeps up to
    // keep of them and releases the others at once.
    const auto decodeOneByOne = [&](int count, size_t keep) {
        for (int i = 0; i < count; ++i, ++sent) {
            AVPacket *pkt = media->clonePacket(static_cast<size_t>(sent % 30));
            while (!lists.packets.push(pkt, 1000, sent)) { }
            av_packet_free(&pkt);
            Popped p { FramePtr(av_frame_alloc()) };
            // Waiting here for the picture before the next packet is sent keeps no more than one
            // picture on its way. If none comes in time, the lambda gives up and the caller's
            // assertion fails.
            if (!lists.frames.pop(p.frame.get(), &p.time, &p.duration, 5000))
                return false;
            EXPECT_NEAR(centreLuma(p.frame.get()), lumaLevel(sent % 30), 3);
            // Once enough are held, p simply goes out of scope at the end of the turn and its
            // buffer returns to the pool. With keep at 0 this happens to every picture.
            if (held.size() < keep)
                held.push_back(std::move(p));
        }
        return true;
    };

    ASSERT_TRUE(decodeOneByOne(40, 0));
    const int released = decoder.pictureBuffersMade();
    EXPECT_GE(released, 1);
    EXPECT_LE(released, kFewest);

    // The first 10 of these 20 pictures stay with the test and the other 10 are released at once,
    // so between 10 and 10 + 6 = 16 buffers may exist in all.
    ASSERT_TRUE(decodeOneByOne(20, kHeld));
    const int holding = decoder.pictureBuffersMade();
    EXPECT_GE(holding, static_cast<int>(kHeld));
    EXPECT_LE(holding, static_cast<int>(kHeld) + kFewest);

    // Released, the buffers serve the pictures that follow: the pool does not grow again.
    held.clear();
    ASSERT_TRUE(decodeOneByOne(40, 0));
    // The count is of buffers ever made, so an equal number means that the last 40 pictures were
    // served entirely from buffers that already existed.
    EXPECT_EQ(decoder.pictureBuffersMade(), holding);

    lists.packets.abort();
    thread.join();
    EXPECT_EQ(result, -1);
}
