/*
 * Moves an item straight with the touch, without its selection frame. The press takes a snapshot
 * of all the state that a move changes, each move shifts the item by the step since the last
 * point, and the snapshot is written back on a cancel.
 */
#include "whiteboard/items/VxItemTransformActionDirectMove.h"

#include "whiteboard/items/VxPrimitiveItem.h"

VxItemTransformActionDirectMove::VxItemTransformActionDirectMove(VxPrimitiveItem *item)
    : VxItemTransformAction(item)
{ }

void VxItemTransformActionDirectMove::performTouchStart(QPointF p, QVariantMap)
{
    m_travel = 0;
    m_startPoint = m_lastPoint = p;
    if (!m_item)
        return;
    m_startMatrix = m_item->getParameters(QStringLiteral("Matrix")).value<QMatrix>();
    m_startStoredMatrix = m_item->storedMatrix();
    m_startBox = m_item->boundingBox();
    m_startCoverPath = m_item->coverPath();
}

void VxItemTransformActionDirectMove::performTouchMove(QPointF p, QVariantMap)
{
    if (!m_item)
        return;
    const QPointF step = stepTo(p);
    m_item->translateBy(float(step.x()), float(step.y()));
    // The last point advances only while the item is in a scene; the reported translation is taken
    // from it.
    if (m_item->scene())
        m_lastPoint = p;
}

QVariant VxItemTransformActionDirectMove::property(const QString &name)
{
    // The threshold tests the path length, while the translation is the net distance: 20 units out
    // and 20 back count as 40 travelled and report a translation of 0.
    if (name == QLatin1String("itemActionCommandParam") && m_travel > 10) {
        QVariantMap map;
        map.insert(QStringLiteral("ID"), itemIdList());
        map.insert(QStringLiteral("TranslateX"), m_lastPoint.x() - m_startPoint.x());
        map.insert(QStringLiteral("TranslateY"), m_lastPoint.y() - m_startPoint.y());
        return map;
    }
    return QVariant();
}

void VxItemTransformActionDirectMove::rollBack()
{
    if (!m_item)
        return;
    // Qt needs this call before the bounds change, so it comes ahead of the restoring.
    m_item->prepareGeometryChange();
    m_item->setStoredMatrix(m_startStoredMatrix);
    m_item->setBoundingBox(m_startBox, true);
    m_item->setCoverPath(m_startCoverPath);
    m_item->setParameters(QStringLiteral("Matrix"), m_startMatrix);
}

QString VxItemTransformActionDirectMove::className()
{
    return QStringLiteral("VxItemTransformActionDirectMove");
}

void VxItemTransformActionDirectMove::setHandler(int) { }
