#pragma once

#include "platform/ISecretStore.h"

#include <QMap>

namespace kx::test {

// A secret store in memory, as a session keyring behaves: the settings file gets a reference
// ("sealed:N"), the secret stays here. works = false makes protect() fail.
class FakeSecretStore : public kx::platform::ISecretStore
{
public:
    QString protect(const QString &context, const QString &secret) override
    {
        if (!works)
            return {};
        const QString reference = QStringLiteral("sealed:%1").arg(m_items.size());
        m_items.insert(reference, { context, secret });
        return reference;
    }
    std::optional<QString> reveal(const QString &context, const QString &stored) override
    {
        if (!isProtectedForm(stored))
            return stored; // an old plain value
        const auto item = m_items.constFind(stored);
        if (item == m_items.cend() || item->first != context)
            return std::nullopt;
        return item->second;
    }
    bool isProtectedForm(const QString &stored) const override
    {
        return stored.startsWith(QLatin1String("sealed:"));
    }

    bool works = true;

private:
    QMap<QString, QPair<QString, QString>> m_items;
};

} // namespace kx::test
