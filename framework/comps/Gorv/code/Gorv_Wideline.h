// Wide lines: the octant, the span renderer and the fixed-point set-up that the
// rasterisers of Gorv_Rasterline.h walk. Included by Gorv_Linedraw.h.
#ifndef GORV_WIDELINE_H
#define GORV_WIDELINE_H

#include <cmath>
#include <cstdlib>

// The renderer of a patterned wide line: its rasterisers draw with the
// pattern spans alone, which the high-quality renderer takes over from the
// antialiased one unchanged, so both are one instance.
template <class S>
struct Gorv_PatternRenderer
{
    typedef S type;
};

template <class D, class P1, class P2, class P3, class A1>
struct Gorv_PatternRenderer<Gorv_SpanRenderHQAA<D, P1, P2, P3, A1>>
{
    typedef Gorv_SpanRenderAA<D, P1, P2, P3, A1> type;
};

template <class P1, class P2, class A1, bool bMustBlendAA>
template <template <class, class, class, class> class SPAN>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideOctant(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj,
                                                         Vok_Value vStartMin, Vok_Value vDeltaMaj,
                                                         Vok_Value vDeltaMin, P1 pxColor,
                                                         Gorv_Line_patternStyle* pkStyle, Vok_Value vStartWidth,
                                                         Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                                         const Gorv_Line_clipRange& kMajClip,
                                                         const Gorv_Line_clipRange& kMinClip)
{
    if (ulFlags & Gorv_LF_PATTERN)
    {
        typedef Gorv_Linedraw_Octant<Gorv_Line_patternStyle*,
                                     typename Gorv_PatternRenderer<SPAN<P1, P2, Gorv_Line_patternStyle*, A1>>::type>
            Octant;
        if (bClip)
            Octant::WideLineOctantClip(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pkStyle, vStartWidth,
                                       vDeltaWidth, ulFlags, kMajClip, kMinClip);
        else
            Octant::WideLineOctant(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pkStyle, vStartWidth,
                                   vDeltaWidth, ulFlags);
    }
    else
    {
        typedef Gorv_Linedraw_Octant<P1, SPAN<P1, P2, P1, A1>> Octant;
        if (bClip)
            Octant::WideLineOctantClip(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, vStartWidth,
                                       vDeltaWidth, ulFlags, kMajClip, kMinClip);
        else
            Octant::WideLineOctant(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, vStartWidth,
                                   vDeltaWidth, ulFlags);
    }
}

template <class P1, class P2, class A1, bool bMustBlendAA>
template <template <class, class, class, class> class PLAIN, template <class, class, class, class> class AA,
          template <class, class, class, class> class HQAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideByFlags(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj,
                                                          Vok_Value vStartMin, Vok_Value vDeltaMaj,
                                                          Vok_Value vDeltaMin, P1 pxColor,
                                                          Gorv_Line_patternStyle* pkStyle, Vok_Value vStartWidth,
                                                          Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                                          const Gorv_Line_clipRange& kMajClip,
                                                          const Gorv_Line_clipRange& kMinClip)
{
    if (ulFlags & Gorv_LF_HQ_AA)
        WideOctant<HQAA>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle, vStartWidth,
                         vDeltaWidth, ulFlags, kMajClip, kMinClip);
    else if (ulFlags & Gorv_LF_ANTIALIAS)
        WideOctant<AA>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle, vStartWidth,
                       vDeltaWidth, ulFlags, kMajClip, kMinClip);
    else
        WideOctant<PLAIN>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle, vStartWidth,
                          vDeltaWidth, ulFlags, kMajClip, kMinClip);
}

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLine(Gorv_Bitmap* pBitmap, bool bClip, const Gorv_Vector2& kStart,
                                                       const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                       Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                                                       void* pvStyle, const Gorv_Line_clipRange& kXClip,
                                                       const Gorv_Line_clipRange& kYClip)
{
    const P1 pxColor = A1::ColorToPixel(kColor);
    Gorv_Line_patternStyle* pkStyle = (Gorv_Line_patternStyle*)pvStyle;
    Vok_Value vDx = kEnd.x - kStart.x;
    Vok_Value vDy = kEnd.y - kStart.y;
    Vok_Value vDw = vEndWidth - vStartWidth;
    Vok_Value vWidth = vStartWidth;
    const bool bYMajor = fabsf(vDy) >= fabsf(vDx);
    const Vok_Value vMajorDelta = bYMajor ? vDy : vDx;
    const Gorv_Vector2& kFrom = vMajorDelta < 0.0f ? kEnd : kStart;
    if (vMajorDelta < 0.0f)
    {
        // Drawn from the end: the pattern runs backwards.
        vDx = -vDx;
        vDy = -vDy;
        vDw = -vDw;
        vWidth = vEndWidth;
        if (ulFlags & Gorv_LF_PATTERN)
            pkStyle->bFlip = true;
    }
    Gorv_Line_clipRange kMinClip = bYMajor ? kXClip : kYClip;
    const Gorv_Line_clipRange& kMajClip = bYMajor ? kYClip : kXClip;
    if (bClip && (ulFlags & (Gorv_LF_ANTIALIAS | Gorv_LF_HQ_AA)))
        kMinClip.fxMax += 0x10000;
    if (bYMajor)
        WideByFlags<Gorv_HSpanRender, Gorv_HSpanRender_AA, Gorv_HSpanRender_HQAA>(
            pBitmap, bClip, kFrom.y, kFrom.x, vDy, vDx, pxColor, pkStyle, vWidth, vDw, ulFlags, kMajClip, kMinClip);
    else
        WideByFlags<Gorv_VSpanRender, Gorv_VSpanRender_AA, Gorv_VSpanRender_HQAA>(
            pBitmap, bClip, kFrom.x, kFrom.y, vDx, vDy, pxColor, pkStyle, vWidth, vDw, ulFlags, kMajClip, kMinClip);
}

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLineClipped(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                              const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                              Vok_Value vStartWidth, Vok_Value vEndWidth,
                                                              Vok_Flag ulFlags, void* pvStyle)
{
    const Gorv_Line_clipRange kNone = {0, 0};
    WideLine(pBitmap, false, kStart, kEnd, kColor, vStartWidth, vEndWidth, ulFlags, pvStyle, kNone, kNone);
}

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLineOnEdge(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                             const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                             Vok_Value vStartWidth, Vok_Value vEndWidth,
                                                             Vok_Flag ulFlags, void* pvStyle)
{
    const Gorv_Line_clipRange kX = {(Vok_Fixed)(pBitmap->GetClipMinX() << 16),
                                    (Vok_Fixed)(pBitmap->GetClipMaxX() << 16)};
    const Gorv_Line_clipRange kY = {(Vok_Fixed)(pBitmap->GetClipMinY() << 16),
                                    (Vok_Fixed)(pBitmap->GetClipMaxY() << 16)};
    WideLineInBounds(pBitmap, kStart, kEnd, kColor, vStartWidth, vEndWidth, ulFlags, pvStyle, kX, kY);
}

