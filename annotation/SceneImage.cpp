#include "annotation/SceneImage.h"

#include "whiteboard/core/VxSlideScene.h"

#include <QGraphicsItem>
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

bool sceneHasDrawing(QGraphicsScene *scene)
{
    if (!scene)
        return false;
    // Only whiteboard items draw; the selection frame's decorations are not part of a still.
    for (QGraphicsItem *item : scene->items()) {
        if (item->isVisible() && VxSlideScene::engineItem(item))
            return true;
    }
    return false;
}
