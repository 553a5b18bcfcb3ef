#include "app/StillReader.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <mutex>

namespace StillReader {

namespace {

// Reads a file in blocks: a byte at a time, a run skipped, or on to the next 0xFF.
class ByteReader
{
public:
    explicit ByteReader(QFile &file)
        : m_file(file)
    { }
    // False at the end of the file.
    bool next(uchar &byte)
    {
        if (m_pos == m_block.size() && !fill())
            return false;
        byte = uchar(m_block.at(m_pos++));
        return true;
    }
    // Reads on to the next 0xFF, that byte included; false at the end of the file.
    bool toNextFF()
    {
        for (;;) {
            const int found = m_block.indexOf(char(0xff), m_pos);
            if (found >= 0) {
                m_pos = found + 1;
                return true;
            }
            if (!fill())
                return false;
        }
    }
    bool skip(int count)
    {
        while (count > 0) {
            if (m_pos == m_block.size() && !fill())
                return false;
            const int step = qMin(count, m_block.size() - m_pos);
            m_pos += step;
            count -= step;
        }
        return true;
    }

private:
    bool fill()
    {
        m_block = m_file.read(1 << 16);
        m_pos = 0;
        return !m_block.isEmpty();
    }

    QFile &m_file;
    QByteArray m_block;
    int m_pos = 0;
};

// The scans of the file at path when it is a progressive or arithmetic-coded JPEG, counted up to
// limit + 1; 0 for any other file. A baseline (sequential Huffman) JPEG is not walked past its
// frame header: each of its scans spends bits on every block it covers, so its decoding grows
// with the file, not with its scans. Only the markers are read: segments are skipped by their
// length, and a scan's data up to the next marker (inside it, 0xFF is followed by 0 or a restart
// marker).
int jpegScans(const QString &path, int limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    ByteReader in(file);
    uchar first = 0;
    uchar second = 0;
    if (!in.next(first) || !in.next(second) || first != 0xff || second != 0xd8)
        return 0;
    int scans = 0;
    while (scans <= limit && in.toNextFF()) {
        uchar marker = 0xff;
        while (marker == 0xff) {
            if (!in.next(marker))
                return scans;
        }
        const bool standalone
            = marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
        if (standalone)
            continue;
        if (marker == 0xd9 || marker == 0xc0 || marker == 0xc1)
            break;
        uchar high = 0;
        uchar low = 0;
        if (!in.next(high) || !in.next(low))
            break;
        const int length = (high << 8) | low;
        if (length < 2 || !in.skip(length - 2))
            break;
        if (marker == 0xda)
            ++scans;
    }
    return scans;
}

} // namespace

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
    if (jpegScans(path, kMaxJpegScans) > kMaxJpegScans) {
        still.outcome = Outcome::TooLarge;
        qCWarning(kxApp, "still %s has more than %d scans; not decoded", qUtf8Printable(path),
            kMaxJpegScans);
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
