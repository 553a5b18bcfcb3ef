#include "app/UnavailableControllerNetwork.h"

#include "netcam/RV300Discover.h"
#include "platform/Log.h"

void UnavailableControllerNetwork::note(const char *what)
{
    if (!m_noted)
        qCWarning(kxApp, "image sharing and wireless cameras are not available in this build");
    m_noted = true;
    qCDebug(kxApp, "MainForm: %s not available", what);
}

int UnavailableControllerNetwork::queryImageSharingServer(const QString &, ImageSharingServerInfo &)
{
    note("image-sharing server query");
    return 1; // the first step, the connection, failed
}

int UnavailableControllerNetwork::sendRemoteControl(const QByteArray &, int, int)
{
    note("remote control");
    return -1;
}

bool UnavailableControllerNetwork::readWirelessDiscovery(const CameraLogin &, DiscoverInfo &)
{
    note("wireless camera discovery read");
    return false;
}

QString UnavailableControllerNetwork::requestWireless(
    const CameraLogin &, const WirelessRegisterRequest::Target &)
{
    note("wireless camera register access");
    return QString();
}

void UnavailableControllerNetwork::showImageSharingList()
{
    note("image-sharing server list");
}

std::unique_ptr<RV300Discover> UnavailableControllerNetwork::openWirelessDiscovery()
{
    note("wireless camera search");
    return nullptr;
}

std::optional<std::vector<kx::platform::NetworkAdapter>>
UnavailableControllerNetwork::networkAdapters()
{
    note("network adapter list");
    return std::vector<kx::platform::NetworkAdapter> {};
}
