#include "platform/DesktopUrlOpener.h"

#include "platform/Log.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>
#include <utility>

DesktopUrlOpener::DesktopUrlOpener(QString program)
    : m_program(std::move(program))
{ }

void DesktopUrlOpener::openUrl(const QUrl &url, Outcome outcome)
{
    // Told once, whichever of exit and failed start comes first.
    auto pending = std::make_shared<Outcome>(std::move(outcome));
    const auto tell = [pending](bool opened) {
        Outcome once = std::exchange(*pending, nullptr);
        if (once)
            once(opened);
    };
    const QByteArray shown = url.toDisplayString(QUrl::RemoveUserInfo).toUtf8();

    const QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        qCWarning(kxPlatform, "DesktopUrlOpener: no %s to open %s", qUtf8Printable(m_program),
            shown.constData());
        tell(false);
        return;
    }

    // Without a parent: an opener still running when the program ends is left to run.
    auto *process = new QProcess;
    process->setProgram(program);
    // A URL always starts with its scheme, so it cannot be taken for an option.
    process->setArguments({ QString::fromLatin1(url.toEncoded()) });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        process, [process, tell, shown](int code, QProcess::ExitStatus status) {
            const bool opened = status == QProcess::NormalExit && code == 0;
            if (!opened)
                qCWarning(kxPlatform, "DesktopUrlOpener: nothing opens %s (xdg-open %s %d)",
                    shown.constData(), status == QProcess::NormalExit ? "ended with" : "crashed,",
                    code);
            tell(opened);
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, tell, shown](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            qCWarning(kxPlatform, "DesktopUrlOpener: xdg-open did not start for %s: %s",
                shown.constData(), qUtf8Printable(process->errorString()));
            tell(false);
            process->deleteLater();
        });
    process->start();
}
