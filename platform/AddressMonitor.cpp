/*
 * Subscribes to the kernel's rtnetlink address groups and blocks until an address is added or
 * removed, the timeout runs out or the wait fails. start() has to succeed first, since
 * waitForChange() returns Failed without a socket. The socket stays in socket_ until the
 * destructor closes it, so a second start() changes nothing.
 */
#include "AddressMonitor.h"

#include <cerrno>
#include <chrono>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kx::platform {

AddressMonitor::~AddressMonitor()
{
    if (socket_ >= 0)
        ::close(socket_);
}

int AddressMonitor::start()
{
    if (socket_ >= 0)
        return 0;
    // Non-blocking, so that the inner loop of waitForChange() ends with EAGAIN once the queue is
    // empty instead of sleeping in recv past the deadline.
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return errno;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    socket_ = fd;
    return 0;
}

IAddressChangeSource::Wait AddressMonitor::waitForChange(int timeoutMs)
{
    if (socket_ < 0)
        return Wait::Failed;
    using Clock = std::chrono::steady_clock;
    // One fixed deadline for the whole call: with 1000 ms, an unrelated message after 300 ms
    // leaves 700 ms, not a fresh 1000.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    alignas(nlmsghdr) char buffer[8192];
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd descriptor { socket_, POLLIN, 0 };
        // Never negative, which poll would take as waiting without limit.
        const int ready
            = ::poll(&descriptor, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Wait::Failed;
        if (ready == 0)
            return Wait::TimedOut;
        for (;;) {
            const ssize_t length = ::recv(socket_, buffer, sizeof buffer, 0);
            if (length < 0) {
                if (errno == EINTR)
                    continue;
                // The kernel dropped messages for us: something changed.
                if (errno == ENOBUFS)
                    return Wait::Changed;
                break; // EAGAIN: read everything queued
            }
            int remaining = static_cast<int>(length);
            for (auto *message = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(message, remaining);
                 message = NLMSG_NEXT(message, remaining)) {
                // Messages still queued in the socket stay there, so a burst of changes can make
                // the next call return at once.
                if (message->nlmsg_type == RTM_NEWADDR || message->nlmsg_type == RTM_DELADDR)
                    return Wait::Changed;
            }
        }
    }
}

} // namespace kx::platform
