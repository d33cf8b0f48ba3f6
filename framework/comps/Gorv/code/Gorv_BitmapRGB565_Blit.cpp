// RGB565 surface: Blit, BlitAlpha, BlitColor and Blit2Color. Each picks the family
// member for the source's format; RGB565, 32-bit and A8-coverage sources can
// instead run the inner loops of the loop table when the screen asks for them
// (render state OPTIMIZED_BLIT = OB_NEON) and no colour key is wanted.

#include "Gorv_AlphaBlit.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitTable.h"
#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "neonloops.h"

namespace {

using namespace GorvBlitSupport;


} // namespace

// Blit itself does no checks. Clipping, pixel checks and the choice of member are all left to the
// dispatch table.
void Gorv_BitmapRGB565::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                             Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                             Gorv_Color cColorKey)
{
    // This file's name and line are passed through with the arguments, ahead of the blit
    // parameters.
    GorvBlitTable::Blit(this, __FILE__, __LINE__, pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                        ubAlpha, cColorKey);
}

void Gorv_BitmapRGB565::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                  Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                  Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    // Unless BLIT_NOCLIP is set, the rectangle first goes through ClipBlitrect, and nothing is
    // drawn when that call returns false.
    if (!(ulFlags & BLIT_NOCLIP) && !ClipBlitrect(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    // The source type picks the member below, and it also decides whether a null alpha bitmap is
    // accepted.
    const Vok_UInt uiType = pkSource->GetType();
    // Sources without alpha of their own need an alpha bitmap.
    if (pkAlpha == nullptr && (uiType == Gorv::BM_RGB565 || uiType == Gorv::BM_RGB32 || uiType == Gorv::BM_ALPHA8))
    {
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        return;
    }
    // A separate alpha bitmap must be read in the format the source's blit reads
    // it in (ARGB32 for an ARGB32 source, ARGB4444 or A8 for an ARGB4444 source,
    // A8 for the others) and cover the rectangle. A run-length source ignores the
    // alpha bitmap.
    const Vok_UInt uiAlphaType =
        uiType == Gorv::BM_ARGB32 || (uiType == Gorv::BM_ARGB4444 && pkAlpha != nullptr &&
                                      pkAlpha->GetType() == Gorv::BM_ARGB4444)
            ? uiType
            : static_cast<Vok_UInt>(Gorv::BM_ALPHA8);
    // This checks the alpha bitmap against uiAlphaType. For example, an ARGB4444 source with an A8
    // alpha bitmap is checked as A8, while the same source with an ARGB4444 alpha bitmap is
    // checked as ARGB4444. The check is skipped when the alpha bitmap is the source itself or the
    // source is run-length.
    if (pkAlpha != nullptr && pkAlpha != pkSource && uiType != Gorv::BM_RGB32RLE8 && uiType != Gorv::BM_RGB32RLE16 &&
        !AlphaBitmapFits(pkAlpha, uiAlphaType, uiWidth, uiHeight, uiSrcX, uiSrcY))
    {
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        return;
    }
    // A surface or source without pixels, or an alpha bitmap without data for a non-run-length
    // source, ends the call silently, with no assert.
    if (!HavePixels(this, pkSource) ||
        (pkAlpha != nullptr && pkAlpha->GetData() == nullptr && uiType != Gorv::BM_RGB32RLE8 &&
         uiType != Gorv::BM_RGB32RLE16))
        return;
    // bLoops picks the loop path. bPlain picks the loop variant without the _ag suffix, which
    // takes no global alpha. That variant is used only when ubAlpha is 255 and the source reports
    // no alpha of its own.
    const bool bLoops = UseLoops(this, ulFlags);
    const bool bPlain = ubAlpha == 255 && !pkSource->HasAlpha();
    // These are signed copies of the source origin, used by PixelAt to address the loops' start
    // pixels.
    const Vok_Int iSrcX = static_cast<Vok_Int>(uiSrcX), iSrcY = static_cast<Vok_Int>(uiSrcY);

    switch (uiType)
    {
    // An RGB565 source always has a non-null alpha bitmap here, because the null case returned
    // earlier. That is why the loops can read pkAlpha's pitch. The bitmap is read as A8 bytes.
    case Gorv::BM_RGB565:
        if (bLoops)
        {
            sU16* pDst = PixelAt<sU16>(this, iDstX, iDstY);
            const sU16* pSrc = PixelAt<sU16>(pkSource, iSrcX, iSrcY);
            const sU8* pSrcA = PixelAt<sU8>(pkAlpha, iSrcX, iSrcY);
            if (bPlain)
                neonloops_blit_rgb565_rgb565a8_as(pDst, pSrc, pSrcA, m_uiPitch, pkSource->GetPitch(),
                                                  pkAlpha->GetPitch(), uiWidth, uiHeight);
            else
                neonloops_blit_rgb565_rgb565a8_as_ag(pDst, pSrc, pSrcA, m_uiPitch, pkSource->GetPitch(),
                                                     pkAlpha->GetPitch(), uiWidth, uiHeight, ubAlpha);
        }
        else
            Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::Blit_Int(pkSource, pkAlpha, this, uiWidth, uiHeight,
                                                                        uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                                                                        ubAlpha);
        break;
    // A run-length source reaches this point even with a null alpha bitmap or one without data,
    // since the checks above exempt both run-length types.
    case Gorv::BM_RGB32RLE8:
        // The palette's alpha blends; the alpha bitmap is not used.
        BlitAlpha_ARGB32RLE8<Gorv_PixelRGB565_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE16:
        BlitAlpha_ARGB32RLE16<Gorv_PixelRGB565_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        // Without a separate alpha bitmap, an ARGB32 source weighs by its own alpha channel, read
        // through the ARGB32 access class.
        if (pkAlpha == nullptr)
            pkAlpha = pkSource;
        // The loops read alpha from the source pixels themselves. A separate ARGB32 alpha bitmap
        // therefore always takes the Blit_RGB member, even when loops are asked for.
        if (bLoops && pkAlpha == pkSource)
        {
            sU16* pDst = PixelAt<sU16>(this, iDstX, iDstY);
            const sU32* pSrc = PixelAt<sU32>(pkSource, iSrcX, iSrcY);
            if (bPlain)
                neonloops_blit_rgb565_argb32_as(pDst, pSrc, m_uiPitch, pkSource->GetPitch(), uiWidth, uiHeight);
            else
                neonloops_blit_rgb565_argb32_as_ag(pDst, pSrc, m_uiPitch, pkSource->GetPitch(), uiWidth, uiHeight,
                                                   ubAlpha);
        }
        else
            Gorv_AlphaBlit<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight,
                                                                            uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                                                                            ubAlpha);
        break;
    // An RGB32 source has no alpha of its own. Its alpha bitmap, guaranteed non-null above, is
    // read as A8 and was checked to cover the rectangle.
    case Gorv::BM_RGB32:
        Gorv_AlphaBlit<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX,
                                                                   uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    // A8 sources blend through the A8 family member with an A8 alpha bitmap.
    case Gorv::BM_ALPHA8:
        Gorv_AlphaBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX,
                                                                uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    // A non-ARGB4444 alpha bitmap reaching the else branch was checked above as an A8 bitmap
    // covering the rectangle.
    case Gorv::BM_ARGB4444:
        // Without an alpha bitmap the source's own alpha weighs.
        if (pkAlpha == nullptr || pkAlpha->GetType() == Gorv::BM_ARGB4444)
            Gorv_AlphaBlit<Gorv_PixelARGB4444_Access, Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access>::Blit_RGB(
                pkSource, pkAlpha != nullptr ? pkAlpha : pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                iDstY, ulFlags, ubAlpha);
        else
            Gorv_AlphaBlit<Gorv_PixelARGB4444_Access, Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight,
                                                                          uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                                                                          ubAlpha);
        break;
    // Any other source type asserts and draws nothing.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapRGB565::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                  Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // BlitColor needs a coverage bitmap. A null one asserts before any clipping happens.
    if (pkAlpha == nullptr)
    {
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        return;
    }
    // When HaveBlitRect returns false, the call ends with nothing drawn.
    if (!HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    switch (pkAlpha->GetType())
    {
    case Gorv::BM_ALPHA8:
        if (UseLoops(this, ulFlags))
        {
            // The loops take a ready RGB565 colour. cCol is split from high byte to low as A, R,
            // G, B, so 0xFF102030 gives A 0xFF, R 0x10, G 0x20, B 0x30, and the alpha byte is then
            // dropped by ColorFromARGB. The family member below receives cCol unconverted.
            const sU32 uiColor = ColorFromARGB(static_cast<Vok_UByte>(cCol >> 24), static_cast<Vok_UByte>(cCol >> 16),
                                               static_cast<Vok_UByte>(cCol >> 8), static_cast<Vok_UByte>(cCol));
            sU16* pDst = PixelAt<sU16>(this, iDstX, iDstY);
            const sU8* pSrc = PixelAt<sU8>(pkAlpha, static_cast<Vok_Int>(uiSrcX), static_cast<Vok_Int>(uiSrcY));
            // The plain variant takes no global alpha. It is used only at ubAlpha 255 when the
            // coverage bitmap reports no alpha.
            if (ubAlpha == 255 && !pkAlpha->HasAlpha())
                neonloops_blitcolor_rgb565_a8(pDst, pSrc, m_uiPitch, pkAlpha->GetPitch(), uiColor, uiWidth, uiHeight);
            else
                neonloops_blitcolor_rgb565_a8_ag(pDst, pSrc, m_uiPitch, pkAlpha->GetPitch(), uiColor, uiWidth,
                                                 uiHeight, ubAlpha);
        }
        else
            Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                           iDstX, iDstY, cCol, ubAlpha);
        break;
    // ARGB32 and ARGB4444 coverage bitmaps never take the loop path, whatever the render state.
    case Gorv::BM_ARGB32:
        Gorv_Blit<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                           iDstX, iDstY, cCol, ubAlpha);
        break;
    case Gorv::BM_ARGB4444:
        Gorv_Blit<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX,
                                                             uiSrcY, iDstX, iDstY, cCol, ubAlpha);
        break;
    // Other coverage types assert and draw nothing.
    default:
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        break;
    }
}

void Gorv_BitmapRGB565::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                   Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
                                   Gorv_ColorARGB32 col2, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The codes are read byte by byte over the rectangle, from a bitmap of
    // another type too (after the report).
    if (!ByteBitmapBlitRect(this, pkAlpha, pkAlpha, Gorv::BM_ALPHA5_2, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY,
                            iDstX, iDstY))
        return;
    // Both colours and the global alpha reach Blit_2ColorInt unconverted. This runs only after
    // ByteBitmapBlitRect has returned true for the rectangle.
    Gorv_Blit<Gorv_PixelA5_2_Access, Gorv_PixelRGB565_Access>::Blit_2ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                                                      iDstY, cCol1, col2, ubAlpha);
}
