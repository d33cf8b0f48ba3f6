// The wide-line set-up that every octant and span renderer shares.
#include "Gorv_Linedraw.h"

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
        eRaster = vWidth > vLen ? SHORT : LONG;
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
