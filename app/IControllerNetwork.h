#pragma once

#include "netcam/DiscoverInfo.h"
#include "netcam/ImageSharingServerInfo.h"
#include "netcam/RemoteControlMessage.h"
#include "netcam/WirelessRegisterRequest.h"
#include "platform/INetworkAdapters.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class DIPThread;
class RV300Discover;

// The ports of the conversations between two running copies of the program.
struct ImageSharingPorts
{
    quint16 announce = 60000; // UDP: the servers' announcements
    quint16 remoteControl = 60001; // TCP: remote-control messages
    quint16 query = 60002; // TCP: the server query
};

// Where and as whom a wireless or network camera is reached.
struct CameraLogin
{
    QString address;
    QString userName;
    QString password;
};

// The network conversations of the controller with image-sharing servers and wireless cameras:
// the server query and remote-control messages, the wireless camera's discovery read and register
// access, the wireless camera search's socket and the adapters it pings through, and the
// image-sharing list. The controller keeps the state around them; these calls do
// the talking.
class IControllerNetwork
{
public:
    virtual ~IControllerNetwork() = default;

    // Step codes of the two exchanges with an image-sharing server beyond the connection's
    // (kx::platform::NetSocket::ConnectResult, 1 to 9).
    enum ExchangeResult : int {
        WrongTag = 10, // the reply's product identifier or tag is not this program's
        ShortReceive = 11, // fewer bytes than a whole record arrived in time
        ShortSend = 12, // the request could not be sent whole
        NotAccepted = 13, // the remote-control reply's accepted flag is clear
    };

    // Asks the image-sharing server at address (dotted IPv4) for its record (TCP port 60002):
    // record is sent with this program's product identifier and replaced by the reply. 0 with a
    // whole reply that carries the identifier; otherwise the step that failed (record may then
    // hold part of a reply).
    virtual int queryImageSharingServer(const QString &address, ImageSharingServerInfo &record) = 0;
    // One remote-control message to the image-sharing server at address (TCP port 60001):
    // message is sent and, with 0, replaced by the server's accepted reply. Otherwise the step
    // that failed, and message is left as it was sent.
    virtual int sendRemoteControl(const QByteArray &address, RemoteControlMessage &message) = 0;
    // Refreshes a wireless camera's discovery record from its "/cgi-bin/admin/cgiDiscover.cgi".
    virtual bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) = 0;
    // One GET of a wireless camera's CGI program (register access): the answer's body, or a
    // null string when the camera did not answer in time, refused the account or failed.
    virtual QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target)
        = 0;
    // A scan for image-sharing servers' announcements (UDP port 60000), not yet started; null
    // when none can be made.
    virtual std::unique_ptr<DIPThread> openImageSharingScan() = 0;
    // The socket of one wireless camera search (UDP port 3455); null when none can be opened.
    virtual std::unique_ptr<RV300Discover> openWirelessDiscovery() = 0;
    // The machine's network adapters that are up; nullopt when they cannot be read.
    virtual std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() = 0;
};
