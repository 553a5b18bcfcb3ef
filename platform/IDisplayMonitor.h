#pragma once

#include <functional>

namespace kx::platform {

// Changes of the displays: a screen added or removed, or a screen's size or position changed.
class IDisplayMonitor
{
public:
    using ChangeHandler = std::function<void()>;

    virtual ~IDisplayMonitor() = default;

    // Changes reach handler on the GUI thread.
    virtual void setChangeHandler(ChangeHandler handler) = 0;
};

} // namespace kx::platform
