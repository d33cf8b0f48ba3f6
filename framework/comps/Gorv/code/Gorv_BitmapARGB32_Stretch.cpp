// ARGB32 surface: the stretched and rotated blits. ARGB32 and RGB565 sources
// and A8 coverage run the stretch loops when the screen asks for them; the
// other paths are members of the stretch and rotated-blit families.

#include "Gorv_BitmapARGB32.h"
#include "Gorv_SurfaceDispatch.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;
using namespace GorvSurfaceDispatch;

void Gorv_BitmapARGB32::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                    Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                                    Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Computed once for every format. The loops need both the screen's request and a pixel buffer
    // on this surface.
    const bool bLoops = ScreenAsksForLoops(this) && m_pkData != nullptr;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        // RGB32 sources have no loop path here and always go through the family's RGB member, with
        // the colour key.
        StretchOf<Gorv_PixelRGB32_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    // Both RLE formats share one path. Neither flags nor the colour key are passed to it, and the
    // false argument separates this call from the one in StretchBlitAlpha.
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, Gorv_PixelARGB32_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                       uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    // With loops on, full alpha uses the plain loops and any lower ubAlpha uses the _as_ag loops.
    // Only the family member on the last branch receives cColorKey.
    case Gorv::BM_ARGB32:
        // The loops apply no colour key.
        if (bLoops && ubAlpha == 255)
            StretchLoop<sU32, sU32>(this, pkSource, neonloops_stretchblit_nearest_argb32_argb32_clip,
                                    neonloops_stretchblit_bilinear_argb32_argb32_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY);
        else if (bLoops)
            StretchLoop<sU32, sU32>(this, pkSource, neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip,
                                    neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                    (sU32)ubAlpha);
        else
            StretchOf<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access>::StretchBlit_Int(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        // A8 sources go through the family's RGB member, with no loop path.
        StretchOf<Gorv_PixelA8_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_RGB565:
        // The RGB565 loops always take the _ag variant, so ubAlpha is passed even at 255.
        if (bLoops)
            StretchLoop<sU32, sU16>(this, pkSource, neonloops_stretchblit_nearest_argb32_rgb565_ag_clip,
                                    neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                    (sU32)ubAlpha);
        else
            StretchOf<Gorv_PixelRGB565_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB32::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                         Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                         Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                         Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The source type is read first because it decides whether the source stands in for a missing
    // alpha bitmap.
    const Vok_UInt uiType = TypeOf(pkSource);
    if (pkAlpha == nullptr && uiType == Gorv::BM_ARGB32)
        pkAlpha = pkSource;
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    // The lambda's parameter is used only for its type, which selects the source access class. The
    // inner call adds the alpha access class chosen from uiAlpha.
    auto fnRGB = [&](auto kSource) {
        WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
            StretchAlphaOf<decltype(kSource), Gorv_PixelARGB32_Access, decltype(kAlpha)>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        });
    };
    switch (uiType)
    {
    case Gorv::BM_ARGB32:
        // The loops weigh by the source's own alpha.
        if (uiAlpha == Gorv::BM_ARGB32 && ScreenAsksForLoops(this))
            StretchLoop<sU32, sU32>(this, pkSource, neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip,
                                    neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                    (sU32)ubAlpha);
        else
            WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
                StretchAlphaOf<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access, decltype(kAlpha)>::StretchBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                                             GORV_STRETCH_ARGS);
            });
        break;
    case Gorv::BM_ALPHA8:
        fnRGB(Gorv_PixelA8_Access{});
        break;
    case Gorv::BM_RGB32:
        fnRGB(Gorv_PixelRGB32_Access{});
        break;
    // The RLE path takes no alpha bitmap and no flags. Its true argument separates it from
    // StretchBlit's call.
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<true, Gorv_PixelARGB32_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                      uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    // RGB565 sources, which StretchBlit accepts, are not listed here and end at this assertion.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB32::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                         Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                         Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                                         Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    // Only A8 coverage can take the loops. The colour is rebuilt with ColorFromARGB exactly as in
    // BlitColor, and ubAlpha is always passed, even at 255.
    if (uiType == Gorv::BM_ALPHA8 && ScreenAsksForLoops(this))
        StretchLoop<sU32, sU8>(this, pkAlpha, neonloops_stretchblitcolor_nearest_argb32_a8_ag_clip,
                               neonloops_stretchblitcolor_bilinear_argb32_a8_ag_clip, ulFlags, uiSrcWidth,
                               uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                               (sU32)ColorFromARGB((Vok_UByte)(cCol >> 24), (Vok_UByte)(cCol >> 16),
                                                   (Vok_UByte)(cCol >> 8), (Vok_UByte)cCol),
                               (sU32)ubAlpha);
    else
        WithA8OrARGB32(uiType, [&](auto kAlpha) {
            // This line is reached for ARGB32 coverage, or for A8 coverage when the screen does
            // not ask for loops.
            StretchOf<decltype(kAlpha), Gorv_PixelARGB32_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                       (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                       uiDstHeight, iDstX, iDstY, cCol, ulFlags,
                                                                       ubAlpha);
        });
}

void Gorv_BitmapARGB32::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                          Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                          Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Only the coverage type is checked, and it must be BM_ALPHA5_2. Every other parameter is
    // unnamed and unused.
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}

// Only an RGB32 source honours BLIT_COLORKEY, through the _CK member. ARGB32 and A8 sources always
// take the RGB member, and cColorKey is not passed to them.
void Gorv_BitmapARGB32::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                                Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                                Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_ARGB32:
        RotOf<Gorv_PixelARGB32_Access, Gorv_PixelARGB32_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        RotOf<Gorv_PixelA8_Access, Gorv_PixelARGB32_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_RGB32:
        if (ulFlags & BLIT_COLORKEY)
            RotOf<Gorv_PixelRGB32_Access, Gorv_PixelARGB32_Access>::RotBlit_Int_CK(pkSource, this, GORV_ROT_ARGS, cColorKey);
        else
            RotOf<Gorv_PixelRGB32_Access, Gorv_PixelARGB32_Access>::RotBlit_Int(pkSource, this, GORV_ROT_ARGS);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB32::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY,
                                     Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                     Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // An ARGB32 source stands in for an absent alpha bitmap.
    if (pkAlpha == nullptr && TypeOf(pkSource) == Gorv::BM_ARGB32)
        pkAlpha = pkSource;
    // The source format dispatch and the checks on the alpha bitmap's type are all left to this
    // helper, which is given this surface's access class.
    RotBlitAlphaThroughA8OrARGB32<Gorv_PixelARGB32_Access, true>(pkSource, pkAlpha, this, GORV_ROT_ARGS);
}

void Gorv_BitmapARGB32::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                     Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                     Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                     Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    // The access class for the coverage bitmap comes from its type, the same way
    // StretchBlitColor's fallback picks it.
    WithA8OrARGB32(uiType, [&](auto kAlpha) {
        RotOf<decltype(kAlpha), Gorv_PixelARGB32_Access>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                           vDstY, cCol, vAngle, ulFlags, vStretchX, vStretchY,
                                                           vRotPosX, vRotPosY, ubAlpha);
    });
}

void Gorv_BitmapARGB32::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                                      Vok_Value, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value,
                                      Vok_Value, Vok_Value, Vok_Value, Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Only the lock and the coverage type (BM_ALPHA5_2) are checked. The remaining parameters are
    // unnamed and nothing is drawn.
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}
