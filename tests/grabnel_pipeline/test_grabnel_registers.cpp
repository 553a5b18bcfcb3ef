// The register exports against a recording extension unit: the bytes each variant sends on
// which unit and selector, the two-step reads, the sensor window, the camera's request lock,
// and the unit ids found in a camera's VideoControl descriptors.

#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "PipelineGraph.h"
#include "fixtures/LogCapture.h"
#include "platform/CameraRequestLock.h"
#include "platform/UvcExtensionUnit.h"

#include <atomic>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <thread>

using namespace grabnel;
using kx::platform::IUvcExtensionUnit;
using Payload = IUvcExtensionUnit::Payload;

namespace {

// The camera side: every request as sent, registers answered from a map. A SET naming a
// register (generic: byte 3 is 0xFF; the families: bytes 0 and 1 are 0) chooses what the next
// GET answers in bytes 2 and 3; reads of the status register take their answers from a queue.
struct Camera
{
    struct Request
    {
        std::string unit;
        int selector;
        bool get;
        // For a GET these are the buffer's bytes as handed in, before the answer is written, so a
        // test can check what the caller prepared.
        Payload bytes;
    };
    std::vector<Request> requests;
    // A register that was not set reads as 0, because the lookup creates the missing entry.
    std::map<int, uint16_t> registers;
    // Served for register 0x10D0 one answer per read; once empty, reads fall back to the map.
    std::deque<uint8_t> statusAnswers;
    // The register chosen by the last naming SET. It lives here and not in the unit, so the choice
    // survives if the GET comes through a newly opened unit.
    int pending = -1;
    bool failGet = false;
    std::function<void()> onRequest;
};

// Keeps nothing but a reference to the camera and the name it was opened by. Units may come and go
// between requests while the record stays in one place; the camera must outlive them.
class RecordingUnit : public IUvcExtensionUnit
{
public:
    RecordingUnit(Camera &camera, std::string unit)
        : camera_(camera)
        , unit_(std::move(unit))
    { }
    bool setCurrent(uint8_t selector, const Payload &data) override
    {
        if (camera_.onRequest)
            camera_.onRequest();
        camera_.requests.push_back({ unit_, selector, false, data });
        // The order of the tests tells the request kinds apart. { 0x0A, 0x09, 0x00, 0xFF } chooses
        // 0x090A the generic way, { 0, 0, 0x0A, 0x09 } the families' way, and { 0x00, 0x09, 0x0C,
        // 0x00 } writes 0x0C to 0x0900. 0x10D5 and 0x10D6 are left out because the sensor sequence
        // writes zeros there, which would wipe the answers a test has prepared.
        if (data[3] == 0xFF && data[2] == 0)
            camera_.pending = data[0] | (data[1] << 8);
        else if (data[0] == 0 && data[1] == 0)
            camera_.pending = data[2] | (data[3] << 8);
        else if (int address = data[0] | (data[1] << 8); address != 0x10D5 && address != 0x10D6)
            camera_.registers[address] = data[2]; // the read-back registers are the sensor's
        return true;
    }
    bool getCurrent(uint8_t selector, Payload &data) override
    {
        if (camera_.onRequest)
            camera_.onRequest();
        camera_.requests.push_back({ unit_, selector, true, data });
        // The request is already on record here, so a refused GET still counts as sent, and the
        // caller's buffer stays as it was.
        if (camera_.failGet)
            return false;
        int address = camera_.pending;
        if (unit_ == "28F03370-6311-4A2E-BA2C-6890EB334016" && selector != 1)
            address = data[2] | (data[3] << 8); // a single GET names its register itself
        uint16_t value = camera_.registers[address];
        if (address == 0x10D0 && !camera_.statusAnswers.empty()) {
            value = camera_.statusAnswers.front();
            camera_.statusAnswers.pop_front();
        }
        // The low byte goes into byte 2 and the high byte into byte 3: 0xBEEF is answered as 0xEF,
        // 0xBE.
        data[2] = uint8_t(value & 0xFF);
        data[3] = uint8_t(value >> 8);
        return true;
    }

private:
    Camera &camera_;
    std::string unit_;
};

class GrabnelRegisters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Replaces the opening of a real unit, so no device is touched. The lambda holds this
        // fixture's address, which is why TearDown has to reset the hooks before the fixture goes
        // away.
        hooks().openExtensionUnit = [this](const kx::platform::VideoCaptureDevice &,
                                        const char *guid) -> std::unique_ptr<IUvcExtensionUnit> {
            if (!unitPresent)
                return nullptr;
            return std::make_unique<RecordingUnit>(camera, guid);
        };
        kx::platform::VideoCaptureDevice device;
        device.friendlyName = "Desk Camera";
        device.input.format = "video4linux2";
        // The lock test asks for the request lock under this same path; the two must stay equal or
        // it would hold a lock that the read does not use.
        device.input.url = "/dev/video9";
        source = std::make_shared<CaptureSourceStage>(device);
    }
    void TearDown() override
    {
        // Release first, while the hooks are still the test's own; the source is a global and
        // would otherwise reach into the next test.
        ReleaseDirectXObject();
        resetHooks();
    }
    // Not part of SetUp, so that a test can first try the exports with no source in place.
    void withSource() { g_pSrcFilter = source; }
    std::vector<Payload> sets() const
    {
        std::vector<Payload> list;
        for (const auto &request : camera.requests)
            if (!request.get)
                list.push_back(request.bytes);
        return list;
    }

    Camera camera;
    bool unitPresent = true;
    std::shared_ptr<CaptureSourceStage> source;
};

