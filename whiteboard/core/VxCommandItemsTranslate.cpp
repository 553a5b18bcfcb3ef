/*
 * Replays a finished move: redo shifts each item by the stored offset and undo by its negation, so
 * dx = 5 goes back as -5.
 */
#include "whiteboard/core/VxCommandItemsTranslate.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsTranslate::VxCommandItemsTranslate(
    VxSlideScene *scene, QVector<VxPrimitiveItem *> items, float dx, float dy)
    : scene(scene)
    , items(std::move(items))
    , undoDx(-dx)
    , undoDy(-dy)
    , dx(dx)
    , dy(dy)
{ }

VxCommandItemsTranslate::~VxCommandItemsTranslate() = default;

// Shifting here would add the offset a second time.
void VxCommandItemsTranslate::execute() { }

void VxCommandItemsTranslate::undo()
{
    for (VxPrimitiveItem *item : items)
        item->translateBy(undoDx, undoDy);
}

void VxCommandItemsTranslate::redo()
{
    for (VxPrimitiveItem *item : items)
        item->translateBy(dx, dy);
}
