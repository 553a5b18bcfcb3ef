/*
 * Shared steps for the item commands: tagging an item, measuring the area it covers, and freeing
 * the items a command still owns when it is destroyed.
 */
#include "whiteboard/core/CommandSupport.h"

#include "whiteboard/core/AnnotationMutex.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QMutexLocker>

namespace CommandSupport {

void tag(VxPrimitiveItem *item)
{
    QMutexLocker locker(&annotationMutex);
    item->setData(0, QVariant::fromValue(item));
}

QRectF mappedBox(VxPrimitiveItem *item)
{
    const QRectF box = item->getParameters(QStringLiteral("BoundingBox")).toRectF();
    const QVariant matrix = item->getParameters(QStringLiteral("Matrix"));
    // An invalid or differently typed variant leaves the box unmapped.
    if (matrix.userType() != QMetaType::QMatrix)
        return box;
    return matrix.value<QMatrix>().mapRect(box);
}

void deleteHeld(const QVector<VxPrimitiveItem *> &items)
{
    for (VxPrimitiveItem *item : items) {
        // An item under a parent is skipped too, since a QGraphicsItem deletes its children.
        if (item && !item->scene() && !item->parentItem())
            delete item;
    }
}

} // namespace CommandSupport
