#pragma once

#include "annotation/classic/EBoxFrame.h"

#include <QGraphicsSceneMouseEvent>
#include <utility>

// A boxed classic item on the Qt item class Base (QGraphicsItem, QGraphicsPathItem): its box of
// width, height and margin with frame and handles, the size setters and angle the commands use,
// and the mouse gestures (a press on a handle resizes or turns, elsewhere the item moves).
template <typename Base> class EBoxItem : public Base
{
public:
    QRectF boundingRect() const override { return myBox.boundingRect(); }
    QPainterPath shape() const override { return myBox.shape(); }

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
    template <typename... BaseArguments>
    EBoxItem(EBoxFrame::Layout layout, qreal width, qreal height, qreal size, const QPen &framePen,
        BaseArguments &&...baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...)
        , myBox(this, layout, width, height, size, framePen,
              [this] { this->prepareGeometryChange(); })
    { }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (myBox.press(event))
            return;
        Base::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            ClassicItem::startMove(this);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (!myBox.move(event))
            Base::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (!myBox.release(event))
            Base::mouseReleaseEvent(event);
        ClassicItem::endMove(this);
    }

    EBoxFrame myBox;
};
