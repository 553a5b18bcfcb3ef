#pragma once

#include <QMatrix>
#include <QPointF>
#include <QVector>

class VxPrimitiveItem;

// What the pixel eraser sees of an item it can cut: each step of the eraser's drag is offered to
// erasePixels, and at the end commitErase answers the items that replace this one (not yet in any
// scene; empty when nothing is left). Reached by a cross-cast from the item's QObject.
class VxDeletePixelImpl
{
public:
    virtual ~VxDeletePixelImpl();
    // from and to in scene coordinates; size in scene units. Whether the step cut anything.
    virtual bool erasePixels(QPointF from, QPointF to, int size);
    virtual QVector<VxPrimitiveItem *> commitErase();

    // The item's own matrix followed by those of all its ancestors (positions not included).
    static QMatrix itemSceneMatrix(VxPrimitiveItem *item);
};

Q_DECLARE_INTERFACE(VxDeletePixelImpl, "VxDeletePixelImpl")
