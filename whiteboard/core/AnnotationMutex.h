#pragma once

#include <QMutex>

// The one lock of the whiteboard engine: held only around QGraphicsItem::setData of keys 0 (the
// link from a graphics item to its whiteboard item) and -1 (the item-being-drawn flag), and
// released before the item is added to a scene, restacked or repainted. Removing never takes it.
// Not recursive.
extern QMutex annotationMutex;
