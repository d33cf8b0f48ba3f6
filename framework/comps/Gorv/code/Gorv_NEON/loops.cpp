// Inner pixel loops: fills, blits and coverage blits. Portable integer code; each
// row's inner loop is free of branches so that the compiler can vectorise it.

#include "loops.h"
#include "loops_pixel.h"

#include "Gorv_Fill.h"

#include <cstdint>
#include <cstring>

namespace {

// ---- walking ---------------------------------------------------------------

using GorvLoops::NextRow;

// d = f(d) for every destination pixel.
template <typename D, typename F>
inline void Walk1(D* pDst, sU32 uiDstPitch, sU32 uiSx, sU32 uiSy, F f)
{
    for (sU32 y = 0; y < uiSy; ++y)
    {
        D* __restrict d = pDst;
        for (sU32 x = 0; x < uiSx; ++x)
            d[x] = static_cast<D>(f(d[x]));
        pDst = NextRow(pDst, uiDstPitch);
    }
}

// d = f(d, s) with one source.
template <typename D, typename S, typename F>
inline void Walk2(D* pDst, const S* pSrc, sU32 uiDstPitch, sU32 uiSrcPitch, sU32 uiSx, sU32 uiSy, F f)
{
    for (sU32 y = 0; y < uiSy; ++y)
    {
        D* __restrict d = pDst;
        const S* __restrict s = pSrc;
        for (sU32 x = 0; x < uiSx; ++x)
            d[x] = static_cast<D>(f(d[x], s[x]));
        pDst = NextRow(pDst, uiDstPitch);
        pSrc = NextRow(pSrc, uiSrcPitch);
    }
}

// d = f(d, s, a) with a colour source and an 8-bit alpha source.
template <typename D, typename S, typename F>
inline void Walk3(D* pDst, const S* pSrc, const sU8* pSrcA, sU32 uiDstPitch, sU32 uiSrcPitch, sU32 uiSrcAPitch,
                  sU32 uiSx, sU32 uiSy, F f)
{
    for (sU32 y = 0; y < uiSy; ++y)
    {
        D* __restrict d = pDst;
        const S* __restrict s = pSrc;
        const sU8* __restrict a = pSrcA;
        for (sU32 x = 0; x < uiSx; ++x)
            d[x] = static_cast<D>(f(d[x], s[x], a[x]));
        pDst = NextRow(pDst, uiDstPitch);
        pSrc = NextRow(pSrc, uiSrcPitch);
        pSrcA = NextRow(pSrcA, uiSrcAPitch);
    }
}

// Copies sy rows of tRowBytes; rows that lie back to back in both images are
// copied in one go.
inline void CopyRows(void* pDst, const void* pSrc, sU32 uiDstPitch, sU32 uiSrcPitch, size_t tRowBytes, sU32 uiSy)
{
    if (uiSy == 0 || tRowBytes == 0)
        return;
    if (uiDstPitch == tRowBytes && uiSrcPitch == tRowBytes)
    {
        std::memcpy(pDst, pSrc, tRowBytes * uiSy);
        return;
    }
    sU8* pubDst = static_cast<sU8*>(pDst);
    const sU8* pubSrc = static_cast<const sU8*>(pSrc);
    for (sU32 y = 0; y < uiSy; ++y, pubDst += uiDstPitch, pubSrc += uiSrcPitch)
        std::memcpy(pubDst, pubSrc, tRowBytes);
}

} // namespace

using namespace GorvLoops;

// ---- fills -----------------------------------------------------------------

void fill_a8_loop(sU8* _dst, sU32 _dstPitch, sU32 _a8, sU32 _sx, sU32 _sy)
{
    Gorv_FillRows<sU8>(_dst, _dstPitch, static_cast<sU8>(_a8), _sx, _sy);
}

// w = g
void fill_a8_ag_loop(sU8* _dst, sU32 _dstPitch, sU32 _a8, sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 w = EvenWeight(_a);
    const sU32 yw = (_a8 & 0xFF) * w;
    const sU32 iw = 256 - w;
    Walk1(_dst, _dstPitch, _sx, _sy, [=](sU32 x) { return (x * iw + yw) >> 8; });
}

void fill_rgb565_loop(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy)
{
    Gorv_FillRows<sU16>(_dst, _dstPitch, static_cast<sU16>(_rgb565), _sx, _sy);
}

