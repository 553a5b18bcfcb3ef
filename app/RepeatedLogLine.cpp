/*
 * Compares the clock with the last written line and counts what it holds back.
 */
#include "app/RepeatedLogLine.h"

#include <chrono>
#include <utility>

RepeatedLogLine::RepeatedLogLine(qint64 intervalMs, std::function<qint64()> clockMs)
    : m_intervalMs(intervalMs)
    , m_clockMs(std::move(clockMs))
{
    if (!m_clockMs) {
        m_clockMs = [] {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
    }
}

bool RepeatedLogLine::admit(qint64 *heldBack)
{
    const qint64 now = m_clockMs();
    // m_written lets the first occurrence through at any clock value. With an interval of 10000
    // and a line written at 5000, 14999 is held back and 15000 passes.
    if (m_written && now - m_lastWrittenMs < m_intervalMs) {
        ++m_heldBack;
        return false;
    }
    if (heldBack)
        *heldBack = m_heldBack;
    m_heldBack = 0;
    m_written = true;
    m_lastWrittenMs = now;
    return true;
}
