// Run-length image blits: draw a precompiled run-length image (see
// Gorv_PrecompiledImageInfo.h) into a destination of any format, decoding the
// token stream on the fly, written once over the destination's pixel access
// class (A2). Every source pixel becomes a block of usXMag x usYMag
// destination pixels; blocks are cut at the destination's clip rectangle.
//
// Palette alpha p and global alpha g: tpl_bApplyGlobalAlpha (g < 255) makes the
// effective alpha mul255(p, g); an effective alpha of 0 skips the pixel, 255
// stores it, anything between blends it: BlendPixel by the effective alpha when
// either flag is set, otherwise BlendPixelSrcAlpha of the opaque colour by g
// (255 here), which formats with alpha compose as a source over the pixel.
#ifndef GORV_RLECOMPRESSEDBLITS_H
#define GORV_RLECOMPRESSEDBLITS_H

#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_PixelMath.h"
#include "Gorv_PrecompiledImageInfo.h"
#include "Vok_Types.h"

class Gorv_RLECompressedBlits
{
public:
    // Moves the cursor uiCount pixels on without drawing; stops at the end token.
    template <typename RLECurDecompressInfo>
    static void SkipPixels(Vok_UInt uiCount, RLECurDecompressInfo& CurDecompressInfo)
    {
        if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
            return;
        while (uiCount > 0)
        {
            if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_GETNEXT)
            {
                CurDecompressInfo.ReadToken();
                if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                    return;
            }
            const Vok_UInt uiLeft = CurDecompressInfo.CurrentTokenDatacount - CurDecompressInfo.CurrentTokenDataposition;
            if (uiCount < uiLeft)
            {
                CurDecompressInfo.CurrentTokenDataposition += uiCount;
                return;
            }
            uiCount -= uiLeft;
            CurDecompressInfo.FinishToken();
        }
    }

    // One destination pixel of a block with effective alpha e (not 0): stored at
    // 255; else mixed by e on the alpha paths (either flag), or, on the plain
    // path, laid over with the global alpha as an opaque source.
    template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, class A2>
    static void WriteOne(typename A2::Offset kPix, typename A2::Pixel BlendColor, Vok_UInt e, Vok_UByte ubGlobalAlpha)
    {
        if (e == 255)
            A2::PutPixel(kPix, BlendColor);
        else if (tpl_bApplyGlobalAlpha || tpl_bBlendPixels)
            A2::BlendPixel(kPix, BlendColor, static_cast<Vok_UByte>(e));
        else
            A2::BlendPixelSrcAlpha(kPix, BlendColor, ubGlobalAlpha);
    }

    // One block of usXMag x usYMag pixels with its top left pixel at kDstLine;
    // returns the pointer usXMag pixels further on the same row.
    template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, class A2>
    static typename A2::Offset WritePixel(Gorv_Bitmap* pkDest, typename A2::Offset kDstLine, typename A2::Pixel BlendColor, Vok_UByte ubPixelAlpha,
                         Vok_UByte ubGlobalAlpha, Vok_UShort usXMag, Vok_UShort usYMag)
    {
        Vok_UInt e = ubPixelAlpha;
        if (tpl_bApplyGlobalAlpha)
        {
            e = GorvPixel::Mul255(ubPixelAlpha, ubGlobalAlpha);
        }
        typename A2::Offset kNext = kDstLine;
        for (Vok_UShort k = 0; k < usXMag; ++k)
            A2::IncX(pkDest, kNext);
        if (e == 0)
            return kNext;
        typename A2::Offset kRow = kDstLine;
        for (Vok_UShort k = 1; k < usYMag; ++k)
        {
            A2::IncY(pkDest, kRow);
            typename A2::Offset kPix = kRow;
            for (Vok_UShort i = 0; i < usXMag; ++i, A2::IncX(pkDest, kPix))
                WriteOne<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, A2>(kPix, BlendColor, e, ubGlobalAlpha);
        }
        typename A2::Offset kPix = kDstLine;
        for (Vok_UShort i = 0; i < usXMag; ++i, A2::IncX(pkDest, kPix))
            WriteOne<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, A2>(kPix, BlendColor, e, ubGlobalAlpha);
        return kNext;
    }

    // The next uiCount source pixels of the cursor as a row of blocks from
    // destination (uiX, uiY).
    template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, typename RLECurDecompressInfo, class A2>
    static void WritePixels(Vok_UInt uiCount, RLECurDecompressInfo& CurDecompressInfo,
                            const Gorv_PrecompiledImageInfo* /*pstRLECompressedInfo*/, Gorv_Bitmap* pkDest,
                            Vok_UInt uiX, Vok_UInt uiY, Vok_UByte ubAlpha, Vok_UShort usXMag, Vok_UShort usYMag)
    {
        typename A2::Offset kDst;
        A2::GetOffset(pkDest, static_cast<Vok_Int>(uiX), static_cast<Vok_Int>(uiY), kDst);
        RLECurDecompressInfo& c = CurDecompressInfo;
        while (uiCount > 0)
        {
            if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                return;
            if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_GETNEXT)
            {
                c.ReadToken();
                if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                    return;
            }
            const Vok_UInt uiLeft = c.CurrentTokenDatacount - c.CurrentTokenDataposition;
            const Vok_UInt n = uiCount < uiLeft ? uiCount : uiLeft;
            Gorv_ColorARGB32 cColor;
            if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_RLE)
            {
                // A run's colour is looked up and converted once.
                if (!c.ColorOf(c.UnitAt(0), cColor))
                    return;
                const typename A2::Pixel px = A2::PixelFromRGB((cColor >> 16) & 0xFF, (cColor >> 8) & 0xFF, cColor & 0xFF);
                const Vok_UByte ubPixelAlpha = static_cast<Vok_UByte>(cColor >> 24);
                for (Vok_UInt i = 0; i < n; ++i)
                    kDst = WritePixel<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, A2>(
                        pkDest, kDst, px, ubPixelAlpha, ubAlpha, usXMag, usYMag);
            }
            else
            {
                for (Vok_UInt i = 0; i < n; ++i)
                {
                    if (!c.ColorOf(c.UnitAt(c.CurrentTokenDataposition + i), cColor))
                        return;
                    const typename A2::Pixel px = A2::PixelFromRGB((cColor >> 16) & 0xFF, (cColor >> 8) & 0xFF, cColor & 0xFF);
                    kDst = WritePixel<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, A2>(
                        pkDest, kDst, px, static_cast<Vok_UByte>(cColor >> 24), ubAlpha, usXMag, usYMag);
                }
            }
            if (n == uiLeft)
                c.FinishToken();
            else
                c.CurrentTokenDataposition += n;
            uiCount -= n;
        }
    }

    // Draws the source rectangle (uiWidth x uiHeight at uiSrcX, uiSrcY) of the
    // image at (iDstX, iDstY), each pixel enlarged to usXMag x usYMag. The image
    // is uiImageBytes bytes long (header, palette and stream); nothing outside
    // them is read. A source rectangle not wholly inside the image, an empty
    // extent or a destination area outside the clip rectangle draws nothing.
    template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, typename RLECurDecompressInfo, typename RLEDataType,
              class A2>
    static void Blit_ARGB32RLE(const Gorv_PrecompiledImageInfo* pstRLECompressedInfo, Gorv_Bitmap* pkDest,
                               Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX,
                               Vok_Int iDstY, Vok_UByte ubAlpha, Vok_UShort usXMag, Vok_UShort usYMag,
                               Vok_UInt uiImageBytes)
    {
        static_assert(sizeof(RLEDataType) == sizeof(typename RLECurDecompressInfo::Unit), "unit type of the cursor");
        if (pstRLECompressedInfo == nullptr || uiImageBytes < GORV_RLE_HEADER_SIZE || pkDest == nullptr)
            return;
        if (uiWidth == 0 || uiHeight == 0 || usXMag == 0 || usYMag == 0)
            return;
        // A source corner with its top bit set is refused, whatever the image's size.
        if ((uiSrcX & 0x80000000u) != 0 || (uiSrcY & 0x80000000u) != 0)
            return;
        const Vok_UInt uiImageW = pstRLECompressedInfo->uiWidth;
        const Vok_UInt uiImageH = pstRLECompressedInfo->uiHeight;
        // Edges in 64 bits: no sum of 32-bit arguments can overflow.
        typedef long long Edge;
        Edge srcLeft = uiSrcX, srcTop = uiSrcY;
        Edge width = uiWidth, height = uiHeight;
        if (srcLeft + width > static_cast<Edge>(uiImageW) || srcTop + height > static_cast<Edge>(uiImageH))
            return;
        const Edge xMag = usXMag, yMag = usYMag;
        Edge dstLeft = iDstX, dstRight = iDstX + width * xMag - 1;
        Edge dstTop = iDstY, dstBottom = iDstY + height * yMag - 1;
        const Edge minX = pkDest->GetClipMinX(), minY = pkDest->GetClipMinY();
        const Edge maxX = pkDest->GetClipMaxX(), maxY = pkDest->GetClipMaxY();
        if (dstLeft > maxX || dstRight < minX || dstTop > maxY || dstBottom < minY)
            return;

        Edge firstW = 0, lastW = 0, clippedX = 0;
        Edge firstH = 0, lastH = 0, clippedY = 0;
        ClipAxis(dstLeft, dstRight, minX, maxX, xMag, srcLeft, width, firstW, lastW, clippedX);
        ClipAxis(dstTop, dstBottom, minY, maxY, yMag, srcTop, height, firstH, lastH, clippedY);
        if (dstRight - dstLeft < 0 || dstBottom - dstTop < 0 || width < clippedX || height < clippedY)
            return;

        RLECurDecompressInfo kCursor;
        kCursor.Start(pstRLECompressedInfo, uiImageBytes);
        Skip(static_cast<unsigned long long>(srcTop) * uiImageW + static_cast<unsigned long long>(srcLeft), kCursor);
        const Vok_UInt uiRowSkip = uiImageW - static_cast<Vok_UInt>(width);

        Edge y = dstTop;
        if (firstH != 0)
        {
            WriteRow<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
                kCursor, pstRLECompressedInfo, pkDest, dstLeft, y, width, clippedX, firstW, lastW, usXMag,
                static_cast<Vok_UShort>(firstH), ubAlpha);
            SkipPixels(uiRowSkip, kCursor);
            y += firstH;
        }
        for (Edge r = 0; r < height - clippedY; ++r)
        {
            if (kCursor.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                return;
            WriteRow<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
                kCursor, pstRLECompressedInfo, pkDest, dstLeft, y, width, clippedX, firstW, lastW, usXMag, usYMag,
                ubAlpha);
            SkipPixels(uiRowSkip, kCursor);
            y += yMag;
        }
        if (lastH != 0)
            WriteRow<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
                kCursor, pstRLECompressedInfo, pkDest, dstLeft, y, width, clippedX, firstW, lastW, usXMag,
                static_cast<Vok_UShort>(lastH), ubAlpha);
    }

