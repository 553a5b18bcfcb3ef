#pragma once

#include "annotation/classic/EBoxFrame.h"

#include <QColor>
#include <QGraphicsItem>

class QMenu;

// The classic rectangle or ellipse outline: a box of width w and height h whose shape is drawn
// inside a margin s, with a strip of 2s above it for the rotate handle.
class EObject : public QGraphicsItem
{
public:
    enum { Type = UserType + 101 };
    enum ObjectShape { Rectangle = 0, Ellipse = 1 };

    EObject(int shape, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour, qreal angle);
    ~EObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    int objectShape() const { return myShape; }
    qreal width() const { return myBox.width(); }
    qreal height() const { return myBox.height(); }
    void setWidth(qreal width) { myBox.setWidth(width); }
    void setHeight(qreal height) { myBox.setHeight(height); }
    qreal angle() const { return myBox.angle(); }
    void setAngle(qreal angle) { myBox.setAngle(angle); }
    qreal margin() const { return myBox.margin(); }
    QPointF rotationCentre() const { return myBox.rotationCentre(); }
    const EBoxFrame &box() const { return myBox; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int myShape;
    QMenu *myItemMenu;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
    EBoxFrame myBox;
};

// The look and the move gesture the classic items share.
namespace ClassicItem {

// Movable (unless fixed), selectable, focusable, hover and drops accepted.
void setUp(QGraphicsItem *item, qreal z, bool movable = true);
// A press that is no handle's: the base item's move, with the size-all cursor.
void startMove(QGraphicsItem *item);
// After a release: the arrow cursor.
void endMove(QGraphicsItem *item);

} // namespace ClassicItem
