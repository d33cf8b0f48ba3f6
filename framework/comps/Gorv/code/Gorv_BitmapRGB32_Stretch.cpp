// RGB32 surface: the stretched and rotated blits. RGB565 and ARGB4444 sources
// (and ARGB4444 coverage) are written through the ARGB32 access class, which
// gives the top byte an alpha; RGB565 stretches run the stretch loops when the
// screen asks for them.

#include "Gorv_BitmapRGB32.h"
#include "Gorv_SurfaceDispatch.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;
using namespace GorvSurfaceDispatch;

// Scales pkSource's uiSrcWidth x uiSrcHeight rectangle at (uiSrcX, uiSrcY) onto uiDstWidth x
// uiDstHeight at (iDstX, iDstY). The source type picks the stretcher instance, and no clipping is
// done here before the dispatch.
void Gorv_BitmapRGB32::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                                   Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                                   Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    // RGB32 to RGB32 is the only case using the _Int stretcher, with the same pixel layout on both
    // sides; the other formats convert through _RGB.
    case Gorv::BM_RGB32:
        StretchOf<Gorv_PixelRGB32_Access, Gorv_PixelRGB32_Access>::StretchBlit_Int(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ARGB32:
        StretchOf<Gorv_PixelARGB32_Access, Gorv_PixelRGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    // An A8 source is read through the A8 access class and written as RGB32.
    case Gorv::BM_ALPHA8:
        StretchOf<Gorv_PixelA8_Access, Gorv_PixelRGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    // ScreenAsksForLoops decides on each call between the neon loops and the generic stretcher.
    // For the loops, the nearest and bilinear clip loops are passed together with ulFlags, and
    // ubAlpha is widened to sU32.
    case Gorv::BM_RGB565:
        // The loops apply no colour key.
        if (ScreenAsksForLoops(this))
            StretchLoop<sU32, sU16>(this, pkSource, neonloops_stretchblit_nearest_argb32_rgb565_ag_clip,
                                    neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip, ulFlags, uiSrcWidth,
                                    uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                    (sU32)ubAlpha);
        else
            StretchOf<Gorv_PixelRGB565_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ARGB4444:
        StretchOf<Gorv_PixelARGB4444_Access, Gorv_PixelARGB32_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    // Both run-length widths share one path. The false argument differs from StretchBlitAlpha's
    // true. ubAlpha is passed on, but ulFlags and cColorKey are not.
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, Gorv_PixelRGB32_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                      uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    // Any other source type, including a null source, reports and draws nothing.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Stretches pkSource blended by an alpha bitmap. As in BlitAlpha, an ARGB32 or ARGB4444 source
// with no alpha bitmap serves as its own alpha.
void Gorv_BitmapRGB32::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                        Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                        Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                        Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkSource);
    if (pkAlpha == nullptr && (uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444))
        pkAlpha = pkSource;
    // uiAlpha is read after that substitution, so every case below sees the alpha bitmap actually
    // used.
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    switch (uiType)
    {
    case Gorv::BM_RGB32:
        // The source's own layout: the colour channels are copied.
        if (!WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
                StretchAlphaOf<Gorv_PixelRGB32_Access, Gorv_PixelRGB32_Access, decltype(kAlpha)>::StretchBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                                           GORV_STRETCH_ARGS);
            }))
            SOND_ASSERT(false, "RGB32->RGB32 stretchblitalpha, alpha format not supported");
        break;
    case Gorv::BM_ARGB32:
        if (!WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
                StretchAlphaOf<Gorv_PixelARGB32_Access, Gorv_PixelRGB32_Access, decltype(kAlpha)>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                            GORV_STRETCH_ARGS);
            }))
            SOND_ASSERT(false, "argb32 stretchblit alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        // The alpha bitmap is read as A8 bytes.
        if (pkAlpha != nullptr)
            StretchAlphaOf<Gorv_PixelA8_Access, Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_RGB565:
        // RGB565 sources blend only with an A8 alpha bitmap; any other alpha bitmap, or none,
        // draws nothing without a report.
        if (uiAlpha == Gorv::BM_ALPHA8)
            StretchAlphaOf<Gorv_PixelRGB565_Access, Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                            GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_ARGB4444:
        // With ARGB4444 coverage, the alpha is read in that layout. Any other alpha bitmap is read
        // through the A8 access class whatever its type.
        if (uiAlpha == Gorv::BM_ARGB4444)
            StretchAlphaOf<Gorv_PixelARGB4444_Access, Gorv_PixelRGB32_Access, Gorv_PixelARGB4444_Access>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                    GORV_STRETCH_ARGS);
        else
            StretchAlphaOf<Gorv_PixelARGB4444_Access, Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                              GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        // Neither pkAlpha nor ulFlags is passed on; the run-length image supplies its own palette
        // alpha, as in BlitAlpha.
        StretchRLE<true, Gorv_PixelRGB32_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                     uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Fills the stretched coverage of pkAlpha with cCol. ARGB4444 coverage is written through the
// ARGB32 access class, while A8 and ARGB32 coverage go through the RGB32 one. The source
// coordinates are cast to Vok_Int for the stretcher.
void Gorv_BitmapRGB32::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                        Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                        Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                                        Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ARGB4444,
                "alpha bitmap is not the right type");
    if (uiType == Gorv::BM_ARGB4444)
        StretchOf<Gorv_PixelARGB4444_Access, Gorv_PixelARGB32_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX,
                                                              (Vok_Int)uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,
                                                              cCol, ulFlags, ubAlpha);
    else if (!WithA8OrARGB32(uiType, [&](auto kAlpha) {
                 StretchOf<decltype(kAlpha), Gorv_PixelRGB32_Access>::StretchBlit_IntCol(
                     pkAlpha, this, uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                     uiDstHeight, iDstX, iDstY, cCol, ulFlags, ubAlpha);
             }))
        SOND_ASSERT(false, "Stretch-Blit-Color not supported, because no Alphabitmap available");
}

