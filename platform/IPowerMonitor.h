#pragma once

#include <functional>

namespace kx::platform {

// The machine's sleep notifications: true just before it suspends, false after it resumed.
class IPowerMonitor
{
public:
    using SleepHandler = std::function<void(bool goingToSleep)>;

    virtual ~IPowerMonitor() = default;

    // Notifications reach handler on the thread that created the monitor.
    virtual void setSleepHandler(SleepHandler handler) = 0;
};

} // namespace kx::platform
