// The line entry: width rounding, thin or wide, pattern set-up, clipping and
// round caps. Included by Gorv_Linedraw.h.
#ifndef GORV_LINEDRAW_ENTRY_H
#define GORV_LINEDRAW_ENTRY_H

#include <cmath>

#include "Gorv_Clipping.h"
#include "Gorv_Pattern.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"

namespace Gorv_LineEntry
{
// Widths beyond this are drawn this wide: it keeps every position of the
// loops inside the 16.16 range.
const Vok_Value vMaxLineWidth = 2048.0f;
// Clip region epsilon: the region reaches to the last pixel's far edge less it.
const Vok_Value vEpsilon = 1e-4f;

// A bit of the thin-line loop's clip code beside the clipper's: the loop
// tests every pixel against its bounds but ends where it ends without
// clipping (at the end's whole part).
const Vok_UInt uiTestPixels = 0x100;

// Whether a point lies closer than vMargin to the border of the line clip
// region [vXmin, vXmax + 1 - epsilon] x [vYmin, vYmax + 1 - epsilon].
inline bool NearBorder(const Gorv_Vector2& kP, Vok_Value vXmin, Vok_Value vYmin, Vok_Value vXmax, Vok_Value vYmax,
                       Vok_Value vMargin)
{
    return kP.x < vXmin + vMargin || kP.y < vYmin + vMargin || kP.x > vXmax + 1.0f - vEpsilon - vMargin ||
           kP.y > vYmax + 1.0f - vEpsilon - vMargin;
}
} // namespace Gorv_LineEntry

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::DrawLine(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                       const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                       Vok_Flag ulFlags, Vok_Value vStartWidth,
                                                       Vok_Value vEndWidth)
{
    using namespace Gorv_LineEntry;
    // A line with a coordinate or width that is not a number has no visible
    // part, and a surface without pixels has nothing to draw into.
    if (!Gorv_LineMath::Finite(kStart.x) || !Gorv_LineMath::Finite(kStart.y) || !Gorv_LineMath::Finite(kEnd.x) ||
        !Gorv_LineMath::Finite(kEnd.y) || !Gorv_LineMath::Finite(vStartWidth) || !Gorv_LineMath::Finite(vEndWidth))
        return;
    if (pBitmap->GetData() == nullptr || pBitmap->GetWidth() == 0 || pBitmap->GetHeight() == 0)
        return;
    if (vStartWidth > vMaxLineWidth)
        vStartWidth = vMaxLineWidth;
    if (vEndWidth > vMaxLineWidth)
        vEndWidth = vMaxLineWidth;

    Gorv_Line_patternStyle kPattern(kStart);

    // Without antialiasing a width is a whole number less one half.
    if (!(ulFlags & Gorv_LF_ANTIALIAS))
    {
        vStartWidth = ceilf(vStartWidth - 0.5f) - 0.5f;
        vEndWidth = ceilf(vEndWidth - 0.5f) - 0.5f;
    }
    Vok_Value vLineWidth = vStartWidth < vEndWidth ? vEndWidth : vStartWidth;
    if (vLineWidth < 1.0f)
    {
        vLineWidth = 1.0f;
        vStartWidth = 1.0f;
        vEndWidth = 1.0f;
    }
    if (vLineWidth < 3.0f)
    {
        ulFlags &= ~(Vok_Flag)(Gorv_LF_ROUND_START | Gorv_LF_ROUND_END);
        ulFlags |= Gorv_LF_WIDE_S;
    }
    const bool bThin = vLineWidth <= 1.0f && !(ulFlags & Gorv_LF_PATTERN);

    if (ulFlags & Gorv_LF_PATTERN)
    {
        // A patterned line needs the screen's pattern; without one there is
        // nothing to take the colours from.
        Gorv_Screen* pkScreen = pBitmap->GetScreen();
        if (pkScreen == nullptr)
            return;
        Gorv_RenderState& rkState = pkScreen->RenderState;
        kPattern.pkPattern = (Gorv_Pattern*)rkState.GetPointer(Gorv_RenderState::LINEPATTERN);
        if (kPattern.pkPattern == nullptr)
            return;
        Vok_Value vFactor = rkState.GetFloat(Gorv_RenderState::I_LINPATFACTOR);
        const Vok_Value vOffset = rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET);
        if (ulFlags & (Gorv_LF_ADVANCEPATTERN | Gorv_LF_RESCALEPATTERN))
        {
            const Vok_Value vDx = kEnd.x - kStart.x;
            const Vok_Value vDy = kEnd.y - kStart.y;
            const Vok_Value vLen = sqrtf(vDx * vDx + vDy * vDy);
            if (vLen > 0.0f)
            {
                if (ulFlags & Gorv_LF_RESCALEPATTERN)
                {
                    const Vok_Value vRefLen = rkState.GetFloat(Gorv_RenderState::I_LINPATREFLEN);
                    if (ulFlags & Gorv_LF_ADVANCEPATTERN)
                    {
                        const Vok_Value vNext = vOffset + vFactor * vRefLen;
                        rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vNext);
                    }
                    if (vLen != vRefLen)
                        vFactor = vFactor * (vRefLen / vLen);
                }
                else
                {
                    const Vok_Value vNext = vOffset + vLen * vFactor;
                    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vNext);
                }
            }
        }
        kPattern.fxTexMul = Gorv_LineMath::ToFixed(vFactor);
        kPattern.fxTexOffset = Gorv_LineMath::ToFixed(vOffset) & 0xFFFF;
        kPattern.aclColorBase = kPattern.pkPattern->GetColors();
    }

    // The caller's promise that the line lies inside is kept only where it
    // holds. A thin line tests every pixel against the surface, and stops at
    // 2048 along its major axis. A wide line whose walk would leave the
    // surface is clipped, to the surface and not to the clip rectangle, which
    // the caller asked to ignore; so is one narrowing below nothing, up to
    // where its width reaches nothing.
    if ((ulFlags & Gorv_LF_DO_NOT_CLIP) && bThin)
    {
        Vok_Value vXmax = (Vok_Value)(pBitmap->GetWidth() - 1);
        Vok_Value vYmax = (Vok_Value)(pBitmap->GetHeight() - 1);
        Vok_Value& rvMajorMax = fabsf(kEnd.y - kStart.y) >= fabsf(kEnd.x - kStart.x) ? vYmax : vXmax;
        if (rvMajorMax > 2048.0f)
            rvMajorMax = 2048.0f;
        ThinLineClipped(pBitmap, kStart, kEnd, kColor, ulFlags, &kPattern, vXmax, vYmax, 0.0f, 0.0f, uiTestPixels);
        return;
    }
    bool bToSurface = false;
    Gorv_Vector2 kFrom = kStart, kTo = kEnd;
    Vok_Value vFromWidth = vStartWidth, vToWidth = vEndWidth;
    bool bNarrowed = false;
    if (ulFlags & Gorv_LF_DO_NOT_CLIP)
    {
        bNarrowed = Gorv_WideSetup::Narrowed(kFrom, kTo, vFromWidth, vToWidth);
        // A tapered line is drawn as promised only where the rectangle of its
        // larger width lies on the surface as well.
        if (bNarrowed ||
            (vStartWidth != vEndWidth &&
             !Gorv_WideSetup::Inside(pBitmap, kStart, kEnd, vStartWidth, vEndWidth, ulFlags)) ||
            !WideLineClipped(pBitmap, kStart, kEnd, kColor, vStartWidth, vEndWidth, ulFlags, &kPattern))
        {
            ulFlags &= ~(Vok_Flag)Gorv_LF_DO_NOT_CLIP;
            bToSurface = true;
        }
    }

    if (!(ulFlags & Gorv_LF_DO_NOT_CLIP))
    {
        // The bounds: the clip rectangle, or the surface for a line that was
        // promised to lie inside it.
        Vok_UInt uiXmin = pBitmap->GetClipMinX(), uiYmin = pBitmap->GetClipMinY();
        Vok_UInt uiXmax = pBitmap->GetClipMaxX(), uiYmax = pBitmap->GetClipMaxY();
        if (bToSurface)
        {
            uiXmin = 0;
            uiYmin = 0;
            uiXmax = pBitmap->GetWidth() - 1;
            uiYmax = pBitmap->GetHeight() - 1;
        }
        const Gorv_Line_clipRange kXSpans = {(Vok_Fixed)(uiXmin << 16), (Vok_Fixed)(uiXmax << 16)};
        const Gorv_Line_clipRange kYSpans = {(Vok_Fixed)(uiYmin << 16), (Vok_Fixed)(uiYmax << 16)};
        Vok_Value vXmin = (Vok_Value)uiXmin;
        Vok_Value vYmin = (Vok_Value)uiYmin;
        Vok_Value vXmax = (Vok_Value)uiXmax;
        Vok_Value vYmax = (Vok_Value)uiYmax;
        if (!bThin)
        {
            const Vok_Value vBorder = ceilf(vLineWidth * 0.708f);
            vXmin -= vBorder;
            vYmin -= vBorder;
            vXmax += vBorder - 1.0f;
            vYmax += vBorder - 1.0f;
        }
        Gorv_Clipper::InitRegionV(vXmin, vYmin, vXmax, vYmax, vEpsilon);
        Gorv_Vector2 kA = kFrom;
        Gorv_Vector2 kB = kTo;
        Vok_UInt uiCode;
        if (vFromWidth != vToWidth)
        {
            Vok_Value vTa = 0.0f;
            Vok_Value vTb = 1.0f;
            uiCode = Gorv_Clipper::ClipLinePara(kA, kB, vTa, vTb);
            if (uiCode & Gorv_Clipper::CF_CLIPPED)
            {
                const Vok_Value vDw = vToWidth - vFromWidth;
                const Vok_Value vWidth0 = vFromWidth;
                if (vTb < 1.0f)
                    vToWidth = vWidth0 + vTb * vDw;
                if (vTa > 0.0f)
                    vFromWidth = vWidth0 + vTa * vDw;
                // The round caps take the widths at the clipped ends.
                if (!bNarrowed)
                {
                    vStartWidth = vFromWidth;
                    vEndWidth = vToWidth;
                }
            }
            // This path has no overflow test of its own; a thin line whose
            // antialiasing fringe may reach past the clip rectangle takes the
            // loop that tests every pixel.
            if (bThin && (uiCode & Gorv_Clipper::CF_VIS))
            {
                const Vok_Value vMargin =
                    (ulFlags & Gorv_LF_HQ_AA) ? 5.0f : ((ulFlags & Gorv_LF_ANTIALIAS) ? 3.0f : 1.0f);
                if (NearBorder(kA, vXmin, vYmin, vXmax, vYmax, vMargin) ||
                    NearBorder(kB, vXmin, vYmin, vXmax, vYmax, vMargin))
                    uiCode |= Gorv_Clipper::CF_OVERFLOW;
            }
        }
        else if (ulFlags & Gorv_LF_HQ_AA)
        {
            Gorv_Clipper::SetOverFlowMargin(5.0f);
            uiCode = Gorv_Clipper::ClipLine(kA, kB, true, -4.0f, -4.0f, 4.0f, 4.0f);
        }
        else if (ulFlags & Gorv_LF_ANTIALIAS)
        {
            Gorv_Clipper::SetOverFlowMargin(3.0f);
            uiCode = Gorv_Clipper::ClipLine(kA, kB, true, -2.0f, -2.0f, 2.0f, 2.0f);
        }
        else
        {
            Gorv_Clipper::SetOverFlowMargin(1.0f);
            uiCode = Gorv_Clipper::ClipLine(kA, kB, true, -1.0f, -1.0f, 1.0f, 1.0f);
        }
        if (!(uiCode & Gorv_Clipper::CF_VIS))
            return;
        if (bThin)
        {
            ThinLineClipped(pBitmap, kA, kB, kColor, ulFlags, &kPattern, vXmax, vYmax, vXmin, vYmin, uiCode);
            return;
        }
        WideLineInBounds(pBitmap, kA, kB, kColor, vFromWidth, vToWidth, ulFlags | 0x45000000u, &kPattern, kXSpans,
                         kYSpans);
    }

    // Round caps at the caller's end points.
    if (ulFlags & Gorv_LF_ROUND_START)
        DrawDot(pBitmap, kStart.x, kStart.y, vStartWidth * 0.5f, kColor, ulFlags & 0xF0000u);
    if (ulFlags & Gorv_LF_ROUND_END)
        DrawDot(pBitmap, kEnd.x, kEnd.y, vEndWidth * 0.5f, kColor, ulFlags & 0xF0000u);
}

#endif
