#pragma once

#include "app/IControllerNetwork.h"
#include "platform/INetworkAdapters.h"

#include <memory>

// The controller's conversations with wireless and network cameras and with other running
// copies of the program: the search socket, the machine's adapters, the camera's discovery page
// and its register programs, the image-sharing scan, the server query and remote control.
class CameraNetwork : public IControllerNetwork
{
public:
    // adapters null: the machine's own (getifaddrs).
    explicit CameraNetwork(std::unique_ptr<kx::platform::INetworkAdapters> adapters = nullptr,
        ImageSharingPorts ports = ImageSharingPorts());
    ~CameraNetwork() override;

    int queryImageSharingServer(const QString &address, ImageSharingServerInfo &record) override;
    int sendRemoteControl(const QByteArray &address, RemoteControlMessage &message) override;
    std::unique_ptr<DIPThread> openImageSharingScan() override;

    bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) override;
    QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target) override;
    std::unique_ptr<RV300Discover> openWirelessDiscovery() override;
    std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() override;

    // The time-out of one request to a wireless camera.
    static constexpr int kRequestTimeoutMs = 1000;
    // The longest answer of a wireless camera: its discovery page and its register programs'
    // answers (the whole control table included) are a few kilobytes of tags.
    static constexpr qint64 kWirelessAnswerBytes = 64 * 1024;
    // The longest wait of each step of an exchange with another copy (connect, send, receive).
    static constexpr int kExchangeWaitMs = 300;

private:
    std::unique_ptr<kx::platform::INetworkAdapters> m_adapters;
    ImageSharingPorts m_ports;
};
