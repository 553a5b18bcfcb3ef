// Suspend and display-change state for the heartbeat: edges of logind's PrepareForSleep (from a
// mock logind on a private bus) and changes of the application's screens.

#include "app/Hibernate.h"
#include "fixtures/LogCapture.h"
#include "platform/DisplayMonitor.h"
#include "platform/PowerMonitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using kx::platform::IDisplayMonitor;
using kx::platform::IPowerMonitor;

namespace {

// Keeps the handler that Hibernate installs, so a test can play the sleep notifications itself.
// notify() calls straight through on the test's thread, so a handler must be set first and its
// effects are there when notify() returns.
class FakePower : public IPowerMonitor
{
public:
    void setSleepHandler(SleepHandler handler) override { handler_ = std::move(handler); }
    void notify(bool goingToSleep) { handler_(goingToSleep); }

private:
    SleepHandler handler_;
};

// The same for screen changes: the notification carries no value, only the fact that something
// changed.
class FakeDisplay : public IDisplayMonitor
{
public:
    void setChangeHandler(ChangeHandler handler) override { handler_ = std::move(handler); }
    void notify() { handler_(); }

private:
    ChangeHandler handler_;
};

// Creates the one application object on the first call and leaves it in place for the later tests,
// since Qt allows a single instance per process.
void ensureApplication()
{
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both must
    // outlive this call.
    static int argc = 1;
    static char name[] = "test_hibernate";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

// Runs the event loop while polling, because D-Bus signals reach their receivers through it. The
// condition is asked once more after the loop, so one that came true in the last round still
// counts.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(Hibernate, SuspendsCountAtTheEdgeIntoSleep)
{
    ensureApplication();
    struct Case
    {
        const char *what;
        std::vector<bool> notifications;
        quint32 suspends;
        bool suspended;
        int edges;
    } cases[] = {
        { "nothing yet", {}, 0, false, 0 },
        { "a suspend", { true }, 1, true, 1 },
        { "a suspend and its resume", { true, false }, 1, false, 2 },
        // Two suspends between two looks of the heartbeat: the count still differs.
        { "two suspends in a row", { true, false, true, false }, 2, false, 4 },
        { "a repeated notification", { true, true }, 1, true, 1 },
        { "a resume without a suspend", { false }, 0, false, 0 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.what);
        auto power = std::make_unique<FakePower>();
        // Hibernate takes ownership of the fake below; this pointer stays usable only as long as
        // hibernate lives, which is one round of the loop.
        FakePower *powerPointer = power.get();
        Hibernate hibernate(0, std::move(power), std::make_unique<FakeDisplay>());
        int edges = 0;
        // Without a receiver object the lambda runs directly in the emitting call, so edges is up
        // to date after each notify().
        QObject::connect(&hibernate, &Hibernate::suspendStateChanged, [&](bool) { ++edges; });
        kx::test::LogCapture log;
        for (bool goingToSleep : item.notifications)
            powerPointer->notify(goingToSleep);
        EXPECT_EQ(hibernate.suspendCount(), item.suspends);
        EXPECT_EQ(hibernate.isSuspended(), item.suspended);
        EXPECT_EQ(edges, item.edges);
        // The log line follows notifications, not edges: a lone resume gives no edge and no
        // suspend, yet is logged.
        EXPECT_EQ(log.contains("WindowProc WM_POWERBROADCAST"), !item.notifications.empty());
    }
}

TEST(Hibernate, DisplayChangeIsSetUntilCleared)
{
    ensureApplication();
    auto display = std::make_unique<FakeDisplay>();
    FakeDisplay *displayPointer = display.get();
    Hibernate hibernate(0, std::make_unique<FakePower>(), std::move(display));
    EXPECT_FALSE(hibernate.displayChanged());
    // Two changes and then a single clear: the state is a flag, not a count, so one clear is
    // enough.
    displayPointer->notify();
    displayPointer->notify();
    EXPECT_TRUE(hibernate.displayChanged());
    hibernate.clearDisplayChange();
    EXPECT_FALSE(hibernate.displayChanged());
}

TEST(Hibernate, ThreadEndsAtOnce)
{
    ensureApplication();
    Hibernate hibernate(0, std::make_unique<FakePower>(), std::make_unique<FakeDisplay>());
    // Nothing asks the thread to stop, so run() has to return by itself; the 5000 ms are only an
    // upper bound.
    hibernate.start();
    EXPECT_TRUE(hibernate.wait(5000));
}

// The application's screens: a geometry change or a new screen sets the flag; a screen
// announced twice reports its changes once.
TEST(DisplayMonitor, ScreenChangesReachTheHandler)
{
    ensureApplication();
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    kx::platform::DisplayMonitor monitor;
    int changes = 0;
    monitor.setChangeHandler([&] { ++changes; });

    // Emits Qt's own signal by name, so no real screen has to change. The direct connection makes
    // the handler run before the next check.
    QMetaObject::invokeMethod(
        screen, "geometryChanged", Qt::DirectConnection, Q_ARG(QRect, QRect(0, 0, 1024, 768)));
    EXPECT_EQ(changes, 1);
    // The monitor already knows this screen. The announcement itself counts as a change, but must
    // not hook up the geometry signal again: the next geometry change would then take the count
    // from 2 to 4 instead of 3.
    QMetaObject::invokeMethod(
        qGuiApp, "screenAdded", Qt::DirectConnection, Q_ARG(QScreen *, screen));
    EXPECT_EQ(changes, 2);
    QMetaObject::invokeMethod(
        screen, "geometryChanged", Qt::DirectConnection, Q_ARG(QRect, QRect(0, 0, 800, 600)));
    EXPECT_EQ(changes, 3);
    QMetaObject::invokeMethod(
        qGuiApp, "screenRemoved", Qt::DirectConnection, Q_ARG(QScreen *, screen));
    EXPECT_EQ(changes, 4);
}

// A private message bus with python-dbusmock's logind on it.
class MockLogind
{
public:
    // Every early return leaves address_ empty, which connect() turns into false, so a missing
    // daemon shows up as a failed assertion in the test.
    MockLogind()
    {
        if (!dir_.isValid())
            return;
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({ QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address"),
            QStringLiteral("--address=unix:path=") + dir_.filePath("bus") });
        bus_.start();
        if (!bus_.waitForStarted(5000))
            return;
        QElapsedTimer timer;
        timer.start();
        // The daemon prints its address as one line on standard output; a complete line is needed
        // before reading, and waitForReadyRead() works without a running event loop.
        while (!bus_.canReadLine() && timer.elapsed() < 5000)
            bus_.waitForReadyRead(100);
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        if (address_.isEmpty())
            return;

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The logind template registers on the system bus, so that address is pointed at the
        // private daemon for the child process only.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
        logind_.setProcessEnvironment(environment);
        logind_.setProcessChannelMode(QProcess::ForwardedChannels);
        logind_.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                QStringLiteral("logind") });
        // A started process has not yet claimed its bus name; connect() waits for that.
        logind_.waitForStarted(5000);
    }

