#pragma once

// Painting for the whiteboard targets: an item drawn into a small picture, as a view would.

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace kx::fuzz {

inline void paintSmall(QGraphicsItem &item)
{
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
}

} // namespace kx::fuzz
