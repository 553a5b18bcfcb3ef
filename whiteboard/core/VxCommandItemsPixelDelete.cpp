/*
 * Swaps erased items for their pieces and back, keeping parent and depth. execute picks the erased
 * items still in the scene, sorts them and records each one's parent and upper neighbour in
 * parallel lists; replace then does the swap for one index. redo repeats the swaps in the same
 * order from those records, and undo walks them backwards, so both rely on execute having run.
 * m_inEffect decides which side of the swap the destructor may free.
 */
#include "whiteboard/core/VxCommandItemsPixelDelete.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QGraphicsItem>
#include <algorithm>

namespace {

// The sibling stacked just above item (under the same parent, or among the top-level items), or
// null when item is the topmost.
QGraphicsItem *siblingAbove(VxSlideScene *scene, QGraphicsItem *item)
{
    if (QGraphicsItem *parent = item->parentItem()) {
        const QList<QGraphicsItem *> children = parent->childItems(); // bottom first
        const int at = children.indexOf(item);
        // In children A, B, C, the sibling above B (index 1) is C (index 2); C itself, or an item
        // not found, gives null.
        return at >= 0 && at + 1 < children.size() ? children.at(at + 1) : nullptr;
    }
    const QList<QGraphicsItem *> top = scene->getTopQItems(true); // topmost first
    const int at = top.indexOf(item);
    // This list runs the other way, so the upper neighbour has the smaller index. Both 0 (topmost)
    // and -1 (not found) give null.
    return at > 0 ? top.at(at - 1) : nullptr;
}

void putIntoScene(VxSlideScene *scene, QGraphicsItem *item, QGraphicsItem *parent)
{
    // Setting a parent also brings the item into the parent's scene, so addItem is needed just for
    // the top level, which is also where an item goes when its parent has left this scene.
    if (parent && parent->scene() == scene)
        item->setParentItem(parent);
    else if (item->scene() != scene)
        scene->addItem(item);
}

void takeOutOfScene(VxSlideScene *scene, QGraphicsItem *item)
{
    if (item->scene() == scene)
        scene->removeItem(item);
    // deleteHeld skips anything with a parent, so a held item must have none to be freed.
    item->setParentItem(nullptr);
}

} // namespace

VxCommandItemsPixelDelete::VxCommandItemsPixelDelete(VxSlideScene *scene,
    QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> replacements,
    QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>> coverPaths)
    : scene(scene)
    , replacements(std::move(replacements))
    , coverPaths(std::move(coverPaths))
{ }

VxCommandItemsPixelDelete::~VxCommandItemsPixelDelete()
{
    // Only what this command holds: a piece a later delete took out is that command's, and may be
    // gone already.
    CommandSupport::deleteHeld(heldItems());
}

QVector<VxPrimitiveItem *> VxCommandItemsPixelDelete::heldItems() const
{
    QVector<VxPrimitiveItem *> held;
    if (m_inEffect)
        held = removed;
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it) {
        // These pieces are in the slide. Example: stroke A has piece a1, and stroke B, already out
        // of the scene at the push, has b1. In effect this command holds A and b1; undone, a1 and
        // b1.
        if (m_inEffect && removed.contains(it.key()))
            continue;
        for (VxPrimitiveItem *piece : it.value()) {
            // The check keeps a piece that is listed twice from being deleted twice.
            if (piece && !held.contains(piece))
                held.append(piece);
        }
    }
    return held;
}

