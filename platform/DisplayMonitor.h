#pragma once

#include "IDisplayMonitor.h"

#include <memory>

class QObject;
class QScreen;

namespace kx::platform {

// Follows QGuiApplication's screens: screenAdded, screenRemoved and each screen's geometry.
// Needs a QGuiApplication; without one it reports nothing.
class DisplayMonitor : public IDisplayMonitor
{
public:
    DisplayMonitor();
    ~DisplayMonitor() override;
    DisplayMonitor(const DisplayMonitor &) = delete;
    DisplayMonitor &operator=(const DisplayMonitor &) = delete;

    void setChangeHandler(ChangeHandler handler) override;

private:
    void watchScreen(QScreen *screen);
    void changed();

    // Owns the connections: they end with it.
    std::unique_ptr<QObject> context_;
    ChangeHandler handler_;
};

} // namespace kx::platform
