#pragma once

#include "platform/IDisplayMonitor.h"
#include "platform/IPowerMonitor.h"

#include <QThread>
#include <atomic>
#include <memory>
#include <qwindowdefs.h>

// Records machine suspends and display changes for the controller's heartbeat, which polls them.
//
// A suspend counts once, at the edge into sleep: PrepareForSleep(true) after a resume (or at
// start). The heartbeat keeps the count it saw last and reacts when the count differs, so two
// suspends in a row between two looks are still seen (a flag flipped per suspend would read as
// unchanged).
class Hibernate : public QThread
{
    Q_OBJECT
public:
    // windowId is not used. The machine's logind and the application's screens are watched.
    explicit Hibernate(WId windowId, QObject *parent = nullptr);
    Hibernate(WId windowId, std::unique_ptr<kx::platform::IPowerMonitor> power,
        std::unique_ptr<kx::platform::IDisplayMonitor> display, QObject *parent = nullptr);
    ~Hibernate() override;

    // Number of suspends seen since construction.
    quint32 suspendCount() const { return m_suspendCount.load(); }
    // Between the notification before a suspend and the one after the resume.
    bool isSuspended() const { return m_suspended.load(); }

    // Set on every display change until the heartbeat clears it.
    bool displayChanged() const { return m_displayChanged.load(); }
    void clearDisplayChange() { m_displayChanged.store(false); }

signals:
    // Emitted on the GUI thread at each edge, for receivers that prefer not to poll.
    void suspendStateChanged(bool suspended);

protected:
    // The notifications are delivered by the GUI thread's event loop; the thread has nothing to
    // wait for and ends at once.
    void run() override;

private:
    void prepareForSleep(bool goingToSleep);

    std::unique_ptr<kx::platform::IPowerMonitor> m_power;
    std::unique_ptr<kx::platform::IDisplayMonitor> m_display;
    std::atomic<quint32> m_suspendCount { 0 };
    std::atomic<bool> m_suspended { false };
    std::atomic<bool> m_displayChanged { false };
};
