// Pixel access class of the RGB565 format (red bits 15-11, green 10-5, blue
// 4-0): the template argument through which every raster family reads, writes
// and mixes RGB565 pixels. Channels widen by repeating their top bits and
// narrow by truncation; 8-bit weights are rounded up to an even value of at
// most 256, so weight 255 reproduces the second pixel exactly.
#ifndef GORV_PIXELRGB565_ACCESS_H
#define GORV_PIXELRGB565_ACCESS_H

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Gorv_Bitmap.h"
#include "Gorv_PixelMath.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UShort Gorv_PixelRGB565;
typedef Gorv_PixelRGB565* Gorv_OffsetRGB565;

class Gorv_PixelRGB565_Access : public Gorv_PixelStore<Gorv_PixelRGB565, Gorv_PixelRGB565_Access, 0xFFFFu>
{
public:
    typedef Gorv_PixelRGB565 Pixel;
    typedef Gorv_OffsetRGB565 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_RGB565;

    static Gorv_PixelRGB565 ColorToPixel(Gorv_Color kColor) { return (Gorv_PixelRGB565)(kColor & 0xFFFF); }
    static Gorv_PixelRGB565 ColorAndAlphaToPixel(Gorv_Color kColor, Vok_UByte /*ubAlpha*/)
    {
        return (Gorv_PixelRGB565)(kColor & 0xFFFF);
    }
    static Gorv_Color PixelToColor(Gorv_PixelRGB565 pxPixel) { return pxPixel; }
    static Gorv_Color PixelToColorAndAlpha(Gorv_PixelRGB565 pxPixel, Vok_UByte& rubAlpha)
    {
        rubAlpha = 255;
        return pxPixel;
    }
    static Gorv_PixelRGB565 PixelFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
    {
        return (Gorv_PixelRGB565)GorvPixel::Pack565(ubR, ubG, ubB);
    }
    static Gorv_PixelRGB565 PixelFromColorARGB32(Gorv_ColorARGB32 colARGB32)
    {
        return (Gorv_PixelRGB565)GorvPixel::Narrow565(colARGB32);
    }
    static Vok_UByte RedFromPixel(Gorv_PixelRGB565 pxPixel) { return (Vok_UByte)GorvPixel::Red565(pxPixel); }
    static Vok_UByte GreenFromPixel(Gorv_PixelRGB565 pxPixel) { return (Vok_UByte)GorvPixel::Green565(pxPixel); }
    static Vok_UByte BlueFromPixel(Gorv_PixelRGB565 pxPixel) { return (Vok_UByte)GorvPixel::Blue565(pxPixel); }
    static Vok_UByte AlphaFromPixel(Gorv_PixelRGB565 /*pxPixel*/) { return 255; }
    // Opaque ARGB32; a grey keeps the finer green level in all three channels.
    static Gorv_ColorARGB32 ColorARGB32FromPixel(Gorv_PixelRGB565 pxPixel)
    {
        Vok_UInt uiR = RedFromPixel(pxPixel);
        Vok_UInt uiG = GreenFromPixel(pxPixel);
        Vok_UInt uiB = BlueFromPixel(pxPixel);
        if (uiR == uiB && ((uiR ^ uiG) & 0xF8) == 0)
        {
            uiR = uiG;
            uiB = uiG;
        }
        return 0xFF000000u | (uiR << 16) | (uiG << 8) | uiB;
    }

    // Texel (u, v) of a texture 2^uiN pixels wide; u and v are 16.16.
    static void TextureOffset(Gorv_OffsetRGB565 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN, Gorv_OffsetRGB565& res)
    {
        res = base + (((Vok_UInt)(iV >> 16)) << uiN) + (iU >> 16);
    }

