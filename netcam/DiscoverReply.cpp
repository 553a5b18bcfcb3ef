/*
 * Fills a camera record from either of two answer forms, a tagged text or a map of values.
 * readDiscoverTags passes its fields through readTagValue, while parseDiscoverReply goes through
 * discoverValueText and DiscoverInfo::setText. Both take the width from the field's array type, so
 * a field read from both forms needs a line in each list.
 */
#include "netcam/DiscoverReply.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>

bool readTagValue(const char *text, const char *tag, char *out, std::size_t outSize)
{
    if (!text || !tag || !*tag || !out || outSize == 0)
        return false;
    const std::size_t tagLength = std::strlen(tag);
    for (const char *at = std::strchr(text, '<'); at; at = std::strchr(at + 1, '<')) {
        // The '>' must follow at once, so "ip address" does not match "<ip address2>". The
        // character after the tag is read only once the whole tag has matched, which keeps the
        // access inside text.
        if (std::strncmp(at + 1, tag, tagLength) != 0 || at[tagLength + 1] != '>')
            continue;
        const char *value = at + tagLength + 2;
        while (*value == ' ')
            ++value;
        const char *end = std::strchr(value, '<');
        if (!end)
            end = value + std::strlen(value);
        // A value of spaces alone was already skipped by the loop above, so end equals value here
        // and the result is an empty text, still reported as found.
        while (end > value && end[-1] == ' ')
            --end;
        // One byte stays free for the terminator: a 30-byte field takes at most 29.
        const std::size_t length = std::min(std::size_t(end - value), outSize - 1);
        std::memcpy(out, value, length);
        out[length] = '\0';
        return true;
    }
    return false;
}

void readDiscoverTags(const char *text, DiscoverInfo *record)
{
    if (!text || !record)
        return;
    // The reference keeps the array type; through a plain pointer, sizeof would give the pointer's
    // size instead of the field's width.
    const auto read
        = [text](auto &field, const char *tag) { readTagValue(text, tag, field, sizeof field); };
    read(record->MAC_address, "MAC address");
    read(record->ip_address, "ip address");
    read(record->netmask, "netmask");
    read(record->gateway, "gateway");
    read(record->devname, "devname");
    read(record->rtsport, "rtsport");
    read(record->camconn, "camconn");
    read(record->camprid, "camprid");
    read(record->camvrid, "camvrid");
    read(record->clinums, "clinums");
    read(record->wlanmod, "wlanmod");
    read(record->wlanspd, "wlanspd");
    read(record->sigstrg, "sigstrg");
    read(record->vidresw, "vidresw");
    read(record->vidresh, "vidresh");
    read(record->vidfrrt, "vidfrrt");
    read(record->vidbtrt, "vidbtrt");
    read(record->acctnam, "acctnam");
    read(record->acctpwd, "acctpwd");
}

QByteArray discoverValueText(const QVariant &value)
{
    // JSON numbers arrive as doubles; whole ones are written as "8557", not "8557.0".
    if (value.type() == QVariant::Double) {
        const double number = value.toDouble();
        // Only a number qint64 holds is converted: a peer's 1e300 or -1e19 would make the
        // conversion undefined, and is written as Qt writes it.
        if (std::abs(number) < 9223372036854775808.0 && number == std::trunc(number))
            return QByteArray::number(qint64(number));
    }
    // Fractions, NaN and infinities come here too, as they fail the tests above.
    return value.toString().toUtf8();
}

int parseDiscoverReply(const QVariantMap &map, DiscoverInfo *record)
{
    if (!record)
        return 0;
    // A missing key yields an invalid QVariant, whose text is empty, and setText zeroes the field
    // before copying, so no older value survives.
    const auto put = [&map](auto &field, const char *key) {
        DiscoverInfo::setText(field, discoverValueText(map.value(QLatin1String(key))));
    };
    put(record->MAC_address, "MAC_address");
    put(record->ip_address, "ip_address");
    put(record->netmask, "netmask");
    put(record->gateway, "gateway");
    put(record->devname, "devname");
    put(record->rtsport, "rtsport");
    put(record->camconn, "camconn");
    put(record->camprid, "camprid");
    put(record->camvrid, "camvrid");
    put(record->clinums, "clinums");
    put(record->wlanmod, "wlanmod");
    put(record->wlanspd, "wlanspd");
    put(record->sigstrg, "sigstrg");
    put(record->vidresw, "vidresw");
    put(record->vidresh, "vidresh");
    put(record->vidfrrt, "vidfrrt");
    put(record->vidbtrt, "vidbtrt");
    put(record->acctnam, "acctnam");
    put(record->acctpwd, "acctpwd");
    return 0;
}
