/*
 * Measures in a thread of its own how many pictures were drawn per period and emits that as a
 * percentage. The loop in run reads the shared counter, compares it with the previous reading,
 * emits the text and waits about a second. Stop sets the flag and wakes the wait, so the thread
 * ends without sitting out the period.
 */
#include "liveview/FrameRateThread.h"

#include <chrono>

FrameRateThread::FrameRateThread(QObject *parent)
    : QThread(parent)
{ }

FrameRateThread::~FrameRateThread()
{
    // A QThread must not be destroyed while it runs, so the destructor asks it to stop and waits
    // for it.
    Stop();
    wait();
}

void FrameRateThread::setFrameCounter(Counter counter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    counter_ = std::move(counter);
}

void FrameRateThread::setWait(Wait wait)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wait_ = std::move(wait);
}

QString FrameRateThread::frameRateText(qint64 delta, int expected)
{
    // Delta 25 against 30 gives 83.3 and the text " 83 %"; 40 against 30 stays at 100.
    float value = 100.0f;
    if (expected > 0 && delta <= expected)
        value = static_cast<float>(delta) / static_cast<float>(expected) * 100.0f;
    else if (expected <= 0 && delta <= 0)
        value = 0.0f; // nothing expected and nothing drawn
    return QString::asprintf(" %.0f %%", static_cast<double>(value));
}

void FrameRateThread::waitForStop(int ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    stopCondition_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

quint64 FrameRateThread::currentCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return counter_ ? counter_->load() : 0;
}

void FrameRateThread::start(Priority priority)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared before the thread is launched, not in run, where it could wipe out a Stop that
        // came in between.
        stop_ = false;
    }
    QThread::start(priority);
}

void FrameRateThread::run()
{
    quint64 previous = 0;
    Wait wait;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied once, so a setWait during the loop counts only from the next start.
        wait = wait_;
    }
    while (!stop_) {
        const quint64 count = currentCount();
        // A new renderer starts counting from 0 again.
        const qint64 delta = count >= previous ? qint64(count - previous) : qint64(count);
        emit UpdateFrameRateText1(frameRateText(delta, expected_));
        previous = count;
        if (wait)
            wait(*this);
        else
            waitForStop(1000);
    }
}

void FrameRateThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so that the change cannot fall between the waiter's check and its
        // sleep, where the wake-up would be lost.
        stop_ = true;
    }
    stopCondition_.notify_all();
}

void FrameRateThread::ResolutionFrameRate(int *rate)
{
    if (!rate)
        return;
    // Only answers the caller; the expected rate used by run comes from UpdateFrameRateRV300.
    std::lock_guard<std::mutex> lock(mutex_);
    const QString &text = resolution_;
    if (kv110_) {
        if (text == QLatin1String("MJPG,1920x1080"))
            *rate = 8;
        else if (text == QLatin1String("MJPG,1600x1200"))
            *rate = 10;
        else if (text == QLatin1String("MJPG,1280x720"))
            *rate = 15;
        else
            *rate = 20;
    } else {
        if (text == QLatin1String("MJPG,640x480"))
            *rate = 30;
        else if (text == QLatin1String("MJPG,800x600"))
            *rate = 25;
        else if (text == QLatin1String("MJPG,1600x1200"))
            *rate = 6;
        else
            *rate = 12;
    }
}

void FrameRateThread::UpdateFrameRateInformation(bool kv110, QString resolution)
{
    std::lock_guard<std::mutex> lock(mutex_);
    kv110_ = kv110;
    resolution_ = resolution;
}

void FrameRateThread::UpdateFrameRateRV300(int expected)
{
    expected_ = expected;
}
