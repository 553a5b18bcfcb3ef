#pragma once

#include <QGraphicsPixmapItem>

// The link icon's graphics item: it gives the icon its place, cursor and tool tip, while the item
// that owns it draws the picture itself (unscaled, whatever the zoom).
class CLocalPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit CLocalPixmapItem(QGraphicsItem *parent = nullptr);
    ~CLocalPixmapItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
