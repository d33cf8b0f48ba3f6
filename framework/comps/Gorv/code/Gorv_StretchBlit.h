// Stretch blits: a source rectangle drawn into a destination rectangle of
// another size, written once over the pixel access classes of the source (A1),
// the destination (A2) and, for the alpha members, the alpha bitmap (A3). Gorv_StretchBlitParam::CalcParams prepares every member:
// the 16.16 start and step in the source, the destination rectangle clipped to
// the destination's clip rectangle, and whether anything is left.
//
// Per pixel the members only add 16.16 steps and move pointers by the change of
// the integer part; the path (nearest or bilinear, global alpha 255 or below) is
// chosen once per call.
#ifndef GORV_STRETCHBLIT_H
#define GORV_STRETCHBLIT_H

#include <type_traits>

#include "Gorv_Bitmap.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitJob.h"
#include "Vok_Types.h"

// The smallest source size that is filtered bilinearly.
const Vok_UInt MIN_STRETCHBLIT_WIDTH = 2;
const Vok_UInt MIN_STRETCHBLIT_HEIGHT = 2;

class Gorv_StretchBlitParam
{
public:
    // Start (src_left, src_top) and step (dx, dy) in the source for the first
    // pixel of the clipped destination rectangle (dst_left, dst_top) of iWidth x
    // iHeight pixels. False, and nothing to draw, when a size is 0 or does not
    // fit 16.16 (32768 or more), the source rectangle leaves the source or the
    // alpha bitmap, or the destination misses the clip rectangle.
    static bool CalcParams(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, Vok_UInt uiSrcWidth,
                           Vok_UInt uiSrcHeight, Vok_Int iSrcX, Vok_Int iSrcY, Vok_UInt uiDstWidth,
                           Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_Fixed& src_left,
                           Vok_Fixed& src_top, Vok_Fixed& src_right, Vok_Fixed& src_bottom, Vok_Fixed& dst_left,
                           Vok_Fixed& dst_top, Vok_Fixed& dst_right, Vok_Fixed& dst_bottom, Vok_Fixed& dx,
                           Vok_Fixed& dy, Vok_Int& iWidth, Vok_Int& iHeight);

    // Whether the call samples bilinearly: asked for, and a source of at least
    // 2 x 2 pixels.
    static bool Bilinear(Vok_Flag ulFlags, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight)
    {
        return (ulFlags & Gorv_Bitmap::BLIT_BILINEAR) != 0 && uiSrcWidth >= MIN_STRETCHBLIT_WIDTH &&
               uiSrcHeight >= MIN_STRETCHBLIT_HEIGHT;
    }
};

// The stepping of one stretch call, after CalcParams.
struct Gorv_StretchWalk
{
    Vok_Fixed src_left, src_top, dx, dy;
    Vok_Int iDstX, iDstY, iWidth, iHeight;
    bool bBilinear;

    // Sets the walk up; false when nothing is drawn.
    bool Init(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, Vok_UInt uiSrcWidth,
              Vok_UInt uiSrcHeight, Vok_Int iSrcX, Vok_Int iSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
              Vok_Int iDstXArg, Vok_Int iDstYArg, Vok_Flag ulFlags)
    {
        Vok_Fixed src_right, src_bottom, dst_left, dst_top, dst_right, dst_bottom;
        // A bitmap whose buffer could not be had has nothing to read or write.
        if (pkSrc->GetData() == nullptr || pkDest->GetData() == nullptr ||
            (pkAlpha != nullptr && pkAlpha->GetData() == nullptr))
            return false;
        if (!Gorv_StretchBlitParam::CalcParams(pkSrc, pkAlpha, pkDest, uiSrcWidth, uiSrcHeight, iSrcX, iSrcY,
                                               uiDstWidth, uiDstHeight, iDstXArg, iDstYArg, ulFlags, src_left,
                                               src_top, src_right, src_bottom, dst_left, dst_top, dst_right,
                                               dst_bottom, dx, dy, iWidth, iHeight))
            return false;
        iDstX = dst_left >> 16;
        iDstY = dst_top >> 16;
        bBilinear = Gorv_StretchBlitParam::Bilinear(ulFlags, uiSrcWidth, uiSrcHeight);
        return true;
    }

