// The JSON reader (app/JsonReader) and what the cloud replies take from its tree: the token
// exchange's "access_token", "uid" and "account_id", the account's "name" and "display_name",
// an upload's "id". Cap: kMaxJsonDepth levels of nesting.
#include "FuzzSupport.h"
#include "app/JsonReader.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstdlib>

namespace {

// Walks the whole tree as a reader of it would, and checks that no level is deeper than the cap.
int depthOf(const QVariant &value)
{
    int deepest = 0;
    if (value.type() == QVariant::Map) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            deepest = std::max(deepest, depthOf(it.value()));
        return deepest + 1;
    }
    if (value.type() == QVariant::List) {
        for (const QVariant &item : value.toList())
            deepest = std::max(deepest, depthOf(item));
        return deepest + 1;
    }
    (void)value.toString();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The replies arrive as UTF-8 bodies, decoded by the HTTP client.
    const QString text = QString::fromUtf8(kx::fuzz::bytes(data, size));
    bool parsed = false;
    const QVariant tree = parseJson(text, parsed);
    if (depthOf(tree) > kMaxJsonDepth + 1)
        std::abort();
    const QVariantMap map = tree.toMap();
    for (const char *key : { "access_token", "uid", "account_id", "name", "display_name", "id" })
        (void)map.value(QLatin1String(key)).toString();
    return 0;
}
