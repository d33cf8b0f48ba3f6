// RGB32 surface: Blit, BlitAlpha, BlitColor and Blit2Color. Each picks the family
// member for the source's (and the alpha bitmap's) format. RGB565 sources are
// written through the ARGB32 access class, which gives the top byte an alpha;
// only they have a loop of the loop table.

#include "Gorv_BitmapRGB32.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BlitTable.h"
#include "Gorv_SurfaceDispatch.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "neonloops.h"

using namespace GorvBlitSupport;
using namespace GorvSurfaceDispatch;

void Gorv_BitmapRGB32::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                            Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                            Gorv_Color cColorKey)
{
    // Plain blits are dispatched by the blit table rather than by a switch here; this file and
    // line are passed so that its reports name this call site.
    GorvBlitTable::Blit(this, __FILE__, __LINE__, pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags,
                        ubAlpha, cColorKey);
}

// Blends pkSource through an alpha bitmap into this surface. After clipping, the source type picks
// the pixel-access instantiation, and the alpha bitmap's type can further limit what is drawn.
void Gorv_BitmapRGB32::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                 Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                 Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // A null source reports and returns before clipping, because HaveBlitRect and GetType both
    // need a source.
    if (pkSource == nullptr)
    {
        SOND_ASSERT(false, "blit not supported");
        return;
    }
    // HaveBlitRect gets the rectangle and both surfaces. A false result ends the call before any
    // format dispatch.
    if (!HaveBlitRect(this, pkSource, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    const Vok_UInt uiType = pkSource->GetType();
    // Sources with alpha of their own stand in for an absent alpha bitmap.
    if (pkAlpha == nullptr && (uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ARGB4444))
        pkAlpha = pkSource;
    // The type is taken after the substitution above. An ARGB32 or ARGB4444 source with no alpha
    // bitmap is therefore dispatched with its own type as the alpha type.
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    switch (uiType)
    {
    case Gorv::BM_RGB32:
        // AlphaBlitThrough receives the alpha bitmap and a message naming this
        // source-to-destination pair, for an alpha format it cannot use.
        AlphaBlitThrough<Gorv_PixelRGB32_Access, Gorv_PixelRGB32_Access, true>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "RGB32 -> RGB32 rotblit, alpha format not supported");
        break;
    case Gorv::BM_ARGB32:
        AlphaBlitThrough<Gorv_PixelARGB32_Access, Gorv_PixelRGB32_Access, true>(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY,
            iDstX, iDstY, ulFlags, ubAlpha, "ARGB32 -> RGB32 rotblit, alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        // An A8 source gets no alpha type check here. AlphaBitmapReadable checks the alpha bitmap
        // as A8 over the source rectangle before anything is drawn.
        if (AlphaBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
            Gorv_AlphaBlit<Gorv_PixelA8_Access, Gorv_PixelA8_Access, Gorv_PixelRGB32_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight, uiSrcX,
                                                                   uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    case Gorv::BM_RGB565:
        // Only an A8 alpha bitmap is drawn through; any other draws nothing.
        if (uiAlphaType == Gorv::BM_ALPHA8 &&
            AlphaBitmapReadable(pkAlpha, Gorv::BM_ALPHA8, uiWidth, uiHeight, uiSrcX, uiSrcY))
            Gorv_AlphaBlit<Gorv_PixelRGB565_Access, Gorv_PixelA8_Access, Gorv_PixelRGB32_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth, uiHeight,
                                                                       uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
        break;
    case Gorv::BM_ARGB4444:
        // After the substitution at the top, a lone ARGB4444 source is checked as its own ARGB4444
        // alpha bitmap.
        if (AlphaBitmapReadable(pkAlpha, Gorv::BM_ARGB4444, uiWidth, uiHeight, uiSrcX, uiSrcY))
            Gorv_AlphaBlit<Gorv_PixelARGB4444_Access, Gorv_PixelARGB4444_Access, Gorv_PixelRGB32_Access>::Blit_RGB(pkSource, pkAlpha, this, uiWidth,
                                                                               uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                                                               ulFlags, ubAlpha);
        break;
    case Gorv::BM_RGB32RLE8:
        // The palette's alpha blends; the alpha bitmap is not used.
        BlitAlpha_ARGB32RLE8<Gorv_PixelRGB32_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    // This is the same as the 8-bit case with 16-bit stream units; pkAlpha is ignored.
    case Gorv::BM_RGB32RLE16:
        BlitAlpha_ARGB32RLE16<Gorv_PixelRGB32_Access>(pkSource, this, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ubAlpha);
        break;
    // Any other source type reports and draws nothing.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Tints with cCol through the coverage in pkAlpha. A8, ARGB32 and ARGB4444 coverage are drawn;
// other types are reported by the assertion. A null alpha bitmap or an empty clip returns early.
void Gorv_BitmapRGB32::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                 Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                                 Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    SOND_ASSERT(uiAlphaType == Gorv::BM_ARGB32 || uiAlphaType == Gorv::BM_ALPHA8 || uiAlphaType == Gorv::BM_ARGB4444,
                "alpha bitmap is not the right type");
    // pkAlpha is tested here as well, so a null alpha bitmap never reaches HaveBlitRect or a blit.
    if (pkAlpha == nullptr || !HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    switch (uiAlphaType)
    {
    case Gorv::BM_ALPHA8:
        // The alpha bitmap is passed as the source of Blit_ColorInt, and its third surface
        // argument is nullptr.
        Gorv_Blit<Gorv_PixelA8_Access, Gorv_PixelRGB32_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX,
                                                      iDstY, cCol, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        Gorv_Blit<Gorv_PixelARGB32_Access, Gorv_PixelRGB32_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX, uiSrcY,
                                                          iDstX, iDstY, cCol, ubAlpha);
        break;
    case Gorv::BM_ARGB4444:
        // Unlike the two cases above, ARGB4444 coverage is written through
        // Gorv_PixelARGB32_Access, so the destination's top byte is written as an alpha.
        Gorv_Blit<Gorv_PixelARGB4444_Access, Gorv_PixelARGB32_Access>::Blit_ColorInt(pkAlpha, this, nullptr, uiWidth, uiHeight, uiSrcX,
                                                             uiSrcY, iDstX, iDstY, cCol, ubAlpha);
        break;
    // This is reached only for types the assertion above reported; nothing is drawn.
    default:
        break;
    }
}

void Gorv_BitmapRGB32::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32, Gorv_ColorARGB32,
                                  Vok_Flag ulFlags, Vok_UByte)
{
    // Checked and clipped like the other coverage blits; this surface draws
    // nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlphaType = TypeOf(pkAlpha);
    // Only ALPHA5_2 and ALPHA8 coverage pass this check.
    SOND_ASSERT(uiAlphaType == Gorv::BM_ALPHA5_2 || uiAlphaType == Gorv::BM_ALPHA8,
                "alpha bitmap is not the right type");
    // HaveBlitRect's result is discarded, so the call only runs its clip checks.
    if (pkAlpha != nullptr)
        HaveBlitRect(this, pkAlpha, ulFlags, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY);
}
