// The format rules of a USB preview start and the tables of resolution ids.
#include "liveview/CaptureFormatRules.h"
#include "liveview/ResolutionTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The index is set by hand so that a test can tell an entry's library index from its number among
// the accepted formats.
DC_VideoFormat entry(int width, int height, double rate, int codec, int index)
{
    DC_VideoFormat format;
    format.width = width;
    format.height = height;
    format.frameRate = rate;
    format.codec = codec;
    format.index = index;
    return format;
}

// Keeps the list order, so comparing the result checks where the added rates stand as well as
// their values.
std::vector<double> ratesOf(const std::list<DC_VideoFormat> &formats)
{
    std::vector<double> rates;
    for (const auto &format : formats)
        rates.push_back(format.frameRate);
    return rates;
}

TEST(CaptureFormatRules, AlwaysOnCamerasOfferHalfAndQuarterRates)
{
    // Each offered rate is followed at once by its halves, with the fraction dropped: 25 gives 12,
    // and 29.97 gives 14. The halves go in behind their own source and nothing is sorted or
    // merged, so { 60, 15, 30 } lists 15 three times.
    struct Case
    {
        std::vector<double> offered;
        std::vector<double> listed;
    } cases[] = {
        { { 60 }, { 60, 30, 15 } },
        { { 30 }, { 30, 15 } },
        { { 20 }, { 20, 10 } },
        { { 15 }, { 15 } },
        { { 10 }, { 10 } },
        // Rates that never meet 15 or 10 stop before falling under 10 fps.
        { { 25 }, { 25, 12 } },
        { { 24 }, { 24, 12 } },
        { { 5 }, { 5 } },
        { { 29.97 }, { 29.97, 14 } },
        { { 60, 15, 30 }, { 60, 30, 15, 15, 30, 15 } },
    };
    for (const auto &c : cases) {
        std::list<DC_VideoFormat> formats;
        int index = 0;
        for (double rate : c.offered)
            formats.push_back(entry(1920, 1080, rate, 4, index++));
        CaptureFormatRules::splitFrameRates(formats);
        EXPECT_EQ(ratesOf(formats), c.listed) << "first offered " << c.offered.front();
        // Added entries shift the later ones, so the indexes must be numbered afresh. With { 60,
        // 15, 30 } the offered 15 moves from index 1 to index 3.
        int position = 0;
        for (const auto &format : formats) {
            EXPECT_EQ(format.index, position++) << "library indexes follow the positions";
            EXPECT_EQ(format.width, 1920);
            EXPECT_EQ(format.codec, 4);
        }
    }
    // True for 15 does not mean that a rate of 15 is halved: { 15 } above stays { 15 }.
    EXPECT_TRUE(CaptureFormatRules::splitsFrameRates(15));
    EXPECT_TRUE(CaptureFormatRules::splitsFrameRates(20));
    EXPECT_FALSE(CaptureFormatRules::splitsFrameRates(11));
    EXPECT_FALSE(CaptureFormatRules::splitsFrameRates(12));
}

TEST(CaptureFormatRules, OnlyH264AndMjpegAreAcceptedAndCountedInListOrder)
{
    // Codecs 4 and 1 pass, 0 and 2 do not. The key counts the accepted entries and the value is
    // the library index, so the third accepted entry, at library index 4, becomes { 2, 4 }.
    const std::list<DC_VideoFormat> formats
        = { entry(1920, 1080, 30, 4, 0), entry(1280, 720, 30, 0, 1), entry(1280, 720, 30, 1, 2),
              entry(640, 480, 30, 2, 3), entry(640, 480, 15, 4, 4) };
    const QMap<int, int> map = CaptureFormatRules::acceptedFormatMap(formats);
    EXPECT_EQ(map, (QMap<int, int> { { 0, 0 }, { 1, 2 }, { 2, 4 } }));
}