    // Channel-wise saturated sum.
    static Gorv_PixelRGB565 MixAdditive(Gorv_PixelRGB565 pxColor1, Gorv_PixelRGB565 pxColor2)
    {
        Vok_UInt uiR = (Vok_UInt)RedFromPixel(pxColor1) + RedFromPixel(pxColor2);
        Vok_UInt uiG = (Vok_UInt)GreenFromPixel(pxColor1) + GreenFromPixel(pxColor2);
        Vok_UInt uiB = (Vok_UInt)BlueFromPixel(pxColor1) + BlueFromPixel(pxColor2);
        return PixelFromRGB((Vok_UByte)(uiR > 255 ? 255 : uiR), (Vok_UByte)(uiG > 255 ? 255 : uiG),
                            (Vok_UByte)(uiB > 255 ? 255 : uiB));
    }
    // c1 + floor((c2 - c1) * w / 256) for an even weight w of 0..256.
    static Vok_Int MixChannel(Vok_Int iC1, Vok_Int iC2, Vok_Int iWeight)
    {
        return iC1 + (((iC2 - iC1) * iWeight) >> 8);
    }
    // From pixel 1 towards pixel 2 by ubAlpha (0 gives pixel 1, 255 pixel 2);
    // inline, as every blended span calls it per pixel.
    static Gorv_PixelRGB565 MixLinear(Gorv_PixelRGB565 pxColor1, Gorv_PixelRGB565 pxColor2, Vok_UByte ubAlpha)
    {
        const Vok_Int iW = (Vok_Int)GorvPixel::EvenWeight(ubAlpha);
        return PixelFromRGB((Vok_UByte)MixChannel(RedFromPixel(pxColor1), RedFromPixel(pxColor2), iW),
                            (Vok_UByte)MixChannel(GreenFromPixel(pxColor1), GreenFromPixel(pxColor2), iW),
                            (Vok_UByte)MixChannel(BlueFromPixel(pxColor1), BlueFromPixel(pxColor2), iW));
    }
    // A 2 x 2 block (1 top left, 2 top right, 3 bottom left, 4 bottom right)
    // widened for MixBlock: the red and blue of each pixel, and the greens of
    // the left and of the right column (top in the low lane), as 8-bit lanes
    // at bits 0 and 16.
    struct Block
    {
        Vok_UInt auiRedBlue[4];
        Vok_UInt uiGreensLeft, uiGreensRight;
    };
    static Block WidenBlock(Gorv_PixelRGB565 pxPixel1, Gorv_PixelRGB565 pxPixel2, Gorv_PixelRGB565 pxPixel3,
                            Gorv_PixelRGB565 pxPixel4)
    {
        return {{RedBlue(pxPixel1), RedBlue(pxPixel2), RedBlue(pxPixel3), RedBlue(pxPixel4)},
                Greens(pxPixel1, pxPixel3), Greens(pxPixel2, pxPixel4)};
    }
    // MixBilinear of a widened block: each channel mixed across by the even x
    // weight, then the top and bottom results down by the even y weight, with
    // MixChannel, which is (c1 (256 - w) + c2 w) / 256 rounded down: below
    // 2^16, so two channels are mixed at once as two 16-bit lanes.
    static Gorv_PixelRGB565 MixBlock(const Block& k, Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
    {
        const Vok_UInt uiWx = GorvPixel::EvenWeight(ubAlphaX), uiWy = GorvPixel::EvenWeight(ubAlphaY);
        const Vok_UInt uiTop = MixLanes(k.auiRedBlue[0], k.auiRedBlue[1], uiWx);
        const Vok_UInt uiBottom = MixLanes(k.auiRedBlue[2], k.auiRedBlue[3], uiWx);
        const Vok_UInt uiGreens = MixLanes(k.uiGreensLeft, k.uiGreensRight, uiWx);
        const Vok_UInt uiRB = MixLanes(uiTop, uiBottom, uiWy);
        const Vok_UInt uiG = MixLanes(uiGreens & 0xFF, uiGreens >> 16, uiWy);
        return (Gorv_PixelRGB565)(((uiRB >> 8) & 0xF800) | ((uiG >> 2) << 5) | ((uiRB & 0xFF) >> 3));
    }
    // 2 x 2 interpolation: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    static Gorv_PixelRGB565 MixBilinear(Gorv_PixelRGB565 pxPixel1, Gorv_PixelRGB565 pxPixel2,
                                        Gorv_PixelRGB565 pxPixel3, Gorv_PixelRGB565 pxPixel4, Vok_UByte ubAlphaX,
                                        Vok_UByte ubAlphaY)
    {
        return MixBlock(WidenBlock(pxPixel1, pxPixel2, pxPixel3, pxPixel4), ubAlphaX, ubAlphaY);
    }
    static void BlendPixel(Gorv_OffsetRGB565 kOffset, Gorv_PixelRGB565 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    // The format has no alpha: exactly BlendPixel.
    static void BlendPixelSrcAlpha(Gorv_OffsetRGB565 kOffset, Gorv_PixelRGB565 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    // BlendPixelSrcAlpha on iCount pixels rightwards, eight at a time in
    // 16-bit lanes. With the colour fixed, c1 + floor((c2 - c1) * w / 256) is
    // floor((c1 * (256 - w) + c2 * w) / 256), whose terms stay below 65536; the
    // narrowing to 5 or 6 bits and the move into the field fold into one shift
    // and mask per channel. A 5-bit field widens as (c * 33) >> 2 and a 6-bit
    // one as (c * 65) >> 4, which repeat the top bits as Red565 and the others
    // do (Widen565). Sixteen pixels whose two eights both equal the last eight
    // mixed (a flat area under a translucent pane) take the result of those
    // once more: one test and no mixing per sixteen.
    static void BlendSpanSrcAlpha(Gorv_OffsetRGB565 kOffset, Gorv_PixelRGB565 pxColor, Vok_UByte ubAlpha,
                                  Vok_Int iCount)
    {
        const Vok_UShort usW = (Vok_UShort)GorvPixel::EvenWeight(ubAlpha);
        const Vok_UShort usInv = (Vok_UShort)(256 - usW);
        const Vok_UShort usR = (Vok_UShort)(RedFromPixel(pxColor) * usW);
        const Vok_UShort usG = (Vok_UShort)(GreenFromPixel(pxColor) * usW);
        const Vok_UShort usB = (Vok_UShort)(BlueFromPixel(pxColor) * usW);
        // The same steps on a scalar and on eight lanes.
        auto fnMix = [=](auto d) {
            typedef decltype(d) T;
            T r, g, b;
            Widen565(d, r, g, b);
            return (T)(((T)(r * usInv + usR) & 0xF800) | (((T)(g * usInv + usG) >> 5) & 0x07E0) |
                       ((T)(b * usInv + usB) >> 11));
        };
        const size_t tCount = (iCount > 0) ? (size_t)iCount : 0;
        const size_t tWhole = tCount & ~(size_t)7;
        // The last eight pixels mixed and their values before, first those
        // of the first eight.
        V8 vLastIn = {0, 0, 0, 0, 0, 0, 0, 0};
        if (tWhole != 0)
            std::memcpy(&vLastIn, kOffset, sizeof(vLastIn));
        V8 vLastOut = fnMix(vLastIn);
        size_t i = 0;
        for (; i + 16 <= tWhole; i += 16)
        {
            V8 vA, vB;
            std::memcpy(&vA, kOffset + i, sizeof(vA));
            std::memcpy(&vB, kOffset + i + 8, sizeof(vB));
            const V2 vDiff = (V2)((vA ^ vLastIn) | (vB ^ vLastIn));
            V8 vOutA = vLastOut;
            if ((vDiff[0] | vDiff[1]) != 0)
            {
                vOutA = fnMix(vA);
                vLastOut = fnMix(vB);
                vLastIn = vB;
            }
            std::memcpy(kOffset + i, &vOutA, sizeof(vOutA));
            std::memcpy(kOffset + i + 8, &vLastOut, sizeof(vLastOut));
        }
        if (i < tWhole)
        {
            V8 v;
            std::memcpy(&v, kOffset + i, sizeof(v));
            const V2 vDiff = (V2)(v ^ vLastIn);
            if ((vDiff[0] | vDiff[1]) != 0)
                vLastOut = fnMix(v);
            std::memcpy(kOffset + i, &vLastOut, sizeof(vLastOut));
        }
        // The at most seven pixels after the last eight.
        for (size_t k = 0; k < (tCount & 7); ++k)
        {
            kOffset[tWhole + k] = fnMix((Vok_UShort)kOffset[tWhole + k]);
        }
    }
    static void AddPixel(Gorv_OffsetRGB565 kOffset, Gorv_PixelRGB565 pxColor)
    {
        *kOffset = MixAdditive(*kOffset, pxColor);
    }

private:
    typedef Vok_UShort V8 __attribute__((vector_size(16)));
    typedef uint64_t V2 __attribute__((vector_size(16)));
    // The red, green and blue of a pixel, widened to 8 bits by repeating
    // their top bits.
    static void Widen565(Vok_UShort d, Vok_UShort& r, Vok_UShort& g, Vok_UShort& b)
    {
        r = RedFromPixel(d);
        g = GreenFromPixel(d);
        b = BlueFromPixel(d);
    }
    // The same for eight pixels. SSE2 has the high half of a 16-bit product,
    // which widens a field left where it is in one step: (f << 11) * 264 >> 16
    // is (f * 33) >> 2, and (f << 5) * 8320 >> 16 is (f * 65) >> 4.
    static void Widen565(V8 d, V8& r, V8& g, V8& b)
    {
#if defined(__SSE2__)
        r = (V8)_mm_mulhi_epu16((__m128i)(d & 0xF800), _mm_set1_epi16(264));
        g = (V8)_mm_mulhi_epu16((__m128i)(d & 0x07E0), _mm_set1_epi16(8320));
        b = (V8)_mm_mulhi_epu16((__m128i)(d << 11), _mm_set1_epi16(264));
#else
        r = ((d >> 11) * 33) >> 2;
        g = (((d >> 5) & 0x3F) * 65) >> 4;
        b = ((d & 0x1F) * 33) >> 2;
#endif
    }
    // Widens 5-bit fields at bits 0 and 16 to 8 bits as Red565 and Blue565 do,
    // both at once.
    static Vok_UInt Widen5Lanes(Vok_UInt x) { return (x << 3) | ((x >> 2) & 0x00070007u); }
    // The 8-bit red in bits 16-23 and blue in bits 0-7.
    static Vok_UInt RedBlue(Gorv_PixelRGB565 px)
    {
        return Widen5Lanes((static_cast<Vok_UInt>(px & 0xF800) << 5) | (px & 0x1Fu));
    }
    // The 8-bit greens of two pixels, the first in bits 0-7, the second in
    // bits 16-23, widened as Green565 does.
    static Vok_UInt Greens(Gorv_PixelRGB565 px1, Gorv_PixelRGB565 px2)
    {
        const Vok_UInt x = ((px1 >> 5) & 0x3Fu) | (static_cast<Vok_UInt>(px2 & 0x07E0) << 11);
        return (x << 2) | ((x >> 4) & 0x00030003u);
    }
    // MixChannel of two 8-bit lanes at bits 0 and 16 at once.
    static Vok_UInt MixLanes(Vok_UInt a, Vok_UInt b, Vok_UInt w)
    {
        return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FFu;
    }
};

#endif
