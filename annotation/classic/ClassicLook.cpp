/*
 * Colours, pens, geometry and item flags shared by the classic annotation items; it keeps no
 * state. The geometry relies on items rotating about their own (0, 0): turnItemAbout and
 * resizedBox make up for that through the position, so that a chosen centre or the undragged sides
 * stay put in the scene.
 */
#include "annotation/classic/ClassicLook.h"

#include <QCursor>
#include <QTransform>
#include <QtMath>
#include <cmath>

namespace ClassicLook {

QColor handleColour()
{
    return QColor(12, 223, 208);
}

QColor faded(const QColor &colour, qreal transparency)
{
    QColor result = colour;
    // Replaces any alpha the colour had. The product is cut, not rounded: 0.5 gives 127.
    result.setAlpha(qBound(0, int(transparency * 255), 255));
    return result;
}

QPen outlinePen(const QColor &colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen framePen(const QColor &colour, Qt::PenStyle style)
{
    return QPen(QBrush(colour), 2, style, Qt::SquareCap, Qt::BevelJoin);
}

void turnItemAbout(QGraphicsItem *item, QPointF centre, qreal degrees)
{
    const QPointF before = item->mapToScene(centre);
    item->setRotation(item->rotation() + degrees);
    // Turning an unrotated item at (0, 0) by 90 degrees about (50, 0) carries that point to (0,
    // 50), so the position becomes (50, -50).
    item->setPos(item->pos() + before - item->mapToScene(centre));
}

qreal clockwiseAngleFromUp(QPointF centre, QPointF point)
{
    const QPointF line = point - centre;
    // Screen y grows downwards, so (x, -y) is the line in the usual orientation.
    qreal degrees = qRadiansToDegrees(std::atan2(line.x(), -line.y()));
    if (degrees < 0)
        degrees += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which is folded to 0 here.
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

BoxGeometry resizedBox(
    const BoxGeometry &start, qreal rotationDegrees, BoxSides sides, QPointF sceneDelta)
{
    const QTransform turn = QTransform().rotate(rotationDegrees);
    const QPointF local = turn.inverted().map(sceneDelta);
    // Each call rounds afresh, so sceneDelta must be counted from start: steps of 0.4 fed in one
    // by one would all be lost.
    const qreal dx = std::round(local.x());
    const qreal dy = std::round(local.y());

    qreal left = 0, top = 0, right = start.width, bottom = start.height;
    // With width 100, a left side dragged 90 to the right stops at 80, which leaves the minimum of
    // 20.
    if (sides.left)
        left = qMin(left + dx, right - kMinimumSide);
    if (sides.right)
        right = qMax(right + dx, left + kMinimumSide);
    if (sides.top)
        top = qMin(top + dy, bottom - kMinimumSide);
    if (sides.bottom)
        bottom = qMax(bottom + dy, top + kMinimumSide);

    BoxGeometry result;
    // left and top are in the item's axes and must be turned back: at 90 degrees a left of 30
    // moves the position 30 down.
    result.pos = start.pos + turn.map(QPointF(left, top));
    result.width = right - left;
    result.height = bottom - top;
    return result;
}

} // namespace ClassicLook

namespace ClassicItem {

void setUp(QGraphicsItem *item, qreal z, bool movable)
{
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsFocusable, true);
    item->setAcceptHoverEvents(true);
    item->setAcceptDrops(true);
    item->setZValue(z);
}

void startMove(QGraphicsItem *item)
{
    item->setCursor(Qt::SizeAllCursor);
}

void endMove(QGraphicsItem *item)
{
    item->setCursor(Qt::ArrowCursor);
}

} // namespace ClassicItem
