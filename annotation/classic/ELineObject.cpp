/*
 * Draws straight lines and arrows whose ends can be dragged. The end points live in the Qt line
 * itself; the setters change it and then re-place the handles, and the bounding rectangle, hit
 * shape and arrow head are worked out from it on demand. A press decides the gesture: on a handle
 * it sets myDraggedEnd, which steers moves and release until it is cleared; elsewhere the event
 * goes to Qt. EArrowObject reuses the handles and gestures and replaces the geometry and painting.
 */
#include "annotation/classic/ELineObject.h"

#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/ClassicLook.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

ELineObject::ELineObject(int flag, QMenu *itemMenu, qreal z, qreal x1, qreal y1, qreal x2, qreal y2,
    qreal size, qreal penWidth, qreal transparency, QColor colour)
    : QGraphicsLineItem(x1, y1, x2, y2)
    , myFlag(flag)
    , myItemMenu(itemMenu)
    , mySize(size)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
{
    ClassicItem::setUp(this, z);
    setPen(ClassicLook::outlinePen(paintColour(), penWidth));
    // Position 1 is the start and 2 the end point; placeHandles() and the drag code rely on these
    // numbers.
    for (int end = 1; end <= 2; ++end) {
        if (isArrow())
            myHandles.append(new EArrowResizeFocus(this, end, size));
        else
            myHandles.append(new ELineResizeFocus(this, end, size));
    }
    myProperties.append(new EProperty(this, 1, size));
    placeHandles();
}

ELineObject::~ELineObject() = default;

void ELineObject::setStartPoint(QPointF point)
{
    // boundingRect() depends on the line, so Qt must be told before the line changes.
    prepareGeometryChange();
    setLine(QLineF(point, endPoint()));
    placeHandles();
}

void ELineObject::setEndPoint(QPointF point)
{
    prepareGeometryChange();
    setLine(QLineF(startPoint(), point));
    placeHandles();
}

QColor ELineObject::paintColour() const
{
    return ClassicLook::faded(myColor, myTransparency);
}

QRectF ELineObject::boundingRect() const
{
    // normalized() is needed because the end may lie left of or above the start: with s = 10, a
    // line from (50, 40) to (10, 10) gives the corners (0, 0) and (60, 50).
    return QRectF(startPoint(), endPoint()).normalized().adjusted(-mySize, -mySize, mySize, mySize);
}

QPainterPath ELineObject::lineShape() const
{
    QPainterPath path;
    path.moveTo(startPoint());
    path.lineTo(endPoint());
    QPainterPathStroker stroker;
    // A pen thinner than 1 still gets a stroke that can be hit.
    stroker.setWidth(qMax<qreal>(myPenWidth, 1));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath result = stroker.createStroke(path);
    const QPointF half(mySize / 2, mySize / 2);
    result.addRect(QRectF(startPoint() - half, startPoint() + half));
    result.addRect(QRectF(endPoint() - half, endPoint() + half));
    // Merges the overlapping pieces; under the path's default odd-even filling, overlaps would
    // otherwise count as holes.
    return result.simplified();
}

QPainterPath ELineObject::shape() const
{
    return lineShape();
}

void ELineObject::placeHandles()
{
    for (EFocusHandle *handle : qAsConst(myHandles))
        handle->centreAt(handle->position() == 1 ? startPoint() : endPoint());
    for (EProperty *property : qAsConst(myProperties))
        property->placeOn(QRectF(startPoint(), endPoint()).normalized(), mySize);
}

void ELineObject::refreshHandles()
{
    placeHandles();
    const bool shown = isSelected() || isUnderMouse() || myDraggedEnd != 0;
    for (EFocusHandle *handle : qAsConst(myHandles))
        handle->setVisible(shown);
    for (EProperty *property : qAsConst(myProperties))
        property->setVisible(shown);
}

void ELineObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(ClassicLook::outlinePen(paintColour(), myPenWidth));
    painter->drawLine(QLineF(startPoint().toPoint(), endPoint().toPoint()));
    refreshHandles();
}

void ELineObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }

void ELineObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The start handle is asked first, so when both are hit the start point is dragged.
        // Returning early keeps Qt from treating the press as a move of the item.
        for (EFocusHandle *handle : qAsConst(myHandles)) {
            if (!handle->hits(event->scenePos()))
                continue;
            myDraggedEnd = handle->position();
            myPressScenePoint = event->scenePos();
            myPressEnd = myDraggedEnd == 1 ? startPoint() : endPoint();
            event->accept();
            return;
        }
    }
    QGraphicsLineItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        ClassicItem::startMove(this);
}

void ELineObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (myDraggedEnd == 0) {
        QGraphicsLineItem::mouseMoveEvent(event);
        return;
    }
    // The scene displacement is added unchanged to a point in item coordinates, which fits while
    // the item is neither rotated nor scaled. An end at (10, 10) dragged by (3.4, -2.6) becomes
    // (13, 7).
    const QPointF delta = event->scenePos() - myPressScenePoint;
    const QPointF moved(
        std::round(myPressEnd.x() + delta.x()), std::round(myPressEnd.y() + delta.y()));
    if (myDraggedEnd == 1)
        setStartPoint(moved);
    else
        setEndPoint(moved);
}

void ELineObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (myDraggedEnd == 0)
        QGraphicsLineItem::mouseReleaseEvent(event);
    myDraggedEnd = 0;
    ClassicItem::endMove(this);
}

// type() is inherited, so arrows report the same type as lines; isArrow(), and with it the kind of
// handle, depends on the flag and not on this class.
EArrowObject::EArrowObject(int flag, QMenu *itemMenu, qreal z, qreal x1, qreal y1, qreal x2,
    qreal y2, qreal size, qreal penWidth, qreal transparency, QColor colour)
    : ELineObject(flag, itemMenu, z, x1, y1, x2, y2, size, penWidth, transparency, colour)
{ }

EArrowObject::~EArrowObject() = default;

QRectF EArrowObject::boundingRect() const
{
    const qreal grow = 3 * margin();
    return QRectF(startPoint(), endPoint()).normalized().adjusted(-grow, -grow, grow, grow);
}

QPolygonF EArrowObject::head() const
{
    const QLineF line(startPoint(), endPoint());
    const qreal length = line.length();
    // A zero-length arrow has no direction, so it points right instead of dividing by zero.
    const QPointF d = length > 0 ? (endPoint() - startPoint()) / length : QPointF(1, 0);
    const QPointF n(-d.y(), d.x());
    const qreal reach = 0.85 * penWidth();
    const QPointF end = endPoint();
    // For a pen width of 20 and a line from (0, 0) to (100, 0), reach is 17: the tip is (117, 0)
    // and the base corners are (83, 17) and (83, -17).
    return QPolygonF({ end + reach * d, end - reach * d + reach * n, end - reach * d - reach * n });
}

QPainterPath EArrowObject::shape() const
{
    QPainterPath path = lineShape();
    path.addPolygon(head());
    path.closeSubpath();
    return path.simplified();
}

void EArrowObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QLineF line(startPoint(), endPoint());
    const qreal stop = 1.25 * penWidth();
    QLineF shaft = line;
    // On a line shorter than stop the subtraction would give a negative length, and the shaft
    // would run backwards from the start.
    if (line.length() > stop)
        shaft.setLength(line.length() - stop);
    else
        shaft.setLength(0);
    painter->setPen(ClassicLook::outlinePen(paintColour(), penWidth()));
    painter->drawLine(shaft);
    painter->setPen(Qt::NoPen);
    painter->setBrush(paintColour());
    painter->drawPolygon(head());
    refreshHandles();
}
