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
    // Any span renderer other than the high-quality antialiased one draws patterned lines as it
    // is.
    typedef S type;
};

// The high-quality antialiased span renderer is swapped for the antialiased one with the same five
// parameters, so a pattern under Gorv_LF_HQ_AA draws with the antialiased spans.
template <class D, class P1, class P2, class P3, class A1>
struct Gorv_PatternRenderer<Gorv_SpanRenderHQAA<D, P1, P2, P3, A1>>
{
    typedef Gorv_SpanRenderAA<D, P1, P2, P3, A1> type;
};

// Instantiates the octant walker for one span-renderer family. Under Gorv_LF_PATTERN the style
// handed to the rasterisers is pkStyle and the renderer goes through Gorv_PatternRenderer;
// otherwise the style is pxColor and pkStyle is not passed. Only the unclipped path can return
// false; the clipped walk returns nothing, so this reports true.
template <class P1, class P2, class A1, bool bMustBlendAA>
template <template <class, class, class, class> class SPAN>
bool Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideOctant(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj,
                                                         Vok_Value vStartMin, Vok_Value vDeltaMaj,
                                                         Vok_Value vDeltaMin, P1 pxColor,
                                                         Gorv_Line_patternStyle* pkStyle, Vok_Value vStartWidth,
                                                         Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                                         const Gorv_Line_clipRange& kMajClip,
                                                         const Gorv_Line_clipRange& kMinClip)
{
    if (ulFlags & Gorv_LF_PATTERN)
    {
        // SPAN's third parameter is the style type, here the pattern pointer.
        typedef Gorv_Linedraw_Octant<Gorv_Line_patternStyle*,
                                     typename Gorv_PatternRenderer<SPAN<P1, P2, Gorv_Line_patternStyle*, A1>>::type>
            Octant;
        if (!bClip)
            return Octant::WideLineOctant(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pkStyle, vStartWidth,
                                          vDeltaWidth, ulFlags);
        Octant::WideLineOctantClip(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pkStyle, vStartWidth,
                                   vDeltaWidth, ulFlags, kMajClip, kMinClip);
    }
    else
    {
        // The style type is the pixel type P1 itself, so each span is filled with pxColor.
        typedef Gorv_Linedraw_Octant<P1, SPAN<P1, P2, P1, A1>> Octant;
        if (!bClip)
            return Octant::WideLineOctant(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, vStartWidth,
                                          vDeltaWidth, ulFlags);
        Octant::WideLineOctantClip(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, vStartWidth,
                                   vDeltaWidth, ulFlags, kMajClip, kMinClip);
    }
    return true;
}

// Gorv_LF_HQ_AA wins over Gorv_LF_ANTIALIAS when both are set, and neither flag gives the plain
// renderer; every argument is forwarded unchanged.
template <class P1, class P2, class A1, bool bMustBlendAA>
template <template <class, class, class, class> class PLAIN, template <class, class, class, class> class AA,
          template <class, class, class, class> class HQAA>
bool Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideByFlags(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj,
                                                          Vok_Value vStartMin, Vok_Value vDeltaMaj,
                                                          Vok_Value vDeltaMin, P1 pxColor,
                                                          Gorv_Line_patternStyle* pkStyle, Vok_Value vStartWidth,
                                                          Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                                          const Gorv_Line_clipRange& kMajClip,
                                                          const Gorv_Line_clipRange& kMinClip)
{
    if (ulFlags & Gorv_LF_HQ_AA)
        return WideOctant<HQAA>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle,
                                vStartWidth, vDeltaWidth, ulFlags, kMajClip, kMinClip);
    if (ulFlags & Gorv_LF_ANTIALIAS)
        return WideOctant<AA>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle,
                              vStartWidth, vDeltaWidth, ulFlags, kMajClip, kMinClip);
    return WideOctant<PLAIN>(pBitmap, bClip, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, pxColor, pkStyle,
                             vStartWidth, vDeltaWidth, ulFlags, kMajClip, kMinClip);
}

