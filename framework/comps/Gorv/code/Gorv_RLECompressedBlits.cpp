// The run-length decoder of the blits, once per unit width, and the block
// writers of the destination formats.

#include "Gorv_RLECompressedBlits.h"

#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelMath.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"

namespace {

// Signed 64-bit edge: destination corners can be negative, and sums of 32-bit sizes times
// magnifications stay exact.
typedef long long Edge;

// ---- writing ----------------------------------------------------------------

template <class A2>
void WriteBlock(Gorv_Bitmap* pkDest, void* pvTopLeft, Gorv_ColorARGB32 cColor, Vok_UInt uiAlpha, bool bMix,
                Vok_UByte ubGlobalAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    // The colour's red, green and blue bytes make the pixel; its alpha comes separately in
    // uiAlpha.
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;
    const P2 px = A2::PixelFromRGB(static_cast<Vok_UByte>(cColor >> 16), static_cast<Vok_UByte>(cColor >> 8),
                                   static_cast<Vok_UByte>(cColor));
    O2 kRow = static_cast<O2>(pvTopLeft);
    // pvTopLeft is the block's first pixel; IncY steps down one destination row for each row of
    // the magnified block.
    for (Vok_UInt y = 0; y < uiHeight; ++y, A2::IncY(pkDest, kRow))
    {
        O2 kPix = kRow;
        // Opaque blocks replace the pixels; bMix blends by the effective alpha; otherwise each
        // pixel is laid over with the global alpha.
        if (uiAlpha == 255)
            for (Vok_UInt x = 0; x < uiWidth; ++x, ++kPix)
                A2::PutPixel(kPix, px);
        else if (bMix)
            for (Vok_UInt x = 0; x < uiWidth; ++x, ++kPix)
                A2::BlendPixel(kPix, px, static_cast<Vok_UByte>(uiAlpha));
        else
            for (Vok_UInt x = 0; x < uiWidth; ++x, ++kPix)
                A2::BlendPixelSrcAlpha(kPix, px, ubGlobalAlpha);
    }
}

// What one blit writes and how.
struct Draw
{
    // Held by reference; the writers are the function-static tables defined below.
    const Gorv_RLEWriter& kWriter;
    Gorv_Bitmap* pkDest;
    // Mixed by the effective alpha (the global alpha applies or the palette's
    // alpha blends), else laid over by the global alpha.
    bool bMix;
    Vok_UByte ubAlpha;

