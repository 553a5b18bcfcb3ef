/*
 * Hands the secret itself to the Secret Service and gives the caller only a fixed marker to keep.
 * Storing and looking up pass the same two attributes, application and context, so the context
 * alone tells one entry's secret from another's. Both check for a session bus first, and no state
 * is held between calls.
 */
#include "KeyringSecrets.h"

#include "Log.h"

#include <QByteArray>
#include <QFileInfo>

// glib names a struct member "signals", which Qt keeps as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <cstdlib>

namespace kx::platform {
namespace {

// The attribute names must match those passed to the store and lookup calls; the entry with the
// null name ends the table.
const SecretSchema *schema()
{
    static const SecretSchema kSchema = { "org.kestrix4k.Secret", SECRET_SCHEMA_NONE,
        {
            { "application", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "context", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    return &kSchema;
}

constexpr const char *kApplication = "Kestrix4K";

void logAndFree(GError *error, const char *what)
{
    if (!error)
        return;
    qCDebug(kxPlatform, "session keyring: %s failed: %s", what, error->message);
    g_error_free(error);
}

} // namespace

KeyringSecrets::KeyringSecrets() = default;

// A variable that is set but empty counts as missing. With XDG_RUNTIME_DIR=/run/user/1000 the path
// tested is /run/user/1000/bus.
bool KeyringSecrets::sessionBusAvailable()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime
        && QFileInfo(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus")).exists();
}

QString KeyringSecrets::protect(const QString &context, const QString &secret)
{
    if (!sessionBusAvailable())
        return {};
    const QByteArray contextText = context.toUtf8();
    const QByteArray secretText = secret.toUtf8();
    const QByteArray label = QByteArrayLiteral("Kestrix4K: ") + contextText;
    GError *error = nullptr;
    // Storing again under the same attributes replaces the item instead of adding a second one.
    // The last null ends the attribute list.
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT,
        label.constData(), secretText.constData(), nullptr, &error, "application", kApplication,
        "context", contextText.constData(), nullptr);
    logAndFree(error, "store");
    return stored ? QString::fromLatin1(kMarker) : QString();
}

std::optional<QString> KeyringSecrets::reveal(const QString &context, const QString &stored)
{
    if (!isProtectedForm(stored) || !sessionBusAvailable())
        return std::nullopt;
    const QByteArray contextText = context.toUtf8();
    GError *error = nullptr;
    gchar *secret = secret_password_lookup_sync(schema(), nullptr, &error, "application",
        kApplication, "context", contextText.constData(), nullptr);
    logAndFree(error, "lookup");
    // Null also means that no item matched; error is then unset and nothing was logged.
    if (!secret)
        return std::nullopt;
    const QString value = QString::fromUtf8(secret);
    // Clears the buffer before freeing it, so the copy into value has to come first.
    secret_password_free(secret);
    return value;
}

bool KeyringSecrets::isProtectedForm(const QString &stored) const
{
    return stored == QLatin1String(kMarker);
}

} // namespace kx::platform
