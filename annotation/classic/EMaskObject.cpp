/*
 * Paints a black cover in the Covering layout, stacked at the fixed kCoverZ instead of a z from
 * the caller; the flag, pen width and colour arguments are ignored.
 */
#include "annotation/classic/EMaskObject.h"

#include "annotation/classic/ClassicHandles.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

EMaskObject::EMaskObject(int, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h, qreal size,
    qreal, qreal transparency, QColor)
    : EBoxItem(EBoxFrame::Layout::Covering, w, h, size,
        ClassicLook::framePen(ClassicLook::handleColour(), Qt::SolidLine))
    , myItemMenu(itemMenu)
    , myTransparency(transparency)
{
    ClassicItem::setUp(this, ClassicLook::kCoverZ);
    setPos(x, y);
    for (int position = 0; position <= 7; ++position)
        myBox.addHandle(new EMaskResizeFocus(this, position, size));
}

EMaskObject::~EMaskObject() = default;

void EMaskObject::setTransparency(qreal transparency)
{
    myTransparency = transparency;
    update();
}

void EMaskObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal s = myBox.margin();
    painter->setPen(Qt::NoPen);
    painter->setBrush(ClassicLook::faded(Qt::black, myTransparency));
    // Reaches 1 past the frame at the top left and 2 at the bottom right: s = 10, w = 100, h = 60
    // gives (4, 4, 93, 53) around a frame of (5, 5, 90, 50).
    painter->drawRect(QRectF(s / 2 - 1, s / 2 - 1, width() - s + 3, height() - s + 3));
    myBox.refresh();
}
