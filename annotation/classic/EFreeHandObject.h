#pragma once

#include "annotation/classic/EBoxFrame.h"

#include <QColor>
#include <QGraphicsPathItem>
#include <QPixmap>

class QMenu;

// The classic free-hand path: a path in scene coordinates drawn inside a box that starts at its
// origin point (x, y) less the margin, with a rotate handle.
class EFreeHandObject : public QGraphicsPathItem
{
public:
    enum { Type = UserType + 107 };

    EFreeHandObject(QPixmap pixmap, QPainterPath path, QMenu *itemMenu, qreal z, qreal x, qreal y,
        qreal w, qreal h, qreal size, qreal penWidth, qreal transparency, QColor colour,
        qreal angle);
    ~EFreeHandObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    qreal width() const { return myBox.width(); }
    qreal height() const { return myBox.height(); }
    void setWidth(qreal width) { myBox.setWidth(width); }
    void setHeight(qreal height) { myBox.setHeight(height); }
    qreal angle() const { return myBox.angle(); }
    void setAngle(qreal angle) { myBox.setAngle(angle); }
    qreal margin() const { return myBox.margin(); }
    QPointF rotationCentre() const { return myBox.rotationCentre(); }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPixmap myPixmap;
    QMenu *myItemMenu;
    QPointF myOrigin;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
    EBoxFrame myBox;
};
