#pragma once

#include <QByteArray>
#include <QMetaType>
#include <algorithm>
#include <cstddef>
#include <cstring>

// The 2740-byte record of one discovered wireless or network camera. Every field is an 8-bit text,
// NUL-terminated within its width; a longer value is cut. The record is copied whole between its
// holders.
struct DiscoverInfo
{
    char from_Mac[30] = {};
    char to_Mac[30] = {};
    char MAC_address[30] = {};
    char ip_address[30] = {};
    char netmask[30] = {};
    char gateway[30] = {};
    char devname[256] = {};
    char rtsport[256] = {};
    char camconn[256] = {};
    char camprid[256] = {};
    char camvrid[256] = {};
    char clinums[256] = {};
    char wlanmod[32] = {};
    char wlanspd[32] = {};
    char sigstrg[256] = {};
    char vidresw[32] = {};
    char vidresh[32] = {};
    char vidfrrt[256] = {};
    char vidbtrt[256] = {};
    char acctnam[64] = {};
    char acctpwd[64] = {};

    // A field's text, up to its NUL or its width.
    template <std::size_t N> static QByteArray text(const char (&field)[N])
    {
        const void *end = std::memchr(field, 0, N);
        return QByteArray(field, end ? int(static_cast<const char *>(end) - field) : int(N));
    }
    // Writes value into a field, cut to the width minus one and terminated.
    template <std::size_t N> static void setText(char (&field)[N], const QByteArray &value)
    {
        std::memset(field, 0, N);
        std::memcpy(
            field, value.constData(), std::min<std::size_t>(std::size_t(value.size()), N - 1));
    }
};

static_assert(sizeof(DiscoverInfo) == 2740, "DiscoverInfo is a fixed 2740-byte record");
static_assert(offsetof(DiscoverInfo, MAC_address) == 60, "MAC address at 60");
static_assert(offsetof(DiscoverInfo, ip_address) == 90, "address at 90");
static_assert(offsetof(DiscoverInfo, rtsport) == 436, "RTSP port at 436");
static_assert(offsetof(DiscoverInfo, vidresw) == 2036, "width at 2036");
static_assert(offsetof(DiscoverInfo, vidresh) == 2068, "height at 2068");
static_assert(offsetof(DiscoverInfo, acctnam) == 2612, "user name at 2612");
static_assert(offsetof(DiscoverInfo, acctpwd) == 2676, "password at 2676");

Q_DECLARE_METATYPE(DiscoverInfo)