// w = (((a >> 2) & 0xFFFF) + 1) & 0xFFFE
void fill_rgb565_ag_loop(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 w = (((_a >> 2) & 0xFFFF) + 1) & 0xFFFE;
    const sU32 c = _rgb565 & 0xFFFF;
    Walk1(_dst, _dstPitch, _sx, _sy, [=](sU32 x) { return FieldBlend(x, c, w); });
}

void fill_argb32_loop(sU32* _dst, sU32 _dstPitch, sU32 _argb32, sU32 _sx, sU32 _sy)
{
    Gorv_FillRows<sU32>(_dst, _dstPitch, _argb32, _sx, _sy);
}

// w = g; the colour's alpha is taken as 0xFF
void fill_argb32_ag_loop(sU32* _dst, sU32 _dstPitch, sU32 _rgb32, sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 w = EvenWeight(_a);
    const sU32 c = _rgb32 | 0xFF000000;
    Walk1(_dst, _dstPitch, _sx, _sy, [=](sU32 x) { return ChannelBlend(x, c, w); });
}

// ---- blits into A8 ---------------------------------------------------------

void blit_a8_a8_loop(sU8* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    CopyRows(_dst, _src, _dstPitch, _srcPitch, _sx, _sy);
}

// grey = min(255, 2 * R5 + 3 * G6 + (B5 >> 1))
void blit_a8_rgb565_loop(sU8* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [](sU32, sU32 s) {
        const sU32 v = 2 * (s >> 11) + 3 * ((s >> 5) & 0x3F) + ((s & 0x1F) >> 1);
        return v < 255 ? v : 255;
    });
}

// grey = min(255, (R >> 2) + ((3 * G) >> 2) + (B >> 4))
void blit_a8_argb32_loop(sU8* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [](sU32, sU32 s) {
        const sU32 v = (((s >> 16) & 0xFF) >> 2) + ((3 * ((s >> 8) & 0xFF)) >> 2) + ((s & 0xFF) >> 4);
        return v < 255 ? v : 255;
    });
}

// ---- blits into RGB565 -----------------------------------------------------

void blit_rgb565_rgb565_loop(sU16* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    CopyRows(_dst, _src, _dstPitch, _srcPitch, static_cast<size_t>(_sx) * 2, _sy);
}

// w = (a + 1) >> 2
void blit_rgb565_rgb565_ag_loop(sU16* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a)
{
    const sU32 w = (_a + 1) >> 2;
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [=](sU32 d, sU32 s) { return FieldBlend(d, s, w); });
}

void blit_rgb565_argb32_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [](sU32, sU32 s) { return Narrow565(s); });
}

// w = (sa + 1) & 0xFFFE
void blit_rgb565_argb32_as_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [](sU32 d, sU32 s) { return Blend8Over565(d, s, ((s >> 24) + 1) & 0xFFFE); });
}

// w = g
void blit_rgb565_argb32_ag_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a)
{
    const sU32 w = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [=](sU32 d, sU32 s) { return Blend8Over565(d, s, w); });
}

