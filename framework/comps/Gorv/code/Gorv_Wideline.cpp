// The wide-line set-up that every octant and span renderer shares.
#include "Gorv_Linedraw.h"

bool Gorv_WideSetup::Narrowed(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, Vok_Value& vStartWidth,
                              Vok_Value& vEndWidth)
{
    // In the direction it is drawn, from a start width of at least 1.
    const Vok_Value vDx = kEnd.x - kStart.x;
    const Vok_Value vDy = kEnd.y - kStart.y;
    const bool bFromEnd = (fabsf(vDy) >= fabsf(vDx) ? vDy : vDx) < 0.0f;
    const Vok_Value vFrom = bFromEnd ? vEndWidth : vStartWidth;
    const Vok_Value vTo = bFromEnd ? vStartWidth : vEndWidth;
    const Vok_Value vWidth = vFrom < 1.0f ? 1.0f : vFrom;
    if (!(vWidth + (vTo - vFrom) < 0.0f))
        return false;
    const Vok_Value t = vWidth / (vFrom - vTo);
    Gorv_Vector2& kTo = bFromEnd ? kStart : kEnd;
    const Gorv_Vector2& kFrom = bFromEnd ? kEnd : kStart;
    kTo = Gorv_Vector2(kFrom.x + t * (kTo.x - kFrom.x), kFrom.y + t * (kTo.y - kFrom.y));
    (bFromEnd ? vStartWidth : vEndWidth) = 0.0f;
    return true;
}

bool Gorv_WideSetup::Make(Vok_Value vStartMaj, Vok_Value vStartMin, Vok_Value vDeltaMaj, Vok_Value vDeltaMin,
                          Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags, bool bClip,
                          const Gorv_Line_clipRange& kMajClip, const Gorv_Line_clipRange& kMinClip)
{
    using Gorv_LineMath::ToFixed;
    Vok_Value vWidth = vStartWidth;
    if (vWidth < 1.0f)
        vWidth = 1.0f;
    const Vok_Value vWidthFactor = vDeltaWidth != 0.0f ? vDeltaWidth / vWidth : 0.0f;
    const Vok_Value vLen = sqrtf(vDeltaMaj * vDeltaMaj + vDeltaMin * vDeltaMin);
    if (!(vLen > 1e-4f))
        return false;
    if (ulFlags & Gorv_LF_PATTERN)
        eRaster = bClip ? PATTERN_CLIP : PATTERN;
    else if (bClip)
        eRaster = SHORT_CLIP;
    else
        // Both ends cut every span of a line shorter than its larger width.
        eRaster = vWidth > vLen || vWidth + vDeltaWidth > vLen ? SHORT : LONG;
    const Vok_Value vInvLen = 1.0f / vLen;
    const Vok_Value vNormalMaj = vDeltaMaj * vInvLen;
    const Vok_Value vNormalMin = vDeltaMin * vInvLen;
    const Vok_Value vIncMin = vDeltaMaj > 0.1f ? vDeltaMin / vDeltaMaj : 0.0f;
    kPos.fxStartMaj = ToFixed(vStartMaj);
    kPos.fxStartMin = ToFixed(vStartMin);
    kPos.fxDeltaMaj = ToFixed(vDeltaMaj);
    kPos.fxDeltaMin = ToFixed(vDeltaMin);
    kPos.fxNormalMaj = ToFixed(vNormalMaj);
    kPos.fxNormalMin = ToFixed(vNormalMin);
    kPos.fxLen = ToFixed(vLen);
    if (bClip)
    {
        kPos.kMajClip = kMajClip;
        kPos.kMinClip = kMinClip;
    }
    else
    {
        kPos.kMajClip.fxMin = kPos.kMajClip.fxMax = 0;
        kPos.kMinClip.fxMin = kPos.kMinClip.fxMax = 0;
    }
    fxIncMin = ToFixed(vIncMin);
    fxWidth = ToFixed(vWidth);
    fxWidthFactor = ToFixed(vWidthFactor);
    return true;
}

