/*
 * Derives a line's coefficients, or a point's distance from the line, out of two points.
 */
#include "whiteboard/items/SelectionGeometry.h"

#include <cmath>

QVariantMap lineEquation(QPointF p1, QPointF p2)
{
    const float x1 = float(p1.x()), y1 = float(p1.y());
    const float x2 = float(p2.x()), y2 = float(p2.y());
    return { { QStringLiteral("A"), y2 - y1 }, { QStringLiteral("B"), x1 - x2 },
        { QStringLiteral("C"), x2 * y1 - x1 * y2 } };
}

float pointLineDistance(QPointF a, QPointF b, QPointF p)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared <= 1e-6f)
        return 0.0f;
    // Twice the area of the triangle a, b, p: for (0, 0), (10, 0) and (3, 4) it is 40, and
    // dividing by the base 10 gives 4.
    const float cross = dx * float(p.y() - a.y()) - dy * float(p.x() - a.x());
    return std::fabs(cross) / float(std::sqrt(double(lengthSquared)));
}
