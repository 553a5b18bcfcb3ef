#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>

// A page's stills read at thumbnail width away from the GUI thread, side by side on up to one
// thread per core (even shrunk while decoding, a 4K JPEG costs most of a whole decode, and a page
// holds fifteen). Each arrives through stillRead in the owner's thread as soon as it is read, so
// the page is built at once and a slow or hostile file holds up nothing but its own icon.
class StillThumbnailReader : public QObject
{
    Q_OBJECT
public:
    explicit StillThumbnailReader(QObject *parent = nullptr);
    // Drops what is asked and waits for the reads under way (each bounded by StillReader's
    // budget).
    ~StillThumbnailReader() override;

    // Reads paths in order (BrowserIcons::readScaledToWidth), dropping what was asked before:
    // stills of an earlier call not yet started are not read, and those under way are not
    // announced.
    void read(const QStringList &paths);
    // Drops what is asked, as read() with no paths.
    void cancel();
    // Stills asked for and not announced yet.
    int pending() const { return m_pending; }

signals:
    // scaled is null when the still cannot be read or is larger than a still may be.
    void stillRead(const QString &path, const QImage &scaled);
    // The last still asked for was announced.
    void allRead();

private:
    void announce(int batch, const QString &path, const QImage &scaled);

    QThreadPool m_pool;
    // The batch the current read() started; a read of another batch is dropped.
    std::atomic<int> m_batch { 0 };
    int m_pending = 0;
};
