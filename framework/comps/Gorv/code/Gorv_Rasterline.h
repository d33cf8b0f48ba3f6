// The rasterisers of wide lines: walk the shape one whole major pixel at a
// time and hand each cross-section to the span renderer. The square ends are
// cut by each pixel's distance along the line from the start (and end) point.
// Colour rasterisers are empty in pattern instances and the other way round.
// Included by Gorv_Linedraw.h.
#ifndef GORV_RASTERLINE_H
#define GORV_RASTERLINE_H

#include <type_traits>

namespace Gorv_LineRaster
{
// The stepping values every rasteriser starts from.
struct Walk
{
    Vok_Fixed p;
    Vok_Fixed m;
    Vok_Fixed s;
    Vok_Fixed fxDist;
    Vok_Fixed fxDistIncMaj;
    Vok_Fixed fxDistIncMin;
    Vok_Fixed fxDist2;
    // The half span at the wider end, beyond which a tapered line's span
    // does not grow, and how far the last step's hold moved the distance of
    // edge a (0 while the span grows as set up).
    Vok_Fixed fxSpanMax;
    Vok_Fixed fxHeld;

    Walk(const rasterData& kData, const octantData& kPos)
    {
        using namespace Gorv_LineMath;
        p = kData.fxPosMaj;
        m = kData.fxPosMin;
        s = kData.fxSpan;
        fxDist = Add(Vok_FixMul_RZA1H(Sub(Floor(p), kPos.fxStartMaj), kPos.fxNormalMaj),
                     Vok_FixMul_RZA1H(Sub(Sub(m, s), kPos.fxStartMin), kPos.fxNormalMin));
        fxDistIncMaj = Add(kPos.fxNormalMaj, Vok_FixMul_RZA1H(Sub(kData.fxIncMin, kData.fxSpanInc), kPos.fxNormalMin));
        fxDistIncMin = kPos.fxNormalMin;
        fxDist2 = Add(kPos.fxLen, 0x10000);
        fxSpanMax = kData.fxSpanMax;
        fxHeld = 0;
    }

    Vok_Fixed A() const { return Gorv_LineMath::Sub(m, s); }
    Vok_Fixed B() const { return Gorv_LineMath::Add(m, s); }

