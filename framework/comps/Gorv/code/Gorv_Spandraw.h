// The span renderers of the line drawer and the polygon filler, and the two
// tables the library fills at start-up: the Gaussian fall-off of the
// high-quality antialiased lines and the gamma ramp of the antialiased dots.
//
// A span renderer writes one cross-section of a line (or one polygon span)
// through a pixel access class. There are three kinds: plain (pixels written),
// antialiased (edge fractions and distances along the line as 8-bit coverage)
// and high-quality antialiased (Gaussian edges from g_Gorv_ubFilter); each comes
// in a horizontal form (the span runs along a row; the major axis is y) and a
// vertical form (the span runs down a column; the major axis is x). The kinds
// are written once over the direction (Gorv_SpanDirH, Gorv_SpanDirV); the six
// names the rasterisers use are aliases.
//
// Template parameters everywhere: P1 destination pixel, P2 pointer to it, P3
// the style (P1 for a colour, Gorv_Line_patternStyle* for a pattern), A1 the
// pixel access class. Positions are 16.16 fixed point; the major position is a
// whole pixel. Positions and distances of lines far out of range wrap in 32
// bits as on the board (Gorv_LineMath's Add and Sub) instead of overflowing.
#ifndef GORV_SPANDRAW_H
#define GORV_SPANDRAW_H

#include <cstdint>

#include "Gorv_Bitmap.h"
#include "Gorv_LineMath.h"
#include "Gorv_Vector2.h"
#include "Vok_Math.h"
#include "Vok_Types.h"

class Gorv_Pattern;

// 255 / exp((i / 32)^2): the Gaussian edge of the high-quality renderers.
extern Vok_UByte g_Gorv_ubFilter[65];
// 0.5 + 255 * (i / 255)^(1 / gamma): the gamma ramp of the antialiased dots.
extern Vok_UByte g_Gorv_ubGammaRamp[256];

void Gorv_InitLineFilter();
void Gorv_InitGammaRamp(Vok_Value vGamma);

// The pattern state of one line, built by DrawLine on its stack.
struct Gorv_Line_patternStyle
{
    explicit Gorv_Line_patternStyle(const Gorv_Vector2& rkStart) : kStart(rkStart) {}

    Gorv_Pattern* pkPattern;
    const Gorv_Color* aclColorBase;
    // The colour table in use (forward or reversed).
    const Gorv_Color* aclColors;
    Vok_Fixed fxTex;
    Vok_Fixed fxTexInc;
    Vok_Fixed fxTexMul;
    Vok_Fixed fxTexOffset;
    bool bFlip;
    const Gorv_Vector2& kStart;
};

// Span along a row: major y, minor x. Offset finds a pixel by its own row and
// column, also before the first ones (where the access class's GetOffset gives
// the first pixel): a span may begin before the surface though every pixel it
// draws lies on it.
struct Gorv_SpanDirH
{
    template <class A1, class P2>
    static void Offset(Gorv_Bitmap* pBitmap, Vok_Int iMaj, Vok_Int iMin, P2& rkOffset)
    {
        A1::GetOffset(pBitmap, 0, 0, rkOffset);
        A1::AddOffset(pBitmap, rkOffset, iMin, iMaj, rkOffset);
    }
    template <class A1, class P2>
    static void Step(Gorv_Bitmap* pBitmap, P2& rkOffset)
    {
        A1::IncX(pBitmap, rkOffset);
    }
    static Vok_Value Maj(const Gorv_Vector2& rkVector) { return rkVector.y; }
    static Vok_Value Min(const Gorv_Vector2& rkVector) { return rkVector.x; }
};

