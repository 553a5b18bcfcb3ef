/*
 * Gives every drag action neutral defaults, so that a subclass overrides just the phases it needs,
 * and holds the travel count they share.
 */
#include "whiteboard/items/VxItemTransformAction.h"

#include "whiteboard/items/VxPrimitiveItem.h"

#include <cmath>

VxItemTransformAction::VxItemTransformAction(VxPrimitiveItem *item)
    : m_item(item)
{ }

VxItemTransformAction::~VxItemTransformAction() = default;
void VxItemTransformAction::performTouchStart(QPointF, QVariantMap) { }
void VxItemTransformAction::performTouchMove(QPointF, QVariantMap) { }
void VxItemTransformAction::performTouchEnd(QPointF, QVariantMap) { }
void VxItemTransformAction::setProperty(const QString &, const QVariant &) { }

QVariant VxItemTransformAction::property(const QString &)
{
    return QVariant();
}

void VxItemTransformAction::rollBack() { }

QString VxItemTransformAction::className()
{
    return QString();
}

void VxItemTransformAction::transformStart(VxItemTransformAction *) { }
void VxItemTransformAction::transformMove(VxItemTransformAction *) { }
void VxItemTransformAction::transformEnd(VxItemTransformAction *) { }

int VxItemTransformAction::getHandle()
{
    return -1;
}

void VxItemTransformAction::setHandler(int) { }

// Travel adds up path length, not displacement: a step of (3, 4) adds 5, and going straight back
// brings it to 10. m_lastPoint is not moved here; the caller must do that afterwards, or the next
// step is measured from the old point again.
QPointF VxItemTransformAction::stepTo(QPointF p)
{
    const QPointF step = p - m_lastPoint;
    const float dx = float(step.x());
    const float dy = float(step.y());
    m_travel += float(std::sqrt(double(dx * dx + dy * dy)));
    return step;
}

// The list has one entry even without an item; it is then an empty string.
QVariantList VxItemTransformAction::itemIdList() const
{
    return QVariantList { m_item ? m_item->getParameters(QStringLiteral("ID")).toString()
                                 : QString() };
}
