// The read loop against a real H.264 elementary stream on disk: distribution, the flush at a
// sequence parameter set, and the end of the input.
#include "ReceiverHarness.h"
#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::test;
using namespace std::chrono_literals;

namespace {

// An Annex B H.264 stream of frameCount pictures with a key frame (led by its SPS) every
// keyInterval pictures.
std::string makeH264File(const QTemporaryDir &dir, int frameCount, int keyInterval)
{
    const QString path = dir.filePath(QString("g%1.h264").arg(keyInterval));
    const int rc = QProcess::execute("ffmpeg",
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-frames:v",
            QString::number(frameCount), "-c:v", "libx264", "-g", QString::number(keyInterval),
            "-keyint_min", QString::number(keyInterval), "-sc_threshold", "0", "-bf", "0",
            "-pix_fmt", "yuv420p", "-f", "h264", path });
    return rc == 0 ? path.toStdString() : std::string();
}

std::vector<PacketInfo> popAll(VxPacketList &list)
{
    std::vector<PacketInfo> out;
    AVPacket *pkt = av_packet_alloc();
    while (list.pop(pkt)) {
        out.push_back({ pkt->stream_index, pkt->pts, pkt->dts, (pkt->flags & AV_PKT_FLAG_KEY) != 0,
            std::vector<uint8_t>(pkt->data, pkt->data + std::min(pkt->size, 8)) });
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    return out;
}

bool startsWithSps(const PacketInfo &p)
{
    return p.head.size() >= 5 && p.head[0] == 0 && p.head[1] == 0 && p.head[2] == 0
        && p.head[3] == 1 && (p.head[4] & 0x1f) == 7;
}

} // namespace

// Nobody consumes the video list, so it fills up and newer packets are dropped. A sequence
// parameter set empties it first: what is left at the end is the last group of pictures.
TEST(ReceiverFile, ASequenceParameterSetEmptiesTheVideoListBeforeItIsStored)
{
    QTemporaryDir dir;
    struct Case
    {
        int keyInterval;
        size_t expectedHeld;
    } cases[] = {
        // Key frames at 0, 7, ..., 392: the list ends with 392..397.
        { 7, 6 },
        // One key frame only: the first ten pictures after the probe fill the list, the rest
        // are refused.
        { 1000, 10 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyInterval);
        // Long enough that pictures are left after the stream probe, which (without
        // buffering) consumes the first ones.
        const std::string file = makeH264File(dir, 398, c.keyInterval);
        ASSERT_FALSE(file.empty());
        ReceiverHarness h;
        ASSERT_TRUE(h.openNetwork(file));
        ASSERT_GE(h.description.videoStreamIndex, 0);
        EXPECT_EQ(h.description.audioStreamIndex, -1);
        EXPECT_EQ(h.description.audioStream, nullptr);
        h.startReading();
        ASSERT_TRUE(h.waitFinished(10s));
        EXPECT_EQ(h.result, AVERROR_EOF);

        const auto held = popAll(h.video);
        ASSERT_EQ(held.size(), c.expectedHeld);
        if (c.keyInterval < 10) {
            EXPECT_TRUE(held.front().key);
            EXPECT_TRUE(startsWithSps(held.front()));
        }
        for (size_t i = 1; i < held.size(); ++i) {
            EXPECT_FALSE(held[i].key) << i;
            EXPECT_EQ(held[i].streamIndex, h.description.videoStreamIndex);
        }
    }
}

TEST(ReceiverFile, TheEndOfTheInputEndsTheLoopWithEndOfFile)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    const std::string file = makeH264File(dir, 10, 5);
    ASSERT_FALSE(file.empty());
    LogCapture log;
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(file));
    EXPECT_TRUE(h.receiver->isRunning());
    h.startReading();
    ASSERT_TRUE(h.waitFinished(10s));
    EXPECT_EQ(h.result, AVERROR_EOF);
    EXPECT_TRUE(log.contains("Stream is the end of file."));
    EXPECT_FALSE(log.contains("leave receiver."));
    // The engine's reader thread stops the receiver on a negative result; run() itself
    // leaves that to it.
    EXPECT_TRUE(h.receiver->isRunning());
    h.receiver->stop();
    EXPECT_FALSE(h.receiver->isRunning());
}

TEST(ReceiverFile, AnInputThatCannotBeOpenedFailsWithTheInputTextAndTheReason)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    const std::string missing = dir.filePath("missing.h264").toStdString();
    LogCapture log;
    ReceiverHarness h;
    EXPECT_FALSE(h.openNetwork(missing));
    EXPECT_EQ(h.input, nullptr);
    EXPECT_FALSE(h.receiver->isRunning());
    EXPECT_EQ(h.description.videoStreamIndex, -1);
    EXPECT_TRUE(log.contains(QString::fromStdString(missing + ": No such file or directory")))
        << log.messages().join("\n").toStdString();
    // run() on a receiver whose open failed returns at once.
    EXPECT_LT(h.receiver->run(), 0);
}

TEST(ReceiverFile, StopBeforeRunLeavesAtOnce)
{
    kx::platform::installFfmpegLogHandler();
    QTemporaryDir dir;
    const std::string file = makeH264File(dir, 10, 5);
    LogCapture log;
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(file));
    h.receiver->stop();
    EXPECT_EQ(h.receiver->run(), 0);
    EXPECT_TRUE(log.contains("leave receiver."));
    EXPECT_EQ(h.video.size(), 0);
}
