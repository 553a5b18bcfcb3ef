#pragma once

#include "platform/IAddressChangeSource.h"

#include <QThread>
#include <functional>
#include <memory>

// One watch pass per run(): waits at most one second for a change of the machine's IP address
// table and emits IPAddressTableChaged() once when one happens. The main window starts a new pass
// every second while it serves its picture.
class DetectNetworkState : public QThread
{
    Q_OBJECT
public:
    using SourceFactory = std::function<std::unique_ptr<kx::platform::IAddressChangeSource>()>;
    static constexpr int kWaitMs = 1000;

    DetectNetworkState();
    // For tests: another source of address changes and another wait.
    DetectNetworkState(SourceFactory makeSource, int waitMs);
    ~DetectNetworkState() override;

signals:
    void IPAddressTableChaged();

protected:
    void run() override;

private:
    SourceFactory m_makeSource;
    int m_waitMs = kWaitMs;
};
