// The surface operations that are the same for every pixel format but for its
// pixel access class: colour conversion, Clear (one fill when rows are
// contiguous, else one per row), and FillRect after
// its lock check (clip, then the fill loop of the inner-loop path or the
// portable fill of the blit family). A surface calls them with its own pixel
// type, pointer type and access class; the lock checks stay in the surfaces so
// that their reports name the surface's own source file.
#ifndef GORV_SURFACEOPS_H
#define GORV_SURFACEOPS_H

#include "Gorv_Bitmap.h"
#include "Gorv_Blit.h"
#include "Gorv_Fill.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"
#include "Vok_Types.h"
#include "neonloops.h"

// The fill loops of the inner-loop path, by destination pixel size: opaque when
// uiAlpha is 255, else blended by uiAlpha. pxValue is the destination's pixel.
inline void Gorv_FillLoop(Vok_UByte* pubStart, Vok_UInt uiPitch, Vok_UInt pxValue, Vok_UInt uiWidth,
                          Vok_UInt uiHeight, Vok_UInt uiAlpha)
{
    if (uiAlpha == 255)
        neonloops_fill_a8(pubStart, uiPitch, pxValue, uiWidth, uiHeight);
    else
        neonloops_fill_a8_ag(pubStart, uiPitch, pxValue, uiWidth, uiHeight, uiAlpha);
}

inline void Gorv_FillLoop(Vok_UShort* pusStart, Vok_UInt uiPitch, Vok_UInt pxValue, Vok_UInt uiWidth,
                          Vok_UInt uiHeight, Vok_UInt uiAlpha)
{
    if (uiAlpha == 255)
        neonloops_fill_rgb565(pusStart, uiPitch, pxValue, uiWidth, uiHeight);
    else
        neonloops_fill_rgb565_ag(pusStart, uiPitch, pxValue, uiWidth, uiHeight, uiAlpha);
}

inline void Gorv_FillLoop(Vok_UInt* puiStart, Vok_UInt uiPitch, Vok_UInt pxValue, Vok_UInt uiWidth,
                          Vok_UInt uiHeight, Vok_UInt uiAlpha)
{
    if (uiAlpha == 255)
        neonloops_fill_argb32(puiStart, uiPitch, pxValue, uiWidth, uiHeight);
    else
        neonloops_fill_argb32_ag(puiStart, uiPitch, pxValue, uiWidth, uiHeight, uiAlpha);
}

template <class ACCESS>
struct Gorv_SurfaceOps
{
    typedef typename ACCESS::Pixel PIXEL;
    typedef typename ACCESS::Offset OFFSET;
    typedef Gorv_Blit<ACCESS, ACCESS> Blit;

    // The channels of a colour in the surface's encoding.
    static bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
    {
        const PIXEL pxPixel = ACCESS::ColorToPixel(uiColor);
        rubR = ACCESS::RedFromPixel(pxPixel);
        rubG = ACCESS::GreenFromPixel(pxPixel);
        rubB = ACCESS::BlueFromPixel(pxPixel);
        return true;
    }

    // Every pixel of every row to clColor; nothing without pixels.
    static void Clear(Gorv_Bitmap* pkDest, Gorv_Color clColor)
    {
        if (pkDest->m_pkData == nullptr)
            return;
        Gorv_FillRows<PIXEL>(pkDest->m_pkData, pkDest->m_uiPitch, ACCESS::ColorToPixel(clColor), pkDest->m_uiWidth,
                             pkDest->m_uiHeight);
    }

    // FillRect once the lock has been checked: a surface whose buffer could not
    // be had has nothing to fill; the rectangle is clipped unless BLIT_NOCLIP;
    // the inner loops fill when the screen asks for them, no colour key is set
    // and the format has fill loops (tpl_bLoops), the blit family's portable
    // fill otherwise.
    template <bool tpl_bLoops = true>
    static void FillRect(Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1,
                         Gorv_ColorARGB32 clColor, Vok_Flag ulFlags)
    {
        if (pkDest->m_pkData == nullptr)
            return;
        if ((ulFlags & Gorv_Bitmap::BLIT_NOCLIP) == 0 && !pkDest->ClipFillrect(uiWidth, uiHeight, iX1, iY1))
            return;
        if (tpl_bLoops && (ulFlags & Gorv_Bitmap::BLIT_COLORKEY) == 0 && pkDest->m_pkScreen != nullptr &&
            pkDest->GetState(Gorv_RenderState::OPTIMIZED_BLIT).uiValue == Gorv_RenderState::OB_NEON)
        {
            OFFSET kStart;
            ACCESS::GetOffset(pkDest, iX1, iY1, kStart);
            Gorv_FillLoop(kStart, pkDest->m_uiPitch, ACCESS::PixelFromColorARGB32(clColor), uiWidth, uiHeight,
                          clColor >> 24);
            return;
        }
        Blit::Fill_Color(pkDest, uiWidth, uiHeight, (Vok_UInt)iX1, (Vok_UInt)iY1, clColor);
    }
};

#endif
