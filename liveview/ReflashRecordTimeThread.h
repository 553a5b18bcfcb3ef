#pragma once

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

// Ticks the record timer label: while running, it sleeps one period and emits
// signal_ReflashRecordTime(), which reaches the label through the GUI thread's event loop.
class ReflashRecordTimeThread : public QThread
{
    Q_OBJECT

public:
    explicit ReflashRecordTimeThread(int periodMs = 1000, QObject *parent = nullptr);
    ~ReflashRecordTimeThread() override;

    // Sets the running flag, then starts the thread unless it still runs from an earlier start.
    void startTicking();
    // Clears the running flag and wakes the thread, which then ends without another tick.
    void stopTicking();
    bool isTicking() const { return m_running; }

signals:
    void signal_ReflashRecordTime();

protected:
    void run() override;

private:
    const int m_periodMs;
    std::atomic<bool> m_running { false };
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