// Span down a column: major x, minor y; Offset as above.
struct Gorv_SpanDirV
{
    template <class A1, class P2>
    static void Offset(Gorv_Bitmap* pBitmap, Vok_Int iMaj, Vok_Int iMin, P2& rkOffset)
    {
        A1::GetOffset(pBitmap, 0, 0, rkOffset);
        A1::AddOffset(pBitmap, rkOffset, iMaj, iMin, rkOffset);
    }
    template <class A1, class P2>
    static void Step(Gorv_Bitmap* pBitmap, P2& rkOffset)
    {
        A1::IncY(pBitmap, rkOffset);
    }
    static Vok_Value Maj(const Gorv_Vector2& rkVector) { return rkVector.x; }
    static Vok_Value Min(const Gorv_Vector2& rkVector) { return rkVector.y; }
};

// Coverage helpers shared by the kinds.
struct Gorv_SpanCoverage
{
    // The distance of the span's first pixel along the line.
    static Vok_Fixed FirstDistance(Vok_Fixed a, Vok_Fixed fxDist, Vok_Fixed fxDistInc, Vok_Fixed fxClip)
    {
        return Gorv_LineMath::Sub(fxDist, Vok_FixMul_RZA1H((Vok_Fixed)((Vok_UInt)fxClip + (a & 0xFFFF)), fxDistInc));
    }
    // One end: 0 before it (d <= 0), 255 a whole pixel inside, else the fraction.
    static Vok_UInt OneEnd(Vok_Fixed d)
    {
        if (d <= 0)
            return 0;
        return d >= 0x10000 ? 255u : (Vok_UInt)((d >> 8) & 0xFF);
    }
    static bool TwoEndDrawn(Vok_Fixed d, Vok_Fixed fxDist2) { return d > 0 && Gorv_LineMath::Sub(fxDist2, d) >= 0; }
    // Two ends: the start's fraction within one pixel of the start, else the
    // end's within one pixel of the end, else 255.
    static Vok_UInt TwoEnd(Vok_Fixed d, Vok_Fixed fxDist2)
    {
        const Vok_Fixed e = Gorv_LineMath::Sub(fxDist2, d);
        if (d < 0x10000)
            return (Vok_UInt)((d >> 8) & 0xFF);
        if (e < 0x10000)
            return (Vok_UInt)((e >> 8) & 0xFF);
        return 255;
    }
    static Vok_UInt Min(Vok_UInt a, Vok_UInt b) { return a < b ? a : b; }
    static bool InRange(Vok_Fixed v, Vok_Fixed fxMin, Vok_Fixed fxMax)
    {
        return (v >> 16) >= (fxMin >> 16) && (v >> 16) <= (fxMax >> 16);
    }
};

// The colour of a pattern pixel at texture position t.
// A pattern position moved by fxStep, cut to 32 bits.
inline Vok_Fixed PatternStep(Vok_Fixed fxPos, Vok_Fixed fxStep)
{
    return (Vok_Fixed)((uint32_t)fxPos + (uint32_t)fxStep);
}

template <class P1>
inline P1 Gorv_PatternColor(const Gorv_Line_patternStyle* pkStyle, Vok_Fixed t)
{
    return (P1)pkStyle->aclColors[(t >> 8) & 0xFF];
}

// Plain renderer: pixels are written.
template <class D, class P1, class P2, class P3, class A1>
struct Gorv_SpanRenderPlain
{
    typedef Gorv_SpanCoverage C;

