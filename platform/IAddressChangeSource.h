#pragma once

namespace kx::platform {

// One request for a notification of a change of the machine's IP address table: start() asks
// for it, waitForChange() waits for it. Changes made before start() are not reported.
class IAddressChangeSource
{
public:
    enum class Wait { Changed, TimedOut, Failed };

    virtual ~IAddressChangeSource() = default;

    // 0 when the request is in place, else the error number (errno) of the failure.
    virtual int start() = 0;
    // Waits at most timeoutMs for an address to be added or removed; Changed at the first one.
    virtual Wait waitForChange(int timeoutMs) = 0;
};

} // namespace kx::platform
