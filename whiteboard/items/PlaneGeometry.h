#pragma once

#include <QPointF>
#include <QRectF>
#include <QVariantMap>
#include <optional>

// Plane geometry of the ink code and the shape templates, in scene coordinates (y grows
// downwards). Coordinates and results are single precision; square roots and trigonometry run in
// double and are rounded to float, so results match stored strokes bit for bit.

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;
};

// Direction from P1 to P2 in [0, 2*pi), full-precision pi (see directionAngle for the other one).
float lineAngle(float x1, float y1, float x2, float y2, bool flipY);

// The ray from P1 through P2 (mode 2) against a circle: "near" and "far" hold QPointF; when P1 lies
// inside the circle "near" is the exit point and "far" holds the integer 0; empty when the ray
// misses.
QVariantMap lineCircleIntersection(
    float x1, float y1, float x2, float y2, float cx, float cy, float r, int mode);

// The line through P1 and P2 against a circle: "left" and "right" crossing points.
QVariantMap lineCircleIntersectionSides(
    float x1, float y1, float x2, float y2, float cx, float cy, float r);

// kind 2: two rays (P1 through P2, P3 through P4); kind 3: two segments; any other: two lines.
std::optional<QPointF> lineIntersection(
    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int kind);

QPointF pointAtDistance(float x1, float y1, float x2, float y2, float distance);
QPointF extendSegment(float x1, float y1, float x2, float y2, float length);
float pointDistance(QPointF a, QPointF b);
float pointDistanceXY(float x1, float y1, float x2, float y2);
QRectF inflateRect(const QRectF &rect, float w);

// Screen pixels in one millimetre of the primary screen (see ScreenMetricsSource); 96 / 25.4
// without a screen.
float pixelsPerMillimetre();

// Angle at P0 between the directions to P1 and P2, in [0, pi].
float angleAt(float x0, float y0, float x1, float y1, float x2, float y2);

// The line A*x + B*y + C = 0 through P1 and P2.
void lineThrough(float x1, float y1, float x2, float y2, float &a, float &b, float &c);

// Distance of P2 from the infinite line through P0 and P1.
float distanceToLine(float x0, float y0, float x1, float y1, float x2, float y2);

// Rotates (x, y) about (cx, cy), clockwise on screen for a positive angle.
void rotatePoint(float angle, float &x, float &y, float cx, float cy);

// The rectangle of half-width w around P1-P2, lengthened by w beyond both ends.
void segmentBand(Vec2 p1, Vec2 p2, float w, Vec2 corners[4]);
