/*
 * Adds pasted clones to a slide as the new selection, and takes them out on undo. Tagging and
 * numbering happen once, at the push; redo just adds and selects the same objects again.
 */
#include "whiteboard/core/VxCommandItemsPaste.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsPaste::VxCommandItemsPaste(VxSlideScene *scene, QVector<VxPrimitiveItem *> items)
    : items(std::move(items))
    , scene(scene)
{
    // Nulls are dropped once here, since the loops below dereference without a check.
    this->items.removeAll(nullptr);
}

VxCommandItemsPaste::~VxCommandItemsPaste()
{
    if (m_undone)
        CommandSupport::deleteHeld(items);
}

void VxCommandItemsPaste::execute()
{
    if (!scene)
        return;
    m_undone = false;
    // Last to first: of three clones, number 2 goes in first and number 0 last, so at equal z
    // values number 0 ends on top.
    for (int i = items.size() - 1; i >= 0; --i) {
        CommandSupport::tag(items.at(i));
        scene->addItem(items.at(i));
        scene->numberItem(items.at(i));
    }
    scene->selectItems(items);
}

void VxCommandItemsPaste::undo()
{
    if (!scene)
        return;
    for (VxPrimitiveItem *item : items)
        scene->removeItem(item);
    scene->unselectItems(items);
    m_undone = true;
}

void VxCommandItemsPaste::redo()
{
    if (!scene)
        return;
    m_undone = false;
    for (int i = items.size() - 1; i >= 0; --i)
        scene->addItem(items.at(i));
    scene->selectItems(items);
}
