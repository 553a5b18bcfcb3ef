/*
 * Moves one named point of an item by writing its value through setParameters. Both directions
 * write an absolute position, not an offset, so repeating one writes the same value again.
 */
#include "whiteboard/core/VxCommandItemsAdjuster.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsAdjuster::VxCommandItemsAdjuster(VxSlideScene *scene,
    QVector<VxPrimitiveItem *> items, QString key, QPointF oldValue, QPointF newValue)
    : scene(scene)
    , items(std::move(items))
    , key(std::move(key))
    , oldValue(oldValue)
    , newValue(newValue)
{ }

VxCommandItemsAdjuster::~VxCommandItemsAdjuster() = default;

void VxCommandItemsAdjuster::execute()
{
    // The remaining items are not changed, and an empty list makes this a no-op.
    if (!items.isEmpty())
        items.first()->setParameters(key, QVariant(newValue));
}

void VxCommandItemsAdjuster::undo()
{
    if (!items.isEmpty())
        items.first()->setParameters(key, QVariant(oldValue));
}

void VxCommandItemsAdjuster::redo()
{
    execute();
}