    static void RenderSpan(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 < i1)
            return;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        Fill(pBitmap, kOffset, (P1)kStyle, i2 - i1 + 1, (D*)nullptr);
    }
    // The polygon filler's blended span: every pixel from a to b mixed by ubAlpha.
    static void RenderSpanAlpha(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, const P3& kStyle,
                                Vok_UByte ubAlpha)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        Blend(pBitmap, kOffset, (P1)kStyle, ubAlpha, i2 - i1 + 1, (D*)nullptr);
    }
    static void RenderSpanEdge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                               Vok_Fixed fxDistInc, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        Vok_Fixed d = C::FirstDistance(a, fxDist, fxDistInc, 0);
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        for (Vok_Int i = i1; i <= i2; ++i, d = Gorv_LineMath::Add(d, fxDistInc))
        {
            if (d > 0)
                A1::PutPixel(kOffset, (P1)kStyle);
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    // The hot loop of plain clipped wide lines. The test 0 < d <= fxDist2 is
    // one unsigned comparison (d - 1 below fxDist2, which passes nothing
    // unless fxDist2 is above 0), and the colour is read once: a pixel store
    // might otherwise change it through the reference.
    static void RenderSpan2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                                Vok_Fixed fxDistInc, Vok_Fixed fxDist2, Vok_Fixed fxClip, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 < i1 || fxDist2 <= 0)
            return;
        Vok_Fixed d = C::FirstDistance(a, fxDist, fxDistInc, fxClip);
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        const P1 pxColor = (P1)kStyle;
        const Vok_UInt uiRange = (Vok_UInt)fxDist2;
        for (Vok_Int iCount = i2 - i1 + 1; iCount > 0; --iCount, d = Gorv_LineMath::Add(d, fxDistInc))
        {
            if ((Vok_UInt)d - 1u < uiRange)
                A1::PutPixel(kOffset, pxColor);
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    // The bounded form belongs to the antialiased renderers: nothing here.
    static void RenderSpan2Edge(Gorv_Bitmap*, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed,
                                Vok_Fixed, const P3&, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed)
    {
    }
    static void RenderSpanPattern2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b,
                                       Vok_Fixed fxDist, Vok_Fixed fxDistInc, Vok_Fixed fxDist2, Vok_Fixed fxClip,
                                       const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        Vok_Fixed d = C::FirstDistance(a, fxDist, fxDistInc, fxClip);
        // Pattern positions wrap: only bits 8 to 15 pick the colour, so whole
        // periods fall away instead of overflowing.
        Vok_Fixed t = PatternStep(kStyle->fxTex, Vok_FixMul_RZA1H(d, kStyle->fxTexMul));
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        for (Vok_Int i = i1; i <= i2; ++i, d = Gorv_LineMath::Add(d, fxDistInc), t = PatternStep(t, kStyle->fxTexInc))
        {
            if (d > 0 && d <= fxDist2)
                A1::PutPixel(kOffset, Gorv_PatternColor<P1>(kStyle, t));
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    static void RenderSpanPattern2Edge(Gorv_Bitmap*, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed,
                                       Vok_Fixed, Vok_Fixed, const P3&, Vok_Fixed, Vok_Fixed, Vok_Fixed, Vok_Fixed)
    {
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle)
    {
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, fxMin >> 16, kOffset);
        A1::PutPixel(kOffset, (P1)kStyle);
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle,
                            Vok_Fixed max_Minor, Vok_Fixed min_Minor, Vok_Fixed max_Major, Vok_Fixed min_Major)
    {
        if (C::InRange(fxMaj, min_Major, max_Major) && C::InRange(fxMin, min_Minor, max_Minor))
            RenderPixel(pBitmap, fxMaj, fxMin, kStyle);
    }
    static Vok_Value GetMajFromVector(const Gorv_Vector2& rkVector) { return D::Maj(rkVector); }
    static Vok_Value GetMinFromVector(const Gorv_Vector2& rkVector) { return D::Min(rkVector); }

private:
    // A run along a row is one PutSpan; down a column pixel by pixel.
    static void Fill(Gorv_Bitmap*, P2 kOffset, P1 pxColor, Vok_Int iCount, Gorv_SpanDirH*)
    {
        A1::PutSpan(kOffset, pxColor, iCount);
    }
    static void Fill(Gorv_Bitmap* pBitmap, P2 kOffset, P1 pxColor, Vok_Int iCount, Gorv_SpanDirV*)
    {
        for (Vok_Int i = 0; i < iCount; ++i)
        {
            A1::PutPixel(kOffset, pxColor);
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    // A blended run along a row is one BlendSpanSrcAlpha; down a column pixel
    // by pixel.
    static void Blend(Gorv_Bitmap*, P2 kOffset, P1 pxColor, Vok_UByte ubAlpha, Vok_Int iCount, Gorv_SpanDirH*)
    {
        A1::BlendSpanSrcAlpha(kOffset, pxColor, ubAlpha, iCount);
    }
    static void Blend(Gorv_Bitmap* pBitmap, P2 kOffset, P1 pxColor, Vok_UByte ubAlpha, Vok_Int iCount,
                      Gorv_SpanDirV*)
    {
        for (Vok_Int i = 0; i < iCount; ++i)
        {
            A1::BlendPixelSrcAlpha(kOffset, pxColor, ubAlpha);
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
};

// Antialiased renderer: edge fractions across the line, distances along it.
template <class D, class P1, class P2, class P3, class A1>
struct Gorv_SpanRenderAA
{
    typedef Gorv_SpanCoverage C;

    static void RenderSpan(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 <= i1)
            return;
        const P1 pxColor = (P1)kStyle;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, pxColor, (Vok_UByte)(255 - ((a >> 8) & 0xFF)));
        D::template Step<A1>(pBitmap, kOffset);
        for (Vok_Int i = i1 + 1; i < i2; ++i)
        {
            A1::PutPixel(kOffset, pxColor);
            D::template Step<A1>(pBitmap, kOffset);
        }
        A1::BlendPixelSrcAlpha(kOffset, pxColor, (Vok_UByte)((b >> 8) & 0xFF));
    }
    static void RenderSpanEdge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                               Vok_Fixed fxDistInc, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 <= i1)
            return;
        const P1 pxColor = (P1)kStyle;
        Vok_Fixed d = C::FirstDistance(a, fxDist, fxDistInc, 0);
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        for (Vok_Int i = i1; i <= i2; ++i, d = Gorv_LineMath::Add(d, fxDistInc))
        {
            if (d > 0)
            {
                Vok_UInt uiCov = C::OneEnd(d);
                if (i == i1)
                    uiCov = C::Min(255 - ((a >> 8) & 0xFF), uiCov);
                else if (i == i2)
                    uiCov = C::Min((b >> 8) & 0xFF, uiCov);
                A1::BlendPixelSrcAlpha(kOffset, pxColor, (Vok_UByte)uiCov);
            }
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    static void RenderSpan2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                                Vok_Fixed fxDistInc, Vok_Fixed fxDist2, Vok_Fixed fxClip, const P3& kStyle)
    {
        Walk2Edge(pBitmap, fxMaj, a, b, C::FirstDistance(a, fxDist, fxDistInc, fxClip), fxDistInc, fxDist2,
                  kStyle, nullptr);
    }
    static void RenderSpan2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                                Vok_Fixed fxDistInc, Vok_Fixed fxDist2, Vok_Fixed /*fxClip*/, const P3& kStyle,
                                Vok_Fixed max_Minor, Vok_Fixed min_Minor, Vok_Fixed max_Major, Vok_Fixed min_Major)
    {
        if (!C::InRange(fxMaj, min_Major, max_Major))
            return;
        const Vok_Fixed afxBounds[2] = {min_Minor, max_Minor};
        Walk2Edge(pBitmap, fxMaj, a, b, C::FirstDistance(a, fxDist, fxDistInc, 0), fxDistInc, fxDist2, kStyle,
                  afxBounds);
    }
    static void RenderSpanPattern2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b,
                                       Vok_Fixed fxDist, Vok_Fixed fxDistInc, Vok_Fixed fxDist2, Vok_Fixed fxClip,
                                       const P3& kStyle)
    {
        WalkPattern2Edge(pBitmap, fxMaj, a, b, C::FirstDistance(a, fxDist, fxDistInc, fxClip), fxDistInc, fxDist2,
                         kStyle, nullptr);
    }
    static void RenderSpanPattern2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b,
                                       Vok_Fixed fxDist, Vok_Fixed fxDistInc, Vok_Fixed fxDist2,
                                       Vok_Fixed /*fxClip*/, const P3& kStyle, Vok_Fixed max_Minor,
                                       Vok_Fixed min_Minor, Vok_Fixed max_Major, Vok_Fixed min_Major)
    {
        if (!C::InRange(fxMaj, min_Major, max_Major))
            return;
        const Vok_Fixed afxBounds[2] = {min_Minor, max_Minor};
        WalkPattern2Edge(pBitmap, fxMaj, a, b, C::FirstDistance(a, fxDist, fxDistInc, 0), fxDistInc, fxDist2,
                         kStyle, afxBounds);
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle)
    {
        const Vok_UInt uiF = (fxMin >> 8) & 0xFF;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, fxMin >> 16, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, (P1)kStyle, (Vok_UByte)(255 - uiF));
        D::template Step<A1>(pBitmap, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, (P1)kStyle, (Vok_UByte)uiF);
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle,
                            Vok_Fixed max_Minor, Vok_Fixed min_Minor, Vok_Fixed max_Major, Vok_Fixed min_Major)
    {
        if (!C::InRange(fxMaj, min_Major, max_Major))
            return;
        const Vok_UInt uiF = (fxMin >> 8) & 0xFF;
        const Vok_UByte aubWeight[2] = {(Vok_UByte)(255 - uiF), (Vok_UByte)uiF};
        for (Vok_Int i = 0; i < 2; ++i)
        {
            const Vok_Fixed fxPos = Gorv_LineMath::Add(fxMin, i << 16);
            if (!C::InRange(fxPos, min_Minor, max_Minor))
                continue;
            P2 kOffset;
            D::template Offset<A1>(pBitmap, fxMaj >> 16, fxPos >> 16, kOffset);
            A1::BlendPixelSrcAlpha(kOffset, (P1)kStyle, aubWeight[i]);
        }
    }
    static Vok_Value GetMajFromVector(const Gorv_Vector2& rkVector) { return D::Maj(rkVector); }
    static Vok_Value GetMinFromVector(const Gorv_Vector2& rkVector) { return D::Min(rkVector); }

