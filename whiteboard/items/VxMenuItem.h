#pragma once

#include <QGraphicsItem>
#include <QRectF>

// The hover area of a selection frame's menu button: draws nothing, shows the arrow cursor.
class VxMenuItem : public QGraphicsItem
{
public:
    explicit VxMenuItem(const QRectF &rect);
    ~VxMenuItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }

private:
    QRectF m_rect;
    bool m_dataSet = false;
};
