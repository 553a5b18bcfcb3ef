/*
 * Finds or makes the JPEG that belongs to the present state of a video file. cachePath() derives
 * the file name, and make() returns early if that file exists; otherwise the grabber fills a
 * temporary file that is then renamed to it. The members stay as constructed, so concurrent calls
 * meet only in the folder on disk.
 */
#include "playback/VideoThumbnailCache.h"

#include "dc_lib/DC_Function.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

VideoThumbnailCache::VideoThumbnailCache(const QString &folder, FrameGrabber grabber)
    : m_folder(folder)
    , m_grabber(std::move(grabber))
{ }

VideoThumbnailCache::FrameGrabber VideoThumbnailCache::cameraLibraryGrabber()
{
    return [](const QString &video, const QString &jpeg) {
        const QByteArray videoPath = QFile::encodeName(QFileInfo(video).absoluteFilePath());
        const QByteArray jpegPath = QFile::encodeName(jpeg);
        // Each grab has its own object, so grabs on different threads do not share one.
        auto function = std::make_unique<DC_Function>();
        return function->createVideoThumbnail(videoPath.constData(), jpegPath.constData());
    };
}

QString VideoThumbnailCache::cachePath(const QString &video) const
{
    const QFileInfo info(video);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(info.absoluteFilePath().toUtf8());
    // The newlines keep the fields apart: size 12 with time 3 must not hash like size 1 with time
    // 23.
    hash.addData("\n" + QByteArray::number(info.size()));
    hash.addData("\n" + QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    // A video named trip.mp4 gives "trip-", 12 hex digits and ".jpeg".
    const QString key = info.completeBaseName() + QLatin1Char('-')
        + QString::fromLatin1(hash.result().toHex().left(12)) + QLatin1String(".jpeg");
    return QDir(m_folder).filePath(key);
}

bool VideoThumbnailCache::make(const QString &video, bool *madeNow) const
{
    if (madeNow)
        *madeNow = false;
    const QString target = cachePath(video);
    if (QFileInfo::exists(target))
        return true;
    if (!m_grabber || !kx::platform::AppPaths::preparePrivateFolder(m_folder))
        return false;

    // A unique name beside the target, so the rename stays on one file system.
    QTemporaryFile part(QDir(m_folder).filePath(QStringLiteral("part-XXXXXX")));
    // Once renamed, the file is the cache entry, so removal is left to the failure branch below.
    part.setAutoRemove(false);
    if (!part.open()) {
        qCWarning(kxPlayback, "video thumbnail: cannot write in %s: %s", qUtf8Printable(m_folder),
            qUtf8Printable(part.errorString()));
        return false;
    }
    const QString partPath = part.fileName();
    part.close();

    // open() has already created the file empty, so its size is checked as well as the grabber's
    // answer.
    const bool grabbed = m_grabber(video, partPath);
    // Set whatever the grabber answered, so it can be true while make() returns false.
    if (madeNow)
        *madeNow = true;
    // rename() replaces a thumbnail another thread finished meanwhile; both show the same frame.
    if (!grabbed || QFileInfo(partPath).size() == 0
        || std::rename(
               QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData())
            != 0) {
        QFile::remove(partPath);
        qCDebug(kxPlayback, "video thumbnail of %s not made", qUtf8Printable(video));
        return false;
    }
    return true;
}