    // The same for a job: its source and source rectangle, the alpha bitmap
    // given, its destination rectangle.
    bool Init(const Gorv_BlitJob& k, Gorv_Bitmap* pkAlpha)
    {
        return Init(k.pkSrc, pkAlpha, k.pkDst, k.uiWidth, k.uiHeight, static_cast<Vok_Int>(k.uiSrcX),
                    static_cast<Vok_Int>(k.uiSrcY), k.uiDstWidth, k.uiDstHeight, k.iDstX, k.iDstY, k.ulFlags);
    }

    // Runs fnPixel(source offset, destination offset, fracx, fracy) for every
    // destination pixel; the source offset is the sampled pixel (the top left
    // of the 2 x 2 block when bilinear), the fractions are its 8-bit weights.
    template <class O1, class A1, class O2, class A2, class tpl_Pixel>
    void Run(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkDest, const tpl_Pixel& fnPixel) const
    {
        Run2<O1, A1, O1, A1, O2, A2>(pkSrc, pkSrc, pkDest, [&](O1 kSrc, O1, O2 kDst, Vok_UByte fx, Vok_UByte fy) {
            fnPixel(kSrc, kDst, fx, fy);
        });
    }

    // The same with a second bitmap (an alpha bitmap) read at the source's
    // columns and rows with its own pitch.
    template <class O1, class A1, class O3, class A3, class O2, class A2, class tpl_Pixel>
    void Run2(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, const tpl_Pixel& fnPixel) const
    {
        O1 kSrcLine;
        O3 kAlphaLine;
        O2 kDstLine;
        A1::GetOffset(pkSrc, src_left >> 16, src_top >> 16, kSrcLine);
        A3::GetOffset(pkAlpha, src_left >> 16, src_top >> 16, kAlphaLine);
        A2::GetOffset(pkDest, iDstX, iDstY, kDstLine);
        Vok_Fixed sy = src_top;
        Vok_Int oy = sy >> 16;
        for (Vok_Int y = 0; y < iHeight; ++y)
        {
            O1 kSrc = kSrcLine;
            O3 kAlpha = kAlphaLine;
            O2 kDst = kDstLine;
            Vok_Fixed sx = src_left;
            Vok_Int ox = sx >> 16;
            const Vok_UByte fracy = static_cast<Vok_UByte>((sy >> 8) & 0xFF);
            for (Vok_Int x = 0; x < iWidth; ++x)
            {
                fnPixel(kSrc, kAlpha, kDst, static_cast<Vok_UByte>((sx >> 8) & 0xFF), fracy);
                sx += dx;
                kSrc += (sx >> 16) - ox;
                kAlpha += (sx >> 16) - ox;
                ox = sx >> 16;
                A2::IncX(pkDest, kDst);
            }
            sy += dy;
            A1::AddOffset(pkSrc, kSrcLine, 0, (sy >> 16) - oy, kSrcLine);
            A3::AddOffset(pkAlpha, kAlphaLine, 0, (sy >> 16) - oy, kAlphaLine);
            oy = sy >> 16;
            A2::IncY(pkDest, kDstLine);
        }
    }
};

