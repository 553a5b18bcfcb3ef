/*
 * Judges the time-lapse fields in two stages: range checks that can run on each edit, and name,
 * blank and start-time checks for the moment of starting. The range checks let an empty text
 * through, so blankMessage has to run before the numbers are used. The stored functions use the
 * same limits, so a value they return also passes its range check.
 */
#include "liveview/TimeLapseFieldRules.h"

#include "liveview/TimeLapseRunner.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    // The class is no QObject and has no tr() of its own, so the translation context is named
    // here.
    return QCoreApplication::translate("TimeLapseFieldRules", text);
}

bool inRange(const QString &text, double low, double high)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    // Fractions count as numbers: 1.5 passes for 1 to 3600, while 0.5 and "abc" are refused.
    const double value = text.toDouble(&ok);
    return ok && value >= low && value <= high;
}

QString inRangeOr(int stored, int low, int high, int fallback)
{
    return QString::number(stored >= low && stored <= high ? stored : fallback);
}

} // namespace

QString TimeLapseFieldRules::intervalMessage(const QString &text)
{
    return inRange(text, 1, 3600) ? QString() : tr("Capture interval time must be between 1~3600.");
}

QString TimeLapseFieldRules::timeMessage(const QString &text)
{
    return inRange(text, 1, 1000) ? QString() : tr("Capture time must be between 1~1000.");
}

QString TimeLapseFieldRules::frameMessage(const QString &text)
{
    return inRange(text, 1, 1000) ? QString() : tr("Frame Number must be between 1~1000.");
}

QString TimeLapseFieldRules::storedInterval(int stored)
{
    return inRangeOr(stored, 1, 3600, 5);
}

QString TimeLapseFieldRules::storedTime(int stored)
{
    return inRangeOr(stored, 1, 1000, 1);
}

QString TimeLapseFieldRules::storedFrame(int stored)
{
    return inRangeOr(stored, 1, 1000, 100);
}

QString TimeLapseFieldRules::nameMessage(const QString &name)
{
    // The runner's rule, so that a name the form takes always makes a still's file name.
    return TimeLapseRunner::isValidTimeLapseName(name)
        ? QString()
        : tr("Only allow English characters and numbers.");
}

QString TimeLapseFieldRules::blankMessage(
    const QString &interval, const QString &hours, const QString &frames)
{
    if (interval.isEmpty())
        return tr("Capture Interval can't be blank.");
    if (hours.isEmpty())
        return tr("Capture Time can't be blank.");
    if (frames.isEmpty())
        return tr("Capture Frame can't be blank.");
    return QString();
}

QString TimeLapseFieldRules::startTimeMessage(
    const QDate &date, const QTime &time, const QDateTime &now)
{
    // Written as year, month, day, the numbers sort like the dates: 20240131 is below 20240201.
    // Times work alike, 09:05:00 becoming 90500. The current second still passes, and an invalid
    // date turns into 0 and is refused.
    const int chosenDate = date.toString(QStringLiteral("yyyyMMdd")).toInt();
    const int today = now.date().toString(QStringLiteral("yyyyMMdd")).toInt();
    const int chosenTime = time.toString(QStringLiteral("HHmmss")).toInt();
    const int nowTime = now.time().toString(QStringLiteral("HHmmss")).toInt();
    if (chosenDate < today || (chosenDate == today && chosenTime < nowTime))
        return tr("Please reelect the start time.");
    return QString();
}
