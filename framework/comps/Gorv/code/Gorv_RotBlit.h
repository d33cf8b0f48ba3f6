// Rotated and scaled blits: a source rectangle turned about a rotation point,
// scaled in x and y, placed at a destination point, optionally filtered
// bilinearly, written once over the pixel access classes of the source (A1),
// the destination (A2) and, for the alpha members, the alpha bitmap (A3). Gorv_RotBlitParam::RotBlitCalc turns the geometry into a left
// and a right chain of edges clipped to the destination's rows; one row walk
// (Gorv_RotBlitWalk) serves every member, which differ only in the pixel they
// produce from the sample at a 16.16 texture coordinate (v column, u row).
#ifndef GORV_ROTBLIT_H
#define GORV_ROTBLIT_H

#include <type_traits>

#include "Gorv_Bitmap.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitJob.h"
#include "Gorv_StretchBlit.h"
#include "Vok_Types.h"

struct Gorv_RotBlitEdgeLeft
{
    Vok_Int y1;
    Vok_Fixed dx, sx, v, u, dv, du;
};

struct Gorv_RotBlitEdgeRight
{
    Vok_Int y1;
    Vok_Fixed dx, sx;
};

class Gorv_RotBlitParam
{
public:
    // The destination quadrilateral's edges (at most two per chain), the end
    // row (exclusive) and the texture steps per destination pixel. False, and
    // nothing to draw, for a scale below 656/65536 (or negative), geometry
    // outside the 16.16 range, or nothing inside the clip rows.
    static bool RotBlitCalc(Gorv_Bitmap* pkDst, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                            Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                            Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                            Gorv_RotBlitEdgeLeft* pEdgesLeft, Gorv_RotBlitEdgeRight* pEdgesRight,
                            Vok_Int& iEdgeCntLeft, Vok_Int& iEdgeCntRight, Vok_Int& iEy, Vok_Fixed& fixAU,
                            Vok_Fixed& fixAV);
};

// One rotated blit's set-up and row walk.
class Gorv_RotBlitWalk
{
public:
    // Sets the walk up over the source rectangle of pkSrc (and the alpha
    // bitmap, which must cover it too); false when nothing is drawn: an empty
    // rectangle, one that leaves a bitmap, a bitmap without pixels, or a set-up
    // that finds nothing to draw. A rectangle narrower or lower than 2 pixels
    // is sampled nearest even when bilinear filtering is asked for.
    bool Init(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDst, Vok_UInt uiWidth, Vok_UInt uiHeight,
              Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
              Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY);

    // The same for a job: its rectangle, geometry and flags, over the bitmap
    // it samples (its source, or its coverage) and the alpha bitmap given.
    bool Init(const Gorv_BlitJob& k, Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha)
    {
        return Init(pkSrc, pkAlpha, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.vDstX, k.vDstY, k.vAngle,
                    k.ulFlags, k.vStretchX, k.vStretchY, k.vRotPosX, k.vRotPosY);
    }

    bool Bilinear() const { return m_bBilinear; }

    // The offset of the sample at (v, u) of a bitmap: the first pixel for a
    // negative coordinate, otherwise the pixel, kept inside the source
    // rectangle's bitmap (with room for the right and lower neighbour when
    // bilinear).
    template <class O, class A>
    O SampleAt(Gorv_Bitmap* pk, Vok_Fixed v, Vok_Fixed u) const
    {
        O k;
        if (v < 0 || u < 0)
        {
            A::GetOffset(pk, -1, -1, k);
            return k;
        }
        const Vok_Int iCol = (v >> 16) < m_iMaxCol ? (v >> 16) : m_iMaxCol;
        const Vok_Int iRow = (u >> 16) < m_iMaxRow ? (u >> 16) : m_iMaxRow;
        A::GetOffset(pk, iCol, iRow, k);
        return k;
    }

