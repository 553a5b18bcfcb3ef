/*
 * Turns sleep and display notifications from two monitors into a signal, a suspend count and a
 * flag. The handlers installed by the constructor do the work; run() is empty, so starting the
 * thread does nothing more.
 */
#include "Hibernate.h"

#include "platform/DisplayMonitor.h"
#include "platform/Log.h"
#include "platform/PowerMonitor.h"

Hibernate::Hibernate(WId windowId, QObject *parent)
    : Hibernate(windowId, std::make_unique<kx::platform::PowerMonitor>(),
        std::make_unique<kx::platform::DisplayMonitor>(), parent)
{ }

Hibernate::Hibernate(WId, std::unique_ptr<kx::platform::IPowerMonitor> power,
    std::unique_ptr<kx::platform::IDisplayMonitor> display, QObject *parent)
    : QThread(parent)
    , m_power(std::move(power))
    , m_display(std::move(display))
{
    if (m_power)
        m_power->setSleepHandler([this](bool goingToSleep) { prepareForSleep(goingToSleep); });
    if (m_display)
        m_display->setChangeHandler([this] { m_displayChanged.store(true); });
}

Hibernate::~Hibernate()
{
    // The handlers capture this, so they are removed before the members go away.
    if (m_power)
        m_power->setSleepHandler(nullptr);
    if (m_display)
        m_display->setChangeHandler(nullptr);
    wait();
}

void Hibernate::run() { }

void Hibernate::prepareForSleep(bool goingToSleep)
{
    qCDebug(kxApp) << "WindowProc WM_POWERBROADCAST";
    // logind may repeat a notification; only a change of state is a new suspend or a resume.
    if (m_suspended.exchange(goingToSleep) == goingToSleep)
        return;
    // Starting awake, the notifications true, true, false count one suspend and emit two signals.
    if (goingToSleep)
        ++m_suspendCount;
    emit suspendStateChanged(goingToSleep);
}
