#pragma once

#include "whiteboard/items/PlaneGeometry.h"

// The round eraser of one step: allocation-free, answered through out-parameters.
struct EraserCircle
{
    bool valid = false;
    Vec2 centre;
    float radius = 0.0f;

    void set(Vec2 centreValue, float radiusValue);
    // Clips a + t*(b - a), t in [0, 1], to the disc.
    bool clipSegment(Vec2 a, Vec2 b, float &t0, float &t1) const;
};
