/*
 * Does the arithmetic on ink samples, value by value, and registers the list pointer with Qt's
 * meta types. Adding samples and dividing by their number gives their average; results are newly
 * constructed, so their index is -1.
 */
#include "whiteboard/items/VxInkPoint.h"

VxInkPoint::VxInkPoint(float x, float y, double time, float pressure, float width, float height)
    : x(x)
    , y(y)
    , time(time)
    , pressure(pressure)
    , width(width)
    , height(height)
{ }

VxInkPoint VxInkPoint::operator+(const VxInkPoint &other) const
{
    return VxInkPoint(x + other.x, y + other.y, time + other.time, pressure + other.pressure,
        width + other.width, height + other.height);
}

VxInkPoint VxInkPoint::operator/(float divisor) const
{
    return VxInkPoint(x / divisor, y / divisor, time / divisor, pressure / divisor, width / divisor,
        height / divisor);
}

// t runs from 0 (a) to 1 (b) and is not clamped, so a value outside extrapolates. With x going
// from 10 to 20, a t of 0.25 gives 12.5.
VxInkPoint VxInkPoint::interpolate(const VxInkPoint &a, const VxInkPoint &b, float t)
{
    return VxInkPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
        a.time + (b.time - a.time) * double(t), a.pressure + (b.pressure - a.pressure) * t,
        a.width + (b.width - a.width) * t, a.height + (b.height - a.height) * t);
}

void VxInkPoint::interpolateAttributes(
    const VxInkPoint &a, const VxInkPoint &b, VxInkPoint &out, float t)
{
    out.time = a.time + (b.time - a.time) * double(t);
    out.pressure = a.pressure + (b.pressure - a.pressure) * t;
    out.width = a.width + (b.width - a.width) * t;
    out.height = a.height + (b.height - a.height) * t;
}

void registerInkPointVectorType()
{
    // The local static makes the registration run at the first call only.
    static const int id = qRegisterMetaType<VxInkPointVector *>("VxInkPointVector *");
    Q_UNUSED(id);
}
