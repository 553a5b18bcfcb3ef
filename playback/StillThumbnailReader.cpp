/*
 * Reads stills on a private thread pool and uses a batch number to tell current results from
 * outdated ones.
 */
#include "playback/StillThumbnailReader.h"

#include "playback/BrowserIcons.h"

#include <QRunnable>

StillThumbnailReader::StillThumbnailReader(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

StillThumbnailReader::~StillThumbnailReader()
{
    // The tasks use this object, so the pool must be idle before its members go.
    cancel();
    m_pool.waitForDone();
}

void StillThumbnailReader::cancel()
{
    // Makes tasks already running outdated; clear() only removes those not yet started.
    ++m_batch;
    m_pool.clear();
    m_pending = 0;
}

void StillThumbnailReader::read(const QStringList &paths)
{
    cancel();
    const int batch = m_batch;
    m_pending = paths.size();
    for (const QString &path : paths) {
        m_pool.start(QRunnable::create([this, batch, path] {
            if (m_batch != batch)
                return;
            const QImage scaled = BrowserIcons::readScaledToWidth(path);
            // Delivered in this object's thread; dropped with it when it is gone by then.
            QMetaObject::invokeMethod(
                this, [this, batch, path, scaled] { announce(batch, path, scaled); },
                Qt::QueuedConnection);
        }));
    }
}

void StillThumbnailReader::announce(int batch, const QString &path, const QImage &scaled)
{
    // Checked again here because a cancel() may come after the result was queued; counting it
    // would upset the new batch's m_pending.
    if (batch != m_batch)
        return;
    --m_pending;
    emit stillRead(path, scaled);
    if (m_pending == 0)
        emit allRead();
}
