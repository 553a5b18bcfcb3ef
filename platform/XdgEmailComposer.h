#pragma once

#include "IMailComposer.h"

#include <QString>

namespace kx::platform {

// The desktop's mail program through xdg-email: one "--attach <path>" per file, as an argument
// list (no shell, no mailto link carrying the files). xdg-email may stay running while the mail
// program is open; still running after waitMs counts as shown, and it is never killed.
class XdgEmailComposer : public IMailComposer
{
public:
    explicit XdgEmailComposer(QString program = QStringLiteral("xdg-email"), int waitMs = 3000);

    bool compose(const QStringList &attachments) override;

    // The arguments xdg-email gets for these attachments.
    static QStringList argumentsFor(const QStringList &attachments);

private:
    QString m_program;
    int m_waitMs;
};

} // namespace kx::platform
