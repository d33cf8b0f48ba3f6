// The unscaled blit family: copies, converting copies, one- and two-colour
// coverage blits and the rectangle fill, written once over the pixel access
// classes of a source format (A1) and a destination format (A2), each with its
// pixel type (Pixel) and pixel pointer type (Offset).
// Every format-specific rule (how a pixel widens, narrows and blends) is a member
// of the access class; this family only walks the rectangle and chooses.
//
// Common arguments: source, destination, a base pointer (passed along, unused),
// width, height, source x, y, destination x, y. Callers clip first; the members
// test no coordinate.
#ifndef GORV_BLIT_H
#define GORV_BLIT_H

#include "Gorv_Bitmap.h"
#include "Gorv_BlitJob.h"
#include "Gorv_PixelMath.h"
#include "Sond_PerfCounter.h"
#include "Vok_Memory.h"
#include "Vok_Types.h"

// Optional time counters of the family's members (null unless someone sets them).
extern Sond_PerfCounter* g_kPerf_Blit_CPY;
extern Sond_PerfCounter* g_kPerf_Blit_INT;
extern Sond_PerfCounter* g_kPerf_Blit_RGB;
extern Sond_PerfCounter* g_kPerf_Blit_ALPHAINT;
extern Sond_PerfCounter* g_kPerf_Blit_ALPHARGB;
extern Sond_PerfCounter* g_kPerf_Blit_COLORINT;
extern Sond_PerfCounter* g_kPerf_Blit_FILLRECT;

// Measures one member's work on a counter, when the counter exists.
class GorvBlit_PerfScope
{
public:
    explicit GorvBlit_PerfScope(Sond_PerfCounter* pkCounter) : m_pkCounter(pkCounter)
    {
        if (m_pkCounter != nullptr)
            m_pkCounter->Set(0.0f);
    }
    ~GorvBlit_PerfScope()
    {
        if (m_pkCounter != nullptr)
            m_pkCounter->Add(1.0f);
    }

private:
    Sond_PerfCounter* m_pkCounter;
};

