/*
 * Drags one named adjust point by writing the touch position into the item parameter of that name.
 * The press saves the old value, moves overwrite it, and the saved value serves both the undo
 * parameters and the roll back.
 */
#include "whiteboard/items/VxItemTransformActionAdjust.h"

#include "whiteboard/items/VxPrimitiveItem.h"

VxItemTransformActionAdjust::VxItemTransformActionAdjust(
    VxPrimitiveItem *item, const QString &adjustType)
    : VxItemTransformAction(item)
    , m_adjustType(adjustType)
{ }

void VxItemTransformActionAdjust::performTouchStart(QPointF p, QVariantMap)
{
    m_travel = 0;
    m_lastPoint = p;
    if (!m_item)
        return;
    // The first point holds the adjust point's value at the start, not the touch.
    m_startPoint = m_item->getParameters(m_adjustType).toPointF();
    m_item->prepareGeometryChange();
}

void VxItemTransformActionAdjust::performTouchMove(QPointF p, QVariantMap)
{
    if (!m_item)
        return;
    stepTo(p);
    m_lastPoint = p;
    // The point jumps to the touch itself rather than moving by the step; the step only feeds the
    // travel count.
    m_item->setParameters(m_adjustType, p);
    if (m_item->scene()) {
        m_item->updateAdjustPoint(m_adjustType, true);
        m_item->prepareGeometryChange();
    }
}

void VxItemTransformActionAdjust::performTouchEnd(QPointF, QVariantMap)
{
    if (!m_item)
        return;
    m_item->updateAdjustPoint(m_adjustType, false);
    m_item->prepareGeometryChange();
}

// Reports a command only when the travel is above 10, so a press that hardly moves gives an
// invalid QVariant. The current point is read back from the item, which gives the value it holds
// now rather than the last touch.
QVariant VxItemTransformActionAdjust::property(const QString &name)
{
    if (name != QLatin1String("itemActionCommandParam") || m_travel <= 10 || !m_item)
        return QVariant();
    const QPointF current = m_item->getParameters(m_adjustType).toPointF();
    QVariantMap map;
    map.insert(QStringLiteral("ID"), itemIdList());
    map.insert(m_adjustType, QVariantList { current });
    map.insert(QStringLiteral("type"), m_adjustType);
    map.insert(QStringLiteral("dstPoint"), current);
    map.insert(QStringLiteral("downPoint"), m_startPoint);
    return map;
}

// Relies on performTouchStart having saved the old value in m_startPoint.
void VxItemTransformActionAdjust::rollBack()
{
    if (m_item)
        m_item->setParameters(m_adjustType, m_startPoint);
}

QString VxItemTransformActionAdjust::className()
{
    return QStringLiteral("VxItemTransformActionAdjust");
}

int VxItemTransformActionAdjust::getHandle()
{
    return m_handler;
}

void VxItemTransformActionAdjust::setHandler(int handler)
{
    m_handler = handler;
}
