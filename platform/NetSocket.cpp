/*
 * Wraps one IPv4 socket descriptor and the system calls on it. The descriptor sits in the atomic
 * m_fd, where -1 means none, so shutdown() or close() can be called while another thread uses the
 * object. connectTcp() and bindAny(), which listenTcp() and bindUdp() build on, first close
 * whatever the object held and store the new descriptor at once, so an early return leaves it to
 * close() or the destructor. Addresses are in host order at the interface and turned to network
 * order just around the system calls.
 */
#include "platform/NetSocket.h"

#include "platform/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// Splits milliseconds into whole seconds and the rest in microseconds: 2500 gives 2 s and 500000
// us.
timeval timeoutOf(int waitMs)
{
    timeval tv {};
    tv.tv_sec = waitMs / 1000;
    tv.tv_usec = (waitMs % 1000) * 1000;
    return tv;
}

bool setBlocking(int fd, bool blocking)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    return fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool reuseAddress(int fd)
{
    const int on = 1;
    return setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
}

// Reads errno, so it has to run directly after the failed call, before anything that may change
// errno.
void setError(QByteArray *errorText, const char *step)
{
    if (errorText)
        *errorText = QByteArray(step) + QByteArrayLiteral(": ") + QByteArray(std::strerror(errno));
}

} // namespace

NetSocket::~NetSocket()
{
    close();
}

// The exchange leaves -1 in other, so just one of the two objects closes the descriptor.
NetSocket::NetSocket(NetSocket &&other) noexcept
    : m_fd(other.m_fd.exchange(-1))
{ }

NetSocket &NetSocket::operator=(NetSocket &&other) noexcept
{
    // Without this check a self-assignment would close the object's own socket.
    if (this != &other) {
        close();
        m_fd = other.m_fd.exchange(-1);
    }
    return *this;
}

NetSocket::ConnectResult NetSocket::connectTcp(const QByteArray &address, quint16 port, int waitMs)
{
    close();
    quint32 host = 0;
    const bool dotted = parseDotted(address, &host);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return CannotCreate;
    m_fd = fd;
    const int on = 1;
    if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        return CannotSetNoDelay;
    if (!setBlocking(fd, false))
        return CannotSetNonBlocking;
    // Looked at only after the socket is set up, so a failure of those steps is reported ahead of
    // a malformed address.
    if (!dotted) {
        qCWarning(kxPlatform, "connect: the address is no dotted IPv4 address");
        return NoConnectionInTime;
    }
    sockaddr_in peer {};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(host);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&peer), sizeof peer) != 0) {
        // A non-blocking connect normally reports EINPROGRESS; any other error means the attempt
        // is already over.
        if (errno != EINPROGRESS)
            return ConnectionFailed;
        pollfd wait { fd, POLLOUT, 0 };
        int ready;
        do
            ready = ::poll(&wait, 1, waitMs);
        while (ready < 0 && errno == EINTR);
        if (ready <= 0)
            return NoConnectionInTime;
        // Writable only means that the attempt has ended, well or badly; SO_ERROR holds the
        // outcome, 0 for a connection.
        int pending = 0;
        socklen_t length = sizeof pending;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) != 0 || pending != 0)
            return ConnectionFailed;
    }
    // The time-outs set below act on blocking calls only; a non-blocking socket would return at
    // once instead of waiting.
    if (!setBlocking(fd, true))
        return CannotSetBlocking;
    // A waitMs of 0 would give a zero timeval, which the socket options take as no time-out.
    const timeval tv = timeoutOf(waitMs);
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
        return CannotSetReceiveTimeout;
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
        return CannotSetSendTimeout;
    return Connected;
}

bool NetSocket::bindAny(int type, quint16 port, QByteArray *errorText)
{
    close();
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        setError(errorText, "socket");
        return false;
    }
    m_fd = fd;
    // Must come before bind() to have an effect on it. Its result is not looked at; bind() decides
    // whether the port can be had.
    reuseAddress(fd);
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        // The text is made before close(), which could overwrite errno.
        setError(errorText, "bind");
        close();
        return false;
    }
    return true;
}

bool NetSocket::listenTcp(quint16 port, int backlog, QByteArray *errorText)
{
    if (!bindAny(SOCK_STREAM, port, errorText))
        return false;
    if (::listen(m_fd.load(), backlog) != 0) {
        setError(errorText, "listen");
        close();
        return false;
    }
    return true;
}

