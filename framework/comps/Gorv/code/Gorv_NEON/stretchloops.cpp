// Inner pixel loops of the stretch blits: nearest and bilinear sampling of an
// RGB565, ARGB32, A8 or RGB565-plus-A8 source in 16.16 steps, written into an
// RGB565 or ARGB32 destination. One walker per sampling does the stepping; each
// loop names its source reader and its per-pixel write.
//
// Every loop reads only inside the source columns 0 .. _srcSx - 1 and rows
// 0 .. _srcSy - 1 counted from _src: a span that would end beyond _srcSx draws
// nothing, and rows and right neighbours are bounded by the source ends.

#include "loops.h"
#include "loops_pixel.h"
#include "loops_vec.h"

#include <cstddef>
#include <cstring>

namespace {

using namespace GorvLoops;

template <typename T>
inline const T* RowAt(const void* pBase, sU32 uiPitch, sU32 uiRow)
{
    return reinterpret_cast<const T*>(static_cast<const sU8*>(pBase) + static_cast<size_t>(uiRow) * uiPitch);
}

// a + floor((b - a) * f / 2^N) for one channel.
template <int N>
inline sU32 Lerp(sU32 a, sU32 b, sU32 f)
{
    return static_cast<sU32>(static_cast<sS32>(a) + ((static_cast<sS32>(b) - static_cast<sS32>(a)) *
                                                      static_cast<sS32>(f) >> N));
}

// The RGB565 fields of two pixels interpolated in place with N-bit fractions.
template <int N>
inline sU32 Lerp565(sU32 a, sU32 b, sU32 f)
{
    const sU32 r = Lerp<N>((a >> 11) & 0x1F, (b >> 11) & 0x1F, f);
    const sU32 g = Lerp<N>((a >> 5) & 0x3F, (b >> 5) & 0x3F, f);
    const sU32 bl = Lerp<N>(a & 0x1F, b & 0x1F, f);
    return (r << 11) | (g << 5) | bl;
}

// The four channels of two ARGB32 pixels with 8-bit fractions, two channels
// per multiplication: (a (256 - f) + b f) >> 8 is a + floor((b - a) f / 256)
// exactly, and each lane's sum stays below 2^16.
inline sU32 Lerp8888(sU32 a, sU32 b, sU32 f)
{
    const sU32 g = 256 - f;
    const sU32 rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const sU32 ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Source readers. At(column, row) reads a sample; Mix(a, b, f16) interpolates
// two samples by the 16-bit fraction of a position, in the reader's width.
template <int N>
struct Src565
{
    typedef sU32 Value;
    const void* pBase;
    sU32 uiPitch;
    Value At(size_t x, sU32 y) const { return RowAt<sU16>(pBase, uiPitch, y)[x]; }
    static Value Mix(Value a, Value b, sU32 f16) { return Lerp565<N>(a, b, f16 >> (16 - N)); }
};

struct Src8888
{
    typedef sU32 Value;
    const void* pBase;
    sU32 uiPitch;
    Value At(size_t x, sU32 y) const { return RowAt<sU32>(pBase, uiPitch, y)[x]; }
    static Value Mix(Value a, Value b, sU32 f16) { return Lerp8888(a, b, f16 >> 8); }
#if defined(GORV_HAVE_VECTOR_LOOPS)
    // Four bilinear samples at whole steps of k (1 or 2) columns from column
    // c, all with the fractions fx16 and fy16, between rows y and y2: Mix in
    // vectors of four pixels. A fraction below 1/256 mixes in nothing of the
    // right or lower neighbour (Lerp4 by 0 gives its first operand exactly),
    // so those mixes, and the lower row's reads, are left out.
    static const bool bFour = true;
    void Four(size_t c, size_t k, sU32 y, sU32 y2, sU32 fx16, sU32 fy16, Value* pOut) const
    {
        const sU32 fx = fx16 >> 8, fy = fy16 >> 8;
        V4 v = Pair(RowAt<sU32>(pBase, uiPitch, y) + c, k, fx);
        if (fy != 0)
            v = Lerp4(v, Pair(RowAt<sU32>(pBase, uiPitch, y2) + c, k, fx), fy);
        std::memcpy(pOut, &v, sizeof v);
    }

private:
    typedef sU32 V4 __attribute__((vector_size(16)));
    typedef sU16 V8 __attribute__((vector_size(16)));

    static V4 Load(const sU32* p)
    {
        V4 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    // Lerp8888 of four pixel pairs: each channel of the two-channel words
    // lies in a 16-bit lane whose products stay below 2^16, so 16-bit
    // multiplications give the 32-bit products.
    static V4 Lerp4(V4 a, V4 b, sU32 f)
    {
        const sU16 g = static_cast<sU16>(256 - f), h = static_cast<sU16>(f);
        const V4 m = V4{} + 0x00FF00FFu;
        const V4 rb = (reinterpret_cast<V4>(reinterpret_cast<V8>(a & m) * g + reinterpret_cast<V8>(b & m) * h) >> 8) & m;
        const V4 ag = reinterpret_cast<V4>(reinterpret_cast<V8>((a >> 8) & m) * g + reinterpret_cast<V8>((b >> 8) & m) * h) & ~m;
        return rb | ag;
    }

    // The horizontal mixes of four columns c, c + k, ... with their right
    // neighbours (the columns themselves at the fraction 0).
    static V4 Pair(const sU32* p, size_t k, sU32 f)
    {
        if (k == 1)
            return f == 0 ? Load(p) : Lerp4(Load(p), Load(p + 1), f);
        const V4 lo = Load(p), hi = Load(p + 4);
        const V4 left = __builtin_shufflevector(lo, hi, 0, 2, 4, 6);
        return f == 0 ? left : Lerp4(left, __builtin_shufflevector(lo, hi, 1, 3, 5, 7), f);
    }
#endif
};

// Whether a reader gives Four (only the ARGB32 reader, with vectors).
template <class SRC, class = void>
struct HasFour
{
    static const bool value = false;
};

template <class SRC>
struct HasFour<SRC, decltype(void(SRC::bFour))>
{
    static const bool value = SRC::bFour;
};

struct SrcA8
{
    typedef sU32 Value;
    const void* pBase;
    sU32 uiPitch;
    Value At(size_t x, sU32 y) const { return RowAt<sU8>(pBase, uiPitch, y)[x]; }
    static Value Mix(Value a, Value b, sU32 f16) { return Lerp<8>(a, b, f16 >> 8); }
};

// An RGB565 colour with an A8 alpha at the same position: the colour mixes with
// N-bit fractions, the alpha with 8-bit ones.
struct ColourAlpha
{
    sU32 c;
    sU32 a;
};

template <int N>
struct Src565A8
{
    typedef ColourAlpha Value;
    const void* pBase;
    sU32 uiPitch;
    const void* pAlpha;
    sU32 uiAlphaPitch;
    Value At(size_t x, sU32 y) const
    {
        return {RowAt<sU16>(pBase, uiPitch, y)[x], RowAt<sU8>(pAlpha, uiAlphaPitch, y)[x]};
    }
    static Value Mix(Value a, Value b, sU32 f16)
    {
        return {Lerp565<N>(a.c, b.c, f16 >> (16 - N)), Lerp<8>(a.a, b.a, f16 >> 8)};
    }
};

// The source column a span of sx steps ends at; false when it lies beyond
// srcSx (the span would read outside the source) or the source is empty.
inline bool SpanFits(sU32 sx, sFix srcX, sFix stepX, sU32 srcSx, sU32 srcSy)
{
    if (srcSx == 0 || srcSy == 0)
        return false;
    const unsigned long long ullEnd = static_cast<unsigned long long>(srcX) + static_cast<unsigned long long>(sx) * stepX;
    return (ullEnd >> 16) <= srcSx;
}

// The row a 16.16 position samples, kept inside the source.
inline sU32 RowOf(sFix srcY, sU32 srcSy)
{
    const sU32 uiRow = srcY >> 16;
    return uiRow < srcSy ? uiRow : srcSy - 1;
}

// One row of nearest samples, at(x) reading the sample of column x.
template <typename D, class AT, class PUT>
inline void NearestRow(D* __restrict pRow, size_t tCount, AT at, PUT fPut)
{
    for (size_t x = 0; x < tCount; ++x)
        pRow[x] = static_cast<D>(fPut(pRow[x], at(x)));
}

// One row of nearest samples at any step from the 16.16 position cx, four a
// turn (the positions cx + i step wrap as the running sum does). A plain copy
// does so little per pixel that, one a turn, its speed hung on where the loop
// fell in the code.
template <typename D, class SRC, class PUT>
inline void NearestSteps(D* __restrict pRow, sU32 uiCount, const SRC& kSrc, sU32 uiRow, sFix cx, sFix step,
                         PUT fPut)
{
    sU32 x = 0;
    for (; x + 4 <= uiCount; x += 4, cx += 4 * step)
    {
        const typename SRC::Value a = kSrc.At(cx >> 16, uiRow), b = kSrc.At((cx + step) >> 16, uiRow),
                                  c = kSrc.At((cx + 2 * step) >> 16, uiRow),
                                  d = kSrc.At((cx + 3 * step) >> 16, uiRow);
        pRow[x] = static_cast<D>(fPut(pRow[x], a));
        pRow[x + 1] = static_cast<D>(fPut(pRow[x + 1], b));
        pRow[x + 2] = static_cast<D>(fPut(pRow[x + 2], c));
        pRow[x + 3] = static_cast<D>(fPut(pRow[x + 3], d));
    }
    for (; x < uiCount; ++x, cx += step)
        pRow[x] = static_cast<D>(fPut(pRow[x], kSrc.At(cx >> 16, uiRow)));
}

// tpl_bCopy: fPut ignores the destination pixel, so a row that samples the
// same source row as the one above it is that row again, copied whole.
template <typename D, bool tpl_bCopy = false, class SRC, class PUT>
void WalkNearest(void* _dst, sU32 _dstPitch, const SRC& kSource, sU32 _sx, sU32 _sy, sFix _srcX, sFix _srcY,
                 sFix _srcXStep, sFix _srcYStep, sU32 _srcSx, sU32 _srcSy, PUT fPut)
{
    // A local copy: the destination stores cannot alias its fields, so the
    // source row stays in registers.
    const SRC kSrc = kSource;
    if (_sx == 0 || _sy == 0 || !SpanFits(_sx, _srcX, _srcXStep, _srcSx, _srcSy))
        return;
    D* pRow = static_cast<D*>(_dst);
    sU32 uiLastRow = ~0u;
    // Within a span that fits the source, no position overflows: with a
    // step of whole columns, column x is c0 + k x.
    const bool bWhole = (_srcXStep & 0xFFFF) == 0;
    const size_t c0 = _srcX >> 16, k = _srcXStep >> 16;
    for (sU32 y = 0; y < _sy; ++y, _srcY += _srcYStep)
    {
        const sU32 uiRow = RowOf(_srcY, _srcSy);
        if (tpl_bCopy && uiRow == uiLastRow)
            std::memcpy(pRow, reinterpret_cast<const sU8*>(pRow) - _dstPitch, _sx * sizeof(D));
        else if (tpl_bCopy && bWhole && k == 1)
            // A step of one or two whole columns: the columns are c0 + k x,
            // read at a stride the compiler knows.
            NearestRow(pRow, _sx, [&](size_t x) { return kSrc.At(c0 + x, uiRow); }, fPut);
        else if (tpl_bCopy && bWhole && k == 2)
            NearestRow(pRow, _sx, [&](size_t x) { return kSrc.At(c0 + 2 * x, uiRow); }, fPut);
        else if (tpl_bCopy)
            NearestSteps(pRow, _sx, kSrc, uiRow, _srcX, _srcXStep, fPut);
        else
        {
            sFix cx = _srcX;
            for (sU32 x = 0; x < _sx; ++x, cx += _srcXStep)
                pRow[x] = static_cast<D>(fPut(pRow[x], kSrc.At(cx >> 16, uiRow)));
        }
        uiLastRow = uiRow;
        pRow = reinterpret_cast<D*>(reinterpret_cast<sU8*>(pRow) + _dstPitch);
    }
}

template <typename D, class SRC, class PUT>
void WalkBilinear(void* _dst, sU32 _dstPitch, const SRC& kSource, sU32 _sx, sU32 _sy, sFix _srcX, sFix _srcY,
                  sFix _srcXStep, sFix _srcYStep, sU32 _srcSx, sU32 _srcSy, PUT fPut)
{
    // A local copy: the destination stores cannot alias its fields, so the
    // source row stays in registers.
    const SRC kSrc = kSource;
    if (_sx == 0 || _sy == 0 || !SpanFits(_sx, _srcX, _srcXStep, _srcSx, _srcSy))
        return;
    // Columns whose right neighbour lies inside the source; the rest take the
    // last column, interpolated vertically only.
    const sU32 uiLastCol = _srcSx - 1;
    sU32 uiWithRight;
    if ((_srcX >> 16) >= uiLastCol)
        uiWithRight = 0;
    else if (_srcXStep == 0 ||
             ((static_cast<unsigned long long>(_srcX) + static_cast<unsigned long long>(_sx) * _srcXStep) >> 16) <
                 uiLastCol)
        uiWithRight = _sx;
    else
    {
        const sF32 fCount = (static_cast<sF32>(uiLastCol) * 65536.0f - static_cast<sF32>(_srcX)) /
                            static_cast<sF32>(_srcXStep);
        uiWithRight = fCount <= 0.0f ? 0 : (fCount >= static_cast<sF32>(_sx) ? _sx : static_cast<sU32>(fCount));
        // The float quotient may round up: no column of the first part may
        // start at the last source column.
        while (uiWithRight > 0 && static_cast<unsigned long long>(_srcX) +
                                          static_cast<unsigned long long>(uiWithRight - 1) * _srcXStep >=
                                      (static_cast<unsigned long long>(uiLastCol) << 16))
            --uiWithRight;
    }
    D* pRow = static_cast<D*>(_dst);
    // With a step of whole columns, column x is c0 + k x (as in WalkNearest).
    const bool bWhole = (_srcXStep & 0xFFFF) == 0;
    const size_t c0 = _srcX >> 16, k = _srcXStep >> 16;
    const sU32 fx0 = _srcX & 0xFFFF;
    for (sU32 y = 0; y < _sy; ++y, _srcY += _srcYStep)
    {
        const sU32 uiRow = RowOf(_srcY, _srcSy);
        const sU32 uiNext = uiRow + 1 < _srcSy ? uiRow + 1 : uiRow;
        const sU32 fy = _srcY & 0xFFFF;
        sFix cx = _srcX;
        sU32 x = 0;
        if constexpr (HasFour<SRC>::value)
        {
            // A step of one or two whole columns: the columns are c0 + k x,
            // all with the fraction of the first, sampled four at a time.
            if (bWhole && (k == 1 || k == 2))
            {
                for (; x + 4 <= uiWithRight; x += 4)
                {
                    typename SRC::Value av[4];
                    kSrc.Four(c0 + k * x, k, uiRow, uiNext, fx0, fy, av);
                    for (sU32 i = 0; i < 4; ++i)
                        pRow[x + i] = static_cast<D>(fPut(pRow[x + i], av[i]));
                }
                cx += x * _srcXStep;
            }
        }
        for (; x < uiWithRight; ++x, cx += _srcXStep)
        {
            const sU32 uiCol = cx >> 16, fx = cx & 0xFFFF;
            const typename SRC::Value top = SRC::Mix(kSrc.At(uiCol, uiRow), kSrc.At(uiCol + 1, uiRow), fx);
            const typename SRC::Value bottom = SRC::Mix(kSrc.At(uiCol, uiNext), kSrc.At(uiCol + 1, uiNext), fx);
            pRow[x] = static_cast<D>(fPut(pRow[x], SRC::Mix(top, bottom, fy)));
        }
        if (x < _sx)
        {
            const typename SRC::Value v = SRC::Mix(kSrc.At(uiLastCol, uiRow), kSrc.At(uiLastCol, uiNext), fy);
            for (; x < _sx; ++x)
                pRow[x] = static_cast<D>(fPut(pRow[x], v));
        }
        pRow = reinterpret_cast<D*>(reinterpret_cast<sU8*>(pRow) + _dstPitch);
    }
}

// The weights of the loops that scale an 8-bit value by the global alpha.
inline sU32 EvenScaled(sU32 v, sU32 g)
{
    return ((((v * g) >> 8) & 0xFFFF) + 1) & 0xFFFE;
}

inline sU32 FieldScaled(sU32 v, sU32 g)
{
    return ((((v * g) >> 8) & 0xFFFF) + 1) >> 2;
}

// An ARGB32 colour blend towards a colour with the alpha byte 0xFF.
inline sU32 ChannelBlendOpaque(sU32 d, sU32 s, sU32 w)
{
    return ChannelBlend(d, s | 0xFF000000u, w);
}

} // namespace

#define GORV_WALK _dst, _dstPitch, kSrc, _sx, _sy, _srcX, _srcY, _srcXStep, _srcYStep, _srcSx, _srcSy

// ---- one colour through A8 coverage ------------------------------------------

// w = ((c >> 2) + 1) & 0x7E
void stretchblitcolor_nearest_rgb565_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb565)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 col = _rgb565 & 0xFFFF;
    WalkNearest<sU16>(GORV_WALK, [=](sU32 d, sU32 c) { return FieldBlend(d, col, ((c >> 2) + 1) & 0x7E); });
}

