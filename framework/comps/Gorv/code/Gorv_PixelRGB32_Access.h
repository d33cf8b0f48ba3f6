// Pixel access class of the RGB32 format (0x00RRGGBB; the top byte carries no
// colour). Mixes work in steps of 1/128 with half the 8-bit weight, red and
// blue packed in one word, and write 0 into the top byte.
#ifndef GORV_PIXELRGB32_ACCESS_H
#define GORV_PIXELRGB32_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

typedef Vok_UInt Gorv_PixelRGB32;
typedef Gorv_PixelRGB32* Gorv_OffsetRGB32;

class Gorv_PixelRGB32_Access
{
public:
    typedef Gorv_PixelRGB32 Pixel;
    typedef Gorv_OffsetRGB32 Offset;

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

    static void GetOffset(const Gorv_Bitmap* pBitmap, Vok_Int iX, Vok_Int iY, Gorv_OffsetRGB32& res)
    {
        Vok_UByte* pubData = (Vok_UByte*)pBitmap->GetData();
        if (iX < 0 || iY < 0)
            res = (Gorv_OffsetRGB32)pubData;
        else
            res = (Gorv_OffsetRGB32)(pubData + (size_t)iY * pBitmap->GetPitch() + (size_t)iX * 4);
    }
    static void AddOffset(const Gorv_Bitmap* pBitmap, Gorv_OffsetRGB32 kOffset, Vok_Int iX, Vok_Int iY,
                          Gorv_OffsetRGB32& res)
    {
        res = (Gorv_OffsetRGB32)((Vok_UByte*)kOffset + (ptrdiff_t)iY * (ptrdiff_t)pBitmap->GetPitch() +
                                 (ptrdiff_t)iX * 4);
    }
    static void IncX(const Gorv_Bitmap* /*pBitmap*/, Gorv_OffsetRGB32& kOffset) { ++kOffset; }
    static void IncY(const Gorv_Bitmap* pBitmap, Gorv_OffsetRGB32& kOffset)
    {
        kOffset = (Gorv_OffsetRGB32)((Vok_UByte*)kOffset + pBitmap->GetPitch());
    }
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

    static Gorv_PixelRGB32 GetPixel(Gorv_OffsetRGB32 kOffset) { return *kOffset; }
    static Gorv_PixelRGB32 GetRawPixel(Gorv_OffsetRGB32 kOffset) { return *kOffset; }
    static void PutPixel(Gorv_OffsetRGB32 kOffset, Gorv_PixelRGB32 pxColor) { *kOffset = pxColor; }
    static void PutSpan(Gorv_OffsetRGB32& kOffset, Gorv_PixelRGB32 pxColor, Vok_Int iCount)
    {
        for (Vok_Int i = 0; i < iCount; ++i)
            *kOffset++ = pxColor;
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
    static Gorv_PixelRGB32 Blend4(const Gorv_Bitmap* pBitmap, Gorv_OffsetRGB32 kOffset, Vok_UByte ubAlphaX,
                                  Vok_UByte ubAlphaY)
    {
        Gorv_OffsetRGB32 kBelow = (Gorv_OffsetRGB32)((Vok_UByte*)kOffset + pBitmap->GetPitch());
        return MixBilinear(kOffset[0], kOffset[1], kBelow[0], kBelow[1], ubAlphaX, ubAlphaY);
    }
    // Reads the 2 x 2 block at kOffset into the four pixels (Blend4 order); false
    // as soon as the low 24 bits of one of them equal the key (all 32 bits of
    // the key are compared).
    static bool ColorKeyTest4(const Gorv_Bitmap* pBitmap, Gorv_OffsetRGB32 kOffset, Gorv_Color cColorKey,
                              Gorv_PixelRGB32& pxPixel1, Gorv_PixelRGB32& pxPixel2, Gorv_PixelRGB32& pxPixel3,
                              Gorv_PixelRGB32& pxPixel4)
    {
        Gorv_OffsetRGB32 kBelow = (Gorv_OffsetRGB32)((Vok_UByte*)kOffset + pBitmap->GetPitch());
        pxPixel1 = kOffset[0];
        if (PixelToColor(pxPixel1) == cColorKey)
            return false;
        pxPixel3 = kBelow[0];
        if (PixelToColor(pxPixel3) == cColorKey)
            return false;
        pxPixel2 = kOffset[1];
        if (PixelToColor(pxPixel2) == cColorKey)
            return false;
        pxPixel4 = kBelow[1];
        if (PixelToColor(pxPixel4) == cColorKey)
            return false;
        return true;
    }
};

#endif