void Gorv_BitmapRGB32::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                         Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                         Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Only ALPHA5_2 passes, unlike Blit2Color, which also takes ALPHA8. The geometry arguments are
    // unnamed and unused.
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}

// Draws the uiWidth x uiHeight source rectangle turned by vAngle and scaled by vStretchX and
// vStretchY, dispatching on the source type. RGB565 and run-length sources have no case and fall
// to the report.
void Gorv_BitmapRGB32::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                               Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                               Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The colour key matters only for RGB32, which has a keyed variant; the ARGB32 and A8 cases
    // ignore it, and ARGB4444 refuses it.
    const bool bKey = (ulFlags & BLIT_COLORKEY) != 0;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        if (bKey)
            RotOf<Gorv_PixelRGB32_Access, Gorv_PixelRGB32_Access>::RotBlit_Int_CK(pkSource, this, GORV_ROT_ARGS, cColorKey);
        else
            RotOf<Gorv_PixelRGB32_Access, Gorv_PixelRGB32_Access>::RotBlit_Int(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ARGB32:
        RotOf<Gorv_PixelARGB32_Access, Gorv_PixelRGB32_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        RotOf<Gorv_PixelA8_Access, Gorv_PixelRGB32_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    // ARGB4444 is written through the ARGB32 access class. With BLIT_COLORKEY set, it reports and
    // draws nothing.
    case Gorv::BM_ARGB4444:
        if (bKey)
            SOND_ASSERT(false, "RotBlit ARGB32 to RGB4444 with colorkey not supported.");
        else
            RotOf<Gorv_PixelARGB4444_Access, Gorv_PixelARGB32_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Rotated blit blended by an alpha bitmap. The checks at the top apply to RGB32 sources only.
void Gorv_BitmapRGB32::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY,
                                    Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                    Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkSource);
    if (uiType == Gorv::BM_RGB32)
    {
        SOND_ASSERT(pkAlpha != nullptr, "failed");
        const Vok_UInt t = TypeOf(pkAlpha);
        SOND_ASSERT(t == Gorv::BM_ALPHA8 || t == Gorv::BM_ALPHA5_2 || t == Gorv::BM_ARGB32,
                    "alpha bitmap is not the right type");
    }
    // The substitution comes after the RGB32 check, so that check sees the caller's pkAlpha; an
    // RGB32 source is never used as its own alpha.
    if (pkAlpha == nullptr && (uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444))
        pkAlpha = pkSource;
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    // fnRGB serves RGB32 and ARGB32 sources. The access object passed in gives the source type
    // through decltype, and WithA8OrARGB32 picks the alpha type. Its result is ignored, so an
    // alpha type it does not take draws nothing without a further report.
    auto fnRGB = [&](auto kSource) {
        WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
            RotAlphaOf<decltype(kSource), Gorv_PixelRGB32_Access, decltype(kAlpha)>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                        GORV_ROT_ARGS);
        });
    };
    switch (uiType)
    {
    case Gorv::BM_RGB32:
        fnRGB(Gorv_PixelRGB32_Access{});
        break;
    case Gorv::BM_ARGB32:
        fnRGB(Gorv_PixelARGB32_Access{});
        break;
    case Gorv::BM_ALPHA8:
        // An A8 source with a null alpha bitmap is skipped silently.
        if (pkAlpha != nullptr)
            RotAlphaOf<Gorv_PixelA8_Access, Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_RGB565:
        // RGB565 sources are drawn only with an A8 alpha bitmap; any other alpha bitmap, or none,
        // draws nothing and is not reported.
        if (uiAlpha == Gorv::BM_ALPHA8)
            RotAlphaOf<Gorv_PixelRGB565_Access, Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ARGB4444:
        // The alpha bitmap is read in the source's format: another layout is
        // not drawn through.
        if (uiAlpha == Gorv::BM_ARGB4444)
            RotAlphaOf<Gorv_PixelARGB4444_Access, Gorv_PixelARGB32_Access, Gorv_PixelARGB4444_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                             GORV_ROT_ARGS);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Rotated fill of cCol through pkAlpha's coverage. ALPHA5_2 passes the assertion. The lambda runs
// with the access class WithA8OrARGB32 chooses for the type, and that result is not checked here.
void Gorv_BitmapRGB32::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                    Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                    Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                    Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ALPHA5_2 || uiType == Gorv::BM_ARGB32,
                "alpha bitmap is not the right type");
    WithA8OrARGB32(uiType, [&](auto kAlpha) {
        RotOf<decltype(kAlpha), Gorv_PixelRGB32_Access>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                          vDstY, cCol, vAngle, ulFlags, vStretchX, vStretchY,
                                                          vRotPosX, vRotPosY, ubAlpha);
    });
}

// Every argument is unnamed, so this call checks nothing, not even the lock, unlike the other
// two-colour entry points.
void Gorv_BitmapRGB32::RotBlit2Color(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value,
                                     Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value, Vok_Value,
                                     Vok_Value, Vok_Value, Vok_UByte)
{
    // This surface draws nothing between two colours.
}
