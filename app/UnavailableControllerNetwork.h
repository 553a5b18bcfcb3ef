#pragma once

#include "app/IControllerNetwork.h"

// The controller's network conversations while the program has no implementation of them: every
// call fails as a peer that cannot be reached would, and says so once in the log.
class UnavailableControllerNetwork : public IControllerNetwork
{
public:
    int queryImageSharingServer(const QString &address, ImageSharingServerInfo &record) override;
    int sendRemoteControl(const QByteArray &address, RemoteControlMessage &message) override;
    bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) override;
    QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target) override;
    std::unique_ptr<DIPThread> openImageSharingScan() override;
    std::unique_ptr<RV300Discover> openWirelessDiscovery() override;
    std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() override;

protected:
    void note(const char *what);

private:
    bool m_noted = false;
};
