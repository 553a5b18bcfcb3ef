#pragma once

#include <QGraphicsItem>

class VxPrimitiveItem;

// Covers a selected item's box with the move cursor; a press there moves the item.
class VxCSelectBottomCur : public QGraphicsItem
{
public:
    explicit VxCSelectBottomCur(VxPrimitiveItem *item);
    ~VxCSelectBottomCur() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The item's box or matrix is about to change.
    void geometryChanging() { prepareGeometryChange(); }

private:
    VxPrimitiveItem *m_item = nullptr;
    bool m_dataSet = false;
};
