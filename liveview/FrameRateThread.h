#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Once a second turns the live renderer's count of pictures drawn into a percentage of the
// expected frame rate, as the text the frame-rate label shows (" 83 %").
class FrameRateThread : public QThread
{
    Q_OBJECT
public:
    using Counter = std::shared_ptr<const std::atomic<quint64>>;
    // Waits one measuring period; returns early when stopping is asked for. Tests hand in their
    // own to run the loop without waiting.
    using Wait = std::function<void(FrameRateThread &thread)>;

    explicit FrameRateThread(QObject *parent = nullptr);
    ~FrameRateThread() override;

    // Starts measuring. A Stop() that comes at any time after this call ends the thread, even one
    // that comes before the thread has begun to run.
    void start(Priority priority = InheritPriority);

    // The renderer whose pictures are counted; the previous count is kept, so a new renderer's
    // first second counts every picture it drew. Null: nothing is counted.
    void setFrameCounter(Counter counter);
    void setWait(Wait wait);

    // The text for delta pictures in a second against expected: the value is 100 when delta is
    // larger than expected, else delta / expected x 100 in single precision; a blank, the value
    // rounded to a whole number, a blank and a percent sign.
    static QString frameRateText(qint64 delta, int expected);

    int expectedFrameRate() const { return expected_.load(); }
    bool stopRequested() const { return stop_.load(); }
    // Blocks up to ms or until Stop(); the standard wait uses it with 1000.
    void waitForStop(int ms);

signals:
    void UpdateFrameRateText1(QString text);

public slots:
    void Stop();
    void ResolutionFrameRate(int *rate);
    void UpdateFrameRateInformation(bool kv110, QString resolution);
    void UpdateFrameRateRV300(int expected);

protected:
    void run() override;

private:
    quint64 currentCount();

    std::atomic<bool> stop_ { false };
    std::atomic<int> expected_ { 30 };
    std::mutex mutex_; // guards everything below
    std::condition_variable stopCondition_;
    Counter counter_;
    Wait wait_;
    bool kv110_ = false;
    QString resolution_;
};