template <class P1, class P2, class A1, bool bMustBlendAA>
void Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLineInBounds(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                               const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                               Vok_Value vStartWidth, Vok_Value vEndWidth,
                                                               Vok_Flag ulFlags, void* pvStyle,
                                                               const Gorv_Line_clipRange& kXClip,
                                                               const Gorv_Line_clipRange& kYClip)
{
    WideLine(pBitmap, true, kStart, kEnd, kColor, vStartWidth - 0.5f, vEndWidth - 0.5f, ulFlags, pvStyle, kXClip,
             kYClip);
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::WideSetup(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                             Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                             Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                             bool bClip, const Gorv_Line_clipRange& kMajClip,
                                             const Gorv_Line_clipRange& kMinClip)
{
    Gorv_WideSetup k;
    if (!k.Make(vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, vStartWidth, vDeltaWidth, ulFlags, bClip, kMajClip,
                kMinClip))
        return;
    rasterLoop pRaster;
    switch (k.eRaster)
    {
    case Gorv_WideSetup::PATTERN:
        pRaster = rasterPatternV;
        break;
    case Gorv_WideSetup::PATTERN_CLIP:
        pRaster = rasterPatternClip;
        break;
    case Gorv_WideSetup::SHORT_CLIP:
        pRaster = rasterShortClip;
        break;
    case Gorv_WideSetup::SHORT:
        pRaster = rasterShort;
        break;
    default:
        pRaster = rasterLongV;
        break;
    }
    WideLineInner(pBitmap, k.kPos, k.fxIncMin, kStyle, k.fxWidth, k.fxWidthFactor, ulFlags, pRaster);
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::WideLineOctant(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                                  Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                                  Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags)
{
    const Gorv_Line_clipRange kNone = {0, 0};
    WideSetup(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, kStyle, vStartWidth, vDeltaWidth, ulFlags, false,
              kNone, kNone);
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::WideLineOctantClip(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj,
                                                      Vok_Value vStartMin, Vok_Value vDeltaMaj, Vok_Value vDeltaMin,
                                                      const L1& kStyle, Vok_Value vStartWidth,
                                                      Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                                      const Gorv_Line_clipRange& kMajClip,
                                                      const Gorv_Line_clipRange& kMinClip)
{
    WideSetup(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, kStyle, vStartWidth, vDeltaWidth, ulFlags, true,
              kMajClip, kMinClip);
}

template <class L1, class S1>
void Gorv_Linedraw_Octant<L1, S1>::WideLineInner(Gorv_Bitmap* pBitmap, octantData& kPos, Vok_Fixed fxIncMin,
                                                 const L1& kStyle, Vok_Fixed fxLineWidth, Vok_Fixed fxWidthFactor,
                                                 Vok_Flag ulFlags, rasterLoop pRaster)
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
    rasterData kData;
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
    const Vok_Flag ulRasterFlags = ulFlags;
    pRaster(pBitmap, kStyle, kData, kPos, ulRasterFlags);
}

#endif
