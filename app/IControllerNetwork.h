#pragma once

#include "netcam/DiscoverInfo.h"
#include "netcam/ImageSharingServerInfo.h"
#include "netcam/WirelessRegisterRequest.h"
#include "platform/INetworkAdapters.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class RV300Discover;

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

    // Asks the image-sharing server at address for its record (TCP port 60002). 0 with record
    // filled; 1 to 12 name the step that failed.
    virtual int queryImageSharingServer(const QString &address, ImageSharingServerInfo &record) = 0;
    // One remote-control message to the image-sharing server at address (TCP port 60001).
    // 0 when the server took it.
    virtual int sendRemoteControl(const QByteArray &address, int command, int value) = 0;
    // Refreshes a wireless camera's discovery record from its "/cgi-bin/admin/cgiDiscover.cgi".
    virtual bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) = 0;
    // One GET of a wireless camera's CGI program (register access): the answer's body, or a
    // null string when the camera did not answer in time, refused the account or failed.
    virtual QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target)
        = 0;
    // Shows the list of image-sharing servers (saved or searched).
    virtual void showImageSharingList() = 0;
    // The socket of one wireless camera search (UDP port 3455); null when none can be opened.
    virtual std::unique_ptr<RV300Discover> openWirelessDiscovery() = 0;
    // The machine's network adapters that are up; nullopt when they cannot be read.
    virtual std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() = 0;
};