protected:
    // The coverage of pixel i of a two-edge span at distance d; 0 when not drawn.
    static Vok_UInt Cover2Edge(Vok_Int i, Vok_Int i1, Vok_Int i2, Vok_Fixed a, Vok_Fixed b, Vok_Fixed d,
                               Vok_Fixed fxDist2)
    {
        if (!C::TwoEndDrawn(d, fxDist2))
            return 0;
        Vok_UInt uiCov = C::TwoEnd(d, fxDist2);
        if (i == i1)
            uiCov = C::Min(255 - ((a >> 8) & 0xFF), uiCov);
        else if (i == i2)
        {
            const Vok_UInt uiF2 = (b >> 8) & 0xFF;
            if (uiF2 == 0)
                return 0;
            uiCov = C::Min(uiF2, uiCov);
        }
        return uiCov;
    }
    // Pixel i lies at edge position a + (i - i1) whole pixels; pafxBounds, when
    // given, keep it within [min, max).
    static bool Outside(const Vok_Fixed* pafxBounds, Vok_Fixed a, Vok_Int iStep)
    {
        if (pafxBounds == nullptr)
            return false;
        const Vok_Fixed fxPos = (Vok_Fixed)((Vok_UInt)a + (Vok_UInt)iStep * 0x10000u);
        return fxPos < pafxBounds[0] || fxPos >= pafxBounds[1];
    }
    // The pixel to blend: the walked one, or on a bounded walk the pixel at its
    // own position (a span may begin before the first row or column, where
    // walking from its first pixel would not reach the right place).
    static P2 At(Gorv_Bitmap* pBitmap, P2 kWalked, Vok_Fixed fxMaj, Vok_Int i, const Vok_Fixed* pafxBounds)
    {
        if (pafxBounds == nullptr)
            return kWalked;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i, kOffset);
        return kOffset;
    }
    static void Walk2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed d,
                          Vok_Fixed fxDistInc, Vok_Fixed fxDist2, const P3& kStyle, const Vok_Fixed* pafxBounds)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 <= i1)
            return;
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, pafxBounds != nullptr ? 0 : i1, kOffset);
        for (Vok_Int i = i1; i <= i2; ++i, d = Gorv_LineMath::Add(d, fxDistInc))
        {
            const Vok_UInt uiCov = Cover2Edge(i, i1, i2, a, b, d, fxDist2);
            if (uiCov != 0 && !Outside(pafxBounds, a, i - i1))
                A1::BlendPixelSrcAlpha(At(pBitmap, kOffset, fxMaj, i, pafxBounds), (P1)kStyle, (Vok_UByte)uiCov);
            if (pafxBounds == nullptr)
                D::template Step<A1>(pBitmap, kOffset);
        }
    }
    static void WalkPattern2Edge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed d,
                                 Vok_Fixed fxDistInc, Vok_Fixed fxDist2, const P3& kStyle,
                                 const Vok_Fixed* pafxBounds)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 <= i1)
            return;
        // Pattern positions wrap: only bits 8 to 15 pick the colour, so whole
        // periods fall away instead of overflowing.
        Vok_Fixed t = PatternStep(kStyle->fxTex, Vok_FixMul_RZA1H(d, kStyle->fxTexMul));
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, pafxBounds != nullptr ? 0 : i1, kOffset);
        for (Vok_Int i = i1; i <= i2; ++i, d = Gorv_LineMath::Add(d, fxDistInc), t = PatternStep(t, kStyle->fxTexInc))
        {
            const Vok_UInt uiCov = Cover2Edge(i, i1, i2, a, b, d, fxDist2);
            if (uiCov != 0 && !Outside(pafxBounds, a, i - i1))
                A1::BlendPixelSrcAlpha(At(pBitmap, kOffset, fxMaj, i, pafxBounds), Gorv_PatternColor<P1>(kStyle, t),
                                       (Vok_UByte)uiCov);
            if (pafxBounds == nullptr)
                D::template Step<A1>(pBitmap, kOffset);
        }
    }
};

// High-quality renderer: Gaussian edges; its two-edge spans are the
// antialiased renderer's.
template <class D, class P1, class P2, class P3, class A1>
struct Gorv_SpanRenderHQAA : public Gorv_SpanRenderAA<D, P1, P2, P3, A1>
{
    typedef Gorv_SpanCoverage C;

    static void RenderSpan(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 < i1)
            return;
        const P1 pxColor = (P1)kStyle;
        const Vok_UInt g1 = (a >> 11) & 31;
        const Vok_UInt g2 = 31 - ((b >> 11) & 31);
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, pxColor, g_Gorv_ubFilter[32 + g1]);
        if (i2 < i1 + 1)
            return;
        D::template Step<A1>(pBitmap, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, pxColor, g_Gorv_ubFilter[g1]);
        if (i2 < i1 + 2)
            return;
        D::template Step<A1>(pBitmap, kOffset);
        for (Vok_Int i = i1 + 2; i < i2; ++i)
        {
            A1::PutPixel(kOffset, pxColor);
            D::template Step<A1>(pBitmap, kOffset);
        }
        A1::BlendPixelSrcAlpha(kOffset, pxColor, g_Gorv_ubFilter[g2]);
        D::template Step<A1>(pBitmap, kOffset);
        A1::BlendPixelSrcAlpha(kOffset, pxColor, g_Gorv_ubFilter[32 + g2]);
    }
    static void RenderSpanEdge(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed a, Vok_Fixed b, Vok_Fixed fxDist,
                               Vok_Fixed fxDistInc, const P3& kStyle)
    {
        const Vok_Int i1 = a >> 16;
        const Vok_Int i2 = b >> 16;
        if (i2 < i1)
            return;
        const P1 pxColor = (P1)kStyle;
        const Vok_UInt g1 = (a >> 11) & 31;
        const Vok_UInt g2 = 31 - ((b >> 11) & 31);
        // The last pixel visited: one beyond the span when it is at least three
        // pixels long, else the second pixel.
        const Vok_Int iLast = i2 >= i1 + 2 ? i2 + 1 : i1 + 1;
        Vok_Fixed d = C::FirstDistance(a, fxDist, fxDistInc, 0);
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, i1, kOffset);
        for (Vok_Int i = i1; i <= iLast; ++i, d = Gorv_LineMath::Add(d, fxDistInc))
        {
            if (d > 0)
            {
                Vok_UInt uiCov = C::OneEnd(d);
                if (i == i1)
                    uiCov = C::Min(g_Gorv_ubFilter[32 + g1], uiCov);
                else if (i == i1 + 1)
                    uiCov = C::Min(g_Gorv_ubFilter[g1], uiCov);
                else if (i == i2)
                    uiCov = C::Min(g_Gorv_ubFilter[g2], uiCov);
                else if (i == i2 + 1)
                    uiCov = C::Min(g_Gorv_ubFilter[32 + g2], uiCov);
                A1::BlendPixelSrcAlpha(kOffset, pxColor, (Vok_UByte)uiCov);
            }
            D::template Step<A1>(pBitmap, kOffset);
        }
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle)
    {
        const Vok_UInt g = (fxMin >> 11) & 31;
        const Vok_UByte aubWeight[4] = {g_Gorv_ubFilter[32 + g], g_Gorv_ubFilter[g], g_Gorv_ubFilter[32 - g],
                                        g_Gorv_ubFilter[64 - g]};
        P2 kOffset;
        D::template Offset<A1>(pBitmap, fxMaj >> 16, fxMin >> 16, kOffset);
        for (Vok_Int i = 0; i < 4; ++i)
        {
            A1::BlendPixelSrcAlpha(kOffset, (P1)kStyle, aubWeight[i]);
            if (i < 3)
                D::template Step<A1>(pBitmap, kOffset);
        }
    }
    static void RenderPixel(Gorv_Bitmap* pBitmap, Vok_Fixed fxMaj, Vok_Fixed fxMin, const P3& kStyle,
                            Vok_Fixed max_Minor, Vok_Fixed min_Minor, Vok_Fixed max_Major, Vok_Fixed min_Major)
    {
        if (!C::InRange(fxMaj, min_Major, max_Major))
            return;
        const Vok_UInt g = (fxMin >> 11) & 31;
        const Vok_UByte aubWeight[4] = {g_Gorv_ubFilter[32 + g], g_Gorv_ubFilter[g], g_Gorv_ubFilter[32 - g],
                                        g_Gorv_ubFilter[64 - g]};
        for (Vok_Int i = 0; i < 4; ++i)
        {
            const Vok_Fixed fxPos = Gorv_LineMath::Add(fxMin, i << 16);
            if (!C::InRange(fxPos, min_Minor, max_Minor))
                continue;
            P2 kOffset;
            D::template Offset<A1>(pBitmap, fxMaj >> 16, fxPos >> 16, kOffset);
            A1::BlendPixelSrcAlpha(kOffset, (P1)kStyle, aubWeight[i]);
        }
    }
};

template <class P1, class P2, class P3, class A1>
using Gorv_HSpanRender = Gorv_SpanRenderPlain<Gorv_SpanDirH, P1, P2, P3, A1>;
template <class P1, class P2, class P3, class A1>
using Gorv_VSpanRender = Gorv_SpanRenderPlain<Gorv_SpanDirV, P1, P2, P3, A1>;
template <class P1, class P2, class P3, class A1>
using Gorv_HSpanRender_AA = Gorv_SpanRenderAA<Gorv_SpanDirH, P1, P2, P3, A1>;
template <class P1, class P2, class P3, class A1>
using Gorv_VSpanRender_AA = Gorv_SpanRenderAA<Gorv_SpanDirV, P1, P2, P3, A1>;
template <class P1, class P2, class P3, class A1>
using Gorv_HSpanRender_HQAA = Gorv_SpanRenderHQAA<Gorv_SpanDirH, P1, P2, P3, A1>;
template <class P1, class P2, class P3, class A1>
using Gorv_VSpanRender_HQAA = Gorv_SpanRenderHQAA<Gorv_SpanDirV, P1, P2, P3, A1>;

#endif
