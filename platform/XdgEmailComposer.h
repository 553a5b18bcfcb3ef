#pragma once

#include "IMailComposer.h"

#include <QString>

namespace kx::platform {

// The desktop's mail program through xdg-email: one "--attach <path>" per file, as an argument
// list (no shell, no mailto link carrying the files). xdg-email may stay running while the mail
// program is open, and where there is none it may take seconds to give up: still running after
// waitMs counts as shown for the caller's wait, it is never killed, and its exit status is still
// read when it ends, so that a late failure reaches the user.
class XdgEmailComposer : public IMailComposer
{
public:
    explicit XdgEmailComposer(QString program = QStringLiteral("xdg-email"), int waitMs = 3000);

    bool compose(const QStringList &attachments, LateFailure failedLater) override;

    // The arguments xdg-email gets for these attachments.
    static QStringList argumentsFor(const QStringList &attachments);

private:
    QString m_program;
    int m_waitMs;
};

} // namespace kx::platform
