#include "annotation/SceneImage.h"

#include "annotation/DrawingLayer.h"

#include "whiteboard/core/VxSlideScene.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

namespace {

bool transparentEverywhere(const QImage &argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

// The slide scene whose drawing can be kept as a picture, or null: the slide scene paints no
// background or foreground, and a scene rect on whole pixels maps each scene unit onto one pixel
// by a whole-pixel shift alone, so rendering only the rectangles its items reach gives the pixels
// of the whole render.
VxSlideScene *keptAsPicture(QGraphicsScene *scene)
{
    auto *slide = qobject_cast<VxSlideScene *>(scene);
    if (!slide)
        return nullptr;
    const QRectF rect = slide->sceneRect();
    return QRectF(rect.toAlignedRect()) == rect ? slide : nullptr;
}

} // namespace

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
    const VxSlideScene::PictureRender picture(scene);
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

bool drawingIsBlank(const QImage &drawing)
{
    if (drawing.isNull())
        return true;
    return transparentEverywhere(drawing.format() == QImage::Format_ARGB32
            ? drawing
            : drawing.convertToFormat(QImage::Format_ARGB32));
}

bool drawSceneOnto(QGraphicsScene *scene, QImage &picture)
{
    if (!scene || picture.isNull())
        return false;
    if (scene->sceneRect().size().toSize().isEmpty())
        return false;
    if (VxSlideScene *slide = keptAsPicture(scene))
        return DrawingLayer::of(slide)->layOnto(picture);
    const QImage drawing = renderSceneImage(scene);
    if (transparentEverywhere(drawing))
        return false;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter onto(&picture);
    onto.drawImage(QPoint(0, 0), drawing);
    return true;
}
