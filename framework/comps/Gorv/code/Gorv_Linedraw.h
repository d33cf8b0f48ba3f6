// The line family: lines and dots on every surface, as two class templates of
// static members over a format's pixel access class.
//
// Gorv_Linedraw<P1, P2, A1, bMustBlendAA> is what a surface calls: DrawLine
// (this file's companion Gorv_Linedraw_Entry.h) decides thin or wide, plain or
// antialiased, colour or pattern, clipped or not, and the round caps;
// ThinLineClipped (Gorv_Thinline.h) and WideLineClipped / WideLineOnEdge
// (Gorv_Wideline.h) pick the octant and the span renderer; DrawDot
// (Gorv_Dotdraw.h) draws filled circles.
//
// Gorv_Linedraw_Octant<L1, S1> holds the loops of one octant over one span
// renderer S1: the thin-line loop, the wide-line set-up and the rasterisers
// that walk a wide line span by span (Gorv_Rasterline.h). L1 is the style:
// the destination pixel for colour lines, Gorv_Line_patternStyle* for
// patterned lines. A member that does not belong to its style is empty.
//
// Every position inside the loops is 16.16 fixed point; floats are used only
// once per line, in the set-up.
#ifndef GORV_LINEDRAW_H
#define GORV_LINEDRAW_H

#include <type_traits>

#include "Gorv_Bitmap.h"
#include "Gorv_Spandraw.h"
#include "Gorv_Vector2.h"
#include "Vok_Types.h"

enum Gorv_Lineflags
{
    Gorv_LF_NONE = 0,
    Gorv_LF_ROUND_START = 0x1,
    Gorv_LF_ROUND_END = 0x2,
    Gorv_LF_ANTIALIAS = 0x10000,
    Gorv_LF_HQ_AA = 0x20000,
    Gorv_LF_DO_NOT_CLIP = 0x100000,
    Gorv_LF_WIDE_S = 0x1000000,
    Gorv_LF_WIDE_T = 0x2000000,
    Gorv_LF_WIDE = 0x3000000,
    Gorv_LF_WIDE_2 = 0x4000000,
    Gorv_LF_PATTERN = 0x8000000,
    Gorv_LF_ADVANCEPATTERN = 0x10000000,
    Gorv_LF_RESCALEPATTERN = 0x20000000,
    Gorv_LF_AA_CLIP_END_PART_CORRECTION = 0x40000000
};

// The bounds of one axis of a clipped wide line, whole pixels in 16.16.
struct Gorv_Line_clipRange
{
    Vok_Fixed fxMin;
    Vok_Fixed fxMax;
};
typedef Gorv_Line_clipRange clipRange;

// One wide line in the terms of its octant: start, extent (major never
// negative), unit vector along the line and length, all 16.16; the clip
// ranges only on the clipping path.
struct octantData
{
    Vok_Fixed fxStartMaj;
    Vok_Fixed fxStartMin;
    Vok_Fixed fxDeltaMaj;
    Vok_Fixed fxDeltaMin;
    Vok_Fixed fxNormalMaj;
    Vok_Fixed fxNormalMin;
    Vok_Fixed fxLen;
    Gorv_Line_clipRange kMajClip;
    Gorv_Line_clipRange kMinClip;
};

// Where the rasteriser walks: first major pixel, the ends of the start and
// end regions, the last major coordinate, the span centre and half extent at
// the first pixel and their steps per major pixel.
struct rasterData
{
    Vok_Fixed fxPosMaj;
    Vok_Fixed fxMid1Maj;
    Vok_Fixed fxMid2Maj;
    Vok_Fixed fxEndMaj;
    Vok_Fixed fxPosMin;
    Vok_Fixed fxIncMin;
    Vok_Fixed fxSpan;
    Vok_Fixed fxSpanInc;
    // The larger of fxSpan and the half span at the end width: a tapered
    // line's span grows no further.
    Vok_Fixed fxSpanMax;
};

// The set-up of a wide line in the terms of its octant that every span
// renderer shares: the fixed-point position (clip ranges only when clipping),
// the minor step per major pixel, the width (at least 1) and its change per
// major unit, and the rasteriser that walks it.
struct Gorv_WideSetup
{
    enum Raster
    {
        SHORT,
        LONG,
        SHORT_CLIP,
        PATTERN,
        PATTERN_CLIP
    };
    octantData kPos;
    Vok_Fixed fxIncMin;
    Vok_Fixed fxWidth;
    Vok_Fixed fxWidthFactor;
    Raster eRaster;

