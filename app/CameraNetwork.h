#pragma once

#include "app/UnavailableControllerNetwork.h"
#include "platform/INetworkAdapters.h"

#include <memory>

// The controller's conversations with wireless and network cameras: the search socket, the
// machine's adapters, the camera's discovery page and its register programs. The image-sharing
// conversations are not built yet and answer as UnavailableControllerNetwork does.
class CameraNetwork : public UnavailableControllerNetwork
{
public:
    // adapters null: the machine's own (getifaddrs).
    explicit CameraNetwork(std::unique_ptr<kx::platform::INetworkAdapters> adapters = nullptr);
    ~CameraNetwork() override;

    bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) override;
    QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target) override;
    std::unique_ptr<RV300Discover> openWirelessDiscovery() override;
    std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() override;

    // The time-out of one request to a wireless camera.
    static constexpr int kRequestTimeoutMs = 1000;

private:
    std::unique_ptr<kx::platform::INetworkAdapters> m_adapters;
};
