#pragma once

#include "ISecretStore.h"

#include <QByteArray>
#include <QString>

namespace kx::platform {

// Secrets sealed with AES-256-GCM under a per-user key. The key is 32 random bytes in the file
// "secret.key" of the given folder, created on first use with access for its owner only (0600).
// A key file that others may read, that is no plain file of this user or that has the wrong size
// is not used: protect() then fails rather than seal with a key that is not private. The key is
// read from its file for each protect() or reveal() and wiped from memory right after; so is
// the plain text of the secret.
//
// Protected form: "aes-gcm:v1:" + Base64(nonce (12 bytes) | cipher text | tag (16 bytes)); the
// context is the additional authenticated data, so a value moved to another entry does not open.
class LocalKeySecrets : public ISecretStore
{
public:
    static constexpr const char *kKeyFileName = "secret.key";
    static constexpr const char *kPrefix = "aes-gcm:v1:";

    explicit LocalKeySecrets(const QString &folder);

    QString protect(const QString &context, const QString &secret) override;
    std::optional<QString> reveal(const QString &context, const QString &stored) override;
    bool isProtectedForm(const QString &stored) const override;

    QString keyFilePath() const;

    // The key as read for one operation; wiped (OPENSSL_cleanse) when it goes.
    class KeyBytes;

private:
    // Reads the key into out, creating the file when missing; false when no private key is at
    // hand. The key is read for every operation and never kept in the object.
    bool key(bool create, KeyBytes &out);

    QString m_folder;
};

} // namespace kx::platform
