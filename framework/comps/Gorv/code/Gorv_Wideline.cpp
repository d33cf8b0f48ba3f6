// The wide-line set-up that every octant and span renderer shares.
#include "Gorv_Linedraw.h"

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
    // A line narrowing below nothing before its end has its end pushed back and
    // its end corners turned inside out by its set-up: its spans may run on
    // past its end, so it may leave any surface.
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

bool Gorv_LineRaster::Walk::Advance(const rasterData& kData)
{
    using namespace Gorv_LineMath;
    if (p > INT32_MAX - 0x10000)
        return false;
    p += 0x10000;
    m = Add(m, kData.fxIncMin);
    s = Add(s, kData.fxSpanInc);
    fxDist = Add(fxDist, fxDistIncMaj);
    // Held at the wider end's half span, edge a stays that much further on.
    fxHeld = 0;
    if (s > fxSpanMax)
    {
        fxHeld = Vok_FixMul_RZA1H(Sub(s, fxSpanMax), fxDistIncMin);
        fxDist = Add(fxDist, fxHeld);
        s = fxSpanMax;
    }
    return true;
}
