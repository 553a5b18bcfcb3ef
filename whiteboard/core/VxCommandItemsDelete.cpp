/*
 * Removes top-level items from a slide and restores them at their old depth. The constructor
 * records each item with its upper neighbour while all are still in the scene; execute, undo and
 * redo then work from those two parallel lists.
 */
#include "whiteboard/core/VxCommandItemsDelete.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsDelete::VxCommandItemsDelete(VxSlideScene *scene, QVector<VxPrimitiveItem *> given)
    : scene(scene)
{
    if (!scene)
        return;
    // The list runs topmost first, so items takes that order whatever order the caller gave, and
    // given items that are not top-level in this scene are dropped.
    const QList<QGraphicsItem *> top = scene->getTopQItems(true);
    for (int i = 0; i < top.size(); ++i) {
        VxPrimitiveItem *item = VxSlideScene::engineItem(top.at(i));
        if (!given.contains(item))
            continue;
        items.append(item);
        aboveItems.append(i > 0 ? top.at(i - 1) : nullptr);
    }
}

VxCommandItemsDelete::~VxCommandItemsDelete()
{
    if (m_executed)
        CommandSupport::deleteHeld(items);
}

void VxCommandItemsDelete::execute()
{
    // Without the slide (gone, and its items with it) nothing is taken out and nothing held.
    if (!scene)
        return;
    m_executed = true;
    QRectF area;
    for (VxPrimitiveItem *item : items)
        area |= CommandSupport::mappedBox(item);
    for (VxPrimitiveItem *item : items)
        scene->removeItem(item);
    scene->clearItemSelection();
    if (!area.isEmpty())
        scene->updateRect(inflateRect(area, 20.0f));
}

void VxCommandItemsDelete::undo()
{
    if (!scene)
        return;
    m_executed = false;
    QRectF area;
    // Going topmost first matters: with A above B above C, and B and C deleted, B goes back below
    // A, and C can then go below B, which is in the scene again.
    for (int i = 0; i < items.size(); ++i) {
        VxPrimitiveItem *item = items.at(i);
        area |= CommandSupport::mappedBox(item);
        scene->addItem(item);
        if (QGraphicsItem *above = aboveItems.at(i)) {
            if (above->scene() == scene)
                item->stackBefore(above);
        }
    }
    if (!area.isEmpty())
        scene->updateRect(inflateRect(area, 20.0f));
}

void VxCommandItemsDelete::redo()
{
    execute();
}
