// Pixel access class of the ARGB32 format (0xAARRGGBB, straight alpha). Mixes
// work in steps of 1/128 with half the 8-bit weight, red and blue packed in one
// word; the result's alpha is composed as the colour laid over the destination.
#ifndef GORV_PIXELARGB32_ACCESS_H
#define GORV_PIXELARGB32_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelMath.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UInt Gorv_PixelARGB32;
typedef Gorv_PixelARGB32* Gorv_OffsetARGB32;

class Gorv_PixelARGB32_Access : public Gorv_PixelStore<Gorv_PixelARGB32, Gorv_PixelARGB32_Access, 0xFFFFFFFFu>
{
public:
    typedef Gorv_PixelARGB32 Pixel;
    typedef Gorv_OffsetARGB32 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_ARGB32;

    static Gorv_PixelARGB32 ColorToPixel(Gorv_Color kColor) { return kColor; }
    static Gorv_PixelARGB32 ColorAndAlphaToPixel(Gorv_Color kColor, Vok_UByte ubAlpha)
    {
        return (kColor & 0x00FFFFFF) | ((Vok_UInt)ubAlpha << 24);
    }
    static Gorv_Color PixelToColor(Gorv_PixelARGB32 pxPixel) { return pxPixel & 0x00FFFFFF; }
    static Gorv_Color PixelToColorAndAlpha(Gorv_PixelARGB32 pxPixel, Vok_UByte& rubAlpha)
    {
        rubAlpha = (Vok_UByte)(pxPixel >> 24);
        return pxPixel & 0x00FFFFFF;
    }
    static Gorv_PixelARGB32 PixelFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
    {
        return 0xFF000000u | ((Vok_UInt)ubR << 16) | ((Vok_UInt)ubG << 8) | ubB;
    }
    // Colours of this format are pixels already.
    static Gorv_PixelARGB32 PixelFromColorARGB32(Gorv_ColorARGB32 colARGB32) { return colARGB32; }
    static Gorv_ColorARGB32 ColorARGB32FromPixel(Gorv_PixelARGB32 pxPixel) { return pxPixel; }
    static Vok_UByte RedFromPixel(Gorv_PixelARGB32 pxPixel) { return (Vok_UByte)((pxPixel >> 16) & 0xFF); }
    static Vok_UByte GreenFromPixel(Gorv_PixelARGB32 pxPixel) { return (Vok_UByte)((pxPixel >> 8) & 0xFF); }
    static Vok_UByte BlueFromPixel(Gorv_PixelARGB32 pxPixel) { return (Vok_UByte)(pxPixel & 0xFF); }
    static Vok_UByte AlphaFromPixel(Gorv_PixelARGB32 pxPixel) { return (Vok_UByte)(pxPixel >> 24); }
    static Gorv_PixelARGB32 RedBlueFromPixel(Gorv_PixelARGB32 pxPixel) { return pxPixel & 0x00FF00FF; }
    // Alpha 0; the mixes add theirs.
    static Gorv_PixelARGB32 PixelFromParts(Gorv_PixelARGB32 pxRB, Vok_UInt ubG)
    {
        return (pxRB & 0x00FF00FF) | ((ubG & 0xFF) << 8);
    }

    // Texel (u, v) of a texture 2^uiN pixels wide; u and v are 16.16.
    static void TextureOffset(Gorv_OffsetARGB32 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN,
                              Gorv_OffsetARGB32& res)
    {
        res = base + (Vok_UInt)(iU >> 16) + ((Vok_UInt)(iV >> 16) << uiN);
    }

    // The colour of pxColor2 at coverage ubAlpha laid over pxColor1: colour by
    // (ubAlpha >> 1) / 128, alpha a + (255 - a) * A1 / 255.
    static Gorv_PixelARGB32 MixLinear(Gorv_PixelARGB32 pxColor1, Gorv_PixelARGB32 pxColor2, Vok_UByte ubAlpha);
    // pxARGB2 with its alpha scaled by ubAlpha laid over pxARGB1.
    static Gorv_PixelARGB32 MixLinearSrcAlpha(Gorv_PixelARGB32 pxARGB1, Gorv_PixelARGB32 pxARGB2,
                                              Vok_UByte ubAlpha);
    // 2 x 2 interpolation of all four channels.
    static Gorv_PixelARGB32 MixBilinear(Gorv_PixelARGB32 pxPixel1, Gorv_PixelARGB32 pxPixel2,
                                        Gorv_PixelARGB32 pxPixel3, Gorv_PixelARGB32 pxPixel4, Vok_UByte ubAlphaX,
                                        Vok_UByte ubAlphaY);
    // Per-channel mean of all four channels.
    static Gorv_PixelARGB32 MixAverage(Gorv_PixelARGB32 pxColor1, Gorv_PixelARGB32 pxColor2)
    {
        return ((pxColor1 & 0xFEFEFEFE) >> 1) + ((pxColor2 & 0xFEFEFEFE) >> 1);
    }
    // Opaque, each colour channel the saturated sum.
    static Gorv_PixelARGB32 MixAdditive(Gorv_PixelARGB32 pxColor1, Gorv_PixelARGB32 pxColor2)
    {
        Vok_UInt uiRB = (pxColor1 & 0x00FF00FF) + (pxColor2 & 0x00FF00FF);
        Vok_UInt uiG = (pxColor1 & 0x0000FF00) + (pxColor2 & 0x0000FF00);
        uiRB |= ((uiRB & 0x01000100) >> 8) * 0xFF;
        uiG |= ((uiG & 0x00010000) >> 8) * 0xFF;
        return 0xFF000000u | (uiRB & 0x00FF00FF) | (uiG & 0x0000FF00);
    }
    static void BlendPixel(Gorv_OffsetARGB32 kOffset, Gorv_PixelARGB32 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    static void BlendPixelSrcAlpha(Gorv_OffsetARGB32 kOffset, Gorv_PixelARGB32 pxARGB, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinearSrcAlpha(*kOffset, pxARGB, ubAlpha);
    }
    static void AddPixel(Gorv_OffsetARGB32 kOffset, Gorv_PixelARGB32 pxColor)
    {
        *kOffset = MixAdditive(*kOffset, pxColor);
    }
};

#endif
