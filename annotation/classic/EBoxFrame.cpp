/*
 * Keeps the box of a classic item and turns mouse events into changes of it. A press picks the
 * mode and records the starting state, moves apply the gesture, and release goes back to Idle.
 * Each size change ends in place(), which derives the frame, handles and properties from the
 * current width, height and margin. A false result from the gesture methods tells the item to let
 * its Qt base class handle the event.
 */
#include "annotation/classic/EBoxFrame.h"

#include "annotation/classic/ClassicHandles.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

EBoxFrame::EBoxFrame(QGraphicsItem *item, Layout layout, qreal width, qreal height, qreal size,
    const QPen &framePen, std::function<void()> prepareGeometryChange)
    : myItem(item)
    , myLayout(layout)
    , myWidth(width)
    , myHeight(height)
    , mySize(size)
    , myPrepare(std::move(prepareGeometryChange))
    , myFrame(new EFrameRect(item))
{
    myFrame->setPen(framePen);
    // The frame is a child lying over the item; accepting no buttons lets presses through to the
    // item.
    myFrame->setAcceptedMouseButtons(Qt::NoButton);
    myFrame->hide();
    myFrame->setRect(drawingRect());
}

void EBoxFrame::addHandle(EFocusHandle *handle)
{
    myHandles.append(handle);
    place();
}

void EBoxFrame::addProperty(EProperty *property)
{
    myProperties.append(property);
    place();
}

void EBoxFrame::setWidth(qreal width)
{
    // Qt needs this call before boundingRect() changes, and that rectangle is built from myWidth.
    myPrepare();
    myWidth = width;
    place();
}

void EBoxFrame::setHeight(qreal height)
{
    myPrepare();
    myHeight = height;
    place();
}

QPainterPath EBoxFrame::shape() const
{
    QPainterPath path;
    const qreal s = mySize;
    if (myLayout == Layout::Covering) {
        path.addRect(boundingRect().adjusted(-s / 2, -s / 2, s / 2, s / 2));
        return path;
    }
    // With s = 10, w = 100 and h = 80 the box spans y 20 to 80, and the handle's square spans x 45
    // to 55 and y 0 to 10.
    path.addRect(0, 2 * s, myWidth, myHeight - 2 * s);
    path.addRect(myWidth / 2 - s / 2, 0, s, s);
    return path;
}

QRectF EBoxFrame::drawingRect() const
{
    const qreal s = mySize;
    if (myLayout == Layout::Covering)
        return QRectF(s / 2, s / 2, myWidth - s, myHeight - s);
    // With s = 10, w = 100 and h = 80 this is (5, 25, 90, 50), half a margin inside the box that
    // lies below the handle strip.
    return QRectF(s / 2, 2.5 * s, myWidth - s, myHeight - 3 * s);
}

void EBoxFrame::place()
{
    myFrame->setRect(drawingRect());
    const QRectF box = boundingRect();
    for (EFocusHandle *handle : qAsConst(myHandles)) {
        handle->placeAt(myLayout == Layout::Covering
                ? EMaskResizeFocus::cornerOf(handle->position(), box, mySize)
                : EResizeFocus::cornerOf(handle->position(), box, mySize));
    }
    for (EProperty *property : qAsConst(myProperties))
        property->placeOn(box, mySize);
}

void EBoxFrame::setShown(bool shown)
{
    myFrame->setVisible(shown);
    for (EFocusHandle *handle : qAsConst(myHandles))
        handle->setVisible(shown);
    for (EProperty *property : qAsConst(myProperties))
        property->setVisible(shown);
}

void EBoxFrame::refresh()
{
    place();
    // The mode keeps the handles visible when the pointer leaves the item in the middle of a drag.
    setShown(myItem->isSelected() || myItem->isUnderMouse() || myMode != Mode::Idle);
}

bool EBoxFrame::press(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    for (EFocusHandle *handle : qAsConst(myHandles)) {
        if (!handle->hits(event->scenePos()))
            continue;
        myPressScenePoint = event->scenePos();
        myLastScenePoint = event->scenePos();
        if (handle->rotates()) {
            myMode = Mode::Rotating;
        } else {
            myMode = Mode::Resizing;
            myPressBox = { myItem->pos(), myWidth, myHeight };
            myPressSides = myLayout == Layout::Covering
                ? EMaskResizeFocus::sidesOf(handle->position())
                : EResizeFocus::sidesOf(handle->position());
        }
        event->accept();
        return true;
    }
    myMode = Mode::Moving;
    return false;
}

bool EBoxFrame::move(QGraphicsSceneMouseEvent *event)
{
    if (myMode == Mode::Resizing) {
        // The whole displacement since the press is applied to the box as it was at the press, so
        // errors do not build up from move to move.
        const ClassicLook::BoxGeometry box = ClassicLook::resizedBox(
            myPressBox, myItem->rotation(), myPressSides, event->scenePos() - myPressScenePoint);
        myItem->setPos(box.pos);
        myPrepare();
        myWidth = box.width;
        myHeight = box.height;
        place();
        myItem->update();
        return true;
    }
    if (myMode == Mode::Rotating) {
        const QPointF centre = myItem->mapToScene(rotationCentre());
        const qreal before = ClassicLook::clockwiseAngleFromUp(centre, myLastScenePoint);
        const qreal now = ClassicLook::clockwiseAngleFromUp(centre, event->scenePos());
        qreal turn = now - before;
        // Takes the short way round: from 350 to 10 degrees gives -340, corrected to 20; from 10
        // to 350 gives 340, corrected to -20.
        if (turn > 180)
            turn -= 360;
        else if (turn <= -180)
            turn += 360;
        ClassicLook::turnItemAbout(myItem, rotationCentre(), turn);
        // The angle follows the turns applied, not where the pointer points: a press beside the
        // handle's middle would otherwise record a rotation the item never made, and the undo
        // command, which replays the difference of the angles, would leave the item turned.
        myAngle += turn;
        myLastScenePoint = event->scenePos();
        return true;
    }
    return false;
}

bool EBoxFrame::release(QGraphicsSceneMouseEvent *)
{
    const bool handled = myMode == Mode::Resizing || myMode == Mode::Rotating;
    myMode = Mode::Idle;
    return handled;
}