    // Whether the rectangle of the wide line's larger width around its centre
    // line, with its end pushes, grown by one pixel for the rounding of its
    // spans (one and a half with high quality), lies on the surface; a
    // tapered line must pass it as well as its measured walk to be drawn as
    // promised. The widths and flags are those of the line entry.
    static bool Inside(const Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                       Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags);

    // A line whose width, as its set-up takes it (the start width raised to at
    // least 1, plus the width difference, in the direction it is drawn),
    // narrows below nothing before its end: true, with the end it narrows
    // towards moved to where that width reaches nothing and its width there
    // made 0. The widths are those of the line entry.
    static bool Narrowed(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, Vok_Value& vStartWidth, Vok_Value& vEndWidth);

    // False, and nothing to draw, for a line too short to have a direction.
    bool Make(Vok_Value vStartMaj, Vok_Value vStartMin, Vok_Value vDeltaMaj, Vok_Value vDeltaMin,
              Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags, bool bClip,
              const Gorv_Line_clipRange& kMajClip, const Gorv_Line_clipRange& kMinClip);

    // The span geometry the rasterisers walk: the end treatment moves kPos, kData receives the walk.
    static void Inner(octantData& kPos, Vok_Fixed fxIncMin, Vok_Fixed fxLineWidth, Vok_Fixed fxWidthFactor,
                      Vok_Flag ulFlags, rasterData& kData);

    // Whether every pixel the rasteriser of eRaster writes on its walk of
    // kData lies within iMajSize x iMinSize pixels (major x minor): the walk
    // made without writing, each span's pixels taken as its renderer takes
    // them, those of the spans an end cuts by their distances (for a span
    // both ends cut, every pixel the two-edge test admits).
    // It takes the walk only when the pixels across every span it visits do
    // not all lie on the surface, which SpansOnSurface tells from the first
    // and last spans and those on both sides of where the half span is held.
    // False for a walk whose pushed ends left the 16.16 range and wrapped.
    bool OnSurface(const rasterData& kData, Vok_Flag ulFlags, Vok_Int iMajSize, Vok_Int iMinSize) const;
    bool SpansOnSurface(const rasterData& kData, Vok_Flag ulFlags, Vok_Int iMajSize, Vok_Int iMinSize) const;
};

namespace Gorv_LineRaster
{
// Whether every pixel of the thin-line loop from fxPosMaj to fxEndMaj, iAcross
// pixels across from the minor position fxPosMin stepped by fxIncMin, lies
// within the inclusive bounds (whole pixels in 16.16).
bool ThinInside(Vok_Fixed fxPosMaj, Vok_Fixed fxEndMaj, Vok_Fixed fxPosMin, Vok_Fixed fxIncMin, Vok_Int iAcross,
                Vok_Fixed fxMaxMaj, Vok_Fixed fxMaxMin, Vok_Fixed fxMinMaj, Vok_Fixed fxMinMin);
} // namespace Gorv_LineRaster

template <class P1, class P2, class A1, bool bMustBlendAA>
class Gorv_Linedraw
{
public:
    // A line between two float points, from vStartWidth to vEndWidth wide, in
    // kColor (the destination's encoding) or the screen's line pattern.
    static void DrawLine(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                         Gorv_Color kColor, Vok_Flag ulFlags, Vok_Value vStartWidth, Vok_Value vEndWidth);
    // A line one pixel wide; the bounds are the inclusive clip bounds, uiCode
    // the clipper's result (0 when nothing was clipped).
    static void ThinLineClipped(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                                Gorv_Color kColor, Vok_Flag ulFlags, void* pvStyle, Vok_Value vXmax,
                                Vok_Value vYmax, Vok_Value vXmin, Vok_Value vYmin, Vok_UInt uiCode);
    // A wide line the caller guarantees to lie inside the surface: false, and
    // nothing drawn, when its walk would leave the surface.
    static bool WideLineClipped(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                                Gorv_Color kColor, Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                                void* pvStyle);
    // A wide line after clipping; its spans are kept in the clip rectangle.
    static void WideLineOnEdge(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                               Gorv_Color kColor, Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                               void* pvStyle);
    // A filled circle, plain or antialiased, always clipped.
    static void DrawDot(Gorv_Bitmap* pkDest, Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius,
                        Gorv_Color kColor, Vok_Flag uiFlag);

private:
    // WideLineOnEdge with its spans kept in the given inclusive bounds (16.16
    // whole pixels) instead of the clip rectangle.
    static void WideLineInBounds(Gorv_Bitmap* pBitmap, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                                 Gorv_Color kColor, Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                                 void* pvStyle, const Gorv_Line_clipRange& kXClip,
                                 const Gorv_Line_clipRange& kYClip);
    // Runs the wide-line set-up of the octant instance over span renderer
    // family SPAN that the style (pattern or colour) asks for.
    template <template <class, class, class, class> class SPAN>
    static bool WideOctant(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj, Vok_Value vStartMin,
                           Vok_Value vDeltaMaj, Vok_Value vDeltaMin, P1 pxColor, Gorv_Line_patternStyle* pkStyle,
                           Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                           const Gorv_Line_clipRange& kMajClip, const Gorv_Line_clipRange& kMinClip);
    // Chooses the plain, antialiased or high-quality family of one direction.
    template <template <class, class, class, class> class PLAIN, template <class, class, class, class> class AA,
              template <class, class, class, class> class HQAA>
    static bool WideByFlags(Gorv_Bitmap* pBitmap, bool bClip, Vok_Value vStartMaj, Vok_Value vStartMin,
                            Vok_Value vDeltaMaj, Vok_Value vDeltaMin, P1 pxColor, Gorv_Line_patternStyle* pkStyle,
                            Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                            const Gorv_Line_clipRange& kMajClip, const Gorv_Line_clipRange& kMinClip);
    // The common part of WideLineClipped and WideLineOnEdge after their
    // widths and clip ranges are known.
    static bool WideLine(Gorv_Bitmap* pBitmap, bool bClip, const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd,
                         Gorv_Color kColor, Vok_Value vStartWidth, Vok_Value vEndWidth, Vok_Flag ulFlags,
                         void* pvStyle, const Gorv_Line_clipRange& kXClip, const Gorv_Line_clipRange& kYClip);
};

