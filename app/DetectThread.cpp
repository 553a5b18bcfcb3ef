/*
 * Polls a camera's two keys on a thread of its own and emits a signal for each press it finds. The
 * loop in run() alternates pollOnce() with waitBetweenPolls() until stop() sets m_stop. The keys
 * are reached through IKeypad, either the adapter around the stream engine or one handed in.
 */
#include "DetectThread.h"

#include "CameraModels.h"
#include "DC_Recv.h"

#include <chrono>

namespace {

// A key that was pressed and not yet acknowledged reads 2; writing 3 acknowledges it.
constexpr int kKeyPressed = 2;
constexpr int kKeyAcknowledge = 3;

class RecvKeypad : public DetectThread::IKeypad
{
public:
    explicit RecvKeypad(DC_Recv *engine)
        : m_engine(engine)
    { }
    int getFreezeKeypad(int *value) override { return m_engine->getFreezeKeypad(value); }
    int getCaptureKeypad(int *value) override { return m_engine->getCaptureKeypad(value); }
    int setFreezeKeypad(int value) override { return m_engine->setFreezeKeypad(value); }
    int setCaptureKeypad(int value) override { return m_engine->setCaptureKeypad(value); }

private:
    DC_Recv *m_engine;
};

} // namespace

DetectThread::DetectThread(int model, DC_Recv *engine, const QString &userName,
    const QString &password, const QString &address, QObject *parent)
    : QThread(parent)
    , m_model(model)
    , m_keypad(engine ? std::make_unique<RecvKeypad>(engine) : nullptr)
    , m_userName(userName)
    , m_password(password)
    , m_address(address)
{ }

DetectThread::DetectThread(
    int model, std::unique_ptr<IKeypad> keypad, Sleeper sleep, int pollIntervalMs, QObject *parent)
    : QThread(parent)
    , m_model(model)
    , m_keypad(std::move(keypad))
    , m_sleep(std::move(sleep))
    , m_pollIntervalMs(pollIntervalMs)
{ }

DetectThread::~DetectThread()
{
    // Stopping first wakes the default wait, so the destructor need not sit out the rest of a
    // two-second interval.
    stop();
    wait();
}

void DetectThread::stop()
{
    {
        // The flag is set under the mutex of the wait. Otherwise it could change between the
        // waiter's check and its sleep, and the wake-up would be lost.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

bool DetectThread::hasKeypad(int model)
{
    return CameraModel::has(model, CameraModel::Keypad);
}

void DetectThread::run()
{
    while (!m_stop) {
        // Without a key source, or for a model without keys, the thread just idles until it is
        // stopped.
        if (hasKeypad(m_model) && m_keypad)
            pollOnce();
        waitBetweenPolls();
    }
}

void DetectThread::pollOnce()
{
    // Both keys are read before either is reported, so a cycle with both presses reports the
    // freeze first. A failed read leaves its state at 0: nothing is reported.
    int freeze = 0;
    int capture = 0;
    m_keypad->getFreezeKeypad(&freeze);
    m_keypad->getCaptureKeypad(&capture);
    if (freeze == kKeyPressed) {
        // Acknowledging changes the state from 2 to 3, so the next poll does not report the same
        // press again.
        m_keypad->setFreezeKeypad(kKeyAcknowledge);
        emit FreezeKeyPadClick();
    }
    if (capture == kKeyPressed) {
        m_keypad->setCaptureKeypad(kKeyAcknowledge);
        emit CaptureKeyPadClick();
    }
}

void DetectThread::waitBetweenPolls()
{
    // A supplied sleeper is not woken by stop(); the loop sees the flag only after it returns.
    if (m_sleep) {
        m_sleep(m_pollIntervalMs);
        return;
    }
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait_for(
        lock, std::chrono::milliseconds(m_pollIntervalMs), [this] { return m_stop.load(); });
}
