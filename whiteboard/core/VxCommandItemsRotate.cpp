/*
 * Turns each item about its own reference point, by the angle on redo and by its negative on undo.
 * The turns are relative and add up, so undo and redo must alternate.
 */
#include "whiteboard/core/VxCommandItemsRotate.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsRotate::VxCommandItemsRotate(
    VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QVector<QPointF> references, float angle)
    : scene(scene)
    , items(std::move(items))
    , references(std::move(references))
    , angle(angle)
    , undoAngle(float(angle * -1.0))
{ }

VxCommandItemsRotate::~VxCommandItemsRotate() = default;

// Rotating here would apply the turn twice: a drag of 0.5 would end at 1.0.
void VxCommandItemsRotate::execute() { }

void VxCommandItemsRotate::undo()
{
    rotate(undoAngle);
}

void VxCommandItemsRotate::redo()
{
    rotate(angle);
}

void VxCommandItemsRotate::rotate(float radians)
{
    // Items and references pair up by index; entries beyond the shorter list are ignored.
    for (int i = 0; i < items.size() && i < references.size(); ++i) {
        VxPrimitiveItem *item = items.at(i);
        item->rotateBy(references.at(i), radians);
        // Text boards re-place their editor after a rotation; a move there and back does it.
        if (item->getParameters(QStringLiteral("Type")).toString()
            == QLatin1String("ZtTextBoard")) {
            // The two moves cancel out, so the board's position stays as the rotation left it.
            item->translateBy(3.0f, 3.0f);
            item->translateBy(-3.0f, -3.0f);
        }
    }
}
