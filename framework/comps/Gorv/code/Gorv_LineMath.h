// Fixed-point helpers of the line family.
#ifndef GORV_LINEMATH_H
#define GORV_LINEMATH_H

#include <cmath>
#include <cstdint>

#include "Vok_Math.h"
#include "Vok_Types.h"

namespace Gorv_LineMath
{
// A float as 16.16, truncated toward zero. Values beyond the 16.16 range
// saturate and NaN gives 0, so no conversion is undefined.
inline Vok_Fixed ToFixed(Vok_Value v)
{
    const Vok_Value vScaled = v * 65536.0f;
    if (!(vScaled == vScaled))
        return 0;
    if (vScaled >= 2147483520.0f)
        return INT32_MAX;
    if (vScaled <= -2147483648.0f)
        return INT32_MIN;
    return (Vok_Fixed)vScaled;
}

// A float truncated toward zero to an integer, saturating like ToFixed.
inline Vok_Int ToInt(Vok_Value v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return (Vok_Int)v;
}

// The cheap 16.16 product (a >> 8) x (b >> 8), cut to 32 bits as the 32-bit
// multiplication does.
inline Vok_Fixed MulShort(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)(uint32_t)((int64_t)(a >> 8) * (int64_t)(b >> 8));
}

// The product of two plain integers cut to 32 bits.
inline Vok_Int Mul32(Vok_Int a, Vok_Int b)
{
    return (Vok_Int)(uint32_t)((int64_t)a * (int64_t)b);
}

// Sum and difference cut to 32 bits (positions far outside wrap as on the
// board instead of overflowing).
inline Vok_Fixed Add(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)((uint32_t)a + (uint32_t)b);
}
inline Vok_Fixed Sub(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)((uint32_t)a - (uint32_t)b);
}

// The whole part of a 16.16 value (its low 16 bits cleared).
inline Vok_Fixed Floor(Vok_Fixed a)
{
    return (Vok_Fixed)((uint32_t)a & 0xFFFF0000u);
}

inline bool Finite(Vok_Value v)
{
    return std::isfinite(v);
}
} // namespace Gorv_LineMath

#endif
