/*
 * Takes its box, handles and mouse gestures from EBoxItem and adds only painting and a
 * transparency that can be changed later.
 */
#pragma once

#include "annotation/classic/EBoxItem.h"

#include <QColor>
#include <QGraphicsItem>

class QMenu;

// The classic curtain: a black rectangle above everything drawn, with eight resize handles.
class EMaskObject : public EBoxItem<QGraphicsItem>
{
public:
    // Lies outside the offsets that ClearAllCommand::isClearedType() accepts, so clearing the
    // scene leaves curtains in place.
    enum { Type = UserType + 105 };

    EMaskObject(int flag, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour);
    ~EMaskObject() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    qreal transparency() const { return myTransparency; }
    void setTransparency(qreal transparency);

private:
    QMenu *myItemMenu;
    qreal myTransparency;
};
