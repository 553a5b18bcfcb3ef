#include "annotation/classic/EObject.h"

#include "annotation/classic/ClassicHandles.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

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

EObject::EObject(int shape, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h,
    qreal size, qreal penWidth, qreal transparency, QColor colour, qreal angle)
    : myShape(shape)
    , myItemMenu(itemMenu)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
    , myBox(this, EBoxFrame::Layout::Boxed, w, h, size,
          ClassicLook::framePen(
              ClassicLook::handleColour(), shape == Ellipse ? Qt::SolidLine : Qt::DotLine),
          [this] { prepareGeometryChange(); })
{
    ClassicItem::setUp(this, z);
    setPos(x, y);
    myBox.setAngle(angle);
    for (int position = 1; position <= 8; ++position)
        myBox.addHandle(new EResizeFocus(this, position, size));
    myBox.addProperty(new EProperty(this, 0, size));
}

EObject::~EObject() = default;

QRectF EObject::boundingRect() const
{
    return myBox.boundingRect();
}

QPainterPath EObject::shape() const
{
    return myBox.shape();
}

void EObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        ClassicLook::outlinePen(ClassicLook::faded(myColor, myTransparency), myPenWidth));
    painter->setBrush(Qt::NoBrush);
    const QRect area = myBox.drawingRect().toRect();
    if (myShape == Ellipse)
        painter->drawEllipse(area);
    else
        painter->drawRect(area);
    myBox.refresh();
}

void EObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }

void EObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (myBox.press(event))
        return;
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        ClassicItem::startMove(this);
}

void EObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!myBox.move(event))
        QGraphicsItem::mouseMoveEvent(event);
}

void EObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!myBox.release(event))
        QGraphicsItem::mouseReleaseEvent(event);
    ClassicItem::endMove(this);
}
