#pragma once

#include <QPointF>
#include <QVariantMap>

// Line helpers of the selection frame, computed in single precision.

// The general form of the line through p1 and p2: {"A": y2 - y1, "B": x1 - x2, "C": x2*y1 - x1*y2}.
QVariantMap lineEquation(QPointF p1, QPointF p2);

// Distance of p from the infinite line through a and b; 0 when a and b (nearly) coincide.
float pointLineDistance(QPointF a, QPointF b, QPointF p);
