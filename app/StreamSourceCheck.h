#pragma once

#include <QByteArray>

// Checks on the parts of a stream source that arrive from the network (an image-sharing server's
// record, a wireless camera's discovery answer) before they become "rtsp://host:port/path" or the
// host of a request: a peer must not be able to add credentials, another path or a query.
namespace StreamSourceCheck {

// An IPv4 address in dotted form or a host name (letters, digits and '-' in dot-separated labels
// of 1 to 63 characters, at most 253 in all).
bool isHost(const QByteArray &text);
// A relative stream path: segments of letters, digits, '.', '_' and '-' separated by single '/',
// none of them "." or "..", at most 31 characters.
bool isStreamPath(const QByteArray &text);
// A TCP port, 1 to 65535.
bool isPort(quint32 port);
// A decimal port text naming a TCP port.
bool isPortText(const QByteArray &text);

} // namespace StreamSourceCheck
