#pragma once

#include <QString>
#include <optional>

namespace kx::platform {

// Keeps a secret (a camera account's password) so that only the same user can read it back. What
// a settings file holds is the text protect() returns; the secret itself never reaches the file.
class ISecretStore
{
public:
    virtual ~ISecretStore() = default;

    // The text to keep in place of secret. context names the entry the secret belongs to (file
    // and group); a protected text is only readable again under the same context. Empty when the
    // secret could not be protected: the caller then keeps nothing.
    virtual QString protect(const QString &context, const QString &secret) = 0;

    // The secret behind a text protect() returned for context; nullopt when it cannot be read
    // back (another user's or machine's value, a damaged text, a keyring that is gone).
    virtual std::optional<QString> reveal(const QString &context, const QString &stored) = 0;

    // Whether stored has this store's protected form (and is no plain old value).
    virtual bool isProtectedForm(const QString &stored) const = 0;
};

} // namespace kx::platform
