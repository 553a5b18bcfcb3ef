/*
 * Adds a batch of clones to a scene and removes it again. The push also tags and numbers each
 * clone; m_undone then follows every move, so the destructor frees the clones just while they are
 * out.
 */
#include "whiteboard/core/VxCommandItemsAddToSlide.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsAddToSlide::VxCommandItemsAddToSlide(
    VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QMatrix)
    : scene(scene)
    , items(std::move(items))
{
    // The plain name is the parameter, already moved from, hence this->. Dropping nulls here lets
    // the loops dereference every entry unchecked.
    this->items.removeAll(nullptr);
}

VxCommandItemsAddToSlide::~VxCommandItemsAddToSlide()
{
    if (m_undone)
        CommandSupport::deleteHeld(items);
}

void VxCommandItemsAddToSlide::execute()
{
    if (!scene)
        return;
    m_undone = false;
    for (VxPrimitiveItem *item : items) {
        CommandSupport::tag(item);
        // A clone already in this scene is just tagged and numbered.
        if (item->scene() != scene)
            scene->addItem(item);
        scene->numberItem(item);
    }
}

void VxCommandItemsAddToSlide::undo()
{
    if (!scene)
        return;
    for (VxPrimitiveItem *item : items)
        scene->removeItem(item);
    scene->updateRect(QRectF());
    scene->unselectItems(items);
    m_undone = true;
}

void VxCommandItemsAddToSlide::redo()
{
    if (!scene)
        return;
    // No tagging or numbering here: these are the same objects the push prepared.
    m_undone = false;
    for (VxPrimitiveItem *item : items) {
        if (item->scene() != scene)
            scene->addItem(item);
    }
    scene->updateRect(QRectF());
}
