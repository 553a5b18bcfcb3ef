/*
 * Works out the direction of a vector and builds rotations and scalings about a chosen point, in
 * functions that keep no state.
 */
#include "whiteboard/shapes/PlaneTransforms.h"

#include <cmath>

float directionAngle(float x1, float y1, float x2, float y2, bool flipY)
{
    if (flipY) {
        y1 = -y1;
        y2 = -y2;
    }
    // Equal x values are settled first because the quotient below would divide by zero; two
    // identical points give 0.
    if (x1 == x2) {
        if (y1 > y2)
            return 4.7123889f;
        if (y2 > y1)
            return 1.5707963f;
        return 0.0f;
    }
    const float quotient = (y2 - y1) / (x2 - x1);
    const float t = float(std::atan(quotient));
    if (t > 0) {
        if (y2 > y1)
            return t;
        if (y1 > y2)
            return float(t + 3.1415926);
        return 0.0f;
    }
    if (t == 0)
        return x1 > x2 ? float(3.1415926) : 0.0f;
    // The arctangent covers only half a turn, so the y values pick the other half: (0,0) to (1,-1)
    // gives -0.785 and then about 5.498.
    if (y1 > y2)
        return float(t + 6.2831852);
    if (y2 > y1)
        return float(t + 3.1415926);
    return 0.0f;
}

QMatrix matrixRotateAt(float degrees, QPointF centre)
{
    QMatrix toOrigin;
    toOrigin.translate(-centre.x(), -centre.y());
    QMatrix rotation;
    rotation.rotate(degrees);
    QMatrix back;
    back.translate(centre.x(), centre.y());
    return toOrigin * rotation * back;
}

QMatrix matrixScaleAt(float sx, float sy, float cx, float cy)
{
    QMatrix toOrigin;
    toOrigin.translate(-cx, -cy);
    QMatrix scaling;
    scaling.scale(sx, sy);
    QMatrix back;
    back.translate(cx, cy);
    return toOrigin * scaling * back;
}
