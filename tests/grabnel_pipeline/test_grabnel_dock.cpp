// The wireless dock's camera list and frame rate over a virtual capture source whose extension
// unit is the in-memory fake: which records are asked for, which names count, and what a failed
// or hostile answer does.

#include "CaptureSourceStage.h"
#include "DockRecord.h"
#include "GrabnelGlobals.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::IUvcExtensionUnit;
using kx::test::FakeUvcExtensionUnit;
using kx::test::VirtualCameraFixture;

namespace {

// Lends the test's fake to the library, which owns and drops what it opens.
class LentUnit : public kx::platform::IUvcExtensionUnit
{
public:
    // Borrows the fake by reference. Dropping the wrapper leaves the fake and its log of reads in
    // place, so a test can still inspect them after the call under test returns.
    explicit LentUnit(FakeUvcExtensionUnit &unit)
        : unit_(unit)
    { }
    bool setCurrent(uint8_t selector, const Payload &data) override
    {
        return unit_.setCurrent(selector, data);
    }
    bool getCurrent(uint8_t selector, Payload &data) override
    {
        return unit_.getCurrent(selector, data);
    }
    int controlLength(uint8_t selector) override { return unit_.controlLength(selector); }
    bool getRecord(uint8_t selector, std::vector<uint8_t> &data) override
    {
        return unit_.getRecord(selector, data);
    }

private:
    FakeUvcExtensionUnit &unit_;
};

struct Record
{
    std::string name;
    bool product6003 = false;
};

// Least significant byte first: 100000 is 0x186A0 and gives A0 86 01 00, and -1 gives four FF
// bytes. The explicit casts keep the low eight bits and avoid a narrowing error in the braces.
std::vector<uint8_t> littleEndian(int value)
{
    return { uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24) };
}

// count x 272 bytes of device records (names written without a NUL when they fill their field).
std::vector<uint8_t> deviceList(const std::vector<Record> &records)
{
    // The zero fill ends each shorter name with a NUL and leaves bytes 270 and 271 at zero for
    // records that are not product 6003.
    std::vector<uint8_t> bytes(records.size() * 272, 0);
    for (size_t i = 0; i < records.size(); ++i) {
        uint8_t *record = bytes.data() + i * 272;
        record[0] = 192;
        // The name field covers bytes 8 to 135. The cap of 128 keeps a longer name out of the host
        // name, which starts at 136.
        std::memcpy(record + 8, records[i].name.data(), std::min<size_t>(records[i].name.size(), 128));
        if (records[i].product6003) {
            // The product number is stored high byte first in the record's last two bytes, unlike
            // the little-endian count.
            record[270] = 0x60;
            record[271] = 0x03;
        }
    }
    return bytes;
}

class GrabnelDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda looks up `unit` when it is called, so a test may replace the fake between
        // calls without installing the hook again.
        hooks().openExtensionUnit = [this](const kx::platform::VideoCaptureDevice &,
                                        const char *set) -> std::unique_ptr<IUvcExtensionUnit> {
            if (!unitPresent || std::string(set) != "28F03370-6311-4A2E-BA2C-6890EB334016")
                return nullptr;
            return std::make_unique<LentUnit>(*unit);
        };
        // Adds up the requested waits instead of waiting, which keeps the tests fast and lets them
        // check the total.
        hooks().sleep = [this](int ms) { slept += ms; };
    }
    void TearDown() override
    {
        ReleaseDirectXObject();
        // The hooks capture `this`, so they must be gone before the fixture is destroyed.
        resetHooks();
    }
    // Selector 48 answers with the count and selector 64 with the records. A test that needs the
    // two to disagree sets them itself.
    void dock(const std::vector<Record> &records)
    {
        unit->setRecord(48, littleEndian(int(records.size())));
        unit->setRecord(64, deviceList(records));
    }
    // Turns the logged byte lengths of the list reads into whole records: 816 bytes become 3.
    // Reads of other selectors, such as the count, are left out.
    std::vector<size_t> listReads() const
    {
        std::vector<size_t> lengths;
        for (const auto &read : unit->recordReads())
            if (read.first == 64)
                lengths.push_back(read.second / 272);
        return lengths;
    }

    VirtualCameraFixture devices { { VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d,
        0x600b, "1-2", { VirtualCameraFixture::format(640, 480, kx::platform::VideoCoding::Other, 30) }) } };
    std::unique_ptr<FakeUvcExtensionUnit> unit = std::make_unique<FakeUvcExtensionUnit>();
    bool unitPresent = true;
    int slept = 0;
    // Both results start at -1, a value no test expects, so an output that was not written shows
    // up as a mismatch.
    int found = -1;
    int is6003 = -1;
};

