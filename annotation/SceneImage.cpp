#include "annotation/SceneImage.h"

#include "whiteboard/core/VxSlideScene.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <vector>

namespace {

// The covered rectangles' tops and bottoms are rounded out to bands of this many pixels. An item
// is painted once for every rectangle it reaches, and rectangles cut at every other item's edge
// would paint a stroke ten times over; in bands of 128 rows a stroke is painted about twice, for
// a little more transparent area blended.
constexpr int kBandRows = 128;
// Room around an item's bounding rect for its antialiased edge.
constexpr int kEdgePixels = 2;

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

// Whether rendering only around the items gives the whole render's pixels: the slide scene
// paints no background or foreground, and a scene rect on whole pixels maps each scene unit onto
// one pixel by a whole-pixel shift alone, which leaves every item's rasterisation as it was.
bool rendersOnlyItems(QGraphicsScene *scene)
{
    const QRectF rect = scene->sceneRect();
    return qobject_cast<VxSlideScene *>(scene) && QRectF(rect.toAlignedRect()) == rect;
}

// The disjoint rectangles, in drawing pixels, that the visible items reach.
QVector<QRect> coveredRects(QGraphicsScene *scene, const QSize &size)
{
    const QRect all(QPoint(0, 0), size);
    const QPointF origin = scene->sceneRect().topLeft();
    QRegion covered;
    for (QGraphicsItem *item : scene->items()) {
        if (!item->isVisible())
            continue;
        const QRect reach = item->sceneBoundingRect().translated(-origin).toAlignedRect().adjusted(
                                -kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels)
            & all;
        if (reach.isEmpty())
            continue;
        const int top = reach.top() / kBandRows * kBandRows;
        const int bottom = std::min(size.height(), (reach.bottom() / kBandRows + 1) * kBandRows);
        covered += QRect(reach.left(), top, reach.width(), bottom - top);
    }
    return QVector<QRect>(covered.begin(), covered.end());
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
    const QSize size = scene->sceneRect().size().toSize();
    if (size.isEmpty())
        return false;
    bool drawn = false;
    QPainter onto;
    // Each rectangle is rendered into a transparent drawing of its own and laid on the picture
    // as the whole drawing would be, so every pixel is blended once, as before.
    const auto lay = [&](const QImage &drawing, QPoint at) {
        if (transparentEverywhere(drawing))
            return;
        if (!drawn) {
            if (picture.format() != QImage::Format_RGB32)
                picture = picture.convertToFormat(QImage::Format_RGB32);
            onto.begin(&picture);
            drawn = true;
        }
        onto.drawImage(at, drawing);
    };
    if (!rendersOnlyItems(scene)) {
        lay(renderSceneImage(scene), QPoint(0, 0));
        return drawn;
    }

    const QVector<QRect> rects = coveredRects(scene, size);
    int largest = 0;
    for (const QRect &rect : rects)
        largest = std::max(largest, rect.width() * rect.height());
    // One buffer for every rectangle: a fresh allocation per rectangle costs page faults that
    // weigh as much as the painting.
    std::vector<QRgb> scratch(size_t(largest), 0);
    const QPointF origin = scene->sceneRect().topLeft();
    for (const QRect &rect : rects) {
        QImage drawing(reinterpret_cast<uchar *>(scratch.data()), rect.width(), rect.height(),
            rect.width() * int(sizeof(QRgb)), QImage::Format_ARGB32);
        drawing.fill(Qt::transparent);
        {
            QPainter painter(&drawing);
            scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(rect.size())),
                QRectF(rect).translated(origin), Qt::IgnoreAspectRatio);
        }
        lay(drawing, rect.topLeft());
    }
    return drawn;
}
