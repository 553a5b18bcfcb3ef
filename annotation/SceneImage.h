#pragma once

#include <QImage>

class QGraphicsScene;

// The annotation drawing as a picture: the whole scene rect rendered into a transparent ARGB32
// image of the scene rect's size (one scene unit, one picture pixel). Null for a scene without a
// scene rect. Every request for the drawing as an image renders through here. A slide scene is
// rendered as a picture (VxSlideScene::PictureRender): what was drawn and the covers, without
// handles, tool outlines or cover controls.
QImage renderSceneImage(QGraphicsScene *scene);
// Whether a rendered drawing shows nothing: null, or transparent in every pixel. A still with
// such a drawing is the camera's picture as it came.
bool drawingIsBlank(const QImage &drawing);
// Lays the scene's drawing onto picture, the scene rect's top-left corner on the picture's, one
// scene unit on one picture pixel: the pixels of drawing renderSceneImage(scene) over it. A slide
// scene's drawing is kept as a picture between stills (DrawingLayer), so a still after a few new
// strokes only blends the inked rectangles. picture ends up RGB32 (a still is opaque: an alpha
// channel is dropped). Returns false and leaves picture as it was when the drawing shows nothing.
bool drawSceneOnto(QGraphicsScene *scene, QImage &picture);
