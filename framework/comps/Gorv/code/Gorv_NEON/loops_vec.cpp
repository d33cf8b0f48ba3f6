// Vector forms of the hottest inner loops, eight pixels a step, written with
// the compiler's generic vectors (GCC and Clang), which become SSE2 on x86 and
// NEON on ARM. The arithmetic is the portable loops' (loops.cpp), done per
// field in 16-bit lanes: every product and sum of a field stays below 65536, so
// no lane overflows, and the fields of an RGB565 word never carry into one
// another in the portable form either.
//
// A row of at least eight pixels ends with the block of its last eight,
// computed from their values before the row was written and stored last: the
// pixels it shares with the block before get the same values again, as each
// pixel's result depends on that pixel alone. Narrower rows are left to the
// portable loop.

#include "loops_vec.h"

#if defined(GORV_HAVE_VECTOR_LOOPS)

#include "loops_pixel.h"

#include <cstdint>
#include <cstring>

namespace {

using GorvLoops::NextRow;

typedef sU16 V16 __attribute__((vector_size(16)));
typedef sU32 V32 __attribute__((vector_size(16)));
typedef sU8 V8 __attribute__((vector_size(8)));

const sU32 BLOCK = 8;

inline V16 Load16(const sU16* p)
{
    V16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store16(sU16* p, V16 v)
{
    std::memcpy(p, &v, sizeof v);
}

// Eight bytes widened to 16-bit lanes.
inline V16 LoadBytes(const sU8* p)
{
    V8 v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, V16);
}

// The four channels of eight ARGB32 pixels, one 16-bit lane per pixel.
struct Argb8
{
    V16 a, r, g, b;
};

inline Argb8 LoadArgb(const sU32* p)
{
    // As 16-bit halves: even lanes hold green and blue, odd lanes alpha and red.
    V16 lo, hi;
    std::memcpy(&lo, p, sizeof lo);
    std::memcpy(&hi, p + 4, sizeof hi);
    const V16 gb = __builtin_shufflevector(lo, hi, 0, 2, 4, 6, 8, 10, 12, 14);
    const V16 ar = __builtin_shufflevector(lo, hi, 1, 3, 5, 7, 9, 11, 13, 15);
    return {ar >> 8, ar & 0xFF, gb >> 8, gb & 0xFF};
}

// x + floor((y - x) * w / 64) per RGB565 field, w 0..64 per lane.
inline V16 FieldBlend8(V16 x, V16 y, V16 w)
{
    const V16 iw = 64 - w;
    const V16 r = ((x >> 11) * iw + (y >> 11) * w) >> 6;
    const V16 g = (((x >> 5) & 0x3F) * iw + ((y >> 5) & 0x3F) * w) >> 6;
    const V16 b = ((x & 0x1F) * iw + (y & 0x1F) * w) >> 6;
    return (r << 11) | (g << 5) | b;
}

// Eight ARGB32 pixels narrowed to RGB565 by truncation.
inline V16 Narrow8(const Argb8& s)
{
    return ((s.r >> 3) << 11) | ((s.g >> 2) << 5) | (s.b >> 3);
}

// ARGB32 colours over RGB565 pixels widened without replication, weight w
// 0..256 per lane, narrowed by truncation (GorvLoops::Blend8Over565).
inline V16 Blend8Over565x8(V16 d, const Argb8& s, V16 w)
{
    const V16 iw = 256 - w;
    const V16 dr = (d >> 8) & 0xF8;
    const V16 dg = (d >> 3) & 0xFC;
    const V16 db = (d << 3) & 0xF8;
    const V16 r = (dr * iw + s.r * w) >> 8;
    const V16 g = (dg * iw + s.g * w) >> 8;
    const V16 b = (db * iw + s.b * w) >> 8;
    return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
}

// The new values of a row of n >= BLOCK RGB565 pixels, block(x) giving those
// of the eight from column x.
template <typename B>
inline void Blocks(sU16* d, sU32 n, B block)
{
    const sU32 uiLast = n - BLOCK;
    const V16 vLast = block(uiLast);
    for (sU32 x = 0; x < uiLast; x += BLOCK)
        Store16(d + x, block(x));
    Store16(d + uiLast, vLast);
}

} // namespace

// w = (((a >> 2) & 0xFFFF) + 1) & 0xFFFE
void fill_rgb565_ag_loop_vec(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a)
{
    if (_sx < BLOCK)
        return fill_rgb565_ag_loop(_dst, _dstPitch, _rgb565, _sx, _sy, _a);
    const V16 w = V16{} + static_cast<sU16>((((_a >> 2) & 0xFFFF) + 1) & 0xFFFE);
    const V16 c = V16{} + static_cast<sU16>(_rgb565);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch))
        Blocks(_dst, _sx, [&](sU32 x) { return FieldBlend8(Load16(_dst + x), c, w); });
}

void blit_rgb565_argb32_loop_vec(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    if (_sx < BLOCK)
        return blit_rgb565_argb32_loop(_dst, _src, _dstPitch, _srcPitch, _sx, _sy);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
        Blocks(_dst, _sx, [&](sU32 x) { return Narrow8(LoadArgb(_src + x)); });
}

// w = (sa + 1) & 0xFFFE. Weight 0 keeps the destination pixel and weight 256
// gives the narrowed source, so eight pixels that are all transparent or all
// opaque (most of an icon) skip the mixing.
void blit_rgb565_argb32_as_loop_vec(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                    sU32 _sy)
{
    if (_sx < BLOCK)
        return blit_rgb565_argb32_as_loop(_dst, _src, _dstPitch, _srcPitch, _sx, _sy);
    const uint64_t ulAlphas = 0xFF000000FF000000ull;
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
        Blocks(_dst, _sx, [&](sU32 x) {
            uint64_t ul0, ul1, ul2, ul3;
            std::memcpy(&ul0, _src + x, sizeof ul0);
            std::memcpy(&ul1, _src + x + 2, sizeof ul1);
            std::memcpy(&ul2, _src + x + 4, sizeof ul2);
            std::memcpy(&ul3, _src + x + 6, sizeof ul3);
            if ((((ul0 | ul1) | (ul2 | ul3)) & ulAlphas) == 0)
                return Load16(_dst + x);
            const Argb8 s = LoadArgb(_src + x);
            if (((ul0 & ul1) & (ul2 & ul3) & ulAlphas) == ulAlphas)
                return Narrow8(s);
            return Blend8Over565x8(Load16(_dst + x), s, (s.a + 1) & 0xFFFE);
        });
}

// w = (c + 1) >> 2
void blit_rgb565_rgb565a8_as_loop_vec(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                      sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy)
{
    if (_sx < BLOCK)
        return blit_rgb565_rgb565a8_as_loop(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch),
              _srcA = NextRow(_srcA, _srcAPitch))
        Blocks(_dst, _sx, [&](sU32 x) {
            return FieldBlend8(Load16(_dst + x), Load16(_src + x), (LoadBytes(_srcA + x) + 1) >> 2);
        });
}

// w = ((c >> 2) + 1) & 0x7E
void blitcolor_rgb565_a8_loop_vec(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                  sU32 _sx, sU32 _sy)
{
    if (_sx < BLOCK)
        return blitcolor_rgb565_a8_loop(_dst, _src, _dstPitch, _srcPitch, _rgb565, _sx, _sy);
    const V16 c = V16{} + static_cast<sU16>(_rgb565);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
        Blocks(_dst, _sx, [&](sU32 x) { return FieldBlend8(Load16(_dst + x), c, ((LoadBytes(_src + x) >> 2) + 1) & 0x7E); });
}

#endif
