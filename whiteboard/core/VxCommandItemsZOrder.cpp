/*
 * Restacks a set of items among the scene's top-level items with stackBefore, which puts an item
 * beneath a sibling. The constructor sorts the set into the scene's order, topmost first, and the
 * later loops depend on that. Each execute notes the neighbours, then restacks by order id; redo
 * is simply another execute, with a fresh snapshot.
 */
#include "whiteboard/core/VxCommandItemsZOrder.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsZOrder::VxCommandItemsZOrder(
    VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QString orderId)
    : scene(scene)
    , orderId(std::move(orderId))
{
    if (!scene)
        return;
    // Walking the scene's list instead of the given one is what sorts the set; items the scene
    // does not list drop out.
    for (QGraphicsItem *graphicsItem : scene->getTopQItems(false)) {
        VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem);
        if (items.contains(item))
            ordered.append(item);
    }
}

VxCommandItemsZOrder::~VxCommandItemsZOrder() = default;

bool VxCommandItemsZOrder::isMoving(QGraphicsItem *graphicsItem) const
{
    return ordered.contains(VxSlideScene::engineItem(graphicsItem));
}

QGraphicsItem *VxCommandItemsZOrder::getUperItem(QGraphicsItem *item)
{
    qCDebug(kxWhiteboard) << "select item:" << item;
    QGraphicsItem *upper = nullptr;
    if (scene) {
        const QList<QGraphicsItem *> top = scene->getTopQItems(false);
        for (int j = 0; j < top.size(); ++j) {
            qCDebug(kxWhiteboard) << " chaeck item:" << top.at(j);
            if (top.at(j) == item) {
                qCDebug(kxWhiteboard) << "VxCommandItemsZOrder::getUperItem"
                                      << " j:" << j;
                // The list runs from top to bottom, so the upper neighbour is one index lower; the
                // topmost item has none.
                upper = j > 0 ? top.at(j - 1) : nullptr;
                break;
            }
        }
    }
    qCDebug(kxWhiteboard) << " upperItem:" << upper;
    return upper;
}

void VxCommandItemsZOrder::takeSnapshot()
{
    aboveSnapshot.clear();
    const QList<QGraphicsItem *> top = scene->getTopQItems(false);
    for (VxPrimitiveItem *item : qAsConst(ordered)) {
        // Index 0 (topmost) and -1 (not listed) both record null.
        const int index = top.indexOf(item);
        aboveSnapshot.append(index > 0 ? top.at(index - 1) : nullptr);
    }
}

void VxCommandItemsZOrder::execute()
{
    if (!scene)
        return;
    // The neighbours must be noted before the first stackBefore changes them.
    takeSnapshot();
    if (orderId == QLatin1String("ID_ZT_ITEM_EDIT_ZORDER_TOP")) {
        // Lowest first, so the set keeps its own order: with b and d moving in A b C d, d goes up
        // to give d A b C, then b gives b d A C.
        for (int i = ordered.size() - 1; i >= 0; --i) {
            const QList<QGraphicsItem *> top = scene->getTopQItems(false);
            for (int j = top.size() - 1; j >= 0; --j) {
                if (top.at(j) != ordered.at(i))
                    top.at(j)->stackBefore(ordered.at(i));
            }
        }
    } else if (orderId == QLatin1String("ID_ZT_ITEM_EDIT_ZORDER_PRE")) {
        // Topmost first: in A b c, b passes A and then c passes A, giving b c A. A moving
        // neighbour is not passed, so a set already at the top stays as it is.
        for (VxPrimitiveItem *item : qAsConst(ordered)) {
            QGraphicsItem *upper = getUperItem(item);
            if (upper && !isMoving(upper))
                upper->stackBefore(item);
        }
    } else if (orderId == QLatin1String("ID_ZT_ITEM_EDIT_ZORDER_NEXT")) {
        // The mirror of the step up: lowest first, or an item would find its moving neighbour
        // still in the way.
        for (int i = ordered.size() - 1; i >= 0; --i) {
            const QList<QGraphicsItem *> top = scene->getTopQItems(false);
            const int index = top.indexOf(ordered.at(i));
            QGraphicsItem *lower
                = index >= 0 && index + 1 < top.size() ? top.at(index + 1) : nullptr;
            if (lower && !isMoving(lower))
                ordered.at(i)->stackBefore(lower);
        }
    } else if (orderId == QLatin1String("ID_ZT_ITEM_EDIT_ZORDER_BOTTOM")) {
        // Topmost first, so each later item ends beneath the earlier ones and the set keeps its
        // order.
        for (VxPrimitiveItem *item : qAsConst(ordered)) {
            const QList<QGraphicsItem *> top = scene->getTopQItems(false);
            for (QGraphicsItem *listed : top) {
                if (listed != item)
                    item->stackBefore(listed);
            }
        }
    }
}

void VxCommandItemsZOrder::undo()
{
    if (!scene)
        return;
    // Re-adding an item puts it on top of its siblings, from where it is lowered beneath its old
    // neighbour. Topmost first, because that neighbour may itself be a moving item and must be
    // back in place already.
    for (int i = 0; i < ordered.size(); ++i) {
        VxPrimitiveItem *item = ordered.at(i);
        scene->removeItem(item);
        scene->addItem(item);
        if (QGraphicsItem *above = aboveSnapshot.value(i)) {
            if (above->scene() == scene)
                item->stackBefore(above);
        }
    }
}

void VxCommandItemsZOrder::redo()
{
    execute();
}
