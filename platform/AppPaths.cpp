/*
 * Works out the per-user and program folders from Qt's standard locations, with fixed folders
 * under the home folder as fallback. The path methods only build texts and create nothing on disk.
 * preparePrivateFolder() is the one method that touches the disk, and the caller must stop using
 * the folder when it returns false.
 */
#include "AppPaths.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace kx::platform {

QString AppPaths::configFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt returns an empty text when it cannot determine the location.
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
    // Last resort, when /proc cannot be read.
    return QDir::currentPath();
}

QString AppPaths::besideProgram(const QString &relativePath)
{
    return QDir::cleanPath(QDir(programFolder()).filePath(relativePath));
}

QString AppPaths::thumbnailCacheFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir(QDir::homePath()).filePath(QStringLiteral(".cache"));
    return QDir(base).filePath(QStringLiteral("Kestrix4K"));
}

bool AppPaths::preparePrivateFolder(const QString &folder)
{
    const QFileDevice::Permissions ownerOnly
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileInfo info(folder);
    // exists() follows links and is false for a link whose target is missing. The second test
    // sends such a link to the refusal below instead of to mkpath.
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkpath(folder)) {
            qCWarning(kxPlatform, "private folder %s: cannot create it", qUtf8Printable(folder));
            return false;
        }
        // Applies to the last folder only; parents made by mkpath keep the permissions they were
        // created with.
        QFile::setPermissions(folder, ownerOnly);
        return true;
    }
    // isDir() and ownerId() describe a link's target, so the link itself needs its own test.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) {
        qCWarning(kxPlatform,
            "private folder %s is a link, not a folder or not the user's own; left alone",
            qUtf8Printable(folder));
        return false;
    }
    return true;
}

} // namespace kx::platform
