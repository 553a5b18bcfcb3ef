/*
 * The empty paint stops the base class from drawing the pixmap, while its geometry still counts.
 */
#include "whiteboard/items/CLocalPixmapItem.h"

CLocalPixmapItem::CLocalPixmapItem(QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{ }

CLocalPixmapItem::~CLocalPixmapItem() = default;

void CLocalPixmapItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) { }
