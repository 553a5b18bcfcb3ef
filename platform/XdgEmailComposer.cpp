#include "XdgEmailComposer.h"

#include "Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace kx::platform {

XdgEmailComposer::XdgEmailComposer(QString program, int waitMs)
    : m_program(std::move(program))
    , m_waitMs(waitMs)
{ }

QStringList XdgEmailComposer::argumentsFor(const QStringList &attachments)
{
    QStringList arguments;
    for (const QString &file : attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    return arguments;
}

bool XdgEmailComposer::compose(const QStringList &attachments)
{
    auto *process = new QProcess;
    process->setProgram(m_program);
    process->setArguments(argumentsFor(attachments));
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QIODevice::NotOpen);
    if (!process->waitForStarted(m_waitMs)) {
        qCWarning(kxPlatform, "mail: %s did not start: %s", qUtf8Printable(m_program),
            qUtf8Printable(process->errorString()));
        delete process;
        return false;
    }
    if (process->waitForFinished(m_waitMs)) {
        const bool shown
            = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        if (!shown)
            qCWarning(kxPlatform, "mail: %s ended with %d: %s", qUtf8Printable(m_program),
                process->exitCode(), process->readAllStandardError().trimmed().constData());
        delete process;
        return shown;
    }
    // Still running: the mail program is showing the mail. Deleting the QProcess would kill it,
    // so it is handed to the application's thread and deleted once it ends by itself.
    qCInfo(kxPlatform, "mail: %s still running; the mail is taken as shown",
        qUtf8Printable(m_program));
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        process, &QObject::deleteLater);
    if (QCoreApplication *app = QCoreApplication::instance())
        process->moveToThread(app->thread());
    return true;
}

} // namespace kx::platform
