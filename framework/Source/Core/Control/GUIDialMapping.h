// The mappings between a range value, a dial angle and a touch position that
// the knob and the circular slider share. Their angles count from 12 o'clock
// clockwise (90 right, 180 down, -90 left) in degrees.
#ifndef GUIDIALMAPPING_H
#define GUIDIALMAPPING_H

#include <cmath>

#include "GUIObject.h"
#include "GUIRange.h"

namespace guidial
{

// Degrees of a touch position seen from the object's centre, in [-180, 180).
inline float TouchAngle(const CGUIObject& rkObject, const float& vAbsX, const float& vAbsY)
{
    const float vDX = vAbsX - (rkObject.GetAbsXPos() + rkObject.GetWidth() / 2.0f);
    const float vDY = vAbsY - (rkObject.GetAbsYPos() + rkObject.GetHeight() / 2.0f);
    float vAngle = std::atan2(vDY, vDX) * (180.0f / 3.1415927f) + 90.0f;
    if (vAngle >= 180.0f)
    {
        vAngle -= 360.0f;
    }
    return vAngle;
}

// The angle of the range's value between the start and the end angle; the
// minimum lies at the end angle when the base is at the maximum. An empty
// range gives 0.
inline float ValueAngle(const CGUIRange& rkRange, const float& vStart, const float& vEnd)
{
    const long long llSpan =
        static_cast<long long>(rkRange.GetMaxValue()) - static_cast<long long>(rkRange.GetMinValue());
    if (llSpan == 0)
    {
        return 0.0f;
    }
    const float vOffset = static_cast<float>(static_cast<long long>(rkRange.GetValue()) -
                                             static_cast<long long>(rkRange.GetMinValue()));
    const float vPart = vOffset * (vEnd - vStart) / static_cast<float>(llSpan);
    return (rkRange.GetBase() == CGUIRange::BASE_AT_MAXIMUM) ? vEnd - vPart : vStart + vPart;
}

// The value of an angle between the start and the end angle, counted in whole
// values from the base's end. An empty range gives 0 (the range clamps it to
// its only value); equal start and end angles give the minimum. The small
// allowance keeps the angle of a value, rounded in float, on that value.
inline int SliderValue(const CGUIRange& rkRange, const float& vAngle, const float& vStart, const float& vEnd)
{
    const long long llMin = rkRange.GetMinValue();
    const long long llMax = rkRange.GetMaxValue();
    if (llMax == llMin)
    {
        return 0;
    }
    if (vEnd == vStart)
    {
        return static_cast<int>(llMin);
    }
    const double dRatio = static_cast<double>(vAngle - vStart) / static_cast<double>(vEnd - vStart);
    const double dSteps = dRatio * static_cast<double>(llMax - llMin);
    double dTrunc = std::trunc(dSteps + ((dSteps < 0.0) ? -1e-4 : 1e-4));
    // An angle beyond the ends (or not a number) stays within the range.
    const double dSpan = static_cast<double>(llMax - llMin);
    dTrunc = (dTrunc > dSpan) ? dSpan : ((dTrunc < -dSpan) ? -dSpan : dTrunc);
    if (dTrunc != dTrunc)
    {
        dTrunc = 0.0;
    }
    const long long llT = static_cast<long long>(dTrunc);
    long long llValue = (rkRange.GetBase() == CGUIRange::BASE_AT_MAXIMUM) ? llMax - llT : llMin + llT;
    llValue = (llValue < llMin) ? llMin : ((llValue > llMax) ? llMax : llValue);
    return static_cast<int>(llValue);
}

} // namespace guidial

#endif
