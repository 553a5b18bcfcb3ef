#pragma once

#include "annotation/classic/EBoxItem.h"

#include <QColor>
#include <QGraphicsPathItem>
#include <QPixmap>

class QMenu;

// The classic free-hand path: a path in scene coordinates drawn inside a box that starts at its
// origin point (x, y) less the margin, with a rotate handle.
class EFreeHandObject : public EBoxItem<QGraphicsPathItem>
{
public:
    enum { Type = UserType + 107 };

    EFreeHandObject(QPixmap pixmap, QPainterPath path, QMenu *itemMenu, qreal z, qreal x, qreal y,
        qreal w, qreal h, qreal size, qreal penWidth, qreal transparency, QColor colour,
        qreal angle);
    ~EFreeHandObject() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    QPixmap myPixmap;
    QMenu *myItemMenu;
    QPointF myOrigin;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
};
