#include "app/StillReader.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QImageReader>
#include <mutex>

namespace StillReader {

void limitJpegDecoderMemory()
{
    const QByteArray thousands = QByteArray::number(kJpegDecoderMemoryBytes / 1000);
    // Written only when it differs: another thread may be starting a decoder, which reads it.
    if (qgetenv("JPEGMEM") != thousands)
        qputenv("JPEGMEM", thousands);
}

Still read(const QString &path, int width, const char *format)
{
    static std::once_flag limited;
    std::call_once(limited, limitJpegDecoderMemory);

    Still still;
    QImageReader reader(path, format);
    const QSize claimed = reader.size();
    still.claimedSize = claimed;
    if (claimed.width() <= 0 || claimed.height() <= 0) {
        qCWarning(kxApp, "still %s not read: %s", qUtf8Printable(path),
            qUtf8Printable(reader.errorString()));
        return still;
    }
    const qint64 pixels = qint64(claimed.width()) * claimed.height();
    // A thumbnail is as large as the still's height at that width: a still one pixel wide and
    // millions high would become a huge picture on the way.
    const qint64 scaledHeight
        = width > 0 ? qMax<qint64>(1, qint64(claimed.height()) * width / claimed.width()) : 0;
    if (pixels > kMaxPixels || qint64(width) * scaledHeight > kMaxPixels) {
        still.outcome = Outcome::TooLarge;
        qCWarning(kxApp,
            "still %s claims %dx%d pixels, more than the %lld a still may have; not "
            "decoded",
            qUtf8Printable(path), claimed.width(), claimed.height(), kMaxPixels);
        return still;
    }
    if (width > 0)
        reader.setScaledSize(QSize(width, int(scaledHeight)));
    still.picture = reader.read();
    if (still.picture.isNull()) {
        qCWarning(kxApp, "still %s not read: %s", qUtf8Printable(path),
            qUtf8Printable(reader.errorString()));
        return still;
    }
    still.outcome = Outcome::Read;
    return still;
}

} // namespace StillReader
