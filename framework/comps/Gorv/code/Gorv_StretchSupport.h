// Shared checks and loop-path steps of the surfaces' stretch operations.
#ifndef GORV_STRETCHSUPPORT_H
#define GORV_STRETCHSUPPORT_H

#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_RLECompressedBlits.h"
#include "Sond_Assert.h"

namespace GorvStretchSupport {

// The source rectangle lies inside a source with pixels: what the loop paths
// read, so that no loop reads outside the bitmap.
inline bool SourceRectInside(const Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                             Vok_UInt uiSrcX, Vok_UInt uiSrcY)
{
    return pkSource->GetData() != nullptr && uiSrcWidth != 0 && uiSrcHeight != 0 &&
           static_cast<uint64_t>(uiSrcX) + uiSrcWidth <= pkSource->GetWidth() &&
           static_cast<uint64_t>(uiSrcY) + uiSrcHeight <= pkSource->GetHeight();
}

// A run-length source drawn magnified by whole factors (destination size over
// source size). A source size of 0 reports "DIV by 0!"; a factor that does not
// fit 16 bits draws nothing; tpl_bAlpha blends the palette alpha.
template <bool tpl_bAlpha, class A2>
void StretchRLE(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                Vok_Int iDstY, Vok_UByte ubAlpha)
{
    if (uiSrcWidth == 0 || uiSrcHeight == 0)
    {
        SOND_ASSERT(false, "DIV by 0!");
        return;
    }
    const Vok_UInt uiXMag = uiDstWidth / uiSrcWidth, uiYMag = uiDstHeight / uiSrcHeight;
    if (uiXMag > 0xFFFF || uiYMag > 0xFFFF)
        return;
    const bool b8 = pkSource->GetType() == Gorv::BM_RGB32RLE8;
    if (tpl_bAlpha && b8)
        BlitMagAlpha_ARGB32RLE8<A2>(pkSource, pkDest, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                            ubAlpha, (Vok_UShort)uiXMag, (Vok_UShort)uiYMag);
    else if (tpl_bAlpha)
        BlitMagAlpha_ARGB32RLE16<A2>(pkSource, pkDest, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDstX,
                                             iDstY, ubAlpha, (Vok_UShort)uiXMag, (Vok_UShort)uiYMag);
    else if (b8)
        BlitMag_ARGB32RLE8<A2>(pkSource, pkDest, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                       ubAlpha, (Vok_UShort)uiXMag, (Vok_UShort)uiYMag);
    else
        BlitMag_ARGB32RLE16<A2>(pkSource, pkDest, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                        ubAlpha, (Vok_UShort)uiXMag, (Vok_UShort)uiYMag);
}

// The arguments every clipping wrapper takes after its pixel pointers: the
// destination rectangle relative to the clip rectangle's corner, the sizes,
// the source corner cut to 16 bits and the frame (the clip rectangle's size).
struct ClipFrame
{
    Vok_Int iDstX, iDstY;
    Vok_UInt uiFbSx, uiFbSy;

    ClipFrame(const Gorv_Bitmap* pkDest, Vok_Int iX, Vok_Int iY)
        : iDstX(iX - (Vok_Int)pkDest->GetClipMinX()),
          iDstY(iY - (Vok_Int)pkDest->GetClipMinY()),
          uiFbSx(pkDest->GetClipMaxX() - pkDest->GetClipMinX() + 1),
          uiFbSy(pkDest->GetClipMaxY() - pkDest->GetClipMinY() + 1)
    {
    }
};

// The destination pixel at the clip rectangle's corner.
template <typename T>
T* ClipCorner(Gorv_Bitmap* pkDest)
{
    return GorvBlitSupport::PixelAt<T>(pkDest, (Vok_Int)pkDest->GetClipMinX(), (Vok_Int)pkDest->GetClipMinY());
}

} // namespace GorvStretchSupport

#define GORV_WRAPPER_ARGS(frame, dstPitch, srcPitch)                                                               \
    dstPitch, srcPitch, frame.iDstX, frame.iDstY, uiDstWidth, uiDstHeight, uiSrcWidth, uiSrcHeight,                \
        (sU16)uiSrcX, (sU16)uiSrcY, frame.uiFbSx, frame.uiFbSy

#endif