private:
    typedef long long Edge;

    template <typename RLECurDecompressInfo>
    static void Skip(unsigned long long ullCount, RLECurDecompressInfo& kCursor)
    {
        while (ullCount > 0 && kCursor.eCurrentToken != RLECURDECOMPRESSTOKEN_END)
        {
            const Vok_UInt uiStep = ullCount > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<Vok_UInt>(ullCount);
            SkipPixels(uiStep, kCursor);
            ullCount -= uiStep;
        }
    }

    // Cuts one axis at the clip edges: whole source pixels outside are dropped
    // from the source rectangle, a partly visible first or last pixel keeps the
    // visible part of its block.
    static void ClipAxis(Edge& dstLo, Edge& dstHi, Edge clipLo, Edge clipHi, Edge mag, Edge& srcLo, Edge& count,
                         Edge& firstPart, Edge& lastPart, Edge& clipped)
    {
        if (dstLo < clipLo)
        {
            const Edge full = (clipLo - dstLo) / mag;
            const Edge r = clipLo - dstLo - full * mag;
            if (r != 0)
            {
                firstPart = mag - r;
                clipped = 1;
            }
            srcLo += full;
            count -= full;
            dstLo = clipLo;
        }
        if (dstHi > clipHi)
        {
            const Edge full = (dstHi - clipHi) / mag;
            if (dstLo + firstPart > clipHi)
            {
                firstPart = clipHi - dstLo + 1;
                lastPart = 0;
            }
            else
            {
                const Edge r = dstHi - clipHi - full * mag;
                if (r != 0)
                {
                    lastPart = mag - r;
                    ++clipped;
                }
            }
            count -= full;
            dstHi = clipHi;
        }
    }

    // One row of blocks: the partly visible first pixel, the whole ones, the
    // partly visible last pixel; together exactly width source pixels.
    template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, typename RLECurDecompressInfo, class A2>
    static void WriteRow(RLECurDecompressInfo& kCursor, const Gorv_PrecompiledImageInfo* pkInfo, Gorv_Bitmap* pkDest,
                         Edge dstLeft, Edge y, Edge width, Edge clippedX, Edge firstW, Edge lastW, Vok_UShort usXMag,
                         Vok_UShort usH, Vok_UByte ubAlpha)
    {
        const Vok_UInt uiY = static_cast<Vok_UInt>(y);
        if (firstW != 0)
            WritePixels<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
                1, kCursor, pkInfo, pkDest, static_cast<Vok_UInt>(dstLeft), uiY, ubAlpha,
                static_cast<Vok_UShort>(firstW), usH);
        const Edge whole = width - clippedX;
        WritePixels<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
            static_cast<Vok_UInt>(whole), kCursor, pkInfo, pkDest, static_cast<Vok_UInt>(dstLeft + firstW), uiY,
            ubAlpha, usXMag, usH);
        if (lastW != 0)
            WritePixels<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo, A2>(
                1, kCursor, pkInfo, pkDest, static_cast<Vok_UInt>(dstLeft + firstW + whole * usXMag), uiY, ubAlpha,
                static_cast<Vok_UShort>(lastW), usH);
    }
};

