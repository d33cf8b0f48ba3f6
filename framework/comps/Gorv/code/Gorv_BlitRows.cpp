// The tables of the unscaled blits: Blit, BlitAlpha, BlitColor and Blit2Color
// of the RGB565, RGB32, ARGB32, ARGB4444 and A8 surfaces.

#include "Gorv_AlphaBlit.h"
#include "Gorv_Blit.h"
#include "Gorv_TableRows.h"
#include "Gorv_LoopRows.h"
#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_RLECompressedBlits.h"

namespace GorvBlitTable {

namespace {

// A run-length source: the palette's alpha skips or stores a pixel (or blends
// it with tpl_bBlend); the colour key does not apply.
template <class D, bool tpl_bBlend>
void RunLength(const Gorv_BlitJob& k)
{
    // RLE8 sources take the 8-bit variants; any other type a row sends here as RLE takes the
    // 16-bit ones. The job's colour key and alpha bitmap are never passed on, so neither can
    // change what a run-length blit draws.
    const bool b8 = k.pkSrc->GetType() == Gorv::BM_RGB32RLE8;
    // tpl_bBlend is fixed per row: the Blit tables use false and the BlitAlpha tables true, so
    // each instantiation keeps two of the four branches. The global alpha goes to every variant,
    // the plain ones included.
    if (tpl_bBlend && b8)
        BlitAlpha_ARGB32RLE8<D>(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY,
                                k.ubAlpha);
    else if (tpl_bBlend)
        BlitAlpha_ARGB32RLE16<D>(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY,
                                 k.ubAlpha);
    else if (b8)
        Blit_ARGB32RLE8<D>(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY, k.ubAlpha);
    else
        Blit_ARGB32RLE16<D>(k.pkSrc, k.pkDst, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY, k.ubAlpha);
}

using namespace GorvLoopRows;

// ---- Blit -------------------------------------------------------------------

const Row kaBlitRGB565[] = {
    {RGB565, ANY, LOOPS | PLAIN, KEY, &LoopBlit<sU16, sU16, &neonloops_blit_rgb565_rgb565>, nullptr},
    {RGB565, ANY, LOOPS, KEY, &LoopBlitAg<sU16, sU16, &neonloops_blit_rgb565_rgb565_ag>, nullptr},
    {RGB565, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_Blit<P565, P565>::Blit_Int, nullptr},
    {RGB32 | ARGB32, ANY, LOOPS | OPAQUE, KEY, &LoopBlit<sU16, sU32, &neonloops_blit_rgb565_argb32>, nullptr},
    {RGB32 | ARGB32, ANY, LOOPS, KEY, &LoopBlitAg<sU16, sU32, &neonloops_blit_rgb565_argb32_ag>, nullptr},
    // The 32-bit sources read alike.
    {RGB32 | ARGB32, ANY, 0, 0, &Gorv_Blit<P32, P565>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P565>::Blit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P565>::Blit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P565, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// RGB32 and ARGB32 sources share every same-format row here. Gorv_BlitCopy takes its pixel size
// from the destination type, which gives 4 bytes for RGB32, so a 10-pixel-wide rectangle copies 40
// bytes per row. Blit_Int with P32 on both sides compares a colour key at the full 32-bit width,
// because KeyOfSource keeps the whole key for pixels of 4 bytes or more. No LOOPS row serves a
// 32-bit source on this destination.
const Row kaBlitRGB32[] = {
    {RGB32 | ARGB32, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {RGB32 | ARGB32, ANY, 0, 0, &Gorv_Blit<P32, P32>::Blit_Int, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P32>::Blit_RGB, nullptr},
    {RGB565, ANY, LOOPS | PLAIN, KEY, &LoopBlit<sU32, sU16, &neonloops_blit_argb32_rgb565>, nullptr},
    {RGB565, ANY, LOOPS, KEY, &LoopBlitAg<sU32, sU16, &neonloops_blit_argb32_rgb565_ag>, nullptr},
    // RGB565 and ARGB4444 sources are written through the ARGB32 access class.
    {RGB565, ANY, 0, 0, &Gorv_Blit<P565, P8888>::Blit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P8888>::Blit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P32, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The RGB32 row comes first and names only RGB32, so an RGB32 source always converts through
// Blit_RGB into P8888 and never reaches the copy rows. Those copy rows name only ARGB32, so only a
// same-format source is copied with its alpha. With the same loop, the OPAQUE-and-NOFLAGS row and
// the PLAIN row differ only in which of the job's conditions they test.
const Row kaBlitARGB32[] = {
    {RGB32, ANY, 0, 0, &Gorv_Blit<P32, P8888>::Blit_RGB, nullptr},
    // An opaque copy without flags copies whatever the source's alpha.
    {ARGB32, ANY, LOOPS | OPAQUE | NOFLAGS, KEY, &LoopBlit<sU32, sU32, &neonloops_blit_argb32_argb32>, nullptr},
    {ARGB32, ANY, LOOPS | PLAIN, KEY, &LoopBlit<sU32, sU32, &neonloops_blit_argb32_argb32>, nullptr},
    {ARGB32, ANY, LOOPS, KEY, &LoopBlitAg<sU32, sU32, &neonloops_blit_argb32_argb32_as_ag>, nullptr},
    {ARGB32, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_Blit<P8888, P8888>::Blit_Int, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P8888>::Blit_RGB, nullptr},
    {RGB565, ANY, LOOPS | PLAIN, KEY, &LoopBlit<sU32, sU16, &neonloops_blit_argb32_rgb565>, nullptr},
    {RGB565, ANY, LOOPS, KEY, &LoopBlitAg<sU32, sU16, &neonloops_blit_argb32_rgb565_ag>, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_Blit<P565, P8888>::Blit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P8888, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// No LOOPS rows serve this destination. Each source other than ARGB4444 is converted by Blit_RGB
// from its red, green and blue. An ARGB4444 source is copied at 2 bytes per pixel, so a width of 8
// gives 16 bytes per row, or it goes through Blit_Int. With a 2-byte pixel type, KeyOfSource
// compares key 0x00ABCDEF as 0xCDEF.
const Row kaBlitARGB4444[] = {
    {RGB32 | ARGB32, ANY, 0, 0, &Gorv_Blit<P32, P4444>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P4444>::Blit_RGB, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_Blit<P565, P4444>::Blit_RGB, nullptr},
    {ARGB4444, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P4444>::Blit_Int, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P4444, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// Only A8 and RGB32 sources are listed, so ARGB32, RGB565, ARGB4444 and run-length sources all
// reach the BLIT_NOT_SUPPORTED row. An A8 copy moves 1 byte per pixel, so each row copies exactly
// uiWidth bytes.
const Row kaBlitA8[] = {
    {A8, ANY, LOOPS | PLAIN | NOFLAGS, 0, &LoopBlit<sU8, sU8, &neonloops_blit_a8_a8>, nullptr},
    {A8, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, PA8>::Blit_Int, nullptr},
    {RGB32, ANY, 0, 0, &Gorv_Blit<P32, PA8>::Blit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// One entry per destination type of the unscaled blit. All five carry the same flags and the same
// closing message, and each names the row table searched by source type.
const Destination kaBlit[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitRGB565},
    {Gorv::BM_RGB32, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitRGB32},
    {Gorv::BM_ARGB32, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitARGB32},
    {Gorv::BM_ARGB4444, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitARGB4444},
    {Gorv::BM_ALPHA8, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitA8},
};

// ---- BlitAlpha ----------------------------------------------------------------

// The sources no row of an alpha blit draws.
const Vok_UShort OTHERS = ANY & ~(RGB565 | RGB32 | ARGB32 | A8 | ARGB4444 | RLE);

// The alpha bitmap must be of the type the source's member reads and cover the
// rectangle (the source itself always does); a source without alpha of its own
// needs one.
const Row kaBlitAlphaRGB565[] = {
    {RLE, ANY, PIXELS, 0, &RunLength<P565, true>, nullptr},
    {RLE, ANY, 0, 0, nullptr, nullptr},
    {RGB565 | RGB32 | A8, NONE, 0, 0, nullptr, ALPHA_TYPE},
    {RGB565, SELF | A8, LOOPS | PLAIN | ALPHAOK | PIXELS, KEY,
     &LoopBlitAlpha<sU16, sU16, &neonloops_blit_rgb565_rgb565a8_as>, nullptr},
    {RGB565, SELF | A8, LOOPS | ALPHAOK | PIXELS, KEY,
     &LoopBlitAlphaAg<sU16, sU16, &neonloops_blit_rgb565_rgb565a8_as_ag>, nullptr},
    {RGB565, SELF | A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P565>::Blit_Int, nullptr},
    // The ARGB32 loops weigh by the source's own alpha.
    {ARGB32, SELF, LOOPS | OPAQUE | ALPHAOK | PIXELS, KEY, &LoopBlit<sU16, sU32, &neonloops_blit_rgb565_argb32_as>,
     nullptr},
    {ARGB32, SELF, LOOPS | ALPHAOK | PIXELS, KEY, &LoopBlitAg<sU16, sU32, &neonloops_blit_rgb565_argb32_as_ag>,
     nullptr},
    {ARGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P8888, P8888, P565>::Blit_RGB, nullptr},
    {RGB32, SELF | A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, PA8, P565>::Blit_RGB, nullptr},
    {A8, SELF | A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, PA8, P565>::Blit_RGB, nullptr},
    {ARGB4444, ARGB4444, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P4444, P4444, P565>::Blit_RGB, nullptr},
    {ARGB4444, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P4444, PA8, P565>::Blit_RGB, nullptr},
    // A source no member draws is refused whatever its alpha bitmap.
    {OTHERS, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
    {ANY, ANY, 0, 0, nullptr, ALPHA_TYPE},
};

// The alpha bitmap must be A8 or ARGB32 for a 32-bit source. If it is one of those but the ALPHAOK
// or PIXELS conditions fail, the pair is refused with ALPHA_TYPE. Any other alpha type gets a
// message naming the source. An RGB565 source with an alpha bitmap other than A8 ends at a row
// naming neither a member nor a message.
const Row kaBlitAlphaRGB32[] = {
    // The 32-bit sources' colour words are copied alike.
    {RGB32 | ARGB32, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, PA8, P32>::Blit_Int, nullptr},
    {RGB32 | ARGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, P8888, P32>::Blit_Int, nullptr},
    {RGB32 | ARGB32, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {RGB32, ANY, 0, 0, nullptr, "RGB32 -> RGB32 rotblit, alpha format not supported"},
    {ARGB32, ANY, 0, 0, nullptr, "ARGB32 -> RGB32 rotblit, alpha format not supported"},
    {A8, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, PA8, P32>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, nullptr, ALPHA_TYPE},
    {RGB565, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P32>::Blit_RGB, nullptr},
    {RGB565, A8, 0, 0, nullptr, ALPHA_TYPE},
    {RGB565, ANY, 0, 0, nullptr, nullptr},
    {ARGB4444, ARGB4444, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P4444, P4444, P32>::Blit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, nullptr, ALPHA_TYPE},
    {RLE, ANY, 0, 0, &RunLength<P32, true>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The run-length row tests no condition, unlike RGB565's, which needs PIXELS. For each other
// source, rows run from loops to the general members. Next comes ALPHA_TYPE, when the alpha bitmap
// has an accepted type but a condition fails, and last a message naming the pair. ARGB32 sources
// are read through P32 and weighted by the alpha bitmap. ONLYALPHA rows for RGB565 come before the
// rows without it, so such jobs reach Blit_RGB_Cpy_Alpha first.
const Row kaBlitAlphaARGB32[] = {
    {RLE, ANY, 0, 0, &RunLength<P8888, true>, nullptr},
    {RGB32, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, PA8, P8888>::Blit_Int, nullptr},
    {RGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, P8888, P8888>::Blit_Int, nullptr},
    {RGB32, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {RGB32, ANY, 0, 0, nullptr, "RGB32->ARGB32 BlitAlpha, alpha format not supported"},
    // The loops weigh by the source's own alpha; the alpha bitmap is not read.
    {ARGB32, A8 | ARGB32, LOOPS | OPAQUE | PIXELS, KEY, &LoopBlit<sU32, sU32, &neonloops_blit_argb32_argb32_as>,
     nullptr},
    {ARGB32, A8 | ARGB32, LOOPS | PIXELS, KEY, &LoopBlitAg<sU32, sU32, &neonloops_blit_argb32_argb32_as_ag>,
     nullptr},
    {ARGB32, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, PA8, P8888>::Blit_Int, nullptr},
    {ARGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, P8888, P8888>::Blit_Int, nullptr},
    {ARGB32, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {ARGB32, ANY, 0, 0, nullptr, "ARGB32->ARGB32 BlitAlpha, alpha format not supported"},
    {A8, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, PA8, P8888>::Blit_RGB, nullptr},
    {A8, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, P8888, P8888>::Blit_RGB, nullptr},
    {A8, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {A8, ANY, 0, 0, nullptr, "A8->ARGB32 BlitAlpha, alpha format not supported"},
    {RGB565, A8, ONLYALPHA | LOOPS | ALPHAOK | PIXELS, KEY,
     &LoopBlitAlpha<sU32, sU16, &neonloops_blit_argb32_rgb565a8>, nullptr},
    {RGB565, A8, ONLYALPHA | ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P8888>::Blit_RGB_Cpy_Alpha, nullptr},
    {RGB565, A8, LOOPS | PLAIN | ALPHAOK | PIXELS, KEY,
     &LoopBlitAlpha<sU32, sU16, &neonloops_blit_argb32_rgb565a8_as>, nullptr},
    {RGB565, A8, LOOPS | ALPHAOK | PIXELS, KEY, &LoopBlitAlphaAg<sU32, sU16, &neonloops_blit_argb32_rgb565a8_as_ag>,
     nullptr},
    {RGB565, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P8888>::Blit_Int, nullptr},
    {RGB565, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, P8888, P8888>::Blit_Int, nullptr},
    {RGB565, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {RGB565, ANY, 0, 0, nullptr, "RGB565->ARGB32 BlitAlpha, alpha format not supported"},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// Here an ARGB32 source is read through P8888 and converted by Blit_RGB, while the ARGB32
// destination reads it as P32 through Blit_Int. An RGB565 job meeting ONLYALPHA whose other
// conditions fail is refused by its own ALPHA_TYPE row and never falls through to the rows below.
const Row kaBlitAlphaARGB4444[] = {
    {RGB32, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, PA8, P4444>::Blit_RGB, nullptr},
    {RGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P32, P8888, P4444>::Blit_RGB, nullptr},
    {RGB32, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {RGB32, ANY, 0, 0, nullptr, "RGB32->ARGB4444 BlitAlpha, alpha format not supported"},
    {ARGB32, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P8888, PA8, P4444>::Blit_RGB, nullptr},
    {ARGB32, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P8888, P8888, P4444>::Blit_RGB, nullptr},
    {ARGB32, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {ARGB32, ANY, 0, 0, nullptr, "ARGB32->ARGB32 BlitAlpha, alpha format not supported"},
    {A8, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, PA8, P4444>::Blit_RGB, nullptr},
    {A8, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<PA8, P8888, P4444>::Blit_RGB, nullptr},
    {A8, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {A8, ANY, 0, 0, nullptr, "A8->ARGB4444 BlitAlpha, alpha format not supported"},
    {RGB565, A8, ONLYALPHA | ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P4444>::Blit_RGB_Cpy_Alpha, nullptr},
    {RGB565, A8, ONLYALPHA, 0, nullptr, ALPHA_TYPE},
    {RGB565, A8, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, PA8, P4444>::Blit_RGB, nullptr},
    {RGB565, ARGB32, ALPHAOK | PIXELS, 0, &Gorv_AlphaBlit<P565, P8888, P4444>::Blit_RGB, nullptr},
    {RGB565, A8 | ARGB32, 0, 0, nullptr, ALPHA_TYPE},
    {RGB565, ANY, 0, 0, nullptr, "RGB565->ARGB32 BlitAlpha, alpha format not supported"},
    {RLE, ANY, 0, 0, &RunLength<P4444, true>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The alpha bitmap is read as A8 bytes, whatever its type.
const Row kaBlitAlphaA8[] = {
    {RGB32, ANY, 0, 0, &Gorv_AlphaBlit<P32, PA8, PA8>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_AlphaBlit<PA8, PA8, PA8>::Blit_Int, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// Only the RGB565 entry uses CLIP_ONLY instead of CLIP. The A8 entry has neither SOURCE nor
// clipping, but it has BYTES and names BM_ALPHA8, which matches its rows reading the alpha bitmap
// as A8 bytes. The ARGB32 and ARGB4444 entries carry ASSERT flags and ACCEPTED.
const Destination kaBlitAlpha[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | CLIP_ONLY | SELF_ALPHA, 0, ARGB32 | ARGB4444, 0, BLIT_NOT_SUPPORTED,
     kaBlitAlphaRGB565},
    {Gorv::BM_RGB32, LOCK | SOURCE | SELF_ALPHA | CLIP, 0, ARGB32 | ARGB4444, 0, BLIT_NOT_SUPPORTED,
     kaBlitAlphaRGB32},
    {Gorv::BM_ARGB32, LOCK | SOURCE | SELF_ALPHA | ASSERT | CLIP, ACCEPTED, ARGB32, 0, BLIT_NOT_SUPPORTED,
     kaBlitAlphaARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST | SOURCE | CLIP, ACCEPTED, 0, 0, BLIT_NOT_SUPPORTED,
     kaBlitAlphaARGB4444},
    {Gorv::BM_ALPHA8, LOCK | SOURCE | BYTES, 0, 0, Gorv::BM_ALPHA8, BLIT_NOT_SUPPORTED, kaBlitAlphaA8},
};

// ---- BlitColor ----------------------------------------------------------------

const Row kaBlitColorRGB565[] = {
    {A8, ANY, LOOPS | PLAIN, KEY, &LoopColor<sU16, &neonloops_blitcolor_rgb565_a8>, nullptr},
    {A8, ANY, LOOPS, KEY, &LoopColorAg<sU16, &neonloops_blitcolor_rgb565_a8_ag>, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P565>::Blit_ColorInt, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_Blit<P8888, P565>::Blit_ColorInt, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P565>::Blit_ColorInt, nullptr},
    {ANY, ANY, 0, 0, nullptr, ALPHA_TYPE},
};

// No LOOPS rows serve this destination. Blit_ColorInt's weight is Mul255(coverage, global alpha),
// or the coverage itself at global alpha 255. For coverage 128 at global alpha 255, a destination
// red of 0 mixed towards a colour red of 255 gives 0 + ((255 × 128) >> 8) = 127. Unlisted coverage
// types end at a row with neither member nor message, unlike RGB565's ALPHA_TYPE.
const Row kaBlitColorRGB32[] = {
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P32>::Blit_ColorInt, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_Blit<P8888, P32>::Blit_ColorInt, nullptr},
    // ARGB4444 coverage is written through the ARGB32 access class.
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P8888>::Blit_ColorInt, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// ARGB32 coverage is tested first and has no loop. A8 coverage tries the PLAIN loop, then the
// global-alpha loop, then Blit_ColorInt. ARGB4444 coverage is not listed.
const Row kaBlitColorARGB32[] = {
    {ARGB32, ANY, 0, 0, &Gorv_Blit<P8888, P8888>::Blit_ColorInt, nullptr},
    {A8, ANY, LOOPS | PLAIN, KEY, &LoopColor<sU32, &neonloops_blitcolor_argb32_a8>, nullptr},
    {A8, ANY, LOOPS, KEY, &LoopColorAg<sU32, &neonloops_blitcolor_argb32_a8_ag>, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P8888>::Blit_ColorInt, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// Each pixel is widened to ARGB32, mixed and narrowed back through the ARGB4444 class's
// PixelFromColorARGB32, so mixed pixels lose the low bits of each channel. Weight 255 stores the
// prepared colour pixel without mixing.
const Row kaBlitColorARGB4444[] = {
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P4444>::Blit_ColorInt, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_Blit<P8888, P4444>::Blit_ColorInt, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// The coverage is read as A8 bytes, whatever its type.
const Row kaBlitColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_Blit<PA8, PA8>::Blit_ColorInt, nullptr},
};

// RGB565 closes its table with ALPHA_TYPE and has no ASSERT_FIRST. The other entries use
// ASSERT_FIRST with a null message. A8 is marked BYTES with BM_ALPHA8 and does no source check or
// clipping.
const Destination kaBlitColor[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | CLIP, 0, 0, 0, ALPHA_TYPE, kaBlitColorRGB565},
    {Gorv::BM_RGB32, LOCK | ASSERT_FIRST | SOURCE | CLIP, ARGB32 | A8 | ARGB4444, 0, 0, nullptr, kaBlitColorRGB32},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST | SOURCE | CLIP, ACCEPTED, 0, 0, nullptr, kaBlitColorARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST | SOURCE | CLIP, ACCEPTED, 0, 0, nullptr, kaBlitColorARGB4444},
    {Gorv::BM_ALPHA8, LOCK | BYTES, 0, 0, Gorv::BM_ALPHA8, nullptr, kaBlitColorA8},
};

// ---- Blit2Color ---------------------------------------------------------------

// The codes are read as bytes, whatever the bitmap's type. The 32-bit and
// ARGB4444 surfaces check and clip, and draw nothing between two colours.
const Row kaBlit2ColorRGB565[] = {
    {ANY, ANY, 0, 0, &Gorv_Blit<Gorv_PixelA5_2_Access, P565>::Blit_2ColorInt, nullptr},
};

// Worked codes at global alpha 255. Byte 0xFF has code 6 and stores colour 2. Byte 0x84 has code 4
// and weight 0x84, so it mixes the destination towards colour 1 by 132. Byte 0x42 has code 2 and
// weight 66 and mixes colour 1 towards colour 2. Byte 0x20 has code 0 and is left alone. At global
// alpha 128, code 4 scales 132 to (132 × 128) >> 8 = 66, and code 6 uses (255 × 128) >> 8 = 127.
const Row kaBlit2ColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_Blit<PA8, PA8>::Blit_2ColorInt, nullptr},
};

// Only the RGB565 and A8 destinations have drawing rows. RGB565 names BM_ALPHA5_2 and reads the
// codes through Gorv_PixelA5_2_Access. The RGB32 entry lists A5_2 and A8 as the sources its check
// expects.
const Destination kaBlit2Color[] = {
    {Gorv::BM_RGB565, LOCK | BYTES, 0, 0, Gorv::BM_ALPHA5_2, nullptr, kaBlit2ColorRGB565},
    {Gorv::BM_RGB32, LOCK | ASSERT_FIRST | SOURCE | CLIP, A5_2 | A8, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST | SOURCE | CLIP, ACCEPTED, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST | SOURCE | CLIP, ACCEPTED, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ALPHA8, LOCK | BYTES, 0, 0, Gorv::BM_ALPHA8, nullptr, kaBlit2ColorA8},
};

} // namespace

// Each operation is built from its destination list. The boolean is true only for BlitAlpha, whose
// jobs carry an alpha bitmap in pkAlpha.
const Operation kBlit = OperationOf(false, kaBlit);
const Operation kBlitAlpha = OperationOf(true, kaBlitAlpha);
const Operation kBlitColor = OperationOf(false, kaBlitColor);
const Operation kBlit2Color = OperationOf(false, kaBlit2Color);

} // namespace GorvBlitTable
