/*
 * Draws a filled dot that can be dragged but not resized or turned. Its measures come from the
 * margin and pen width given at construction: dot() is both the painted circle and the hit area,
 * and boundingRect() leaves room above and to the right of it. The mouse handlers pass events on
 * to Qt and report the drag through startMove and endMove.
 */
#include "annotation/classic/ELaserObject.h"

#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/ClassicLook.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// The unnamed width and height are ignored; x and y place the top left of the dot's square, not
// its middle.
ELaserObject::ELaserObject(QMenu *itemMenu, qreal z, qreal x, qreal y, qreal, qreal, qreal size,
    qreal penWidth, qreal transparency, QColor colour)
    : myItemMenu(itemMenu)
    , mySize(size)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
    , myProperty(new EProperty(this, 2, size))
{
    ClassicItem::setUp(this, z);
    setPos(x, y);
    myProperty->setPos(0, 0);
}

ELaserObject::~ELaserObject() = default;

QRectF ELaserObject::dot() const
{
    return QRectF(0, 0, myPenWidth + mySize, myPenWidth + mySize);
}

QRectF ELaserObject::boundingRect() const
{
    // With s = 10 and a pen width of 4 this is (0, -10, 24, 24); the dot, 14 across, fills its
    // lower left.
    return QRectF(0, -mySize, 2 * mySize + myPenWidth, 2 * mySize + myPenWidth);
}

QPainterPath ELaserObject::shape() const
{
    QPainterPath path;
    path.addEllipse(dot());
    return path;
}

void ELaserObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor colour = ClassicLook::faded(myColor, myTransparency);
    painter->setPen(ClassicLook::outlinePen(colour, 1));
    painter->setBrush(colour);
    painter->drawEllipse(dot());
    myProperty->setVisible(isSelected() || isUnderMouse());
}

void ELaserObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }

void ELaserObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        ClassicItem::startMove(this);
}

void ELaserObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void ELaserObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    ClassicItem::endMove(this);
}