// The routines the surfaces call for a run-length source (a surface of type
// BM_RGB32RLE8 or BM_RGB32RLE16): lock the source for its header, draw it with
// the member for the routine's unit width, unlock it. Blit draws palette alpha
// by skip or store, BlitAlpha blends it; the Mag forms enlarge every pixel.
template <bool tpl_bApplyGlobalAlpha, bool tpl_bBlendPixels, typename RLECurDecompressInfo, typename RLEDataType,
          class A2>
inline void Gorv_BlitRLESource(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,
                               Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha,
                               Vok_UShort usXMag, Vok_UShort usYMag)
{
    Gorv_BitmapRGB32RLE* pkRLE = static_cast<Gorv_BitmapRGB32RLE*>(pkSource);
    const Gorv_PrecompiledImageInfo* pkInfo = static_cast<const Gorv_PrecompiledImageInfo*>(pkRLE->Lock());
    Gorv_RLECompressedBlits::Blit_ARGB32RLE<tpl_bApplyGlobalAlpha, tpl_bBlendPixels, RLECurDecompressInfo,
                                            RLEDataType, A2>(pkInfo, pkDest, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                                     iDstX, iDstY, ubAlpha, usXMag, usYMag,
                                                                     pkRLE->GetImageSize());
    pkRLE->Unlock(0, 0, 0, 0);
}