    // One major pixel on. Every loop ends by Last, so the major position
    // stays within 16.16.
    void Advance(const rasterData& kData)
    {
        using namespace Gorv_LineMath;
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
    }
};

// A loop's last major position held where one more step stays within
// 16.16 (a whole pixel beyond 32766 lies on no surface).
inline Vok_Fixed Last(Vok_Fixed fx)
{
    return fx < INT32_MAX - 0x10000 ? fx : INT32_MAX - 0x10000;
}

// Whether the one pixel that ClampSpan makes of a span whose edges a and b
// have crossed lies between the line's ends: its own distance, whole steps of
// the renderers from that of a's pixel (fxDist being a's distance), passes the
// two-end test. Out of line: few spans need it.
bool CrossedSpanWithinEnds(Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist, Vok_Fixed fxDistInc, Vok_Fixed fxDist2);

// The span of a plain clipped line moved into the minor clip range: false
// when nothing of it is drawn; fxTop, fxBottom and fxClip receive the moved
// edges and the distance correction.
// A span whose edge b lies in a pixel before edge a's (the half span of a
// fast narrowing line has passed below zero: its sides have crossed)
// becomes one pixel at b, which the renderer tests with the distance of a; it
// is drawn only where its own distance lies between the ends as well, so it
// never lands behind the start or past the end.
inline bool ClampSpan(const Walk& w, const octantData& kPos, Vok_Fixed& fxTop, Vok_Fixed& fxBottom,
                      Vok_Fixed& fxClip)
{
    const Vok_Fixed a = w.A(), b = w.B();
    if (!(b >= kPos.kMinClip.fxMin && a <= Gorv_LineMath::Add(kPos.kMinClip.fxMax, 0x10000) &&
          w.p >= kPos.kMajClip.fxMin))
        return false;
    if ((b >> 16) < (a >> 16) && !CrossedSpanWithinEnds(a, b, w.fxDist, w.fxDistIncMin, w.fxDist2))
        return false;
    fxBottom = b < kPos.kMinClip.fxMax ? b : kPos.kMinClip.fxMax;
    const Vok_Fixed fxDiff = Gorv_LineMath::Sub(a, kPos.kMinClip.fxMin);
    fxClip = fxDiff < 0 ? fxDiff : 0;
    fxTop = Gorv_LineMath::Sub(a, fxClip);
    if (fxTop > fxBottom)
    {
        fxTop = fxBottom;
        if (kPos.kMinClip.fxMin > fxBottom)
        {
            fxTop = kPos.kMinClip.fxMin;
            fxBottom = kPos.kMinClip.fxMin;
        }
    }
    return true;
}
} // namespace Gorv_LineRaster

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::rasterShort(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                               const octantData& kPos, const Vok_Flag& /*flags*/)
{
    if constexpr (std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        Gorv_LineRaster::Walk w(kData, kPos);
        const Vok_Fixed fxEndMaj = Gorv_LineRaster::Last(kData.fxEndMaj);
        while (w.p <= fxEndMaj)
        {
            S1::RenderSpan2Edge(pBitmap, w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, w.fxDist2, 0, kStyle);
            w.Advance(kData);
        }
    }
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::rasterLongV(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                               const octantData& kPos, const Vok_Flag& /*flags*/)
{
    if constexpr (std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        using namespace Gorv_LineMath;
        using Gorv_LineRaster::Last;
        Gorv_LineRaster::Walk w(kData, kPos);
        // Start region: only the start cuts these spans.
        const Vok_Fixed fxMid1Maj = Last(kData.fxMid1Maj);
        while (w.p <= fxMid1Maj)
        {
            S1::RenderSpanEdge(pBitmap, w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, kStyle);
            w.Advance(kData);
        }
        // Middle region: whole spans.
        const Vok_Fixed fxMid2Maj = Last(kData.fxMid2Maj);
        while (w.p < fxMid2Maj)
        {
            S1::RenderSpan(pBitmap, w.p, w.A(), w.B(), kStyle);
            w.Advance(kData);
        }
        // End region: the distance measured backwards from the end point.
        Vok_Fixed fxDist =
            Add(Vok_FixMul_RZA1H(Sub(Floor(w.p), Add(kPos.fxStartMaj, kPos.fxDeltaMaj)), Sub(0, kPos.fxNormalMaj)),
                Vok_FixMul_RZA1H(Sub(w.A(), Add(kPos.fxStartMin, kPos.fxDeltaMin)), Sub(0, kPos.fxNormalMin)));
        const Vok_Fixed fxDistIncMin = Sub(0, kPos.fxNormalMin);
        const Vok_Fixed fxEndMaj = Last(kData.fxEndMaj);
        while (w.p < fxEndMaj)
        {
            S1::RenderSpanEdge(pBitmap, w.p, w.A(), w.B(), fxDist, fxDistIncMin, kStyle);
            w.Advance(kData);
            fxDist = Sub(Sub(fxDist, w.fxDistIncMaj), w.fxHeld);
        }
    }
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::rasterShortClip(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                                   const octantData& kPos, const Vok_Flag& flags)
{
    if constexpr (std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        Gorv_LineRaster::Walk w(kData, kPos);
        const Vok_Fixed fxEndMaj =
            Gorv_LineRaster::Last(Vok_FixMin_Default(kData.fxEndMaj, kPos.kMajClip.fxMax));
        // The flags do not change along the line: one loop for each branch.
        if (flags & (Gorv_LF_ANTIALIAS | Gorv_LF_HQ_AA))
            for (; w.p <= fxEndMaj; w.Advance(kData))
                S1::RenderSpan2Edge(pBitmap, w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, w.fxDist2, 0, kStyle,
                                    kPos.kMinClip.fxMax, kPos.kMinClip.fxMin, kPos.kMajClip.fxMax,
                                    kPos.kMajClip.fxMin);
        else
            for (; w.p <= fxEndMaj; w.Advance(kData))
            {
                Vok_Fixed fxTop, fxBottom, fxClip;
                if (Gorv_LineRaster::ClampSpan(w, kPos, fxTop, fxBottom, fxClip))
                    S1::RenderSpan2Edge(pBitmap, w.p, fxTop, fxBottom, w.fxDist, w.fxDistIncMin, w.fxDist2, fxClip,
                                        kStyle);
            }
    }
}

namespace Gorv_LineRaster
{
// Completes the pattern record for one line: the table half in use, the
// pattern position at distance 0 from the octant start and its step per
// minor pixel, so that the pattern stays anchored at the caller's start.
template <class S1>
inline void PatternSetup(Gorv_Line_patternStyle* pkStyle, const Walk& w, const octantData& kPos)
{
    using namespace Gorv_LineMath;
    pkStyle->fxTexInc = Vok_FixMul_RZA1H(pkStyle->fxTexMul, kPos.fxNormalMin);
    const Vok_Fixed fxTexIncMin = Vok_FixMul_RZA1H(pkStyle->fxTexMul, w.fxDistIncMaj);
    const Vok_Fixed fxXO = Sub(kPos.fxStartMaj, ToFixed(S1::GetMajFromVector(pkStyle->kStart)));
    const Vok_Fixed fxShift = Vok_FixMul_RZA1H(Floor(fxXO), fxTexIncMin);
    if (pkStyle->bFlip)
    {
        pkStyle->aclColors = pkStyle->aclColorBase + 256;
        pkStyle->fxTex = Add(Sub(0x1000000, pkStyle->fxTexOffset), fxShift);
    }
    else
    {
        pkStyle->aclColors = pkStyle->aclColorBase;
        pkStyle->fxTex = Add(pkStyle->fxTexOffset, fxShift);
    }
}
} // namespace Gorv_LineRaster

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::rasterPatternV(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                                  const octantData& kPos, const Vok_Flag& /*flags*/)
{
    if constexpr (!std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        Gorv_LineRaster::Walk w(kData, kPos);
        Gorv_LineRaster::PatternSetup<S1>(kStyle, w, kPos);
        const Vok_Fixed fxEndMaj = Gorv_LineRaster::Last(kData.fxEndMaj);
        while (w.p <= fxEndMaj)
        {
            S1::RenderSpanPattern2Edge(pBitmap, w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, w.fxDist2, 0, kStyle);
            w.Advance(kData);
        }
    }
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::rasterPatternClip(Gorv_Bitmap* pBitmap, const L1& kStyle,
                                                     const rasterData& kData, const octantData& kPos,
                                                     const Vok_Flag& flags)
{
    if constexpr (!std::is_same<L1, Gorv_Line_patternStyle*>::value)
        return;
    else
    {
        Gorv_LineRaster::Walk w(kData, kPos);
        Gorv_LineRaster::PatternSetup<S1>(kStyle, w, kPos);
        const Vok_Fixed fxEndMaj =
            Gorv_LineRaster::Last(Vok_FixMin_Default(kData.fxEndMaj, kPos.kMajClip.fxMax));
        const bool bAA = (flags & (Gorv_LF_ANTIALIAS | Gorv_LF_HQ_AA)) != 0;
        while (w.p <= fxEndMaj)
        {
            if (bAA)
            {
                S1::RenderSpanPattern2Edge(pBitmap, w.p, w.A(), w.B(), w.fxDist, w.fxDistIncMin, w.fxDist2, 0,
                                           kStyle, kPos.kMinClip.fxMax, kPos.kMinClip.fxMin, kPos.kMajClip.fxMax,
                                           kPos.kMajClip.fxMin);
            }
            else
            {
                Vok_Fixed fxTop, fxBottom, fxClip;
                if (Gorv_LineRaster::ClampSpan(w, kPos, fxTop, fxBottom, fxClip))
                    S1::RenderSpanPattern2Edge(pBitmap, w.p, fxTop, fxBottom, w.fxDist, w.fxDistIncMin, w.fxDist2,
                                               fxClip, kStyle);
            }
            w.Advance(kData);
        }
    }
}

#endif
