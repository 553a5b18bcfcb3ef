#include "platform/PacedMjpegReader.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <chrono>
#include <vector>

using kx::platform::PacedMjpegReader;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<uint8_t>;

// A small structurally complete JPEG: SOI, an APP0 segment, a scan whose entropy-coded data
// holds a stuffed 0xff00 and a restart marker, EOI. tag makes pictures tell apart.
Bytes picture(uint8_t tag, const Bytes &extraSegment = {})
{
    Bytes bytes = { 0xff, 0xd8, 0xff, 0xe0, 0x00, 0x06, 'J', 'F', 'I', tag };
    bytes.insert(bytes.end(), extraSegment.begin(), extraSegment.end());
    const Bytes scan = { 0xff, 0xda, 0x00, 0x04, 0x01, 0x00, 0x12, 0xff, 0x00, 0x34, 0xff, 0xd3,
        tag, 0x56, 0xff, 0xff, 0xd9 };
    bytes.insert(bytes.end(), scan.begin(), scan.end());
    return bytes;
}

Bytes concat(const std::vector<Bytes> &parts)
{
    Bytes all;
    for (const Bytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A clock that moves only when the reader sleeps (or the test moves it).
struct FakeClock
{
    PacedMjpegReader::Clock::time_point now {};
    std::vector<std::chrono::nanoseconds> sleeps; // when each sleep ended, from the start

    PacedMjpegReader::Timing timing()
    {
        return { [this] { return now; },
            [this](PacedMjpegReader::Clock::time_point until) {
                if (until > now)
                    now = until;
                sleeps.push_back(now - PacedMjpegReader::Clock::time_point {});
            } };
    }
    std::chrono::nanoseconds elapsed() const
    {
        return now - PacedMjpegReader::Clock::time_point {};
    }
};

std::unique_ptr<PacedMjpegReader> makeReader(
    const Bytes &data, FakeClock &clock, bool loop, bool paced)
{
    PacedMjpegReader::Options options;
    options.frameInterval = 40ms;
    options.loop = loop;
    options.paced = paced;
    options.timing = clock.timing();
    return PacedMjpegReader::fromData(data, options);
}

} // namespace

TEST(PacedMjpegReader, FindsCompletePicturesOnly)
{
    // An embedded thumbnail (a JPEG inside an APP1 segment) is part of its picture.
    const Bytes thumbnail = picture(9);
    Bytes app1 = { 0xff, 0xe1, 0x00, static_cast<uint8_t>(thumbnail.size() + 2) };
    app1.insert(app1.end(), thumbnail.begin(), thumbnail.end());

    const Bytes first = picture(1);
    const Bytes second = picture(2, app1);
    Bytes cut = picture(3);
    cut.resize(cut.size() - 3);
    const Bytes garbage = { 0x00, 0xff, 0x12, 0xff };
    const Bytes data = concat({ garbage, first, garbage, second, cut });

    const auto frames = PacedMjpegReader::findFrames(data);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].offset, garbage.size());
    EXPECT_EQ(frames[0].size, first.size());
    EXPECT_EQ(frames[1].offset, 2 * garbage.size() + first.size());
    EXPECT_EQ(frames[1].size, second.size());

    EXPECT_TRUE(PacedMjpegReader::findFrames(garbage).empty());
    EXPECT_TRUE(PacedMjpegReader::findFrames(cut).empty());
    std::string error;
    EXPECT_EQ(PacedMjpegReader::fromData(cut, {}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(PacedMjpegReader::open("/nonexistent/clip.mjpeg", {}, &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/clip.mjpeg"), std::string::npos);
}

// Each read hands out one picture at most; a picture is handed out no earlier than its turn,
// and the clip starts over at its end.
TEST(PacedMjpegReader, PacesPicturesAndLoops)
{
    const std::vector<Bytes> pictures = { picture(1), picture(2), picture(3) };
    FakeClock clock;
    auto reader = makeReader(concat(pictures), clock, true, true);
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->frameCount(), 3u);

    uint8_t buffer[4096];
    for (int i = 0; i < 7; ++i) {
        const int read = reader->read(buffer, sizeof buffer);
        const Bytes &expected = pictures[i % 3];
        ASSERT_EQ(read, static_cast<int>(expected.size())) << i;
        EXPECT_EQ(Bytes(buffer, buffer + read), expected) << i;
        EXPECT_EQ(clock.elapsed(), i * 40ms) << i;
    }
    EXPECT_EQ(reader->framesDelivered(), 7);
}

TEST(PacedMjpegReader, SplitPictureWaitsOnlyBeforeItsFirstByte)
{
    const Bytes one = picture(1);
    FakeClock clock;
    auto reader = makeReader(concat({ one, one }), clock, false, true);
    uint8_t buffer[5];
    size_t total = 0;
    while (total < one.size())
        total += static_cast<size_t>(reader->read(buffer, sizeof buffer));
    EXPECT_EQ(total, one.size());
    EXPECT_EQ(clock.elapsed(), 0ms);
    EXPECT_GT(reader->read(buffer, sizeof buffer), 0);
    EXPECT_EQ(clock.elapsed(), 40ms);
}

// A reader that fell behind gets the next picture at once but no backlog in a burst.
TEST(PacedMjpegReader, FallingBehindRestartsTheSchedule)
{
    FakeClock clock;
    auto reader = makeReader(concat({ picture(1), picture(2) }), clock, true, true);
    uint8_t buffer[4096];
    ASSERT_GT(reader->read(buffer, sizeof buffer), 0);
    clock.now += 500ms;
    ASSERT_GT(reader->read(buffer, sizeof buffer), 0);
    EXPECT_EQ(clock.elapsed(), 500ms);
    ASSERT_GT(reader->read(buffer, sizeof buffer), 0);
    EXPECT_EQ(clock.elapsed(), 540ms);
}

TEST(PacedMjpegReader, EndOfUnloopedClipAndUnpacedReading)
{
    FakeClock clock;
    auto reader = makeReader(concat({ picture(1), picture(2) }), clock, false, false);
    uint8_t buffer[4096];
    EXPECT_GT(reader->read(buffer, sizeof buffer), 0);
    EXPECT_GT(reader->read(buffer, sizeof buffer), 0);
    EXPECT_EQ(reader->read(buffer, sizeof buffer), AVERROR_EOF);
    EXPECT_EQ(reader->read(buffer, sizeof buffer), AVERROR_EOF);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(reader->read(nullptr, 10), AVERROR(EINVAL));
}

// A wait for a picture's turn ends early when the input's interrupt callback says so.
TEST(PacedMjpegReader, InterruptEndsTheWait)
{
    FakeClock clock;
    auto reader = makeReader(concat({ picture(1), picture(2) }), clock, true, true);
    int stop = 0;
    AVIOInterruptCB interrupt { [](void *opaque) { return *static_cast<int *>(opaque); }, &stop };
    reader->setInterruptCallback(&interrupt);
    uint8_t buffer[4096];
    ASSERT_GT(reader->read(buffer, sizeof buffer), 0);
    stop = 1;
    EXPECT_EQ(reader->read(buffer, sizeof buffer), AVERROR_EXIT);
    EXPECT_LT(clock.elapsed(), 40ms);
    stop = 0;
    EXPECT_GT(reader->read(buffer, sizeof buffer), 0);
}
