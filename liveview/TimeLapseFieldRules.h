#pragma once

#include <QDateTime>
#include <QString>

// The checks of the time-lapse settings window: each answers the message to show, or an empty
// text when the input passes.
class TimeLapseFieldRules
{
public:
    // While typing: interval 1 to 3600, hours 1 to 1000, frames 1 to 1000; empty passes.
    static QString intervalMessage(const QString &text);
    static QString timeMessage(const QString &text);
    static QString frameMessage(const QString &text);
    // A stored value as its field shows it: one outside the field's range (a hand-edited or
    // unreadable setting reads as 0) is the setting's default (interval 5, hours 1, frames 100).
    static QString storedInterval(int stored);
    static QString storedTime(int stored);
    static QString storedFrame(int stored);
    // On Start: the file name, by TimeLapseRunner::isValidTimeLapseName (ASCII letters, digits,
    // '-', '_', ' ' and '.', not starting with '.'; empty passes).
    static QString nameMessage(const QString &name);
    // On Start: the first blank field of interval, hours, frames.
    static QString blankMessage(
        const QString &interval, const QString &hours, const QString &frames);
    // On Start with "Start at": the chosen moment must not lie before now.
    static QString startTimeMessage(const QDate &date, const QTime &time, const QDateTime &now);
};
