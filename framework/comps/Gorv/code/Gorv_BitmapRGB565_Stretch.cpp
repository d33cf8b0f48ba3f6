// RGB565 surface: StretchBlit, StretchBlitAlpha, StretchBlitColor and
// StretchBlit2Color. RGB565 and ARGB32 sources and A8 coverage run the clipping
// wrappers of the stretch loops when the screen asks for the loop path; the
// other sources, and every source without that render state, run the stretch
// families over the access classes.

#include "Gorv_BitmapRGB565.h"
#include "Gorv_SurfaceDispatch.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;
using namespace GorvSurfaceDispatch;

void Gorv_BitmapRGB565::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                    Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                                    Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // A null source asserts. A surface without pixels returns silently: with a non-null source,
    // the assert condition holds.
    if (pkSource == nullptr || m_pkData == nullptr)
    {
        SOND_ASSERT(pkSource != nullptr, "stretchblit not supported");
        return;
    }
    // StretchBlit asks UseLoops with the flags. StretchBlitAlpha and StretchBlitColor ask
    // ScreenAsksForLoops, which gets no flags.
    const bool bLoops = UseLoops(this, ulFlags);
    // The family members take a signed source origin, while the loop wrappers take the unsigned
    // one.
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (pkSource->GetType())
    {
    // RGB32 sources always use the family member, whatever the render state.
    case Gorv::BM_RGB32:
        Gorv_StretchBlit<Gorv_PixelRGB32_Access, Gorv_PixelRGB565_Access>::StretchBlit_RGB(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX,
                                                                   iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                                   ulFlags, ubAlpha, cColorKey);
        break;
    // Both run-length depths share StretchRLE. The false argument here contrasts with true in
    // StretchBlitAlpha.
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, Gorv_PixelRGB565_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                       uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        // The loops copy the colour only: below global alpha 255 the family
        // member mixes by the global alpha.
        if (bLoops && ubAlpha == 255)
            StretchLoop<sU16, sU32>(this, pkSource, neonloops_stretchblit_nearest_rgb565_argb32_clip,
                                    neonloops_stretchblit_bilinear_rgb565_argb32_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY);
        else
            Gorv_StretchBlit<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access>::StretchBlit_RGB(pkSource, this, uiSrcWidth, uiSrcHeight,
                                                                        iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX,
                                                                        iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::StretchBlit_RGB(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY,
                                                                uiDstWidth, uiDstHeight, iDstX, iDstY, ulFlags,
                                                                ubAlpha, cColorKey);
        break;
    case Gorv::BM_RGB565:
        if (bLoops)
        {
            // The loop path needs the whole source rectangle inside the source bitmap. Otherwise
            // nothing is drawn.
            if (!SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            // This case covers a source of at most one pixel each way. For example, a 1x1 source
            // stretched to 100x50 becomes a fill of 100x50 with that pixel.
            if (uiSrcWidth <= 1 && uiSrcHeight <= 1)
            {
                // One source pixel fills the destination rectangle.
                const sU16 usPixel = *PixelAt<sU16>(pkSource, iSrcX, iSrcY);
                // These are copies, so ClipFillrect can trim them without touching the stretch
                // arguments. A fill clipped away entirely draws nothing.
                Vok_UInt uiW = uiDstWidth, uiH = uiDstHeight;
                Vok_Int iX = iDstX, iY = iDstY;
                if (!ClipFillrect(uiW, uiH, iX, iY))
                    break;
                if (ubAlpha == 255)
                    neonloops_fill_rgb565(PixelAt<sU16>(this, iX, iY), m_uiPitch, usPixel, uiW, uiH);
                else
                    neonloops_fill_rgb565_ag(PixelAt<sU16>(this, iX, iY), m_uiPitch, usPixel, uiW, uiH, ubAlpha);
                break;
            }
            // The _ag loops take the global alpha widened to 32 bits. At 255 the loops without it
            // are used.
            if (ubAlpha == 255)
                StretchLoop<sU16, sU16>(this, pkSource, neonloops_stretchblit_nearest_rgb565_rgb565_clip,
                                        neonloops_stretchblit_bilinear_rgb565_rgb565_clip, ulFlags, uiSrcWidth,
                                        uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY);
            else
                StretchLoop<sU16, sU16>(this, pkSource, neonloops_stretchblit_nearest_rgb565_rgb565_ag_clip,
                                        neonloops_stretchblit_bilinear_rgb565_rgb565_ag_clip, ulFlags, uiSrcWidth,
                                        uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                        (sU32)ubAlpha);
        }
        else
            Gorv_StretchBlit<Gorv_PixelRGB565_Access, Gorv_PixelRGB565_Access>::StretchBlit_Int(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX,
                                                                        iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                                        ulFlags, ubAlpha, cColorKey);
        break;
    // ARGB4444 sources always use the family member.
    case Gorv::BM_ARGB4444:
        Gorv_StretchBlit<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access>::StretchBlit_RGB(pkSource, this, uiSrcWidth, uiSrcHeight, iSrcX,
                                                                      iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                                      ulFlags, ubAlpha, cColorKey);
        break;
    // Any other source type asserts and draws nothing.
    default:
        SOND_ASSERT(false, "stretchblit not supported");
        break;
    }
}

void Gorv_BitmapRGB565::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                         Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                         Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                         Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // As in StretchBlit, a null source asserts and a surface without pixels returns silently.
    if (pkSource == nullptr || m_pkData == nullptr)
    {
        SOND_ASSERT(pkSource != nullptr, "stretchblit not supported");
        return;
    }
    const Vok_UInt uiType = pkSource->GetType();
    // Sources with alpha of their own stand in for an absent alpha bitmap; the
    // others need one (an A8 bitmap) with pixels.
    if (pkAlpha == nullptr && (uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444))
        pkAlpha = pkSource;
    // Only run-length sources go on without a usable alpha bitmap. An RGB565 source with a null
    // alpha bitmap, or one without data, asserts and returns.
    if ((pkAlpha == nullptr || pkAlpha->GetData() == nullptr) && uiType != Gorv::BM_RGB32RLE8 &&
        uiType != Gorv::BM_RGB32RLE16)
    {
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        return;
    }
    const bool bLoops = ScreenAsksForLoops(this);
    // bBilinear is read only by the RGB565 loop path below. The other paths pass ulFlags on whole.
    const bool bBilinear = (ulFlags & BLIT_BILINEAR) != 0;
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (uiType)
    {
    case Gorv::BM_RGB32:
        Gorv_StretchBlitAlpha<Gorv_PixelRGB32_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(
            pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
            ulFlags, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<true, Gorv_PixelRGB565_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                      uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        // There are three paths. A non-ARGB32 alpha bitmap is read through the A8 access class. A
        // separate ARGB32 alpha bitmap, or no loop render state, takes the ARGB32-alpha member.
        // Only self-alpha with loops runs the _as_ag loops, and those always receive ubAlpha.
        if (pkAlpha->GetType() != Gorv::BM_ARGB32)
            Gorv_StretchBlitAlpha<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                ulFlags, ubAlpha);
        else if (pkAlpha != pkSource || !bLoops)
            Gorv_StretchBlitAlpha<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                ulFlags, ubAlpha);
        else
            StretchLoop<sU16, sU32>(this, pkSource, neonloops_stretchblit_nearest_rgb565_argb32_as_ag_clip,
                                    neonloops_stretchblit_bilinear_rgb565_argb32_as_ag_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                    (sU32)ubAlpha);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_StretchBlitAlpha<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(
            pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
            ulFlags, ubAlpha);
        break;
    case Gorv::BM_RGB565:
        // Here the source and the alpha bitmap are checked separately. The loop reads both over
        // the same source rectangle.
        if (bLoops)
        {
            // The loop reads the alpha bitmap as A8 bytes over the source
            // rectangle: it must cover it.
            if (!SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY) ||
                !AlphaBitmapCovers(pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            // k supplies the destination origin and the uiFbSx/uiFbSy values the clip loop takes.
            // ClipCorner gives its destination pointer. The source origin is passed as 16 bits, so
            // it must stay below 65536.
            const ClipFrame k(this, iDstX, iDstY);
            (bBilinear ? neonloops_stretchblit_bilinear_rgb565_rgb565a8_as_ag_clip
                       : neonloops_stretchblit_nearest_rgb565_rgb565a8_as_ag_clip)(
                ClipCorner<sU16>(this), (const sU16*)pkSource->GetData(), (const sU8*)pkAlpha->GetData(), m_uiPitch,
                pkSource->GetPitch(), pkAlpha->GetPitch(), k.iDstX, k.iDstY, uiDstWidth, uiDstHeight, uiSrcWidth,
                uiSrcHeight, (sU16)uiSrcX, (sU16)uiSrcY, k.uiFbSx, k.uiFbSy, ubAlpha);
        }
        else
            Gorv_StretchBlitAlpha<Gorv_PixelRGB565_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::StretchBlit_IntAlpha(
                pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                ulFlags, ubAlpha);
        break;
    case Gorv::BM_ARGB4444:
        // The alpha bitmap's own type picks its access class: ARGB4444 when it matches, A8
        // otherwise.
        if (pkAlpha->GetType() == Gorv::BM_ARGB4444)
            Gorv_StretchBlitAlpha<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access, Gorv_PixelARGB4444_Access>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                ulFlags, ubAlpha);
        else
            Gorv_StretchBlitAlpha<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                ulFlags, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "stretchblit not supported");
        break;
    }
}

