#pragma once

#include <QImage>

class QGraphicsScene;

// The annotation drawing as a picture: the whole scene rect rendered into a transparent ARGB32
// image of the scene rect's size (one scene unit, one picture pixel). Null for a scene without a
// scene rect. Every still and every request renders through here.
QImage renderSceneImage(QGraphicsScene *scene);
// Whether a rendered drawing shows nothing: null, or transparent in every pixel. A still with
// such a drawing is the camera's picture as it came.
bool drawingIsBlank(const QImage &drawing);
