#pragma once

#include <QImage>

class QGraphicsScene;

// The annotation drawing as a picture: the whole scene rect rendered into a transparent ARGB32
// image of the scene rect's size (one scene unit, one picture pixel). Null for a scene without a
// scene rect. Every still and every request renders through here.
QImage renderSceneImage(QGraphicsScene *scene);
// Whether the scene holds a visible whiteboard item, i.e. anything a still would show.
bool sceneHasDrawing(QGraphicsScene *scene);