// w = ((((_a * c) >> 8) & 0xFFFF) + 1) >> 2, the raw _a
void stretchblitcolor_nearest_rgb565_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb565, sU32 _a)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 col = _rgb565 & 0xFFFF;
    WalkNearest<sU16>(GORV_WALK, [=](sU32 d, sU32 c) { return FieldBlend(d, col, FieldScaled(c, _a)); });
}

// w = (v + 1) >> 2
void stretchblitcolor_bilinear_rgb565_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb565)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 col = _rgb565 & 0xFFFF;
    WalkBilinear<sU16>(GORV_WALK, [=](sU32 d, sU32 v) { return FieldBlend(d, col, (v + 1) >> 2); });
}

// w = ((((v * g) >> 8) & 0xFFFF) + 1) >> 2
void stretchblitcolor_bilinear_rgb565_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb565, sU32 _a)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 col = _rgb565 & 0xFFFF, g = EvenWeight(_a);
    WalkBilinear<sU16>(GORV_WALK, [=](sU32 d, sU32 v) { return FieldBlend(d, col, FieldScaled(v, g)); });
}

// w = (c + 1) & 0x1FE, towards the colour including its alpha
void stretchblitcolor_nearest_argb32_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb32)
{
    const SrcA8 kSrc{_src, _srcPitch};
    WalkNearest<sU32>(GORV_WALK, [=](sU32 d, sU32 c) { return ChannelBlend(d, _rgb32, (c + 1) & 0x1FE); });
}

