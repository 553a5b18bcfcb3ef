#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <cstddef>

namespace kx::platform {

// One IPv4 socket, closed with the object. Short exchanges with other running copies of the
// program use it: a TCP client that connects with a bounded wait, a TCP listener and a UDP
// receiver that another thread wakes with shutdown() (a plain close does not wake a blocked
// accept or receive). Every send is made with MSG_NOSIGNAL: a peer that went away gives an error,
// never a SIGPIPE.
class NetSocket
{
public:
    // Steps of a client connection that can fail, with the numbers both exchanges report.
    enum ConnectResult : int {
        Connected = 0,
        CannotCreate = 1,
        CannotSetNoDelay = 2,
        CannotSetNonBlocking = 3,
        NoConnectionInTime = 4, // also: the address is no dotted IPv4 address
        ConnectionFailed = 5,
        CannotSetBlocking = 6,
        CannotSetReceiveTimeout = 8,
        CannotSetSendTimeout = 9,
    };

    NetSocket() = default;
    ~NetSocket();
    NetSocket(NetSocket &&other) noexcept;
    NetSocket &operator=(NetSocket &&other) noexcept;
    NetSocket(const NetSocket &) = delete;
    NetSocket &operator=(const NetSocket &) = delete;

    bool isOpen() const { return m_fd.load() >= 0; }

    // A TCP connection to address (dotted IPv4) and port: non-blocking connect, at most waitMs
    // for it, back to blocking with receive and send time-outs of waitMs each.
    ConnectResult connectTcp(const QByteArray &address, quint16 port, int waitMs);
    // A listening TCP socket on every local address (SO_REUSEADDR). False when it cannot be made;
    // errorText then says which step failed.
    bool listenTcp(quint16 port, int backlog, QByteArray *errorText = nullptr);
    // The next connection of a listening socket, with its peer's address in host order. A closed
    // socket when the listener was shut down or failed.
    NetSocket accept(quint32 *peerAddress);
    // A UDP socket bound to every local address at port (SO_REUSEADDR).
    bool bindUdp(quint16 port, QByteArray *errorText = nullptr);

    // Receive and send time-outs of an accepted connection.
    bool setTimeouts(int waitMs);

    // Sends all size bytes in one call: the bytes sent, -1 on error.
    qint64 send(const void *data, std::size_t size);
    // One receive of at most size bytes: the bytes received, 0 at the end of the stream (or
    // after shutdown), -1 on error or time-out. waitAll: wait for size bytes until the time-out.
    qint64 receive(void *data, std::size_t size, bool waitAll = false);
    // Receives until size bytes are in, the stream ends (or the socket is shut down) or waitMs
    // have passed since the call, however the bytes are split: the bytes received, -1 on an
    // error before any byte.
    qint64 receiveWithin(void *data, std::size_t size, int waitMs);
    // One datagram of at most size bytes and its source address in host order.
    qint64 receiveDatagram(void *data, std::size_t size, quint32 *sourceAddress);

    // Wakes whatever waits on the socket in another thread; the socket stays allocated until
    // close() or the destructor, so its number cannot be reused meanwhile.
    void shutdown();
    void close();

    // Dotted IPv4 text of an address in host order, and the reverse (false for anything else).
    static QByteArray dottedText(quint32 address);
    static bool parseDotted(const QByteArray &text, quint32 *address);

private:
    explicit NetSocket(int fd)
        : m_fd(fd)
    { }
    // A socket of type bound to every local address at port (SO_REUSEADDR).
    bool bindAny(int type, quint16 port, QByteArray *errorText);

    std::atomic<int> m_fd { -1 };
};

} // namespace kx::platform
