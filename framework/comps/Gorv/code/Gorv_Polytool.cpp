// Polygon orientation and extrusion.
#include "Gorv_Polytool.h"

#include <cmath>

namespace
{
// A coordinate truncated toward zero to 32 bits; values beyond the range (and
// NaN) saturate instead of being undefined.
inline int32_t Truncate(Vok_Value v)
{
    if (!(v == v))
        return 0;
    // Values at or beyond the 32-bit limits clamp to INT32_MAX or INT32_MIN, because casting an
    // out-of-range float to int32_t is undefined.
    if (v >= 2147483647.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return (int32_t)v;
}

// The orientation sum over records of uiPitch bytes, in 32-bit two's
// complement (it may wrap).
bool Orientation(Vok_UInt uiCount, const Vok_UByte* pubVertices, Vok_UInt uiPitch)
{
    if (uiCount < 3 || pubVertices == nullptr)
        return false;
    auto fnX = [&](Vok_UInt i) { return Truncate(((const Vok_Value*)(pubVertices + (size_t)i * uiPitch))[0]); };
    auto fnY = [&](Vok_UInt i) { return Truncate(((const Vok_Value*)(pubVertices + (size_t)i * uiPitch))[1]); };
    uint32_t uiSum = 0;
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        // Neighbours wrap around, so vertex 0 pairs with the last vertex and the last vertex pairs
        // with vertex 0.
        const Vok_UInt uiPrev = i == 0 ? uiCount - 1 : i - 1;
        const Vok_UInt uiNext = i + 1 == uiCount ? 0 : i + 1;
        // Unsigned arithmetic wraps modulo 2^32 instead of overflowing, and gives the same bit
        // pattern as the two's-complement sum.
        const uint32_t uiDy = (uint32_t)fnY(uiNext) - (uint32_t)fnY(uiPrev);
        uiSum += (uint32_t)fnX(i) * uiDy;
    }
    // The sign bit marks a negative sum. For the square (0,0),(1,0),(1,1),(0,1), the terms are 0,
    // 1, 1 and 0, so the sum is 2 and the result is false.
    return (uiSum & 0x80000000u) != 0;
}
} // namespace

bool Gorv_Orientation2D_Polygon(Vok_UInt uiCount, const Gorv_Vector2* akVertices)
{
    return Orientation(uiCount, (const Vok_UByte*)akVertices, sizeof(Gorv_Vector2));
}

bool Gorv_Orientation2D_Polygon(Vok_UInt uiCount, const Gorv_Vector3* akVertices)
{
    return Orientation(uiCount, (const Vok_UByte*)akVertices, sizeof(Gorv_Vector3));
}

void Gorv_Extrude_Polygon(void* pubValue, Vok_UInt uiPitch, Vok_UInt uiNb, Vok_Flag ulFlags)
{
    if (pubValue == nullptr || uiNb == 0)
        return;
    Vok_UByte* pub = (Vok_UByte*)pubValue;
    auto fnAt = [&](Vok_UInt i) { return (Vok_Value*)(pub + (size_t)i * uiPitch); };

    const Vok_Value* pvLast = fnAt(uiNb - 1);
    const Vok_Value* pvFirst = fnAt(0);
    const Gorv_Vector2 kD0 = Gorv_Vector2(pvFirst[0] - pvLast[0], pvFirst[1] - pvLast[1]).Unitize(1e-6f);
    // The running normal is seeded from the closing edge, from the last vertex to the first.
    Gorv_Vector2 kPrevNormal(kD0.y, -kD0.x);

    bool bCW = false;
    // Either hint bit overrides the computed orientation, and bit 0x100 decides it, so setting
    // both bits means clockwise.
    if (ulFlags & 0x300)
        bCW = (ulFlags & 0x100) != 0;
    else if (uiPitch == 12)
        bCW = Orientation(uiNb, pub, 12);
    else
        bCW = Orientation(uiNb, pub, uiPitch);
    // The normal (dy, -dx) of the edge (0,0)->(1,0) of a counter-clockwise square is (0,-1), which
    // points outward. A clockwise polygon flips it with -1.
    const Vok_Value vZoom = bCW ? -1.0f : 1.0f;

    Vok_Value* pvP = fnAt(uiNb - 1);
    for (Vok_UInt i = 0; i < uiNb; ++i)
    {
        Vok_Value* pvV = fnAt(i);
        const Gorv_Vector2 kP(pvP[0], pvP[1]);
        const Gorv_Vector2 kD = Gorv_Vector2(pvV[0] - kP.x, pvV[1] - kP.y).Unitize(1e-6f);
        const Gorv_Vector2 kN(kD.y, -kD.x);
        // Each vertex moves along the combined normals of the edge arriving at it and the edge
        // leaving it.
        const Gorv_Vector2 kB = (kN + kPrevNormal).Unitize(1e-6f);
        pvP[0] = kP.x + vZoom * kB.x;
        pvP[1] = kP.y + vZoom * kB.y;
        kPrevNormal = kN;
        pvP = pvV;
    }
}