// w = (((g * c) >> 8) + 1) & 0xFFFE
void stretchblitcolor_nearest_argb32_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb32, sU32 _a)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkNearest<sU32>(GORV_WALK,
                      [=](sU32 d, sU32 c) { return ChannelBlend(d, _rgb32, (((g * c) >> 8) + 1) & 0xFFFE); });
}

// w = (v + 1) & 0xFFFE
void stretchblitcolor_bilinear_argb32_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb32)
{
    const SrcA8 kSrc{_src, _srcPitch};
    WalkBilinear<sU32>(GORV_WALK, [=](sU32 d, sU32 v) { return ChannelBlend(d, _rgb32, (v + 1) & 0xFFFE); });
}

// w = ((((v * g) >> 8) & 0xFFFF) + 1) & 0xFFFE
void stretchblitcolor_bilinear_argb32_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb32, sU32 _a)
{
    const SrcA8 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkBilinear<sU32>(GORV_WALK, [=](sU32 d, sU32 v) { return ChannelBlend(d, _rgb32, EvenScaled(v, g)); });
}

// ---- RGB565 into RGB565 ------------------------------------------------------

void stretchblit_nearest_rgb565_rgb565_loop(GORV_STRETCH_PARAMS)
{
    const Src565<5> kSrc{_src, _srcPitch};
    WalkNearest<sU16, true>(GORV_WALK, [](sU32, sU32 s) { return s; });
}