    // Runs fnPixel(destination offset, v, u) over every pixel of the rows.
    template <class O2, class A2, class tpl_Pixel>
    void Run(Gorv_Bitmap* pkDst, const tpl_Pixel& fnPixel) const
    {
        const Vok_Int iClipLeft = (Vok_Int)pkDst->GetClipMinX(), iClipRight = (Vok_Int)pkDst->GetClipMaxX() + 1;
        Vok_Fixed lx = 0, dlx = 0, lv = 0, dlv = 0, lu = 0, dlu = 0, rx = 0, drx = 0;
        Vok_Int iLeft = 0, iRight = 0;
        for (Vok_Int iY = m_aEdgesRight[0].y1; iY < m_iEy; ++iY)
        {
            if (iRight < m_iEdgeCntRight && m_aEdgesRight[iRight].y1 == iY)
            {
                rx = m_aEdgesRight[iRight].sx;
                drx = m_aEdgesRight[iRight].dx;
                ++iRight;
            }
            if (iLeft < m_iEdgeCntLeft && m_aEdgesLeft[iLeft].y1 == iY)
            {
                const Gorv_RotBlitEdgeLeft& e = m_aEdgesLeft[iLeft];
                lx = e.sx;
                dlx = e.dx;
                lv = e.v;
                dlv = e.dv;
                lu = e.u;
                dlu = e.du;
                ++iLeft;
            }
            Vok_Int sx = lx >> 16, ex = rx >> 16;
            if (iClipLeft < ex && sx < iClipRight)
            {
                Vok_Fixed v = lv, u = lu;
                if (sx < iClipLeft)
                {
                    const Vok_Int d = iClipLeft - sx;
                    v = (Vok_Fixed)((Vok_UInt)lv + (Vok_UInt)d * (Vok_UInt)m_fixAV);
                    u = (Vok_Fixed)((Vok_UInt)lu + (Vok_UInt)d * (Vok_UInt)m_fixAU);
                    sx = iClipLeft;
                }
                if (iClipRight < ex)
                    ex = iClipRight;
                O2 kDst;
                A2::GetOffset(pkDst, sx, iY, kDst);
                // The first pixel at the exact left edge, even when the row is
                // narrower than a pixel; the others at their columns' left
                // boundaries.
                fnPixel(kDst, v, u);
                const Vok_Fixed fixRest = 0x10000 - (lx & 0xFFFF);
                v += Mul(m_fixAV, fixRest);
                u += Mul(m_fixAU, fixRest);
                for (Vok_Int x = sx + 1; x < ex; ++x)
                {
                    A2::IncX(pkDst, kDst);
                    fnPixel(kDst, v, u);
                    v += m_fixAV;
                    u += m_fixAU;
                }
            }
            rx += drx;
            lu += dlu;
            lv += dlv;
            lx += dlx;
        }
    }

private:
    static Vok_Fixed Mul(Vok_Fixed a, Vok_Fixed b) { return (Vok_Fixed)(((long long)a * b) >> 16); }

    Gorv_RotBlitEdgeLeft m_aEdgesLeft[3];
    Gorv_RotBlitEdgeRight m_aEdgesRight[3];
    Vok_Int m_iEdgeCntLeft = 0, m_iEdgeCntRight = 0, m_iEy = 0;
    Vok_Fixed m_fixAU = 0, m_fixAV = 0;
    Vok_Int m_iMaxCol = 0, m_iMaxRow = 0;
    bool m_bBilinear = false;
};

// The two-colour code of a coverage byte v: code v & 6, weight v | (v >> 5).
// Code 4 is colour 1 at the weight, 6 colour 2, 2 colour 1 mixed toward colour
// 2 by the weight (both opaque), 0 nothing; bytes 0 and 1 are empty.
template <class A2>
struct Gorv_TwoColour
{
    typedef typename A2::Pixel P2;

    // False for an empty byte; code 0 gives weight 0 and colour 0.
    static bool Decode(Vok_UInt v, P2 p1, P2 p2, Vok_UInt& ruiWeight, P2& rpx)
    {
        if (v <= 1)
            return false;
        const Vok_UInt w = (v | (v >> 5)) & 0xFF;
        switch (v & 6)
        {
        case 4:
            ruiWeight = w;
            rpx = p1;
            break;
        case 6:
            ruiWeight = 255;
            rpx = p2;
            break;
        case 2:
            ruiWeight = 255;
            rpx = A2::MixLinear(p1, p2, static_cast<Vok_UByte>(w));
            break;
        default:
            ruiWeight = 0;
            rpx = 0;
            break;
        }
        return true;
    }

    // Nearest: the weight of byte v, scaled by the global alpha below 255
    // ((w * g) >> 8 for code 4, (255 * g) >> 8 for the opaque codes).
    static void PutNearest(P2* kDst, Vok_UInt v, P2 p1, P2 p2,
                           Vok_UByte ubAlpha)
    {
        Vok_UInt uiW;
        P2 px;
        if (!Decode(v, p1, p2, uiW, px) || uiW == 0)
            return;
        if (ubAlpha != 255)
            uiW = (uiW * ubAlpha) >> 8;
        A2::BlendPixel(kDst, px, static_cast<Vok_UByte>(uiW));
    }

