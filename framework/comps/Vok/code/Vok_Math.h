// Fixed-point and float helpers of the foundation's maths header: 16.16
// multiplication and division and the single-precision C library functions the
// raster engine calls through the foundation's names.
#ifndef VOK_MATH_H
#define VOK_MATH_H

#include <cmath>

#include "Vok_Types.h"

// The signed 64-bit product shifted right by 16, cut to 32 bits.
inline Vok_Fixed Vok_FixMul_RZA1H(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)(uint32_t)(uint64_t)(((int64_t)a * (int64_t)b) >> 16);
}

// a << 16 divided by b (truncating toward zero), cut to 32 bits; b must not be 0.
inline Vok_Fixed Vok_FixDiv_RZA1H(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)(uint32_t)(uint64_t)(((int64_t)a * 65536) / (int64_t)b);
}

// The smaller of the two; the second when they are equal.
inline Vok_Fixed Vok_FixMin_Default(Vok_Fixed a, Vok_Fixed b)
{
    return a < b ? a : b;
}

inline Vok_Value Vok_FltSin_Default(Vok_Value a)
{
    return sinf(a);
}

inline Vok_Value Vok_FltCos_Default(Vok_Value a)
{
    return cosf(a);
}

inline Vok_Value Vok_FltExp_Default(Vok_Value a)
{
    return expf(a);
}

inline Vok_Value Vok_FltPow_Default(Vok_Value a, Vok_Value b)
{
    return powf(a, b);
}

#endif
