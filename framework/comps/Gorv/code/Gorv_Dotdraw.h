// Filled circles of one colour, plain or antialiased. Dots of radius up to one
// pixel are one pixel, or antialiased two or four pixels weighted by the
// centre's fractions through the gamma ramp. Larger dots are filled row by
// row over their clipped bounding box: a quadratic of the pixel position,
// stepped with forward differences, approximates how far each pixel lies
// inside the edge; full runs in the middle of a row are written at once.
// Included by Gorv_Linedraw.h.
#ifndef GORV_DOTDRAW_H
#define GORV_DOTDRAW_H

#include <cmath>

namespace Gorv_DotDraw
{
// Centres and radii beyond this draw nothing: every box and step of a dot
// then stays inside the 32-bit range.
const Vok_Value vMaxCoordinate = 16777216.0f;

// One pixel of the dot at full coverage: written, or with bMustBlendAA
// blended at 255 so that the colour's own alpha applies.
template <class P1, class P2, class A1, bool bBlend>
inline void Full(P2 pxAt, P1 pxColor)
{
    if (bBlend)
        A1::BlendPixelSrcAlpha(pxAt, pxColor, 255);
    else
        A1::PutPixel(pxAt, pxColor);
}

// The row state of a large dot: the value F at the current pixel and its step.
struct Row
{
    Vok_Fixed fxLen1;
    Vok_Fixed fxLen2;
    Vok_Fixed fxL3;

