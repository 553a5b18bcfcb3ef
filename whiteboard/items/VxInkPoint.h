#pragma once

#include <QMetaType>
#include <cstdint>
#include <vector>

// One ink sample. Position in the stroke's local coordinates; time, pressure and contact size are
// carried through smoothing and erasing but never drawn. index numbers the sample within its
// stroke while a pixel erase is running (-1 otherwise).
class VxInkPoint
{
public:
    VxInkPoint() = default;
    VxInkPoint(float x, float y, double time = 0, float pressure = -0.5f, float width = 0,
        float height = 0);
    VxInkPoint(const VxInkPoint &) = default;
    VxInkPoint &operator=(const VxInkPoint &) = default;
    virtual ~VxInkPoint() = default;

    VxInkPoint operator+(const VxInkPoint &other) const;
    VxInkPoint operator/(float divisor) const;

    static VxInkPoint interpolate(const VxInkPoint &a, const VxInkPoint &b, float t);
    // Only time, pressure, width and height of out; its position and index stay.
    static void interpolateAttributes(
        const VxInkPoint &a, const VxInkPoint &b, VxInkPoint &out, float t);

    float x = 0;
    float y = 0;
    double time = 0;
    float pressure = -0.5f;
    float width = 0;
    float height = 0;
    int32_t index = -1;
};

using VxInkPointVector = std::vector<VxInkPoint>;

Q_DECLARE_METATYPE(VxInkPointVector *)

// Registers the sample-list pointer under the name "VxInkPointVector *" (once).
void registerInkPointVectorType();