template <class A1, class A2>
class Gorv_StretchBlit
{
    typedef typename A1::Pixel P1;
    typedef typename A1::Offset O1;
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;

public:
    // Same format: the sample replaces the pixel at global alpha 255 and is laid
    // over it (BlendPixelSrcAlpha) below. With tpl_bColorKey a nearest sample of
    // the key colour is skipped, and a bilinear block holding the key leaves the
    // pixel; a keyed bilinear sample is laid over even at 255.
    template <bool tpl_bColorKey>
    static void StretchBlit_Int(const Gorv_BlitJob& kJob)
    {
        Gorv_StretchWalk k;
        if (!k.Init(kJob, nullptr))
            return;
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDest = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const Gorv_Color cColorKey = kJob.cColorKey;
        const Gorv_Color cKey = GorvBlit_KeyOfSource<P1>(cColorKey);
        const bool bOpaque = ubAlpha == 255;
        if (k.bBilinear)
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte fx, Vok_UByte fy) {
                if constexpr (tpl_bColorKey)
                {
                    P1 p1, p2, p3, p4;
                    if (A1::ColorKeyTest4(pkSrc, kSrc, cKey, p1, p2, p3, p4))
                        A2::BlendPixelSrcAlpha(kDst, Same(A1::MixBilinear(p1, p2, p3, p4, fx, fy)), ubAlpha);
                }
                else if (bOpaque)
                    A2::PutPixel(kDst, Same(A1::Blend4(pkSrc, kSrc, fx, fy)));
                else
                    A2::BlendPixelSrcAlpha(kDst, Same(A1::Blend4(pkSrc, kSrc, fx, fy)), ubAlpha);
            });
        else
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte, Vok_UByte) {
                const P1 px = A1::GetPixel(kSrc);
                if (tpl_bColorKey && A1::PixelToColor(px) == cKey)
                    return;
                if (bOpaque)
                    A2::PutPixel(kDst, Same(px));
                else
                    A2::BlendPixelSrcAlpha(kDst, Same(px), ubAlpha);
            });
    }

    // Converting: the sample's red, green and blue make the destination pixel.
    // Bilinear samples carry their alpha into destinations that keep one;
    // nearest ones are opaque.
    template <bool tpl_bColorKey>
    static void StretchBlit_RGB(const Gorv_BlitJob& kJob)
    {
        Gorv_StretchWalk k;
        if (!k.Init(kJob, nullptr))
            return;
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDest = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const Gorv_Color cColorKey = kJob.cColorKey;
        const Gorv_Color cKey = GorvBlit_KeyOfSource<P1>(cColorKey);
        const bool bOpaque = ubAlpha == 255;
        if (k.bBilinear)
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte fx, Vok_UByte fy) {
                P1 px;
                if constexpr (tpl_bColorKey)
                {
                    P1 p1, p2, p3, p4;
                    if (!A1::ColorKeyTest4(pkSrc, kSrc, cKey, p1, p2, p3, p4))
                        return;
                    px = A1::MixBilinear(p1, p2, p3, p4, fx, fy);
                }
                else
                    px = A1::Blend4(pkSrc, kSrc, fx, fy);
                const P2 pxNew = A2::ColorAndAlphaToPixel(Rgb(px), A1::AlphaFromPixel(px));
                if (bOpaque)
                    A2::PutPixel(kDst, pxNew);
                else if (tpl_bColorKey)
                    A2::BlendPixel(kDst, pxNew, ubAlpha);
                else
                    A2::BlendPixelSrcAlpha(kDst, pxNew, ubAlpha);
            });
        else
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte, Vok_UByte) {
                const P1 px = A1::GetPixel(kSrc);
                if (tpl_bColorKey && A1::PixelToColor(px) == cKey)
                    return;
                if (bOpaque)
                    A2::PutPixel(kDst, Rgb(px));
                else
                    A2::BlendPixel(kDst, Rgb(px), ubAlpha);
            });
    }

    // The selectors: the colour-keyed member when the job asks for the key.
    static void StretchBlit_Int(const Gorv_BlitJob& k)
    {
        if (k.ulFlags & Gorv_Bitmap::BLIT_COLORKEY)
            StretchBlit_Int<true>(k);
        else
            StretchBlit_Int<false>(k);
    }

    static void StretchBlit_RGB(const Gorv_BlitJob& k)
    {
        if (k.ulFlags & Gorv_Bitmap::BLIT_COLORKEY)
            StretchBlit_RGB<true>(k);
        else
            StretchBlit_RGB<false>(k);
    }

    // One colour through the coverage (AlphaFromPixel) of the source: blended
    // by the coverage, or by mul255(coverage, global alpha) below 255. The
    // bilinear path at 255 lays the colour over by its own alpha as well
    // (BlendPixelSrcAlpha); every other path mixes it by the weight alone.
    static void StretchBlit_IntCol(const Gorv_BlitJob& kJob)
    {
        const P2 pxCol = A2::PixelFromColorARGB32(kJob.cCol1);
        Gorv_StretchWalk k;
        if (!k.Init(kJob, nullptr))
            return;
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDest = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        if (k.bBilinear)
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte fx, Vok_UByte fy) {
                const Vok_UInt c = A1::AlphaFromPixel(A1::Blend4(pkSrc, kSrc, fx, fy));
                if (ubAlpha == 255)
                    A2::BlendPixelSrcAlpha(kDst, pxCol, static_cast<Vok_UByte>(c));
                else
                    A2::BlendPixel(kDst, pxCol, static_cast<Vok_UByte>(GorvPixel::Mul255(c, ubAlpha)));
            });
        else
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte, Vok_UByte) {
                const Vok_UInt c = A1::AlphaFromPixel(A1::GetPixel(kSrc));
                A2::BlendPixel(kDst, pxCol,
                               static_cast<Vok_UByte>(ubAlpha == 255 ? c : GorvPixel::Mul255(c, ubAlpha)));
            });
    }

    // Two colours through a coded source byte v (code v & 6, weight
    // v | (v >> 5)): code 4 colour 1 by the weight, 6 colour 2, 2 colour 1
    // mixed toward colour 2 by the weight, 0 nothing; bytes 0 and 1 are empty.
    static void StretchBlit_Int2Col(const Gorv_BlitJob& kJob)
    {
        const P2 p1 = A2::PixelFromColorARGB32(kJob.cCol1);
        const P2 p2 = A2::PixelFromColorARGB32(kJob.cCol2);
        Gorv_StretchWalk k;
        if (!k.Init(kJob, nullptr))
            return;
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkDest = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        if (k.bBilinear)
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte fx, Vok_UByte fy) {
                Vok_UInt auiWeight[4];
                P2 apx[4];
                if (!DecodeBlock(pkSrc, kSrc, p1, p2, auiWeight, apx))
                    return;
                const P2 px = A2::MixBilinear(apx[0], apx[1], apx[2], apx[3], fx, fy);
                const Vok_Int iTop = Lerp8(auiWeight[0], auiWeight[1], fx);
                const Vok_Int iBottom = Lerp8(auiWeight[2], auiWeight[3], fx);
                const Vok_UInt uiW = static_cast<Vok_UInt>(iTop + (((iBottom - iTop) * fy) >> 8)) & 0xFF;
                A2::BlendPixel(kDst, px, static_cast<Vok_UByte>(ubAlpha == 255 ? uiW : (uiW * ubAlpha) >> 8));
            });
        else
            k.Run<O1, A1, O2, A2>(pkSrc, pkDest, [&](O1 kSrc, O2 kDst, Vok_UByte, Vok_UByte) {
                Vok_UInt uiW;
                P2 px;
                if (!Decode(static_cast<Vok_UInt>(A1::GetRawPixel(kSrc)) & 0xFF, p1, p2, uiW, px) || uiW == 0)
                    return;
                if (ubAlpha != 255)
                    uiW = (uiW * ubAlpha) >> 8;
                A2::BlendPixel(kDst, px, static_cast<Vok_UByte>(uiW));
            });
    }

    // A code byte as a weight and a colour; false for an empty byte (0 or 1).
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

    // The 2 x 2 code bytes at kSrc decoded (code 0 as weight 0 and colour 0);
    // false when all four are empty.
    static bool DecodeBlock(Gorv_Bitmap* pkSrc, O1 kSrc, P2 p1, P2 p2, Vok_UInt auiWeight[4], P2 apx[4])
    {
        O1 kBelow;
        A1::AddOffset(pkSrc, kSrc, 0, 1, kBelow);
        const Vok_UInt auiCode[4] = {static_cast<Vok_UInt>(A1::GetRawPixel(kSrc)) & 0xFF,
                                     static_cast<Vok_UInt>(A1::GetRawPixel(kSrc + 1)) & 0xFF,
                                     static_cast<Vok_UInt>(A1::GetRawPixel(kBelow)) & 0xFF,
                                     static_cast<Vok_UInt>(A1::GetRawPixel(kBelow + 1)) & 0xFF};
        if (auiCode[0] <= 1 && auiCode[1] <= 1 && auiCode[2] <= 1 && auiCode[3] <= 1)
            return false;
        for (int i = 0; i < 4; ++i)
            if (!Decode(auiCode[i], p1, p2, auiWeight[i], apx[i]))
            {
                auiWeight[i] = 0;
                apx[i] = 0;
            }
        return true;
    }

