#pragma once

#include <QRectF>
#include <QVector>

class VxPrimitiveItem;

// Small pieces the item commands share.
namespace CommandSupport {

// Sets data key 0 of the item's graphics item to the item under the annotation mutex.
void tag(VxPrimitiveItem *item);

// The item's "BoundingBox" mapped through its "Matrix" (the identity when it has none).
QRectF mappedBox(VxPrimitiveItem *item);

// Deletes the items a command holds, as it is destroyed. A command holds exactly the items its
// present state keeps out of the scene (the ones it took out while in effect, the ones it adds
// while not), so every item has one owner whatever order commands are pushed, undone, redone and
// freed in; the caller passes only those, never items another command or the scene may have
// freed. One that is back in a scene or under a parent (put there by other code) belongs there
// and is left alone.
void deleteHeld(const QVector<VxPrimitiveItem *> &items);

} // namespace CommandSupport
