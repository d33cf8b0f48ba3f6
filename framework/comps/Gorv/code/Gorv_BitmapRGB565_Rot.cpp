// RGB565 surface: RotBlit, RotBlitAlpha, RotBlitColor and RotBlit2Color, each a
// member of the rotated-blit families for the source's format.

#include "Gorv_BitmapRGB565.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_RotBlit.h"
#include "Sond_Assert.h"

using namespace GorvBlitSupport;

// This is the shared trailing argument list of every rotated call below, in the order the families
// take it. The colour-key member appends cColorKey after it.
#define GORV_ROT_ARGS                                                                                              \
    uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX, vRotPosY,    \
        ubAlpha

void Gorv_BitmapRGB565::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                                Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                                Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    // Unlike the flat blits, the rotated calls check neither for null pointers nor for missing
    // pixels before dispatching.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The colour key is honoured only for an RGB565 source. RGB32, ARGB32 and ARGB4444 sources
    // assert and draw nothing when BLIT_COLORKEY is set, while A8 and A5_2 sources do not consult
    // bKey.
    const bool bKey = (ulFlags & BLIT_COLORKEY) != 0;
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        if (bKey)
            SOND_ASSERT(false, "RotBlit RGB565 to RGB32 with colorkey not supported.");
        else
            Gorv_RotBlit<Gorv_PixelRGB32_Access, Gorv_PixelRGB565_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ARGB32:
        if (bKey)
            SOND_ASSERT(false, "RotBlit RGB565 to RGB32 with colorkey not supported.");
        else
            Gorv_RotBlit<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    // A same-format source uses the _Int members rather than _RGB. With a key, it uses the _Int_CK
    // member, which also gets cColorKey.
    case Gorv::BM_RGB565:
        if (bKey)
            Gorv_RotBlit<Gorv_PixelRGB565_Access, Gorv_PixelRGB565_Access>::RotBlit_Int_CK(pkSource, this, GORV_ROT_ARGS, cColorKey);
        else
            Gorv_RotBlit<Gorv_PixelRGB565_Access, Gorv_PixelRGB565_Access>::RotBlit_Int(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA5_2:
        Gorv_RotBlit<Gorv_PixelA5_2_Access, Gorv_PixelRGB565_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ARGB4444:
        if (bKey)
            SOND_ASSERT(false, "RotBlit RGB565 to RGB4444 with colorkey not supported.");
        else
            Gorv_RotBlit<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
        break;
    // Run-length and any other unlisted types assert and draw nothing.
    default:
        SOND_ASSERT(false, "stretchblit not supported");
        break;
    }
}

void Gorv_BitmapRGB565::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth,
                                     Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
                                     Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                     Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The source type decides both whether a missing alpha bitmap can be replaced by the source
    // and which alpha type is demanded.
    const Vok_UInt uiType = TypeOf(pkSource);
    // ARGB32 and ARGB4444 sources stand in for an absent alpha bitmap, which
    // is read in the source's own format; the other sources need an A8 one.
    if (pkAlpha == nullptr && (uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444))
        pkAlpha = pkSource;
    // An RGB32, A8 or RGB565 source demands an A8 alpha bitmap. An ARGB4444 source demands an
    // ARGB4444 one: unlike BlitAlpha, an A8 alpha bitmap with an ARGB4444 source is refused here.
    const Vok_UInt uiAlphaWanted =
        uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444 ? uiType : (Vok_UInt)Gorv::BM_ALPHA8;
    // A5_2 and run-length sources are not in this list, so RotBlitAlpha refuses them even though
    // RotBlit takes A5_2.
    const bool bKnown = uiType == Gorv::BM_RGB32 || uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 ||
                        uiType == Gorv::BM_RGB565 || uiType == Gorv::BM_ARGB4444;
    if (!bKnown)
    {
        SOND_ASSERT(false, "stretchblit not supported");
        return;
    }
    // An alpha bitmap whose type differs from uiAlphaType asserts and nothing is drawn.
    if (TypeOf(pkAlpha) != uiAlphaWanted)
    {
        SOND_ASSERT(false, "alpha bitmap is not the right type");
        return;
    }
    switch (uiType)
    {
    case Gorv::BM_RGB32:
        Gorv_RotBlitAlpha<Gorv_PixelRGB32_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    case Gorv::BM_ARGB32:
        Gorv_RotBlitAlpha<Gorv_PixelARGB32_Access, Gorv_PixelRGB565_Access, Gorv_PixelARGB32_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                   GORV_ROT_ARGS);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_RotBlitAlpha<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this, GORV_ROT_ARGS);
        break;
    // A same-format source uses the _IntAlpha member, with A8 alpha.
    case Gorv::BM_RGB565:
        Gorv_RotBlitAlpha<Gorv_PixelRGB565_Access, Gorv_PixelRGB565_Access, Gorv_PixelA8_Access>::RotBlit_IntAlpha(pkSource, pkAlpha, this,
                                                                               GORV_ROT_ARGS);
        break;
    // Only ARGB4444 reaches the default, because bKnown filtered out every other unlisted type.
    // Its alpha bitmap is read as ARGB4444.
    default:
        Gorv_RotBlitAlpha<Gorv_PixelARGB4444_Access, Gorv_PixelRGB565_Access, Gorv_PixelARGB4444_Access>::RotBlit_RGBAlpha(pkSource, pkAlpha, this,
                                                                                       GORV_ROT_ARGS);
        break;
    }
}

void Gorv_BitmapRGB565::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                     Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                     Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                     Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The coverage bitmap's type alone picks the member. cCol is passed on unconverted.
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
    if (uiType == Gorv::BM_ALPHA8)
        Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                           vDstY, cCol, vAngle, ulFlags, vStretchX, vStretchY,
                                                           vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_BitmapRGB565::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                      Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,
                                      Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags,
                                      Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                                      Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The two-colour rotation takes only A8 coverage. Any other type asserts and returns before
    // drawing.
    if (TypeOf(pkAlpha) != Gorv::BM_ALPHA8)
    {
        SOND_ASSERT(false, "Stretch-Blit-Color not supported, because no Alphabitmap available");
        return;
    }
    // Both colours reach RotBlit_Int2Col in ARGB32 form, unconverted.
    Gorv_RotBlit<Gorv_PixelA8_Access, Gorv_PixelRGB565_Access>::RotBlit_Int2Col(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                        vDstY, cCol1, cCol2, vAngle, ulFlags, vStretchX, vStretchY,
                                                        vRotPosX, vRotPosY, ubAlpha);
}
