// The two extension-unit primitives: their wire format, their failures, and one camera's
// requests staying in pairs while two threads use it.

#include "VxControlChannel.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/FakeV4l2Controls.h"
#include "fixtures/LogCapture.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using kx::test::FakeUvcExtensionUnit;
using Request = FakeUvcExtensionUnit::Request;
using Failure = FakeUvcExtensionUnit::Failure;

namespace {

// Builds a channel on a fake unit and keeps a way to reach the fake after the channel has taken
// ownership of it. There are no standard controls behind it.
struct Channel
{
    // The key names the camera. Channels built with equal keys share a lock, which
    // ChannelsOfOneCameraNeverOverlap relies on.
    explicit Channel(const std::string &key = "/dev/video3")
    {
        auto unit = std::make_unique<FakeUvcExtensionUnit>();
        // The pointer must be taken before the move below, which leaves unit empty.
        xu = unit.get();
        channel = std::make_shared<VxControlChannel>(std::move(unit), nullptr, key);
    }
    // Not owned: it is valid as long as channel keeps its unit.
    FakeUvcExtensionUnit *xu;
    std::shared_ptr<VxControlChannel> channel;
};

TEST(ControlChannel, WriteSendsCommandAndValueLittleEndian)
{
    // A unit that keeps the raw payload.
    struct RawUnit : kx::platform::IUvcExtensionUnit
    {
        bool setCurrent(uint8_t selector, const Payload &data) override
        {
            // The parameters hide the members of the same name, so this-> is needed on the left.
            this->selector = selector;
            this->data = data;
            return true;
        }
        // Refusing reads also shows that a write succeeds without asking for anything back.
        bool getCurrent(uint8_t, Payload &) override { return false; }
        int selector = -1;
        Payload data = {};
    };
    auto unit = std::make_unique<RawUnit>();
    RawUnit *raw = unit.get();
    VxControlChannel channel(std::move(unit), nullptr, "raw");
    EXPECT_EQ(channel.write(13, 0x1234, 0xABCD), 0);
    EXPECT_EQ(raw->selector, 13);
    // The low byte comes first in both words: 0x1234 becomes 34 12, then 0xABCD becomes CD AB.
    const kx::platform::IUvcExtensionUnit::Payload expected = { 0x34, 0x12, 0xCD, 0xAB };
    EXPECT_EQ(raw->data, expected);
}

TEST(ControlChannel, ReadNamesTheCommandThenTakesBytes2And3)
{
    Channel c;
    c.xu->setAnswer(0x01E7, 0xBEEF);
    uint16_t value = 0;
    EXPECT_EQ(c.channel->read(5, 0x01E7, &value), 0);
    EXPECT_EQ(value, 0xBEEF);
    // One read is two requests on the same selector: a set that carries 0x01E7 behind a zero word,
    // then a get that fetches the answer.
    const std::vector<Request> requests = { { false, 5, 0, 0x01E7 }, { true, 5, 0, 0 } };
    EXPECT_EQ(c.xu->requests(), requests);
}

TEST(ControlChannel, FailuresAreMinusOneWithTheirLogLine)
{
    kx::test::LogCapture log;
    Channel c;
    // The failure is tied to command 19 and hits the set request. A write and the first half of a
    // read both use one, so both calls below fail, each with its own message.
    c.xu->setFailure(19, Failure::OnSet);
    EXPECT_EQ(c.channel->write(13, 19, 1), -1);
    EXPECT_TRUE(log.contains("Write to ASIC2 fail!!"));

    uint16_t value = 77;
    EXPECT_EQ(c.channel->read(13, 19, &value), -1);
    EXPECT_TRUE(log.contains("gExtensionControl->KsProperty fail when read!!"));
    EXPECT_EQ(value, 77);

    // Command 20 gets through its set request and fails on the get, which has a different message.
    // The caller's 77 survives either way.
    c.xu->setFailure(20, Failure::OnGet);
    EXPECT_EQ(c.channel->read(13, 20, &value), -1);
    EXPECT_TRUE(log.contains("ExtenUSBCmdReadFromDevice fail!!"));
    EXPECT_EQ(value, 77);
}

TEST(ControlChannel, WithoutAnExtensionUnitWritesFailToo)
{
    // A write that reached nobody must not look like a success to the caller.
    kx::test::LogCapture log;
    VxControlChannel channel(nullptr, nullptr, "none");
    EXPECT_EQ(channel.write(13, 16, 0x1103), -1);
    EXPECT_TRUE(log.contains("gextensionControl is NULL!!"));
    uint16_t value = 5;
    EXPECT_EQ(channel.read(13, 16, &value), -1);
    EXPECT_TRUE(log.contains("gExtensionControl is NULL when read!!"));
    EXPECT_EQ(value, 5);
    int property = 0;
    // Property calls report failure as false, not as -1.
    EXPECT_FALSE(channel.getProperty(kx::platform::CameraProperty::Zoom, &property));
}

TEST(ControlChannel, ReleaseClosesBothTransports)
{
    auto unit = std::make_unique<FakeUvcExtensionUnit>();
    auto controls = std::make_unique<kx::test::FakeV4l2Controls>();
    controls->addProperty(kx::platform::CameraProperty::Zoom, { 0, 10, 1, 0 }, 3);
    VxControlChannel channel(std::move(unit), std::move(controls), "release");
    ASSERT_TRUE(channel.hasExtensionUnit());
    ASSERT_TRUE(channel.hasControls());
    // From here on the channel behaves like one built without transports: calls fail but remain
    // allowed.
    channel.release();
    EXPECT_FALSE(channel.hasExtensionUnit());
    EXPECT_FALSE(channel.hasControls());
    EXPECT_EQ(channel.write(13, 1, 1), -1);
    EXPECT_FALSE(channel.setProperty(kx::platform::CameraProperty::Zoom, 4));
}

// The keypad poller reads keys while the GUI reads other controls: each read must get the
// answer to its own command, never the other thread's.
TEST(ControlChannel, ConcurrentReadsGetTheirOwnAnswers)
{
    Channel c;
    // The two answers differ so that a mix-up shows. If the request for 231 slipped between the
    // two halves of the read for 38, that read would return 5 instead of 2.
    c.xu->setAnswer(38, 2);
    c.xu->setAnswer(231, 5);
    // A slow camera: each request takes a moment, so the threads' requests would interleave.
    c.xu->setRequestHook([] { std::this_thread::sleep_for(std::chrono::microseconds(20)); });
    // Both threads count here, hence the atomic; it is compared after both have been joined.
    std::atomic<int> wrong { 0 };
    auto reader = [&](uint16_t command, uint16_t expected) {
        for (int i = 0; i < 300; ++i) {
            uint16_t value = 0;
            if (c.channel->read(13, command, &value) != 0 || value != expected)
                ++wrong;
        }
    };
    std::thread keys(reader, 38, 2);
    std::thread rotation(reader, 231, 5);
    keys.join();
    rotation.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Two channels opened to one camera share its lock.
TEST(ControlChannel, ChannelsOfOneCameraNeverOverlap)
{
    // Counts the requests in progress on both fakes together. A value of 2 on entry means that one
    // request began before another had ended.
    std::atomic<int> inside { 0 };
    std::atomic<bool> overlapped { false };
    auto hook = [&] {
        if (++inside > 1)
            overlapped = true;
        // Keeps the request open for a moment, which makes an overlap likely to be seen if the
        // lock were not shared.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
        --inside;
    };
    // The two channels have separate fake units, so the equal key is what links them.
    Channel first("/dev/video9");
    Channel second("/dev/video9");
    first.xu->setRequestHook(hook);
    second.xu->setRequestHook(hook);
    auto writer = [](VxControlChannel &channel) {
        for (int i = 0; i < 300; ++i)
            channel.write(13, 34, 49);
    };
    // std::thread copies its arguments, so the channel is passed by std::ref to reach the writer
    // as a reference.
    std::thread a(writer, std::ref(*first.channel));
    std::thread b(writer, std::ref(*second.channel));
    a.join();
    b.join();
    EXPECT_FALSE(overlapped.load());
}

} // namespace
