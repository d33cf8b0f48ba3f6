#ifndef LOOPS_H
#define LOOPS_H

// Inner pixel loops of fills, blits, coverage blits and stretch blits between the A8, RGB565
// and ARGB32 (also RGB32) memory layouts. Each loop writes exactly _sx by _sy
// destination pixels starting at _dst; it never clips and trusts its caller for
// every address. Pitches are in bytes. The surfaces reach the loops only through
// the pointer table of neonloops.h.
//
// Blend arithmetic (x destination, y the value blended in, w the weight):
//   field blend (RGB565 fields in place)  x + floor((y - x) * w / 64),  w 0..64
//   channel blend (ARGB32 channels)       x + floor((y - x) * w / 256), w 0..256
// The weight of each loop is given beside it in loops.cpp.

#include "neonloops_types.h"

// Fills.
void fill_a8_loop(sU8* _dst, sU32 _dstPitch, sU32 _a8, sU32 _sx, sU32 _sy);
void fill_a8_ag_loop(sU8* _dst, sU32 _dstPitch, sU32 _a8, sU32 _sx, sU32 _sy, sU32 _a);
void fill_rgb565_loop(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy);
void fill_rgb565_ag_loop(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a);
void fill_argb32_loop(sU32* _dst, sU32 _dstPitch, sU32 _argb32, sU32 _sx, sU32 _sy);
void fill_argb32_ag_loop(sU32* _dst, sU32 _dstPitch, sU32 _rgb32, sU32 _sx, sU32 _sy, sU32 _a);

// Blits into A8.
void blit_a8_a8_loop(sU8* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_a8_rgb565_loop(sU8* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_a8_argb32_loop(sU8* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);

// Blits into RGB565.
void blit_rgb565_rgb565_loop(sU16* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_rgb565_rgb565_ag_loop(sU16* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a);
void blit_rgb565_argb32_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_rgb565_argb32_as_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_rgb565_argb32_ag_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a);
void blit_rgb565_argb32_as_ag_loop(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                   sU32 _sy, sU32 _a);
void blit_rgb565_rgb565a8_as_loop(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                                  sU32 _srcAPitch, sU32 _sx, sU32 _sy);
void blit_rgb565_rgb565a8_as_ag_loop(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                     sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy, sU32 _a);

// Blits into ARGB32.
void blit_argb32_rgb565_loop(sU32* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_argb32_rgb565_ag_loop(sU32* _dst, const sU16* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                                sU32 _a);
void blit_argb32_argb32_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_argb32_argb32_as_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_argb32_rgb32_ag_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy,
                               sU32 _a);
void blit_argb32_argb32_as_ag_loop(sU32* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                   sU32 _sy, sU32 _a);
void blit_argb32_rgb565a8_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                               sU32 _srcAPitch, sU32 _sx, sU32 _sy);
void blit_argb32_rgb565a8_as_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch, sU32 _srcPitch,
                                  sU32 _srcAPitch, sU32 _sx, sU32 _sy);
void blit_argb32_rgb565a8_as_ag_loop(sU32* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                     sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy, sU32 _a);

// One colour through A8 coverage.
void blitcolor_rgb565_a8_loop(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565, sU32 _sx,
                              sU32 _sy);
void blitcolor_rgb565_a8_ag_loop(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                 sU32 _sx, sU32 _sy, sU32 _a);
void blitcolor_argb32_a8_loop(sU32* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb32, sU32 _sx,
                              sU32 _sy);
void blitcolor_argb32_a8_ag_loop(sU32* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb32,
                                 sU32 _sx, sU32 _sy, sU32 _a);

// Stretch loops. _src (and _srcA) point at pixel (0, 0) of the source; _srcX,
// _srcY are the 16.16 source position of the first destination pixel, _srcXStep,
// _srcYStep the 16.16 source distance between destination pixels, and _srcSx,
// _srcSy the column and row (exclusive) at which the readable source ends.
#define GORV_STRETCH_PARAMS                                                                                        \
    void *_dst, const void *_src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy, sFix _srcX, sFix _srcY,     \
        sFix _srcXStep, sFix _srcYStep, sU32 _srcSx, sU32 _srcSy
#define GORV_STRETCH_SRCA_PARAMS                                                                                   \
    void *_dst, const void *_src, const sU8 *_srcA, sU32 _dstPitch, sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx,    \
        sU32 _sy, sFix _srcX, sFix _srcY, sFix _srcXStep, sFix _srcYStep, sU32 _srcSx, sU32 _srcSy

void stretchblitcolor_nearest_rgb565_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb565);
void stretchblitcolor_nearest_rgb565_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb565, sU32 _a);
void stretchblitcolor_bilinear_rgb565_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb565);
void stretchblitcolor_bilinear_rgb565_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb565, sU32 _a);
void stretchblitcolor_nearest_argb32_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb32);
void stretchblitcolor_nearest_argb32_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb32, sU32 _a);
void stretchblitcolor_bilinear_argb32_a8_loop(GORV_STRETCH_PARAMS, sU32 _rgb32);
void stretchblitcolor_bilinear_argb32_a8_ag_loop(GORV_STRETCH_PARAMS, sU32 _rgb32, sU32 _a);
void stretchblit_nearest_rgb565_rgb565_loop(GORV_STRETCH_PARAMS);
void stretchblit_bilinear_rgb565_rgb565_loop(GORV_STRETCH_PARAMS);
void stretchblit_nearest_rgb565_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_bilinear_rgb565_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_nearest_argb32_rgb565_loop(GORV_STRETCH_PARAMS);
void stretchblit_nearest_argb32_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_bilinear_argb32_rgb565_loop(GORV_STRETCH_PARAMS);
void stretchblit_bilinear_argb32_rgb565_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_nearest_rgb565_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a);
void stretchblit_bilinear_rgb565_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a);
void stretchblit_nearest_argb32_rgb565a8_loop(GORV_STRETCH_SRCA_PARAMS);
void stretchblit_nearest_argb32_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a);
void stretchblit_bilinear_argb32_rgb565a8_loop(GORV_STRETCH_SRCA_PARAMS);
void stretchblit_bilinear_argb32_rgb565a8_as_ag_loop(GORV_STRETCH_SRCA_PARAMS, sU32 _a);
void stretchblit_nearest_rgb565_argb32_loop(GORV_STRETCH_PARAMS);
void stretchblit_nearest_rgb565_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_bilinear_rgb565_argb32_loop(GORV_STRETCH_PARAMS);
void stretchblit_bilinear_rgb565_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_nearest_argb32_argb32_loop(GORV_STRETCH_PARAMS);
void stretchblit_nearest_argb32_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);
void stretchblit_bilinear_argb32_argb32_loop(GORV_STRETCH_PARAMS);
void stretchblit_bilinear_argb32_argb32_as_ag_loop(GORV_STRETCH_PARAMS, sU32 _a);

#endif
