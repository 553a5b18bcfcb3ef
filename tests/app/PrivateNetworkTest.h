#pragma once

// What the controller tests that talk over sockets share: a network namespace of the test
// process's own (made before any thread starts), the skip when it cannot be had, an offscreen
// application with a settings folder of its own, and a wait that keeps the event loop running.

#include "app/MainFormTestDoubles.h"
#include "fixtures/NetworkNamespace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace kx::test {

inline bool &privateNetwork()
{
    static bool entered = false;
    return entered;
}

#define REQUIRE_PRIVATE_NETWORK()                                                                  \
    if (!kx::test::privateNetwork())                                                               \
    GTEST_SKIP() << "needs a network namespace of its own (root)"

// Runs the event loop until done() or timeoutMs passed; whether done() holds.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The body of main(): every test in the namespace, offscreen, with temporary settings.
inline int runInPrivateNetwork(int argc, char **argv)
{
    privateNetwork() = enterPrivateNetwork();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kx::test