template <class L1, class S1>
class Gorv_Linedraw_Octant
{
public:
    typedef void (*rasterLoop)(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                               const octantData& kPos, const Vok_Flag& flags);

    static void ThinLineOctant(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin, Vok_Value vDeltaMaj,
                               Vok_Value vDeltaMin, const L1& kStyle, Vok_Flag ulFlags, Vok_Value vMajmax,
                               Vok_Value vMinmax, Vok_Value vMajMin, Vok_Value vMinMin, Vok_UInt uiCode);
    static void ThinLineInner(Gorv_Bitmap* pBitmap, Vok_Fixed fxStartMaj, Vok_Fixed fxStartMin, Vok_Fixed fxIncMin,
                              Vok_Fixed fxDeltaMaj, Vok_Fixed fxDeltaMin, const L1& kStyle, Vok_Flag ulFlags,
                              Vok_Fixed fxMaxMaj, Vok_Fixed fxMaxMin, Vok_Fixed fxMinMaj, Vok_Fixed fxMinMin,
                              Vok_UInt uiCode);

    // False, and nothing drawn, when the walk would leave the surface.
    static bool WideLineOctant(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin, Vok_Value vDeltaMaj,
                               Vok_Value vDeltaMin, const L1& kStyle, Vok_Value vStartWidth, Vok_Value vDeltaWidth,
                               Vok_Flag ulFlags);
    static void WideLineOctantClip(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin,
                                   Vok_Value vDeltaMaj, Vok_Value vDeltaMin, const L1& kStyle,
                                   Vok_Value vStartWidth, Vok_Value vDeltaWidth, Vok_Flag ulFlags,
                                   const Gorv_Line_clipRange& kMajClip, const Gorv_Line_clipRange& kMinClip);

    static void rasterShort(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData, const octantData& kPos,
                            const Vok_Flag& flags);
    static void rasterLongV(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData, const octantData& kPos,
                            const Vok_Flag& flags);
    static void rasterShortClip(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                const octantData& kPos, const Vok_Flag& flags);
    static void rasterPatternV(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                               const octantData& kPos, const Vok_Flag& flags);
    static void rasterPatternClip(Gorv_Bitmap* pBitmap, const L1& kStyle, const rasterData& kData,
                                  const octantData& kPos, const Vok_Flag& flags);

private:
    // The set-up of WideLineOctant and WideLineOctantClip and the rasteriser;
    // without clipping false, and nothing drawn, when the walk would leave
    // the surface.
    static bool WideSetup(Gorv_Bitmap* pBitmap, Vok_Value vStartMaj, Vok_Value vStartMin, Vok_Value vDeltaMaj,
                          Vok_Value vDeltaMin, const L1& kStyle, Vok_Value vStartWidth, Vok_Value vDeltaWidth,
                          Vok_Flag ulFlags, bool bClip, const Gorv_Line_clipRange& kMajClip,
                          const Gorv_Line_clipRange& kMinClip);
};

#include "Gorv_LineMath.h"
#include "Gorv_Linedraw_Entry.h"
#include "Gorv_Thinline.h"
#include "Gorv_Wideline.h"
#include "Gorv_Rasterline.h"
#include "Gorv_Dotdraw.h"

#endif
