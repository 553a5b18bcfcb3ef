#include "fixtures/FakeV4l2Device.h"
#include "platform/V4l2DeviceSource.h"

#include <gtest/gtest.h>

using kx::platform::V4l2DeviceSource;
using kx::platform::VideoCapability;
using kx::platform::VideoCoding;
using kx::test::EndlessV4l2Device;
using kx::test::FakeV4l2Device;

namespace {

FakeV4l2Device::Size discrete(uint32_t width, uint32_t height, std::vector<v4l2_fract> intervals)
{
    return { width, height, std::move(intervals), false };
}

FakeV4l2Device::Size stepwise(uint32_t width, uint32_t height, v4l2_fract min, v4l2_fract max)
{
    return { width, height, { min, max }, true };
}

void expectCapability(const VideoCapability &c, int width, int height, VideoCoding coding,
    int64_t minInterval, int64_t maxInterval)
{
    EXPECT_EQ(c.width, width);
    EXPECT_EQ(c.height, height);
    EXPECT_EQ(c.coding, coding);
    EXPECT_EQ(c.minFrameInterval100ns, minInterval) << width << "x" << height;
    EXPECT_EQ(c.maxFrameInterval100ns, maxInterval) << width << "x" << height;
}

} // namespace

// One capability per pixel format and size, in the driver's order; the interval range spans
// every interval listed (discrete) or allowed (stepwise), in 100 ns units.
TEST(V4l2Capabilities, FormatsSizesAndIntervalsMapToCapabilities)
{
    FakeV4l2Device device("Camera", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING,
        {
            { V4L2_PIX_FMT_MJPEG,
                { discrete(1920, 1080, { { 1, 30 }, { 333333, 5000000 }, { 1, 5 } }),
                    discrete(1280, 720, { { 1, 60 } }) },
                false, {} },
            { V4L2_PIX_FMT_YUYV, { discrete(640, 480, { { 1, 30 }, { 1, 15 } }) }, false, {} },
            { V4L2_PIX_FMT_H264, { stepwise(3840, 2160, { 1, 60 }, { 1, 10 }) }, false, {} },
            { V4L2_PIX_FMT_JPEG, { discrete(320, 240, {}) }, false, {} },
        });
    const auto capabilities = V4l2DeviceSource::readCapabilities(device);
    ASSERT_EQ(capabilities.size(), 5u);
    expectCapability(capabilities[0], 1920, 1080, VideoCoding::Mjpeg, 333333, 2000000);
    expectCapability(capabilities[1], 1280, 720, VideoCoding::Mjpeg, 166667, 166667);
    expectCapability(capabilities[2], 640, 480, VideoCoding::Other, 333333, 666667);
    expectCapability(capabilities[3], 3840, 2160, VideoCoding::H264, 166667, 1000000);
    // A size whose intervals the driver does not list has no rate.
    expectCapability(capabilities[4], 320, 240, VideoCoding::Mjpeg, 0, 0);
}

// Stepwise sizes are offered at their largest and their smallest.
TEST(V4l2Capabilities, StepwiseSizesGiveLargestAndSmallest)
{
    FakeV4l2Device::Format format { V4L2_PIX_FMT_YUYV, { discrete(0, 0, { { 1, 25 } }) }, true,
        {} };
    format.stepwise = { 160, 1280, 16, 120, 720, 8 };
    FakeV4l2Device device("Capture card", V4L2_CAP_VIDEO_CAPTURE, { format });
    const auto capabilities = V4l2DeviceSource::readCapabilities(device);
    ASSERT_EQ(capabilities.size(), 2u);
    expectCapability(capabilities[0], 1280, 720, VideoCoding::Other, 400000, 400000);
    expectCapability(capabilities[1], 160, 120, VideoCoding::Other, 400000, 400000);
}

TEST(V4l2Capabilities, CodingsAndIntervalConversion)
{
    EXPECT_EQ(V4l2DeviceSource::codingOf(V4L2_PIX_FMT_MJPEG), VideoCoding::Mjpeg);
    EXPECT_EQ(V4l2DeviceSource::codingOf(V4L2_PIX_FMT_JPEG), VideoCoding::Mjpeg);
    EXPECT_EQ(V4l2DeviceSource::codingOf(V4L2_PIX_FMT_H264), VideoCoding::H264);
    EXPECT_EQ(V4l2DeviceSource::codingOf(V4L2_PIX_FMT_NV12), VideoCoding::Other);
    EXPECT_EQ(V4l2DeviceSource::codingOf(V4L2_PIX_FMT_HEVC), VideoCoding::Other);

    struct Case
    {
        v4l2_fract interval;
        int64_t expected;
    } cases[] = { { { 1, 30 }, 333333 }, { { 333333, 10000000 }, 333333 }, { { 1, 15 }, 666667 },
        { { 666666, 10000000 }, 666666 }, { { 1001, 30000 }, 333667 }, { { 2, 1 }, 20000000 },
        { { 0, 30 }, 0 }, { { 1, 0 }, 0 } };
    for (const auto &c : cases)
        EXPECT_EQ(V4l2DeviceSource::intervalIn100ns(c.interval), c.expected)
            << c.interval.numerator << "/" << c.interval.denominator;
}

// A node that offers no capture format (a metadata node) has no capabilities.
TEST(V4l2Capabilities, NodeWithoutCaptureFormatsHasNone)
{
    FakeV4l2Device metadata("Camera", V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING);
    EXPECT_TRUE(V4l2DeviceSource::readCapabilities(metadata).empty());
}

// A driver whose lists never end is asked a bounded number of questions in all (without the bound,
// 1024 formats of 1024 sizes of 1024 intervals each), whatever sizes it gives.
TEST(V4l2Capabilities, EndlessDriverListsAreReadOnlyThatFar)
{
    for (const bool sized : { true, false }) {
        EndlessV4l2Device driver(sized);
        const auto capabilities = V4l2DeviceSource::readCapabilities(driver);
        EXPECT_LE(driver.answers, 4096 + 3) << "sized " << sized;
        EXPECT_FALSE(capabilities.empty());
        EXPECT_LE(capabilities.size(), 4096u);
    }
}
