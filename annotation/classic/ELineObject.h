#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QList>

class EFocusHandle;
class EProperty;
class QMenu;

// The classic line from a start to an end point, with a handle on each end that drags it.
class ELineObject : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 102 };

    ELineObject(int flag, QMenu *itemMenu, qreal z, qreal x1, qreal y1, qreal x2, qreal y2,
        qreal size, qreal penWidth, qreal transparency, QColor colour);
    ~ELineObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    bool isArrow() const { return myFlag == 1; }
    QPointF startPoint() const { return line().p1(); }
    QPointF endPoint() const { return line().p2(); }
    void setStartPoint(QPointF point);
    void setEndPoint(QPointF point);
    qreal margin() const { return mySize; }
    const QList<EFocusHandle *> &handles() const { return myHandles; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // The line's stroke and the squares on its ends.
    QPainterPath lineShape() const;
    QColor paintColour() const;
    qreal penWidth() const { return myPenWidth; }
    void refreshHandles();

private:
    void placeHandles();

    int myFlag;
    QMenu *myItemMenu;
    qreal mySize;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
    QList<EFocusHandle *> myHandles;
    QList<EProperty *> myProperties;
    int myDraggedEnd = 0;
    QPointF myPressScenePoint;
    QPointF myPressEnd;
};

// The classic arrow: a line whose end carries a filled head.
class EArrowObject : public ELineObject
{
public:
    EArrowObject(int flag, QMenu *itemMenu, qreal z, qreal x1, qreal y1, qreal x2, qreal y2,
        qreal size, qreal penWidth, qreal transparency, QColor colour);
    ~EArrowObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

    // The head triangle: tip, then the two base corners.
    QPolygonF head() const;
};
