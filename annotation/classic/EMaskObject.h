#pragma once

#include "annotation/classic/EBoxFrame.h"

#include <QColor>
#include <QGraphicsItem>

class QMenu;

// The classic curtain: a black rectangle above everything drawn, with eight resize handles.
class EMaskObject : public QGraphicsItem
{
public:
    enum { Type = UserType + 105 };

    EMaskObject(int flag, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour);
    ~EMaskObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    qreal width() const { return myBox.width(); }
    qreal height() const { return myBox.height(); }
    qreal transparency() const { return myTransparency; }
    void setTransparency(qreal transparency);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QMenu *myItemMenu;
    qreal myTransparency;
    EBoxFrame myBox;
};
