#include "app/StillWriter.h"

#include <QPainter>
#include <QSaveFile>

namespace StillWriter {

QImage composeDrawingOver(const QImage &picture, const QImage &drawing)
{
    if (!picture.hasAlphaChannel()) {
        // A camera picture is opaque: the drawing goes straight onto a copy of it, one pass, and
        // the encoder takes the opaque canvas as it is.
        QImage canvas = picture.convertToFormat(QImage::Format_RGB32);
        if (!drawing.isNull()) {
            QPainter painter(&canvas);
            painter.drawImage(0, 0, drawing);
        }
        return canvas;
    }
    QImage canvas(picture.size(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(canvas.rect(), Qt::transparent);
    if (!drawing.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, drawing);
    }
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, picture);
    painter.end();
    return canvas;
}

namespace {

// Opens a save file at path, lets write fill it and puts it in place only when write succeeded.
template <typename Write> bool writeAtomically(const QString &path, QString *error, Write write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        if (error && error->isEmpty())
            *error = file.errorString();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool saveBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    return writeAtomically(
        path, error, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); });
}

bool saveJpeg(const QImage &picture, const QString &path, QString *error, int quality)
{
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    return writeAtomically(path, error, [&](QSaveFile &file) {
        if (picture.save(&file, "JPG", quality))
            return true;
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    });
}

} // namespace StillWriter