    // Bilinear: the four bytes of a block (top left, top right, bottom left,
    // bottom right) decoded; colours mixed by the destination's MixBilinear,
    // weights by the 8-bit bilinear mix; nothing when all four are empty.
    static void PutBilinear(P2* kDst, const Vok_UInt auiCode[4], P2 p1, P2 p2, Vok_UByte fx, Vok_UByte fy,
                            Vok_UByte ubAlpha)
    {
        if (auiCode[0] <= 1 && auiCode[1] <= 1 && auiCode[2] <= 1 && auiCode[3] <= 1)
            return;
        Vok_UInt auiW[4];
        P2 apx[4];
        for (int i = 0; i < 4; ++i)
            if (!Decode(auiCode[i], p1, p2, auiW[i], apx[i]))
            {
                auiW[i] = 0;
                apx[i] = 0;
            }
        const P2 px = A2::MixBilinear(apx[0], apx[1], apx[2], apx[3], fx, fy);
        const Vok_Int iTop = Lerp8(auiW[0], auiW[1], fx);
        const Vok_Int iBottom = Lerp8(auiW[2], auiW[3], fx);
        Vok_UInt uiW = static_cast<Vok_UInt>(iTop + (((iBottom - iTop) * fy) >> 8)) & 0xFF;
        if (ubAlpha != 255)
            uiW = (uiW * ubAlpha) >> 8;
        A2::BlendPixel(kDst, px, static_cast<Vok_UByte>(uiW));
    }

    static Vok_Int Lerp8(Vok_UInt a, Vok_UInt b, Vok_UInt f)
    {
        return static_cast<Vok_Int>(a) +
               (((static_cast<Vok_Int>(b) - static_cast<Vok_Int>(a)) * static_cast<Vok_Int>(f)) >> 8);
    }
};

// Whether an access class widens 2 x 2 blocks for bilinear mixing apart from
// mixing them (WidenBlock, MixBlock).
template <class A, class = void>
struct HasBlock : std::false_type
{
};

template <class A>
struct HasBlock<A, std::void_t<typename A::Block>> : std::true_type
{
};

template <class A1, class A2>
class Gorv_RotBlit
{
    typedef typename A1::Pixel P1;
    typedef typename A1::Offset O1;
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;

public:
    // Same format: the sample stored (global alpha 255) or laid over.
    static void RotBlit_Int(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, kJob.pkSrc, nullptr))
            return;
        if constexpr (HasBlock<A1>::value)
        {
            if (!k.Bilinear())
            {
                k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
                    Write(kDst, static_cast<P2>(A1::GetPixel(k.SampleAt<O1, A1>(pkSrc, v, u))), ubAlpha);
                });
                return;
            }
            if (pkSrc != pkDst)
            {
                // Neighbouring pixels often sample the same 2 x 2 block: it is
                // widened once for all of them (the source does not change, as
                // it is not the destination).
                O1 kLast = nullptr;
                typename A1::Block kBlock{};
                const Vok_UInt uiPitch = pkSrc->GetPitch();
                k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
                    const O1 kSrc = k.SampleAt<O1, A1>(pkSrc, v, u);
                    if (kSrc != kLast)
                    {
                        const O1 kBelow = reinterpret_cast<O1>(reinterpret_cast<Vok_UByte*>(kSrc) + uiPitch);
                        kBlock = A1::WidenBlock(kSrc[0], kSrc[1], kBelow[0], kBelow[1]);
                        kLast = kSrc;
                    }
                    Write(kDst,
                          static_cast<P2>(A1::MixBlock(kBlock, static_cast<Vok_UByte>((v >> 8) & 0xFF),
                                                       static_cast<Vok_UByte>((u >> 8) & 0xFF))),
                          ubAlpha);
                });
                return;
            }
        }
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            Write(kDst, static_cast<P2>(Sample(k, pkSrc, v, u)), ubAlpha);
        });
    }

    // Same format with a colour key: a sample (the filtered one when bilinear)
    // whose colour equals the whole key leaves the pixel; others are written
    // as their colour part.
    static void RotBlit_Int_CK(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const Gorv_Color cColorKey = kJob.cColorKey;
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, kJob.pkSrc, nullptr))
            return;
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            const Gorv_Color cColour = A1::PixelToColor(Sample(k, pkSrc, v, u));
            if (cColour != cColorKey)
                Write(kDst, static_cast<P2>(cColour), ubAlpha);
        });
    }

    // Converting: the sample's red, green and blue, with its alpha for
    // destinations that keep one.
    static void RotBlit_RGB(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, kJob.pkSrc, nullptr))
            return;
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            const P1 px = Sample(k, pkSrc, v, u);
            Write(kDst,
                  A2::ColorAndAlphaToPixel(
                      A2::PixelFromRGB(A1::RedFromPixel(px), A1::GreenFromPixel(px), A1::BlueFromPixel(px)),
                      A1::AlphaFromPixel(px)),
                  ubAlpha);
        });
    }

    // One colour through the coverage (AlphaFromPixel) of the source, scaled by
    // mul255 with the global alpha below 255; coverage 0 is skipped.
    static void RotBlit_IntCol(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkAlpha = kJob.pkSrc;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const Gorv_ColorARGB32 cCol = kJob.cCol1;
        const P2 pxCol = A2::PixelFromColorARGB32(cCol);
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, kJob.pkSrc, nullptr))
            return;
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            Vok_UInt c = A1::AlphaFromPixel(Sample(k, pkAlpha, v, u));
            if (ubAlpha != 255)
                c = GorvPixel::Mul255(c, ubAlpha);
            if (c != 0)
                A2::BlendPixel(kDst, pxCol, static_cast<Vok_UByte>(c));
        });
    }

    // Two colours through the code bytes of the source (Gorv_TwoColour).
    static void RotBlit_Int2Col(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkAlpha = kJob.pkSrc;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const Gorv_ColorARGB32 cCol1 = kJob.cCol1, cCol2 = kJob.cCol2;
        typedef Gorv_TwoColour<A2> Two;
        const P2 p1 = A2::PixelFromColorARGB32(cCol1), p2 = A2::PixelFromColorARGB32(cCol2);
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, kJob.pkSrc, nullptr))
            return;
        const Vok_UInt uiPitch = pkAlpha->GetPitch();
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            const O1 kSrc = k.SampleAt<O1, A1>(pkAlpha, v, u);
            if (!k.Bilinear())
            {
                Two::PutNearest(kDst, static_cast<Vok_UInt>(A1::GetRawPixel(kSrc)) & 0xFF, p1, p2, ubAlpha);
                return;
            }
            const Vok_UByte* pub = reinterpret_cast<const Vok_UByte*>(kSrc);
            const Vok_UInt auiCode[4] = {pub[0], pub[1], pub[uiPitch], pub[uiPitch + 1]};
            Two::PutBilinear(kDst, auiCode, p1, p2, static_cast<Vok_UByte>((v >> 8) & 0xFF),
                             static_cast<Vok_UByte>((u >> 8) & 0xFF), ubAlpha);
        });
    }

    // The source sample at (v, u): the pixel, or the 2 x 2 blend when bilinear.
    static P1 Sample(const Gorv_RotBlitWalk& k, Gorv_Bitmap* pkSrc, Vok_Fixed v, Vok_Fixed u)
    {
        const O1 kSrc = k.SampleAt<O1, A1>(pkSrc, v, u);
        if (k.Bilinear())
            return A1::Blend4(pkSrc, kSrc, static_cast<Vok_UByte>((v >> 8) & 0xFF),
                              static_cast<Vok_UByte>((u >> 8) & 0xFF));
        return A1::GetPixel(kSrc);
    }

