// One address watch pass: exactly one IPAddressTableChaged() when the address table changes
// during the pass, none otherwise. The real netlink watch runs in a network namespace of the
// test's own (when the test may make one), where adding loopback addresses disturbs nothing.

#include "app/DetectNetworkState.h"
#include "fixtures/LogCapture.h"
#include "platform/AddressMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>

using kx::platform::IAddressChangeSource;

namespace {

bool g_ownNetworkNamespace = false;

// An address source whose answers the test sets.
class ScriptedSource : public IAddressChangeSource
{
public:
    ScriptedSource(int startError, Wait answer, std::atomic<int> &waitedMs)
        : startError_(startError)
        , answer_(answer)
        , waitedMs_(waitedMs)
    { }
    int start() override { return startError_; }
    Wait waitForChange(int timeoutMs) override
    {
        waitedMs_ = timeoutMs;
        return answer_;
    }

private:
    int startError_;
    Wait answer_;
    std::atomic<int> &waitedMs_;
};

// The machine's netlink watch, telling the test when its request is in place.
class AnnouncingMonitor : public kx::platform::AddressMonitor
{
public:
    explicit AnnouncingMonitor(std::promise<void> &started)
        : started_(started)
    { }
    int start() override
    {
        const int error = AddressMonitor::start();
        started_.set_value();
        return error;
    }

private:
    std::promise<void> &started_;
};

int runPass(DetectNetworkState &watcher)
{
    std::atomic<int> emitted { 0 };
    QObject::connect(
        &watcher, &DetectNetworkState::IPAddressTableChaged, &watcher, [&] { ++emitted; },
        Qt::DirectConnection);
    watcher.start();
    watcher.wait();
    QObject::disconnect(&watcher, &DetectNetworkState::IPAddressTableChaged, &watcher, nullptr);
    return emitted;
}

bool addLoopbackAddress(int lastByte)
{
    const std::string command
        = "ip address add 127.0.0." + std::to_string(lastByte) + "/8 dev lo 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST(DetectNetworkState, OnePassReportsWhatItsSourceSaw)
{
    struct Case
    {
        const char *what;
        int startError;
        IAddressChangeSource::Wait answer;
        int emitted;
        bool logged;
    } cases[] = {
        { "a change", 0, IAddressChangeSource::Wait::Changed, 1, false },
        { "no change within the wait", 0, IAddressChangeSource::Wait::TimedOut, 0, false },
        { "a failed wait", 0, IAddressChangeSource::Wait::Failed, 0, false },
        { "a refused request", EACCES, IAddressChangeSource::Wait::Changed, 0, true },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.what);
        std::atomic<int> waitedMs { -1 };
        DetectNetworkState watcher(
            [&] {
                return std::make_unique<ScriptedSource>(item.startError, item.answer, waitedMs);
            },
            DetectNetworkState::kWaitMs);
        kx::test::LogCapture log;
        EXPECT_EQ(runPass(watcher), item.emitted);
        EXPECT_EQ(waitedMs, item.startError ? -1 : 1000);
        EXPECT_EQ(log.contains(QString("NotifyAddrChange error...%1").arg(EACCES)), item.logged);
    }
}

TEST(DetectNetworkState, ManyChangesInOnePassGiveOneSignal)
{
    if (!g_ownNetworkNamespace)
        GTEST_SKIP() << "no network namespace of our own (needs root)";
    std::promise<void> started;
    std::future<void> requestInPlace = started.get_future();
    DetectNetworkState watcher([&] { return std::make_unique<AnnouncingMonitor>(started); }, 5000);
    std::atomic<int> emitted { 0 };
    QObject::connect(
        &watcher, &DetectNetworkState::IPAddressTableChaged, &watcher, [&] { ++emitted; },
        Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    watcher.start();
    ASSERT_EQ(requestInPlace.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_TRUE(addLoopbackAddress(11));
    ASSERT_TRUE(addLoopbackAddress(12));
    ASSERT_TRUE(addLoopbackAddress(13));
    ASSERT_TRUE(watcher.wait(10000));
    EXPECT_EQ(emitted, 1);
    // The pass ended at the change, not at the end of its wait.
    EXPECT_LT(timer.elapsed(), 4000);

    // The changes seen by the last pass are not seen again by the next one.
    DetectNetworkState quiet([] { return std::make_unique<kx::platform::AddressMonitor>(); }, 200);
    EXPECT_EQ(runPass(quiet), 0);
}

TEST(DetectNetworkState, PassWithoutChangeEndsAfterItsWait)
{
    if (!g_ownNetworkNamespace)
        GTEST_SKIP() << "no network namespace of our own (needs root)";
    DetectNetworkState watcher(
        [] { return std::make_unique<kx::platform::AddressMonitor>(); }, 300);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(runPass(watcher), 0);
    EXPECT_GE(timer.elapsed(), 250);
}

} // namespace

int main(int argc, char **argv)
{
    // A namespace of our own before any thread starts: the addresses the tests add live and die
    // with this process.
    g_ownNetworkNamespace
        = ::unshare(CLONE_NEWNET) == 0 && std::system("ip link set lo up 2>/dev/null") == 0;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
