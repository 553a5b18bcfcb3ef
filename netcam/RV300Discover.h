#pragma once

#include "netcam/DiscoverInfo.h"
#include "netcam/IP_INFO.h"

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <memory>

class QUdpSocket;

// The socket of one wireless camera search: UDP port 3455, broadcasts allowed, the address
// shareable with other programs. Each ping carries a new random token; only tag answers naming
// the token of the last ping are taken as answers. Opened for one search and closed with it.
class RV300Discover
{
public:
    static constexpr quint16 kPort = 3455;
    // " <discover version=dizade1.3 action=ping_request>\r\n<from Mac>TOKEN</from Mac>\r\n
    // </discover>\r\n\r\n" and its terminating zero.
    static constexpr int kPingBytes = 107;

    // Six random bytes, each 0 to 127. Default: the system's random source (getrandom).
    using RandomBytes = std::function<void(unsigned char *bytes, std::size_t count)>;

    explicit RV300Discover(RandomBytes random = {});
    ~RV300Discover();
    RV300Discover(const RV300Discover &) = delete;
    RV300Discover &operator=(const RV300Discover &) = delete;

    bool isOpen() const { return m_socket != nullptr; }
    const char *currentToken() const { return m_currentToken; }

    // Sends one ping with a new token to port 3455 of each of the count addresses.
    void sendPingRequest(const IP_INFO *list, int count);
    // Waits at most 1 ms for one datagram and reads at most size bytes of it into buffer;
    // *received is its length (or -1 on a read error) and *source its sender's IPv4 address.
    // Without a datagram both are left as they were.
    void receiveReply(char *buffer, int size, int *received, QByteArray *source = nullptr);
    // Whether text is a tag answer to the last ping.
    bool isPongForUs(const char *text) const;
    // Whether a JSON answer names the last ping's token ("to_Mac").
    bool isTokenForUs(const QByteArray &toMac) const;
    // Fills out from a tag answer; missing tags give empty fields, "from_Mac" and "to_Mac" stay
    // empty.
    void parsePongReply(const char *text, DiscoverInfo *out);

    const char *makeRequestToken();
    // Writes "<tag>value</tag>\r\n" at at; returns the new end of the text.
    static char *appendTag(char *at, const char *tag, const char *value);
    static bool readTagValue(const char *text, const char *tag, char *out, std::size_t outSize);

private:
    std::unique_ptr<QUdpSocket> m_socket;
    char m_currentToken[18] = {};
    char m_newToken[18] = {};
    DiscoverInfo m_record;
    RandomBytes m_random;
};
