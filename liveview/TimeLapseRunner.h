#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

// The main window's part of a time lapse: takes the settings (interval and total), runs the
// capture timer and counts the stills that were really taken. The signals carry the main
// window's names; the window relays them to the progress window and the left tool bar.
class TimeLapseRunner : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        // Takes one still into the given file; 1 when it was taken, 0 when skipped without a
        // word (same second, no frame), negative when it failed and the user has been told why
        // (the folder cannot be written, too little space, the file not saved): the run ends.
        std::function<int(const QString &path)> captureStill;
        // Local time for the still names. Default: QDateTime::currentDateTime.
        std::function<QDateTime()> now;
        // Milliseconds per second of capture interval; a test shortens it.
        int msPerSecond = 1000;
    };

    explicit TimeLapseRunner(Services services, QObject *parent = nullptr);
    ~TimeLapseRunner() override;

    int captureIntervalSeconds() const { return m_intervalSeconds; }
    int totalStills() const { return m_total; }
    int stillCount() const { return m_count; }
    QString timeLapseName() const { return m_name; }
    // The running capture timer, null when none.
    QTimer *timer() const { return m_timer.get(); }

    // True for a name fit to be a file-name stem: ASCII letters, digits, '-', '_', ' ' and '.',
    // not starting with '.' (so never "." or ".."), no separators. The empty name is allowed.
    static bool isValidTimeLapseName(const QString &name);
    // "<folder>/<name>-<yyyy-MM-dd-hh-mm-ss>.jpg"; empty when the name is not valid.
    static QString stillPath(const QString &folder, const QString &name, const QDateTime &time);
    // The planned number of stills: kind 1 by hours, kind 2 by frames, else previous.
    static int totalFor(int kind, double interval, double hours, double frames, int previous);

signals:
    void SignalForUpdateTimeLapse(int count, int total);
    void SignalForStopTimeLapse();

public slots:
    void TimeLapseInformation(int kind, double interval, double hours, double frames);
    // Returns false (and starts nothing) when name is not a valid stem, or when the settings
    // plan no still (a run without an end).
    bool CreateTimeLapseTimer(const QString &name);
    void TimeLapseCapture();
    void KillPreviewTimeLapseTimer();

private:
    Services m_services;
    int m_intervalSeconds = 0;
    int m_total = 0;
    int m_count = 0;
    QString m_name;
    std::unique_ptr<QTimer> m_timer;
    // While a still is taken: a tick that falls due during its message box is skipped.
    bool m_capturing = false;
};
