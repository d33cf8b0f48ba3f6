// Pixel access class of the A8 format: one byte of coverage, alpha or grey.
// Colours become grey as (R + 2G + B) >> 2; mixes weigh in steps of 1/256.
#ifndef GORV_PIXELA8_ACCESS_H
#define GORV_PIXELA8_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UByte Gorv_PixelA8;
typedef Gorv_PixelA8* Gorv_OffsetA8;

class Gorv_PixelA8_Access : public Gorv_PixelStore<Gorv_PixelA8, Gorv_PixelA8_Access, 0xFFu>
{
public:
    typedef Gorv_PixelA8 Pixel;
    typedef Gorv_OffsetA8 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_ALPHA8;

    static Gorv_PixelA8 ColorToPixel(Gorv_Color kColor) { return (Gorv_PixelA8)(kColor & 0xFF); }
    static Gorv_PixelA8 ColorAndAlphaToPixel(Gorv_Color kColor, Vok_UByte /*ubAlpha*/)
    {
        return (Gorv_PixelA8)(kColor & 0xFF);
    }
    static Gorv_Color PixelToColor(Gorv_PixelA8 pxPixel) { return pxPixel; }
    static Gorv_Color PixelToColorAndAlpha(Gorv_PixelA8 pxPixel, Vok_UByte& rubAlpha)
    {
        rubAlpha = 255;
        return pxPixel;
    }
    static Gorv_PixelA8 PixelFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
    {
        return (Gorv_PixelA8)(((Vok_UInt)ubR + 2u * ubG + ubB) >> 2);
    }
    static Gorv_PixelA8 PixelFromColorARGB32(Gorv_ColorARGB32 colARGB32)
    {
        return PixelFromRGB((Vok_UByte)(colARGB32 >> 16), (Vok_UByte)(colARGB32 >> 8), (Vok_UByte)colARGB32);
    }
    // An opaque grey.
    static Gorv_ColorARGB32 ColorARGB32FromPixel(Gorv_PixelA8 pxPixel)
    {
        return 0xFF000000u | ((Vok_UInt)pxPixel << 16) | ((Vok_UInt)pxPixel << 8) | pxPixel;
    }
    // An A8 source reads as a grey; its byte is also its coverage.
    static Vok_UByte RedFromPixel(Gorv_PixelA8 pxPixel) { return pxPixel; }
    static Vok_UByte GreenFromPixel(Gorv_PixelA8 pxPixel) { return pxPixel; }
    static Vok_UByte BlueFromPixel(Gorv_PixelA8 pxPixel) { return pxPixel; }
    static Vok_UByte AlphaFromPixel(Gorv_PixelA8 pxPixel) { return pxPixel; }

    // Texel (u, v) of a texture 2^uiN bytes wide; u and v are 16.16.
    static void TextureOffset(Gorv_OffsetA8 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN, Gorv_OffsetA8& res)
    {
        res = base + ((Vok_UInt)(iV >> 16) << uiN) + (iU >> 16);
    }

    // p + ((q - p) * w >> 8), signed.
    static Gorv_PixelA8 MixLinear(Gorv_PixelA8 pxColor1, Gorv_PixelA8 pxColor2, Vok_UByte ubAlpha)
    {
        Vok_Int iP = pxColor1;
        return (Gorv_PixelA8)(iP + (((Vok_Int)pxColor2 - iP) * (Vok_Int)ubAlpha >> 8));
    }
    // 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    static Gorv_PixelA8 MixBilinear(Gorv_PixelA8 pxPixel1, Gorv_PixelA8 pxPixel2, Gorv_PixelA8 pxPixel3,
                                    Gorv_PixelA8 pxPixel4, Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
    {
        return MixLinear(MixLinear(pxPixel1, pxPixel2, ubAlphaX), MixLinear(pxPixel3, pxPixel4, ubAlphaX),
                         ubAlphaY);
    }
    static Gorv_PixelA8 MixAverage(Gorv_PixelA8 pxColor1, Gorv_PixelA8 pxColor2)
    {
        return (Gorv_PixelA8)(((Vok_UInt)pxColor1 + pxColor2) >> 1);
    }
    // Sum saturated at 255.
    static Gorv_PixelA8 MixAdditive(Gorv_PixelA8 pxColor1, Gorv_PixelA8 pxColor2)
    {
        Vok_UInt uiSum = (Vok_UInt)pxColor1 + pxColor2;
        return (Gorv_PixelA8)(uiSum > 255 ? 255 : uiSum);
    }
    static void BlendPixel(Gorv_OffsetA8 kOffset, Gorv_PixelA8 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    // A8 carries no source alpha: exactly BlendPixel.
    static void BlendPixelSrcAlpha(Gorv_OffsetA8 kOffset, Gorv_PixelA8 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    static void AddPixel(Gorv_OffsetA8 kOffset, Gorv_PixelA8 pxColor) { *kOffset = MixAdditive(*kOffset, pxColor); }
};

#endif
