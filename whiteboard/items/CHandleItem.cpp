#include "whiteboard/items/CHandleItem.h"

CHandleItem::CHandleItem(const QRectF &rect)
    : m_rect(rect)
{ }

CHandleItem::~CHandleItem() = default;

QRectF CHandleItem::boundingRect() const
{
    return m_rect.adjusted(-5, -5, 5, 5);
}

void CHandleItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A press on the decoration belongs to the whiteboard tool, not to this item.
    if (!m_dataSet) {
        setData(1, 0);
        setData(2, 0);
        m_dataSet = true;
    }
}

void CHandleItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
}
