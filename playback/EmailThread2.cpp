#include "playback/EmailThread2.h"

#include "platform/Log.h"

EmailThread2::EmailThread2(const QStringList &names, const QDir &folder,
    std::shared_ptr<kx::platform::IMailComposer> composer,
    kx::platform::IMailComposer::LateFailure failedLater)
    : m_names(names)
    , m_folder(folder)
    , m_composer(std::move(composer))
    , m_failedLater(std::move(failedLater))
{ }

void EmailThread2::run()
{
    QStringList paths;
    for (const QString &name : m_names)
        paths << m_folder.absoluteFilePath(name);
    // A mail that could not carry every file is not sent half-filled: the user is told instead.
    m_attachFailed = !m_composer || !m_composer->compose(paths, m_failedLater);
    if (m_attachFailed) {
        qCWarning(kxPlayback, "EmailThread2: the mail program did not take the mail (%d files)",
            int(paths.size()));
        emit EmailErrorMessage();
    }
    emit EmailFinishProcess();
}
