// A8 surface: StretchBlit, StretchBlitAlpha, StretchBlitColor and
// StretchBlit2Color. Only the stretch of one A8 pixel has a loop (the fill);
// every other path is a member of the stretch families.

#include "Gorv_BitmapA8.h"
#include "Gorv_StretchBlit.h"
#include "Gorv_StretchSupport.h"
#include "Sond_Assert.h"
#include "neonloops.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;


// RGB32 sources always go through the stretch family. A8 sources take an inline fill when the
// source is at most one pixel and the loops are in use; otherwise they go through the family's
// integer member.
void Gorv_BitmapA8::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                                Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                                Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The family members take signed source coordinates, so the conversion is done once here for
    // both cases.
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        Gorv_StretchBlit<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::StretchBlit_RGB(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY,
                                                               uiDstWidth, uiDstHeight, iDstX, iDstY, ulFlags, ubAlpha,
                                                               cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        // Both limits use <=, so a zero-sized source also enters this branch, and SourceRectInside
        // then decides whether anything is read. For example, a 1x1 source at (3,4) stretched to
        // 100x50 reads one byte and fills a 100x50 block with it.
        if (UseLoops(this, ulFlags) && uiSrcWidth <= 1 && uiSrcHeight <= 1)
        {
            // One source pixel fills the destination rectangle.
            if (m_pkData == nullptr || !SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            // The byte is read before the destination is clipped, so the clip can only change
            // where it lands, not its value.
            const sU8 ubPixel = *PixelAt<sU8>(pkSource, iSrcX, iSrcY);
            Vok_UInt uiW = uiDstWidth, uiH = uiDstHeight;
            Vok_Int iX = iDstX, iY = iDstY;
            // The clip works on local copies, so the caller's destination values stay as given. A
            // false result means no part of the rectangle is left, and nothing is written.
            if (!ClipFillrect(uiW, uiH, iX, iY))
                break;
            // With full alpha the byte is written as is; any lower ubAlpha goes to the _ag fill,
            // which also takes ubAlpha.
            if (ubAlpha == 255)
                neonloops_fill_a8(PixelAt<sU8>(this, iX, iY), m_uiPitch, ubPixel, uiW, uiH);
            else
                neonloops_fill_a8_ag(PixelAt<sU8>(this, iX, iY), m_uiPitch, ubPixel, uiW, uiH, ubAlpha);
        }
        else
            Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::StretchBlit_Int(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY,
                                                                uiDstWidth, uiDstHeight, iDstX, iDstY, ulFlags,
                                                                ubAlpha, cColorKey);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// The alpha bitmap must be A8 and readable over the source rectangle; the source itself may be
// RGB32 or A8.
void Gorv_BitmapA8::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                     Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                     Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                     Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The readability check uses the source size, not the destination size, because the alpha
    // bitmap is sampled at source coordinates.
    if (!ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
        return;
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        Gorv_StretchBlitAlpha<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(
            pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
            ulFlags, ubAlpha);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_StretchBlitAlpha<Gorv_PixelA8_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::StretchBlit_IntAlpha(
            pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
            ulFlags, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// There is only one path here: the A8 coverage bitmap weights cCol, and no loop shortcut exists.
void Gorv_BitmapA8::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                     Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                                     Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (!ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
        return;
    Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX,
                                                           (Vok_Int)uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                           cCol, ulFlags, ubAlpha);
}

// The same path as StretchBlitColor, but the coverage chooses between cCol1 and cCol2.
void Gorv_BitmapA8::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                      Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,
                                      Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (!ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
        return;
    Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::StretchBlit_Int2Col(pkAlpha, this, uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX,
                                                            (Vok_Int)uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                            cCol1, cCol2, ulFlags, ubAlpha);
}
