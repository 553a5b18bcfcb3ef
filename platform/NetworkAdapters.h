#pragma once

#include "platform/INetworkAdapters.h"

namespace kx::platform {

// The adapter list of getifaddrs(); an adapter is wireless when /sys/class/net/<name>/wireless
// exists.
class NetworkAdapters : public INetworkAdapters
{
public:
    std::optional<std::vector<NetworkAdapter>> adapters() const override;
};

} // namespace kx::platform
