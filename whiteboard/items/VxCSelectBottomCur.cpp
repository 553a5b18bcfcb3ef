#include "whiteboard/items/VxCSelectBottomCur.h"

#include "whiteboard/items/VxPrimitiveItem.h"

#include <QCursor>

VxCSelectBottomCur::VxCSelectBottomCur(VxPrimitiveItem *item)
    : m_item(item)
{
    setCursor(Qt::SizeAllCursor);
    setZValue(-1);
}

VxCSelectBottomCur::~VxCSelectBottomCur() = default;

QRectF VxCSelectBottomCur::boundingRect() const
{
    // The shape's extent, so that the scene finds the item under the pointer for its cursor.
    return shape().boundingRect();
}

QPainterPath VxCSelectBottomCur::shape() const
{
    QPainterPath path;
    if (!m_item)
        return path;
    path.addRect(m_item->boundingBox());
    return m_item->graphicsMatrix().map(path);
}

void VxCSelectBottomCur::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_dataSet) {
        setData(1, 0);
        setData(2, 0);
        m_dataSet = true;
    }
}