void Gorv_WideSetup::Inner(octantData& kPos, Vok_Fixed fxIncMin, Vok_Fixed fxLineWidth, Vok_Fixed fxWidthFactor,
                           Vok_Flag ulFlags, rasterData& kData)
{
    using namespace Gorv_LineMath;
    // Half the width along the line's unit vector.
    const Vok_Fixed fxHalf = fxLineWidth / 2;
    const Vok_Fixed fxEdgeMaj = Vok_FixMul_RZA1H(fxHalf, kPos.fxNormalMaj);
    const Vok_Fixed fxEdgeMin = Vok_FixMul_RZA1H(fxHalf, kPos.fxNormalMin);
    Vok_Fixed fxAbsMin = fxEdgeMin < 0 ? Sub(0, fxEdgeMin) : fxEdgeMin;

    // End treatment: push the ends outwards by an eighth or a quarter of the
    // width, or move the end one pixel along the line.
    if ((ulFlags & Gorv_LF_WIDE_S) && (ulFlags & Gorv_LF_WIDE_2))
    {
        kPos.fxStartMaj = Sub(kPos.fxStartMaj, fxEdgeMaj >> 2);
        kPos.fxStartMin = Sub(kPos.fxStartMin, fxEdgeMin >> 2);
        kPos.fxDeltaMaj = Add(kPos.fxDeltaMaj, fxEdgeMaj >> 1);
        kPos.fxDeltaMin = Add(kPos.fxDeltaMin, fxEdgeMin >> 1);
        kPos.fxLen = Add(kPos.fxLen, fxLineWidth >> 2);
        if (fxWidthFactor != 0)
        {
            kPos.fxDeltaMaj = Add(kPos.fxDeltaMaj, MulShort(fxWidthFactor, fxEdgeMaj >> 2));
            kPos.fxLen = Add(kPos.fxLen, MulShort(fxWidthFactor, fxLineWidth >> 3));
        }
    }
    else if (ulFlags & Gorv_LF_WIDE_S)
    {
        kPos.fxStartMaj = Sub(kPos.fxStartMaj, fxEdgeMaj >> 1);
        kPos.fxStartMin = Sub(kPos.fxStartMin, fxEdgeMin >> 1);
        kPos.fxDeltaMaj = Add(kPos.fxDeltaMaj, fxEdgeMaj);
        kPos.fxDeltaMin = Add(kPos.fxDeltaMin, fxEdgeMin);
        kPos.fxLen = Add(kPos.fxLen, fxLineWidth >> 1);
        if (fxWidthFactor != 0)
        {
            kPos.fxDeltaMaj = Add(kPos.fxDeltaMaj, MulShort(fxWidthFactor, fxEdgeMaj >> 1));
            kPos.fxLen = Add(kPos.fxLen, MulShort(fxWidthFactor, fxLineWidth >> 2));
        }
    }
    else
    {
        kPos.fxDeltaMaj = Add(kPos.fxDeltaMaj, kPos.fxNormalMaj);
        kPos.fxDeltaMin = Add(kPos.fxDeltaMin, kPos.fxNormalMin);
    }

    const Vok_Fixed fxEnd = Add(kPos.fxStartMaj, kPos.fxDeltaMaj);
    kData.fxSpan = Add(fxEdgeMaj, MulShort(fxEdgeMin, fxIncMin));
    // A width change spreads linearly over the major extent (none when that
    // extent has shrunk to nothing).
    const Vok_Fixed fxSpanChange = Vok_FixMul_RZA1H(fxWidthFactor, kData.fxSpan);
    kData.fxSpanInc =
        (fxWidthFactor != 0 && kPos.fxDeltaMaj != 0) ? Vok_FixDiv_RZA1H(fxSpanChange, kPos.fxDeltaMaj) : 0;
    // It stops growing at the wider end.
    kData.fxSpanMax = fxSpanChange > 0 ? Add(kData.fxSpan, fxSpanChange) : kData.fxSpan;
    const Vok_Fixed fxOutMaj = Sub(kPos.fxStartMaj, fxAbsMin);
    const Vok_Fixed fxOutMin = Sub(kPos.fxStartMin, MulShort(fxAbsMin, fxIncMin));
    kData.fxPosMaj = Floor(Add(fxOutMaj, 0x7FFF));
    const Vok_Fixed fxOffsetMaj = Sub(kData.fxPosMaj, fxOutMaj);
    // The end corners lie as far off the centre line as the end is wide. The
    // spans of a tapered line are those of its wider end where they stop
    // being cut by its narrow end, so both ends cut them while they are within
    // the wider end's reach of either end.
    Vok_Fixed fxAbsMax = fxAbsMin;
    if (fxWidthFactor != 0)
        fxAbsMin = Add(fxAbsMin, Vok_FixMul_RZA1H(fxWidthFactor, fxAbsMin));
    if (fxAbsMin > fxAbsMax)
        fxAbsMax = fxAbsMin;
    kData.fxMid1Maj = Add(Floor(Add(kPos.fxStartMaj, fxAbsMax)), 0x10000);
    kData.fxIncMin = fxIncMin;
    kData.fxMid2Maj = Floor(Sub(fxEnd, fxAbsMax));
    kData.fxEndMaj = Add(fxEnd, fxAbsMin);
    Vok_Fixed fxPosMin = Add(fxOutMin, Vok_FixMul_RZA1H(fxIncMin, fxOffsetMaj));
    if (!(ulFlags & Gorv_LF_HQ_AA))
        fxPosMin = Add(fxPosMin, 0x8000);
    else if (ulFlags & Gorv_LF_AA_CLIP_END_PART_CORRECTION)
        fxPosMin = Add(fxPosMin, 0x8000);
    kData.fxPosMin = fxPosMin;
}

bool Gorv_WideSetup::Inside(const Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                            Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags)
{
    Vok_Value vDx = kEnd.x - kStart.x;
    Vok_Value vDy = kEnd.y - kStart.y;
    const Vok_Value vLen = sqrtf(vDx * vDx + vDy * vDy);
    if (!(vLen > 1e-4f))
        return true;
    // In the direction it is drawn, from a start width of at least 1; a
    // tapered line spreads its width change over its whole span walk, so it
    // counts with its larger width all along.
    const Gorv_Vector2* pkFrom = &kStart;
    const Gorv_Vector2* pkTo = &kEnd;
    if ((fabsf(vDy) >= fabsf(vDx) ? vDy : vDx) < 0.0f)
    {
        pkFrom = &kEnd;
        pkTo = &kStart;
        vDx = -vDx;
        vDy = -vDy;
        const Vok_Value v = vStartWidth;
        vStartWidth = vEndWidth;
        vEndWidth = v;
    }
    const Vok_Value vWidth = vStartWidth < 1.0f ? 1.0f : vStartWidth;
    const Vok_Value vWidthEnd = vWidth + (vEndWidth - vStartWidth);
    // A line narrowing below nothing is cut before it comes here; what is left
    // is a width that is not a number.
    if (!(vWidthEnd >= 0.0f))
        return false;
    const Vok_Value vHalf = (vWidth > vWidthEnd ? vWidth : vWidthEnd) * 0.5f;
    Vok_Value vPush = 0.0f, vPushEnd = 1.0f;
    if (ulFlags & Gorv_LF_WIDE_S)
        vPush = vPushEnd = vHalf * ((ulFlags & Gorv_LF_WIDE_2) ? 0.25f : 0.5f);
    const Vok_Value vUx = vDx / vLen, vUy = vDy / vLen;
    const Vok_Value vGrow = (ulFlags & Gorv_LF_HQ_AA) ? 1.5f : 1.0f;
    const Vok_Value vAcrossX = vHalf * fabsf(vUy) + vGrow, vAcrossY = vHalf * fabsf(vUx) + vGrow;
    const Vok_Value vX1 = pkFrom->x - vPush * vUx, vX2 = pkTo->x + vPushEnd * vUx;
    const Vok_Value vY1 = pkFrom->y - vPush * vUy, vY2 = pkTo->y + vPushEnd * vUy;
    // The whole pixels from the least value rounded up to the greatest
    // rounded down.
    return (vX1 < vX2 ? vX1 : vX2) - vAcrossX > -1.0f && (vY1 < vY2 ? vY1 : vY2) - vAcrossY > -1.0f &&
           (vX1 < vX2 ? vX2 : vX1) + vAcrossX < (Vok_Value)pBitmap->GetWidth() &&
           (vY1 < vY2 ? vY2 : vY1) + vAcrossY < (Vok_Value)pBitmap->GetHeight();
}

namespace
{
// The extreme pixels one span of the walk writes, as its renderer writes
// them: iKind 0 a whole span (RenderSpan), 1 a span cut by one end
// (RenderSpanEdge: pixels at a distance above 0), 2 a span cut by both
// (RenderSpan2Edge and the pattern spans: distances above 0 and at most
// fxDist2). False when one lies outside iMajSize x iMinSize.
struct Reach
{
    Vok_Int iMajSize, iMinSize;
    bool bAA, bHQ;
    Vok_Fixed fxDist2;

    bool Span(Vok_Fixed p, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist, Vok_Fixed fxDistInc, int iKind) const
    {
        const Vok_Int i1 = a >> 16, i2 = b >> 16;
        Vok_Int iLast = i2;
        if (bAA && !(bHQ && iKind != 2))
        {
            if (i2 <= i1)
                return true;
        }
        else if (bHQ)
        {
            if (i2 < i1)
                return true;
            if (iKind == 0)
                iLast = i2 == i1 ? i1 : (i2 == i1 + 1 ? i1 + 1 : i2 + 1);
            else
                iLast = i2 >= i1 + 2 ? i2 + 1 : i1 + 1;
        }
        if (iLast < i1)
            return true;
        const Vok_Int iMaj = p >> 16;
        if (iKind == 0)
            return iMaj >= 0 && iMaj < iMajSize && i1 >= 0 && iLast < iMinSize;
        // The distance of pixel i, stepped in wrapping arithmetic as the
        // renderers step it.
        const uint32_t uiFirst =
            (uint32_t)fxDist - (uint32_t)Vok_FixMul_RZA1H((Vok_Fixed)((Vok_UInt)(a & 0xFFFF)), fxDistInc);
        Vok_Int iLo = i1, iHi = iLast;
        for (; iLo <= iLast; ++iLo)
            if (Written((Vok_Fixed)(uiFirst + (uint32_t)(iLo - i1) * (uint32_t)fxDistInc), iKind))
                break;
        if (iLo > iLast)
            return true;
        for (; iHi > iLo; --iHi)
            if (Written((Vok_Fixed)(uiFirst + (uint32_t)(iHi - i1) * (uint32_t)fxDistInc), iKind))
                break;
        return iMaj >= 0 && iMaj < iMajSize && iLo >= 0 && iHi < iMinSize;
    }
    bool Written(Vok_Fixed d, int iKind) const
    {
        return d > 0 && (iKind == 1 || Gorv_LineMath::Sub(fxDist2, d) >= 0);
    }
};
} // namespace

bool Gorv_WideSetup::SpansOnSurface(const rasterData& kData, Vok_Flag ulFlags, Vok_Int iMajSize,
                                    Vok_Int iMinSize) const
{
    // The last major pixel: a long line's start region runs to fxMid1Maj
    // (past the end on a line about as long as it is wide), its middle
    // before fxMid2Maj and its end region before fxEndMaj; the other
    // rasterisers run to fxEndMaj.
    const int64_t p0 = kData.fxPosMaj;
    // Whole pixels rounded down (the low bits cleared also below zero).
    int64_t pLast = (int64_t)kData.fxEndMaj - (kData.fxEndMaj & 0xFFFF);
    if (eRaster == LONG)
    {
        pLast = ((int64_t)kData.fxEndMaj - 1) - (((int64_t)kData.fxEndMaj - 1) & 0xFFFF);
        if ((int64_t)kData.fxMid2Maj - 0x10000 > pLast)
            pLast = (int64_t)kData.fxMid2Maj - 0x10000;
        if (kData.fxMid1Maj > pLast)
            pLast = kData.fxMid1Maj;
    }
    if (pLast < p0)
        return true;
    if ((p0 >> 16) < 0 || (pLast >> 16) >= iMajSize)
        return false;
    // Centre and half span are linear in the step, the half span held at
    // fxSpanMax from the first step that would pass it: the edges are
    // extreme at the first and last steps and on both sides of the hold.
    const int64_t iSteps = (pLast - p0) >> 16;
    const int64_t s0 = kData.fxSpan, sInc = kData.fxSpanInc;
    int64_t aiStep[4] = {0, iSteps, 0, 0};
    if (sInc > 0 && s0 + iSteps * sInc > kData.fxSpanMax)
    {
        const int64_t iHold = ((int64_t)kData.fxSpanMax - s0 + sInc - 1) / sInc;
        aiStep[2] = iHold;
        aiStep[3] = iHold > 0 ? iHold - 1 : 0;
    }
    // The high-quality renderer blends a pixel beyond a long line's spans.
    const int64_t iMore = (eRaster == LONG && (ulFlags & Gorv_LF_HQ_AA)) ? 1 : 0;
    for (int i = 0; i < 4; ++i)
    {
        int64_t s = s0 + aiStep[i] * sInc;
        if (s > kData.fxSpanMax)
            s = kData.fxSpanMax;
        const int64_t m = (int64_t)kData.fxPosMin + aiStep[i] * kData.fxIncMin;
        const int64_t a = m - s, b = m + s;
        if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX)
            return false;
        if (((a < b ? a : b) >> 16) < 0 || ((a < b ? b : a) >> 16) + iMore >= iMinSize)
            return false;
    }
    return true;
}

