#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QElapsedTimer;
class QLabel;
class ReflashRecordTimeThread;

// The elapsed-time label shown while a recording runs, "hh:mm:ss". It trails the elapsed time by
// one tick: each tick shows the seconds kept at the previous tick, then keeps the new ones.
class RecordTimerForm : public QWidget
{
    Q_OBJECT

public:
    // elapsedMs: milliseconds since the last CreateRecordTimer (default: a QElapsedTimer started
    // there). tickMs: the thread's period.
    explicit RecordTimerForm(QWidget *parent = nullptr,
        std::function<qint64()> elapsedMs = std::function<qint64()>(), int tickMs = 1000);
    ~RecordTimerForm() override;

    QString text() const;
    bool isTimerEnabled() const { return m_enabled; }
    ReflashRecordTimeThread *thread() const { return m_thread.get(); }

    // "hh:mm:ss"; hours of 100 or more keep all their digits.
    static QString formatSeconds(int seconds);

public slots:
    void CreateRecordTimer();
    void StopRecordTimer();
    void UpdateRecordTimer();
    void EnableRecordTimerForm(bool enabled);
    void HiddenState(int hidden);
    void slot_UpdateFormSizeGloab(int x, int y, int w, int h);
    void UpdateOffset(int x, int y);
    void UpdateStatusFormPos(qreal a, qreal b, qreal sx, qreal sy, int w, int h);

private:
    qint64 elapsedMs() const;

    QLabel *m_label = nullptr;
    bool m_enabled = false;
    int m_seconds = 0;
    int m_shownHours = 0;
    int m_shownMinutes = 0;
    int m_shownSeconds = 0;
    std::function<qint64()> m_elapsedSource;
    std::unique_ptr<QElapsedTimer> m_elapsed;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    std::unique_ptr<ReflashRecordTimeThread> m_thread;
};