#define GORV_RLE_ROUTINE(name, blend, cursor, unit)                                                                   \
    template <class A2>                                                                          \
    inline void name(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,               \
                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha)              \
    {                                                                                                                \
        if (ubAlpha != 255)                                                                                          \
            Gorv_BlitRLESource<true, blend, cursor, unit, A2>(pkSource, pkDest, uiWidth, uiHeight, uiSrcX,   \
                                                                      uiSrcY, iDstX, iDstY, ubAlpha, 1, 1);          \
        else                                                                                                         \
            Gorv_BlitRLESource<false, blend, cursor, unit, A2>(pkSource, pkDest, uiWidth, uiHeight, uiSrcX,  \
                                                                       uiSrcY, iDstX, iDstY, ubAlpha, 1, 1);         \
    }

#define GORV_RLE_MAG_ROUTINE(name, blend, cursor, unit)                                                               \
    template <class A2>                                                                          \
    inline void name(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,               \
                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha,              \
                     Vok_UShort usXMag, Vok_UShort usYMag)                                                           \
    {                                                                                                                \
        if (ubAlpha != 255)                                                                                          \
            Gorv_BlitRLESource<true, blend, cursor, unit, A2>(pkSource, pkDest, uiWidth, uiHeight, uiSrcX,   \
                                                                      uiSrcY, iDstX, iDstY, ubAlpha, usXMag,         \
                                                                      usYMag);                                       \
        else                                                                                                         \
            Gorv_BlitRLESource<false, blend, cursor, unit, A2>(pkSource, pkDest, uiWidth, uiHeight, uiSrcX,  \
                                                                       uiSrcY, iDstX, iDstY, ubAlpha, usXMag,        \
                                                                       usYMag);                                      \
    }

GORV_RLE_ROUTINE(Blit_ARGB32RLE8, false, RLE8CurDecompressInfo, Vok_UByte)
GORV_RLE_ROUTINE(Blit_ARGB32RLE16, false, RLE16CurDecompressInfo, Vok_UShort)
GORV_RLE_ROUTINE(BlitAlpha_ARGB32RLE8, true, RLE8CurDecompressInfo, Vok_UByte)
GORV_RLE_ROUTINE(BlitAlpha_ARGB32RLE16, true, RLE16CurDecompressInfo, Vok_UShort)
GORV_RLE_MAG_ROUTINE(BlitMag_ARGB32RLE8, false, RLE8CurDecompressInfo, Vok_UByte)
GORV_RLE_MAG_ROUTINE(BlitMag_ARGB32RLE16, false, RLE16CurDecompressInfo, Vok_UShort)
GORV_RLE_MAG_ROUTINE(BlitMagAlpha_ARGB32RLE8, true, RLE8CurDecompressInfo, Vok_UByte)
GORV_RLE_MAG_ROUTINE(BlitMagAlpha_ARGB32RLE16, true, RLE16CurDecompressInfo, Vok_UShort)

#undef GORV_RLE_ROUTINE
#undef GORV_RLE_MAG_ROUTINE

#endif
