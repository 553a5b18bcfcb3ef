/*
 * Works through the pending recordings one at a time on its own thread: the cache makes the
 * thumbnail file, which is read back, given the play badge and sent out by signal.
 */
#include "playback/ReflashRecordThumbnailThread.h"

#include "platform/Log.h"
#include "playback/BrowserIcons.h"

#include <QFileInfo>

ReflashRecordThumbnailThread::ReflashRecordThumbnailThread(
    const VideoThumbnailCache &cache, const QImage &playBadge, QObject *parent)
    : QThread(parent)
    , m_cache(cache)
    , m_playBadge(playBadge)
{ }

void ReflashRecordThumbnailThread::start(Priority priority)
{
    // Both flags are reset in the caller's thread before the new thread exists. Resetting them in
    // run() could wipe out a stop requested in between.
    m_stopRequest = false;
    m_finished = false;
    QThread::start(priority);
}

void ReflashRecordThumbnailThread::run()
{
    qCDebug(kxPlayback) << "ReflashRecordThumbnailThread::run" << m_pendingVideos;
    for (const QString &video : qAsConst(m_pendingVideos)) {
        m_currentVideo = video;
        createVideoThumbail(video);
        // Checked after the work, so the first recording is handled even when the stop came early.
        if (m_stopRequest)
            break;
    }
    // Also set after a stop, so it means that run() is through, not that every recording was
    // handled.
    m_finished = true;
}

void ReflashRecordThumbnailThread::createVideoThumbail(const QString &video)
{
    m_thumbnailPath = m_cache.cachePath(video);
    bool decoded = false;
    const bool cached = m_cache.make(video, &decoded);
    if (decoded)
        ++m_decoded;
    qCDebug(kxPlayback) << "ReflashRecordThumbnailThread::createVideoThumbail"
                        << "isSuccessCreateThumbnailBool" << cached;
    if (!cached)
        return; // the page keeps its loading picture
    const QImage thumbnail = BrowserIcons::readScaledToWidth(m_thumbnailPath);
    if (thumbnail.isNull())
        return;
    emit thumbnailReady(
        QFileInfo(video).fileName(), BrowserIcons::videoIcon(thumbnail, m_playBadge, QImage()));
}
