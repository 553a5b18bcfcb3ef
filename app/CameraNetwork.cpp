/*
 * Carries out the controller's network requests in two ways. Exchanges with other copies of the
 * program go through exchange(), which sends a fixed-size record over TCP and expects one of the
 * same size back; the callers then check the tag in the reply. Requests to wireless cameras go
 * through requestWireless() over HTTP, and a null string means failure. The scan and discovery
 * objects are created here and handed to the caller, who owns them.
 */
#include "app/CameraNetwork.h"

#include "app/HttpClient.h"
#include "netcam/DIPThread.h"
#include "netcam/DiscoverReply.h"
#include "netcam/NV900_EthernetCommend.h"
#include "netcam/RV300Discover.h"
#include "platform/Log.h"
#include "platform/NetSocket.h"
#include "platform/NetworkAdapters.h"

#include <QNetworkRequest>
#include <QUrl>

using kx::platform::NetSocket;

namespace {

// Gives the log text for a failed connect. Several results share a text, and Connected yields an
// empty string, never null, so the result can go straight into a %s.
const char *connectFailureText(NetSocket::ConnectResult result)
{
    switch (result) {
    case NetSocket::CannotCreate:
    case NetSocket::CannotSetNoDelay:
        return "Error in creating socket";
    case NetSocket::CannotSetNonBlocking:
    case NetSocket::CannotSetBlocking:
        return "Error in non-blocking - setfl";
    case NetSocket::NoConnectionInTime:
        return "ERROR in select socket";
    case NetSocket::ConnectionFailed:
        return "ERROR in getsockopt socket";
    case NetSocket::CannotSetReceiveTimeout:
        return "Error in set timeout vlaue - rcv";
    case NetSocket::CannotSetSendTimeout:
        return "Error in set timeout vlaue - snd";
    case NetSocket::Connected:
        break;
    }
    return "";
}

// Sends size bytes of request and receives the same number into reply: 0, or the step that
// failed. A receive waits at most the socket's time-out for the whole reply.
int exchange(const QByteArray &address, quint16 port, const void *request, void *reply,
    std::size_t size, const char *what)
{
    NetSocket socket;
    const NetSocket::ConnectResult connected
        = socket.connectTcp(address, port, CameraNetwork::kExchangeWaitMs);
    if (connected != NetSocket::Connected) {
        qCDebug(kxApp, "%s: %s (port %u)", what, connectFailureText(connected), unsigned(port));
        // Connect failures share the int result with ShortSend and ShortReceive, so a caller needs
        // to test only for 0 to know that the whole exchange worked.
        return connected;
    }
    const qint64 sent = socket.send(request, size);
    // The size is cast to the signed type, not the count to the unsigned one, so a negative count
    // could not pass for a huge one.
    if (sent != qint64(size)) {
        qCDebug(kxApp, "%s: the request was not sent whole (%lld of %zu bytes)", what,
            static_cast<long long>(sent), size);
        return IControllerNetwork::ShortSend;
    }
    const qint64 received = socket.receive(reply, size, true);
    if (received != qint64(size)) {
        qCDebug(kxApp, "%s: no whole reply in time (%lld of %zu bytes)", what,
            static_cast<long long>(received), size);
        return IControllerNetwork::ShortReceive;
    }
    return 0;
}

} // namespace

CameraNetwork::CameraNetwork(
    std::unique_ptr<kx::platform::INetworkAdapters> adapters, ImageSharingPorts ports)
    : m_adapters(adapters ? std::move(adapters) : std::make_unique<kx::platform::NetworkAdapters>())
    , m_ports(ports)
{ }

int CameraNetwork::queryImageSharingServer(const QString &address, ImageSharingServerInfo &record)
{
    // The request must carry the product id before it is sent, as this record's bytes are what
    // goes out.
    record.setProductId();
    ImageSharingServerInfo reply;
    const int result = exchange(address.toLocal8Bit(), m_ports.query, record.data(), reply.data(),
        sizeof reply, "image-sharing server query");
    if (result != 0)
        return result;
    // The record is replaced before the check, so after WrongTag it holds the foreign reply. After
    // a failed exchange it still holds the request.
    record = reply;
    if (!record.hasProductId()) {
        qCDebug(kxApp, "image-sharing server query: the reply is not from this program");
        return WrongTag;
    }
    return 0;
}

int CameraNetwork::sendRemoteControl(const QByteArray &address, RemoteControlMessage &message)
{
    RemoteControlMessage reply;
    const int result = exchange(
        address, m_ports.remoteControl, &message, &reply, sizeof reply, "remote control");
    if (result != 0)
        return result;
    // The tag is checked before accepted, because that field means nothing in a reply from some
    // other program. The caller's message is overwritten only once both checks pass, so on any
    // failure it still holds the command that was sent.
    if (!reply.hasTag()) {
        qCDebug(kxApp, "remote control: the reply's tag is not this program's");
        return WrongTag;
    }
    if (reply.accepted == 0) {
        qCDebug(kxApp, "remote control: the server did not accept command %u", message.command());
        return NotAccepted;
    }
    message = reply;
    return 0;
}

std::unique_ptr<DIPThread> CameraNetwork::openImageSharingScan()
{
    return std::make_unique<DIPThread>(m_ports.announce);
}

CameraNetwork::~CameraNetwork() = default;

bool CameraNetwork::readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record)
{
    const QString answer = requestWireless(login,
        WirelessRegisterRequest::Target {
            QStringLiteral("/cgi-bin/admin/cgiDiscover.cgi"), QByteArray() });
    // Only a null answer is a failure and leaves the record untouched. An empty but non-null
    // answer is still parsed and counts as success.
    if (answer.isNull())
        return false;
    // The converted bytes need a variable of their own, since the parser is given a pointer into
    // them.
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
    // Basic authentication joins name and password with a colon and encodes the pair in Base64.
    // The receiver splits at the first colon, so a password may contain one but a user name may
    // not.
    const QByteArray account = (login.userName + QLatin1Char(':') + login.password).toUtf8();
    request.setRawHeader("Authorization", "Basic " + account.toBase64());
    // A new client per request: a failed one stays failed.
    HttpClient client;
    // Both limits are set before get(), which returns with the finished answer. They bound the
    // request to 1000 ms and 65536 bytes.
    client.setTimeout(kRequestTimeoutMs);
    client.setBodyLimit(kWirelessAnswerBytes);
    const QString answer = client.get(request);
    if (answer.isNull())
        qCDebug(kxApp, "wireless camera request %s failed (%d)", qPrintable(target.path),
            client.errorCode());
    return answer;
}

std::unique_ptr<RV300Discover> CameraNetwork::openWirelessDiscovery()
{
    auto discover = std::make_unique<RV300Discover>();
    // A discovery object that did not open is destroyed here, so the caller gets either an open
    // one or null and must test for null.
    if (!discover->isOpen())
        return nullptr;
    return discover;
}

std::optional<std::vector<kx::platform::NetworkAdapter>> CameraNetwork::networkAdapters()
{
    return m_adapters->adapters();
}
