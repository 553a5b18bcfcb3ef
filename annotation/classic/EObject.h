#pragma once

#include "annotation/classic/EBoxItem.h"

#include <QColor>
#include <QGraphicsItem>

class QMenu;

// The classic rectangle or ellipse outline: a box of width w and height h whose shape is drawn
// inside a margin s, with a strip of 2s above it for the rotate handle.
class EObject : public EBoxItem<QGraphicsItem>
{
public:
    enum { Type = UserType + 101 };
    enum ObjectShape { Rectangle = 0, Ellipse = 1 };

    EObject(int shape, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour, qreal angle);
    ~EObject() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    int objectShape() const { return myShape; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    int myShape;
    QMenu *myItemMenu;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
};