// 5-bit fractions
void stretchblit_bilinear_rgb565_rgb565_loop(GORV_STRETCH_PARAMS)
{
    const Src565<5> kSrc{_src, _srcPitch};
    WalkBilinear<sU16>(GORV_WALK, [](sU32, sU32 s) { return s; });
}

// w = (_a + 1) >> 2
void stretchblit_nearest_rgb565_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src565<5> kSrc{_src, _srcPitch};
    const sU32 w = (_a + 1) >> 2;
    WalkNearest<sU16>(GORV_WALK, [=](sU32 d, sU32 s) { return FieldBlend(d, s, w); });
}

// w = (_a + 1) >> 2
void stretchblit_bilinear_rgb565_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src565<5> kSrc{_src, _srcPitch};
    const sU32 w = (_a + 1) >> 2;
    WalkBilinear<sU16>(GORV_WALK, [=](sU32 d, sU32 s) { return FieldBlend(d, s, w); });
}

// ---- RGB565 into ARGB32 ------------------------------------------------------

void stretchblit_nearest_argb32_rgb565_loop(GORV_STRETCH_PARAMS)
{
    const Src565<5> kSrc{_src, _srcPitch};
    WalkNearest<sU32, true>(GORV_WALK, [](sU32, sU32 s) { return Widen565(s, 0xFF); });
}