NetSocket NetSocket::accept(quint32 *peerAddress)
{
    sockaddr_in peer {};
    socklen_t length = sizeof peer;
    int fd;
    do
        fd = ::accept4(m_fd.load(), reinterpret_cast<sockaddr *>(&peer), &length, SOCK_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    // peerAddress is left untouched on this path.
    if (fd < 0)
        return NetSocket();
    if (peerAddress)
        *peerAddress = peer.sin_family == AF_INET ? ntohl(peer.sin_addr.s_addr) : 0;
    return NetSocket(fd);
}

bool NetSocket::bindUdp(quint16 port, QByteArray *errorText)
{
    return bindAny(SOCK_DGRAM, port, errorText);
}

bool NetSocket::setTimeouts(int waitMs)
{
    const timeval tv = timeoutOf(waitMs);
    const int fd = m_fd.load();
    return setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0
        && setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

qint64 NetSocket::send(const void *data, std::size_t size)
{
    ssize_t sent;
    do
        sent = ::send(m_fd.load(), data, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
}

// Even with waitAll fewer than size bytes can come back, when the stream ends or the time-out
// strikes after some have arrived.
qint64 NetSocket::receive(void *data, std::size_t size, bool waitAll)
{
    ssize_t received;
    do
        received = ::recv(m_fd.load(), data, size, waitAll ? MSG_WAITALL : 0);
    while (received < 0 && errno == EINTR);
    return received;
}

qint64 NetSocket::receiveWithin(void *data, std::size_t size, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole call: a peer that sends single bytes cannot stretch the wait, as
    // a time-out per receive would allow. The steady clock keeps changes of the system time out of
    // it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    auto *bytes = static_cast<char *>(data);
    std::size_t got = 0;
    while (got < size) {
        const auto leftMs
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                  .count();
        // The rest is cut to whole milliseconds, so the loop ends once less than 1 ms is left; a
        // waitMs of 0 returns 0 without reading.
        if (leftMs <= 0)
            break;
        pollfd readable { m_fd.load(), POLLIN, 0 };
        const int ready = ::poll(&readable, 1, int(leftMs));
        if (ready == 0)
            break;
        // MSG_DONTWAIT keeps recv from blocking past the deadline if the data poll saw is gone. A
        // failed poll is mapped to -1 so that both calls share the errno handling below.
        const ssize_t received
            = ready < 0 ? -1 : ::recv(m_fd.load(), bytes + got, size - got, MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            // Bytes already received are handed over rather than lost to the error. A time-out
            // before the first byte gives 0, the same as an ended stream.
            return got > 0 ? qint64(got) : -1;
        }
        if (received == 0)
            break;
        got += std::size_t(received);
    }
    return qint64(got);
}

qint64 NetSocket::receiveDatagram(void *data, std::size_t size, quint32 *sourceAddress)
{
    sockaddr_in source {};
    socklen_t length = sizeof source;
    ssize_t received;
    do
        received = ::recvfrom(
            m_fd.load(), data, size, 0, reinterpret_cast<sockaddr *>(&source), &length);
    while (received < 0 && errno == EINTR);
    // 0 stands for no known source, as after a failed receive.
    if (sourceAddress)
        *sourceAddress
            = received >= 0 && source.sin_family == AF_INET ? ntohl(source.sin_addr.s_addr) : 0;
    return received;
}

void NetSocket::shutdown()
{
    const int fd = m_fd.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void NetSocket::close()
{
    // Taking the descriptor out and storing -1 in one step makes a second close() do nothing, even
    // from another thread; closing twice could hit a number the system has since given to another
    // file.
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

QByteArray NetSocket::dottedText(quint32 address)
{
    in_addr in {};
    in.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in, text, sizeof text);
    return QByteArray(text);
}

bool NetSocket::parseDotted(const QByteArray &text, quint32 *address)
{
    in_addr in {};
    if (text.size() >= INET_ADDRSTRLEN || ::inet_pton(AF_INET, text.constData(), &in) != 1)
        return false;
    if (address)
        *address = ntohl(in.s_addr);
    return true;
}

} // namespace kx::platform
