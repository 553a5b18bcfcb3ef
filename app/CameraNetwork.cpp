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
    const QString answer = requestWireless(login,
        WirelessRegisterRequest::Target {
            QStringLiteral("/cgi-bin/admin/cgiDiscover.cgi"), QByteArray() });
    if (answer.isNull())
        return false;
    const QByteArray text = answer.toUtf8();
    readDiscoverTags(text.constData(), &record);
    return true;
}

QString CameraNetwork::requestWireless(
    const CameraLogin &login, const WirelessRegisterRequest::Target &target)
{
    QUrl url = NV900_EthernetCommend::urlFor(login.address, target.path, target.query);
    if (!url.isValid()) {
        qCWarning(kxApp, "wireless camera request: the camera address is no host name");
        return QString();
    }
    // The account goes as a header of its own, sent with the first request (no round trip for
    // a challenge): no character of it can change the host or the path.
    QNetworkRequest request(url);
    const QByteArray account = (login.userName + QLatin1Char(':') + login.password).toUtf8();
    request.setRawHeader("Authorization", "Basic " + account.toBase64());
    // A new client per request: a failed one stays failed.
    HttpClient client;
    client.setTimeout(kRequestTimeoutMs);
    const QString answer = client.get(request);
    if (answer.isNull())
        qCDebug(kxApp, "wireless camera request %s failed (%d)", qPrintable(target.path),
            client.errorCode());
    return answer;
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
