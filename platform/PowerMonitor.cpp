/*
 * Subscribes once, in the constructor, to logind's sleep signal and passes its flag on to the one
 * stored handler; signals that arrive before setSleepHandler() are dropped.
 */
#include "PowerMonitor.h"

#include "Log.h"

#include <QDBusError>

namespace kx::platform {

PowerMonitor::PowerMonitor(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , bus_(bus)
{
    if (!bus_.isConnected()) {
        qCWarning(kxPlatform, "the system bus is not reachable; suspend is not watched");
        return;
    }
    // The slot is looked up by its text, so its name and bool parameter must match
    // onPrepareForSleep() and the signal's argument.
    watching_ = bus_.connect(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    if (!watching_)
        qCWarning(kxPlatform, "cannot watch logind's PrepareForSleep: %s",
            qUtf8Printable(bus_.lastError().message()));
}

void PowerMonitor::setSleepHandler(SleepHandler handler)
{
    handler_ = std::move(handler);
}

void PowerMonitor::onPrepareForSleep(bool goingToSleep)
{
    if (handler_)
        handler_(goingToSleep);
}

} // namespace kx::platform
