#pragma once

#include "platform/ISecretStore.h"

#include <QByteArray>
#include <QString>

// The saved accounts of wireless and network cameras: "RV300_PWD.ini" in the settings folder.
// Group "RV300PWD_INFO" key "PWDNumber" counts the cameras with a saved password; one group per
// camera, named by its MAC address text, holds "AccName" (plain) and "UserPwd", the password in the
// protected form of the secret store. A plain password of an older file is still read, and stored
// again protected when it is.
class WirelessAccountFile
{
public:
    static constexpr const char *kFileName = "RV300_PWD.ini";

    struct Account
    {
        QString name;
        QString password;
    };

    // folder: the settings folder (with or without a trailing '/'); secrets: borrowed.
    WirelessAccountFile(const QByteArray &folder, kx::platform::ISecretStore &secrets);

    // Whether mac can name a camera's group: 1 to 29 hex digits, ':' and '-'. Texts that come from
    // the network may hold anything else; they are not written into the file.
    static bool isCameraGroup(const QString &mac);

    // "PWDNumber"; written as "0" first when missing; an unreadable number counts as 0.
    int count();
    // The camera's saved account; empty texts when there is none or it cannot be read back.
    Account read(const QString &mac);
    // Saves the camera's account; "PWDNumber" grows when the camera had no password yet. False
    // when nothing could be saved; the password is then not saved at all, never in clear.
    bool write(const QString &mac, const QString &name, const QString &password);

private:
    QString readKey(const QString &group, const char *key);
    bool writeKey(const QString &group, const char *key, const QString &value);
    static QString secretContext(const QString &mac);

    QByteArray m_folder;
    kx::platform::ISecretStore &m_secrets;
};