void VxCommandItemsPixelDelete::execute()
{
    // Returning here leaves m_inEffect false, so the pieces stay with this command.
    if (!scene)
        return;
    // Topmost first: every erased item's pieces then go in before the items below it look for
    // their upper neighbour, which may be such a piece.
    const QList<QGraphicsItem *> stacking = scene->items(Qt::DescendingOrder);
    QVector<VxPrimitiveItem *> order;
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it) {
        if (it.key() && it.key()->scene() == scene)
            order.append(it.key());
    }
    // The map iterates in pointer order, so the position in the topmost-first list has to decide.
    std::sort(order.begin(), order.end(), [&stacking](VxPrimitiveItem *a, VxPrimitiveItem *b) {
        return stacking.indexOf(a) < stacking.indexOf(b);
    });
    removed.clear();
    removedParents.clear();
    aboveItems.clear();
    added.clear();
    addedParents.clear();
    for (VxPrimitiveItem *item : qAsConst(order)) {
        removed.append(item);
        // Read before replace, which clears the parent. The null below keeps the lists equal in
        // length until replace fills that slot.
        removedParents.append(item->parentItem());
        aboveItems.append(nullptr);
        replace(removed.size() - 1, true);
    }
    // The cover paths are not applied here, as the eraser has already edited them; undo and redo
    // do switch them.
    m_inEffect = true;
    repaint(removed);
}

void VxCommandItemsPixelDelete::replace(int i, bool first)
{
    VxPrimitiveItem *item = removed.at(i);
    QGraphicsItem *parent = removedParents.at(i);
    // Looked up while the item is still among its siblings. If B lies just below A and both are
    // erased, A's pieces are in by now, so B records the lowest of them. redo can reuse that
    // record because it puts A's pieces back first.
    if (first)
        aboveItems[i] = siblingAbove(scene, item);
    QGraphicsItem *above = aboveItems.at(i);
    scene->unselectItems({ item });
    takeOutOfScene(scene, item);
    for (VxPrimitiveItem *piece : replacements.value(item)) {
        if (!piece)
            continue;
        putIntoScene(scene, piece, parent);
        if (first) {
            scene->numberItem(piece);
            added.append(piece);
            addedParents.append(parent);
        }
        // stackBefore works between siblings alone, hence the parent check. Each piece lands
        // directly under the same neighbour, so at equal z values pieces 1 and 2 end as 1, 2,
        // neighbour from the bottom up.
        if (above && above->scene() == scene && above->parentItem() == piece->parentItem())
            piece->stackBefore(above);
    }
}

void VxCommandItemsPixelDelete::undo()
{
    if (!scene)
        return;
    scene->unselectItems(added);
    // Bottom up: each erased item goes back below its upper neighbour while that neighbour (a
    // piece of an item handled earlier) is still there.
    for (int i = removed.size() - 1; i >= 0; --i) {
        VxPrimitiveItem *item = removed.at(i);
        for (VxPrimitiveItem *piece : replacements.value(item)) {
            if (piece)
                takeOutOfScene(scene, piece);
        }
        // The parent is restored first, because the sibling check below compares parents.
        putIntoScene(scene, item, removedParents.at(i));
        QGraphicsItem *above = aboveItems.at(i);
        if (above && above->scene() == scene && above->parentItem() == item->parentItem())
            item->stackBefore(above);
    }
    m_inEffect = false;
    applyCoverPaths(false);
    repaint(removed);
}

void VxCommandItemsPixelDelete::redo()
{
    if (!scene)
        return;
    for (int i = 0; i < removed.size(); ++i)
        replace(i, false);
    m_inEffect = true;
    applyCoverPaths(true);
    repaint(removed);
}

void VxCommandItemsPixelDelete::applyCoverPaths(bool edited)
{
    for (auto it = coverPaths.cbegin(); it != coverPaths.cend(); ++it) {
        VxPrimitiveItem *item = it.key();
        if (!item)
            continue;
        // The pair holds the path from before the erase first and the edited one second.
        item->setCoverPath(edited ? it.value().second : it.value().first);
        item->update(item->boundingRect());
    }
}

void VxCommandItemsPixelDelete::repaint(const QVector<VxPrimitiveItem *> &items)
{
    QRectF area;
    for (VxPrimitiveItem *item : items)
        area |= item->sceneBoundingRect();
    if (!area.isEmpty())
        scene->updateRect(inflateRect(area, 20.0f));
}
