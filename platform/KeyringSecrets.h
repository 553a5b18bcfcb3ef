#pragma once

#include "ISecretStore.h"

#include <QString>

namespace kx::platform {

// Secrets kept by the session keyring (the Secret Service, through libsecret). The settings file
// holds only the marker "secret-service:v1"; the keyring item is found again by the application
// name and the context. Used only where a session bus is at hand: without one nothing is tried,
// so no bus is started on the user's behalf.
class KeyringSecrets : public ISecretStore
{
public:
    static constexpr const char *kMarker = "secret-service:v1";

    KeyringSecrets();

    // Whether a session bus address is known (DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus).
    // Whether a keyring answers there shows with the first request.
    static bool sessionBusAvailable();

    QString protect(const QString &context, const QString &secret) override;
    std::optional<QString> reveal(const QString &context, const QString &stored) override;
    bool isProtectedForm(const QString &stored) const override;
};

} // namespace kx::platform