// The axis with the larger absolute delta is the major one, and the line is drawn from whichever
// end makes the major delta non-negative, with the other deltas and the width growth turned to
// match. For example, from (10, 0) to (2, 3) with widths 1 and 5: |dx| 8 beats |dy| 3, so x is
// major; dx is -8, so the walk starts at (2, 3) with deltas (8, -3), start width 5 and width delta
// -4.
template <class P1, class P2, class A1, bool bMustBlendAA>
bool Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLine(Gorv_Bitmap* pBitmap, bool bClip, const Gorv_Vector2& kStart,
                                                       const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                       Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                                                       void* pvStyle, const Gorv_Line_clipRange& kXClip,
                                                       const Gorv_Line_clipRange& kYClip)
{
    // Converted once here; the octant code receives only the pixel value.
    const P1 pxColor = A1::ColorToPixel(kColor);
    // Only dereferenced here under Gorv_LF_PATTERN; without that flag the plain-colour octant does
    // not take the pointer.
    Gorv_Line_patternStyle* pkStyle = (Gorv_Line_patternStyle*)pvStyle;
    Vok_Value vDx = kEnd.x - kStart.x;
    Vok_Value vDy = kEnd.y - kStart.y;
    Vok_Value vDw = vEndWidth - vStartWidth;
    Vok_Value vWidth = vStartWidth;
    // Equal deltas make y major, so exact diagonals and zero-length lines take the y-major path.
    const bool bYMajor = fabsf(vDy) >= fabsf(vDx);
    const Vok_Value vMajorDelta = bYMajor ? vDy : vDx;
    const Gorv_Vector2& kFrom = vMajorDelta < 0.0f ? kEnd : kStart;
    // Drawn from the end, the pattern runs backwards. Set on every set-up: the
    // clipping path follows an unclipped one that declined and may run the
    // other way.
    if (ulFlags & Gorv_LF_PATTERN)
        pkStyle->bFlip = vMajorDelta < 0.0f;
    // Negating all three deltas together keeps the line's shape while the walk runs the other way;
    // the width starts from the end width so the taper keeps its direction.
    if (vMajorDelta < 0.0f)
    {
        vDx = -vDx;
        vDy = -vDy;
        vDw = -vDw;
        vWidth = vEndWidth;
    }
    // A copy, because it may be widened below; the major range is never changed and stays a
    // reference.
    Gorv_Line_clipRange kMinClip = bYMajor ? kXClip : kYClip;
    const Gorv_Line_clipRange& kMajClip = bYMajor ? kYClip : kXClip;
    // With clipping and either antialiasing flag, the minor range's upper bound grows by 0x10000,
    // one whole pixel in the 16.16 fixed point that WideLineOnEdge builds with << 16.
    if (bClip && (ulFlags & (Gorv_LF_ANTIALIAS | Gorv_LF_HQ_AA)))
        kMinClip.fxMax += 0x10000;
    // A y-major line walks y with x as its minor axis and uses the HSpan renderers; an x-major
    // line swaps the roles and uses the VSpan ones.
    if (bYMajor)
        return WideByFlags<Gorv_HSpanRender, Gorv_HSpanRender_AA, Gorv_HSpanRender_HQAA>(
            pBitmap, bClip, kFrom.y, kFrom.x, vDy, vDx, pxColor, pkStyle, vWidth, vDw, ulFlags, kMajClip, kMinClip);
    return WideByFlags<Gorv_VSpanRender, Gorv_VSpanRender_AA, Gorv_VSpanRender_HQAA>(
            pBitmap, bClip, kFrom.x, kFrom.y, vDx, vDy, pxColor, pkStyle, vWidth, vDw, ulFlags, kMajClip, kMinClip);
}

// Draws without clip ranges and returns WideLine's answer: false when the walk would visit a pixel
// off the surface, in which case nothing was drawn.
template <class P1, class P2, class A1, bool bMustBlendAA>
bool Gorv_Linedraw<P1, P2, A1, bMustBlendAA>::WideLineClipped(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart,
                                                              const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                                              Vok_Value vStartWidth, Vok_Value vEndWidth,
                                                              Vok_Flag ulFlags, void* pvStyle)
{
    // Zero ranges only fill the parameters of the unclipped set-up.
    const Gorv_Line_clipRange kNone = {0, 0};
    return WideLine(pBitmap, false, kStart, kEnd, kColor, vStartWidth, vEndWidth, ulFlags, pvStyle, kNone, kNone);
}

// Clips against the bitmap's clip rectangle in 16.16 fixed point: a clip maximum of 319 becomes
// 319 << 16, 0x013F0000.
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

// Always a clipped draw; both widths lose half a pixel before set-up, so widths 3 and 5 reach
// WideLine as 2.5 and 4.5. The result is dropped because a clipped draw reports true.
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

// Make computes the start position, increments and loop kind; when it returns false nothing is
// drawn and the result is still true. Inner then fills the per-walk data. Unclipped, the bitmap
// size is split into major and minor extents through S1 before the surface check, and false is
// returned before any pixel is written.
template <class L1, class S1>
bool Gorv_Linedraw_Octant<L1, S1>::WideSetup(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                             Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                             Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                             bool bClip, const Gorv_Line_clipRange& kMajClip,
                                             const Gorv_Line_clipRange& kMinClip)
{
    Gorv_WideSetup k;
    // A false Make is reported as drawn, unlike the off-surface case below.
    if (!k.Make(vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, vStartWidth, vDeltaWidth, ulFlags, bClip, kMajClip,
                kMinClip))
        return true;
    rasterData kData;
    // Inner is static and reads only the set-up's fields and the flags; kData then goes to the
    // loop together with k.kPos.
    Gorv_WideSetup::Inner(k.kPos, k.fxIncMin, k.fxWidth, k.fxWidthFactor, ulFlags, kData);
    // Drawn as promised only where every pixel its walk visits lies on the
    // surface.
    const Gorv_Vector2 kSize((Vok_Value)pBitmap->GetWidth(), (Vok_Value)pBitmap->GetHeight());
    if (!bClip && !k.OnSurface(kData, ulFlags, (Vok_Int)S1::GetMajFromVector(kSize),
                               (Vok_Int)S1::GetMinFromVector(kSize)))
        return false;
    rasterLoop pRaster;
    // PATTERN and PATTERN_CLIP use the pattern loops, SHORT and SHORT_CLIP the short ones; every
    // other kind falls to the long loop.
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
    pRaster(pBitmap, kStyle, kData, k.kPos, ulFlags);
    return true;
}

// Unclipped walk: false means the walk would leave the surface and nothing was drawn.
template <class L1, class S1>
bool Gorv_Linedraw_Octant<L1, S1>::WideLineOctant(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                                  Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                                  Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags)
{
    const Gorv_Line_clipRange kNone = {0, 0};
    return WideSetup(pBitmap, vStartMaj, vStartMin, vDeltaMaj, vDeltaMin, kStyle, vStartWidth, vDeltaWidth, ulFlags,
                     false, kNone, kNone);
}

// Clipped walk: the set-up skips the surface check, so the discarded result is always true.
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

#endif
