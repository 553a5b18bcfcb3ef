#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <QPointF>

// The look and the plane arithmetic the classic annotation items share.
namespace ClassicLook {

// Masks and spotlights lie above everything drawn.
constexpr qreal kCoverZ = 999999.0;
// Width and height a resize never goes below, in pixels.
constexpr qreal kMinimumSide = 20.0;

QColor handleColour();
// The colour with alpha = transparency x 255 (transparency from 0 to 1).
QColor faded(const QColor &colour, qreal transparency);
// Solid outline of the given width, square cap and bevel join.
QPen outlinePen(const QColor &colour, qreal width);
// The 2-pixel frame drawn around a selected or hovered item.
QPen framePen(const QColor &colour, Qt::PenStyle style);

// Turns item by degrees (clockwise on screen) about centre, a point in its own coordinates, so
// that the point stays where it is in the scene. The items keep their transform origin at their
// own (0, 0); every turn about another point moves their position to match.
void turnItemAbout(QGraphicsItem *item, QPointF centre, qreal degrees);

// The clockwise angle of the line from centre to point, counted from straight up, in degrees
// from 0 to below 360 (not rounded).
qreal clockwiseAngleFromUp(QPointF centre, QPointF point);

// What a resize changes: an item's position and its width and height.
struct BoxGeometry
{
    QPointF pos;
    qreal width = 0;
    qreal height = 0;
};

// The sides a handle drags.
struct BoxSides
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

// The box after its sides were dragged by sceneDelta: the displacement is turned into the item's
// own axes (rotationDegrees is the item's rotation) and rounded to whole pixels, the dragged
// sides follow it, the opposite sides stay where they are on screen, and neither width nor
// height falls below kMinimumSide.
BoxGeometry resizedBox(
    const BoxGeometry &start, qreal rotationDegrees, BoxSides sides, QPointF sceneDelta);

} // namespace ClassicLook

// The flags and the move cursor the classic items share.
namespace ClassicItem {

// Movable (unless fixed), selectable, focusable, hover and drops accepted.
void setUp(QGraphicsItem *item, qreal z, bool movable = true);
// A press that is no handle's: the base item's move, with the size-all cursor.
void startMove(QGraphicsItem *item);
// After a release: the arrow cursor.
void endMove(QGraphicsItem *item);

} // namespace ClassicItem