private:
    static void Write(O2 kDst, P2 px, Vok_UByte ubAlpha)
    {
        if (ubAlpha == 255)
            A2::PutPixel(kDst, px);
        else
            A2::BlendPixelSrcAlpha(kDst, px, ubAlpha);
    }
};

template <class A1, class A2, class A3>
class Gorv_RotBlitAlpha
{
    typedef typename A1::Pixel P1;
    typedef typename A1::Offset O1;
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;
    typedef typename A3::Pixel P3;
    typedef typename A3::Offset O3;

public:
    // Same layout, weighted by the alpha bitmap's value (mul255 with the
    // global alpha below 255).
    static void RotBlit_IntAlpha(const Gorv_BlitJob& k) { Draw<false>(k); }

    // Converting, weighted likewise.
    static void RotBlit_RGBAlpha(const Gorv_BlitJob& k) { Draw<true>(k); }

private:
    template <bool tpl_bConvert>
    static void Draw(const Gorv_BlitJob& kJob)
    {
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkAlpha = kJob.pkAlpha;
        Gorv_Bitmap* pkDst = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        Gorv_RotBlitWalk k;
        if (!k.Init(kJob, pkSrc, pkAlpha))
            return;
        k.Run<O2, A2>(pkDst, [&](O2 kDst, Vok_Fixed v, Vok_Fixed u) {
            const P1 px = Gorv_RotBlit<A1, A2>::Sample(k, pkSrc, v, u);
            Vok_UInt a = A3::AlphaFromPixel(Gorv_RotBlit<A3, A2>::Sample(k, pkAlpha, v, u));
            if (ubAlpha != 255)
                a = GorvPixel::Mul255(a, ubAlpha);
            A2::BlendPixel(kDst, Colour<tpl_bConvert>(px), static_cast<Vok_UByte>(a));
        });
    }

    template <bool tpl_bConvert>
    static P2 Colour(P1 px)
    {
        if constexpr (!tpl_bConvert && (std::is_same<A1, A2>::value || (sizeof(P1) == 4 && sizeof(P2) == 4)))
            return static_cast<P2>(px);
        else
            return A2::PixelFromRGB(A1::RedFromPixel(px), A1::GreenFromPixel(px), A1::BlueFromPixel(px));
    }
};

#endif