// w = ((((g * sa) >> 8) & 0xFFFF) + 1) & 0xFFFE. Images with alpha are mostly
// transparent or opaque in stretches: eight pixels of alpha 0 (weight 0) keep
// the destination, eight of alpha 255 at full global alpha (weight 256) are
// the source narrowed; the stretches between are blended in one loop.
void blit_rgb565_argb32_as_ag_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                   sU32 _sy, sU32 _a)
{
    // g * sa is at most 256 * 255: the weight is worked out in 16 bits, so
    // that the blend vectorises without 32-bit multiplies.
    const sU16 g = static_cast<sU16>(EvenWeight(_a));
    enum
    {
        TRANSPARENT,
        OPAQUE,
        MIXED
    };
    for (sU32 y = 0; y < _sy; ++y)
    {
        sU16* __restrict d = _dst;
        const sU32* __restrict s = _src;
        // The kind of the eight pixels from x (fewer at the end are mixed),
        // from their alpha bytes read as pairs of pixels.
        auto fnKind = [&](sU32 x) {
            if (x + 8 > _sx)
                return MIXED;
            const uint64_t ulAlphas = 0xFF000000FF000000ull;
            uint64_t aulPairs[4];
            std::memcpy(aulPairs, s + x, sizeof(aulPairs));
            const uint64_t ulAny = aulPairs[0] | aulPairs[1] | aulPairs[2] | aulPairs[3];
            const uint64_t ulAll = aulPairs[0] & aulPairs[1] & aulPairs[2] & aulPairs[3];
            if ((ulAny & ulAlphas) == 0)
                return TRANSPARENT;
            return ((g == 256) && ((ulAll & ulAlphas) == ulAlphas)) ? OPAQUE : MIXED;
        };
        sU32 x = 0;
        while (x < _sx)
        {
            const int iKind = fnKind(x);
            if (iKind == TRANSPARENT)
            {
                x += 8;
                continue;
            }
            if (iKind == OPAQUE)
            {
                for (sU32 k = 0; k < 8; ++k)
                    d[x + k] = static_cast<sU16>(Narrow565(s[x + k]));
                x += 8;
                continue;
            }
            sU32 uiEnd = x + 8;
            while ((uiEnd < _sx) && (fnKind(uiEnd) == MIXED))
                uiEnd += 8;
            if (uiEnd > _sx)
                uiEnd = _sx;
            for (sU32 i = x; i < uiEnd; ++i)
            {
                const sU16 uiScaled = static_cast<sU16>(static_cast<sU16>(g * static_cast<sU16>(s[i] >> 24)) >> 8);
                d[i] = Blend8Over565(d[i], s[i], static_cast<sU16>(uiScaled + 1) & 0xFFFE);
            }
            x = uiEnd;
        }
        _dst = NextRow(_dst, _dstPitch);
        _src = NextRow(_src, _srcPitch);
    }
}

// w = (c + 1) >> 2
void blit_rgb565_rgb565a8_as_loop(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                                  sU32 _srcAPitch, sU32 _sx, sU32 _sy)
{
    Walk3(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy,
          [](sU32 d, sU32 s, sU32 c) { return FieldBlend(d, s, (c + 1) >> 2); });
}

// w = (((c * g) >> 8) + 1) >> 2
void blit_rgb565_rgb565a8_as_ag_loop(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                     sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 g = EvenWeight(_a);
    Walk3(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy,
          [=](sU32 d, sU32 s, sU32 c) { return FieldBlend(d, s, (((c * g) >> 8) + 1) >> 2); });
}

// ---- blits into ARGB32 -----------------------------------------------------

void blit_argb32_rgb565_loop(sU32* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [](sU32, sU32 s) { return Widen565(s, 0xFF); });
}

// w = g
void blit_argb32_rgb565_ag_loop(sU32* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a)
{
    const sU32 w = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [=](sU32 d, sU32 s) { return ChannelBlend(d, Widen565(s, 0xFF), w); });
}

void blit_argb32_argb32_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    CopyRows(_dst, _src, _dstPitch, _srcPitch, static_cast<size_t>(_sx) * 4, _sy);
}

// w = (sa + 1) & 0xFFFE; the source's alpha is taken as 0xFF in the blend
void blit_argb32_argb32_as_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [](sU32 d, sU32 s) { return ChannelBlend(d, s | 0xFF000000, ((s >> 24) + 1) & 0xFFFE); });
}

// w = g
void blit_argb32_rgb32_ag_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                               sU32 _a)
{
    const sU32 w = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [=](sU32 d, sU32 s) { return ChannelBlend(d, s | 0xFF000000, w); });
}

// w = ((((g * sa) >> 8) & 0xFFFF) + 1) & 0xFFFE
void blit_argb32_argb32_as_ag_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                   sU32 _sy, sU32 _a)
{
    const sU32 g = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy, [=](sU32 d, sU32 s) {
        return ChannelBlend(d, s | 0xFF000000, ((((g * (s >> 24)) >> 8) & 0xFFFF) + 1) & 0xFFFE);
    });
}

// stores (c << 24) with the replicated colour
void blit_argb32_rgb565a8_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                               sU32 _srcAPitch, sU32 _sx, sU32 _sy)
{
    Walk3(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy,
          [](sU32, sU32 s, sU32 c) { return Widen565(s, c); });
}

// w = (c + 1) & 0x1FE
void blit_argb32_rgb565a8_as_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                                  sU32 _srcAPitch, sU32 _sx, sU32 _sy)
{
    Walk3(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy,
          [](sU32 d, sU32 s, sU32 c) { return ChannelBlend(d, Widen565(s, 0xFF), (c + 1) & 0x1FE); });
}

