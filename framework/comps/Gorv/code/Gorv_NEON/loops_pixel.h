// Pixel arithmetic shared by the inner loops: weights, conversions between the
// A8, RGB565 and ARGB32 layouts, and the field and channel blends.
#ifndef LOOPS_PIXEL_H
#define LOOPS_PIXEL_H

#include "Gorv_PixelMath.h"
#include "neonloops_types.h"

namespace GorvLoops {

// The row uiPitch bytes below p.
template <typename T>
inline T* NextRow(T* p, sU32 uiPitch)
{
    return reinterpret_cast<T*>(reinterpret_cast<sU8*>(p) + uiPitch);
}

template <typename T>
inline const T* NextRow(const T* p, sU32 uiPitch)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const sU8*>(p) + uiPitch);
}

// The conversions and weights of the layouts (Gorv_PixelMath.h): the global
// alpha rounded up to an even weight of at most 256, RGB565 to ARGB32 by bit
// replication, ARGB32 to RGB565 by truncation.
using GorvPixel::EvenWeight;
using GorvPixel::Narrow565;
using GorvPixel::Widen565;

// RGB565 fields in place: x + floor((y - x) * w / 64), w 0..64. Red and blue
// share one word, green has its own; no field carries into another.
inline sU32 FieldBlend(sU32 x, sU32 y, sU32 w)
{
    const sU32 iw = 64 - w;
    const sU32 rb = (((x & 0xF81F) * iw + (y & 0xF81F) * w) >> 6) & 0xF81F;
    const sU32 g = (((x & 0x07E0) * iw + (y & 0x07E0) * w) >> 6) & 0x07E0;
    return rb | g;
}

// ARGB32 channels: x + floor((y - x) * w / 256), w 0..256, alpha included.
inline sU32 ChannelBlend(sU32 x, sU32 y, sU32 w)
{
    const sU32 iw = 256 - w;
    const sU32 rb = (((x & 0x00FF00FF) * iw + (y & 0x00FF00FF) * w) >> 8) & 0x00FF00FF;
    const sU32 ag = (((x >> 8) & 0x00FF00FF) * iw + ((y >> 8) & 0x00FF00FF) * w) & 0xFF00FF00;
    return rb | ag;
}

// An ARGB32 colour blended over an RGB565 pixel whose fields are widened without
// replication (R5 << 3, G6 << 2, B5 << 3); the result is narrowed by truncation.
// Every product and sum stays below 256 * 256, so the arithmetic is done in
// 16 bits, which the compiler vectorises eight pixels at a time.
inline sU16 Blend8Over565(sU32 d, sU32 s, sU32 w)
{
    const sU16 w16 = static_cast<sU16>(w);
    const sU16 iw = static_cast<sU16>(256 - w16);
    const sU16 dr = static_cast<sU16>((d >> 8) & 0xF8);
    const sU16 dg = static_cast<sU16>((d >> 3) & 0xFC);
    const sU16 db = static_cast<sU16>((d << 3) & 0xF8);
    const sU16 sr = static_cast<sU16>((s >> 16) & 0xFF);
    const sU16 sg = static_cast<sU16>((s >> 8) & 0xFF);
    const sU16 sb = static_cast<sU16>(s & 0xFF);
    const sU16 r = static_cast<sU16>(static_cast<sU16>(dr * iw + sr * w16) >> 8);
    const sU16 g = static_cast<sU16>(static_cast<sU16>(dg * iw + sg * w16) >> 8);
    const sU16 b = static_cast<sU16>(static_cast<sU16>(db * iw + sb * w16) >> 8);
    return static_cast<sU16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

} // namespace GorvLoops

#endif
