#pragma once

#include "ISecretStore.h"

#include <QString>
#include <memory>

namespace kx::platform {

// The user's secret store: the session keyring where one answers, otherwise secrets sealed with
// the per-user key file of the settings folder. Reading also takes the form the other one wrote,
// and a plain value of an older file is handed back as it is (isProtectedForm() tells the caller
// to store it again in protected form).
class SecretStore : public ISecretStore
{
public:
    // The keyring of the session, with the key file in keyFolder as the fallback.
    explicit SecretStore(const QString &keyFolder);
    // Given stores (tests); keyring may be null.
    SecretStore(std::unique_ptr<ISecretStore> keyring, std::unique_ptr<ISecretStore> local);
    ~SecretStore() override;

    QString protect(const QString &context, const QString &secret) override;
    // A text in neither protected form is an old plain value and is returned unchanged.
    std::optional<QString> reveal(const QString &context, const QString &stored) override;
    bool isProtectedForm(const QString &stored) const override;

private:
    std::unique_ptr<ISecretStore> m_keyring;
    std::unique_ptr<ISecretStore> m_local;
};

} // namespace kx::platform