// w = (((c * g) >> 8) + 1) & 0xFFFE
void blit_argb32_rgb565a8_as_ag_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                     sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 g = EvenWeight(_a);
    Walk3(_dst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _sx, _sy, [=](sU32 d, sU32 s, sU32 c) {
        return ChannelBlend(d, Widen565(s, 0xFF), (((c * g) >> 8) + 1) & 0xFFFE);
    });
}

// ---- one colour through A8 coverage ----------------------------------------

// w = ((c >> 2) + 1) & 0x7E. Glyphs, the main use, have short rows: eight
// pixels at a time in 16-bit lanes (FieldBlend field by field: every product
// and sum of a 5 or 6-bit field stays below 2^12; weight 0 gives the pixel
// back), eight empty coverage bytes skipped; the pixels after the last eight
// one by one, where empty coverage leaves the pixel and full coverage writes
// the colour.
void blitcolor_rgb565_a8_loop(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565, sU32 _sx,
                              sU32 _sy)
{
    typedef sU8 C8 __attribute__((vector_size(8)));
    typedef sU16 P8 __attribute__((vector_size(16)));
    const sU32 col = _rgb565 & 0xFFFF;
    const sU16 uiR = static_cast<sU16>(col >> 11);
    const sU16 uiG = static_cast<sU16>((col >> 5) & 0x3F);
    const sU16 uiB = static_cast<sU16>(col & 0x1F);
    const sU32 uiWhole = _sx & ~7u;
    for (sU32 y = 0; y < _sy; ++y)
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
        {
            uint64_t ulCoverage = 0;
            std::memcpy(&ulCoverage, _src + x, sizeof(ulCoverage));
            if (ulCoverage == 0)
                continue;
            C8 c8;
            std::memcpy(&c8, &ulCoverage, sizeof(c8));
            const P8 c = __builtin_convertvector(c8, P8);
            const P8 w = ((c >> 2) + 1) & 0x7E;
            const P8 iw = 64 - w;
            P8 d;
            std::memcpy(&d, _dst + x, sizeof(d));
            const P8 r = ((d >> 11) * iw + uiR * w) >> 6;
            const P8 g = (((d >> 5) & 0x3F) * iw + uiG * w) >> 6;
            const P8 b = ((d & 0x1F) * iw + uiB * w) >> 6;
            d = (r << 11) | (g << 5) | b;
            std::memcpy(_dst + x, &d, sizeof(d));
        }
        for (sU32 x = uiWhole; x < _sx; ++x)
        {
            const sU32 w = ((static_cast<sU32>(_src[x]) >> 2) + 1) & 0x7E;
            if (w == 64)
                _dst[x] = static_cast<sU16>(col);
            else if (w != 0)
                _dst[x] = static_cast<sU16>(FieldBlend(_dst[x], col, w));
        }
        _dst = NextRow(_dst, _dstPitch);
        _src = NextRow(_src, _srcPitch);
    }
}

// w = (g * (((c >> 2) + 1) & 0x7E)) >> 8
void blitcolor_rgb565_a8_ag_loop(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                 sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 col = _rgb565 & 0xFFFF;
    const sU32 g = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [=](sU32 d, sU32 c) { return FieldBlend(d, col, (g * (((c >> 2) + 1) & 0x7E)) >> 8); });
}

// w = (c + 1) & 0x1FE; the colour's own alpha takes part
void blitcolor_argb32_a8_loop(sU32* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb32, sU32 _sx,
                              sU32 _sy)
{
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [=](sU32 d, sU32 c) { return ChannelBlend(d, _rgb32, (c + 1) & 0x1FE); });
}

// w = ((((g * c) >> 8) & 0xFFFF) + 1) & 0xFFFE
void blitcolor_argb32_a8_ag_loop(sU32* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb32,
                                 sU32 _sx, sU32 _sy, sU32 _a)
{
    const sU32 g = EvenWeight(_a);
    Walk2(_dst, _src, _dstPitch, _srcPitch, _sx, _sy,
          [=](sU32 d, sU32 c) { return ChannelBlend(d, _rgb32, ((((g * c) >> 8) & 0xFFFF) + 1) & 0xFFFE); });
}
