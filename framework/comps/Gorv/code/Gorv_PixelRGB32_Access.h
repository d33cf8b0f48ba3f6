// Pixel access class of the RGB32 format (0x00RRGGBB; the top byte carries no
// colour). Mixes work in steps of 1/128 with half the 8-bit weight, red and
// blue packed in one word, and write 0 into the top byte.
#ifndef GORV_PIXELRGB32_ACCESS_H
#define GORV_PIXELRGB32_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UInt Gorv_PixelRGB32;
typedef Gorv_PixelRGB32* Gorv_OffsetRGB32;

class Gorv_PixelRGB32_Access : public Gorv_PixelStore<Gorv_PixelRGB32, Gorv_PixelRGB32_Access, 0xFFFFFFFFu>
{
public:
    typedef Gorv_PixelRGB32 Pixel;
    typedef Gorv_OffsetRGB32 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_RGB32;

    static Gorv_PixelRGB32 ColorToPixel(Gorv_Color kColor) { return kColor; }
    static Gorv_PixelRGB32 PixelFromColorARGB32(Gorv_ColorARGB32 colARGB32) { return colARGB32; }
    static Gorv_PixelRGB32 PixelFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
    {
        return ((Vok_UInt)ubR << 16) | ((Vok_UInt)ubG << 8) | ubB;
    }
    static Gorv_Color PixelToColor(Gorv_PixelRGB32 pxPixel) { return pxPixel & 0x00FFFFFF; }
    // The format has no alpha; reports the pixel as opaque.
    static Gorv_Color PixelToColorAndAlpha(Gorv_PixelRGB32 pxPixel, Vok_UByte& rubAlpha)
    {
        rubAlpha = 255;
        return PixelToColor(pxPixel);
    }
    static Gorv_PixelRGB32 ColorAndAlphaToPixel(Gorv_Color kColor, Vok_UByte /*ubAlpha*/) { return kColor; }
    static Gorv_ColorARGB32 ColorARGB32FromPixel(Gorv_PixelRGB32 pxPixel) { return pxPixel | 0xFF000000u; }
    static Vok_UByte RedFromPixel(Gorv_PixelRGB32 pxPixel) { return (Vok_UByte)((pxPixel >> 16) & 0xFF); }
    static Vok_UByte GreenFromPixel(Gorv_PixelRGB32 pxPixel) { return (Vok_UByte)((pxPixel >> 8) & 0xFF); }
    static Vok_UByte BlueFromPixel(Gorv_PixelRGB32 pxPixel) { return (Vok_UByte)(pxPixel & 0xFF); }
    static Gorv_PixelRGB32 RedBlueFromPixel(Gorv_PixelRGB32 pxPixel) { return pxPixel & 0x00FF00FF; }
    static Gorv_PixelRGB32 PixelFromParts(Gorv_PixelRGB32 pxRB, Vok_UInt ubG)
    {
        return (pxRB & 0x00FF00FF) | ((ubG << 8) & 0xFFFF);
    }
    static Vok_UByte AlphaFromPixel(Gorv_PixelRGB32 pxPixel) { return (Vok_UByte)(pxPixel >> 24); }

    // Texel (u, v) of a texture 2^uiN pixels wide; u and v are 16.16. Column 0
    // is taken when either integer coordinate lies beyond 20000.
    static void TextureOffset(Gorv_OffsetRGB32 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN, Gorv_OffsetRGB32& res)
    {
        Vok_UInt uiX = (Vok_UInt)(iU >> 16);
        Vok_UInt uiY = (Vok_UInt)(iV >> 16);
        if (uiX > 20000 || uiY > 20000)
            uiX = 0;
        res = base + uiX + (uiY << uiN);
    }

    // From pixel 1 towards pixel 2 by (ubAlpha >> 1) / 128; top byte 0.
    static Gorv_PixelRGB32 MixLinear(Gorv_PixelRGB32 pxColor1, Gorv_PixelRGB32 pxColor2, Vok_UByte ubAlpha);
    static Gorv_PixelRGB32 MixBilinear(Gorv_PixelRGB32 pxPixel1, Gorv_PixelRGB32 pxPixel2, Gorv_PixelRGB32 pxPixel3,
                                       Gorv_PixelRGB32 pxPixel4, Vok_UByte ubAlphaX, Vok_UByte ubAlphaY);
    // Per-channel mean; top byte 0.
    static Gorv_PixelRGB32 MixAverage(Gorv_PixelRGB32 pxColor1, Gorv_PixelRGB32 pxColor2)
    {
        return ((pxColor1 & 0x00FEFEFE) >> 1) + ((pxColor2 & 0x00FEFEFE) >> 1);
    }
    // Channel-wise saturated sum; top byte 0.
    static Gorv_PixelRGB32 MixAdditive(Gorv_PixelRGB32 pxColor1, Gorv_PixelRGB32 pxColor2)
    {
        Vok_UInt uiRB = (pxColor1 & 0x00FF00FF) + (pxColor2 & 0x00FF00FF);
        Vok_UInt uiG = (pxColor1 & 0x0000FF00) + (pxColor2 & 0x0000FF00);
        // A carry into bit 8 of a lane makes the lane 255.
        uiRB |= ((uiRB & 0x01000100) >> 8) * 0xFF;
        uiG |= ((uiG & 0x00010000) >> 8) * 0xFF;
        return (uiRB & 0x00FF00FF) | (uiG & 0x0000FF00);
    }
    static void BlendPixel(Gorv_OffsetRGB32 kOffset, Gorv_PixelRGB32 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    // The source's top byte is not read: exactly BlendPixel.
    static void BlendPixelSrcAlpha(Gorv_OffsetRGB32 kOffset, Gorv_PixelRGB32 pxARGB, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxARGB, ubAlpha);
    }
    static void AddPixel(Gorv_OffsetRGB32 kOffset, Gorv_PixelRGB32 pxColor)
    {
        *kOffset = MixAdditive(*kOffset, pxColor);
    }
};

#endif
