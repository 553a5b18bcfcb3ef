#pragma once

#include "annotation/classic/ClassicLook.h"

#include <QCursor>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>

// The frame a classic item shows while selected or under the pointer. Like the handles and the
// property button it is an editing aid: a picture of the drawing leaves it out.
class EFrameRect : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
};

// The handles of the classic annotation items: circles s pixels across, children of their item,
// hidden until the item is selected or under the pointer. Presses on a handle reach its item,
// which finds the handle under the press and starts the resize, the rotation or the end drag.
class EFocusHandle : public QGraphicsEllipseItem
{
public:
    // The position a handle stands for: 0 to 7 around the box, 8 the rotate handle (on the
    // items that turn), or the end 1 or 2 of a line.
    EFocusHandle(QGraphicsItem *parent, int position, qreal size, bool rotates);

    int position() const { return myPosition; }
    bool rotates() const { return myRotates; }
    // Puts the handle's top-left corner at corner (item coordinates).
    void placeAt(QPointF corner);
    // Puts the handle's centre at centre (item coordinates).
    void centreAt(QPointF centre);
    // The handle contains this scene point.
    bool hits(QPointF scenePoint) const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    virtual QCursor hoverCursor() const;

private:
    int myPosition;
    bool myRotates;
};

// The resize and rotate handles of the rectangle or ellipse (positions 1 to 7 resize, 8 turns).
class EResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };
    EResizeFocus(QGraphicsItem *parent, int position, qreal size);
    ~EResizeFocus() override;
    int type() const override { return Type; }

    // The resize cursor of a handle position on an item turned by angleDegrees.
    static Qt::CursorShape cursorFor(int position, qreal angleDegrees);
    // The sides of the box a handle position drags.
    static ClassicLook::BoxSides sidesOf(int position);
    // The handle's top-left corner on the box (L, T, W, H) with margin s.
    static QPointF cornerOf(int position, const QRectF &box, qreal size);

protected:
    QCursor hoverCursor() const override;
};

// The ends (1 start, 2 end) of an arrow.
class EArrowResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };
    EArrowResizeFocus(QGraphicsItem *parent, int end, qreal size);
    ~EArrowResizeFocus() override;
    int type() const override { return Type; }
};

// The ends (1 start, 2 end) of a line.
class ELineResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };
    ELineResizeFocus(QGraphicsItem *parent, int end, qreal size);
    ~ELineResizeFocus() override;
    int type() const override { return Type; }
};

// The rotate handle (position 8) of a text item.
class ETextResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 4 };
    ETextResizeFocus(QGraphicsItem *parent, int position, qreal size);
    ~ETextResizeFocus() override;
    int type() const override { return Type; }
};

// The eight resize handles (0 top middle, then clockwise to 7 top left) of a curtain, and of a
// spotlight's window.
class EMaskResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 5 };
    EMaskResizeFocus(QGraphicsItem *parent, int position, qreal size);
    ~EMaskResizeFocus() override;
    int type() const override { return Type; }

    static ClassicLook::BoxSides sidesOf(int position);
    static QPointF cornerOf(int position, const QRectF &box, qreal size);
    static Qt::CursorShape cursorFor(int position);

protected:
    QCursor hoverCursor() const override;
};

class ESpotResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 6 };
    ESpotResizeFocus(QGraphicsItem *parent, int position, qreal size);
    ~ESpotResizeFocus() override;
    int type() const override { return Type; }

protected:
    QCursor hoverCursor() const override;
};

// The rotate handle (position 8) of a free-hand path.
class EFreeHandResizeFocus : public EFocusHandle
{
public:
    enum { Type = QGraphicsItem::UserType + 7 };
    EFreeHandResizeFocus(QGraphicsItem *parent, int position, qreal size);
    ~EFreeHandResizeFocus() override;
    int type() const override { return Type; }
};

// The property handle: a small picture (s + 6 square) just above its item.
class EProperty : public QGraphicsPixmapItem
{
public:
    enum { Type = QGraphicsItem::UserType + 8 };
    // kind 0 sits at the box's top right, 1 at the centre of a line, 2 beside a laser dot.
    EProperty(QGraphicsItem *parent, int kind, qreal size);
    ~EProperty() override;
    int type() const override { return Type; }
    int kind() const { return myKind; }

    // Places the handle on its item's box (L, T, W, H).
    void placeOn(const QRectF &box, qreal size);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int myKind;
};
