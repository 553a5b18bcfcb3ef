#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kx::platform {

QString AppPaths::configFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir(QDir::homePath()).filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("Kestrix4K"));
}

QString AppPaths::documentsFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir(QDir::homePath()).filePath(QStringLiteral("Documents"));
    return documents;
}

QString AppPaths::defaultCaptureFolder()
{
    return QDir(documentsFolder()).filePath(QStringLiteral("Kestrix 4K"));
}

QString AppPaths::programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot answer; the kernel can.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!program.isEmpty())
        return QFileInfo(program).absolutePath();
    return QDir::currentPath();
}

QString AppPaths::besideProgram(const QString &relativePath)
{
    return QDir::cleanPath(QDir(programFolder()).filePath(relativePath));
}

} // namespace kx::platform
