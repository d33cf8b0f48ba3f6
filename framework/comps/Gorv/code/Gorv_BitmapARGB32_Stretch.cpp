// ARGB32 surface: the stretched and rotated blits. ARGB32 and RGB565 sources
// and A8 coverage run the stretch loops when the screen asks for them; the
// other paths are members of the stretch and rotated-blit families.

#include "Gorv_BitmapARGB32.h"
#include "Gorv_RotBlit.h"
#include "Gorv_StretchBlit.h"
#include "Gorv_StretchSupport.h"
#include "Sond_Assert.h"
#include "neonloops.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;

#define GORV_STRETCH_ARGS                                                                                          \
    uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY, ulFlags,     \
        ubAlpha
#define GORV_ROT_ARGS                                                                                              \
    uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX, vRotPosY,    \
        ubAlpha

namespace {
bool AcceptedAlphaType(Vok_UInt uiType)
{
    return uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ALPHA5_2;
}
} // namespace

void Gorv_BitmapARGB32::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                    Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                                    Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const bool bLoops = ScreenAsksForLoops(this) && m_pkData != nullptr;
    const bool bBilinear = (ulFlags & BLIT_BILINEAR) != 0;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        Gorv_StretchBlit<GORV_RGB32, GORV_ARGB32>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, GORV_ARGB32>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                       uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        if (bLoops)
        {
            // The loops apply no colour key.
            if (!SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            const ClipFrame k(this, iDstX, iDstY);
            const sU32* pSrc = (const sU32*)pkSource->GetData();
            if (ubAlpha == 255)
                (bBilinear ? neonloops_stretchblit_bilinear_argb32_argb32_clip
                           : neonloops_stretchblit_nearest_argb32_argb32_clip)(
                    ClipCorner<sU32>(this), pSrc, GORV_WRAPPER_ARGS(k, m_uiPitch, pkSource->GetPitch()));
            else
                (bBilinear ? neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip
                           : neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip)(
                    ClipCorner<sU32>(this), pSrc, GORV_WRAPPER_ARGS(k, m_uiPitch, pkSource->GetPitch()), ubAlpha);
        }
        else
            Gorv_StretchBlit<GORV_ARGB32, GORV_ARGB32>::StretchBlit_Int(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_StretchBlit<GORV_A8, GORV_ARGB32>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_RGB565:
        if (bLoops)
        {
            if (!SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            const ClipFrame k(this, iDstX, iDstY);
            (bBilinear ? neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip
                       : neonloops_stretchblit_nearest_argb32_rgb565_ag_clip)(
                ClipCorner<sU32>(this), (const sU16*)pkSource->GetData(),
                GORV_WRAPPER_ARGS(k, m_uiPitch, pkSource->GetPitch()), ubAlpha);
        }
        else
            Gorv_StretchBlit<GORV_RGB565, GORV_ARGB32>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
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
    const Vok_UInt uiType = TypeOf(pkSource);
    if (pkAlpha == nullptr && uiType == Gorv::BM_ARGB32)
        pkAlpha = pkSource;
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    switch (uiType)
    {
    case Gorv::BM_ARGB32:
        if (uiAlpha == Gorv::BM_ARGB32 && ScreenAsksForLoops(this))
        {
            // The loops weigh by the source's own alpha.
            if (m_pkData == nullptr || !SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
                break;
            const ClipFrame k(this, iDstX, iDstY);
            ((ulFlags & BLIT_BILINEAR) ? neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip
                                       : neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip)(
                ClipCorner<sU32>(this), (const sU32*)pkSource->GetData(),
                GORV_WRAPPER_ARGS(k, m_uiPitch, pkSource->GetPitch()), ubAlpha);
        }
        else if (uiAlpha == Gorv::BM_ARGB32)
            Gorv_StretchBlitAlpha<GORV_ARGB32, GORV_ARGB32, GORV_ARGB32>::StretchBlit_IntAlpha(
                pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        else if (uiAlpha == Gorv::BM_ALPHA8)
            Gorv_StretchBlitAlpha<GORV_ARGB32, GORV_ARGB32, GORV_A8>::StretchBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                                           GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        if (uiAlpha == Gorv::BM_ARGB32)
            Gorv_StretchBlitAlpha<GORV_A8, GORV_ARGB32, GORV_ARGB32>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                           GORV_STRETCH_ARGS);
        else if (uiAlpha == Gorv::BM_ALPHA8)
            Gorv_StretchBlitAlpha<GORV_A8, GORV_ARGB32, GORV_A8>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                       GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_RGB32:
        if (uiAlpha == Gorv::BM_ARGB32)
            Gorv_StretchBlitAlpha<GORV_RGB32, GORV_ARGB32, GORV_ARGB32>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                              GORV_STRETCH_ARGS);
        else if (uiAlpha == Gorv::BM_ALPHA8)
            Gorv_StretchBlitAlpha<GORV_RGB32, GORV_ARGB32, GORV_A8>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                          GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<true, GORV_ARGB32>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                      uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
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
    if (uiType == Gorv::BM_ARGB32)
        Gorv_StretchBlit<GORV_ARGB32, GORV_ARGB32>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                       (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                       uiDstHeight, iDstX, iDstY, cCol, ulFlags,
                                                                       ubAlpha);
    else if (uiType == Gorv::BM_ALPHA8 && ScreenAsksForLoops(this))
    {
        if (m_pkData == nullptr || !SourceRectInside(pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
            return;
        const sU32 uiColor = ColorFromARGB((Vok_UByte)(cCol >> 24), (Vok_UByte)(cCol >> 16), (Vok_UByte)(cCol >> 8),
                                           (Vok_UByte)cCol);
        const ClipFrame k(this, iDstX, iDstY);
        ((ulFlags & BLIT_BILINEAR) ? neonloops_stretchblitcolor_bilinear_argb32_a8_ag_clip
                                   : neonloops_stretchblitcolor_nearest_argb32_a8_ag_clip)(
            ClipCorner<sU32>(this), (const sU8*)pkAlpha->GetData(), GORV_WRAPPER_ARGS(k, m_uiPitch, pkAlpha->GetPitch()),
            uiColor, ubAlpha);
    }
    else if (uiType == Gorv::BM_ALPHA8)
        Gorv_StretchBlit<GORV_A8, GORV_ARGB32>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                   (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                   uiDstHeight, iDstX, iDstY, cCol, ulFlags, ubAlpha);
}

void Gorv_BitmapARGB32::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                          Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                          Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}

void Gorv_BitmapARGB32::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                                Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                                Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_ARGB32:
        Gorv_RotBlit<GORV_ARGB32, GORV_ARGB32>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlit<GORV_A8, GORV_ARGB32>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_RGB32:
        if (ulFlags & BLIT_COLORKEY)
            Gorv_RotBlit<GORV_RGB32, GORV_ARGB32>::RotBlit_Int_CK(pkSource, this, GORV_ROT_ARGS, cColorKey);
        else
            Gorv_RotBlit<GORV_RGB32, GORV_ARGB32>::RotBlit_Int(pkSource, this, GORV_ROT_ARGS);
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
    const Vok_UInt uiType = TypeOf(pkSource);
    if (pkAlpha == nullptr && uiType == Gorv::BM_ARGB32)
        pkAlpha = pkSource;
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    const bool bA8 = uiAlpha == Gorv::BM_ALPHA8, bARGB32 = uiAlpha == Gorv::BM_ARGB32;
    switch (uiType)
    {
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        // An ARGB32 source is read as RGB32: its own alpha plays no part.
        if (bA8)
            Gorv_RotBlitAlpha<GORV_RGB32, GORV_ARGB32, GORV_A8>::RotBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                                  GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_RGB32, GORV_ARGB32, GORV_ARGB32>::RotBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                                      GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit RGB32 / src alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        if (bA8)
            Gorv_RotBlitAlpha<GORV_A8, GORV_ARGB32, GORV_A8>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_A8, GORV_ARGB32, GORV_ARGB32>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                   GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit A8 / src alpha format not supported");
        break;
    case Gorv::BM_RGB565:
        if (bA8)
            Gorv_RotBlitAlpha<GORV_RGB565, GORV_ARGB32, GORV_A8>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                   GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_RGB565, GORV_ARGB32, GORV_ARGB32>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                       GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit 565 / src alpha format not supported");
        break;
    default:
        SOND_ASSERT(false, "ARGB32 rotblit src color format not supported");
        break;
    }
}

void Gorv_BitmapARGB32::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                     Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                     Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                     Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    if (uiType == Gorv::BM_ARGB32)
        Gorv_RotBlit<GORV_ARGB32, GORV_ARGB32>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                               vDstX, vDstY, cCol, vAngle, ulFlags, vStretchX,
                                                               vStretchY, vRotPosX, vRotPosY, ubAlpha);
    else if (uiType == Gorv::BM_ALPHA8)
        Gorv_RotBlit<GORV_A8, GORV_ARGB32>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                           vDstY, cCol, vAngle, ulFlags, vStretchX, vStretchY,
                                                           vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_BitmapARGB32::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                                      Vok_Value, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value,
                                      Vok_Value, Vok_Value, Vok_Value, Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}
