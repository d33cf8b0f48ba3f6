// ARGB4444 surface: the stretched and rotated blits, each a member of the
// stretch or rotated-blit families with this format as destination; the format
// has no loops.

#include "Gorv_BitmapARGB4444.h"
#include "Gorv_RotBlit.h"
#include "Gorv_StretchBlit.h"
#include "Gorv_StretchSupport.h"
#include "Sond_Assert.h"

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

// The surface's colour for an ARGB32 colour, back as an ARGB32 colour.
Gorv_ColorARGB32 Nibbles(Gorv_ColorARGB32 cCol)
{
    return cCol & 0xF0F0F0F0u;
}
} // namespace

void Gorv_BitmapARGB4444::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                      Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                                      Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        Gorv_StretchBlit<GORV_RGB32, GORV_ARGB4444>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, GORV_ARGB4444>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                         uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        Gorv_StretchBlit<GORV_ARGB32, GORV_ARGB4444>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_StretchBlit<GORV_A8, GORV_ARGB4444>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_RGB565:
        Gorv_StretchBlit<GORV_RGB565, GORV_ARGB4444>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    case Gorv::BM_ARGB4444:
        Gorv_StretchBlit<GORV_ARGB4444, GORV_ARGB4444>::StretchBlit_Int(pkSource, this, GORV_STRETCH_ARGS,
                                                                        cColorKey);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                           Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                                           Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                                           Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    const bool bA8 = uiAlpha == Gorv::BM_ALPHA8, bARGB32 = uiAlpha == Gorv::BM_ARGB32;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        if (bA8)
            Gorv_StretchBlitAlpha<GORV_RGB32, GORV_ARGB4444, GORV_A8>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                            GORV_STRETCH_ARGS);
        else if (bARGB32)
            Gorv_StretchBlitAlpha<GORV_RGB32, GORV_ARGB4444, GORV_ARGB32>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_ARGB32:
        if (bA8)
            Gorv_StretchBlitAlpha<GORV_ARGB32, GORV_ARGB4444, GORV_A8>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                             GORV_STRETCH_ARGS);
        else if (bARGB32)
            Gorv_StretchBlitAlpha<GORV_ARGB32, GORV_ARGB4444, GORV_ARGB32>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        if (bA8)
            Gorv_StretchBlitAlpha<GORV_A8, GORV_ARGB4444, GORV_A8>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                         GORV_STRETCH_ARGS);
        else if (bARGB32)
            Gorv_StretchBlitAlpha<GORV_A8, GORV_ARGB4444, GORV_ARGB32>::StretchBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                             GORV_STRETCH_ARGS);
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        StretchRLE<true, GORV_ARGB4444>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                        uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                           Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                           Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                           Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    if (uiType == Gorv::BM_ARGB32)
        Gorv_StretchBlit<GORV_ARGB32, GORV_ARGB4444>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                         (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                         uiDstHeight, iDstX, iDstY, Nibbles(cCol),
                                                                         ulFlags, ubAlpha);
    else if (uiType == Gorv::BM_ALPHA8)
        Gorv_StretchBlit<GORV_A8, GORV_ARGB4444>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                     (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                     uiDstHeight, iDstX, iDstY, Nibbles(cCol), ulFlags,
                                                                     ubAlpha);
}

void Gorv_BitmapARGB4444::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                            Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                            Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}

void Gorv_BitmapARGB4444::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                                  Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                                  Vok_Value vRotPosY, Vok_UByte ubAlpha, Gorv_Color)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_ARGB32:
        Gorv_RotBlit<GORV_ARGB32, GORV_ARGB4444>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlit<GORV_A8, GORV_ARGB4444>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_RGB32:
        // The colour key is not applied to a rotated RGB32 source.
        Gorv_RotBlit<GORV_RGB32, GORV_ARGB4444>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth,
                                       Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
                                       Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                       Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    const bool bA8 = uiAlpha == Gorv::BM_ALPHA8, bARGB32 = uiAlpha == Gorv::BM_ARGB32;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        if (bA8)
            Gorv_RotBlitAlpha<GORV_RGB32, GORV_ARGB4444, GORV_A8>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                    GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_RGB32, GORV_ARGB4444, GORV_ARGB32>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                        GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit RGB32 / src alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        if (bA8)
            Gorv_RotBlitAlpha<GORV_A8, GORV_ARGB4444, GORV_A8>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                 GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_A8, GORV_ARGB4444, GORV_ARGB32>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                     GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit A8 / src alpha format not supported");
        break;
    case Gorv::BM_RGB565:
        if (bA8)
            Gorv_RotBlitAlpha<GORV_RGB565, GORV_ARGB4444, GORV_A8>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                     GORV_ROT_ARGS);
        else if (bARGB32)
            Gorv_RotBlitAlpha<GORV_RGB565, GORV_ARGB4444, GORV_ARGB32>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                         GORV_ROT_ARGS);
        else
            SOND_ASSERT(false, "ARGB32 rotblit 565 / src alpha format not supported");
        break;
    default:
        SOND_ASSERT(false, "ARGB32 rotblit src color format not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                       Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                       Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                       Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    if (uiType == Gorv::BM_ARGB32)
        Gorv_RotBlit<GORV_ARGB32, GORV_ARGB4444>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                                 vDstX, vDstY, Nibbles(cCol), vAngle, ulFlags,
                                                                 vStretchX, vStretchY, vRotPosX, vRotPosY, ubAlpha);
    else if (uiType == Gorv::BM_ALPHA8)
        Gorv_RotBlit<GORV_A8, GORV_ARGB4444>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                             vDstY, Nibbles(cCol), vAngle, ulFlags, vStretchX,
                                                             vStretchY, vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_BitmapARGB4444::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                                        Vok_Value, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value,
                                        Vok_Value, Vok_Value, Vok_Value, Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}