    ~MockLogind()
    {
        // The client connection goes first, then logind, then the bus they both use.
        QDBusConnection::disconnectFromBus(QStringLiteral("kx-test-bus"));
        for (QProcess *process : { &logind_, &bus_ }) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // A connection to the bus once logind answers on it.
    bool connect(QDBusConnection &connection)
    {
        if (address_.isEmpty())
            return false;
        connection = QDBusConnection::connectToBus(address_, QStringLiteral("kx-test-bus"));
        return connection.isConnected() && waitFor([&] {
            return connection.interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.login1"));
        });
    }

    bool prepareForSleep(QDBusConnection &connection, bool goingToSleep)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.DBus.Mock"),
            QStringLiteral("EmitSignal"));
        // EmitSignal takes the interface, the signal name, its signature ("b", one boolean) and an
        // array of variants, hence the QDBusVariant around the value.
        call << QStringLiteral("org.freedesktop.login1.Manager")
             << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
             << QVariant::fromValue(
                    QVariantList { QVariant::fromValue(QDBusVariant(goingToSleep)) });
        // True means the mock accepted the call. The signal is delivered separately, so callers
        // wait for its effect.
        return connection.call(call).type() == QDBusMessage::ReplyMessage;
    }

private:
    // Declared first and so destroyed last: the folder holding the bus socket outlasts both
    // processes.
    QTemporaryDir dir_;
    QProcess bus_;
    QProcess logind_;
    QString address_;
};

TEST(Hibernate, FollowsLogindOnTheBus)
{
    ensureApplication();
    MockLogind logind;
    // QDBusConnection has no default constructor; this placeholder is replaced by connect().
    QDBusConnection connection(QStringLiteral("unused"));
    ASSERT_TRUE(logind.connect(connection)) << "dbus-daemon and python3-dbusmock are needed";

    auto power = std::make_unique<kx::platform::PowerMonitor>(connection);
    ASSERT_TRUE(power->isWatching());
    Hibernate hibernate(0, std::move(power), std::make_unique<FakeDisplay>());

    ASSERT_TRUE(logind.prepareForSleep(connection, true));
    ASSERT_TRUE(waitFor([&] { return hibernate.isSuspended(); }));
    EXPECT_EQ(hibernate.suspendCount(), 1u);

    // A repeated notification is no second suspend; the resume after it ends the first.
    ASSERT_TRUE(logind.prepareForSleep(connection, true));
    ASSERT_TRUE(logind.prepareForSleep(connection, false));
    // Signals arrive in the order sent, so once the resume is seen, the repeated notification
    // before it has been handled too and the count can be checked.
    ASSERT_TRUE(waitFor([&] { return !hibernate.isSuspended(); }));
    EXPECT_EQ(hibernate.suspendCount(), 1u);

    ASSERT_TRUE(logind.prepareForSleep(connection, true));
    ASSERT_TRUE(logind.prepareForSleep(connection, false));
    // Both signals may be handled in one round of the event loop, so isSuspended() might never be
    // seen true here; the count still shows the suspend.
    ASSERT_TRUE(waitFor([&] { return hibernate.suspendCount() == 2u; }));
    ASSERT_TRUE(waitFor([&] { return !hibernate.isSuspended(); }));
}

} // namespace
