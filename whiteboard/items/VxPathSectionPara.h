#pragma once

#include <cstdint>

// One of the nib's direction sectors: for a movement whose angle lies in [startAngle, endAngle),
// the nib polygon's vertices that touch the two sides of the swept band.
class VxPathSectionPara
{
public:
    VxPathSectionPara() = default;
    VxPathSectionPara(
        float startAngle, float endAngle, int32_t positiveIndex, int32_t negativeIndex)
        : startAngle(startAngle)
        , endAngle(endAngle)
        , positiveIndex(positiveIndex)
        , negativeIndex(negativeIndex)
    { }
    virtual ~VxPathSectionPara() = default;

    float startAngle = 0; // radians, inclusive
    float endAngle = 0; // radians, exclusive
    int32_t positiveIndex = -1;
    int32_t negativeIndex = -1;
};
