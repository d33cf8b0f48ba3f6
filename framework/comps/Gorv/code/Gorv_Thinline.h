// Thin lines: one pixel step at a time along the major axis, each step handed
// to the span renderer's RenderPixel (one, two or four pixels across the
// line). Included by Gorv_Linedraw.h.
#ifndef GORV_THINLINE_H
#define GORV_THINLINE_H

#include <cmath>

#include "Gorv_Clipping.h"

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::ThinLineClipped(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                              const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                              Vok_Flag ulFlags, void* /*pvStyle*/, Vok_Value vXmax,
                                                              Vok_Value vYmax, Vok_Value vXmin, Vok_Value vYmin,
                                                              Vok_UInt uiCode)
{
    // The colour is converted to the pixel format once, then passed down as the style for every
    // pixel.
    const P1 pxColor = A1::ColorToPixel(kColor);
    Vok_Value vDx = kEnd.x - kStart.x;
    Vok_Value vDy = kEnd.y - kStart.y;
    // HQ takes precedence when both anti-alias flags are set, so the plain AA renderers run only
    // when HQ is off.
    const bool bHQ = (ulFlags & Gorv_LF_HQ_AA) != 0;
    const bool bAA = !bHQ && (ulFlags & Gorv_LF_ANTIALIAS) != 0;
    // Equal deltas count as y-major. Each branch hands the octant walker its coordinates and clip
    // bounds in (major, minor) order. For y-major lines y therefore comes first and the
    // horizontal-span renderers are used.
    if (fabsf(vDy) >= fabsf(vDx))
    {
        // The walk starts from the end with the smaller major coordinate. Both deltas are negated
        // together, so the major delta is never negative and the slope keeps its sign. For
        // example, a line from (0,10) to (3,2) starts at (3,2) with major delta 8 and minor delta
        // -3.
        const Gorv_Vector2& kFrom = vDy < 0.0f ? kEnd : kStart;
        if (vDy < 0.0f)
        {
            vDx = -vDx;
            vDy = -vDy;
        }
        if (bHQ)
            Gorv_Linedraw_Octant<P1, Gorv_HSpanRender_HQAA<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.y, kFrom.x, vDy, vDx, pxColor, ulFlags, vYmax, vXmax, vYmin, vXmin, uiCode);
        else if (bAA)
            Gorv_Linedraw_Octant<P1, Gorv_HSpanRender_AA<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.y, kFrom.x, vDy, vDx, pxColor, ulFlags, vYmax, vXmax, vYmin, vXmin, uiCode);
        else
            Gorv_Linedraw_Octant<P1, Gorv_HSpanRender<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.y, kFrom.x, vDy, vDx, pxColor, ulFlags, vYmax, vXmax, vYmin, vXmin, uiCode);
    }
    else
    {
        // x-major lines get the same flip on the x delta and use the vertical-span renderers.
        const Gorv_Vector2& kFrom = vDx < 0.0f ? kEnd : kStart;
        if (vDx < 0.0f)
        {
            vDx = -vDx;
            vDy = -vDy;
        }
        if (bHQ)
            Gorv_Linedraw_Octant<P1, Gorv_VSpanRender_HQAA<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.x, kFrom.y, vDx, vDy, pxColor, ulFlags, vXmax, vYmax, vXmin, vYmin, uiCode);
        else if (bAA)
            Gorv_Linedraw_Octant<P1, Gorv_VSpanRender_AA<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.x, kFrom.y, vDx, vDy, pxColor, ulFlags, vXmax, vYmax, vXmin, vYmin, uiCode);
        else
            Gorv_Linedraw_Octant<P1, Gorv_VSpanRender<P1, P2, P1, A1>>::ThinLineOctant(
                pBitmap, kFrom.x, kFrom.y, vDx, vDy, pxColor, ulFlags, vXmax, vYmax, vXmin, vYmin, uiCode);
    }
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::ThinLineOctant(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                                  Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                                  Vok_Flag ulFlags, Vok_Value vMajmax, Vok_Value vMinmax,
                                                  Vok_Value vMajMin, Vok_Value vMinMin, Vok_UInt uiCode)
{
    using Gorv_LineMath::ToFixed;
    // This is the minor step per major pixel, never larger than 1 in size because the major delta
    // is the larger one. A major delta of 0.001 or less takes step 0 instead of dividing by almost
    // nothing.
    const Vok_Value vIncMin = vDeltaMaj > 0.001f ? vDeltaMin / vDeltaMaj : 0.0f;
    ThinLineInner(pBitmap, ToFixed(vStartMaj), ToFixed(vStartMin), ToFixed(vIncMin), ToFixed(vDeltaMaj),
                  ToFixed(vDeltaMin), kStyle, ulFlags, ToFixed(vMajmax), ToFixed(vMinmax), ToFixed(vMajMin),
                  ToFixed(vMinMin), uiCode);
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::ThinLineInner(Gorv_Bitmap* pBitmap, Vok_Fixed fxStartMaj, Vok_Fixed fxStartMin,
                                                 Vok_Fixed fxIncMin, Vok_Fixed fxDeltaMaj, Vok_Fixed /*fxDeltaMin*/,
                                                 const L1& kStyle, Vok_Flag ulFlags, Vok_Fixed fxMaxMaj,
                                                 Vok_Fixed fxMaxMin, Vok_Fixed fxMinMaj, Vok_Fixed fxMinMin,
                                                 Vok_UInt uiCode)
{
    using namespace Gorv_LineMath;
    // Thin lines carry a colour, never a pattern.
    if constexpr (std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        // The start rounded to the nearest whole pixel (a half rounds down).
        Vok_Fixed fxPosMaj = Floor(Add(fxStartMaj, 0x7FFF));
        // This is the major distance from the true start to the rounded pixel. Scaled by the
        // slope, it moves the minor position onto the line at that pixel. For example, with start
        // 2.25 and slope 0.5 the pixel is 2, the offset is -0.25 and the minor position moves by
        // -0.125.
        const Vok_Fixed fxOffsetMaj = Sub(fxPosMaj, fxStartMaj);
        Vok_Fixed fxOffsetMin = MulShort(fxIncMin, fxOffsetMaj);
        // Without anti-aliasing the minor position moves half a pixel, so its whole part is the
        // nearest pixel. The anti-aliasing renderers get the position without this shift.
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
            fxOffsetMin = Add(fxOffsetMin, 0x8000);
        Vok_Fixed fxPosMin = Add(fxStartMin, fxOffsetMin);
        if (ulFlags & Gorv_LF_HQ_AA)
        {
            // The Gaussian footprint starts 1.45 pixels before the line.
            fxPosMin = Sub(fxPosMin, 0x17333);
            // If the footprint reaches below the minor bound, the line is marked out of bounds,
            // which forces the bounded pixel calls.
            if (fxPosMin < fxMinMin)
                uiCode |= Gorv_Clipper::CB_OUTOFBOUND;
        }
        // Near the clip border the last pixel is the end rounded to nearest,
        // elsewhere the end's whole part.
        const Vok_UInt uiBounded = Gorv_Clipper::CF_CLIPPED | Gorv_Clipper::CB_OUTOFBOUND | Gorv_Clipper::CF_OVERFLOW;
        Vok_Fixed fxEndMaj = Add(fxStartMaj, fxDeltaMaj);
        if ((uiCode & uiBounded) && !(uiCode & Gorv_LineEntry::uiTestPixels))
            fxEndMaj = Add(fxEndMaj, 0x8000);
        // Clamping the end stops the walk at the major bound, however long the line is.
        if (fxEndMaj > fxMaxMaj)
            fxEndMaj = fxMaxMaj;
        // A line whose every pixel lies within the bounds needs no tests.
        if ((uiCode & Gorv_LineEntry::uiTestPixels) && !(uiCode & uiBounded) &&
            Gorv_LineRaster::ThinInside(fxPosMaj, fxEndMaj, fxPosMin, fxIncMin,
                                        (ulFlags & Gorv_LF_HQ_AA) ? 4 : ((ulFlags & Gorv_LF_ANTIALIAS) ? 2 : 1),
                                        fxMaxMaj, fxMaxMin, fxMinMaj, fxMinMin))
            uiCode = 0;
        // Any clip, overflow or test bit still set selects the RenderPixel overload that takes all
        // four bounds. A line that ThinInside found inside has its code zeroed and takes the
        // overload without bounds.
        if (uiCode & (uiBounded | Gorv_LineEntry::uiTestPixels))
        {
            // The walk includes fxEndMaj itself, so a start of 2 and an end of 5.0 draw 4 pixels.
            while (fxPosMaj <= fxEndMaj)
            {
                S1::RenderPixel(pBitmap, fxPosMaj, fxPosMin, kStyle, fxMaxMin, fxMinMin, fxMaxMaj, fxMinMaj);
                // The loop stops before a one-pixel step would carry the position past INT32_MAX,
                // so an end near the top of the range still ends the walk.
                if (fxPosMaj > INT32_MAX - 0x10000)
                    break;
                fxPosMaj += 0x10000;
                fxPosMin = Add(fxPosMin, fxIncMin);
            }
        }
        else
        {
            while (fxPosMaj <= fxEndMaj)
            {
                S1::RenderPixel(pBitmap, fxPosMaj, fxPosMin, kStyle);
                if (fxPosMaj > INT32_MAX - 0x10000)
                    break;
                fxPosMaj += 0x10000;
                fxPosMin = Add(fxPosMin, fxIncMin);
            }
        }
    }
}

#endif