TEST_F(GrabnelDock, TheSearchRunsFromTheLastRecordAndStopsAtADockCamera)
{
    struct Case
    {
        const char *what;
        std::vector<Record> records;
        std::vector<size_t> reads;
        int found;
        int is6003;
    };
    const std::string camera = "VOSMAR wireless document camera 2";
    // The reads shrink by one record per step, and the last record of each is the one examined: 3,
    // 2, 1 means the match came at record 1. "RV1 Wireless" alone does not count as a dock, and
    // the 6003 flag is reported only for a record that matched.
    for (const Case &c : std::vector<Case> {
             { "last is a camera", { { "printer" }, { "tv" }, { camera, true } }, { 3 }, 1, 1 },
             { "first is a dock", { { "RV1 Wireless Dock" }, { "tv" }, { "printer" } }, { 3, 2, 1 }, 1, 0 },
             { "none", { { "printer" }, { "RV1 Wireless" } }, { 2, 1 }, 0, 0 },
             { "a 6003 that is no camera", { { "printer", true } }, { 1 }, 0, 0 } }) {
        // A fresh fake starts with an empty read log; otherwise the reads of earlier cases would
        // be counted again.
        unit = std::make_unique<FakeUvcExtensionUnit>();
        dock(c.records);
        slept = 0;
        EXPECT_EQ(WirelessDeviceList(&found, &is6003), 0) << c.what;
        EXPECT_EQ(listReads(), c.reads) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(is6003, c.is6003) << c.what;
        // The total is the same for one, two or three list reads, so the wait does not grow with
        // the length of the search.
        EXPECT_EQ(slept, 1200) << c.what;
    }
}

// A record is read only from whole records the list holds, its texts never past their fields.
TEST(DockRecordRead, OnlyWholeRecordsAreRead)
{
    std::vector<uint8_t> list
        = deviceList({ { std::string(128, 'N'), true }, { "RV1 Wireless Dock" } });
    const auto first = DockRecord::read(list, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, std::string(128, 'N'));
    EXPECT_TRUE(first->isProduct6003());
    // The product number alone does not make a dock camera; the name decides.
    EXPECT_FALSE(first->isDockCamera());
    ASSERT_TRUE(DockRecord::read(list, 1).has_value());
    EXPECT_TRUE(DockRecord::read(list, 1)->isDockCamera());
    // Record 2 would start at byte 544, exactly where the two-record list ends.
    EXPECT_FALSE(DockRecord::read(list, 2).has_value());
    list.pop_back(); // the second record is no longer whole
    // 543 bytes are left, one short of the 544 that record 1 needs.
    EXPECT_FALSE(DockRecord::read(list, 1).has_value());
    EXPECT_FALSE(DockRecord::read({}, 0).has_value());
}

TEST_F(GrabnelDock, CountsOutsideOneToFifteenListNothing)
{
    // 0 and 16 sit just outside the accepted range.
    for (int count : { 0, -1, 16, 100000 }) {
        unit = std::make_unique<FakeUvcExtensionUnit>();
        unit->setRecord(48, littleEndian(count));
        // The list does hold a dock, so looking at it in spite of the count would set `found` to
        // 1.
        unit->setRecord(64, deviceList({ { "RV1 Wireless Dock" } }));
        kx::test::LogCapture log;
        EXPECT_EQ(WirelessDeviceList(&found, &is6003), 0) << count;
        EXPECT_TRUE(listReads().empty()) << count;
        EXPECT_EQ(found, 0);
        // The same text is logged for every rejected count, not just for zero.
        EXPECT_TRUE(log.contains("Device number is zero !!!!!")) << count;
    }
}

