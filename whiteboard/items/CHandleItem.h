#pragma once

#include <QGraphicsItem>
#include <QRectF>

// One handle of a selection frame: it draws nothing (the frame paints the handle) but gives the
// handle its cursor and hover area, in pixels whatever the zoom.
class CHandleItem : public QGraphicsItem
{
public:
    explicit CHandleItem(const QRectF &rect);
    ~CHandleItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }

private:
    QRectF m_rect;
    bool m_dataSet = false;
};
