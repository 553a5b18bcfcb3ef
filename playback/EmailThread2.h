#pragma once

#include "platform/IMailComposer.h"

#include <QDir>
#include <QStringList>
#include <QThread>
#include <memory>

// One mail request of the capture browser: opens a new mail in the user's mail program with the
// checked files attached, in checking order. It gets the names and the folder by value when it
// is made, so the browser may change its page and its checked set while the mail is prepared.
// A mail program taken as showing the mail may still fail later, after this thread has ended:
// failedLater (may be empty) hears that on the application's thread.
class EmailThread2 : public QThread
{
    Q_OBJECT
public:
    EmailThread2(const QStringList &names, const QDir &folder,
        std::shared_ptr<kx::platform::IMailComposer> composer,
        kx::platform::IMailComposer::LateFailure failedLater = {});

    bool attachFailed() const { return m_attachFailed; }

signals:
    void FinishEmailProcess();
    void EmailErrorMessage();
    void EmailFinishProcess();

protected:
    void run() override;

private:
    const QStringList m_names;
    const QDir m_folder;
    bool m_attachFailed = false;
    std::shared_ptr<kx::platform::IMailComposer> m_composer;
    const kx::platform::IMailComposer::LateFailure m_failedLater;
};