    void Step()
    {
        fxLen1 = Gorv_LineMath::Add(fxLen1, fxLen2);
        fxLen2 = Gorv_LineMath::Add(fxLen2, fxL3);
    }
    // n pixels on, in closed form.
    void Skip(Vok_Int n)
    {
        const int64_t lTri = (int64_t)n * (n - 1) / 2;
        fxLen1 = (Vok_Fixed)(uint32_t)((int64_t)fxLen1 + (int64_t)fxL3 * lTri + (int64_t)n * fxLen2);
        fxLen2 = (Vok_Fixed)(uint32_t)((int64_t)fxLen2 + (int64_t)n * fxL3);
    }
};
} // namespace Gorv_DotDraw

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::DrawDot(Gorv_Bitmap* pkDest, Vok_Value vCenterX, Vok_Value vCenterY,
                                                      Vok_Value vRadius, Gorv_Color kColor, Vok_Flag uiFlag)
{
    using namespace Gorv_LineMath;
    using Gorv_DotDraw::Full;
    if (!Finite(vCenterX) || !Finite(vCenterY) || !Finite(vRadius))
        return;
    if (fabsf(vCenterX) > Gorv_DotDraw::vMaxCoordinate || fabsf(vCenterY) > Gorv_DotDraw::vMaxCoordinate ||
        vRadius > Gorv_DotDraw::vMaxCoordinate)
        return;
    if (pkDest->GetData() == nullptr || pkDest->GetWidth() == 0 || pkDest->GetHeight() == 0)
        return;
    const P1 pxColor = A1::ColorToPixel(kColor);
    const Vok_Int iClipMinX = (Vok_Int)pkDest->GetClipMinX();
    const Vok_Int iClipMinY = (Vok_Int)pkDest->GetClipMinY();
    const Vok_Int iClipMaxX = (Vok_Int)pkDest->GetClipMaxX();
    const Vok_Int iClipMaxY = (Vok_Int)pkDest->GetClipMaxY();

    if (vRadius <= 1.0f)
    {
        const Vok_Int iPosX = (Vok_Int)vCenterX;
        const Vok_Int iPosY = (Vok_Int)vCenterY;
        if (iPosX < iClipMinX || iPosX > iClipMaxX || iPosY < iClipMinY || iPosY > iClipMaxY)
            return;
        P2 pxAt;
        A1::GetOffset(pkDest, iPosX, iPosY, pxAt);
        if (!(uiFlag & Gorv_Bitmap::DOT_ANTIALIAS))
        {
            A1::PutPixel(pxAt, pxColor);
            return;
        }
        const Vok_UInt uiAlphaX = (Vok_UInt)(ToFixed(vCenterX) >> 8) & 0xFF;
        const Vok_UInt uiAlphaY = (Vok_UInt)(ToFixed(vCenterY) >> 8) & 0xFF;
        const Vok_UByte* G = g_Gorv_ubGammaRamp;
        // Neighbours are drawn only strictly before the clip maximum.
        const bool bRight = iPosX + 1 < iClipMaxX;
        const bool bBelow = iPosY + 1 < iClipMaxY;
        if (uiAlphaX == 0 && uiAlphaY == 0)
        {
            Full<P1, P2, A1, bMustBlendAA>(pxAt, pxColor);
        }
        else if (uiAlphaY == 0)
        {
            A1::BlendPixelSrcAlpha(pxAt, pxColor, G[255 - uiAlphaX]);
            if (bRight)
            {
                A1::IncX(pkDest, pxAt);
                A1::BlendPixelSrcAlpha(pxAt, pxColor, G[uiAlphaX]);
            }
        }
        else if (uiAlphaX == 0)
        {
            A1::BlendPixelSrcAlpha(pxAt, pxColor, G[255 - uiAlphaY]);
            if (bBelow)
            {
                A1::IncY(pkDest, pxAt);
                A1::BlendPixelSrcAlpha(pxAt, pxColor, G[uiAlphaY]);
            }
        }
        else
        {
            const Vok_UInt x = uiAlphaX;
            const Vok_UInt y = uiAlphaY;
            A1::BlendPixelSrcAlpha(pxAt, pxColor, G[(((255 - x) * (255 - y)) >> 8) & 0xFF]);
            if (bRight)
            {
                P2 pxRight = pxAt;
                A1::IncX(pkDest, pxRight);
                A1::BlendPixelSrcAlpha(pxRight, pxColor, G[((x * (255 - y)) >> 8) & 0xFF]);
                if (bBelow)
                {
                    P2 pxBelowRight = pxRight;
                    A1::IncY(pkDest, pxBelowRight);
                    A1::BlendPixelSrcAlpha(pxBelowRight, pxColor, G[((x * y) >> 8) & 0xFF]);
                    P2 pxBelow = pxAt;
                    A1::IncY(pkDest, pxBelow);
                    A1::BlendPixelSrcAlpha(pxBelow, pxColor, G[((y * (255 - x)) >> 8) & 0xFF]);
                }
            }
        }
        return;
    }

    // The adjusted radius.
    Vok_Value vIR;
    if (uiFlag & Gorv_Bitmap::DOT_HQAA)
    {
        if (vRadius < 6.0f)
        {
            uiFlag &= ~(Vok_Flag)Gorv_Bitmap::DOT_HQAA;
            vIR = vRadius + 0.25f;
        }
        else
            vIR = vRadius + 0.5f;
    }
    else if (uiFlag & Gorv_Bitmap::DOT_ANTIALIAS)
        vIR = vRadius + 0.25f;
    else
    {
        vIR = vRadius + 0.5f;
        if (vIR < 1.5f)
            vIR = 1.5f;
    }

    // The bounding box, clipped.
    const Vok_Int iRadius = (Vok_Int)ceilf(vIR);
    Vok_Int iMinX = (Vok_Int)(vCenterX - vIR);
    Vok_Int iMinY = (Vok_Int)(vCenterY - vIR);
    Vok_Int iWidth = 2 * iRadius + 1;
    Vok_Int iHeight = iWidth;
    Vok_Int iXOffset = 0;
    Vok_Int iYOffset = 0;
    if (iMinX < iClipMinX)
    {
        iXOffset = iClipMinX - iMinX;
        iWidth -= iXOffset;
        iMinX = iClipMinX;
    }
    if (iMinY < iClipMinY)
    {
        iYOffset = iClipMinY - iMinY;
        iHeight -= iYOffset;
        iMinY = iClipMinY;
    }
    if ((int64_t)iMinX + iWidth > iClipMaxX)
        iWidth = iClipMaxX - iMinX + 1;
    if ((int64_t)iMinY + iHeight > iClipMaxY)
        iHeight = iClipMaxY - iMinY + 1;
    if (iWidth <= 0 || iHeight <= 0)
        return;

    // The coverage function at the box's first pixel and its differences.
    const Vok_Value vEx = vCenterX - vIR;
    const Vok_Value vEy = vCenterY - vIR;
    const Vok_Value vXf = vEx < 0.0f ? (vEx - ceilf(vEx)) * 0.5f : (vEx - floorf(vEx)) * 0.5f;
    const Vok_Value vYf = vEy < 0.0f ? (vEy - ceilf(vEy)) * 0.5f : (vEy - floorf(vEy)) * 0.5f;
    const Vok_Value q = 1.0f / (vIR + vIR);
    Vok_Fixed fxLx1 = Sub(Mul32(2, ToFixed(2.0f * (-(q * (vXf * vXf))) - vXf)), ToFixed(vIR) / 2);
    Vok_Fixed fxLy1 = Mul32(2, ToFixed(2.0f * (-(q * (vYf * vYf))) - vYf));
    Vok_Fixed fxLx2 = ToFixed(1.0f - q * (1.0f - 4.0f * vXf));
    Vok_Fixed fxLy2 = ToFixed(1.0f - q * (1.0f - 4.0f * vYf));
    Vok_Fixed fxL3 = Mul32(2, ToInt(-(q * 65536.0f)));

    // Columns and rows cut off at the left and top, skipped in closed form.
    if (iXOffset > 0)
    {
        Gorv_DotDraw::Row kSkip = {fxLx1, fxLx2, fxL3};
        kSkip.Skip(iXOffset);
        fxLx1 = kSkip.fxLen1;
        fxLx2 = kSkip.fxLen2;
    }
    if (iYOffset > 0)
    {
        Gorv_DotDraw::Row kSkip = {fxLy1, fxLy2, fxL3};
        kSkip.Skip(iYOffset);
        fxLy1 = kSkip.fxLen1;
        fxLy2 = kSkip.fxLen2;
    }
    const bool bAA = (uiFlag & Gorv_Bitmap::DOT_ANTIALIAS) != 0;
    if (bAA && (uiFlag & Gorv_Bitmap::DOT_HQAA))
    {
        // A two-pixel edge ramp.
        fxLx1 >>= 1;
        fxLx2 >>= 1;
        fxLy1 >>= 1;
        fxLy2 >>= 1;
        fxL3 >>= 1;
    }

    P2 pxRow;
    A1::GetOffset(pkDest, iMinX, iMinY, pxRow);
    for (Vok_Int iRow = 0; iRow < iHeight; ++iRow)
    {
        Gorv_DotDraw::Row r = {Add(fxLx1, fxLy1), fxLx2, fxL3};
        P2 pxAt = pxRow;
        Vok_Int iCol = 0;
        if (bAA)
        {
            // Up to the first full pixel: the left edge.
            bool bRun = false;
            while (iCol < iWidth)
            {
                if (r.fxLen1 >= 0x10000)
                {
                    const Vok_Int iSpan = iWidth - 2 * iCol - iXOffset - 3;
                    if (iSpan > 1)
                    {
                        if (bMustBlendAA)
                        {
                            for (Vok_Int i = 0; i < iSpan; ++i, A1::IncX(pkDest, pxAt))
                                A1::BlendPixelSrcAlpha(pxAt, pxColor, 255);
                        }
                        else
                            A1::PutSpan(pxAt, pxColor, iSpan);
                        r.Skip(iSpan);
                        iCol += iSpan;
                        bRun = true;
                        break;
                    }
                    Full<P1, P2, A1, bMustBlendAA>(pxAt, pxColor);
                }
                else if (r.fxLen1 > 0)
                    A1::BlendPixelSrcAlpha(pxAt, pxColor, (Vok_UByte)((r.fxLen1 >> 8) & 0xFF));
                r.Step();
                A1::IncX(pkDest, pxAt);
                ++iCol;
            }
            // After the run: the right edge, up to the first uncovered pixel.
            if (bRun)
            {
                while (iCol < iWidth && r.fxLen1 > 0)
                {
                    if (r.fxLen1 >= 0x10000)
                        Full<P1, P2, A1, bMustBlendAA>(pxAt, pxColor);
                    else
                        A1::BlendPixelSrcAlpha(pxAt, pxColor, (Vok_UByte)((r.fxLen1 >> 8) & 0xFF));
                    r.Step();
                    A1::IncX(pkDest, pxAt);
                    ++iCol;
                }
            }
        }
        else
        {
            while (iCol < iWidth)
            {
                if (r.fxLen1 > 0x8000)
                {
                    const Vok_Int iSpan = iWidth - 2 * iCol - iXOffset - 3;
                    if (iSpan > 1)
                    {
                        A1::PutSpan(pxAt, pxColor, iSpan);
                        r.Skip(iSpan);
                        iCol += iSpan;
                        continue;
                    }
                    A1::PutPixel(pxAt, pxColor);
                }
                r.Step();
                A1::IncX(pkDest, pxAt);
                ++iCol;
            }
        }
        fxLy1 = Add(fxLy1, fxLy2);
        fxLy2 = Add(fxLy2, fxL3);
        A1::IncY(pkDest, pxRow);
    }
}

#endif
