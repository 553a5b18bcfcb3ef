#pragma once

#include "IAddressChangeSource.h"

namespace kx::platform {

// Address changes from an rtnetlink socket subscribed to RTMGRP_IPV4_IFADDR and
// RTMGRP_IPV6_IFADDR. Blocking: meant for a worker thread.
class AddressMonitor : public IAddressChangeSource
{
public:
    AddressMonitor() = default;
    ~AddressMonitor() override;
    AddressMonitor(const AddressMonitor &) = delete;
    AddressMonitor &operator=(const AddressMonitor &) = delete;

    int start() override;
    Wait waitForChange(int timeoutMs) override;

private:
    int socket_ = -1;
};

} // namespace kx::platform
