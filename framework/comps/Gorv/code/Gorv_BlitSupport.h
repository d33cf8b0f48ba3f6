// Small helpers shared by the surfaces' blit operations: the template arguments
// of each format, whether the screen asks for the loop path, and the checks on
// the bitmaps a blit reads from.
#ifndef GORV_BLITSUPPORT_H
#define GORV_BLITSUPPORT_H

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"

#define GORV_RGB565 Gorv_PixelRGB565, Gorv_OffsetRGB565, Gorv_PixelRGB565_Access
#define GORV_RGB32 Gorv_PixelRGB32, Gorv_OffsetRGB32, Gorv_PixelRGB32_Access
#define GORV_ARGB32 Gorv_PixelARGB32, Gorv_OffsetARGB32, Gorv_PixelARGB32_Access
#define GORV_A8 Gorv_PixelA8, Gorv_OffsetA8, Gorv_PixelA8_Access

namespace GorvBlitSupport {

// The screen of the destination asks for the inner loops.
inline bool ScreenAsksForLoops(Gorv_Bitmap* pkDest)
{
    return pkDest->GetScreen() != nullptr &&
           pkDest->GetState(Gorv_RenderState::OPTIMIZED_BLIT).uiValue == Gorv_RenderState::OB_NEON;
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

} // namespace GorvBlitSupport

#endif
