/*
 * Turns a link setting into a web address or a file URL.
 */
#include "liveview/AboutLinks.h"

#include <QDir>

namespace AboutLinks {

QUrl resolve(const QString &setting, const QString &programFolder)
{
    const QUrl asUrl(setting, QUrl::StrictMode);
    // A drive path such as C:/docs parses with the scheme c, so it is treated as a path.
    const QString scheme = asUrl.scheme().toLower();
    if (asUrl.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return asUrl;
    const QString path
        = QDir::isAbsolutePath(setting) ? setting : QDir(programFolder).filePath(setting);
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

} // namespace AboutLinks
