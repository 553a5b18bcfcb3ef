#include "annotation/classic/EMaskObject.h"

#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/EObject.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

EMaskObject::EMaskObject(int, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h, qreal size,
    qreal, qreal transparency, QColor)
    : myItemMenu(itemMenu)
    , myTransparency(transparency)
    , myBox(this, EBoxFrame::Layout::Covering, w, h, size,
          ClassicLook::framePen(ClassicLook::handleColour(), Qt::SolidLine),
          [this] { prepareGeometryChange(); })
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

QRectF EMaskObject::boundingRect() const
{
    return myBox.boundingRect();
}

QPainterPath EMaskObject::shape() const
{
    return myBox.shape();
}

void EMaskObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal s = myBox.margin();
    painter->setPen(Qt::NoPen);
    painter->setBrush(ClassicLook::faded(Qt::black, myTransparency));
    painter->drawRect(QRectF(s / 2 - 1, s / 2 - 1, width() - s + 3, height() - s + 3));
    myBox.refresh();
}

void EMaskObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (myBox.press(event))
        return;
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        ClassicItem::startMove(this);
}

void EMaskObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!myBox.move(event))
        QGraphicsItem::mouseMoveEvent(event);
}

void EMaskObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!myBox.release(event))
        QGraphicsItem::mouseReleaseEvent(event);
    ClassicItem::endMove(this);
}