TEST_F(GrabnelRegisters, WritesSendAddressAndValueOnEachVariantsUnit)
{
    withSource();
    struct Case
    {
        const char *title;
        int32_t (*write)(int, int);
        const char *unit;
        int selector;
    } cases[] = {
        { "generic", &WriteToASIC, "28F03370-6311-4A2E-BA2C-6890EB334016", 1 },
        { "first family", &WriteToASIC_TR100, "F679EF5B-54DF-4BFC-B8CB-CA7E89A5233F", 5 },
        { "second family", &WriteToASIC_TR300, "63610682-5070-49AB-B8CC-B3855E8D221D", 14 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        camera.requests.clear();
        // Both arguments are cut to size: address 0x10900 keeps its low 16 bits, 0x0900, sent low
        // byte first, and value 0x10C keeps its low byte, 0x0C. The last byte stays 0.
        EXPECT_EQ(item.write(0x10900, 0x10C), 0);
        ASSERT_EQ(camera.requests.size(), 1u);
        EXPECT_EQ(camera.requests[0].unit, item.unit);
        EXPECT_EQ(camera.requests[0].selector, item.selector);
        EXPECT_FALSE(camera.requests[0].get);
        EXPECT_EQ(camera.requests[0].bytes, (Payload { 0x00, 0x09, 0x0C, 0x00 }));
    }
    // The third family and the focus mode speak ids no UVC selector carries: nothing is sent.
    camera.requests.clear();
    EXPECT_EQ(WriteToASIC_KV110_TR100(0x900, 1), GRABNEL_E_NOINTERFACE);
    EXPECT_EQ(SetKV110FocusMode(1), GRABNEL_E_NOINTERFACE);
    // A value the export would hardly write by chance, so finding it again shows that the variable
    // was left alone.
    unsigned char byte = 0x5A;
    EXPECT_EQ(ReadFromASIC_KV110_TR100(0x900, &byte), GRABNEL_E_NOINTERFACE);
    EXPECT_EQ(byte, 0x5A);
    EXPECT_TRUE(camera.requests.empty());
}

TEST_F(GrabnelRegisters, ReadsNameTheRegisterThenTakeTheAnswer)
{
    withSource();
    camera.registers[0x90A] = 0xBEEF;
    unsigned char byte = 0;
    // Two requests make one read: a SET naming register 0x090A, then a GET for its answer. Of the
    // 16 bits, this variant hands on the low byte.
    EXPECT_EQ(ReadFromASIC(0x90A, &byte), 0);
    EXPECT_EQ(byte, 0xEF);
    ASSERT_EQ(camera.requests.size(), 2u);
    EXPECT_EQ(camera.requests[0].bytes, (Payload { 0x0A, 0x09, 0x00, 0xFF }));
    EXPECT_TRUE(camera.requests[1].get);
    EXPECT_EQ(camera.requests[1].bytes, (Payload { 0, 0, 0, 0 })); // into a zeroed buffer

    camera.requests.clear();
    byte = 0;
    EXPECT_EQ(ReadFromASIC_TR100(0x90A, &byte), 0);
    EXPECT_EQ(byte, 0xEF); // one byte only
    EXPECT_EQ(camera.requests[0].bytes, (Payload { 0, 0, 0x0A, 0x09 }));
    EXPECT_EQ(camera.requests[0].selector, 5);

    uint16_t word = 0;
    // This variant returns the full word, so both answer bytes must be put together in the right
    // order.
    EXPECT_EQ(ReadFromASIC_TR300(0x90A, &word), 0);
    EXPECT_EQ(word, 0xBEEF);

    // A failed answer leaves the caller's variable alone.
    camera.failGet = true;
    byte = 0x11;
    EXPECT_EQ(ReadFromASIC(0x90A, &byte), GRABNEL_E_FAIL);
    EXPECT_EQ(byte, 0x11);
}

TEST_F(GrabnelRegisters, WithoutSourceOrUnitNothingIsSentAndAnErrorReturned)
{
    kx::test::LogCapture log;
    unsigned char byte = 0x33;
    uint16_t word = 0x4444;
    EXPECT_EQ(WriteToASIC(0x900, 1), GRABNEL_E_FAIL);
    EXPECT_EQ(ReadFromASIC(0x900, &byte), GRABNEL_E_FAIL);
    EXPECT_EQ(ReadFromASIC_TR300(0x900, &word), GRABNEL_E_FAIL);
    EXPECT_TRUE(log.contains("g_pSrcFilter == NULL"));
    // The sensor calls report success as 1 and failure as 0, the reverse of the register exports,
    // so 0 here means that nothing was written.
    EXPECT_EQ(WriteToSensor(0x30, 0x12, 1, 1), 0);
    withSource();
    // Now the source exists but opening the unit yields nothing, which gives a different result
    // from a missing source.
    unitPresent = false;
    EXPECT_EQ(WriteToASIC_TR100(0x900, 1), GRABNEL_E_NOINTERFACE);
    EXPECT_TRUE(log.contains("pBaseFilter->QueryInterface fail !!!!"));
    EXPECT_EQ(ReadFromASIC_TR100(0x900, &byte), GRABNEL_E_NOINTERFACE);
    EXPECT_TRUE(log.contains("QueryInterface IID_IKsControl fail"));
    EXPECT_EQ(byte, 0x33);
    EXPECT_EQ(word, 0x4444);
    EXPECT_TRUE(camera.requests.empty());
}

TEST_F(GrabnelRegisters, SensorWindowWritesItsRegistersAndPollsAtMostTenTimes)
{
    withSource();
    struct Case
    {
        int value;
        int byteCount;
        // Starts at 0x90 and grows by 0x10 per data byte: 0xA0 for one and 0xB0 for two.
        int command;
        // The byte sent first. With two bytes 0x1234 goes out as 0x12, 0x34; with one, its low
        // byte 0x34 takes this first place and the second is 0.
        int high;
        int low;
    } cases[] = {
        { 0x1234, 2, 0xB0, 0x12, 0x34 },
        { 0x1234, 5, 0xB0, 0x12, 0x34 }, // more than two bytes: two
        { 0x1234, 1, 0xA0, 0x34, 0x00 },
        { 0x1234, 0, 0x90, 0x00, 0x00 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.byteCount);
        camera.requests.clear();
        // Not done on the first poll, done on the second. That is why the expected list ends with
        // two SETs naming the status register 0x10D0, one before each status read.
        camera.statusAnswers = { 0x00, 0x04 };
        EXPECT_EQ(WriteToSensor(0x30, 0x12, item.value, item.byteCount), 1);
        const auto written = sets();
        const std::vector<Payload> expected = {
            { 0xD9, 0x10, 1, 0 },
            { 0xD8, 0x10, 1, 0 },
            { 0xD0, 0x10, uint8_t(item.command), 0 },
            { 0xD1, 0x10, 0x30, 0 },
            { 0xD2, 0x10, 0x12, 0 },
            { 0xD3, 0x10, uint8_t(item.high), 0 },
            { 0xD4, 0x10, uint8_t(item.low), 0 },
            { 0xD5, 0x10, 0, 0 },
            { 0xD6, 0x10, 0, 0 },
            { 0xD7, 0x10, 0x10, 0 },
            { 0xD0, 0x10, 0x00, 0xFF },
            { 0xD0, 0x10, 0x00, 0xFF },
        };
        EXPECT_EQ(written, expected);
    }
    // Never done: ten status reads, then 0; done with the failure bit: 0.
    camera.requests.clear();
    // Twenty answers are more than the limit, so it is the export that stops at ten and not the
    // queue running dry.
    camera.statusAnswers.assign(20, 0x00);
    EXPECT_EQ(WriteToSensor(0x30, 0x12, 0, 0), 0);
    EXPECT_EQ(std::count_if(camera.requests.begin(), camera.requests.end(),
                  [](const Camera::Request &r) { return r.get; }),
        10);
    // Replaces what was left of the twenty. 0x0C is the done bit 0x04 together with the failure
    // bit 0x08: polling ends, yet the call reports failure.
    camera.statusAnswers = { 0x0C };
    EXPECT_EQ(WriteToSensor(0x30, 0x12, 0, 0), 0);
}

TEST_F(GrabnelRegisters, SensorReadsTakeTheirBytes)
{
    withSource();
    uint16_t value = 0x7777;
    camera.requests.clear();
    // A count of zero is turned down before any request, and the variable keeps its value.
    EXPECT_EQ(ReadFromSensor(0x30, 0x12, &value, 0), 0);
    EXPECT_TRUE(camera.requests.empty());
    EXPECT_EQ(value, 0x7777);

    camera.registers[0x10D5] = 0xAB;
    camera.registers[0x10D6] = 0xCD;
    // One answer for each half of a sensor read: first selecting the sensor's register, then
    // fetching the data. Each call uses up both, so they are filled in again before the next.
    camera.statusAnswers = { 0x04, 0x04 };
    EXPECT_EQ(ReadFromSensor(0x30, 0x12, &value, 2), 1);
    EXPECT_EQ(value, 0xABCD);
    camera.statusAnswers = { 0x04, 0x04 };
    EXPECT_EQ(ReadFromSensor(0x30, 0x12, &value, 1), 1);
    // A single byte comes from 0x10D6, the same register that gives the low byte of a two-byte
    // read.
    EXPECT_EQ(value, 0xCD);
    // The read command carries the byte count.
    bool commandSeen = false;
    // The requests of both reads are still on record, so the command is searched for: 0x90 plus a
    // count of 2 gives 0x92.
    for (const Payload &bytes : sets())
        commandSeen = commandSeen || bytes == Payload { 0xD0, 0x10, 0x92, 0 };
    EXPECT_TRUE(commandSeen);
    // The register selection fails: nothing read.
    value = 0x7777;
    camera.statusAnswers = { 0x0C };
    EXPECT_EQ(ReadFromSensor(0x30, 0x12, &value, 2), 0);
    EXPECT_EQ(value, 0x7777);
}

TEST_F(GrabnelRegisters, AReadWaitsForTheCamerasRequestLock)
{
    withSource();
    camera.registers[0x900] = 0x42;
    auto cameraLock = kx::platform::CameraRequestLock::forDevice("/dev/video9");
    std::atomic<bool> done { false };
    unsigned char byte = 0;
    cameraLock->lock();
    // The read needs its own thread because it blocks on the lock held here; on this thread the
    // test would wait for itself.
    std::thread reader([&] {
        ReadFromASIC(0x900, &byte);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done); // another user of the camera holds the pair open
    // Not even the SET that names the register has gone out: the lock covers both requests, so no
    // other user can change the chosen register between them.
    EXPECT_TRUE(camera.requests.empty());
    cameraLock->unlock();
    reader.join();
    // Read only after the join, which makes the other thread's write to this plain variable
    // visible here.
    EXPECT_EQ(byte, 0x42);
}

TEST_F(GrabnelRegisters, DescriptorsGiveEachPropertySetsUnit)
{
    using kx::platform::UvcExtensionUnit;
    // The ids are out of order on purpose for the check: a search that returned a position instead
    // of the stored id would not match.
    const std::pair<const char *, uint8_t> units[] = {
        { "28F03370-6311-4A2E-BA2C-6890EB334016", 4 },
        { "F679EF5B-54DF-4BFC-B8CB-CA7E89A5233F", 6 },
        { "63610682-5070-49AB-B8CC-B3855E8D221D", 3 },
    };
    // Device, configuration, VideoControl interface, its header, three extension units and a
    // VideoStreaming interface.
    std::vector<uint8_t> descriptors
        = { 18, 1, 0x00, 0x02, 0xEF, 0x02, 0x01, 64, 0x4D, 0x1D, 0x0B, 0x60, 0, 1, 1, 2, 0, 1 };
    // The total length in bytes 2 and 3 is left at zero, so the search has to find its way without
    // it.
    const std::vector<uint8_t> configuration = { 9, 2, 0, 0, 2, 1, 0, 0x80, 250 };
    const std::vector<uint8_t> controlInterface = { 9, 4, 0, 0, 1, 0x0E, 0x01, 0, 0 };
    const std::vector<uint8_t> header = { 13, 0x24, 0x01, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 1, 1 };
    descriptors.insert(descriptors.end(), configuration.begin(), configuration.end());
    descriptors.insert(descriptors.end(), controlInterface.begin(), controlInterface.end());
    descriptors.insert(descriptors.end(), header.begin(), header.end());
    for (const auto &[text, id] : units) {
        UvcExtensionUnit::Guid guid {};
        ASSERT_TRUE(UvcExtensionUnit::guidFromText(text, guid));
        // The first byte is the descriptor's length: 4 bytes here, 16 of the GUID and 6 after it
        // make 26. A wrong length would make a walk over the descriptors land in the middle of the
        // next one.
        std::vector<uint8_t> unit = { 26, 0x24, 0x06, id };
        unit.insert(unit.end(), guid.begin(), guid.end());
        unit.insert(unit.end(), { 8, 1, 1, 1, 0xFF, 0 });
        descriptors.insert(descriptors.end(), unit.begin(), unit.end());
    }
    const std::vector<uint8_t> streaming = { 9, 4, 1, 0, 0, 0x0E, 0x02, 0, 0 };
    descriptors.insert(descriptors.end(), streaming.begin(), streaming.end());

    for (const auto &[text, id] : units) {
        SCOPED_TRACE(text);
        UvcExtensionUnit::Guid guid {};
        UvcExtensionUnit::guidFromText(text, guid);
        EXPECT_EQ(UvcExtensionUnit::findUnitId(descriptors, guid, 0), id);
        // The last argument is the interface number. The units belong to VideoControl interface 0;
        // interface 1 is the streaming one and has none, so the answer is -1.
        EXPECT_EQ(UvcExtensionUnit::findUnitId(descriptors, guid, 1), -1);
    }
    // The GUID's first three fields are little-endian in the descriptor.
    UvcExtensionUnit::Guid guid {};
    UvcExtensionUnit::guidFromText(units[0].first, guid);
    // The text starts with 28F03370, stored as 70 33 F0 28; from byte 8 on the bytes keep the
    // order of the text, so BA comes first there.
    EXPECT_EQ(guid[0], 0x70);
    EXPECT_EQ(guid[3], 0x28);
    EXPECT_EQ(guid[8], 0xBA);
}

} // namespace
