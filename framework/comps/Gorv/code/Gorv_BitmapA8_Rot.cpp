// A8 surface: RotBlit, RotBlitAlpha, RotBlitColor and RotBlit2Color, each a
// member of the rotated-blit families.

#include "Gorv_BitmapA8.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_RotBlit.h"
#include "Sond_Assert.h"

using namespace GorvBlitSupport;

// Expands to the parameter names in the order the rotated-blit members take them after the source
// and destination bitmaps. It compiles only inside a method whose parameters carry exactly these
// names, and it carries no colour key.
#define GORV_ROT_ARGS                                                                                              \
    uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX, vRotPosY,    \
        ubAlpha


// Picks the rotated-blit member by the source's format: RGB32 goes through the RGB member and A8
// through the integer member. The trailing colour is unnamed, so no colour key reaches either
// path.
void Gorv_BitmapA8::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                            Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                            Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                            Vok_UByte ubAlpha, Gorv_Color)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        // An RGB32 source with BLIT_COLORKEY set only raises the assertion, and nothing is drawn.
        if (ulFlags & BLIT_COLORKEY)
            SOND_ASSERT(false, "RotBlit RGB32 to A8 with colorkey not supported.");
        else
            Gorv_RotBlit<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::RotBlit_Int(pkSource, this, GORV_ROT_ARGS);
        break;
    // Every other source format, ARGB32 among them, ends at this assertion with nothing drawn.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// The alpha bitmap must be a readable A8 bitmap over the source rectangle. That check runs before
// the source format is looked at, so an unreadable alpha bitmap returns quietly even when the
// source format would also be refused.
void Gorv_BitmapA8::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                 Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                                 Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                                 Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The check covers the source rectangle (uiWidth by uiHeight at uiSrcX, uiSrcY), not the
    // destination.
    if (!ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
        return;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        Gorv_RotBlitAlpha<Gorv_PixelRGB32_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlitAlpha<Gorv_PixelA8_Access, Gorv_PixelA8_Access, Gorv_PixelA8_Access>::RotBlit_IntAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// No source bitmap is involved here. The A8 bitmap's bytes act as coverage for the single colour
// cCol, and the rotation, stretch and pivot are passed through unchanged.
void Gorv_BitmapA8::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                 Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                 Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                 Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // If the coverage bitmap is not readable, the method draws nothing and raises no assertion.
    if (ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
        Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY,
                                                       cCol, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX,
                                                       vRotPosY, ubAlpha);
}

// Same as RotBlitColor, but the coverage selects between cCol1 and cCol2 instead of weighting one
// colour.
void Gorv_BitmapA8::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,
                                  Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                  Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (ByteBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
        Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access>::RotBlit_Int2Col(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                        vDstY, cCol1, cCol2, vAngle, ulFlags, vStretchX, vStretchY,
                                                        vRotPosX, vRotPosY, ubAlpha);
}
