// The set-up of every rotated blit: the destination quadrilateral as a left and
// a right chain of edges clipped to the destination's rows, and the texture
// steps per destination pixel and per row.
#include "Gorv_RotBlit.h"

#include <cmath>

#include "Vok_Math.h"

namespace
{
// The smallest scale factor drawn, 16.16.
const Vok_Fixed cfixMinStretch = 656;

// A float as 16.16, truncated toward zero; false when it does not fit (NaN
// included).
bool ToFixed(Vok_Value v, Vok_Fixed& rfx)
{
    // Scaling by 65536 gives the 16.16 value; for example, 1.5 becomes 98304. The range test is
    // negated so that a NaN, for which every comparison is false, also returns false.
    const Vok_Value vScaled = v * 65536.0f;
    if (!(vScaled > -2147483648.0f && vScaled < 2147483648.0f))
        return false;
    rfx = (Vok_Fixed)vScaled;
    return true;
}

struct Point
{
    Vok_Fixed x, y;
};

// Corner chains, slopes and texture row steps of one orientation.
struct Orientation
{
    // l and r list the corners of the left and right chains, from top to bottom. leftSlope and
    // rightSlope choose each segment's x step per row from ny. leftStep chooses its texture step
    // from aStep. bottom is the lowest corner.
    int l[3];
    int leftSlope[2];   // index into ny
    int leftStep[2];    // 0: (avu00, 0), 1: (0, avu11)
    int r[3];
    int rightSlope[2];
    int bottom;
};

// kCodes02 serves codes 0 and 2 (cos >= 0, sin >= 0). At angle 0, corner 0 is the top left. The
// left chain runs 0, 2, 3 and the right chain 0, 1, 3; the horizontal segments 2 to 3 and 1 to 3
// are later skipped.
const Orientation kCodes02 = {{0, 2, 3}, {1, 0}, {1, 0}, {0, 1, 3}, {0, 1}, 3};
const Orientation kCode4 = {{1, 0, 2}, {0, 1}, {0, 1}, {1, 3, 2}, {1, 0}, 2};
const Orientation kCodes9 = {{2, 3, 1}, {0, 1}, {0, 1}, {2, 0, 1}, {1, 0}, 1};
const Orientation kCode13 = {{3, 1, 0}, {1, 0}, {1, 0}, {3, 2, 0}, {0, 1}, 0};
} // namespace

