/*
 * Paints a pen path inside a box that can be moved and turned. Moving the item leaves the path's
 * own coordinates as they were; paint() shifts them into the box each time, while EBoxItem
 * supplies the geometry and the gestures.
 */
#include "annotation/classic/EFreeHandObject.h"

#include "annotation/classic/ClassicHandles.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

EFreeHandObject::EFreeHandObject(QPixmap pixmap, QPainterPath path, QMenu *itemMenu, qreal z,
    qreal x, qreal y, qreal w, qreal h, qreal size, qreal penWidth, qreal transparency,
    QColor colour, qreal angle)
    : EBoxItem(EBoxFrame::Layout::Boxed, w, h, size,
        ClassicLook::framePen(ClassicLook::handleColour(), Qt::SolidLine), path)
    , myPixmap(pixmap)
    , myItemMenu(itemMenu)
    , myOrigin(x, y)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
{
    ClassicItem::setUp(this, z);
    setPos(x, y);
    // This records the angle only; it does not turn the item.
    myBox.setAngle(angle);
    myBox.addHandle(new EFreeHandResizeFocus(this, 8, size));
    myBox.addProperty(new EProperty(this, 0, size));
}

EFreeHandObject::~EFreeHandObject() = default;

void EFreeHandObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // exposedRect is in item coordinates, so the clip has to be set before the translation.
    if (option)
        painter->setClipRect(option->exposedRect);
    // With s = 10 and an origin of (200, 100) the shift is (-195, -75), so the origin lands at (5,
    // 25), the top left of drawingRect().
    const qreal s = myBox.margin();
    // The path is in scene coordinates; the box starts at the origin less the margin.
    painter->translate(-(myOrigin.x() - s / 2), -(myOrigin.y() - 2.5 * s));
    painter->setPen(
        ClassicLook::outlinePen(ClassicLook::faded(myColor, myTransparency), myPenWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path());
    painter->restore();
    myBox.refresh();
}

void EFreeHandObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }
