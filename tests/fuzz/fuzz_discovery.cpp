// Wireless discovery (UDP 3455): one datagram as the search reads it into its 1600-byte buffer,
// then every reader the search hands it to: the tag answer (RV300Discover::isPongForUs,
// parsePongReply, readDiscoverTags, readTagValue), the JSON answer (MainForm::isNV900Header, the
// token check, parseDiscoverReply) and the controller's tag reader MainForm::FindTagValue.
// Caps: the buffer (1599 bytes read, zero-terminated) and each record field's width.
#include "FuzzSupport.h"
#include "app/MainForm.h"
#include "fixtures/NetworkNamespace.h"
#include "netcam/DiscoverReply.h"
#include "netcam/RV300Discover.h"

#include <QVariantMap>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kReplyBytes = 1600; // the search's buffer (app/MainFormWireless.cpp)

RV300Discover *g_discover = nullptr;

// Every field of the record still ends within its width.
void checkTerminated(const DiscoverInfo &record)
{
    const char *bytes = reinterpret_cast<const char *>(&record);
    // The last field ends the record: its last byte is always zero.
    if (bytes[sizeof record - 1] != '\0' || record.from_Mac[sizeof record.from_Mac - 1] != '\0'
        || record.devname[sizeof record.devname - 1] != '\0'
        || record.vidresw[sizeof record.vidresw - 1] != '\0')
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::fuzz::ensureApplication();
    // The search's socket binds UDP 3455: in a network of its own (as root) it takes no datagram
    // meant for a test running beside it.
    kx::test::enterPrivateNetwork();
    // One search with a known token ("00-00-00-00-00-00"), the seeds' "to Mac".
    static RV300Discover discover(
        [](unsigned char *bytes, std::size_t count) { std::memset(bytes, 0, count); });
    discover.sendPingRequest(nullptr, 0);
    g_discover = &discover;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    char buffer[kReplyBytes] = {};
    std::memcpy(buffer, data, std::min(size, kReplyBytes - 1));

    // MainForm::getDiscoverReply's path, in its order.
    DiscoverInfo record;
    if (g_discover->isPongForUs(buffer))
        g_discover->parsePongReply(buffer, &record);
    QVariantMap map;
    if (MainForm::isNV900Header(buffer, &map)) {
        const QVariantMap discover = map.value(QStringLiteral("discover")).toMap();
        (void)g_discover->isTokenForUs(discover.value(QStringLiteral("to_Mac")).toString().toLatin1());
        parseDiscoverReply(discover, &record);
    }
    checkTerminated(record);

    // The tag answer read whatever it says, and the readers with the smallest outputs.
    DiscoverInfo tags;
    readDiscoverTags(buffer, &tags);
    checkTerminated(tags);
    char one[1] = { 'x' };
    readTagValue(buffer, "to Mac", one, sizeof one);
    if (one[0] != 'x' && one[0] != '\0')
        std::abort();
    char value[32] = {};
    MainForm::FindTagValue(buffer, "ip address", value, sizeof value);
    if (value[sizeof value - 1] != '\0')
        std::abort();
    return 0;
}