bool Gorv_RotBlitParam::RotBlitCalc(Gorv_Bitmap* pkDst, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                    Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                                    Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                                    Vok_Value vRotPosY, Gorv_RotBlitEdgeLeft* pEdgesLeft,
                                    Gorv_RotBlitEdgeRight* pEdgesRight, Vok_Int& iEdgeCntLeft,
                                    Vok_Int& iEdgeCntRight, Vok_Int& iEy, Vok_Fixed& fixAU, Vok_Fixed& fixAV)
{
    Vok_Fixed fixStretchX, fixStretchY, fixRotPosX, fixRotPosY, fixSin, fixCos, fixDstX, fixDstY;
    if (!ToFixed(vStretchX, fixStretchX) || !ToFixed(vStretchY, fixStretchY) || !ToFixed(vRotPosX, fixRotPosX) ||
        !ToFixed(vRotPosY, fixRotPosY) || !ToFixed(Vok_FltSin_Default(vAngle), fixSin) ||
        !ToFixed(Vok_FltCos_Default(vAngle), fixCos) || !ToFixed(vDstX, fixDstX) || !ToFixed(vDstY, fixDstY))
        return false;
    // 656 / 65536 is about 0.01. A negative stretch also fails this test.
    if (fixStretchY < cfixMinStretch || fixStretchX < cfixMinStretch)
        return false;
    // An empty rectangle, or a scaled size or source corner outside the 16.16
    // range, draws nothing.
    if (uiWidth == 0 || uiHeight == 0 || uiSrcX + (unsigned long long)uiWidth > 32767 ||
        uiSrcY + (unsigned long long)uiHeight > 32767 ||
        (long long)uiWidth * fixStretchX > 0x7FFF0000LL || (long long)uiHeight * fixStretchY > 0x7FFF0000LL)
        return false;
    // Uses the same rule as Gorv_RotBlitWalk::Init, so a rectangle narrower or lower than 2 pixels
    // samples nearest.
    const bool bBilinear = (ulFlags & Gorv_Bitmap::BLIT_BILINEAR) != 0 && uiWidth >= 2 && uiHeight >= 2;

    // ny holds the x change per destination row along each edge direction: ny[0] = cos/sin for the
    // rotated x edge, ny[1] = -sin/cos for the rotated y edge. It stays 0 when the divisor is 0,
    // because such an edge is horizontal and gets skipped.
    Vok_Fixed ny[2] = {0, 0};
    if (fixSin != 0)
        ny[0] = Vok_FixDiv_RZA1H(fixCos, fixSin);
    if (fixCos != 0)
        ny[1] = Vok_FixDiv_RZA1H(-fixSin, fixCos);
    // These products fit in a Vok_Fixed because of the range checks above. For example, width 100
    // at stretch 1.5 gives 9830400, which is 150.0.
    const Vok_Fixed W = (Vok_Fixed)(uiWidth * (Vok_UInt)fixStretchX);
    const Vok_Fixed H = (Vok_Fixed)(uiHeight * (Vok_UInt)fixStretchY);
    // The texture step per destination pixel is 1/stretch. When bilinear, it is scaled by (w-1)/w
    // so the last sample lands on column w-1 and keeps a right neighbour. For example, width 4
    // gives a factor of 49152 (0.75).
    Vok_Fixed fixStepX = Vok_FixDiv_RZA1H(0x10000, fixStretchX);
    Vok_Fixed fixStepY = Vok_FixDiv_RZA1H(0x10000, fixStretchY);
    if (bBilinear)
    {
        fixStepX = Vok_FixMul_RZA1H(fixStepX, (Vok_Fixed)(((uiWidth - 1) << 16) / uiWidth));
        fixStepY = Vok_FixMul_RZA1H(fixStepY, (Vok_Fixed)(((uiHeight - 1) << 16) / uiHeight));
    }
    // These are the texture steps per destination row along an edge. Following the rotated x edge,
    // v grows by stepX/sin; following the rotated y edge, u grows by stepY/cos.
    Vok_Fixed avu00 = 0, avu11 = 0;
    if (fixSin != 0)
        avu00 = Vok_FixMul_RZA1H(Vok_FixDiv_RZA1H(0x10000, fixSin), fixStepX);
    if (fixCos != 0)
        avu11 = Vok_FixMul_RZA1H(Vok_FixDiv_RZA1H(0x10000, fixCos), fixStepY);

    // E and F are the scaled source x and y sides after rotation. p[0] is placed so that the
    // rotation point lands on the destination point. That point is given relative to the
    // rectangle, with 1 meaning its full width or height.
    const Point E = {Vok_FixMul_RZA1H(fixCos, W), Vok_FixMul_RZA1H(fixSin, W)};
    const Point F = {Vok_FixMul_RZA1H(-fixSin, H), Vok_FixMul_RZA1H(H, fixCos)};
    Point p[4];
    p[0].x = fixDstX - Vok_FixMul_RZA1H(fixRotPosX, E.x) - Vok_FixMul_RZA1H(fixRotPosY, F.x);
    p[0].y = fixDstY - Vok_FixMul_RZA1H(E.y, fixRotPosX) - Vok_FixMul_RZA1H(F.y, fixRotPosY);
    p[1] = {p[0].x + E.x, p[0].y + E.y};
    p[2] = {p[0].x + F.x, p[0].y + F.y};
    p[3] = {p[2].x + E.x, p[2].y + E.y};

    // These are the texture coordinates of the four corners (v column, u row). The far corners
    // stop just short of the next column. For example, uiSrcX 10 and width 4 give (14<<16)-1, or
    // (13<<16)-1 when bilinear.
    Vok_Fixed vu[4][2];
    vu[0][0] = (Vok_Fixed)(uiSrcX << 16);
    vu[0][1] = (Vok_Fixed)(uiSrcY << 16);
    vu[1][0] = bBilinear ? (Vok_Fixed)(((uiSrcX + uiWidth - 1) << 16) - 1) : (Vok_Fixed)(((uiSrcX + uiWidth) << 16) - 1);
    vu[1][1] = vu[0][1];
    vu[2][0] = vu[0][0];
    vu[2][1] = bBilinear ? (Vok_Fixed)(((uiSrcY + uiHeight - 1) << 16) - 1)
                         : (Vok_Fixed)(((uiSrcY + uiHeight) << 16) - 1);
    vu[3][0] = vu[1][0];
    vu[3][1] = vu[2][1];

    // Bits 9 mark cos < 0, 2 mark sin > 0 and 4 mark sin < 0. The possible codes are therefore 0,
    // 2, 4, 9, 11 and 13; codes 9 and 11 share kCodes9.
    const int iCode = (fixCos < 0 ? 9 : 0) | (fixSin > 0 ? 2 : 0) | (fixSin < 0 ? 4 : 0);
    const Orientation& o = iCode == 4 ? kCode4 : iCode == 13 ? kCode13 : (iCode & 8) ? kCodes9 : kCodes02;
    // The bottom corner's row is the exclusive end row. fixAV and fixAU are the texture steps per
    // destination pixel along x.
    iEy = p[o.bottom].y >> 16;
    fixAV = fixCos;
    fixAU = -fixSin;

    const Vok_Int iClipMinY = (Vok_Int)pkDst->GetClipMinY();
    // One is added to make the clip bottom exclusive, matching iEy.
    const Vok_Int iClipMaxY = (Vok_Int)pkDst->GetClipMaxY() + 1;
    if (iEy < iClipMinY)
        return false;
    if (iEy > iClipMaxY)
        iEy = iClipMaxY;
    fixAV = Vok_FixMul_RZA1H(fixAV, fixStepX);
    fixAU = Vok_FixMul_RZA1H(fixAU, fixStepY);

    const Vok_Fixed aStep[2][2] = {{avu00, 0}, {0, avu11}};
    iEdgeCntLeft = 0;
    // A segment is skipped when it is horizontal, starts at or below the clip bottom, or ends at
    // or above the clip top.
    for (int j = 0; j < 2; ++j)
    {
        const int a = o.l[j], b = o.l[j + 1];
        const Vok_Int sy = p[a].y >> 16, ey = p[b].y >> 16;
        if (sy == ey || sy >= iClipMaxY || ey <= iClipMinY)
            continue;
        // This equals 0xFFFF minus the corner's fraction of a row. For example, y = 10.25 gives
        // 0xBFFF, about 0.75. x, v and u are advanced along the edge by that amount.
        const Vok_Fixed fixFrac = (~p[a].y) & 0xFFFF;
        Gorv_RotBlitEdgeLeft& e = pEdgesLeft[iEdgeCntLeft++];
        e.dx = ny[o.leftSlope[j]];
        e.dv = aStep[o.leftStep[j]][0];
        e.du = aStep[o.leftStep[j]][1];
        e.sx = p[a].x + Vok_FixMul_RZA1H(fixFrac, e.dx);
        e.y1 = sy;
        e.v = vu[a][0] + Vok_FixMul_RZA1H(e.dv, fixFrac);
        e.u = vu[a][1] + Vok_FixMul_RZA1H(e.du, fixFrac);
        // A segment starting above the clip is advanced by d whole rows. The arithmetic is
        // unsigned, so a wrap stays defined. For example, sy = -3 with clip top 0 gives d = 3.
        if (sy < iClipMinY)
        {
            const Vok_UInt d = (Vok_UInt)(iClipMinY - sy);
            e.sx = (Vok_Fixed)((Vok_UInt)e.sx + d * (Vok_UInt)e.dx);
            e.v = (Vok_Fixed)((Vok_UInt)e.v + d * (Vok_UInt)e.dv);
            e.u = (Vok_Fixed)((Vok_UInt)e.u + d * (Vok_UInt)e.du);
            e.y1 = iClipMinY;
        }
    }
    iEdgeCntRight = 0;
    for (int j = 0; j < 2; ++j)
    {
        // The right chain needs only x, since texture coordinates come from the left edge.
        const int a = o.r[j], b = o.r[j + 1];
        const Vok_Int sy = p[a].y >> 16, ey = p[b].y >> 16;
        if (sy == ey || sy >= iClipMaxY || ey <= iClipMinY)
            continue;
        const Vok_Fixed fixFrac = (~p[a].y) & 0xFFFF;
        Gorv_RotBlitEdgeRight& e = pEdgesRight[iEdgeCntRight++];
        e.dx = ny[o.rightSlope[j]];
        e.sx = p[a].x + Vok_FixMul_RZA1H(fixFrac, e.dx);
        e.y1 = sy;
        if (sy < iClipMinY)
        {
            e.sx = (Vok_Fixed)((Vok_UInt)e.sx + (Vok_UInt)(iClipMinY - sy) * (Vok_UInt)e.dx);
            e.y1 = iClipMinY;
        }
    }
    // Both chains need an edge for any row to be spanned.
    return iEdgeCntLeft != 0 && iEdgeCntRight != 0;
}

