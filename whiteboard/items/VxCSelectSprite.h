#pragma once

#include <QGraphicsItem>
#include <QVector>

class VxItem_Selection;
class VxPrimitiveItem;

// Holds a selection frame's nine handle items and its menu item (which the scene adds and removes
// one by one, and which this sprite deletes with itself). The sprite takes no mouse input and
// draws nothing on its own; paintFor() draws the frame for the frame.
class VxCSelectSprite : public QGraphicsItem
{
public:
    VxCSelectSprite(VxItem_Selection *frame, VxPrimitiveItem *item);
    ~VxCSelectSprite() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QVector<QGraphicsItem *> handleItems() const { return m_handleItems; }
    QGraphicsItem *menuItem() const { return m_menuItem; }
    void resizeHandles();
    void paintFor(QPainter *painter);
    void refreshInfiniteClone();
    void refreshLockIn();
    void refreshVisible();

    // The frame's geometry changes: tell the scene only when the covered area really changes, so
    // that a frame refreshed while painting does not ask for another paint.
    void geometryChanging();

private:
    QRectF computeBoundingRect() const;
    void readRadii();
    QRectF handleRect(int index) const;

    QVector<QGraphicsItem *> m_handleItems;
    VxItem_Selection *m_frame = nullptr;
    VxPrimitiveItem *m_item = nullptr;
    QGraphicsItem *m_menuItem = nullptr;
    int m_smallRadius = 4;
    int m_normalRadius = 5;
    int m_rotateRadius = 5;
    bool m_dataSet = false;
    QRectF m_bounds;
};
