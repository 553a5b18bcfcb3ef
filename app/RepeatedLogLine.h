#pragma once

#include <QtGlobal>
#include <functional>
#include <utility>

// Keeps a log line that outside input can repeat at will (a stranger's connection, say) to about
// one line an interval: the first occurrence is written, those within the interval after it are
// only counted, and the first one after the interval is written again with that count. Not
// thread-safe: one thread reports the occurrences.
class RepeatedLogLine
{
public:
    static constexpr qint64 kDefaultIntervalMs = 10000;

    // clockMs: a monotonic clock in milliseconds; none: the steady clock.
    explicit RepeatedLogLine(
        qint64 intervalMs = kDefaultIntervalMs, std::function<qint64()> clockMs = {});

    // One occurrence. True when it is to be written now; *heldBack then gets the occurrences
    // counted, not written, since the last line written.
    bool admit(qint64 *heldBack);
    // The occurrences counted since the last line written, for a closing line; they count as
    // written after it.
    qint64 takeHeldBack() { return std::exchange(m_heldBack, 0); }

private:
    const qint64 m_intervalMs;
    std::function<qint64()> m_clockMs;
    bool m_written = false;
    qint64 m_lastWrittenMs = 0;
    qint64 m_heldBack = 0;
};