private:
    static Vok_Int Lerp8(Vok_UInt a, Vok_UInt b, Vok_UInt f)
    {
        return static_cast<Vok_Int>(a) + (((static_cast<Vok_Int>(b) - static_cast<Vok_Int>(a)) * static_cast<Vok_Int>(f)) >> 8);
    }

    // A same-format sample as a destination pixel.
    static P2 Same(P1 px) { return static_cast<P2>(px); }

    // A sample's red, green and blue as a destination pixel.
    static P2 Rgb(P1 px) { return A2::PixelFromRGB(A1::RedFromPixel(px), A1::GreenFromPixel(px), A1::BlueFromPixel(px)); }
};

template <class A1, class A2, class A3>
class Gorv_StretchBlitAlpha
{
    typedef typename A1::Pixel P1;
    typedef typename A1::Offset O1;
    typedef typename A2::Pixel P2;
    typedef typename A2::Offset O2;
    typedef typename A3::Pixel P3;
    typedef typename A3::Offset O3;

public:
    // Same layout: the sample blended by the alpha bitmap's value, scaled by
    // mul255 with the global alpha below 255.
    static void StretchBlit_IntAlpha(const Gorv_BlitJob& k) { Draw<false>(k); }

    // Converting: the sample's red, green and blue blended by the alpha
    // bitmap's value, scaled by (w * global alpha) >> 8 below 255.
    static void StretchBlit_RGBAlpha(const Gorv_BlitJob& k) { Draw<true>(k); }

private:
    template <bool tpl_bConvert>
    static void Draw(const Gorv_BlitJob& kJob)
    {
        Gorv_StretchWalk k;
        if (!k.Init(kJob, kJob.pkAlpha))
            return;
        Gorv_Bitmap* pkSrc = kJob.pkSrc;
        Gorv_Bitmap* pkAlpha = kJob.pkAlpha;
        Gorv_Bitmap* pkDest = kJob.pkDst;
        const Vok_UByte ubAlpha = kJob.ubAlpha;
        const bool bBilinear = k.bBilinear;
        // The alpha bitmap moves exactly like the source.
        k.Run2<O1, A1, O3, A3, O2, A2>(pkSrc, pkAlpha, pkDest, [&](O1 kSrc, O3 kAlpha, O2 kDst, Vok_UByte fx,
                                                                   Vok_UByte fy) {
            Vok_UInt w;
            P1 px;
            if (bBilinear)
            {
                w = A3::AlphaFromPixel(A3::Blend4(pkAlpha, kAlpha, fx, fy));
                px = A1::Blend4(pkSrc, kSrc, fx, fy);
            }
            else
            {
                w = A3::AlphaFromPixel(A3::GetPixel(kAlpha));
                px = A1::GetPixel(kSrc);
            }
            if (ubAlpha != 255)
                w = tpl_bConvert ? ((w * ubAlpha) >> 8) : GorvPixel::Mul255(w, ubAlpha);
            A2::BlendPixel(kDst, Colour<tpl_bConvert>(px), static_cast<Vok_UByte>(w));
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
