/*
 * Draws a darkened sheet over the scene with a clear window in it, and lets the mouse move or
 * resize that window. The window has no field of its own: it is the position and rectangle size of
 * the child myFrame, so window() reads it back from there and setWindow() is the place that
 * changes it after construction. A press records the starting window and either a handle or a
 * drag, moves work from that record, and the release clears it.
 */
#include "annotation/classic/ESpotObject.h"

#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/ClassicLook.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

ESpotObject::ESpotObject(int objectType, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h,
    qreal size, qreal, qreal transparency, QColor colour)
    : myObjectType(objectType)
    , myItemMenu(itemMenu)
    , mySize(size)
    , myTransparency(transparency)
    , myColor(colour)
    , myFrame(new EFrameRect(0, 0, w, h, this))
{
    ClassicItem::setUp(this, ClassicLook::kCoverZ, false);
    // The frame's rectangle starts at (0, 0) and its position carries x and y, because window()
    // joins the position with the rectangle's size and ignores the rectangle's own origin.
    myFrame->setPos(x, y);
    myFrame->setPen(ClassicLook::framePen(ClassicLook::handleColour(), Qt::SolidLine));
    // The frame takes no buttons, so a press on it reaches the spotlight, which does the dragging.
    myFrame->setAcceptedMouseButtons(Qt::NoButton);
    myFrame->hide();
    for (int position = 0; position <= 7; ++position)
        myHandles.append(new ESpotResizeFocus(this, position, size));
    placeHandles();
}

ESpotObject::~ESpotObject() = default;

QRectF ESpotObject::window() const
{
    return QRectF(myFrame->pos(), myFrame->rect().size());
}

void ESpotObject::setWindow(const QRectF &window)
{
    myFrame->setPos(window.topLeft());
    myFrame->setRect(0, 0, window.width(), window.height());
    placeHandles();
    update();
}

void ESpotObject::setObjectType(int objectType)
{
    myObjectType = objectType;
    update();
}

void ESpotObject::setTransparency(qreal transparency)
{
    myTransparency = transparency;
    update();
}

void ESpotObject::placeHandles()
{
    for (EFocusHandle *handle : qAsConst(myHandles))
        handle->placeAt(EMaskResizeFocus::cornerOf(handle->position(), window(), mySize));
}

QVariant ESpotObject::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged && scene()) {
        // boundingRect() is built from mySceneSize, and Qt must be told before a bounding
        // rectangle changes, so this call comes before the assignment.
        prepareGeometryChange();
        mySceneSize = scene()->sceneRect().size();
    }
    return QGraphicsItem::itemChange(change, value);
}

QRectF ESpotObject::boundingRect() const
{
    return QRectF(QPointF(0, 0), mySceneSize);
}

QPainterPath ESpotObject::shape() const
{
    QPainterPath path;
    // Only the window and a rim of half of mySize count as hit, so clicks on the darkened area go
    // to other items. With a size of 14, a window of 100 by 60 is hit within 114 by 74.
    path.addRect(window().adjusted(-mySize / 2, -mySize / 2, mySize / 2, mySize / 2));
    return path;
}

QPainterPath ESpotObject::coverPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // The sheet overshoots the scene: for 1920 by 1080 it runs from y -100 to 1190 and is 1930
    // wide. The window added next lies inside it, so odd-even filling leaves that part clear.
    path.addRect(0, -100, mySceneSize.width() + 10, mySceneSize.height() + 210);
    if (myObjectType == Ellipse)
        path.addEllipse(window());
    else
        path.addRect(window());
    return path;
}

void ESpotObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ClassicLook::faded(myColor, myTransparency));
    painter->drawPath(coverPath());
    const bool shown = isSelected() || isUnderMouse() || myPressedHandle >= 0 || myDragging;
    placeHandles();
    myFrame->setVisible(shown);
    for (EFocusHandle *handle : qAsConst(myHandles))
        handle->setVisible(shown);
}

void ESpotObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    myPressScenePoint = event->scenePos();
    myPressWindow = window();
    myPressedHandle = -1;
    for (EFocusHandle *handle : qAsConst(myHandles)) {
        if (handle->hits(event->scenePos())) {
            myPressedHandle = handle->position();
            break;
        }
    }
    myDragging = myPressedHandle < 0;
    QGraphicsItem::mousePressEvent(event);
    // The base handler may ignore the press; accepting it afterwards keeps this item the mouse
    // grabber, so the moves and the release arrive here.
    event->accept();
}

void ESpotObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The shift is measured from the press, not from the last move, so steps do not add up errors.
    // Pressed at (100, 100) and now at (130, 90), a window that began at (50, 50) goes to (80,
    // 40).
    const QPointF delta = event->scenePos() - myPressScenePoint;
    if (myPressedHandle >= 0) {
        const ClassicLook::BoxGeometry box = ClassicLook::resizedBox(
            { myPressWindow.topLeft(), myPressWindow.width(), myPressWindow.height() }, 0,
            EMaskResizeFocus::sidesOf(myPressedHandle), delta);
        setWindow(QRectF(box.pos, QSizeF(box.width, box.height)));
    } else if (myDragging) {
        setWindow(myPressWindow.translated(delta));
    }
}

void ESpotObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    myPressedHandle = -1;
    myDragging = false;
    QGraphicsItem::mouseReleaseEvent(event);
}
