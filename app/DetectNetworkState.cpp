/*
 * Makes one watch pass on its own thread: run() creates an address source, starts it, waits for a
 * change and emits a signal if one came.
 */
#include "DetectNetworkState.h"

#include "platform/AddressMonitor.h"
#include "platform/Log.h"

#include <cerrno>

DetectNetworkState::DetectNetworkState()
    : DetectNetworkState([] { return std::make_unique<kx::platform::AddressMonitor>(); }, kWaitMs)
{ }

DetectNetworkState::DetectNetworkState(SourceFactory makeSource, int waitMs)
    : m_makeSource(std::move(makeSource))
    , m_waitMs(waitMs)
{ }

DetectNetworkState::~DetectNetworkState()
{
    // A QThread must not be destroyed while running.
    wait();
}

void DetectNetworkState::run()
{
    std::unique_ptr<kx::platform::IAddressChangeSource> source = m_makeSource();
    // A factory that returns null is treated like a source that failed to start.
    const int error = source ? source->start() : ENODEV;
    if (error != 0) {
        qCDebug(kxApp, "NotifyAddrChange error...%d\n", error);
        return;
    }
    // However many addresses change during the wait, the pass reports one change.
    if (source->waitForChange(m_waitMs) == kx::platform::IAddressChangeSource::Wait::Changed)
        emit IPAddressTableChaged();
}
