#pragma once

#include "playback/VideoThumbnailCache.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

// The browser's thumbnail worker: makes the cached thumbnails of a page's recordings that had
// none when the page was built, composes their icons and hands each one to the browser through
// a queued signal. It never touches a widget. A stop request is seen after each recording, so
// stopping waits for at most one decode.
class ReflashRecordThumbnailThread : public QThread
{
    Q_OBJECT
public:
    ReflashRecordThumbnailThread(
        const VideoThumbnailCache &cache, const QImage &playBadge, QObject *parent = nullptr);

    // Only while the worker is not running.
    void setPendingVideos(const QStringList &videos) { m_pendingVideos = videos; }

    // Starts the work on the pending recordings. A requestStop() at any time after this call is
    // seen, even one that comes before the thread has begun to run.
    void start(Priority priority = InheritPriority);
    void requestStop() { m_stopRequest = true; }
    bool isFinishedWork() const { return m_finished; }
    // How many recordings were decoded since construction.
    int decodedCount() const { return m_decoded; }

signals:
    // The icon of the recording named fileName (without folder), with the play badge.
    void thumbnailReady(const QString &fileName, const QImage &icon);

protected:
    void run() override;

private:
    void createVideoThumbail(const QString &video);

    std::atomic<bool> m_finished { false };
    QString m_thumbnailPath;
    QString m_currentVideo;
    QStringList m_pendingVideos;
    std::atomic<bool> m_stopRequest { false };
    std::atomic<int> m_decoded { 0 };
    VideoThumbnailCache m_cache;
    QImage m_playBadge;
};