TEST(CaptureFormatRules, SavedResolutionPicksAnAcceptedFormatOrFallsBack)
{
    // Four accepted formats among five entries.
    const std::list<DC_VideoFormat> formats
        = { entry(3840, 2160, 30, 4, 0), entry(1920, 1080, 30, 1, 1), entry(1600, 1200, 30, 0, 2),
              entry(1280, 720, 30, 4, 3), entry(640, 480, 30, 4, 4) };
    // The saved number counts accepted formats, not library entries. Codec 0 at index 2 is
    // skipped, so saved 2 gives library index 3. Saved 4 would be a valid library index, but the
    // accepted numbers end at 3, so it falls back. A saved -1 also gets a replacement, yet
    // fellBack stays false.
    struct Case
    {
        int saved;
        int resolution;
        int libraryIndex;
        int width;
        bool fellBack;
    } cases[] = {
        { 0, 0, 0, 3840, false }, { 1, 1, 1, 1920, false }, { 2, 2, 3, 1280, false },
        { 3, 3, 4, 640, false },
        { 7, 3, 4, 640, true }, // beyond the accepted formats: the last one
        { 4, 3, 4, 640, true },
        { -1, 0, 0, 3840, false }, // left by a camera without formats: the first one
    };
    for (const auto &c : cases) {
        const auto choice = CaptureFormatRules::choose(formats, c.saved);
        EXPECT_TRUE(choice.found) << c.saved;
        EXPECT_EQ(choice.resolution, c.resolution) << c.saved;
        EXPECT_EQ(choice.libraryIndex, c.libraryIndex) << c.saved;
        EXPECT_EQ(choice.width, c.width) << c.saved;
        EXPECT_EQ(choice.fellBack, c.fellBack) << c.saved;
    }

    // With nothing accepted the library index is still 0, which is also a valid choice, so a
    // caller must look at found first.
    const std::list<DC_VideoFormat> nothingAccepted = { entry(640, 480, 30, 0, 0) };
    const auto none = CaptureFormatRules::choose(nothingAccepted, 2);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.resolution, -1);
    EXPECT_EQ(none.libraryIndex, 0);
}

TEST(CaptureFormatRules, WideMjpegCannotBeRecorded)
{
    // The limit starts exactly at width 3840 and holds for codec 4. Codec 1 may be recorded at
    // that width.
    EXPECT_FALSE(CaptureFormatRules::recordingAllowed(4, 3840));
    EXPECT_FALSE(CaptureFormatRules::recordingAllowed(4, 4096));
    EXPECT_TRUE(CaptureFormatRules::recordingAllowed(4, 3839));
    EXPECT_TRUE(CaptureFormatRules::recordingAllowed(1, 3840));
}

TEST(ResolutionTable, IdsOfHeightsAndTheirRatios)
{
    // Heights must match exactly: 1081 does not become 1080's id 10. Id 0 is the answer for 240
    // and for unmatched heights alike.
    const std::pair<int, int> ids[]
        = { { 1944, 17 }, { 1440, 18 }, { 2160, 14 }, { 1080, 10 }, { 720, 5 }, { 540, 16 },
              { 360, 15 }, { 1200, 9 }, { 768, 4 }, { 480, 2 }, { 240, 0 }, { 1081, 0 }, { 0, 0 } };
    for (const auto &[height, id] : ids)
        EXPECT_EQ(ResolutionTable::resolutionIdOfHeight(height), id) << height;

    // The ratio is height over width: id 10 stands for height 1080, and 1080 / 1920 is 0.5625. Ids
    // without a ratio of their own, such as 19 or -3, get 0.75.
    const std::pair<int, float> ratios[]
        = { { 5, 0.5625f }, { 10, 0.5625f }, { 14, 0.5625f }, { 15, 0.5625f }, { 16, 0.5625f },
              { 18, 0.5625f }, { 6, 0.625f }, { 8, 0.8f }, { 12, 0.8f }, { 13, 0.6666667f },
              { 0, 0.75f }, { 2, 0.75f }, { 17, 0.75f }, { 19, 0.75f }, { -3, 0.75f } };
    for (const auto &[id, ratio] : ratios)
        EXPECT_FLOAT_EQ(ResolutionTable::ratioOfResolutionId(id), ratio) << id;
}

} // namespace
