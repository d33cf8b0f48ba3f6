// The tables of the unscaled blits: Blit, BlitAlpha, BlitColor and Blit2Color
// of the RGB565, RGB32, ARGB32, ARGB4444 and A8 surfaces.

#include "Gorv_AlphaBlit.h"
#include "Gorv_Blit.h"
#include "Gorv_BlitTable.h"
#include "Gorv_LoopRows.h"
#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_RLECompressedBlits.h"

namespace GorvBlitTable {

namespace {

typedef Gorv_PixelRGB565_Access P565;
typedef Gorv_PixelRGB32_Access P32;
typedef Gorv_PixelARGB32_Access P8888;
typedef Gorv_PixelA8_Access PA8;
typedef Gorv_PixelARGB4444_Access P4444;

const char BLIT_NOT_SUPPORTED[] = "blit not supported";

// A run-length source: the palette's alpha skips or stores a pixel (or blends
// it with tpl_bBlend); the colour key does not apply.
template <class D, bool tpl_bBlend>
void RunLength(const Gorv_BlitJob& k)
{
    const bool b8 = k.pkSrc->GetType() == Gorv::BM_RGB32RLE8;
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
    {RGB32 | ARGB32, ANY, LOOPS | PLAIN, KEY, &LoopBlit<sU16, sU32, &neonloops_blit_rgb565_argb32>, nullptr},
    {RGB32 | ARGB32, ANY, LOOPS, KEY, &LoopBlitAg<sU16, sU32, &neonloops_blit_rgb565_argb32_ag>, nullptr},
    // The 32-bit sources read alike.
    {RGB32 | ARGB32, ANY, 0, 0, &Gorv_Blit<P32, P565>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P565>::Blit_RGB, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P565>::Blit_RGB, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P565, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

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

const Row kaBlitARGB4444[] = {
    {RGB32 | ARGB32, ANY, 0, 0, &Gorv_Blit<P32, P4444>::Blit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, P4444>::Blit_RGB, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_Blit<P565, P4444>::Blit_RGB, nullptr},
    {ARGB4444, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {ARGB4444, ANY, 0, 0, &Gorv_Blit<P4444, P4444>::Blit_Int, nullptr},
    {RLE, ANY, 0, 0, &RunLength<P4444, false>, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

const Row kaBlitA8[] = {
    {A8, ANY, LOOPS | PLAIN | NOFLAGS, 0, &LoopBlit<sU8, sU8, &neonloops_blit_a8_a8>, nullptr},
    {A8, ANY, OPAQUE | NOFLAGS, 0, &Gorv_BlitCopy, nullptr},
    {A8, ANY, 0, 0, &Gorv_Blit<PA8, PA8>::Blit_Int, nullptr},
    {RGB32, ANY, 0, 0, &Gorv_Blit<P32, PA8>::Blit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

const Destination kaBlit[] = {
    {Gorv::BM_RGB565, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitRGB565},
    {Gorv::BM_RGB32, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitRGB32},
    {Gorv::BM_ARGB32, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitARGB32},
    {Gorv::BM_ARGB4444, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitARGB4444},
    {Gorv::BM_ALPHA8, LOCK | SOURCE | CLIP, 0, 0, 0, BLIT_NOT_SUPPORTED, kaBlitA8},
};

} // namespace

const Operation kBlit = {false, kaBlit, sizeof(kaBlit) / sizeof(kaBlit[0])};

} // namespace GorvBlitTable
