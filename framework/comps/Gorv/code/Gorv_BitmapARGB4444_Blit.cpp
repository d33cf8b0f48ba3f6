// ARGB4444 surface: Blit, BlitAlpha, BlitColor and Blit2Color. Each picks the
// family member for the source's (and the alpha bitmap's) format. The format has
// no inner loops: every path is a family member.

#include "Gorv_AlphaBlit.h"
#include "Gorv_BitmapARGB4444.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_Blit.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"

using namespace GorvBlitSupport;

namespace
{
// The alpha bitmap types the alpha and coverage blits of this surface accept.
bool AcceptedAlphaType(Vok_UInt uiType)
{
    return uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ALPHA5_2;
}

// Gorv_AlphaBlit::Blit_RGB of a source through an A8 or ARGB32 alpha bitmap.
template <class PS, class OS, class AS>
void AlphaBlitRGB(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, Vok_UInt uiWidth,
                  Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                  Vok_UByte ubAlpha)
{
    if (!AlphaBitmapReadable(pkAlpha, pkAlpha->GetType(), uiWidth, uiHeight, uiSrcX, uiSrcY))
        return;
    if (pkAlpha->GetType() == Gorv::BM_ALPHA8)
        Gorv_AlphaBlit<PS, OS, AS, GORV_A8, GORV_ARGB4444>::Blit_RGB(pkSource, pkAlpha, pkDest, uiWidth, uiHeight,
                                                                    uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
    else
        Gorv_AlphaBlit<PS, OS, AS, GORV_ARGB32, GORV_ARGB4444>::Blit_RGB(pkSource, pkAlpha, pkDest, uiWidth, uiHeight,
                                                                        uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                                                                        ubAlpha);
}
} // namespace

void Gorv_BitmapARGB4444::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                               Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    if (!HaveBlitRect(this, pkSource, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    switch (pkSource->GetType())
    {
    case Gorv::BM_RGB32:
        Gorv_Blit<GORV_RGB32, GORV_ARGB4444>::Blit_RGB(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                       iDstX, iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_ARGB32:
        Gorv_Blit<GORV_ARGB32, GORV_ARGB4444>::Blit_RGB(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                        iDstX, iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_ALPHA8:
        Gorv_Blit<GORV_A8, GORV_ARGB4444>::Blit_RGB(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                                                    iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_RGB565:
        Gorv_Blit<GORV_RGB565, GORV_ARGB4444>::Blit_RGB(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                        iDstX, iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_ARGB4444:
        if (ubAlpha == 255 && ulFlags == 0)
            Gorv_Blit<GORV_ARGB4444, GORV_ARGB4444>::Blit_Cpy(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX,
                                                              uiSrcY, iDstX, iDstY, 2);
        else
            Gorv_Blit<GORV_ARGB4444, GORV_ARGB4444>::Blit_Int(pkSource, this, nullptr, uiWidth, uiHeight, uiSrcX,
                                                              uiSrcY, iDstX, iDstY, ulFlags, ubAlpha, cColorKey);
        break;
    case Gorv::BM_RGB32RLE8:
        // The colour key does not apply to run-length images.
        Blit_ARGB32RLE8<GORV_ARGB4444>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE16:
        Blit_ARGB32RLE16<GORV_ARGB4444>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                    Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlphaType), "alpha bitmap is not the right type");
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    if (!HaveBlitRect(this, pkSource, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    const bool bA8OrARGB32 = uiAlphaType == Gorv::BM_ALPHA8 || uiAlphaType == Gorv::BM_ARGB32;
    switch (pkSource->GetType())
    {
    case Gorv::BM_RGB32:
        if (!bA8OrARGB32)
            SOND_ASSERT(false, "RGB32->ARGB4444 BlitAlpha, alpha format not supported");
        else
            AlphaBlitRGB<GORV_RGB32>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                     ulFlags, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        if (!bA8OrARGB32)
            SOND_ASSERT(false, "ARGB32->ARGB32 BlitAlpha, alpha format not supported");
        else
            AlphaBlitRGB<GORV_ARGB32>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                      ulFlags, ubAlpha);
        break;
    case Gorv::BM_ALPHA8:
        if (!bA8OrARGB32)
            SOND_ASSERT(false, "A8->ARGB4444 BlitAlpha, alpha format not supported");
        else
            AlphaBlitRGB<GORV_A8>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                                  ubAlpha);
        break;
    case Gorv::BM_RGB565:
        if (!bA8OrARGB32)
            SOND_ASSERT(false, "RGB565->ARGB32 BlitAlpha, alpha format not supported");
        else if (uiAlphaType == Gorv::BM_ALPHA8 && (ulFlags & BLIT_COPY_ONLY_ALPHA))
        {
            if (AlphaBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
                Gorv_AlphaBlit<GORV_RGB565, GORV_A8, GORV_ARGB4444>::Blit_RGB_Cpy_Alpha(
                    pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        }
        else
            AlphaBlitRGB<GORV_RGB565>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                      ulFlags, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE8:
        // The palette's alpha blends; the alpha bitmap is not used.
        BlitAlpha_ARGB32RLE8<GORV_ARGB4444>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE16:
        BlitAlpha_ARGB32RLE16<GORV_ARGB4444>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                             ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                    Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                    Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlphaType), "alpha bitmap is not the right type");
    if (pkAlpha == nullptr || !HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    if (uiAlphaType == Gorv::BM_ALPHA8)
        Gorv_Blit<GORV_A8, GORV_ARGB4444>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                         iDstX, iDstY, cCol, ubAlpha);
    else if (uiAlphaType == Gorv::BM_ARGB32)
        Gorv_Blit<GORV_ARGB32, GORV_ARGB4444>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX,
                                                             uiSrcY, iDstX, iDstY, cCol, ubAlpha);
}

void Gorv_BitmapARGB4444::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                     Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32,
                                     Gorv_ColorARGB32, Vok_Flag ulFlags, Vok_UByte)
{
    // Checked and clipped like the other coverage blits; this surface draws
    // nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    SOND_ASSERT(pkAlpha != nullptr && AcceptedAlphaType(pkAlpha->GetType()), "alpha bitmap is not the right type");
    if (pkAlpha != nullptr)
        HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY);
}
