/*
 * Turns picture names into file paths and loads the files. icon() and pixmap() take the same
 * steps: register the compiled bundle, resolve the name with path(), check the file, and on
 * failure log the name and return an empty picture. Registration comes first because a ":/" path
 * is not found before it.
 */
#include "widgets/ButtonPictures.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initCompiledPictures()
{
    Q_INIT_RESOURCE(kxpictures);
}

namespace {

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

void reportMissing(const QString &name, const QString &path)
{
    // Kept for the whole run and keyed by the name as given, so two spellings of one file are
    // logged separately.
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(name))
        return;
    reported.insert(name);
    qCWarning(kxLiveView, "ButtonPictures: picture %s missing (%s)", qUtf8Printable(name),
        qUtf8Printable(path));
}

} // namespace

void ButtonPictures::registerCompiledPictures()
{
    static std::once_flag once;
    std::call_once(once, initCompiledPictures);
}

QString ButtonPictures::path(const QString &name)
{
    QString relative = name;
    // Must precede the prefix tests: ".\BMP\RecWnd\stop_N.png" becomes "./BMP/RecWnd/stop_N.png"
    // here, and only then does the loop below find "./" to strip.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1String(":/")) || relative.startsWith(QLatin1Char('/')))
        return relative;
    while (relative.startsWith(QLatin1String("./")))
        relative.remove(0, 2);
    return kx::platform::AppPaths::besideProgram(relative);
}

QIcon ButtonPictures::icon(const QString &name)
{
    registerCompiledPictures();
    const QString file = path(name);
    // The QIcon constructor reports no failure, so the file is checked first. A file that exists
    // but cannot be decoded is logged by pixmap() only.
    if (!exists(file)) {
        reportMissing(name, file);
        return QIcon();
    }
    return QIcon(file);
}

QPixmap ButtonPictures::pixmap(const QString &name)
{
    registerCompiledPictures();
    const QString file = path(name);
    QPixmap picture;
    if (!exists(file) || !picture.load(file)) {
        reportMissing(name, file);
        return QPixmap();
    }
    return picture;
}