    // A block of uiCount source pixels of one palette colour, each usXMag x
    // usYMag; returns the address after it on its row.
    Vok_UByte* Block(Vok_UByte* pubDst, Gorv_ColorARGB32 cColor, Vok_UInt uiCount, Vok_UShort usXMag,
                     Vok_UShort usYMag) const
    {
        // Effective alpha is the palette alpha scaled by the global alpha: 128 and 128 give
        // Mul255's result near 64, and at global 255 it stays 128.
        Vok_UInt e = cColor >> 24;
        if (ubAlpha != 255)
            e = GorvPixel::Mul255(e, ubAlpha);
        const Vok_UInt uiWidth = uiCount * usXMag;
        // A fully transparent block writes nothing but still advances the address.
        if (e != 0)
            kWriter.pfnBlock(pkDest, pubDst, cColor, e, bMix, ubAlpha, uiWidth, usYMag);
        return pubDst + static_cast<size_t>(uiWidth) * kWriter.uiBytes;
    }
};

// ---- decoding ---------------------------------------------------------------

// The next uiCount source pixels of the cursor as a row of blocks from
// destination (uiX, uiY).
template <typename Cursor>
void WritePixels(const Draw& k, Vok_UInt uiCount, Cursor& c, Vok_UInt uiX, Vok_UInt uiY, Vok_UShort usXMag,
                 Vok_UShort usYMag)
{
    // Byte address of (uiX, uiY): rows by the destination pitch, columns by the writer's pixel
    // size.
    Vok_UByte* pubDst = static_cast<Vok_UByte*>(k.pkDest->GetData()) + static_cast<size_t>(uiY) * k.pkDest->GetPitch() +
                        static_cast<size_t>(uiX) * k.kWriter.uiBytes;
    while (uiCount > 0)
    {
        if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
            return;
        // GETNEXT means the last token is used up; an END token stops the row short.
        if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_GETNEXT)
        {
            c.ReadToken();
            if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                return;
        }
        // Pixels still unread in the current token; n takes as many of them as this call needs.
        const Vok_UInt uiLeft = c.CurrentTokenDatacount - c.CurrentTokenDataposition;
        const Vok_UInt n = uiCount < uiLeft ? uiCount : uiLeft;
        Gorv_ColorARGB32 cColor;
        if (c.eCurrentToken == RLECURDECOMPRESSTOKEN_RLE)
        {
            // A run's pixels are one block.
            if (!c.ColorOf(c.UnitAt(0), cColor))
                return;
            // A run repeats unit 0, so its n pixels become one block n*usXMag wide.
            pubDst = k.Block(pubDst, cColor, n, usXMag, usYMag);
        }
        else
        {
            // Literal tokens hold one unit per pixel, each drawn as its own block from the token's
            // current position on.
            for (Vok_UInt i = 0; i < n; ++i)
            {
                if (!c.ColorOf(c.UnitAt(c.CurrentTokenDataposition + i), cColor))
                    return;
                pubDst = k.Block(pubDst, cColor, 1, usXMag, usYMag);
            }
        }
        // A used-up token is finished so the next step reads a new one; otherwise the position
        // moves on by n.
        if (n == uiLeft)
            c.FinishToken();
        else
            c.CurrentTokenDataposition += n;
        uiCount -= n;
    }
}

template <typename Cursor>
void Skip(unsigned long long ullCount, Cursor& kCursor)
{
    while (ullCount > 0 && kCursor.eCurrentToken != RLECURDECOMPRESSTOKEN_END)
    {
        // SkipPixels takes a 32-bit count, so larger skips go in steps of at most 0xFFFFFFFF.
        const Vok_UInt uiStep = ullCount > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<Vok_UInt>(ullCount);
        Gorv_RLECompressedBlits::SkipPixels(uiStep, kCursor);
        ullCount -= uiStep;
    }
}

