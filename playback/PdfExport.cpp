#include "playback/PdfExport.h"

#include "app/StillReader.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The PDF writer ignores what its writes return, and a file write the system cuts short (a full
// disk, a file-size limit) comes back as a short count with no error set. This save file
// finishes every write or remembers that it could not, so such a document is never committed.
class CompleteWritesFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;
    bool writeFailed() const { return m_writeFailed; }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        qint64 written = 0;
        while (written < length) {
            const qint64 chunk = QSaveFile::writeData(data + written, length - written);
            if (chunk <= 0) {
                m_writeFailed = true;
                return -1;
            }
            written += chunk;
        }
        return written;
    }

private:
    bool m_writeFailed = false;
};

} // namespace

bool PdfExport::isPictureName(const QString &fileName)
{
    static const QStringList suffixes { QStringLiteral("bmp"), QStringLiteral("cur"),
        QStringLiteral("dib"), QStringLiteral("ico"), QStringLiteral("gif"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"),
        QStringLiteral("png") };
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

PdfExport::Outcome PdfExport::write(
    const QString &target, const QStringList &paths, QString *error, QStringList *leftOut)
{
    CompleteWritesFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return Outcome::CannotOpen;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);

    QPainter painter;
    int drawn = 0;
    for (const QString &path : paths) {
        if (!isPictureName(path))
            continue;
        const QImage picture = StillReader::read(path).picture;
        if (picture.isNull()) {
            qCWarning(kxPlayback, "PDF: %s is not readable; left out", qUtf8Printable(path));
            if (leftOut)
                leftOut->append(path);
            continue;
        }
        if (drawn == 0) {
            if (!painter.begin(&writer)) {
                if (error)
                    *error = QStringLiteral("the PDF writer did not start");
                file.cancelWriting();
                return Outcome::WriteFailed;
            }
        } else {
            writer.newPage();
        }
        // The painter's origin is the printable area's top left; the whole picture fits in it.
        const qreal scale = qMin(
            qreal(writer.width()) / picture.width(), qreal(writer.height()) / picture.height());
        painter.save();
        painter.scale(scale, scale);
        painter.drawImage(0, 0, picture);
        painter.restore();
        ++drawn;
    }
    if (drawn == 0) {
        file.cancelWriting();
        return Outcome::NoPicture;
    }
    // Checked before the old document is replaced, so a full disk never passes for a written
    // file.
    const bool ended = painter.end();
    const bool flushed = file.flush();
    if (!ended || !flushed || file.writeFailed() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("the disk took only part of the document");
        file.cancelWriting();
        return Outcome::WriteFailed;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return Outcome::WriteFailed;
    }
    return Outcome::Written;
}
