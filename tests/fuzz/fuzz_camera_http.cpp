// A camera's whole HTTP reply (status line, headers, body) as the program's HTTP clients take it
// from the wire: HttpClient under CameraNetwork::readWirelessDiscovery (the wireless camera's
// discovery page, read with readDiscoverTags) and the network camera's NV900_EthernetCommend
// (its discovery object). A loopback server in a network of the run's own answers each request
// with the input and closes. Caps: the clients' time-outs and body limits (64 KiB each), each
// record field's width.
#include "FuzzSupport.h"
#include "app/CameraNetwork.h"
#include "fixtures/NetworkNamespace.h"
#include "netcam/NV900_EthernetCommend.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdlib>

namespace {

QTcpServer *g_server = nullptr;
QByteArray g_reply;

// Answers each request, once its head has arrived, with g_reply and closes.
void serve()
{
    while (QTcpSocket *socket = g_server->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->property("answered").toBool())
                return;
            const QByteArray head = socket->peek(64 * 1024);
            if (!head.contains("\r\n\r\n"))
                return;
            socket->setProperty("answered", true);
            socket->readAll();
            socket->write(g_reply);
            socket->disconnectFromHost();
        });
        QObject::connect(
            socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::test::enterPrivateNetwork();
    kx::fuzz::ensureApplication();
    static QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        std::abort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, serve);
    g_server = &server;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    g_reply = kx::fuzz::bytes(data, size);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(g_server->serverPort());

    CameraNetwork network;
    DiscoverInfo record;
    network.readWirelessDiscovery(
        CameraLogin { address, QStringLiteral("admin"), QStringLiteral("secret") }, record);
    if (record.acctpwd[sizeof record.acctpwd - 1] != '\0')
        std::abort();

    NV900_EthernetCommend client(
        nullptr, address, QStringLiteral("admin"), QStringLiteral("secret"));
    client.setTimeoutMs(1000);
    DiscoverInfo discovered;
    client.discover(&discovered);
    return 0;
}