// The family's ARGB32 blend from colour 1 towards colour 2 by a (0..255):
// a = 255 gives colour 2; otherwise red, green and blue are
// c1 + floor((c2 - c1) * a / 256) and the alpha is a + mul255(255 - a, alpha 1).
static inline Gorv_ColorARGB32 GorvBlit_MixLinear(Gorv_ColorARGB32 c1, Gorv_ColorARGB32 c2, Vok_UInt a)
{
    if (a >= 255)
        return c2;
    const Vok_Int ia = static_cast<Vok_Int>(a);
    const Vok_Int r1 = (c1 >> 16) & 0xFF, g1 = (c1 >> 8) & 0xFF, b1 = c1 & 0xFF;
    const Vok_Int r2 = (c2 >> 16) & 0xFF, g2 = (c2 >> 8) & 0xFF, b2 = c2 & 0xFF;
    // Arithmetic shifts round towards minus infinity for negative differences.
    const Vok_UInt r = static_cast<Vok_UInt>(r1 + (((r2 - r1) * ia) >> 8));
    const Vok_UInt g = static_cast<Vok_UInt>(g1 + (((g2 - g1) * ia) >> 8));
    const Vok_UInt b = static_cast<Vok_UInt>(b1 + (((b2 - b1) * ia) >> 8));
    const Vok_UInt alpha = (a + GorvPixel::Div255((255 - a) * (c1 >> 24))) & 0xFF;
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

// The colour-key comparison width is the source format's pixel width: an 8-bit
// format compares the key's low byte, a 16-bit format its low 16 bits, a 32-bit
// format the whole key.
template <class P>
static inline Gorv_Color GorvBlit_KeyOfSource(Gorv_Color cColorKey)
{
    return sizeof(P) >= 4 ? cColorKey : (cColorKey & ((1u << (8 * sizeof(P))) - 1u));
}

// Same format, no blending: one memory copy of each row of the job's rectangle,
// of the destination's pixel size.
void Gorv_BlitCopy(const Gorv_BlitJob& k);

template <class A1, class A2>
class Gorv_Blit
{
    typedef typename A1::Pixel P1;
    typedef typename A1::Offset O1;
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;

public:
    // Same format: store (global alpha 255) or blend by the global alpha; with
    // BLIT_COLORKEY, source pixels whose colour part equals the key are skipped.
    static void Blit_Int(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_INT);
        if (k.ulFlags & Gorv_Bitmap::BLIT_COLORKEY)
            StoreRect<true, false>(k);
        else
            StoreRect<false, false>(k);
    }

    // Converting: the source's red, green and blue make the destination pixel,
    // stored opaque (global alpha 255), or, below 255, given the source's alpha
    // and blended by the global alpha (BlendPixelSrcAlpha: only destinations
    // with alpha weigh the source's); the colour key as in Blit_Int.
    static void Blit_RGB(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_RGB);
        if (k.ulFlags & Gorv_Bitmap::BLIT_COLORKEY)
            StoreRect<true, true>(k);
        else
            StoreRect<false, true>(k);
    }

    // One colour through a coverage source whose AlphaFromPixel is the coverage:
    // weight 255 stores the colour, any other weight the family's ARGB32 mix of
    // the widened destination and the colour.
    static void Blit_ColorInt(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_COLORINT);
        const Gorv_ColorARGB32 cCol = k.cCol1;
        const Vok_UByte ubAlpha = k.ubAlpha;
        const P2 pxCol = A2::PixelFromColorARGB32(cCol);
        WalkJob(k, [&](O1& kSrc, O2& kDst) {
            const Vok_UInt c = A1::AlphaFromPixel(A1::GetPixel(kSrc));
            const Vok_UInt a = (ubAlpha == 255) ? c : GorvPixel::Mul255(c, ubAlpha);
            // Weight 0 rewrites the pixel too: a format whose widened pixel
            // carries no alpha of its own comes out opaque.
            if (a == 255)
                A2::PutPixel(kDst, pxCol);
            else
                A2::PutPixel(kDst, A2::PixelFromColorARGB32(
                                       GorvBlit_MixLinear(A2::ColorARGB32FromPixel(A2::GetPixel(kDst)), cCol, a)));
        });
    }

    // Two colours through a coded source: per stored byte v, code v & 6 and
    // weight v | (v >> 5). Code 0 leaves the pixel, 4 lays colour 1 over it, 6 is
    // colour 2, 2 mixes the two colours without the destination.
    static void Blit_2ColorInt(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_COLORINT);
        const Gorv_ColorARGB32 cCol1 = k.cCol1, cCol2 = k.cCol2;
        const Vok_UByte ubAlpha = k.ubAlpha;
        const P2 pxCol2 = A2::PixelFromColorARGB32(cCol2);
        const Vok_UInt uiAlpha6 = (255u * ubAlpha) >> 8;
        WalkJob(k, [&](O1& kSrc, O2& kDst) {
            const Vok_UInt v = static_cast<Vok_UInt>(A1::GetRawPixel(kSrc)) & 0xFF;
            const Vok_UInt w = (v | (v >> 5)) & 0xFF;
            switch (v & 6)
            {
            case 4:
            {
                const Vok_UInt a = (ubAlpha == 255) ? w : ((w * ubAlpha) >> 8);
                A2::PutPixel(kDst, A2::PixelFromColorARGB32(
                                       GorvBlit_MixLinear(A2::ColorARGB32FromPixel(A2::GetPixel(kDst)), cCol1, a)));
                break;
            }
            case 6:
                if (ubAlpha == 255)
                    A2::PutPixel(kDst, pxCol2);
                else
                    A2::PutPixel(kDst, A2::PixelFromColorARGB32(GorvBlit_MixLinear(
                                           A2::ColorARGB32FromPixel(A2::GetPixel(kDst)), cCol2, uiAlpha6)));
                break;
            case 2:
                A2::PutPixel(kDst, A2::PixelFromColorARGB32(GorvBlit_MixLinear(cCol1, cCol2, w)));
                break;
            default:
                break;
            }
        });
    }

    // Rectangle fill of the destination (A2) with an ARGB32 colour blended by its
    // alpha. The caller has clipped.
    static void Fill_Color(Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiX1, Vok_UInt uiY1,
                           Gorv_ColorARGB32 cCol)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_FILLRECT);
        const Vok_UInt uiAlpha = cCol >> 24;
        O2 kRow;
        A2::GetOffset(pkDest, static_cast<Vok_Int>(uiX1), static_cast<Vok_Int>(uiY1), kRow);
        if (uiAlpha == 255)
        {
            const P2 px = A2::PixelFromColorARGB32(cCol);
            // Rows that lie back to back are one span.
            if (static_cast<uint64_t>(uiWidth) * sizeof(P2) == pkDest->GetPitch() &&
                static_cast<uint64_t>(uiWidth) * uiHeight <= 0x7FFFFFFF)
            {
                A2::PutSpan(kRow, px, static_cast<Vok_Int>(uiWidth * uiHeight));
                return;
            }
            for (Vok_UInt y = 0; y < uiHeight; ++y)
            {
                O2 kDst = kRow;
                A2::PutSpan(kDst, px, static_cast<Vok_Int>(uiWidth));
                A2::IncY(pkDest, kRow);
            }
            return;
        }
        for (Vok_UInt y = 0; y < uiHeight; ++y)
        {
            O2 kDst = kRow;
            for (Vok_UInt x = 0; x < uiWidth; ++x)
            {
                A2::PutPixel(kDst, A2::PixelFromColorARGB32(
                                       GorvBlit_MixLinear(A2::ColorARGB32FromPixel(A2::GetPixel(kDst)), cCol, uiAlpha)));
                A2::IncX(pkDest, kDst);
            }
            A2::IncY(pkDest, kRow);
        }
    }

