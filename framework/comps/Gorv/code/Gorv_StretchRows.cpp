// The tables of the stretch blits: StretchBlit, StretchBlitAlpha,
// StretchBlitColor and StretchBlit2Color of the RGB565, RGB32, ARGB32, ARGB4444
// and A8 surfaces.

#include "Gorv_TableRows.h"
#include "Gorv_LoopRows.h"
#include "Gorv_StretchBlit.h"
#include "Gorv_StretchSupport.h"

namespace GorvBlitTable {

namespace {

using namespace GorvLoopRows;

// A run-length source enlarged by whole factors; tpl_bBlend blends the
// palette's alpha.
template <class D, bool tpl_bBlend>
void RunLength(const Gorv_BlitJob& k)
{
    // The job's fields go across unchanged: uiWidth and uiHeight are the source rectangle's size
    // at uiSrcX and uiSrcY, uiDstWidth and uiDstHeight the size drawn at iDstX and iDstY, and
    // ubAlpha the global alpha. The StretchBlit tables name this with tpl_bBlend false and the
    // StretchBlitAlpha tables with true, so the same source format blends its palette's alpha only
    // in the alpha operation.
    GorvStretchSupport::StretchRLE<tpl_bBlend, D>(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY,
                                                  k.uiDstWidth, k.uiDstHeight, k.iDstX, k.iDstY, k.ubAlpha);
}

// A stretch through the clipping wrappers of the stretch loops (the nearest or
// the bilinear one by BLIT_BILINEAR), with the extra arguments aExtra.
// A destination without pixels, or a source rectangle that leaves the
// source, draws nothing: the loops read only inside.
template <class TD, class TS, class F, class... Extra>
void Wrapped(const Gorv_BlitJob& k, F fnNearest, F fnBilinear, Extra... aExtra)
{
    using namespace GorvStretchSupport;
    // The loops receive raw pointers and pitches and do no checks of their own, so both refusals
    // happen here, before any pixel is read or written; the call simply returns and draws nothing.
    if (k.pkDst->GetData() == nullptr || !SourceRectInside(k.pkSrc, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY))
        return;
    // The loop is given the ClipFrame's iDstX, iDstY, uiFbSx and uiFbSy, not the job's iDstX and
    // iDstY, together with ClipCorner of the destination; the job's sizes and source position are
    // passed as they are, the source coordinates narrowed to sU16.
    const ClipFrame f(k.pkDst, k.iDstX, k.iDstY);
    ((k.ulFlags & Gorv_Bitmap::BLIT_BILINEAR) ? fnBilinear : fnNearest)(
        ClipCorner<TD>(k.pkDst), static_cast<const TS*>(k.pkSrc->GetData()), k.pkDst->GetPitch(), k.pkSrc->GetPitch(),
        f.iDstX, f.iDstY, k.uiDstWidth, k.uiDstHeight, k.uiWidth, k.uiHeight, static_cast<sU16>(k.uiSrcX),
        static_cast<sU16>(k.uiSrcY), f.uiFbSx, f.uiFbSy, aExtra...);
}

// Each row that names LoopStretch also carries OPAQUE in its flags, and the loops it calls get no
// global alpha argument, so aExtra is empty here.
template <class TD, class TS, auto tpl_fnNearest, auto tpl_fnBilinear>
void LoopStretch(const Gorv_BlitJob& k)
{
    // Wrapped deduces one type F from both loop pointers, so the nearest and the bilinear loop
    // given here must have exactly the same signature, or the template does not compile.
    Wrapped<TD, TS>(k, tpl_fnNearest, tpl_fnBilinear);
}

// LoopStretchAg is the variant for rows without OPAQUE, and for the alpha table's rows, whose
// loops take the global alpha as one extra trailing argument.
template <class TD, class TS, auto tpl_fnNearest, auto tpl_fnBilinear>
void LoopStretchAg(const Gorv_BlitJob& k)
{
    // The byte ubAlpha is widened to sU32 and travels through aExtra, so it lands after uiFbSy as
    // the loop's last argument.
    Wrapped<TD, TS>(k, tpl_fnNearest, tpl_fnBilinear, static_cast<sU32>(k.ubAlpha));
}

// The coverage wrappers: the colour in the destination's encoding, the global
// alpha.
template <class TD, auto tpl_fnNearest, auto tpl_fnBilinear>
void LoopStretchColorAg(const Gorv_BlitJob& k)
{
    // The source is always read as sU8 bytes here, and both rows that use this wrapper have an A8
    // source; the colour comes before the global alpha in the extra arguments.
    Wrapped<TD, sU8>(k, tpl_fnNearest, tpl_fnBilinear, LoopColour(k), static_cast<sU32>(k.ubAlpha));
}

// An RGB565 source with an A8 alpha bitmap through the loops, which read the
// alpha bitmap as bytes over the source rectangle: it must cover it.
void LoopStretch565A8(const Gorv_BlitJob& k)
{
    using namespace GorvStretchSupport;
    // The alpha bitmap is checked at the same uiSrcX, uiSrcY, uiWidth and uiHeight as the source,
    // because the loop steps through both with the same source coordinates, each with its own
    // pitch.
    if (!SourceRectInside(k.pkSrc, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY) ||
        !GorvBlitSupport::AlphaBitmapCovers(k.pkAlpha, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY))
        return;
    // Nearest or bilinear is picked by BLIT_BILINEAR alone, as in Wrapped; this loop takes three
    // pitches (destination, source, alpha bitmap) and the global alpha as the byte ubAlpha, not
    // widened.
    const ClipFrame f(k.pkDst, k.iDstX, k.iDstY);
    ((k.ulFlags & Gorv_Bitmap::BLIT_BILINEAR) ? neonloops_stretchblit_bilinear_rgb565_rgb565a8_as_ag_clip
                                              : neonloops_stretchblit_nearest_rgb565_rgb565a8_as_ag_clip)(
        ClipCorner<sU16>(k.pkDst), static_cast<const sU16*>(k.pkSrc->GetData()),
        static_cast<const sU8*>(k.pkAlpha->GetData()), k.pkDst->GetPitch(), k.pkSrc->GetPitch(),
        k.pkAlpha->GetPitch(), f.iDstX, f.iDstY, k.uiDstWidth, k.uiDstHeight, k.uiWidth, k.uiHeight,
        static_cast<sU16>(k.uiSrcX), static_cast<sU16>(k.uiSrcY), f.uiFbSx, f.uiFbSy, k.ubAlpha);
}

// One source pixel fills the destination rectangle (within the clip
// rectangle) through a fill loop: stored at global alpha 255, else blended.
template <class T, auto* tpl_ppFill, auto* tpl_ppFillAg>
void OnePixel(const Gorv_BlitJob& k)
{
    using namespace GorvStretchSupport;
    // The same refusal as in Wrapped: no destination buffer, or a source rectangle outside the
    // source, and nothing is filled.
    if (k.pkDst->GetData() == nullptr || !SourceRectInside(k.pkSrc, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY))
        return;
    // Only the pixel at uiSrcX, uiSrcY is read, and the rest of the source rectangle plays no
    // part; both rows that name OnePixel carry ONEPIXEL in their flags.
    const T px = *GorvBlitSupport::PixelAt<T>(k.pkSrc, static_cast<Vok_Int>(k.uiSrcX), static_cast<Vok_Int>(k.uiSrcY));
    // ClipFillrect works on these copies, and the position and size it leaves in them are what the
    // fill uses below, so the job's own fields stay as they were.
    Vok_UInt uiW = k.uiDstWidth, uiH = k.uiDstHeight;
    Vok_Int iX = k.iDstX, iY = k.iDstY;
    // A false result means the rectangle has nothing left inside the clip rectangle, and nothing
    // is drawn.
    if (!k.pkDst->ClipFillrect(uiW, uiH, iX, iY))
        return;
    // p addresses the first pixel of the clipped rectangle; the fill loops step rows by the
    // destination's pitch from there for uiW x uiH pixels.
    T* p = GorvBlitSupport::PixelAt<T>(k.pkDst, iX, iY);
    // tpl_ppFill and tpl_ppFillAg are pointers to the fill loop pointers, so the loop actually
    // called is read through them at the moment of the call.
    if (k.ubAlpha == 255)
        (*tpl_ppFill)(p, k.pkDst->GetPitch(), px, uiW, uiH);
    else
        (*tpl_ppFillAg)(p, k.pkDst->GetPitch(), px, uiW, uiH, k.ubAlpha);
}

// ---- StretchBlit --------------------------------------------------------------

const Row kaStretchRGB565[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlit<P32, P565>::StretchBlit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P565, false>, nullptr},
    // The loops copy the colour only: below global alpha 255 the member
    // mixes by the global alpha.
    {ARGB32, ANY, LOOPS | OPAQUE, KEY,
     &LoopStretch<sU16, sU32, &neonloops_stretchblit_nearest_rgb565_argb32_clip,
                  &neonloops_stretchblit_bilinear_rgb565_argb32_clip>,
     nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P565>::StretchBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P565>::StretchBlit_RGB, nullptr},
    {RGB565, ANY, LOOPS | ONEPIXEL, KEY, &OnePixel<sU16, &neonloops_fill_rgb565, &neonloops_fill_rgb565_ag>, nullptr},
    {RGB565, ANY, LOOPS | OPAQUE, KEY,
     &LoopStretch<sU16, sU16, &neonloops_stretchblit_nearest_rgb565_rgb565_clip,
                  &neonloops_stretchblit_bilinear_rgb565_rgb565_clip>,
     nullptr},
    {RGB565, ANY, LOOPS, KEY,
     &LoopStretchAg<sU16, sU16, &neonloops_stretchblit_nearest_rgb565_rgb565_ag_clip,
                    &neonloops_stretchblit_bilinear_rgb565_rgb565_ag_clip>,
     nullptr},
    {RGB565, ANY, 0, 0, &Gorv_StretchBlit<P565, P565>::StretchBlit_Int, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlit<P4444, P565>::StretchBlit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, STRETCH_NOT_SUPPORTED},
};

// The loops of the 32-bit surfaces apply no colour key.
const Row kaStretchRGB32[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlit<P32, P32>::StretchBlit_Int, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P32>::StretchBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P32>::StretchBlit_RGB, nullptr},
    {RGB565, ANY, LOOPS, 0,
     &LoopStretchAg<sU32, sU16, &neonloops_stretchblit_nearest_argb32_rgb565_ag_clip,
                    &neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip>,
     nullptr},
    // RGB565 and ARGB4444 sources are written through the ARGB32 access class.
    {RGB565, ANY, 0, 0, &Gorv_StretchBlit<P565, P8888>::StretchBlit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlit<P4444, P8888>::StretchBlit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P32, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// For an ARGB32 source the rows go from most flags to none: loops without global alpha (OPAQUE),
// loops that take it, then StretchBlit_Int; an RGB565 source has loops or StretchBlit_RGB, and the
// last row names no function but carries BLIT_NOT_SUPPORTED.
const Row kaStretchARGB32[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlit<P32, P8888>::StretchBlit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P8888, false>, nullptr},
    {ARGB32, ANY, LOOPS | DSTPIXELS | OPAQUE, 0,
     &LoopStretch<sU32, sU32, &neonloops_stretchblit_nearest_argb32_argb32_clip,
                  &neonloops_stretchblit_bilinear_argb32_argb32_clip>,
     nullptr},
    {ARGB32, ANY, LOOPS | DSTPIXELS, 0,
     &LoopStretchAg<sU32, sU32, &neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip,
                    &neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip>,
     nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P8888>::StretchBlit_Int, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P8888>::StretchBlit_RGB, nullptr},
    {RGB565, ANY, LOOPS | DSTPIXELS, 0,
     &LoopStretchAg<sU32, sU16, &neonloops_stretchblit_nearest_argb32_rgb565_ag_clip,
                    &neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip>,
     nullptr},
    {RGB565, ANY, 0, 0, &Gorv_StretchBlit<P565, P8888>::StretchBlit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// This table names no loops: only an ARGB4444 source uses the same-format StretchBlit_Int, and
// every other source except RLE is converted by StretchBlit_RGB into the ARGB4444 access class.
const Row kaStretchARGB4444[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlit<P32, P4444>::StretchBlit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P4444, false>, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P4444>::StretchBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P4444>::StretchBlit_RGB, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_StretchBlit<P565, P4444>::StretchBlit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlit<P4444, P4444>::StretchBlit_Int, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// An A8 source has a one-pixel fill row marked KEY ahead of StretchBlit_Int; RGB32 is the only
// other source, converted by StretchBlit_RGB.
const Row kaStretchA8[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlit<P32, PA8>::StretchBlit_RGB, nullptr},
    {A8, ANY, LOOPS | ONEPIXEL, KEY, &OnePixel<sU8, &neonloops_fill_a8, &neonloops_fill_a8_ag>, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, PA8>::StretchBlit_Int, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// Each destination format points at its own row table; only the RGB565 entry carries SOURCE and
// DST_PIXELS and a STRETCH_NOT_SUPPORTED message in its sixth field, while the others leave that
// field null.
const Destination kaStretch[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | DST_PIXELS, 0, 0, 0, STRETCH_NOT_SUPPORTED, kaStretchRGB565},
    {Gorv::BM_RGB32, LOCK, 0, 0, 0, nullptr, kaStretchRGB32},
    {Gorv::BM_ARGB32, LOCK, 0, 0, 0, nullptr, kaStretchARGB32},
    {Gorv::BM_ARGB4444, LOCK, 0, 0, 0, nullptr, kaStretchARGB4444},
    {Gorv::BM_ALPHA8, LOCK, 0, 0, 0, nullptr, kaStretchA8},
};

// ---- StretchBlitAlpha ---------------------------------------------------------

const Row kaStretchAlphaRGB565[] = {
    {RLE, ANY, 0, 0, &RunLength<P565, true>, nullptr},
    // The other sources need an alpha bitmap with pixels (their own, for
    // ARGB32 and ARGB4444 sources without one).
    {ANY, ANY, 0, ALPHAPIXELS, nullptr, ALPHA_TYPE},
    {RGB32, ANY, 0, 0, &Gorv_StretchBlitAlpha<P32, P565, PA8>::StretchBlit_RGBAlpha, nullptr},
    // The loops weigh by the source's alpha times the global alpha.
    {ARGB32, SELF, LOOPS, 0,
     &LoopStretchAg<sU16, sU32, &neonloops_stretchblit_nearest_rgb565_argb32_as_ag_clip,
                    &neonloops_stretchblit_bilinear_rgb565_argb32_as_ag_clip>,
     nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P8888, P565, P8888>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlitAlpha<P8888, P565, PA8>::StretchBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlitAlpha<PA8, P565, PA8>::StretchBlit_RGBAlpha, nullptr},
    {RGB565, ANY, LOOPS, 0, &LoopStretch565A8, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_StretchBlitAlpha<P565, P565, PA8>::StretchBlit_IntAlpha, nullptr},
    {ARGB4444, ARGB4444, 0, 0, &Gorv_StretchBlitAlpha<P4444, P565, P4444>::StretchBlit_RGBAlpha, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlitAlpha<P4444, P565, PA8>::StretchBlit_RGBAlpha, nullptr},
    {ANY, ANY, 0, 0, nullptr, STRETCH_NOT_SUPPORTED},
};

// For RGB32 and ARGB32 sources the alpha bitmap's format picks the access class used to read it:
// A8 through PA8, ARGB32 through P8888, and any other format reaches a row with a message and no
// function. An RGB32 source goes through StretchBlit_IntAlpha, whose Colour casts the pixel, while
// the other sources go through StretchBlit_RGBAlpha.
const Row kaStretchAlphaRGB32[] = {
    {RGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P32, P32, PA8>::StretchBlit_IntAlpha, nullptr},
    {RGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P32, P32, P8888>::StretchBlit_IntAlpha, nullptr},
    {RGB32, ANY, 0, 0, nullptr, "RGB32->RGB32 stretchblitalpha, alpha format not supported"},
    {ARGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P8888, P32, PA8>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P8888, P32, P8888>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32, ANY, 0, 0, nullptr, "argb32 stretchblit alpha format not supported"},
    // The alpha bitmap is read as A8 bytes.
    {A8, ANY & ~NONE, 0, 0, &Gorv_StretchBlitAlpha<PA8, P32, PA8>::StretchBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, nullptr, nullptr},
    {RGB565, A8, 0, 0, &Gorv_StretchBlitAlpha<P565, P32, PA8>::StretchBlit_RGBAlpha, nullptr},
    {RGB565, ANY, 0, 0, nullptr, nullptr},
    {ARGB4444, ARGB4444, 0, 0, &Gorv_StretchBlitAlpha<P4444, P32, P4444>::StretchBlit_RGBAlpha, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlitAlpha<P4444, P32, PA8>::StretchBlit_RGBAlpha, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P32, true>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// An ARGB32 source with an ARGB32 alpha bitmap tries the loops first, then StretchBlit_IntAlpha.
// IntAlpha scales the weight by Mul255 below global alpha 255, while the RGBAlpha rows use (w *
// alpha) >> 8, which for w 255 and alpha 128 gives 32640 >> 8 = 127.
const Row kaStretchAlphaARGB32[] = {
    // The loops weigh by the source's own alpha.
    {ARGB32, ARGB32, LOOPS, 0,
     &LoopStretchAg<sU32, sU32, &neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip,
                    &neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip>,
     nullptr},
    {ARGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P8888, P8888, PA8>::StretchBlit_IntAlpha, nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P8888, P8888, P8888>::StretchBlit_IntAlpha, nullptr},
    {A8, A8, 0, 0, &Gorv_StretchBlitAlpha<PA8, P8888, PA8>::StretchBlit_RGBAlpha, nullptr},
    {A8, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<PA8, P8888, P8888>::StretchBlit_RGBAlpha, nullptr},
    {RGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P32, P8888, PA8>::StretchBlit_RGBAlpha, nullptr},
    {RGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P32, P8888, P8888>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32 | A8 | RGB32, ANY, 0, 0, nullptr, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P8888, true>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The ARGB4444 destination names no loops: each RGB32, ARGB32 or A8 source is converted with an A8
// or ARGB32 alpha bitmap, and the combined row after them names neither a function nor a message
// for any other alpha format.
const Row kaStretchAlphaARGB4444[] = {
    {RGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P32, P4444, PA8>::StretchBlit_RGBAlpha, nullptr},
    {RGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P32, P4444, P8888>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32, A8, 0, 0, &Gorv_StretchBlitAlpha<P8888, P4444, PA8>::StretchBlit_RGBAlpha, nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<P8888, P4444, P8888>::StretchBlit_RGBAlpha, nullptr},
    {A8, A8, 0, 0, &Gorv_StretchBlitAlpha<PA8, P4444, PA8>::StretchBlit_RGBAlpha, nullptr},
    {A8, ARGB32, 0, 0, &Gorv_StretchBlitAlpha<PA8, P4444, P8888>::StretchBlit_RGBAlpha, nullptr},
    {RGB32 | ARGB32 | A8, ANY, 0, 0, nullptr, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P4444, true>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The alpha bitmap is read as A8 bytes.
const Row kaStretchAlphaA8[] = {
    {RGB32, ANY, 0, 0, &Gorv_StretchBlitAlpha<P32, PA8, PA8>::StretchBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlitAlpha<PA8, PA8, PA8>::StretchBlit_IntAlpha, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// Only the ALPHA8 entry carries READABLE and a format, BM_ALPHA8, in its fifth field, a pattern
// that kaStretchColor and kaStretch2Color repeat for their A8 destinations.
const Destination kaStretchAlpha[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | DST_PIXELS | SELF_ALPHA, 0, ARGB32 | ARGB4444, 0, STRETCH_NOT_SUPPORTED,
     kaStretchAlphaRGB565},
    {Gorv::BM_RGB32, LOCK | SELF_ALPHA, 0, ARGB32 | ARGB4444, 0, nullptr, kaStretchAlphaRGB32},
    {Gorv::BM_ARGB32, LOCK | SELF_ALPHA | ASSERT, ACCEPTED, ARGB32, 0, nullptr, kaStretchAlphaARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT, ACCEPTED, 0, 0, nullptr, kaStretchAlphaARGB4444},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaStretchAlphaA8},
};

// ---- StretchBlitColor ---------------------------------------------------------

const Row kaStretchColorRGB565[] = {
    {A8, ANY, LOOPS, 0,
     &LoopStretchColorAg<sU16, &neonloops_stretchblitcolor_nearest_rgb565_a8_ag_clip,
                         &neonloops_stretchblitcolor_bilinear_rgb565_a8_ag_clip>,
     nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P565>::StretchBlit_IntCol, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlit<P4444, P565>::StretchBlit_IntCol, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P565>::StretchBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, NO_COVERAGE},
};

// The RGB32 destination has no loop rows: all three coverage formats go through
// StretchBlit_IntCol, and any other source reaches NO_COVERAGE.
const Row kaStretchColorRGB32[] = {
    // ARGB4444 coverage is written through the ARGB32 access class.
    {ARGB4444, ANY, 0, 0, &Gorv_StretchBlit<P4444, P8888>::StretchBlit_IntCol, nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P32>::StretchBlit_IntCol, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P32>::StretchBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, NO_COVERAGE},
};

// An A8 coverage source takes the loops when they apply and StretchBlit_IntCol otherwise; unlike
// the RGB565 table, the last row names neither a function nor a message.
const Row kaStretchColorARGB32[] = {
    {A8, ANY, LOOPS, 0,
     &LoopStretchColorAg<sU32, &neonloops_stretchblitcolor_nearest_argb32_a8_ag_clip,
                         &neonloops_stretchblitcolor_bilinear_argb32_a8_ag_clip>,
     nullptr},
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P8888>::StretchBlit_IntCol, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_StretchBlit<P8888, P8888>::StretchBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// The colour drawn is the surface's own: each channel's high nibble.
const Row kaStretchColorARGB4444[] = {
    {A8, ANY, 0, 0, &Nibbles<&Gorv_StretchBlit<PA8, P4444>::StretchBlit_IntCol>, nullptr},
    {ARGB32, ANY, 0, 0, &Nibbles<&Gorv_StretchBlit<P8888, P4444>::StretchBlit_IntCol>, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// The table's only row matches any source, so every source is read through the PA8 access class as
// coverage.
const Row kaStretchColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_StretchBlit<PA8, PA8>::StretchBlit_IntCol, nullptr},
};

// The RGB565 and RGB32 entries list ARGB32, A8 and ARGB4444 as their accepted sources, the same
// three formats their row tables name; ARGB32 and ARGB4444 give ACCEPTED there instead.
const Destination kaStretchColor[] = {
    {Gorv::BM_RGB565, LOCK | ASSERT_FIRST, ARGB32 | A8 | ARGB4444, 0, 0, nullptr, kaStretchColorRGB565},
    {Gorv::BM_RGB32, LOCK | ASSERT_FIRST, ARGB32 | A8 | ARGB4444, 0, 0, nullptr, kaStretchColorRGB32},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST, ACCEPTED, 0, 0, nullptr, kaStretchColorARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST, ACCEPTED, 0, 0, nullptr, kaStretchColorARGB4444},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaStretchColorA8},
};

// ---- StretchBlit2Color --------------------------------------------------------

const Row kaStretch2ColorRGB565[] = {
    {A8, ANY, 0, 0, &Gorv_StretchBlit<PA8, P565>::StretchBlit_Int2Col, nullptr},
    {ANY, ANY, 0, 0, nullptr, NO_COVERAGE},
};

// Every source is read as PA8 code bytes. For example, byte 148 has code 148 & 6 = 4 and weight
// 148 | (148 >> 5) = 148 | 4 = 148, so colour 1 is drawn at weight 148; byte 7 has code 6 and
// draws colour 2 at weight 255.
const Row kaStretch2ColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_StretchBlit<PA8, PA8>::StretchBlit_Int2Col, nullptr},
};

// Only the RGB565 and A8 entries point at row tables that name StretchBlit_Int2Col, and both read
// the source as PA8 code bytes.
const Destination kaStretch2Color[] = {
    {Gorv::BM_RGB565, LOCK, 0, 0, 0, nullptr, kaStretch2ColorRGB565},
    // The 32-bit and ARGB4444 surfaces check, and draw nothing between two
    // colours.
    {Gorv::BM_RGB32, LOCK | ASSERT_FIRST, A5_2, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST, A5_2, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST, A5_2, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaStretch2ColorA8},
};

} // namespace

// Each operation wraps one destination table; among the four only kStretchAlpha passes true to
// OperationOf, and its rows are the ones whose members read the job's alpha bitmap.
const Operation kStretch = OperationOf(false, kaStretch);
const Operation kStretchAlpha = OperationOf(true, kaStretchAlpha);
const Operation kStretchColor = OperationOf(false, kaStretchColor);
const Operation kStretch2Color = OperationOf(false, kaStretch2Color);

} // namespace GorvBlitTable
