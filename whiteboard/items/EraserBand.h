#pragma once

#include "whiteboard/items/PlaneGeometry.h"

// One edge of the eraser band, with the unit normal that points out of the band.
struct BandEdge
{
    Vec2 start;
    Vec2 end;
    Vec2 normal;
};

// The convex eight-sided polygon around one step of the eraser: a rectangle along the segment
// with a half-hexagon cap at each end. Tested against every stroke segment on every eraser step,
// so it works on plain floats and allocates nothing.
struct EraserBand
{
    BandEdge edges[8];
    Vec2 p1;
    Vec2 p2;
    float halfWidth = 0.0f;

    // Callers pass distinct ends.
    void build(Vec2 from, Vec2 to, float halfWidthValue);
    // Clips a + t*(b - a), t in [0, 1], to the band (Cyrus-Beck); t0 and t1 are written also when
    // the answer is false.
    bool clipSegment(Vec2 a, Vec2 b, float &t0, float &t1) const;
    void vertices(Vec2 out[8]) const;
};
