// The channel arithmetic of the pixel layouts, written once: the pixel access
// classes, the blit families and the inner loops all take their conversions
// and weights from here.
//
// RGB565: red bits 15-11, green 10-5, blue 4-0; a field widens to 8 bits by
// repeating its top bits and an 8-bit channel narrows by truncation.
// ARGB4444: a nibble n widens to n * 17 and narrows to its top four bits.
#ifndef GORV_PIXELMATH_H
#define GORV_PIXELMATH_H

#include "Vok_Types.h"

namespace GorvPixel {

// The 8-bit red, green and blue of an RGB565 pixel.
inline Vok_UInt Red565(Vok_UInt p)
{
    const Vok_UInt r5 = (p >> 11) & 0x1F;
    return (r5 << 3) | (r5 >> 2);
}

inline Vok_UInt Green565(Vok_UInt p)
{
    const Vok_UInt g6 = (p >> 5) & 0x3F;
    return (g6 << 2) | (g6 >> 4);
}

inline Vok_UInt Blue565(Vok_UInt p)
{
    const Vok_UInt b5 = p & 0x1F;
    return (b5 << 3) | (b5 >> 2);
}

// An RGB565 pixel as 0xAARRGGBB with the given alpha byte.
inline Vok_UInt Widen565(Vok_UInt p, Vok_UInt uiAlpha)
{
    return (uiAlpha << 24) | (Red565(p) << 16) | (Green565(p) << 8) | Blue565(p);
}

// Three 8-bit channels as an RGB565 pixel. (Byte arguments keep the arithmetic
// narrow enough for the compiler to pack many pixels in a vector.)
inline Vok_UInt Pack565(Vok_UByte r, Vok_UByte g, Vok_UByte b)
{
    return static_cast<Vok_UInt>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// An ARGB32 colour as an RGB565 pixel; the alpha byte is dropped.
inline Vok_UInt Narrow565(Vok_UInt c)
{
    return ((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F);
}

// A nibble widened to 8 bits.
inline Vok_UInt Widen4(Vok_UInt n)
{
    return (n & 0xF) * 17;
}

// An 8-bit weight rounded up to an even weight of at most 256: 0, 2, 2, 4, 4,
// ..., 254, 256; weight 255 then reproduces the second value exactly. (The
// mask keeps the weight's range visible to the compiler, which then blends in
// narrow lanes.)
inline Vok_UInt EvenWeight(Vok_UInt a)
{
    return (a + 1) & 0x1FE;
}

// A product of two bytes divided by 255, rounded: 255 x 255 gives 255.
inline Vok_UInt Div255(Vok_UInt t)
{
    return (t + (t >> 8) + 1) >> 8;
}

// Two 8-bit weights multiplied, as an 8-bit weight.
inline Vok_UInt Mul255(Vok_UInt x, Vok_UInt y)
{
    return Div255(x * y) & 0xFF;
}

} // namespace GorvPixel

#endif
