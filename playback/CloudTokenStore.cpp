/*
 * Moves sign-in values between the settings file and the caller, with the secret store in between;
 * no token is held here. A value is stored and read back under the same context text. load() also
 * rewrites values it finds in clear, so it can change the file, while save() protects everything
 * before it opens the file, so a failure there leaves earlier entries as they were.
 */
#include "playback/CloudTokenStore.h"

#include "platform/Log.h"

#include <QSettings>

namespace {

const QString kTokenKey = QStringLiteral("access_token");
const QString kUidKey = QStringLiteral("uid");

} // namespace

CloudTokenStore::CloudTokenStore(std::function<std::unique_ptr<QSettings>()> settings,
    std::shared_ptr<kx::platform::ISecretStore> secrets)
    : m_settings(std::move(settings))
    , m_secrets(std::move(secrets))
{ }

QString CloudTokenStore::groupOf(int service)
{
    return service == 0 ? QStringLiteral("GD_UserData") : QStringLiteral("DB_UserData");
}

// For service 1 and "uid" this gives "Kestrix4K.conf/DB_UserData/uid"; reveal() gets the same text
// that protect() got.
QString CloudTokenStore::contextOf(int service, const QString &key) const
{
    return QStringLiteral("Kestrix4K.conf/") + groupOf(service) + QLatin1Char('/') + key;
}

// Looks for the key alone: a value that cannot be read back still counts, and load() then gives an
// empty token.
bool CloudTokenStore::hasToken(int service) const
{
    const std::unique_ptr<QSettings> settings = m_settings();
    settings->beginGroup(groupOf(service));
    return settings->childKeys().contains(kTokenKey);
}

QString CloudTokenStore::readValue(QSettings &settings, int service, const QString &key)
{
    const QString stored = settings.value(groupOf(service) + QLatin1Char('/') + key).toString();
    if (stored.isEmpty())
        return QString();
    const std::optional<QString> value = m_secrets->reveal(contextOf(service, key), stored);
    if (!value) {
        qCWarning(kxPlayback, "cloud sign-in: the stored %s of %s cannot be read back",
            qUtf8Printable(key), qUtf8Printable(groupOf(service)));
        return QString();
    }
    if (!m_secrets->isProtectedForm(stored)) {
        // An older version kept it in clear: from now on the file holds the protected form.
        const QString sealed = m_secrets->protect(contextOf(service, key), *value);
        if (!sealed.isEmpty()) {
            settings.setValue(groupOf(service) + QLatin1Char('/') + key, sealed);
            qCInfo(kxPlayback, "cloud sign-in: the plain %s of %s is now stored protected",
                qUtf8Printable(key), qUtf8Printable(groupOf(service)));
        } else {
            // The clear text leaves the file even when it cannot be protected; the caller still
            // gets the value, for this run.
            settings.remove(groupOf(service) + QLatin1Char('/') + key);
            qCWarning(kxPlayback,
                "cloud sign-in: the plain %s of %s could not be protected and "
                "was removed from the settings file",
                qUtf8Printable(key), qUtf8Printable(groupOf(service)));
        }
        settings.sync();
    }
    return *value;
}

CloudTokenStore::UserData CloudTokenStore::load(int service)
{
    const std::unique_ptr<QSettings> settings = m_settings();
    UserData data;
    data.token = readValue(*settings, service, kTokenKey);
    if (service != 0)
        data.uid = readValue(*settings, service, kUidKey);
    return data;
}

bool CloudTokenStore::save(int service, const UserData &data)
{
    const QString token = m_secrets->protect(contextOf(service, kTokenKey), data.token);
    const QString uid
        = service == 0 ? QString() : m_secrets->protect(contextOf(service, kUidKey), data.uid);
    // An empty result means protect() failed; the file store needs both values, so one failure
    // drops the pair.
    if (token.isEmpty() || (service != 0 && uid.isEmpty())) {
        qCWarning(kxPlayback,
            "cloud sign-in: the secret store could not protect the sign-in of %s;"
            " it is kept for this run only",
            qUtf8Printable(groupOf(service)));
        return false;
    }
    const std::unique_ptr<QSettings> settings = m_settings();
    settings->beginGroup(groupOf(service));
    settings->setValue(kTokenKey, token);
    if (service != 0)
        settings->setValue(kUidKey, uid);
    settings->endGroup();
    // Needed before status(): a write error shows up there once the file has been written.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void CloudTokenStore::remove(int service)
{
    const std::unique_ptr<QSettings> settings = m_settings();
    settings->remove(groupOf(service));
    settings->sync();
}
