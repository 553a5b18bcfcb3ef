/*
 * Puts two secret stores behind one interface. Writing tries the keyring first and falls back to
 * the local store; reading lets isProtectedForm() pick the store that opens the text. Either
 * pointer may be null and is tested before use.
 */
#include "SecretStore.h"

#include "KeyringSecrets.h"
#include "LocalKeySecrets.h"

namespace kx::platform {

SecretStore::SecretStore(const QString &keyFolder)
    : SecretStore(std::make_unique<KeyringSecrets>(), std::make_unique<LocalKeySecrets>(keyFolder))
{ }

SecretStore::SecretStore(std::unique_ptr<ISecretStore> keyring, std::unique_ptr<ISecretStore> local)
    : m_keyring(std::move(keyring))
    , m_local(std::move(local))
{ }

SecretStore::~SecretStore() = default;

QString SecretStore::protect(const QString &context, const QString &secret)
{
    if (m_keyring) {
        const QString stored = m_keyring->protect(context, secret);
        // An empty result counts as a refusal, so the local store gets its turn.
        if (!stored.isEmpty())
            return stored;
    }
    return m_local ? m_local->protect(context, secret) : QString();
}

std::optional<QString> SecretStore::reveal(const QString &context, const QString &stored)
{
    // The matching store's answer is final: if its reveal fails, the other is not tried.
    if (m_keyring && m_keyring->isProtectedForm(stored))
        return m_keyring->reveal(context, stored);
    if (m_local && m_local->isProtectedForm(stored))
        return m_local->reveal(context, stored);
    return stored;
}

bool SecretStore::isProtectedForm(const QString &stored) const
{
    return (m_keyring && m_keyring->isProtectedForm(stored))
        || (m_local && m_local->isProtectedForm(stored));
}

} // namespace kx::platform