// w = g
void stretchblit_nearest_argb32_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src565<5> kSrc{_src, _srcPitch};
    const sU32 w = EvenWeight(_a);
    WalkNearest<sU32>(GORV_WALK, [=](sU32 d, sU32 s) { return ChannelBlend(d, Widen565(s, 0xFF), w); });
}

// 5-bit bilinear in the RGB565 fields, then widened
void stretchblit_bilinear_argb32_rgb565_loop(GORV_STRETCH_PARAMS)
{
    const Src565<5> kSrc{_src, _srcPitch};
    WalkBilinear<sU32>(GORV_WALK, [](sU32, sU32 s) { return Widen565(s, 0xFF); });
}

// w = g
void stretchblit_bilinear_argb32_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src565<5> kSrc{_src, _srcPitch};
    const sU32 w = EvenWeight(_a);
    WalkBilinear<sU32>(GORV_WALK, [=](sU32 d, sU32 s) { return ChannelBlend(d, Widen565(s, 0xFF), w); });
}

// ---- RGB565 colour plus A8 alpha ---------------------------------------------

// w = (((c * g) >> 8) + 1) >> 2
void stretchblit_nearest_rgb565_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a)
{
    const Src565A8<5> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    const sU32 g = EvenWeight(_a);
    WalkNearest<sU16>(GORV_WALK,
                      [=](sU32 d, ColourAlpha s) { return FieldBlend(d, s.c, (((s.a * g) >> 8) + 1) >> 2); });
}

