#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class DC_Recv;

// Polls the Freeze and Capture keys on the body of a streaming camera every two seconds and
// turns each press into a signal. The camera library only keeps the key states; a key reads 2
// once pressed, and the poller acknowledges the press by writing 3.
//
// The stream engine must outlive the poller: its owner stops and waits for the poller before
// deleting the engine.
class DetectThread : public QThread
{
    Q_OBJECT
public:
    // The key calls made on the stream engine (DC_Recv's members of the same names).
    class IKeypad
    {
    public:
        virtual ~IKeypad() = default;
        virtual int getFreezeKeypad(int *value) = 0;
        virtual int getCaptureKeypad(int *value) = 0;
        virtual int setFreezeKeypad(int value) = 0;
        virtual int setCaptureKeypad(int value) = 0;
    };
    // Waits between two polls; the default wait ends early when the poller is stopped.
    using Sleeper = std::function<void(int milliseconds)>;

    static constexpr int kPollIntervalMs = 2000;

    // model: the camera's model number; engine: the running camera's stream (not owned; may
    // be null). The network login is kept but not used.
    DetectThread(int model, DC_Recv *engine, const QString &userName, const QString &password,
        const QString &address, QObject *parent = nullptr);
    // For another key source and wait (tests).
    DetectThread(int model, std::unique_ptr<IKeypad> keypad, Sleeper sleep,
        int pollIntervalMs = kPollIntervalMs, QObject *parent = nullptr);
    ~DetectThread() override;

    // Ends the loop before its next poll.
    void stop();

signals:
    void FreezeKeyPadClick();
    void CaptureKeyPadClick();

protected:
    void run() override;

private:
    static bool hasKeypad(int model);
    void pollOnce();
    void waitBetweenPolls();

    int m_model = 0;
    std::unique_ptr<IKeypad> m_keypad;
    Sleeper m_sleep;
    int m_pollIntervalMs = kPollIntervalMs;
    QString m_userName;
    QString m_password;
    QString m_address;
    std::atomic<bool> m_stop { false };
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
};
