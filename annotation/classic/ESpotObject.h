#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>

class EFocusHandle;
class QGraphicsRectItem;
class QMenu;

// The classic spotlight: the scene darkened with its colour except for a clear window (an
// ellipse or a rectangle). The item itself stays put; a press drags the window, its eight
// handles resize it.
class ESpotObject : public QGraphicsItem
{
public:
    enum { Type = UserType + 106 };
    // The window's shape: Ellipse, any other value a rectangle.
    enum ObjectType { Rectangle = 0, Ellipse = 1 };

    ESpotObject(int objectType, QMenu *itemMenu, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour);
    ~ESpotObject() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The clear window, in item coordinates.
    QRectF window() const;
    int objectType() const { return myObjectType; }
    void setObjectType(int objectType);
    qreal transparency() const { return myTransparency; }
    void setTransparency(qreal transparency);
    // The darkened area: the scene and a little beyond, less the window (odd-even fill).
    QPainterPath coverPath() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void placeHandles();
    void setWindow(const QRectF &window);

    int myObjectType;
    QMenu *myItemMenu;
    qreal mySize;
    qreal myTransparency;
    QColor myColor;
    QSizeF mySceneSize;
    QGraphicsRectItem *myFrame;
    QList<EFocusHandle *> myHandles;
    int myPressedHandle = -1;
    bool myDragging = false;
    QRectF myPressWindow;
    QPointF myPressScenePoint;
};
