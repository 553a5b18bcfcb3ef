/*
 * Leaves the dragged item in place and moves a clone of it instead. The leading action counts
 * travel and decides when to clone; followers wait until it reports a clone, then make their own
 * and repeat its latest step.
 */
#include "whiteboard/items/VxItemTransformActionClone.h"

#include "whiteboard/core/AnnotationMutex.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QGraphicsScene>
#include <QMutexLocker>

VxItemTransformActionClone::VxItemTransformActionClone(VxPrimitiveItem *item)
    : VxItemTransformAction(item)
{ }

void VxItemTransformActionClone::performTouchStart(QPointF p, QVariantMap)
{
    m_travel = 0;
    m_startPoint = m_lastPoint = p;
}

void VxItemTransformActionClone::performTouchMove(QPointF p, QVariantMap)
{
    const QPointF step = stepTo(p);
    // Below the threshold m_lastPoint stays at the press, so each step is measured from there.
    // Events 4 and then 8 units away add 4 + 8 = 12, which passes 10, and the new clone moves by
    // the whole 8 and catches up with the finger.
    if (m_travel <= 10)
        return;
    if (!m_clone)
        makeClone();
    if (!m_clone)
        return;
    m_clone->setParameters(QStringLiteral("State"), 0);
    m_matrixCloned = QMatrix(1, 0, 0, 1, step.x(), step.y());
    m_clone->translateBy(float(step.x()), float(step.y()));
    if (m_clone->scene())
        m_lastPoint = p;
}

void VxItemTransformActionClone::makeClone()
{
    if (!m_item || !m_item->scene())
        return;
    m_clone = m_item->clone();
    {
        QMutexLocker locker(&annotationMutex);
        // The clone carries a pointer to itself under key 0, set under the mutex before it enters
        // the scene.
        m_clone->setData(0, QVariant::fromValue(m_clone));
    }
    m_item->scene()->addItem(m_clone);
}

QVariant VxItemTransformActionClone::property(const QString &name)
{
    // The command parameter is the clone pointer itself, not a map as in the other drags.
    if (name == QLatin1String("itemActionCommandParam"))
        return m_clone ? QVariant::fromValue(m_clone) : QVariant();
    if (name == QLatin1String("alreadyCloned"))
        return m_clone != nullptr;
    if (name == QLatin1String("matrixCloned"))
        return m_matrixCloned;
    return QVariant();
}

void VxItemTransformActionClone::rollBack()
{
    if (!m_clone || !m_item || !m_item->scene())
        return;
    // The clone leaves the scene before it is deleted, and the pointer is cleared so that
    // "alreadyCloned" turns false again.
    m_item->scene()->removeItem(m_clone);
    delete m_clone;
    m_clone = nullptr;
}

QString VxItemTransformActionClone::className()
{
    return QStringLiteral("VxItemTransformActionClone");
}

void VxItemTransformActionClone::transformStart(VxItemTransformAction *) { }

void VxItemTransformActionClone::transformMove(VxItemTransformAction *leader)
{
    if (!leader || !leader->property(QStringLiteral("alreadyCloned")).toBool())
        return;
    if (!m_clone)
        makeClone();
    if (!m_clone)
        return;
    m_clone->setParameters(QStringLiteral("State"), 0);
    // This is the leader's last step, not its total, so the call must follow each leader move
    // exactly once.
    m_matrixCloned = leader->property(QStringLiteral("matrixCloned")).value<QMatrix>();
    m_clone->translateBy(float(m_matrixCloned.dx()), float(m_matrixCloned.dy()));
}

void VxItemTransformActionClone::setHandler(int) { }