// colour 6-bit, alpha 8-bit fractions; w = ((((v * g) >> 8) & 0xFFFF) + 1) >> 2
void stretchblit_bilinear_rgb565_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a)
{
    const Src565A8<6> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    const sU32 g = EvenWeight(_a);
    WalkBilinear<sU16>(GORV_WALK, [=](sU32 d, ColourAlpha s) { return FieldBlend(d, s.c, FieldScaled(s.a, g)); });
}

// (c << 24) with the replicated colour
void stretchblit_nearest_argb32_rgb565a8_loop(GORV_STRETCH_SRCA_PARAMS)
{
    const Src565A8<5> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    WalkNearest<sU32, true>(GORV_WALK, [](sU32, ColourAlpha s) { return Widen565(s.c, s.a); });
}

// w = (((c * g) >> 8) + 1) & 0xFFFE
void stretchblit_nearest_argb32_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a)
{
    const Src565A8<5> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    const sU32 g = EvenWeight(_a);
    WalkNearest<sU32>(GORV_WALK, [=](sU32 d, ColourAlpha s) {
        return ChannelBlend(d, Widen565(s.c, 0xFF), (((s.a * g) >> 8) + 1) & 0xFFFE);
    });
}

// (v << 24) with the replicated 5-bit bilinear colour
void stretchblit_bilinear_argb32_rgb565a8_loop(GORV_STRETCH_SRCA_PARAMS)
{
    const Src565A8<5> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    WalkBilinear<sU32>(GORV_WALK, [](sU32, ColourAlpha s) { return Widen565(s.c, s.a); });
}

