/*
 * Replays a finished scaling: redo multiplies each item by the stored factors and undo by their
 * reciprocals, pairing items and reference points by index and stopping at the shorter list.
 */
#include "whiteboard/core/VxCommandItemsScale.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

// Both factors must be non-zero, since undo needs their inverse: sx = 4 gives undoSx = 0.25.
VxCommandItemsScale::VxCommandItemsScale(VxSlideScene *scene, QVector<VxPrimitiveItem *> items,
    QVector<QPointF> references, float sx, float sy)
    : scene(scene)
    , items(std::move(items))
    , references(std::move(references))
    , sx(sx)
    , sy(sy)
    , undoSx(float(1.0 / double(sx)))
    , undoSy(float(1.0 / double(sy)))
{ }

VxCommandItemsScale::~VxCommandItemsScale() = default;

void VxCommandItemsScale::undo()
{
    for (int i = 0; i < items.size() && i < references.size(); ++i)
        items.at(i)->scaleBy(references.at(i), undoSx, undoSy);
}

void VxCommandItemsScale::redo()
{
    for (int i = 0; i < items.size() && i < references.size(); ++i)
        items.at(i)->scaleBy(references.at(i), sx, sy);
}
