/*
 * Runs a time lapse in a fixed order: TimeLapseInformation sets interval and total and clears the
 * count, then CreateTimeLapseTimer checks name and total and starts a repeating timer.
 * TimeLapseCapture handles each tick by building a dated path under g_RegIniInfo.CapturePath and
 * handing it to captureStill, whose answer decides whether the still counts, is passed over or
 * ends the run. Progress and the end are told by signals.
 */
#include "liveview/TimeLapseRunner.h"

#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QDir>
#include <QTimer>

TimeLapseRunner::TimeLapseRunner(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTime(); };
    // 0 means skipped, so without a capture service the timer runs but nothing is counted.
    if (!m_services.captureStill)
        m_services.captureStill = [](const QString &) { return 0; };
}

TimeLapseRunner::~TimeLapseRunner() = default;

bool TimeLapseRunner::isValidTimeLapseName(const QString &name)
{
    if (name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool plain = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')
            || (u >= 'a' && u <= 'z') || u == '-' || u == '_' || u == ' ' || u == '.';
        if (!plain)
            return false;
    }
    return true;
}

QString TimeLapseRunner::stillPath(
    const QString &folder, const QString &name, const QDateTime &time)
{
    if (!isValidTimeLapseName(name))
        return QString();
    const QString file = QStringLiteral("%1-%2.jpg")
                             .arg(name, time.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
    return QDir(folder).filePath(file);
}

int TimeLapseRunner::totalFor(int kind, double interval, double hours, double frames, int previous)
{
    if (kind == 1)
        return interval > 0 ? int(hours * 60 * 60 / interval) : previous;
    if (kind == 2)
        return int(frames);
    return previous;
}

void TimeLapseRunner::TimeLapseInformation(int kind, double interval, double hours, double frames)
{
    m_intervalSeconds = int(interval);
    m_total = totalFor(kind, interval, hours, frames, m_total);
    m_count = 0;
    emit SignalForUpdateTimeLapse(0, m_total);
}

bool TimeLapseRunner::CreateTimeLapseTimer(const QString &name)
{
    // A second start must not leave the first timer taking stills as well.
    KillPreviewTimeLapseTimer();
    if (!isValidTimeLapseName(name)) {
        qCWarning(kxLiveView) << "time lapse not started, unfit file name:" << name;
        return false;
    }
    // Counting up to a total of none would never end.
    if (m_total < 1) {
        qCWarning(kxLiveView) << "time lapse not started, no still planned:" << m_total;
        return false;
    }
    m_name = name;
    m_timer = std::make_unique<QTimer>();
    // An interval below one second (never accepted by the settings window) would spin.
    m_timer->setInterval(qMax(1, m_intervalSeconds) * m_services.msPerSecond);
    connect(m_timer.get(), &QTimer::timeout, this, &TimeLapseRunner::TimeLapseCapture);
    // The first still comes after one full interval, not at once.
    m_timer->start();
    return true;
}

void TimeLapseRunner::TimeLapseCapture()
{
    const QString path = stillPath(g_RegIniInfo.CapturePath, m_name, m_services.now());
    if (path.isEmpty()) {
        qCWarning(kxLiveView) << "time-lapse still skipped, unfit file name:" << m_name;
        return;
    }
    if (m_capturing)
        return;
    m_capturing = true;
    const int taken = m_services.captureStill(path);
    m_capturing = false;
    if (taken < 0) {
        // Told once; the next still would fail the same way.
        qCWarning(kxLiveView) << "time lapse ended, a still could not be saved:" << path;
        KillPreviewTimeLapseTimer();
        emit SignalForStopTimeLapse();
        return;
    }
    // A skipped still is not counted, so the run lasts longer until the total is really reached.
    if (taken != 1)
        return;
    ++m_count;
    emit SignalForUpdateTimeLapse(m_count, m_total);
    // The timer is not stopped here. The receiver must call KillPreviewTimeLapseTimer, or stills
    // go on and the count passes the total without a second stop signal.
    if (m_count == m_total)
        emit SignalForStopTimeLapse();
}

void TimeLapseRunner::KillPreviewTimeLapseTimer()
{
    if (!m_timer)
        return;
    // The timer object lives on until the event loop deletes it, so it is cut off from the slot
    // first. m_timer is null afterwards and a repeated call does nothing.
    disconnect(m_timer.get(), &QTimer::timeout, this, &TimeLapseRunner::TimeLapseCapture);
    m_timer->stop();
    // May run from a handler of the timer's own tick.
    m_timer.release()->deleteLater();
}
