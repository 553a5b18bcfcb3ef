/*
 * Answers each request at once with a result that carries nothing: NoConnectionInTime, false, an
 * empty text, a null pointer or an empty list. Nothing is sent, and the records passed in by
 * reference stay as the caller made them. Each of these methods reports through note() first.
 */
#include "app/UnavailableControllerNetwork.h"

#include "netcam/DIPThread.h"
#include "netcam/RV300Discover.h"
#include "platform/Log.h"
#include "platform/NetSocket.h"

void UnavailableControllerNetwork::note(const char *what)
{
    // The general warning appears once per object, while the debug line below names the feature on
    // every call.
    if (!m_noted)
        qCWarning(kxApp, "image sharing and wireless cameras are not available in this build");
    m_noted = true;
    qCDebug(kxApp, "MainForm: %s not available", what);
}

int UnavailableControllerNetwork::queryImageSharingServer(const QString &, ImageSharingServerInfo &)
{
    note("image-sharing server query");
    return kx::platform::NetSocket::NoConnectionInTime;
}

int UnavailableControllerNetwork::sendRemoteControl(const QByteArray &, RemoteControlMessage &)
{
    note("remote control");
    return kx::platform::NetSocket::NoConnectionInTime;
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

std::unique_ptr<DIPThread> UnavailableControllerNetwork::openImageSharingScan()
{
    note("image-sharing server list");
    return nullptr;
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
    // The optional holds a value, so a caller testing it finds a list, one without adapters.
    return std::vector<kx::platform::NetworkAdapter> {};
}
