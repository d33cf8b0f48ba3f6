// How the access classes of formats whose pixels are unsigned integers of
// sizeof(PIXEL) bytes, stored left to right in rows that lie the surface's
// pitch apart, find, read and write them.
//
// Gorv_PixelAddressing: finding a pixel; enough for a format that is only read.
// Gorv_PixelStore: addressing plus plain reads and writes. A pixel access class
// derives from it with itself as ACCESS (its PixelToColor and MixBilinear serve
// ColorKeyTest4 and Blend4) and with the bits of a colour key that the format
// compares (uiKeyMask: the source format's own width).
#ifndef GORV_PIXELSTORE_H
#define GORV_PIXELSTORE_H

#include <cstddef>

#include "Gorv_Bitmap.h"
#include "Gorv_Fill.h"
#include "Vok_Types.h"

template <class PIXEL>
class Gorv_PixelAddressing
{
public:
    // Pixel (iX, iY); the first pixel of the bitmap when a coordinate is negative.
    static void GetOffset(const Gorv_Bitmap* pBitmap, Vok_Int iX, Vok_Int iY, PIXEL*& res)
    {
        Vok_UByte* pubData = (Vok_UByte*)pBitmap->GetData();
        if (iX < 0 || iY < 0)
            res = (PIXEL*)pubData;
        else
            res = (PIXEL*)(pubData + (size_t)iY * pBitmap->GetPitch() + (size_t)iX * sizeof(PIXEL));
    }
    static void AddOffset(const Gorv_Bitmap* pBitmap, PIXEL* kOffset, Vok_Int iX, Vok_Int iY, PIXEL*& res)
    {
        res = (PIXEL*)((Vok_UByte*)kOffset + (ptrdiff_t)iY * (ptrdiff_t)pBitmap->GetPitch() +
                       (ptrdiff_t)iX * (ptrdiff_t)sizeof(PIXEL));
    }
    static void IncX(const Gorv_Bitmap* /*pBitmap*/, PIXEL*& kOffset) { ++kOffset; }
    static void IncY(const Gorv_Bitmap* pBitmap, PIXEL*& kOffset)
    {
        kOffset = (PIXEL*)((Vok_UByte*)kOffset + pBitmap->GetPitch());
    }
};

template <class PIXEL, class ACCESS, Vok_UInt uiKeyMask>
class Gorv_PixelStore : public Gorv_PixelAddressing<PIXEL>
{
public:
    static PIXEL GetPixel(PIXEL* kOffset) { return *kOffset; }
    static PIXEL GetRawPixel(PIXEL* kOffset) { return *kOffset; }
    static void PutPixel(PIXEL* kOffset, PIXEL pxColor) { *kOffset = pxColor; }
    // Stores iCount pixels rightwards and leaves kOffset after the last one;
    // nothing for iCount <= 0.
    static void PutSpan(PIXEL*& kOffset, PIXEL pxColor, Vok_Int iCount)
    {
        if (iCount <= 0)
            return;
        Gorv_FillPixels(kOffset, pxColor, (size_t)iCount);
        kOffset += iCount;
    }

    // ACCESS::BlendPixelSrcAlpha on iCount pixels rightwards from kOffset;
    // nothing for iCount <= 0. A format may hide it with a faster loop that
    // gives the same pixels.
    static void BlendSpanSrcAlpha(PIXEL* kOffset, PIXEL pxColor, Vok_UByte ubAlpha, Vok_Int iCount)
    {
        for (Vok_Int i = 0; i < iCount; ++i)
            ACCESS::BlendPixelSrcAlpha(kOffset + i, pxColor, ubAlpha);
    }

    // MixBilinear of the pixel at kOffset, its right neighbour, the one below
    // and the one below-right.
    static PIXEL Blend4(const Gorv_Bitmap* pBitmap, PIXEL* kOffset, Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
    {
        PIXEL* kBelow = (PIXEL*)((Vok_UByte*)kOffset + pBitmap->GetPitch());
        return ACCESS::MixBilinear(kOffset[0], kOffset[1], kBelow[0], kBelow[1], ubAlphaX, ubAlphaY);
    }
    // Reads the 2 x 2 block at kOffset into the four pixels (Blend4 order: the
    // pixel, its right neighbour, the one below, the one below-right), then
    // answers false when the colour of any of them equals the key's bits in
    // uiKeyMask.
    static bool ColorKeyTest4(const Gorv_Bitmap* pBitmap, PIXEL* kOffset, Gorv_Color cColorKey, PIXEL& pxPixel1,
                              PIXEL& pxPixel2, PIXEL& pxPixel3, PIXEL& pxPixel4)
    {
        const Gorv_Color cKey = cColorKey & uiKeyMask;
        PIXEL* kBelow = (PIXEL*)((Vok_UByte*)kOffset + pBitmap->GetPitch());
        pxPixel1 = kOffset[0];
        pxPixel2 = kOffset[1];
        pxPixel3 = kBelow[0];
        pxPixel4 = kBelow[1];
        return ACCESS::PixelToColor(pxPixel1) != cKey && ACCESS::PixelToColor(pxPixel2) != cKey &&
               ACCESS::PixelToColor(pxPixel3) != cKey && ACCESS::PixelToColor(pxPixel4) != cKey;
    }
};

#endif