void Gorv_BitmapRGB565::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                         Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                         Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                                         Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // StretchBlitColor accepts A8, ARGB4444 and ARGB32 coverage. Any other type asserts here and
    // again at the default.
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ARGB4444,
                "alpha bitmap is not the right type");
    // A coverage bitmap without data, or a surface without pixels, ends the call silently.
    if (pkAlpha != nullptr && (pkAlpha->GetData() == nullptr || m_pkData == nullptr))
        return;
    const Vok_Int iSrcX = (Vok_Int)uiSrcX, iSrcY = (Vok_Int)uiSrcY;
    switch (uiType)
    {
    case Gorv::BM_ALPHA8:
        // The loop path converts cCol to RGB565 first, dropping its alpha byte, and widens the
        // global alpha to 32 bits. The family member gets cCol unconverted.
        if (ScreenAsksForLoops(this))
            StretchLoop<sU16, sU8>(this, pkAlpha, neonloops_stretchblitcolor_nearest_rgb565_a8_ag_clip,
                                   neonloops_stretchblitcolor_bilinear_rgb565_a8_ag_clip, ulFlags, uiSrcWidth,
                                   uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                   (sU32)ColorFromARGB((Vok_UByte)(cCol >> 24), (Vok_UByte)(cCol >> 16),
                                                       (Vok_UByte)(cCol >> 8), (Vok_UByte)cCol),
                                   (sU32)ubAlpha);
        else
            Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX,
                                                                       iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                                       cCol, ulFlags, ubAlpha);
        break;
    // ARGB4444 and ARGB32 coverage always use the family member.
    case Gorv::BM_ARGB4444:
        Gorv_StretchBlit<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                         iSrcX, iSrcY, uiDstWidth, uiDstHeight, iDstX,
                                                                         iDstY, cCol, ulFlags, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        Gorv_StretchBlit<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight, iSrcX,
                                                                       iSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                                       cCol, ulFlags, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "Stretch-Blit-Color not supported, because no Alphabitmap available");
        break;
    }
}

void Gorv_BitmapRGB565::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                          Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                          Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
                                          Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Two-colour stretching takes only A8 coverage. Other types assert and return.
    if (TypeOf(pkAlpha) != Gorv::BM_ALPHA8)
    {
        SOND_ASSERT(false, "Stretch-Blit-Color not supported, because no Alphabitmap available");
        return;
    }
    // Missing pixels on either bitmap end the call silently.
    if (pkAlpha->GetData() == nullptr || m_pkData == nullptr)
        return;
    // There is no loop path here: the family member runs whatever the render state.
    Gorv_StretchBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::StretchBlit_Int2Col(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                uiDstHeight, iDstX, iDstY, cCol1, cCol2, ulFlags,
                                                                ubAlpha);
}
