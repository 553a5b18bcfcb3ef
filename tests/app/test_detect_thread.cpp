// The keypad poller: which models it polls, what it acknowledges and reports, and in which
// order.

#include "DC_Recv.h"
#include "app/DetectThread.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Everything that happened, in order: key calls and signals.
class EventLog
{
public:
    void add(const std::string &event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
};

// A camera's keys: the states each cycle reads, {freeze, capture}; past the script, 0.
class ScriptedKeypad : public DetectThread::IKeypad
{
public:
    ScriptedKeypad(EventLog &log, std::vector<std::pair<int, int>> script, int readResult = 0)
        : m_log(log)
        , m_script(std::move(script))
        , m_readResult(readResult)
    { }
    int getFreezeKeypad(int *value) override
    {
        m_log.add("read freeze");
        if (m_readResult == 0 && m_cycle < m_script.size())
            *value = m_script[m_cycle].first;
        return m_readResult;
    }
    int getCaptureKeypad(int *value) override
    {
        m_log.add("read capture");
        if (m_readResult == 0 && m_cycle < m_script.size())
            *value = m_script[m_cycle].second;
        ++m_cycle;
        return m_readResult;
    }
    int setFreezeKeypad(int value) override
    {
        m_log.add("acknowledge freeze " + std::to_string(value));
        return 0;
    }
    int setCaptureKeypad(int value) override
    {
        m_log.add("acknowledge capture " + std::to_string(value));
        return 0;
    }

private:
    EventLog &m_log;
    std::vector<std::pair<int, int>> m_script;
    int m_readResult;
    size_t m_cycle = 0;
};

class DetectThreadTest : public ::testing::Test
{
protected:
    // Runs a poller for cycles polls (its sleep stops it after the last) and waits for it.
    void runCycles(
        int model, std::vector<std::pair<int, int>> script, int cycles, int readResult = 0)
    {
        DetectThread *raw = nullptr;
        auto thread = std::make_unique<DetectThread>(model,
            std::make_unique<ScriptedKeypad>(log, std::move(script), readResult),
            [this, cycles, &raw](int ms) {
                sleeps.push_back(ms);
                if (int(sleeps.size()) >= cycles)
                    raw->stop();
            });
        raw = thread.get();
        QObject::connect(
            raw, &DetectThread::FreezeKeyPadClick, raw, [this] { log.add("signal freeze"); },
            Qt::DirectConnection);
        QObject::connect(
            raw, &DetectThread::CaptureKeyPadClick, raw, [this] { log.add("signal capture"); },
            Qt::DirectConnection);
        raw->start();
        ASSERT_TRUE(raw->wait(10000));
    }

    EventLog log;
    std::vector<int> sleeps;
};

TEST_F(DetectThreadTest, BothKeysInOneCycleReportFreezeFirst)
{
    runCycles(15, { { 2, 2 } }, 1);
    const std::vector<std::string> expected = {
        "read freeze",
        "read capture",
        "acknowledge freeze 3",
        "signal freeze",
        "acknowledge capture 3",
        "signal capture",
    };
    EXPECT_EQ(log.events(), expected);
    EXPECT_EQ(sleeps, std::vector<int>({ 2000 }));
}

TEST_F(DetectThreadTest, EachPressIsAcknowledgedAndReportedOnce)
{
    // Freeze pressed in cycle 1, capture in cycle 3; other states are no new press.
    runCycles(11, { { 2, 0 }, { 3, 1 }, { 0, 2 }, { 1, 3 } }, 4);
    const std::vector<std::string> expected = {
        "read freeze",
        "read capture",
        "acknowledge freeze 3",
        "signal freeze",
        "read freeze",
        "read capture",
        "read freeze",
        "read capture",
        "acknowledge capture 3",
        "signal capture",
        "read freeze",
        "read capture",
    };
    EXPECT_EQ(log.events(), expected);
    EXPECT_EQ(sleeps.size(), 4u);
}

TEST_F(DetectThreadTest, OnlyCamerasWithKeysArePolled)
{
    for (int model : { 11, 12, 15 }) {
        SCOPED_TRACE(model);
        EventLog polled;
        DetectThread *raw = nullptr;
        DetectThread thread(model,
            std::make_unique<ScriptedKeypad>(polled, std::vector<std::pair<int, int>>()),
            [&raw](int) { raw->stop(); });
        raw = &thread;
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        EXPECT_EQ(polled.events().size(), 2u);
    }
    for (int model : { 0, 13, 16, 18, 20 }) {
        SCOPED_TRACE(model);
        runCycles(model, { { 2, 2 }, { 2, 2 } }, 2);
        EXPECT_TRUE(log.events().empty());
        EXPECT_EQ(sleeps.size(), 2u); // the loop still runs and waits
        sleeps.clear();
    }
}

TEST_F(DetectThreadTest, FailedReadsReportNothing)
{
    runCycles(12, { { 2, 2 } }, 1, /*readResult=*/-1);
    const std::vector<std::string> expected = { "read freeze", "read capture" };
    EXPECT_EQ(log.events(), expected);
}

TEST_F(DetectThreadTest, WithoutAStreamNothingIsRead)
{
    DetectThread thread(15, nullptr, QString(), QString(), QString());
    thread.start();
    thread.stop();
    EXPECT_TRUE(thread.wait(10000));
}

// Through a stream object while no camera was ever opened: the key reads fail, so nothing
// is reported.
TEST_F(DetectThreadTest, AStreamWithoutACameraReportsNothing)
{
    DC_Recv recv { DC_CaptureFormats() };
    DetectThread thread(15, &recv, "user", "secret", "127.0.0.1");
    int presses = 0;
    QObject::connect(
        &thread, &DetectThread::FreezeKeyPadClick, &thread, [&] { ++presses; },
        Qt::DirectConnection);
    thread.start();
    QThread::msleep(20);
    thread.stop();
    EXPECT_TRUE(thread.wait(10000));
    EXPECT_EQ(presses, 0);
}

// The poller's own wait ends as soon as it is stopped, so the controller never waits out a
// whole interval.
TEST_F(DetectThreadTest, StopEndsTheWaitWithoutAnotherPoll)
{
    EventLog polled;
    DetectThread thread(15,
        std::make_unique<ScriptedKeypad>(polled, std::vector<std::pair<int, int>>()),
        DetectThread::Sleeper(), /*pollIntervalMs=*/60000);
    thread.start();
    // Wait for the first poll, then stop during the long wait.
    for (int i = 0; i < 1000 && polled.events().size() < 2; ++i)
        QThread::msleep(5);
    ASSERT_EQ(polled.events().size(), 2u);
    thread.stop();
    EXPECT_TRUE(thread.wait(5000));
    EXPECT_EQ(polled.events().size(), 2u);
}

} // namespace
