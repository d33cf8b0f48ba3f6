// What the surfaces' blit, stretch and rotation operations share when they pick
// a family member: a tag type per pixel format (its pixel, offset and access
// class as one type), the family members named by those tags, the choice
// between an A8 and an ARGB32 alpha bitmap, and the call of a stretch loop's
// clipping wrapper.
#ifndef GORV_SURFACEDISPATCH_H
#define GORV_SURFACEDISPATCH_H

#include "Gorv_AlphaBlit.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_RotBlit.h"
#include "Gorv_StretchBlit.h"
#include "Gorv_StretchSupport.h"
#include "Sond_Assert.h"
#include "neonloops.h"

#include <type_traits>

// The arguments every stretch and rotation member takes after its bitmaps.
#define GORV_STRETCH_ARGS                                                                                          \
    uiSrcWidth, uiSrcHeight, (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY, ulFlags,     \
        ubAlpha
#define GORV_ROT_ARGS                                                                                              \
    uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX, vRotPosY,    \
        ubAlpha

namespace GorvSurfaceDispatch {

// The family members for source S, alpha bitmap A and destination D (each a
// pixel access class).
template <class S, class D>
using BlitOf = Gorv_Blit<S, D>;
template <class S, class A, class D>
using AlphaBlitOf = Gorv_AlphaBlit<S, A, D>;
template <class S, class D>
using StretchOf = Gorv_StretchBlit<S, D>;
template <class S, class D, class A>
using StretchAlphaOf = Gorv_StretchBlitAlpha<S, D, A>;
template <class S, class D>
using RotOf = Gorv_RotBlit<S, D>;
template <class S, class D, class A>
using RotAlphaOf = Gorv_RotBlitAlpha<S, D, A>;

// Runs fn with the tag of an A8 or an ARGB32 alpha bitmap type; false, and
// nothing run, for any other type.
template <class F>
bool WithA8OrARGB32(Vok_UInt uiType, F&& fn)
{
    if (uiType == Gorv::BM_ALPHA8)
        fn(Gorv_PixelA8_Access{});
    else if (uiType == Gorv::BM_ARGB32)
        fn(Gorv_PixelARGB32_Access{});
    else
        return false;
    return true;
}

// The alpha bitmap types that the alpha and coverage operations of the ARGB32
// and ARGB4444 surfaces accept.
inline bool AcceptedAlphaType(Vok_UInt uiType)
{
    return uiType == Gorv::BM_ARGB32 || uiType == Gorv::BM_ALPHA8 || uiType == Gorv::BM_ALPHA5_2;
}

// An unscaled alpha blit of source S into D through an A8 or ARGB32 alpha
// bitmap: Blit_Int (tpl_bInt) or Blit_RGB. Another alpha type is reported with
// acUnsupported; one that does not cover the rectangle draws nothing.
template <class S, class D, bool tpl_bInt>
void AlphaBlitThrough(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, Vok_UInt uiWidth,
                      Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY,
                      Vok_Flag ulFlags, Vok_UByte ubAlpha, const char* acUnsupported)
{
    const bool bKnown = WithA8OrARGB32(GorvBlitSupport::TypeOf(pkAlpha), [&](auto kAlpha) {
        using A = decltype(kAlpha);
        if (!GorvBlitSupport::AlphaBitmapReadable(pkAlpha, A::uiType, uiWidth, uiHeight, uiSrcX, uiSrcY))
            return;
        if constexpr (tpl_bInt)
            AlphaBlitOf<S, A, D>::Blit_Int(pkSource, pkAlpha, pkDest, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                           ubAlpha);
        else
            AlphaBlitOf<S, A, D>::Blit_RGB(pkSource, pkAlpha, pkDest, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY,
                                           ulFlags, ubAlpha);
    });
    if (!bKnown)
        SOND_ASSERT(false, "%s", acUnsupported);
}

// A stretch through a clipping wrapper of the stretch loops (fnNearest, or
// fnBilinear when ulFlags asks for bilinear filtering), reading source pixels
// of type TS into destination pixels of type TD; aExtra follow the frame (the
// colour, the global alpha). A destination without pixels, or a source
// rectangle that leaves the source, draws nothing: the loops read only inside.
template <class TD, class TS, class Fn, class... Extra>
void StretchLoop(Gorv_Bitmap* pkDest, Gorv_Bitmap* pkSource, Fn fnNearest, Fn fnBilinear, Vok_Flag ulFlags,
                 Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                 Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Extra... aExtra)
{
    if (pkDest->GetData() == nullptr ||
        !GorvStretchSupport::SourceRectInside(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY))
        return;
    const GorvStretchSupport::ClipFrame k(pkDest, iDstX, iDstY);
    ((ulFlags & Gorv_Bitmap::BLIT_BILINEAR) ? fnBilinear : fnNearest)(
        GorvStretchSupport::ClipCorner<TD>(pkDest), static_cast<const TS*>(pkSource->GetData()), pkDest->GetPitch(),
        pkSource->GetPitch(), k.iDstX, k.iDstY, uiDstWidth, uiDstHeight, uiSrcWidth, uiSrcHeight, (sU16)uiSrcX,
        (sU16)uiSrcY, k.uiFbSx, k.uiFbSy, aExtra...);
}

// The rotated alpha blit of the ARGB32 and ARGB4444 surfaces (D): RGB32 and
// ARGB32 sources (both read as RGB32: an ARGB32 source's own alpha plays no
// part), A8 and RGB565 sources, each through an A8 or ARGB32 alpha bitmap.
// tpl_bInt: RGB32 is D's own colour layout, and its colours are copied rather
// than converted.
template <class D, bool tpl_bInt>
void RotBlitAlphaThroughA8OrARGB32(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest, Vok_UInt uiWidth,
                                   Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
                                   Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                   Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    const Vok_UInt uiAlpha = GorvBlitSupport::TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    auto fnThrough = [&](auto kSource, auto kInt, const char* acUnsupported) {
        using S = decltype(kSource);
        if (!WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
                using A = decltype(kAlpha);
                if constexpr (decltype(kInt)::value)
                    RotAlphaOf<S, D, A>::RotBlit_IntAlpha(pkSource, pkAlpha, pkDest, GORV_ROT_ARGS);
                else
                    RotAlphaOf<S, D, A>::RotBlit_RGBAlpha(pkSource, pkAlpha, pkDest, GORV_ROT_ARGS);
            }))
            SOND_ASSERT(false, "%s", acUnsupported);
    };
    switch (GorvBlitSupport::TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        fnThrough(Gorv_PixelRGB32_Access{}, std::bool_constant<tpl_bInt>{}, "ARGB32 rotblit RGB32 / src alpha format not supported");
        break;
    case Gorv::BM_ALPHA8:
        fnThrough(Gorv_PixelA8_Access{}, std::false_type{}, "ARGB32 rotblit A8 / src alpha format not supported");
        break;
    case Gorv::BM_RGB565:
        fnThrough(Gorv_PixelRGB565_Access{}, std::false_type{}, "ARGB32 rotblit 565 / src alpha format not supported");
        break;
    default:
        SOND_ASSERT(false, "ARGB32 rotblit src color format not supported");
        break;
    }
}

} // namespace GorvSurfaceDispatch

#endif
