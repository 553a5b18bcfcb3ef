#include "app/CameraNetwork.h"

#include "app/HttpClient.h"
#include "netcam/DiscoverReply.h"
#include "netcam/NV900_EthernetCommend.h"
#include "netcam/RV300Discover.h"
#include "platform/Log.h"
#include "platform/NetworkAdapters.h"

#include <QNetworkRequest>
#include <QUrl>

CameraNetwork::CameraNetwork(std::unique_ptr<kx::platform::INetworkAdapters> adapters)
    : m_adapters(adapters ? std::move(adapters) : std::make_unique<kx::platform::NetworkAdapters>())
{ }

CameraNetwork::~CameraNetwork() = default;

bool CameraNetwork::readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record)
{
    QUrl url = NV900_EthernetCommend::urlFor(
        login.address, QStringLiteral("/cgi-bin/admin/cgiDiscover.cgi"), QByteArray());
    if (!url.isValid()) {
        qCWarning(kxApp, "wireless camera discovery read: the camera address is no host name");
        return false;
    }
    // Set as components: no character of the account can change the host or the path.
    url.setUserName(login.userName, QUrl::DecodedMode);
    url.setPassword(login.password, QUrl::DecodedMode);
    QNetworkRequest request(url);
    HttpClient client;
    client.setTimeout(kRequestTimeoutMs);
    const QString answer = client.get(request);
    if (answer.isNull()) {
        qCDebug(kxApp, "wireless camera discovery read failed (%d)", client.errorCode());
        return false;
    }
    const QByteArray text = answer.toUtf8();
    readDiscoverTags(text.constData(), &record);
    return true;
}

std::unique_ptr<RV300Discover> CameraNetwork::openWirelessDiscovery()
{
    auto discover = std::make_unique<RV300Discover>();
    if (!discover->isOpen())
        return nullptr;
    return discover;
}

std::optional<std::vector<kx::platform::NetworkAdapter>> CameraNetwork::networkAdapters()
{
    return m_adapters->adapters();
}