// Cuts one axis at the clip edges: whole source pixels outside are dropped
// from the source rectangle, a partly visible first or last pixel keeps the
// visible part of its block.
void ClipAxis(Edge& dstLo, Edge& dstHi, Edge clipLo, Edge clipHi, Edge mag, Edge& srcLo, Edge& count,
              Edge& firstPart, Edge& lastPart, Edge& clipped)
{
    // Example with mag 3, dstLo -5 and clipLo 0: full=1 pixel is dropped, r=2, so the next pixel
    // shows firstPart=1 column, and dstLo becomes 0.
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
        // When the partly visible first pixel already reaches past the far edge, only it remains,
        // cut to the columns up to clipHi.
        if (dstLo + firstPart > clipHi)
        {
            firstPart = clipHi - dstLo + 1;
            lastPart = 0;
        }
        else
        {
            // Example with mag 3, dstHi 10 and clipHi 8: full=0 and r=2, so lastPart=1; count
            // keeps the partial pixel and clipped counts it.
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
template <typename Cursor>
void WriteRow(const Draw& k, Cursor& kCursor, Edge dstLeft, Edge y, Edge width, Edge clippedX, Edge firstW,
              Edge lastW, Vok_UShort usXMag, Vok_UShort usH)
{
    const Vok_UInt uiY = static_cast<Vok_UInt>(y);
    if (firstW != 0)
        WritePixels(k, 1, kCursor, static_cast<Vok_UInt>(dstLeft), uiY, static_cast<Vok_UShort>(firstW), usH);
    // width includes the partial pixels; clippedX of them are drawn separately, which leaves the
    // whole ones at full magnification.
    const Edge whole = width - clippedX;
    WritePixels(k, static_cast<Vok_UInt>(whole), kCursor, static_cast<Vok_UInt>(dstLeft + firstW), uiY, usXMag, usH);
    // The last partial block starts after the first part and all the whole blocks.
    if (lastW != 0)
        WritePixels(k, 1, kCursor, static_cast<Vok_UInt>(dstLeft + firstW + whole * usXMag), uiY,
                    static_cast<Vok_UShort>(lastW), usH);
}

template <typename Cursor>
void Decode(const Gorv_PrecompiledImageInfo* pkInfo, const Draw& k, Vok_UInt uiWidth, Vok_UInt uiHeight,
            Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UShort usXMag, Vok_UShort usYMag,
            Vok_UInt uiImageBytes)
{
    const Vok_UInt uiImageW = pkInfo->uiWidth;
    const Vok_UInt uiImageH = pkInfo->uiHeight;
    // Edges in 64 bits: no sum of 32-bit arguments can overflow.
    Edge srcLeft = uiSrcX, srcTop = uiSrcY;
    Edge width = uiWidth, height = uiHeight;
    // The source rectangle must lie inside the image.
    if (srcLeft + width > static_cast<Edge>(uiImageW) || srcTop + height > static_cast<Edge>(uiImageH))
        return;
    const Edge xMag = usXMag, yMag = usYMag;
    Edge dstLeft = iDstX, dstRight = iDstX + width * xMag - 1;
    Edge dstTop = iDstY, dstBottom = iDstY + height * yMag - 1;
    Gorv_Bitmap* pkDest = k.pkDest;
    const Edge minX = pkDest->GetClipMinX(), minY = pkDest->GetClipMinY();
    const Edge maxX = pkDest->GetClipMaxX(), maxY = pkDest->GetClipMaxY();
    // Nothing is drawn when the magnified rectangle misses the clip rectangle.
    if (dstLeft > maxX || dstRight < minX || dstTop > maxY || dstBottom < minY)
        return;

    Edge firstW = 0, lastW = 0, clippedX = 0;
    Edge firstH = 0, lastH = 0, clippedY = 0;
    ClipAxis(dstLeft, dstRight, minX, maxX, xMag, srcLeft, width, firstW, lastW, clippedX);
    ClipAxis(dstTop, dstBottom, minY, maxY, yMag, srcTop, height, firstH, lastH, clippedY);
    if (dstRight - dstLeft < 0 || dstBottom - dstTop < 0 || width < clippedX || height < clippedY)
        return;

    Cursor kCursor;
    // The cursor starts at the image's first pixel and is then moved forward only, by skips and by
    // the rows drawn.
    kCursor.Start(pkInfo, uiImageBytes);
    // Moves to the source corner: row 2, column 5 of a 100-wide image skips 205 pixels.
    Skip(static_cast<unsigned long long>(srcTop) * uiImageW + static_cast<unsigned long long>(srcLeft), kCursor);
    // After each row, jumps over the image pixels outside the rectangle to the same column on the
    // next row.
    const Vok_UInt uiRowSkip = uiImageW - static_cast<Vok_UInt>(width);

    Edge y = dstTop;
    // A partly visible top row is drawn at its visible height first, then the whole rows, then a
    // partly visible bottom row.
    if (firstH != 0)
    {
        WriteRow(k, kCursor, dstLeft, y, width, clippedX, firstW, lastW, usXMag, static_cast<Vok_UShort>(firstH));
        Gorv_RLECompressedBlits::SkipPixels(uiRowSkip, kCursor);
        y += firstH;
    }
    for (Edge r = 0; r < height - clippedY; ++r)
    {
        // Stops when the data ends.
        if (kCursor.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
            return;
        WriteRow(k, kCursor, dstLeft, y, width, clippedX, firstW, lastW, usXMag, usYMag);
        Gorv_RLECompressedBlits::SkipPixels(uiRowSkip, kCursor);
        y += yMag;
    }
    if (lastH != 0)
        WriteRow(k, kCursor, dstLeft, y, width, clippedX, firstW, lastW, usXMag, static_cast<Vok_UShort>(lastH));
}

} // namespace

// Each access class gets one writer: its WriteBlock and its pixel size in bytes, the step that
// WritePixels and Block advance by.
#define GORV_RLE_WRITER(A2)                                                                                        \
    template <>                                                                                                    \
    const Gorv_RLEWriter& Gorv_RLEWriterOf<A2>()                                                                    \
    {                                                                                                              \
        static const Gorv_RLEWriter kWriter = {&WriteBlock<A2>, sizeof(A2::Pixel)};                                \
        return kWriter;                                                                                            \
    }

GORV_RLE_WRITER(Gorv_PixelRGB565_Access)
GORV_RLE_WRITER(Gorv_PixelRGB32_Access)
GORV_RLE_WRITER(Gorv_PixelARGB32_Access)
GORV_RLE_WRITER(Gorv_PixelARGB4444_Access)
GORV_RLE_WRITER(Gorv_PixelA8_Access)

#undef GORV_RLE_WRITER

void Gorv_RLECompressedBlits::Blit_ARGB32RLE(const Gorv_PrecompiledImageInfo* pstRLECompressedInfo,
                                             Vok_UByte ubUnitBits, const Gorv_RLEWriter& kWriter, bool bBlendPixels,
                                             Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                             Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY,
                                             Vok_UByte ubAlpha, Vok_UShort usXMag, Vok_UShort usYMag,
                                             Vok_UInt uiImageBytes)
{
    // Needs an image with at least a header's bytes, a destination with pixel memory, and nonzero
    // sizes and magnifications.
    if (pstRLECompressedInfo == nullptr || uiImageBytes < GORV_RLE_HEADER_SIZE || pkDest == nullptr ||
        pkDest->GetData() == nullptr)
        return;
    if (uiWidth == 0 || uiHeight == 0 || usXMag == 0 || usYMag == 0)
        return;
    // A source corner with its top bit set is refused, whatever the image's size.
    if ((uiSrcX & 0x80000000u) != 0 || (uiSrcY & 0x80000000u) != 0)
        return;
    // Mixing applies whenever the global alpha is not opaque or blending was asked for.
    const Draw k = {kWriter, pkDest, ubAlpha != 255 || bBlendPixels, ubAlpha};
    // 16-bit units use the 16-bit cursor; any other unit size uses the 8-bit one.
    if (ubUnitBits == 16)
        Decode<RLE16CurDecompressInfo>(pstRLECompressedInfo, k, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                       usXMag, usYMag, uiImageBytes);
    else
        Decode<RLE8CurDecompressInfo>(pstRLECompressedInfo, k, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                      usXMag, usYMag, uiImageBytes);
}

void Gorv_BlitRLESource(Gorv_Bitmap* pkSource, Vok_UByte ubUnitBits, const Gorv_RLEWriter& kWriter,
                        bool bBlendPixels, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                        Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha, Vok_UShort usXMag,
                        Vok_UShort usYMag)
{
    // The source is used as an RLE bitmap: its locked data is the image info, bounded by its image
    // size, and it is unlocked after the blit.
    Gorv_BitmapRGB32RLE* pkRLE = static_cast<Gorv_BitmapRGB32RLE*>(pkSource);
    const Gorv_PrecompiledImageInfo* pkInfo = static_cast<const Gorv_PrecompiledImageInfo*>(pkRLE->Lock());
    Gorv_RLECompressedBlits::Blit_ARGB32RLE(pkInfo, ubUnitBits, kWriter, bBlendPixels, pkDest, uiWidth, uiHeight,
                                            uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha, usXMag, usYMag,
                                            pkRLE->GetImageSize());
    pkRLE->Unlock(0, 0, 0, 0);
}
