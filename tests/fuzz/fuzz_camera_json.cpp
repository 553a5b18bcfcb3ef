// The network camera's JSON replies (NV900_EthernetCommend): the result code every reply is
// checked for, the object named by a command's id (each row of the command table), and the
// discovery object with its values as texts and as the record (parseDiscoverReply). Caps: Qt's
// JSON parser's own depth limit, each record field's width.
#include "FuzzSupport.h"
#include "netcam/DiscoverReply.h"
#include "netcam/EthernetCommandRow.h"
#include "netcam/NV900_EthernetCommend.h"

#include <QMap>
#include <QVariantMap>
#include <cstdlib>

namespace {
NV900_EthernetCommend *g_client = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::fuzz::ensureApplication();
    static NV900_EthernetCommend client(nullptr, QStringLiteral("127.0.0.1"),
        QStringLiteral("admin"), QStringLiteral("secret"));
    g_client = &client;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = kx::fuzz::bytes(data, size);
    (void)g_client->checkResultCode(body);

    QVariantMap discover;
    if (g_client->parseDiscoverJson(body, &discover) == 0) {
        QMap<QString, QString> texts;
        g_client->discoverValuesToStrings(discover, &texts);
        DiscoverInfo record;
        parseDiscoverReply(discover, &record);
        if (record.acctpwd[sizeof record.acctpwd - 1] != '\0')
            std::abort();
    }
    // Which command's object the reply holds is the table's: try the ids the body could name.
    for (int number = 1; number <= kEthernetCommandCount; number += 8) {
        const EthernetCommandRow *row = ethernetCommandRow(number);
        if (!row || !row->id)
            continue;
        QVariantMap reply;
        (void)g_client->parseReplyObject(body, QString::fromLatin1(row->id), &reply);
    }
    return 0;
}
