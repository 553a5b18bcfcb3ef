/*
 * Emits one signal per period from its own thread; the condition variable lets a stop cut the wait
 * short.
 */
#include "liveview/ReflashRecordTimeThread.h"

#include <chrono>

ReflashRecordTimeThread::ReflashRecordTimeThread(int periodMs, QObject *parent)
    : QThread(parent)
    , m_periodMs(periodMs)
{ }

ReflashRecordTimeThread::~ReflashRecordTimeThread()
{
    stopTicking();
    // A QThread must not be destroyed while it still runs.
    wait();
}

void ReflashRecordTimeThread::startTicking()
{
    // The flag is set before the thread starts, so a stop that follows at once is never lost.
    m_running = true;
    if (!isRunning())
        start(QThread::InheritPriority);
}

void ReflashRecordTimeThread::stopTicking()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
}

void ReflashRecordTimeThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_running) {
        if (m_wake.wait_for(
                lock, std::chrono::milliseconds(m_periodMs), [this] { return !m_running; }))
            break;
        // Unlocked for the emit, so that a directly connected slot can call stopTicking() without
        // deadlocking on m_mutex.
        lock.unlock();
        emit signal_ReflashRecordTime();
        lock.lock();
    }
}
