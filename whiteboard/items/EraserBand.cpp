/*
 * Models an eraser stroke between two points as a closed convex outline of eight edges: two long
 * sides and a rounded end of three edges at each point. build must run first, as it sets the edges
 * and outward normals that the other methods read. clipSegment then finds which part of a segment
 * lies inside, and vertices lists the corners.
 */
#include "whiteboard/items/EraserBand.h"

#include <cmath>

namespace {

// +60 degrees about a centre; the angle is pi/3 as a float.
Vec2 rotateSixty(Vec2 p, Vec2 centre)
{
    const float angle = 1.0471975803375244f;
    const float cosine = float(std::cos(double(angle)));
    const float sine = float(std::sin(double(angle)));
    const float x = p.x - centre.x;
    const float y = p.y - centre.y;
    return { x * cosine - y * sine + centre.x, x * sine + y * cosine + centre.y };
}

Vec2 outwardNormal(const BandEdge &edge)
{
    const float ex = edge.end.x - edge.start.x;
    const float ey = edge.end.y - edge.start.y;
    const float length = float(std::sqrt(double(ex * ex + ey * ey)));
    // A half width of 0 shrinks the end edges to points; their zero normal makes clipSegment
    // report a miss.
    if (length == 0)
        return { 0.0f, 0.0f };
    return { ey / length, -ex / length };
}

} // namespace

void EraserBand::build(Vec2 from, Vec2 to, float halfWidthValue)
{
    p1 = from;
    p2 = to;
    halfWidth = halfWidthValue;
    // The two points must differ, because this distance is the divisor for the direction.
    const float length = pointDistanceXY(p1.x, p1.y, p2.x, p2.y);
    const Vec2 u { (p2.x - p1.x) / length, (p2.y - p1.y) / length };
    const Vec2 n { -u.y, u.x };

    edges[0].start = { p2.x + n.x * halfWidth, p2.y + n.y * halfWidth };
    edges[0].end = { p1.x + n.x * halfWidth, p1.y + n.y * halfWidth };
    edges[0].normal = n;
    // From (0,0) to (10,0) with half width 2, edge 0 ends at (0,2) and three turns of 60 degrees
    // about p1 lead to (0,-2).
    for (int i = 1; i <= 3; ++i) {
        edges[i].start = edges[i - 1].end;
        edges[i].end = rotateSixty(edges[i].start, p1);
    }
    edges[4].start = edges[3].end;
    edges[4].end = { edges[4].start.x + (p2.x - p1.x), edges[4].start.y + (p2.y - p1.y) };
    for (int i = 5; i <= 7; ++i) {
        edges[i].start = edges[i - 1].end;
        edges[i].end = rotateSixty(edges[i].start, p2);
    }
    // Closes the outline exactly, whatever rounding the turns left.
    edges[7].end = edges[0].start;
    for (int i = 1; i < 8; ++i)
        edges[i].normal = outwardNormal(edges[i]);
}

// Narrows the range t0 to t1 edge by edge: a negative den means the segment is heading inwards and
// may raise t0, a positive one may lower t1. For the band from (0,0) to (10,0) with half width 2,
// the segment (5,-10) to (5,10) gives 0.4 to 0.6. After a false result both values may be half
// narrowed.
bool EraserBand::clipSegment(Vec2 a, Vec2 b, float &t0, float &t1) const
{
    t0 = 0.0f;
    t1 = 1.0f;
    const Vec2 d { b.x - a.x, b.y - a.y };
    for (const BandEdge &edge : edges) {
        const float den = edge.normal.x * d.x + edge.normal.y * d.y;
        const float num
            = edge.normal.x * (edge.start.x - a.x) + edge.normal.y * (edge.start.y - a.y);
        // Nearly parallel to this edge: a start on or beyond it means no overlap, otherwise the
        // edge sets no limit.
        if (den > -1e-4f && den < 1e-4f) {
            if (num <= 0)
                return false;
            continue;
        }
        const float t = num / den;
        if (den < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}

void EraserBand::vertices(Vec2 out[8]) const
{
    for (int i = 0; i < 8; ++i)
        out[i] = edges[i].start;
}
