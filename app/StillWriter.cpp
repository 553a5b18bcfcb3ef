#include "app/StillWriter.h"

#include <QPainter>
#include <QSaveFile>

namespace StillWriter {

QImage composeDrawingOver(const QImage &picture, const QImage &drawing)
{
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

bool saveJpeg(const QImage &picture, const QString &path, QString *error)
{
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!picture.save(&file, "JPG", -1)) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace StillWriter
