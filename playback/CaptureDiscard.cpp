#include "playback/CaptureDiscard.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Qt 5.15 moves a file into "files" and "info" under the working directory when it finds no
// trash at all. Its last resort is the home trash, so with that in place it never gets there.
bool homeTrashReady()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return false;
    const QString trash = dataHome + QStringLiteral("/Trash");
    const QFileInfo info(trash);
    if (!info.exists() && !info.isSymLink() && QDir().mkpath(trash))
        QFile::setPermissions(
            trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(trash).isDir();
}

} // namespace

CaptureDiscard::Outcome CaptureDiscard::discard(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Outcome::Gone;
    if (info.isDir() && !info.isSymLink()) {
        // Only files are captures; a folder under a capture's name is not the user's to lose.
        if (error)
            *error = tr("It is a folder.");
        return Outcome::Kept;
    }

    QFile file(path);
    if (homeTrashReady() && file.moveToTrash()) {
        qCInfo(kxPlayback, "capture %s moved to the trash as %s", qUtf8Printable(path),
            qUtf8Printable(file.fileName()));
        return Outcome::Trashed;
    }
    qCInfo(kxPlayback, "capture %s: no trash for its folder (%s); removing it",
        qUtf8Printable(path), qUtf8Printable(file.errorString()));
    file.setFileName(path);
    if (file.remove())
        return Outcome::Removed;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return Outcome::Gone;
    if (error)
        *error = file.errorString();
    return Outcome::Kept;
}

QString CaptureDiscard::namesForQuestion(const QStringList &names)
{
    QStringList lines = names.mid(0, kNamesShown);
    if (names.size() > kNamesShown)
        lines << tr("and %1 more").arg(names.size() - kNamesShown);
    return lines.join(QLatin1Char('\n'));
}
