/*
 * Draws both rectangles and ellipses: the shape number picks the outline and the frame's pen,
 * solid for an ellipse and dotted otherwise, while size, handles and gestures are left to the box
 * that EBoxItem holds.
 */
#include "annotation/classic/EObject.h"

#include "annotation/classic/ClassicHandles.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

EObject::EObject(int shape, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h,
    qreal size, qreal penWidth, qreal transparency, QColor colour, qreal angle)
    : EBoxItem(EBoxFrame::Layout::Boxed, w, h, size,
        ClassicLook::framePen(
            ClassicLook::handleColour(), shape == Ellipse ? Qt::SolidLine : Qt::DotLine))
    , myShape(shape)
    , myItemMenu(itemMenu)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
{
    ClassicItem::setUp(this, z);
    setPos(x, y);
    myBox.setAngle(angle);
    for (int position = 1; position <= 8; ++position)
        myBox.addHandle(new EResizeFocus(this, position, size));
    myBox.addProperty(new EProperty(this, 0, size));
}

EObject::~EObject() = default;

void EObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        ClassicLook::outlinePen(ClassicLook::faded(myColor, myTransparency), myPenWidth));
    painter->setBrush(Qt::NoBrush);
    const QRect area = myBox.drawingRect().toRect();
    // Any shape number other than Ellipse is drawn as a rectangle.
    if (myShape == Ellipse)
        painter->drawEllipse(area);
    else
        painter->drawRect(area);
    myBox.refresh();
}

// Qt's own handler would ignore the event and let it go on to items below; this empty one ends it
// here.
void EObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }
