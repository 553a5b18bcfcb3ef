/*
 * Lists the network interfaces that are up and not loopback, with one entry per interface name.
 * getifaddrs() yields several entries for a name, which are merged here: the first creates the
 * adapter, and the first IPv4 entry fills in its address and mask. A failed listing gives nullopt,
 * while a machine without such interfaces gives an empty vector.
 */
#include "platform/NetworkAdapters.h"

#include "platform/Log.h"

#include <QFileInfo>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace kx::platform {

std::optional<std::vector<NetworkAdapter>> NetworkAdapters::adapters() const
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0) {
        qCWarning(kxPlatform, "the network adapters cannot be listed: %s", std::strerror(errno));
        return std::nullopt;
    }
    std::vector<NetworkAdapter> result;
    const auto find = [&result](const QString &name) -> NetworkAdapter * {
        for (NetworkAdapter &adapter : result)
            if (adapter.name == name)
                return &adapter;
        return nullptr;
    };
    // Every interface appears once per address family; the first entry of a name fixes its place.
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const QString name = QString::fromLocal8Bit(entry->ifa_name);
        NetworkAdapter *adapter = find(name);
        if (!adapter) {
            NetworkAdapter added;
            added.name = name;
            added.wireless
                = QFileInfo::exists(QStringLiteral("/sys/class/net/%1/wireless").arg(name));
            added.description
                = added.wireless ? QStringLiteral("Wi-Fi") : QStringLiteral("Ethernet");
            result.push_back(added);
            // Taken after push_back, which may move the elements; a pointer from an earlier find()
            // must not be kept across it.
            adapter = &result.back();
        }
        // An address of 0 means none yet, so further IPv4 addresses of the interface are passed
        // over. An interface without IPv4 stays in the list.
        if (adapter->address != 0 || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        adapter->address
            = ntohl(reinterpret_cast<const sockaddr_in *>(entry->ifa_addr)->sin_addr.s_addr);
        if (entry->ifa_netmask)
            adapter->mask
                = ntohl(reinterpret_cast<const sockaddr_in *>(entry->ifa_netmask)->sin_addr.s_addr);
    }
    ::freeifaddrs(list);
    return result;
}

} // namespace kx::platform