// colour 5-bit, alpha 8-bit; w = ((((v * g) >> 8) & 0xFFFF) + 1) & 0xFFFE
void stretchblit_bilinear_argb32_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a)
{
    const Src565A8<5> kSrc{_src, _srcPitch, _srcA, _srcAPitch};
    const sU32 g = EvenWeight(_a);
    WalkBilinear<sU32>(GORV_WALK,
                       [=](sU32 d, ColourAlpha s) { return ChannelBlend(d, Widen565(s.c, 0xFF), EvenScaled(s.a, g)); });
}

// ---- ARGB32 into RGB565 ------------------------------------------------------

void stretchblit_nearest_rgb565_argb32_loop(GORV_STRETCH_PARAMS)
{
    const Src8888 kSrc{_src, _srcPitch};
    WalkNearest<sU16, true>(GORV_WALK, [](sU32, sU32 s) { return Narrow565(s); });
}

// w = ((((g * sa) >> 8) & 0xFFFF) + 1) & 0xFFFE
void stretchblit_nearest_rgb565_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src8888 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkNearest<sU16>(GORV_WALK, [=](sU32 d, sU32 s) { return Blend8Over565(d, s, EvenScaled(s >> 24, g)); });
}

// 8-bit bilinear of all channels, narrowed
void stretchblit_bilinear_rgb565_argb32_loop(GORV_STRETCH_PARAMS)
{
    const Src8888 kSrc{_src, _srcPitch};
    WalkBilinear<sU16>(GORV_WALK, [](sU32, sU32 s) { return Narrow565(s); });
}

// w = (vA * g) >> 8
void stretchblit_bilinear_rgb565_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src8888 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkBilinear<sU16>(GORV_WALK, [=](sU32 d, sU32 s) { return Blend8Over565(d, s, ((s >> 24) * g) >> 8); });
}

// ---- ARGB32 into ARGB32 ------------------------------------------------------

void stretchblit_nearest_argb32_argb32_loop(GORV_STRETCH_PARAMS)
{
    const Src8888 kSrc{_src, _srcPitch};
    WalkNearest<sU32, true>(GORV_WALK, [](sU32, sU32 s) { return s; });
}

// w = ((((g * sa) >> 8) & 0xFFFF) + 1) & 0xFFFE
void stretchblit_nearest_argb32_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src8888 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkNearest<sU32>(GORV_WALK, [=](sU32 d, sU32 s) { return ChannelBlendOpaque(d, s, EvenScaled(s >> 24, g)); });
}

void stretchblit_bilinear_argb32_argb32_loop(GORV_STRETCH_PARAMS)
{
    const Src8888 kSrc{_src, _srcPitch};
    WalkBilinear<sU32>(GORV_WALK, [](sU32, sU32 s) { return s; });
}

// w = (vA * g) >> 8
void stretchblit_bilinear_argb32_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a)
{
    const Src8888 kSrc{_src, _srcPitch};
    const sU32 g = EvenWeight(_a);
    WalkBilinear<sU32>(GORV_WALK, [=](sU32 d, sU32 s) { return ChannelBlendOpaque(d, s, ((s >> 24) * g) >> 8); });
}