private:
    // Blit_Int and Blit_RGB: each source pixel (skipped when tpl_bColorKey and its
    // colour part equals the key) is stored as it is, or with tpl_bConvert made
    // from its red, green and blue, by the global alpha.
    template <bool tpl_bColorKey, bool tpl_bConvert>
    static void StoreRect(const Gorv_BlitJob& k)
    {
        const Gorv_Color cKey = GorvBlit_KeyOfSource<P1>(k.cColorKey);
        const Vok_UByte ubAlpha = k.ubAlpha;
        if (!tpl_bColorKey && ubAlpha == 255)
        {
            // The plain store has a loop of its own, free of per-pixel tests.
            WalkJob(k, [](O1& kSrc, O2& kDst) { A2::PutPixel(kDst, StoredPixel<tpl_bConvert>(A1::GetPixel(kSrc))); });
            return;
        }
        WalkJob(k, [&](O1& kSrc, O2& kDst) {
            const P1 pxSrc = A1::GetPixel(kSrc);
            if (tpl_bColorKey && A1::PixelToColor(pxSrc) == cKey)
                return;
            const P2 pxNew = StoredPixel<tpl_bConvert>(pxSrc);
            if (ubAlpha == 255)
                A2::PutPixel(kDst, pxNew);
            else if constexpr (tpl_bConvert)
                // Below 255 a converted pixel carries the source's alpha, which
                // destinations with alpha weigh (the others ignore it).
                A2::BlendPixelSrcAlpha(kDst, A2::ColorAndAlphaToPixel(pxNew, A1::AlphaFromPixel(pxSrc)), ubAlpha);
            else
                A2::BlendPixelSrcAlpha(kDst, pxNew, ubAlpha);
        });
    }

    // The destination pixel a source pixel makes: the same value, or with
    // tpl_bConvert the one made from its red, green and blue.
    template <bool tpl_bConvert>
    static P2 StoredPixel(P1 pxSrc)
    {
        if constexpr (tpl_bConvert)
            return A2::PixelFromRGB(A1::RedFromPixel(pxSrc), A1::GreenFromPixel(pxSrc), A1::BlueFromPixel(pxSrc));
        else
            return pxSrc;
    }

    // Walks the job's rectangle (Walk).
    template <class tpl_Pixel>
    static void WalkJob(const Gorv_BlitJob& k, const tpl_Pixel& fnPixel)
    {
        WalkRect(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, static_cast<Vok_UInt>(k.iDstX),
                 static_cast<Vok_UInt>(k.iDstY), fnPixel);
    }

    // Walks the rectangle row by row and does fnPixel's work at each source and
    // destination offset. fnPixel is a template argument, so it is inlined into
    // the loop: no call per pixel.
    template <class tpl_Pixel>
    static void WalkRect(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkDst, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiX1,
                         Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2, const tpl_Pixel& fnPixel)
    {
        O1 kSrcRow;
        O2 kDstRow;
        A1::GetOffset(pkSrc, static_cast<Vok_Int>(uiX1), static_cast<Vok_Int>(uiY1), kSrcRow);
        A2::GetOffset(pkDst, static_cast<Vok_Int>(uiX2), static_cast<Vok_Int>(uiY2), kDstRow);
        for (Vok_UInt y = 0; y < uiHeight; ++y)
        {
            O1 kSrc = kSrcRow;
            O2 kDst = kDstRow;
            for (Vok_UInt x = 0; x < uiWidth; ++x)
            {
                fnPixel(kSrc, kDst);
                A1::IncX(pkSrc, kSrc);
                A2::IncX(pkDst, kDst);
            }
            A1::IncY(pkSrc, kSrcRow);
            A2::IncY(pkDst, kDstRow);
        }
    }
};

#endif
