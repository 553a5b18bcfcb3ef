/*
 * Supplies the do-nothing defaults of the pixel-erase interface, and the walk that joins an item's
 * matrix with those of its ancestors.
 */
#include "whiteboard/items/VxDeletePixelImpl.h"

#include "whiteboard/items/VxPrimitiveItem.h"

VxDeletePixelImpl::~VxDeletePixelImpl() = default;

bool VxDeletePixelImpl::erasePixels(QPointF, QPointF, int)
{
    return false;
}

QVector<VxPrimitiveItem *> VxDeletePixelImpl::commitErase()
{
    return {};
}

QMatrix VxDeletePixelImpl::itemSceneMatrix(VxPrimitiveItem *item)
{
    if (!item)
        return QMatrix();
    const QVariant value = item->getParameters(QStringLiteral("Matrix"));
    QMatrix m;
    if (value.userType() == QMetaType::QMatrix)
        m = value.value<QMatrix>();
    else if (value.canConvert<QMatrix>())
        m = value.value<QMatrix>();
    auto *graphicsItem = qobject_cast<QGraphicsObject *>(item->asObject());
    // QMatrix applies the left factor first, so multiplying each ancestor on the right lets the
    // item's own matrix act before its parents'. An object that is no QGraphicsObject skips the
    // walk.
    for (QGraphicsItem *ancestor = graphicsItem ? graphicsItem->parentItem() : nullptr; ancestor;
         ancestor = ancestor->parentItem())
        m = m * ancestor->matrix();
    return m;
}
