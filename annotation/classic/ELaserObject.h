#pragma once

#include <QColor>
#include <QGraphicsItem>

class EProperty;
class QMenu;

// The classic laser dot: a filled circle p + s across (p the pen width, s the margin) at its
// position. It only moves.
class ELaserObject : public QGraphicsItem
{
public:
    enum { Type = UserType + 103 };

    ELaserObject(QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour);
    ~ELaserObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The dot, in item coordinates.
    QRectF dot() const;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QMenu *myItemMenu;
    qreal mySize;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
    EProperty *myProperty;
};
