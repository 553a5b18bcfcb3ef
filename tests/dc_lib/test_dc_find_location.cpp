/*
 * Checks how DC_Find turns a camera index into a model number and copies that camera's location
 * text into a buffer of the caller. The cases plant virtual cameras through the fixture,
 * initialize a finder and then ask by index. The return value and the buffer are independent
 * results: the model comes back even when there is no location, no buffer or too little room.
 */
#include "DC_Find.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using kx::platform::VideoCaptureDevice;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// The vendor id and the single format are fixed because the cases here depend only on product id,
// location and position.
VideoCaptureDevice camera(const std::string &name, uint16_t productId, const std::string &location)
{
    return VirtualCameraFixture::lavfiCamera(name, 0x1d4d, productId, location,
        { VirtualCameraFixture::format(1920, 1080, VideoCoding::Mjpeg, 30) });
}

} // namespace

TEST(DcFindLocation, ModelAndLocationOfTheIndexedCamera)
{
    VirtualCameraFixture devices(
        { camera("Virtual TR520", 0x600b, "3-1"), camera("Virtual TR410", 0x6019, "3-2.4") });
    // Set up before the finder, so that messages from both initialize and the lookup are caught.
    kx::test::LogCapture log;
    DC_Find finder;
    finder.initialize();

    char location[DC_Find::kLocationBufferSize] = {};
    EXPECT_EQ(finder.getDevModelwithLocation(location, 1), 20);
    EXPECT_STREQ(location, "3-2.4");
    EXPECT_TRUE(log.contains("DevicePath"));
    EXPECT_TRUE(log.contains(R"(\\?\usb#vid_1d4d&pid_6019&mi_00#3-2.4#{video})"));
    EXPECT_TRUE(log.contains("SPDRP_LOCATION_INFORMATION:3-2.4"));
    EXPECT_TRUE(log.contains("SOURCE=virtual camera"));

    // Cleared so that the text of the first lookup cannot pass for the result of the second.
    std::memset(location, 0, sizeof location);
    EXPECT_EQ(finder.getDevModelwithLocation(location, sizeof location, 0), 11);
    EXPECT_STREQ(location, "3-1");
}

// No camera at the index: 0 and the caller's text stays. A camera without a location: its
// model, and the caller's text stays.
TEST(DcFindLocation, MissingCameraOrLocationLeavesTheBuffer)
{
    VirtualCameraFixture devices({ camera("Virtual FX200", 0x6011, "") });
    DC_Find finder;
    finder.initialize();
    char location[16] = "caller's text";
    EXPECT_EQ(finder.getDevModelwithLocation(location, sizeof location, 1), 0);
    EXPECT_STREQ(location, "caller's text");
    EXPECT_EQ(finder.getDevModelwithLocation(location, sizeof location, 0), 12);
    EXPECT_STREQ(location, "caller's text");
}

// The location is cut to the buffer the caller has, never written past it, and never cut
// inside a UTF-8 sequence.
TEST(DcFindLocation, LongLocationIsCutToTheBuffer)
{
    const std::string longLocation(300, 'p');
    VirtualCameraFixture devices(
        { camera("Long", 0x600d, longLocation), camera("Euro", 0x600d, "ab\xe2\x82\xac") });
    DC_Find finder;
    finder.initialize();

    char big[400];
    // The filler makes a write past the permitted size visible.
    std::memset(big, 'Z', sizeof big);
    // The form without a size assumes kLocationBufferSize bytes, not the real 400 of this array,
    // so a caller must provide at least that many.
    EXPECT_EQ(finder.getDevModelwithLocation(big, 0), 16);
    EXPECT_EQ(std::string(big), std::string(DC_Find::kLocationBufferSize - 1, 'p'));
    for (size_t i = DC_Find::kLocationBufferSize; i < sizeof big; ++i)
        ASSERT_EQ(big[i], 'Z') << i;

    struct Case
    {
        int index;
        size_t size;
        // The euro sign takes three bytes, so "ab" plus the sign needs 6 with the terminator.
        // Sizes 4 and 5 would split the sign and must drop it whole; size 1 has room for the
        // terminator only.
        const char *expected;
    } cases[] = { { 1, 4, "ab" }, { 1, 5, "ab" }, { 1, 6, "ab\xe2\x82\xac" }, { 0, 1, "" },
        { 0, 3, "pp" } };
    for (const auto &c : cases) {
        char small[8];
        std::memset(small, 'Z', sizeof small);
        EXPECT_EQ(finder.getDevModelwithLocation(small, c.size, c.index), 16);
        EXPECT_STREQ(small, c.expected) << c.size;
        for (size_t i = c.size; i < sizeof small; ++i)
            EXPECT_EQ(small[i], 'Z') << c.size << " at " << i;
    }

    // No buffer at all: the model still comes back.
    EXPECT_EQ(finder.getDevModelwithLocation(nullptr, 0, 0), 16);
    char untouched = 'Z';
    // With size 0 not even a terminator may be written.
    EXPECT_EQ(finder.getDevModelwithLocation(&untouched, 0, 0), 16);
    EXPECT_EQ(untouched, 'Z');
}
