/*
 * Mails files by running an outside program with one --attach pair per file, and judges from how
 * that run goes whether the mail was shown. compose() blocks its caller for at most two waits, one
 * for the start and one for the end. A run that ends in time is judged at once by its exit status;
 * one that outlasts the wait is reported as shown and judged when it ends, through failedLater.
 */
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
    // Paths are made absolute against this process's working directory: "a.jpg" in /pics gives the
    // two arguments "--attach" and "/pics/a.jpg".
    QStringList arguments;
    for (const QString &file : attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    return arguments;
}

bool XdgEmailComposer::compose(const QStringList &attachments, LateFailure failedLater)
{
    auto *process = new QProcess;
    process->setProgram(m_program);
    process->setArguments(argumentsFor(attachments));
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QIODevice::NotOpen);
    // A false return is the whole report: failedLater is called only after compose() has returned
    // true.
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
    // Still running: the mail program is showing the mail, or xdg-email is slow to find that
    // there is none. Deleting the QProcess would kill it, so it is handed to the application's
    // thread, which hears how it ends and deletes it then.
    qCInfo(kxPlatform, "mail: %s still running; the mail is taken as shown for now",
        qUtf8Printable(m_program));
    // With the process itself as context, the handler runs in whichever thread the process lives
    // in by then. It captures copies, not this, so the composer may be gone when it fires.
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        process,
        [process, program = m_program, failedLater = std::move(failedLater)](
            int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0) {
                qCWarning(kxPlatform, "mail: %s %s %d after all", qUtf8Printable(program),
                    status == QProcess::NormalExit ? "ended with" : "crashed,", code);
                if (failedLater)
                    failedLater();
            }
            // The process is still emitting finished here, so it must not be deleted directly.
            process->deleteLater();
        });
    // finished needs a running event loop, which the calling thread may not have. An object can
    // only be moved from the thread it lives in, so the move is made here.
    if (QCoreApplication *app = QCoreApplication::instance())
        process->moveToThread(app->thread());
    return true;
}

} // namespace kx::platform
