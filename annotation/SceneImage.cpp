#include "annotation/SceneImage.h"

#include <QGraphicsScene>
#include <QPainter>

QImage renderSceneImage(QGraphicsScene *scene)
{
    if (!scene)
        return QImage();
    const QSize size = scene->sceneRect().size().toSize();
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    // Start transparent: an uncleared image would carry whatever the memory held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

bool drawingIsBlank(const QImage &drawing)
{
    if (drawing.isNull())
        return true;
    const QImage argb = drawing.format() == QImage::Format_ARGB32
        ? drawing
        : drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}
