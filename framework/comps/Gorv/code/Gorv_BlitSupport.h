// Small helpers shared by the surfaces' blit operations: the template arguments
// of each format, whether the screen asks for the loop path, and the checks on
// the bitmaps a blit reads from.
#ifndef GORV_BLITSUPPORT_H
#define GORV_BLITSUPPORT_H

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"

#include <cstddef>
#include <cstdint>
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Sond_Assert.h"


namespace GorvBlitSupport {

// The screen of the destination asks for the inner loops.
inline bool ScreenAsksForLoops(Gorv_Bitmap* pkDest)
{
    return pkDest->GetScreen() != nullptr &&
           pkDest->GetState(Gorv_RenderState::OPTIMIZED_BLIT).uiValue == Gorv_RenderState::OB_NEON;
}

// The bitmap's type; BM_UNKNWON for none.
inline Vok_UInt TypeOf(const Gorv_Bitmap* pkBitmap)
{
    return pkBitmap != nullptr ? pkBitmap->GetType() : static_cast<Vok_UInt>(Gorv::BM_UNKNWON);
}

// The unscaled blits' loop path: asked for by the screen, and no colour key.
inline bool UseLoops(Gorv_Bitmap* pkDest, Vok_Flag ulFlags)
{
    return (ulFlags & Gorv_Bitmap::BLIT_COLORKEY) == 0 && ScreenAsksForLoops(pkDest);
}

// The address of pixel (iX, iY) of a bitmap of T-sized pixels, for the inner
// loops; the first pixel when a coordinate is negative.
template <typename T>
T* PixelAt(Gorv_Bitmap* pkBitmap, Vok_Int iX, Vok_Int iY)
{
    Vok_UByte* pubData = static_cast<Vok_UByte*>(pkBitmap->GetData());
    if (iX < 0 || iY < 0)
        return reinterpret_cast<T*>(pubData);
    return reinterpret_cast<T*>(pubData + static_cast<size_t>(iY) * pkBitmap->GetPitch() +
                                static_cast<size_t>(iX) * sizeof(T));
}

// A surface whose buffer could not be had has nothing to draw into or from.
inline bool HavePixels(const Gorv_Bitmap* pkDest, const Gorv_Bitmap* pkSource)
{
    return pkDest->GetData() != nullptr && pkSource->GetData() != nullptr;
}

// A blit reading pkRead into pkDest has something to draw: both have pixels
// and, unless ulFlags asks for no clipping, the rectangle trimmed (in place) to
// the source and to the destination's clip rectangle is not empty.
inline bool HaveBlitRect(Gorv_Bitmap* pkDest, Gorv_Bitmap* pkRead, Vok_Flag ulFlags, Vok_UInt& uiWidth,
                         Vok_UInt& uiHeight, Vok_UInt& uiSrcX, Vok_UInt& uiSrcY, Vok_Int& iDstX, Vok_Int& iDstY)
{
    return HavePixels(pkDest, pkRead) &&
           ((ulFlags & Gorv_Bitmap::BLIT_NOCLIP) ||
            pkDest->ClipBlitrect(pkRead, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY));
}

// An alpha bitmap is read at the source's position: one too small to cover the
// rectangle would be read past its last row or column.
inline bool AlphaBitmapCovers(const Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                              Vok_UInt uiSrcY)
{
    return static_cast<uint64_t>(uiSrcX) + uiWidth <= pkAlpha->GetWidth() &&
           static_cast<uint64_t>(uiSrcY) + uiHeight <= pkAlpha->GetHeight();
}

// An alpha bitmap is read pixel by pixel in the format the source's blit expects:
// one of another format would be read past its end too.
inline bool AlphaBitmapFits(const Gorv_Bitmap* pkAlpha, Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight,
                            Vok_UInt uiSrcX, Vok_UInt uiSrcY)
{
    return pkAlpha->GetType() == uiType && AlphaBitmapCovers(pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY);
}

// An alpha bitmap that a blit reads as uiType: present, of that type, with
// pixels, and covering the rectangle at the source position. Anything else is
// reported and the blit draws nothing, so that no bitmap is read in a layout it
// does not have or past its end.
inline bool AlphaBitmapReadable(const Gorv_Bitmap* pkAlpha, Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                Vok_UInt uiSrcX, Vok_UInt uiSrcY)
{
    if (pkAlpha != nullptr && pkAlpha->GetData() != nullptr &&
        AlphaBitmapFits(pkAlpha, uiType, uiWidth, uiHeight, uiSrcX, uiSrcY))
        return true;
    SOND_ASSERT(false, "alpha bitmap is not the right type");
    return false;
}

// Whether a bitmap can be read as rows of bytes over the rectangle at (uiSrcX,
// uiSrcY), whatever its type: it has pixels, holds plain rows (a run-length
// image holds a token stream) and covers the rectangle, in pixels and in the
// bytes of each row.
inline bool ByteRowsCover(const Gorv_Bitmap* pkBitmap, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                          Vok_UInt uiSrcY)
{
    const Vok_UInt uiType = pkBitmap->GetType();
    return uiType != Gorv::BM_RGB32RLE8 && uiType != Gorv::BM_RGB32RLE16 && pkBitmap->GetData() != nullptr &&
           AlphaBitmapCovers(pkBitmap, uiWidth, uiHeight, uiSrcX, uiSrcY) &&
           static_cast<uint64_t>(uiSrcX) + uiWidth <= pkBitmap->GetPitch();
}

// A bitmap that a stretch or rotation reads byte by byte over the source
// rectangle: one of another type than uiType is reported and read as bytes
// all the same; without one, or with one that cannot be read as rows of bytes
// (ByteRowsCover), nothing is drawn.
inline bool ByteBitmapReadable(const Gorv_Bitmap* pkBytes, Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight,
                               Vok_UInt uiSrcX, Vok_UInt uiSrcY)
{
    SOND_ASSERT(pkBytes != nullptr && pkBytes->GetType() == uiType, "alpha bitmap is not the right type");
    return pkBytes != nullptr && ByteRowsCover(pkBytes, uiWidth, uiHeight, uiSrcX, uiSrcY);
}

// The checks of a blit that reads pkBytes byte by byte (A8 coverage or alpha
// values, or two-colour codes) and clips against pkClip (pkBytes itself, or the
// source it is read beside). A bitmap of another type than uiType is reported
// and read as bytes all the same; nothing is drawn when nothing is left after
// clipping, and a bitmap that cannot be read as rows of bytes over the
// rectangle (ByteRowsCover) is reported and never read.
inline bool ByteBitmapBlitRect(Gorv_Bitmap* pkDest, Gorv_Bitmap* pkClip, const Gorv_Bitmap* pkBytes,
                               Vok_UInt uiType, Vok_Flag ulFlags, Vok_UInt& uiWidth, Vok_UInt& uiHeight,
                               Vok_UInt& uiSrcX, Vok_UInt& uiSrcY, Vok_Int& iDstX, Vok_Int& iDstY)
{
    const bool bTyped = pkBytes != nullptr && pkBytes->GetType() == uiType;
    SOND_ASSERT(bTyped, "alpha bitmap is not the right type");
    if (pkBytes == nullptr || !HaveBlitRect(pkDest, pkClip, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return false;
    if (ByteRowsCover(pkBytes, uiWidth, uiHeight, uiSrcX, uiSrcY))
        return true;
    if (bTyped)
        SOND_ASSERT(false, "alpha bitmap is not the right type");
    return false;
}

} // namespace GorvBlitSupport

#endif