bool Gorv_WideSetup::OnSurface(const rasterData& kData, Vok_Flag ulFlags, Vok_Int iMajSize, Vok_Int iMinSize) const
{
    using namespace Gorv_LineMath;
    // The walk ends at most half a pixel before its first major pixel unless
    // the set-up's push took a position below -32768 or beyond 32767.99,
    // where 16.16 wraps round: then the walk is not the line's.
    if (kData.fxEndMaj < Sub(kData.fxPosMaj, 0x10000))
        return false;
    if (SpansOnSurface(kData, ulFlags, iMajSize, iMinSize))
        return true;
    Gorv_LineRaster::Walk w(kData, kPos);
    Reach k;
    k.iMajSize = iMajSize;
    k.iMinSize = iMinSize;
    k.bHQ = (ulFlags & Gorv_LF_HQ_AA) != 0;
    k.bAA = k.bHQ || (ulFlags & Gorv_LF_ANTIALIAS) != 0;
    k.fxDist2 = w.fxDist2;
    using Gorv_LineRaster::Last;
    if (eRaster != LONG)
    {
        // rasterShort and rasterPatternV.
        const Vok_Fixed fxEndMaj = Last(kData.fxEndMaj);
        while (w.p <= fxEndMaj)
        {
            if (!k.Span(w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, 2))
                return false;
            w.Advance(kData);
        }
        return true;
    }
    // rasterLongV's three regions.
    const Vok_Fixed fxMid1Maj = Last(kData.fxMid1Maj);
    while (w.p <= fxMid1Maj)
    {
        if (!k.Span(w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, 1))
            return false;
        w.Advance(kData);
    }
    const Vok_Fixed fxMid2Maj = Last(kData.fxMid2Maj);
    while (w.p < fxMid2Maj)
    {
        if (!k.Span(w.p, w.A(), w.B(), 0, 0, 0))
            return false;
        w.Advance(kData);
    }
    Vok_Fixed fxDist =
        Add(Vok_FixMul_RZA1H(Sub(Floor(w.p), Add(kPos.fxStartMaj, kPos.fxDeltaMaj)), Sub(0, kPos.fxNormalMaj)),
            Vok_FixMul_RZA1H(Sub(w.A(), Add(kPos.fxStartMin, kPos.fxDeltaMin)), Sub(0, kPos.fxNormalMin)));
    const Vok_Fixed fxDistIncMin = Sub(0, kPos.fxNormalMin);
    const Vok_Fixed fxEndMaj = Last(kData.fxEndMaj);
    while (w.p < fxEndMaj)
    {
        if (!k.Span(w.p, w.A(), w.B(), fxDist, fxDistIncMin, 1))
            return false;
        w.Advance(kData);
        fxDist = Sub(Sub(fxDist, w.fxDistIncMaj), w.fxHeld);
    }
    return true;
}

bool Gorv_LineRaster::CrossedSpanWithinEnds(Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist, Vok_Fixed fxDistInc,
                                             Vok_Fixed fxDist2)
{
    const Vok_Fixed d = Gorv_LineMath::Add(Gorv_SpanCoverage::FirstDistance(a, fxDist, fxDistInc, 0),
                                           Gorv_LineMath::Mul32((b >> 16) - (a >> 16), fxDistInc));
    return Gorv_SpanCoverage::TwoEndDrawn(d, fxDist2);
}

bool Gorv_LineRaster::ThinInside(Vok_Fixed fxPosMaj, Vok_Fixed fxEndMaj, Vok_Fixed fxPosMin, Vok_Fixed fxIncMin,
                                 Vok_Int iAcross, Vok_Fixed fxMaxMaj, Vok_Fixed fxMaxMin, Vok_Fixed fxMinMaj,
                                 Vok_Fixed fxMinMin)
{
    if (fxEndMaj < fxPosMaj)
        return true;
    if ((fxPosMaj >> 16) < (fxMinMaj >> 16) || (fxEndMaj >> 16) > (fxMaxMaj >> 16))
        return false;
    const int64_t iSteps = ((int64_t)fxEndMaj - fxPosMaj) >> 16;
    const int64_t iLast = (int64_t)fxPosMin + iSteps * fxIncMin;
    if (iLast < INT32_MIN || iLast > INT32_MAX)
        return false;
    const int64_t iLow = (fxPosMin < iLast ? fxPosMin : iLast) >> 16;
    const int64_t iHigh = ((fxPosMin < iLast ? iLast : fxPosMin) >> 16) + iAcross - 1;
    return iLow >= (fxMinMin >> 16) && iHigh <= (fxMaxMin >> 16);
}
