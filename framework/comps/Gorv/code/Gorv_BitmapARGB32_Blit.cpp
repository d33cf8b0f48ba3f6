// ARGB32 surface: Blit, BlitAlpha, BlitColor and Blit2Color. Each picks the family
// member for the source's (and the alpha bitmap's) format; ARGB32 and RGB565
// sources and A8 coverage can instead run the inner loops of the loop table when
// the screen asks for them and no colour key is wanted.

#include "Gorv_BitmapARGB32.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BlitTable.h"
#include "Gorv_SurfaceDispatch.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "neonloops.h"

using namespace GorvBlitSupport;
using namespace GorvSurfaceDispatch;


void Gorv_BitmapARGB32::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                             Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                             Gorv_Color cColorKey)
{
    // Everything, including the lock check, is left to the blit table. It is handed this surface,
    // the call site's file and line, and the arguments unchanged.
    GorvBlitTable::Blit(this, __FILE__, __LINE__, pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                        ubAlpha, cColorKey);
}

void Gorv_BitmapARGB32::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                  Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                  Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // A missing source is refused before GetType is called on it.
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    const Vok_UInt uiType = pkSource->GetType();
    // An ARGB32 source stands in for an absent alpha bitmap.
    if (pkAlpha == nullptr && uiType == Gorv::BM_ARGB32)
        pkAlpha = pkSource;
    // When the source was substituted just above, this reads ARGB32. Otherwise it is whatever
    // TypeOf reports for the given alpha bitmap.
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlphaType), "alpha bitmap is not the right type");
    // A false result means there is nothing to draw, so no format path runs. The width, height and
    // positions used below are the values after this call.
    if (!HaveBlitRect(this, pkSource, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    const bool bLoops = UseLoops(this, ulFlags);
    // This test only gates the loop path for ARGB32 sources. Other formats check the alpha type
    // themselves.
    const bool bA8OrARGB32 = uiAlphaType == Gorv::BM_ALPHA8 || uiAlphaType == Gorv::BM_ARGB32;
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (uiType)
    {
    case Gorv::BM_RGB32RLE8:
        // The palette's alpha blends; the alpha bitmap is not used.
        BlitAlpha_ARGB32RLE8<Gorv_PixelARGB32_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE16:
        BlitAlpha_ARGB32RLE16<Gorv_PixelARGB32_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32:
        // The message string is what the helper reports when it cannot handle the alpha format.
        // The boolean differs between the RGB32/ARGB32 sources and the A8 source below.
        AlphaBlitThrough<Gorv_PixelRGB32_Access, Gorv_PixelARGB32_Access, true>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "RGB32->ARGB32 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_ARGB32:
        // With a missing alpha bitmap the source stands in for it, so an ARGB32 source always
        // meets the alpha-type test. The loops then run only when the screen asks for them.
        if (bLoops && bA8OrARGB32)
        {
            // The loops weigh by the source's own alpha; the alpha bitmap is
            // not read.
            sU32* pDst = PixelAt<sU32>(this, iDstX, iDstY);
            const sU32* pSrc = PixelAt<sU32>(pkSource, iSrcX, iSrcY);
            // The plain loop is used only when there is no global fade and the source reported no
            // partial alpha at its last Unlock. Any other case passes ubAlpha to the _ag loop.
            if (ubAlpha == 255 && !pkSource->HasAlpha())
                neonloops_blit_argb32_argb32_as(pDst, pSrc, m_uiPitch, pkSource->GetPitch(), uiWidth, uiHeight);
            else
                neonloops_blit_argb32_argb32_as_ag(pDst, pSrc, m_uiPitch, pkSource->GetPitch(), uiWidth, uiHeight,
                                                   ubAlpha);
        }
        else
            AlphaBlitThrough<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access, true>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
                iDstX, iDstY, ulFlags, ubAlpha, "ARGB32->ARGB32 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        AlphaBlitThrough<Gorv_PixelA8_Access, Gorv_PixelARGB32_Access, false>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "A8->ARGB32 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_RGB565:
        // An RGB565 source carries no alpha of its own, so the alpha bitmap decides the path: A8
        // allows the loops, ARGB32 goes through the family, and any other type ends at the
        // assertion.
        if (uiAlphaType == Gorv::BM_ALPHA8)
        {
            // An unreadable A8 alpha bitmap ends the blit quietly.
            if (!AlphaBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
                break;
            sU32* pDst = PixelAt<sU32>(this, iDstX, iDstY);
            const sU16* pSrc = PixelAt<sU16>(pkSource, iSrcX, iSrcY);
            const sU8* pSrcA = PixelAt<sU8>(pkAlpha, iSrcX, iSrcY);
            // With BLIT_COPY_ONLY_ALPHA, the loop call takes no ubAlpha, while the family member
            // on the other branch does receive it.
            if (ulFlags & BLIT_COPY_ONLY_ALPHA)
            {
                if (bLoops)
                    neonloops_blit_argb32_rgb565a8(pDst, pSrc, pSrcA, m_uiPitch, pkSource->GetPitch(),
                                                   pkAlpha->GetPitch(), uiWidth, uiHeight);
                else
                    Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelA8_Access, Gorv_PixelARGB32_Access>::Blit_RGB_Cpy_Alpha(
                        pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
            }
            else if (bLoops)
            {
                // The opaque test reads the RGB565 source's HasAlpha, not the alpha bitmap's.
                if (ubAlpha == 255 && !pkSource->HasAlpha())
                    neonloops_blit_argb32_rgb565a8_as(pDst, pSrc, pSrcA, m_uiPitch, pkSource->GetPitch(),
                                                      pkAlpha->GetPitch(), uiWidth, uiHeight);
                else
                    neonloops_blit_argb32_rgb565a8_as_ag(pDst, pSrc, pSrcA, m_uiPitch, pkSource->GetPitch(),
                                                         pkAlpha->GetPitch(), uiWidth, uiHeight, ubAlpha);
            }
            else
                Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelA8_Access, Gorv_PixelARGB32_Access>::Blit_Int(pkSource, pkAlpha, this, uiWidth, uiHeight,
                                                                            uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        }
        else if (uiAlphaType == Gorv::BM_ARGB32)
        {
            // An unreadable ARGB32 alpha bitmap draws nothing, with no assertion.
            if (AlphaBitmapReadable(pkAlpha, Gorv::BM_ARGB32, uiWidth, uiHeight, uiSrcX, uiSrcY))
                Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access>::Blit_Int(pkSource, pkAlpha, this, uiWidth,
                                                                                uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                                                                ubAlpha);
        }
        else
            SOND_ASSERT(false, "RGB565->ARGB32 BlitAlpha, alpha format not supported");
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB32::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                  Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlphaType), "alpha bitmap is not the right type");
    // A missing coverage bitmap returns here, after the type assertion above. The coverage bitmap
    // takes the source's place in the rectangle check.
    if (pkAlpha == nullptr || !HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    switch (uiAlphaType)
    {
    case Gorv::BM_ARGB32:
        // The null argument fills the third bitmap slot of the family member, which this path does
        // not supply.
        Gorv_Blit<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                           iDstX, iDstY, cCol, ubAlpha);
        break;
    case Gorv::BM_ALPHA8:
        if (UseLoops(this, ulFlags))
        {
            // ColorFromARGB rebuilds the loop colour from cCol's four bytes, top byte first. For
            // example, 0x80FF0000 gives A=0x80, R=0xFF, G=0, B=0.
            const sU32 uiColor = ColorFromARGB((Vok_UByte)(cCol >> 24), (Vok_UByte)(cCol >> 16),
                                               (Vok_UByte)(cCol >> 8), (Vok_UByte)cCol);
            sU32* pDst = PixelAt<sU32>(this, iDstX, iDstY);
            const sU8* pSrc = PixelAt<sU8>(pkAlpha, (Vok_Int)uiSrcX, (Vok_Int)uiSrcY);
            // The opaque test asks the A8 coverage bitmap, not this surface, for HasAlpha.
            if (ubAlpha == 255 && !pkAlpha->HasAlpha())
                neonloops_blitcolor_argb32_a8(pDst, pSrc, m_uiPitch, pkAlpha->GetPitch(), uiColor, uiWidth, uiHeight);
            else
                neonloops_blitcolor_argb32_a8_ag(pDst, pSrc, m_uiPitch, pkAlpha->GetPitch(), uiColor, uiWidth,
                                                 uiHeight, ubAlpha);
        }
        else
            Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelARGB32_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                           iDstX, iDstY, cCol, ubAlpha);
        break;
    // Other coverage types draw nothing. The only sign of this is the assertion near the start.
    default:
        break;
    }
}

void Gorv_BitmapARGB32::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                   Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32, Gorv_ColorARGB32,
                                   Vok_Flag ulFlags, Vok_UByte)
{
    // Checked and clipped like the other coverage blits; this surface draws
    // nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(pkAlpha != nullptr && AcceptedAlphaType(pkAlpha->GetType()), "alpha bitmap is not the right type");
    // The rectangle check's result is ignored, because nothing follows it.
    if (pkAlpha != nullptr)
        HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY);
}
