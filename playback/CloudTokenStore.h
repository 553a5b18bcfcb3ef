#pragma once

#include "platform/ISecretStore.h"

#include <QString>
#include <functional>
#include <memory>

class QSettings;

// The cloud services' sign-in kept between runs: group "GD_UserData" (drive, service 0) with the
// key "access_token", group "DB_UserData" (file store, service 1) with "access_token" and "uid",
// in the program's native settings file. The file holds only what the secret store's protect()
// returns; a plain value an older version wrote is read once and stored again protected.
class CloudTokenStore
{
public:
    struct UserData
    {
        QString token;
        QString uid;
    };

    // settings opens the settings file each time it is needed (a default QSettings in the
    // program); secrets protects the values.
    CloudTokenStore(std::function<std::unique_ptr<QSettings>()> settings,
        std::shared_ptr<kx::platform::ISecretStore> secrets);

    static QString groupOf(int service);

    // Whether the service's group holds a key "access_token".
    bool hasToken(int service) const;
    // The stored token (and uid); empty texts for what is missing or cannot be read back.
    UserData load(int service);
    // False when the secret store could not protect a value: nothing is kept then.
    bool save(int service, const UserData &data);
    // Removes the service's group.
    void remove(int service);

private:
    QString readValue(QSettings &settings, int service, const QString &key);
    QString contextOf(int service, const QString &key) const;

    std::function<std::unique_ptr<QSettings>()> m_settings;
    std::shared_ptr<kx::platform::ISecretStore> m_secrets;
};
