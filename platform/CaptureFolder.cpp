#include "CaptureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kx::platform {

namespace {

QString problem(const QString &folder, const std::error_code &error)
{
    // The system's cause in the sentence's case: "Permission denied" -> "permission denied".
    QString cause = QString::fromLocal8Bit(error.message().c_str());
    if (cause.size() > 1 && cause.at(0).isUpper() && cause.at(1).isLower())
        cause[0] = cause.at(0).toLower();
    return QCoreApplication::translate("CaptureFolder", "Cannot save to %1: %2")
        .arg(QDir::toNativeSeparators(folder), cause);
}

} // namespace

QString CaptureFolder::prepare(const QString &folder)
{
    if (folder.isEmpty())
        return problem(folder, std::make_error_code(std::errc::no_such_file_or_directory));
    const std::filesystem::path path(QFile::encodeName(QDir::cleanPath(folder)).toStdString());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return problem(folder, error);
    // create_directories accepts a path that exists as anything; a file there is no folder.
    if (!std::filesystem::is_directory(path, error))
        return problem(folder, error ? error : std::make_error_code(std::errc::not_a_directory));
    // Write and search rights, and not on a read-only volume (EROFS).
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return problem(folder, std::error_code(errno, std::generic_category()));
    return QString();
}

qint64 CaptureFolder::freeBytes(const QString &folder)
{
    if (!QDir(folder).exists())
        return -1;
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

} // namespace kx::platform
