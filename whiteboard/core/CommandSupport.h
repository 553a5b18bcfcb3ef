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

// Deletes the items that are in no scene: a command that took them out owns them then.
void deleteItemsOutOfScene(const QVector<VxPrimitiveItem *> &items);

} // namespace CommandSupport