bool Gorv_RotBlitWalk::Init(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDst, Vok_UInt uiWidth,
                            Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY,
                            Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                            Vok_Value vRotPosX, Vok_Value vRotPosY)
{
    // The rectangle must lie inside the source and the alpha bitmap, all with
    // pixels.
    if (pkSrc->GetData() == nullptr || pkDst->GetData() == nullptr || uiWidth == 0 || uiHeight == 0 ||
        uiSrcX + (unsigned long long)uiWidth > pkSrc->GetWidth() ||
        uiSrcY + (unsigned long long)uiHeight > pkSrc->GetHeight())
        return false;
    // A given alpha bitmap must also hold pixels and cover the rectangle.
    if (pkAlpha != nullptr &&
        (pkAlpha->GetData() == nullptr || uiSrcX + (unsigned long long)uiWidth > pkAlpha->GetWidth() ||
         uiSrcY + (unsigned long long)uiHeight > pkAlpha->GetHeight()))
        return false;
    m_bBilinear = (ulFlags & Gorv_Bitmap::BLIT_BILINEAR) != 0 && uiWidth >= 2 && uiHeight >= 2;
    // Samples stay inside the source rectangle's bitmaps (the smaller of source
    // and alpha bitmap), the bilinear block with its neighbours.
    Vok_UInt uiW = pkSrc->GetWidth(), uiH = pkSrc->GetHeight();
    if (pkAlpha != nullptr)
    {
        uiW = uiW < pkAlpha->GetWidth() ? uiW : pkAlpha->GetWidth();
        uiH = uiH < pkAlpha->GetHeight() ? uiH : pkAlpha->GetHeight();
    }
    // For example, a 64-pixel-wide bitmap gives column limit 62 when bilinear, so column 63 stays
    // readable as the right neighbour.
    m_iMaxCol = (Vok_Int)uiW - (m_bBilinear ? 2 : 1);
    m_iMaxRow = (Vok_Int)uiH - (m_bBilinear ? 2 : 1);
    const Vok_Flag ulSetupFlags = m_bBilinear ? ulFlags : (ulFlags & ~(Vok_Flag)Gorv_Bitmap::BLIT_BILINEAR);
    // The outputs are zeroed first because RotBlitCalc can return false before it writes them. Run
    // then finds no edges.
    m_iEy = m_iEdgeCntLeft = m_iEdgeCntRight = 0;
    m_fixAU = m_fixAV = 0;
    return Gorv_RotBlitParam::RotBlitCalc(pkDst, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle,
                                          ulSetupFlags, vStretchX, vStretchY, vRotPosX, vRotPosY, m_aEdgesLeft,
                                          m_aEdgesRight, m_iEdgeCntLeft, m_iEdgeCntRight, m_iEy, m_fixAU, m_fixAV);
}
