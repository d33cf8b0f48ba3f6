// Pixel access class of the A8 format: one byte of coverage, alpha or grey.
// Colours become grey as (R + 2G + B) >> 2; mixes weigh in steps of 1/256.
#ifndef GORV_PIXELA8_ACCESS_H
#define GORV_PIXELA8_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

typedef Vok_UByte Gorv_PixelA8;
typedef Gorv_PixelA8* Gorv_OffsetA8;

class Gorv_PixelA8_Access
{
public:
    typedef Gorv_PixelA8 Pixel;
    typedef Gorv_OffsetA8 Offset;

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

    static void GetOffset(const Gorv_Bitmap* pBitmap, Vok_Int iX, Vok_Int iY, Gorv_OffsetA8& res)
    {
        Vok_UByte* pubData = (Vok_UByte*)pBitmap->GetData();
        if (iX < 0 || iY < 0)
            res = pubData;
        else
            res = pubData + (size_t)iY * pBitmap->GetPitch() + (size_t)iX;
    }
    static void AddOffset(const Gorv_Bitmap* pBitmap, Gorv_OffsetA8 kOffset, Vok_Int iX, Vok_Int iY,
                          Gorv_OffsetA8& res)
    {
        res = kOffset + iX + (ptrdiff_t)iY * (ptrdiff_t)pBitmap->GetPitch();
    }
    static void IncX(const Gorv_Bitmap* /*pBitmap*/, Gorv_OffsetA8& kOffset) { ++kOffset; }
    static void IncY(const Gorv_Bitmap* pBitmap, Gorv_OffsetA8& kOffset) { kOffset += pBitmap->GetPitch(); }
    // Texel (u, v) of a texture 2^uiN bytes wide; u and v are 16.16.
    static void TextureOffset(Gorv_OffsetA8 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN, Gorv_OffsetA8& res)
    {
        res = base + ((Vok_UInt)(iV >> 16) << uiN) + (iU >> 16);
    }

    static Gorv_PixelA8 GetPixel(Gorv_OffsetA8 kOffset) { return *kOffset; }
    static Gorv_PixelA8 GetRawPixel(Gorv_OffsetA8 kOffset) { return *kOffset; }
    static void PutPixel(Gorv_OffsetA8 kOffset, Gorv_PixelA8 pxColor) { *kOffset = pxColor; }
    // Stores iCount bytes and leaves kOffset after the last one; nothing for
    // iCount <= 0.
    static void PutSpan(Gorv_OffsetA8& kOffset, Gorv_PixelA8 pxColor, Vok_Int iCount)
    {
        for (Vok_Int i = 0; i < iCount; ++i)
            *kOffset++ = pxColor;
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
    static Gorv_PixelA8 Blend4(const Gorv_Bitmap* pBitmap, Gorv_OffsetA8 kOffset, Vok_UByte ubAlphaX,
                               Vok_UByte ubAlphaY)
    {
        Gorv_OffsetA8 kBelow = kOffset + pBitmap->GetPitch();
        return MixBilinear(kOffset[0], kOffset[1], kBelow[0], kBelow[1], ubAlphaX, ubAlphaY);
    }
    // Reads the 2 x 2 block at kOffset into the four pixels (Blend4 order); false
    // as soon as one of them equals the key's low byte.
    static bool ColorKeyTest4(const Gorv_Bitmap* pBitmap, Gorv_OffsetA8 kOffset, Gorv_Color cColorKey,
                              Gorv_PixelA8& pxPixel1, Gorv_PixelA8& pxPixel2, Gorv_PixelA8& pxPixel3,
                              Gorv_PixelA8& pxPixel4)
    {
        const Gorv_Color cKey = cColorKey & 0xFF;
        Gorv_OffsetA8 kBelow = kOffset + pBitmap->GetPitch();
        pxPixel1 = kOffset[0];
        if (pxPixel1 == cKey)
            return false;
        pxPixel3 = kBelow[0];
        if (pxPixel3 == cKey)
            return false;
        pxPixel2 = kOffset[1];
        if (pxPixel2 == cKey)
            return false;
        pxPixel4 = kBelow[1];
        if (pxPixel4 == cKey)
            return false;
        return true;
    }
};

#endif
