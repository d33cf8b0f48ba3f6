// The unscaled alpha-blit family: a source (access class AS) drawn into a
// destination (AD) weighted per pixel by an alpha bitmap (AA) read at the
// same position as the source; the alpha bitmap may be the source itself. The
// weight of a pixel is the alpha bitmap's AlphaFromPixel. How a weight blends is
// the destination access class's BlendPixel.
//
// Each member draws a job's rectangle (the alpha bitmap read at the source's
// position); callers clip.
#ifndef GORV_ALPHABLIT_H
#define GORV_ALPHABLIT_H

#include <type_traits>

#include "Gorv_Blit.h"
#include "Gorv_BlitJob.h"

template <class AS, class AA, class AD>
class Gorv_AlphaBlit
{
    typedef typename AS::Pixel PS;
    typedef typename AS::Offset OS;
    typedef typename AA::Offset OA;
    typedef typename AD::Pixel PD;
    typedef typename AD::Offset OD;

public:
    // Same layout (or a source the destination widens, such as RGB565 into a
    // 32-bit destination): weight a, or mul255(a, global alpha) below 255;
    // BlendPixel.
    static void Blit_Int(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_ALPHAINT);
        const Vok_UByte ubAlpha = k.ubAlpha;
        WalkRect(k, [&](OS& kSrc, OA& kAlpha, OD& kDst) {
            const Vok_UInt a = AA::AlphaFromPixel(AA::GetPixel(kAlpha));
            const Vok_UInt w = (ubAlpha == 255) ? a : GorvPixel::Mul255(a, ubAlpha);
            // Every pixel is mixed, weight 0 included: a format that
            // keeps no alpha comes out with its mix's top byte.
            AD::BlendPixel(kDst, SourceAsDest(AS::GetPixel(kSrc)), static_cast<Vok_UByte>(w));
        });
    }

    // Converting. Global alpha 255: a = 0 leaves the pixel, a = 255 stores the
    // converted source, otherwise the ARGB32 mix of the widened destination and
    // the source by a. Below 255: t = (a * global alpha) >> 8 and BlendPixel of
    // the converted source by t.
    static void Blit_RGB(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_ALPHARGB);
        const Vok_UByte ubAlpha = k.ubAlpha;
        WalkRect(k, [&](OS& kSrc, OA& kAlpha, OD& kDst) {
            const Vok_UInt a = AA::AlphaFromPixel(AA::GetPixel(kAlpha));
            const PS pxSrc = AS::GetPixel(kSrc);
            if (ubAlpha == 255)
            {
                const Gorv_ColorARGB32 cSrc = AS::ColorARGB32FromPixel(pxSrc);
                if (a == 255)
                    AD::PutPixel(kDst, AD::PixelFromColorARGB32(cSrc));
                else if (a != 0)
                    AD::PutPixel(kDst, AD::PixelFromColorARGB32(GorvBlit_MixLinear(
                                           AD::ColorARGB32FromPixel(AD::GetPixel(kDst)), cSrc, a)));
            }
            else
            {
                const Vok_UInt t = (a * ubAlpha) >> 8;
                if (t != 0)
                    AD::BlendPixel(kDst,
                                   AD::PixelFromRGB(AS::RedFromPixel(pxSrc), AS::GreenFromPixel(pxSrc),
                                                    AS::BlueFromPixel(pxSrc)),
                                   static_cast<Vok_UByte>(t));
            }
        });
    }

    // Copies colour and weight without mixing: a' = a (global alpha 255) or
    // (a * global alpha) >> 8; a' = 0 leaves the pixel, any other a' replaces it
    // with the source colour carrying a' as its alpha.
    static void Blit_RGB_Cpy_Alpha(const Gorv_BlitJob& k)
    {
        GorvBlit_PerfScope kPerf(g_kPerf_Blit_ALPHARGB);
        const Vok_UByte ubAlpha = k.ubAlpha;
        WalkRect(k, [&](OS& kSrc, OA& kAlpha, OD& kDst) {
            const Vok_UInt a = AA::AlphaFromPixel(AA::GetPixel(kAlpha));
            const Vok_UInt t = (ubAlpha == 255) ? a : ((a * ubAlpha) >> 8);
            if (t == 0)
                return;
            const PS pxSrc = AS::GetPixel(kSrc);
            AD::PutPixel(kDst, AD::ColorAndAlphaToPixel(AD::PixelFromRGB(AS::RedFromPixel(pxSrc),
                                                                         AS::GreenFromPixel(pxSrc),
                                                                         AS::BlueFromPixel(pxSrc)),
                                                        static_cast<Vok_UByte>(t)));
        });
    }

private:
    // The source pixel in the destination's layout: unchanged when both share
    // it (the 32-bit formats share one word), else rebuilt from its channels.
    static PD SourceAsDest(PS pxSrc)
    {
        if constexpr (std::is_same<AS, AD>::value || (sizeof(PS) == 4 && sizeof(PD) == 4))
            return static_cast<PD>(pxSrc);
        else
            return AD::PixelFromRGB(AS::RedFromPixel(pxSrc), AS::GreenFromPixel(pxSrc), AS::BlueFromPixel(pxSrc));
    }

    // Walks the rectangle row by row, the alpha bitmap at the source's position,
    // and does fnPixel's work at each offset triple. fnPixel is a template
    // argument, so it is inlined into the loop: no call per pixel.
    template <class tpl_Pixel>
    static void WalkRect(const Gorv_BlitJob& k, const tpl_Pixel& fnPixel)
    {
        Gorv_Bitmap* pkSrc = k.pkSrc;
        Gorv_Bitmap* pkAlpha = k.pkAlpha;
        Gorv_Bitmap* pkDst = k.pkDst;
        const Vok_UInt uiWidth = k.uiWidth, uiHeight = k.uiHeight, uiX1 = k.uiSrcX, uiY1 = k.uiSrcY;
        const Vok_Int iX2 = k.iDstX, iY2 = k.iDstY;
        OS kSrcRow;
        OA kAlphaRow;
        OD kDstRow;
        AS::GetOffset(pkSrc, static_cast<Vok_Int>(uiX1), static_cast<Vok_Int>(uiY1), kSrcRow);
        AA::GetOffset(pkAlpha, static_cast<Vok_Int>(uiX1), static_cast<Vok_Int>(uiY1), kAlphaRow);
        AD::GetOffset(pkDst, iX2, iY2, kDstRow);
        for (Vok_UInt y = 0; y < uiHeight; ++y)
        {
            OS kSrc = kSrcRow;
            OA kAlpha = kAlphaRow;
            OD kDst = kDstRow;
            for (Vok_UInt x = 0; x < uiWidth; ++x)
            {
                fnPixel(kSrc, kAlpha, kDst);
                AS::IncX(pkSrc, kSrc);
                AA::IncX(pkAlpha, kAlpha);
                AD::IncX(pkDst, kDst);
            }
            AS::IncY(pkSrc, kSrcRow);
            AA::IncY(pkAlpha, kAlphaRow);
            AD::IncY(pkDst, kDstRow);
        }
    }
};

#endif
