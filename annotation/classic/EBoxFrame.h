#pragma once

#include "annotation/classic/ClassicLook.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <functional>

class EFocusHandle;
class EProperty;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;

// What the boxed classic items (rectangle or ellipse, text, free-hand path, curtain) share: their
// width, height and margin s, the dotted or solid frame child, the handles, and the resize and
// rotate gestures. The item keeps the box and forwards its mouse events; a press that lands on
// no handle is left to the item, which moves.
//
// Resizing under rotation: the item keeps its transform origin at its own (0, 0). The pointer's
// displacement is turned into the item's own axes, the sides under the handle follow it, and the
// position moves so that the opposite sides stay where they are on screen. Rotation turns the
// item about the frame's centre, which stays in place.
class EBoxFrame
{
public:
    enum class Layout {
        Boxed, // frame (s/2, 2.5s, w - s, h - 3s), resize handles placed as EResizeFocus
        Covering // frame (s/2, s/2, w - s, h - s), handles placed as EMaskResizeFocus
    };
    enum class Mode { Idle, Moving, Resizing, Rotating };

    // prepareGeometryChange: the item's own, called before its bounding rectangle changes.
    EBoxFrame(QGraphicsItem *item, Layout layout, qreal width, qreal height, qreal size,
        const QPen &framePen, std::function<void()> prepareGeometryChange);

    void addHandle(EFocusHandle *handle);
    void addProperty(EProperty *property);
    const QList<EFocusHandle *> &handles() const { return myHandles; }
    QGraphicsRectItem *frame() const { return myFrame; }

    qreal width() const { return myWidth; }
    qreal height() const { return myHeight; }
    qreal margin() const { return mySize; }
    void setWidth(qreal width);
    void setHeight(qreal height);
    // The rotation the item was given, in degrees: the sum of the turns applied (not wrapped to
    // 360), so that the difference of two angles is exactly the turn between them.
    qreal angle() const { return myAngle; }
    void setAngle(qreal angle) { myAngle = angle; }

    QRectF boundingRect() const { return QRectF(0, 0, myWidth, myHeight); }
    // Boxed: the box below the handle strip plus the rotate handle's square.
    QPainterPath shape() const;
    // Where the item draws: the frame's rectangle.
    QRectF drawingRect() const;
    // The point rotations turn about: the frame's centre.
    QPointF rotationCentre() const { return drawingRect().center(); }

    // Re-places frame and handles and shows them while the item is selected or under the
    // pointer. Called from every paint.
    void refresh();
    void place();
    void setShown(bool shown);

    // The gestures; press returns false when it lands on no handle.
    bool press(QGraphicsSceneMouseEvent *event);
    bool move(QGraphicsSceneMouseEvent *event);
    bool release(QGraphicsSceneMouseEvent *event);
    Mode mode() const { return myMode; }

private:
    QGraphicsItem *myItem;
    Layout myLayout;
    qreal myWidth;
    qreal myHeight;
    qreal mySize;
    qreal myAngle = 0;
    std::function<void()> myPrepare;
    QGraphicsRectItem *myFrame;
    QList<EFocusHandle *> myHandles;
    QList<EProperty *> myProperties;
    Mode myMode = Mode::Idle;
    ClassicLook::BoxGeometry myPressBox;
    ClassicLook::BoxSides myPressSides;
    QPointF myPressScenePoint;
    QPointF myLastScenePoint;
};