TEST_F(GrabnelDock, AFailedRecordReadIsSkippedNotLookedAt)
{
    // The first read (3 entries) fails; the one that follows finds the dock in record 2.
    dock({ { "printer" }, { "RV1 Wireless Dock", true }, { "RV1 Wireless Dock" } });
    unit->failRecordReads(64, 1);
    EXPECT_EQ(WirelessDeviceList(&found, &is6003), 0);
    // The failed read is logged too, and the search moves on to the shorter list instead of
    // repeating the same length.
    EXPECT_EQ(listReads(), (std::vector<size_t> { 3, 2 }));
    EXPECT_EQ(found, 1);
    // Tells the two docks apart: record 3 lacks the 6003 mark, so 1 can only come from record 2.
    EXPECT_EQ(is6003, 1);

    // Every read fails: nothing found and the failure is the answer.
    unit = std::make_unique<FakeUvcExtensionUnit>();
    dock({ { "RV1 Wireless Dock" }, { "RV1 Wireless Dock" } });
    unit->failRecordReads(64, 2);
    EXPECT_EQ(WirelessDeviceList(&found, &is6003), GRABNEL_E_FAIL);
    // `found` was 1 from the call above, so this also shows that a failing call clears it.
    EXPECT_EQ(found, 0);
}

TEST_F(GrabnelDock, ANameFillingItsFieldIsPrintedWithinIt)
{
    // 128 name bytes without a NUL run straight into the host name in the record.
    dock({ { std::string(128, 'N') } });
    auto list = deviceList({ { std::string(128, 'N') } });
    // The host name fills its own field as well, bytes 136 to 263, so both texts lack a NUL.
    std::memset(list.data() + 136, 'H', 128);
    unit->setRecord(64, list);
    kx::test::LogCapture log;
    EXPECT_EQ(WirelessDeviceList(&found, &is6003), 0);
    // A name read past its field would put H characters before the separator, and this text would
    // not match.
    EXPECT_TRUE(log.contains(QString::fromStdString("name = " + std::string(128, 'N') + " , host_name = "
        + std::string(128, 'H') + "\n")));
}

TEST_F(GrabnelDock, WithoutADockUnitOrCountTheListFails)
{
    unitPresent = false;
    EXPECT_EQ(WirelessDeviceList(&found, &is6003), GRABNEL_E_NOINTERFACE);
    EXPECT_EQ(found, 0);
    unitPresent = true;
    unit->setBroken(true);
    EXPECT_EQ(WirelessDeviceList(&found, &is6003), GRABNEL_E_FAIL);
    // The unit is still broken here, yet the null pointer decides the result.
    EXPECT_EQ(WirelessDeviceList(nullptr, &is6003), GRABNEL_E_POINTER);
}

TEST_F(GrabnelDock, TheFrameRateComesFromTheRunningSource)
{
    // 7 is a marker: it must survive the call made without a source.
    int rate = 7;
    EXPECT_EQ(WirelessFrameRate(&rate), 0); // no source: nothing asked
    EXPECT_EQ(rate, 7);
    kx::platform::VideoCaptureDevice device;
    device.input.url = "virtual";
    // Placing a stage in the global is enough for the rate to be asked; no graph is built or
    // started here.
    g_pSrcFilter = std::make_shared<CaptureSourceStage>(device);
    unit->setRecord(32, littleEndian(25));
    EXPECT_EQ(WirelessFrameRate(&rate), 0);
    EXPECT_EQ(rate, 25);
    unit->setBroken(true);
    kx::test::LogCapture log;
    EXPECT_EQ(WirelessFrameRate(&rate), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("g_pKsControl7->ksProperty fail !!!"));
}

} // namespace
