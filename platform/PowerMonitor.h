#pragma once

#include "IPowerMonitor.h"

#include <QDBusConnection>
#include <QObject>

namespace kx::platform {

// logind's PrepareForSleep(bool) signal on the system bus (or on the bus handed in).
class PowerMonitor : public QObject, public IPowerMonitor
{
    Q_OBJECT
public:
    explicit PowerMonitor(
        const QDBusConnection &bus = QDBusConnection::systemBus(), QObject *parent = nullptr);

    // False when the bus could not be reached; no notification will come then.
    bool isWatching() const { return watching_; }

    void setSleepHandler(SleepHandler handler) override;

private slots:
    void onPrepareForSleep(bool goingToSleep);

private:
    QDBusConnection bus_;
    bool watching_ = false;
    SleepHandler handler_;
};

} // namespace kx::platform
