#pragma once

#include <QMatrix>
#include <QPointF>

// Plane transforms shared by the shape items, the item base and the selection frame. Every matrix
// is a QMatrix in Qt's row-vector order: in A * B a point is moved by A first.

// Direction of the vector from (x1, y1) to (x2, y2) in radians, in [0, 2*pi). With flipY both y
// values are negated first, so the angle grows counter-clockwise on screen. The constants are the
// short decimals 3.1415926 and 6.2831852 on purpose: rotation drags and stored angles are built on
// them, and lineAngle() (full-precision pi) differs from this by one ulp in places.
float directionAngle(float x1, float y1, float x2, float y2, bool flipY);

// Rotation by degrees about centre: translate(-centre) * rotate(degrees) * translate(centre).
QMatrix matrixRotateAt(float degrees, QPointF centre);

// Scaling by (sx, sy) about (cx, cy): translate(-c) * scale(sx, sy) * translate(c). The centre is
// taken in single precision, as callers pass a point's x and y.
QMatrix matrixScaleAt(float sx, float sy, float cx, float cy);
