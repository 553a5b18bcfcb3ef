/*
 * Cuts a segment down to the part inside a disc by solving a quadratic in the segment parameter t.
 * Each false answer from clipSegment() leaves t0 at 0 and t1 at 1.
 */
#include "whiteboard/items/EraserCircle.h"

#include <cmath>

void EraserCircle::set(Vec2 centreValue, float radiusValue)
{
    centre = centreValue;
    radius = radiusValue;
    valid = true;
}

bool EraserCircle::clipSegment(Vec2 a, Vec2 b, float &t0, float &t1) const
{
    t0 = 0.0f;
    t1 = 1.0f;
    const Vec2 d { b.x - a.x, b.y - a.y };
    const Vec2 f { a.x - centre.x, a.y - centre.y };
    const float qa = d.x * d.x + d.y * d.y;
    const float qb = f.x * d.x + f.y * d.y;
    const float qc = f.x * f.x + f.y * f.y - radius * radius;
    if (qc > 0 && (qb > 0 || qa < 1e-4f))
        return false;
    // For centre (0, 0), radius 5, a (-10, 0) and b (10, 0) this is 10000, so root is 100, t0 0.25
    // and t1 0.75. A zero-length segment gives 0 and leaves before the division by qa.
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 1e-4f)
        return false;
    const float root = float(std::sqrt(double(discriminant)));
    t0 = (-qb - root) / qa;
    if (t0 > 1) {
        t0 = 0.0f;
        return false;
    }
    if (t0 < 0)
        t0 = 0.0f;
    t1 = (root - qb) / qa;
    if (t1 > 1) {
        t1 = 1.0f;
        return true;
    }
    if (t1 < 0) {
        t1 = 1.0f;
        return false;
    }
    return true;
}
