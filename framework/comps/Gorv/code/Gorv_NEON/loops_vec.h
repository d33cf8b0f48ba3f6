#ifndef LOOPS_VEC_H
#define LOOPS_VEC_H

// Vector forms of the hottest inner loops of loops.h, for compilers with
// generic vectors (GCC, Clang) on targets with 16-byte vectors (SSE2, NEON).
// Each gives exactly the pixels of its portable loop, which it also uses for
// rectangles narrower than one vector; the loop table (neonloops.cpp) takes
// them in place of the portable ones.

#include "loops.h"

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__ARM_NEON))
#define GORV_HAVE_VECTOR_LOOPS 1

// The loops of the table (neonloops.h) that have a vector form <name>_loop_vec.
#define NEONLOOPS_VECTOR_TABLE(X)                                                 \
    X(fill_rgb565_ag)                                                             \
    X(blit_rgb565_argb32)                                                         \
    X(blit_rgb565_argb32_as)                                                      \
    X(blit_rgb565_rgb565a8_as)                                                    \
    X(blitcolor_rgb565_a8)

void fill_rgb565_ag_loop_vec(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a);
void blit_rgb565_argb32_loop_vec(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy);
void blit_rgb565_argb32_as_loop_vec(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                    sU32 _sy);
void blit_rgb565_rgb565a8_as_loop_vec(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                      sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy);
void blitcolor_rgb565_a8_loop_vec(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                  sU32 _sx, sU32 _sy);
#else
#define NEONLOOPS_VECTOR_TABLE(X)
#endif

#endif
