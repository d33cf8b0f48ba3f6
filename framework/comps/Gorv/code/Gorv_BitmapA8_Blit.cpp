// A8 surface: Blit, BlitAlpha, BlitColor and Blit2Color. The source, alpha or
// coverage bitmap is read directly (never locked). Only the A8 row copy has a
// loop of the loop table.

#include "Gorv_AlphaBlit.h"
#include "Gorv_BitmapA8.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitTable.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "neonloops.h"

namespace {

using namespace GorvBlitSupport;

// The checks of the coverage blits: the destination is locked (reported, then
// drawn anyway) and the coverage bitmap can be read as A8 bytes over the
// rectangle (ByteBitmapBlitRect).
bool CoverageBlitRect(Gorv_Bitmap* pkDest, Gorv_Bitmap* pkAlpha, Vok_Flag ulFlags, Vok_UInt& uiWidth,
                      Vok_UInt& uiHeight, Vok_UInt& uiSrcX, Vok_UInt& uiSrcY, Vok_Int& iDstX, Vok_Int& iDstY)
{
    // An unlocked destination is only reported; the clip check and the drawing still run.
    SOND_ASSERT(pkDest->IsLocked(), "bitmap not locked");
    // The coverage bitmap is passed both as the source and as the byte bitmap, since these blits
    // read no other image; the clip trims the rectangle in place, so after a true return the
    // caller's values are the trimmed ones.
    return ByteBitmapBlitRect(pkDest, pkAlpha, pkAlpha, Gorv::BM_ALPHA8, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY,
                              iDstX, iDstY);
}

} // namespace

void Gorv_BitmapA8::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                         Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                         Gorv_Color cColorKey)
{
    // The dispatch table does every check, the clipping and the choice of row loop for the
    // source's format; this entry only adds its own file and line to the call.
    GorvBlitTable::Blit(this, __FILE__, __LINE__, pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                        ubAlpha, cColorKey);
}

void Gorv_BitmapA8::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                              Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                              Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // A null source is reported and nothing is drawn, before anything reads its type or pixels.
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    // The alpha bitmap is read as A8 bytes at the source's position.
    if (!ByteBitmapBlitRect(this, pkSource, pkAlpha, Gorv::BM_ALPHA8, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY,
                            iDstX, iDstY))
        return;
    // The rectangle is already trimmed here. An RGB32 source goes to Blit_RGB and an A8 source to
    // Blit_Int, both with an A8 alpha bitmap and an A8 destination; any other source format is
    // reported and nothing is drawn.
    switch (pkSource->GetType())
    {
    case Gorv::BM_RGB32:
        Gorv_AlphaBlit<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX,
                                                               uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_AlphaBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::Blit_Int(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX,
                                                            uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapA8::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                              Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                              Vok_UByte ubAlpha)
{
    // A false return means nothing is left after clipping, or the coverage bitmap failed the A8
    // check, so nothing is drawn.
    if (!CoverageBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    // The coverage bitmap is the family's source and no third bitmap is given; cCol goes in as the
    // ARGB32 value received.
    Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                                               iDstY, cCol, ubAlpha);
}

void Gorv_BitmapA8::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
                               Gorv_ColorARGB32 col2, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    if (!CoverageBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    // Same path as BlitColor, with both colours passed in order before the overall alpha.
    Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::Blit_2ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                                                iDstY, cCol1, col2, ubAlpha);
}
