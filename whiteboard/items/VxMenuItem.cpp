#include "whiteboard/items/VxMenuItem.h"

VxMenuItem::VxMenuItem(const QRectF &rect)
    : m_rect(rect)
{ }

VxMenuItem::~VxMenuItem() = default;

QRectF VxMenuItem::boundingRect() const
{
    return m_rect.adjusted(-5, -5, 5, 5);
}

void VxMenuItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A press on the decoration belongs to the whiteboard tool, not to this item.
    if (!m_dataSet) {
        setData(1, 0);
        setData(2, 0);
        m_dataSet = true;
    }
}

void VxMenuItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
}
