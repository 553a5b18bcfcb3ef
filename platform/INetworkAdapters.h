#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace kx::platform {

// One network adapter of the machine that is up and is no loopback device.
struct NetworkAdapter
{
    QString name; // the interface name ("eth0", "wlan0")
    QString description; // what the system says it is: "Wi-Fi" or "Ethernet"
    // The adapter's first IPv4 address and its mask, host byte order; 0 when it has none.
    quint32 address = 0;
    quint32 mask = 0;
    bool wireless = false;
};

// The machine's network adapters, in the order the system lists them.
class INetworkAdapters
{
public:
    virtual ~INetworkAdapters() = default;

    // Every adapter that is up and not a loopback device; nullopt when the list cannot be read.
    virtual std::optional<std::vector<NetworkAdapter>> adapters() const = 0;
};

} // namespace kx::platform
