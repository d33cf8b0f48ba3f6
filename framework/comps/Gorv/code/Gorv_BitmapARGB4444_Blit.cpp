// ARGB4444 surface: Blit, BlitAlpha, BlitColor and Blit2Color. Each picks the
// family member for the source's (and the alpha bitmap's) format. The format has
// no inner loops: every path is a family member.

#include "Gorv_BitmapARGB4444.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BlitTable.h"
#include "Gorv_SurfaceDispatch.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"

using namespace GorvBlitSupport;
using namespace GorvSurfaceDispatch;


// Every plain blit goes through the shared blit table, with this surface as the destination. This
// file's name and line are handed to the table along with the arguments.
void Gorv_BitmapARGB4444::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                               Gorv_Color cColorKey)
{
    GorvBlitTable::Blit(this, __FILE__, __LINE__, pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                        ubAlpha, cColorKey);
}

// The steps run in order: check the lock and the alpha bitmap's type, refuse a null source, clip,
// then pick the family member by the source format. The alpha bitmap's type is read before the
// source is tested for null.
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
    // When the clipped rectangle leaves nothing to draw, the call returns without asserting.
    if (!HaveBlitRect(this, pkSource, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    switch (pkSource->GetType())
    {
    case Gorv::BM_RGB32:
        AlphaBlitThrough<Gorv_PixelRGB32_Access, Gorv_PixelARGB4444_Access, false>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "RGB32->ARGB4444 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_ARGB32:
        AlphaBlitThrough<Gorv_PixelARGB32_Access, Gorv_PixelARGB4444_Access, false>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "ARGB32->ARGB32 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        AlphaBlitThrough<Gorv_PixelA8_Access, Gorv_PixelARGB4444_Access, false>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "A8->ARGB4444 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_RGB565:
        // Only an RGB565 source with an A8 alpha bitmap and BLIT_COPY_ONLY_ALPHA takes the
        // dedicated copy-alpha member. Every other RGB565 case goes through AlphaBlitThrough like
        // the other formats.
        if (uiAlphaType == Gorv::BM_ALPHA8 && (ulFlags & BLIT_COPY_ONLY_ALPHA))
        {
            // If the A8 bitmap cannot be read over the source rectangle, nothing is drawn and
            // nothing is asserted here.
            if (AlphaBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
                Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelA8_Access, Gorv_PixelARGB4444_Access>::Blit_RGB_Cpy_Alpha(
                    pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        }
        else
            AlphaBlitThrough<Gorv_PixelRGB565_Access, Gorv_PixelARGB4444_Access, false>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
                iDstX, iDstY, ulFlags, ubAlpha, "RGB565->ARGB32 BlitAlpha, alpha format not supported");
        break;
    case Gorv::BM_RGB32RLE8:
        // The palette's alpha blends; the alpha bitmap is not used.
        BlitAlpha_ARGB32RLE8<Gorv_PixelARGB4444_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE16:
        // Like the RLE8 case, the alpha bitmap and ulFlags are not passed on; only ubAlpha reaches
        // the RLE member.
        BlitAlpha_ARGB32RLE16<Gorv_PixelARGB4444_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                             ubAlpha);
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Paints the solid colour cCol through the coverage held in pkAlpha; there is no source image.
void Gorv_BitmapARGB4444::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                    Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                    Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlphaType), "alpha bitmap is not the right type");
    // A null alpha bitmap, or a rectangle clipped to nothing, returns without drawing.
    if (pkAlpha == nullptr || !HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    // Only A8 and ARGB32 coverage bitmaps are drawn. Any other alpha type falls past both branches
    // and draws nothing, without an assertion.
    if (uiAlphaType == Gorv::BM_ALPHA8)
        Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelARGB4444_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                         iDstX, iDstY, cCol, ubAlpha);
    else if (uiAlphaType == Gorv::BM_ARGB32)
        Gorv_Blit<Gorv_PixelARGB32_Access, Gorv_PixelARGB4444_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX,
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
    // The clip result is discarded because nothing is drawn afterwards.
    if (pkAlpha != nullptr)
        HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY);
}
