#ifndef LOOPS_NEON_H
#define LOOPS_NEON_H

// NEON forms of the hottest inner loops of loops.h, for targets with NEON
// (__ARM_NEON). Each gives exactly the pixels of its portable loop, which it
// also uses for the columns that do not fill a whole vector; the loop table
// (neonloops.cpp) takes them in place of the portable ones where they exist.

#include "loops.h"

#if defined(__ARM_NEON)
#define GORV_HAVE_NEON_LOOPS 1

// The loops of the table (neonloops.h) that have a NEON form <name>_loop_neon.
#define NEONLOOPS_NEON_TABLE(X)                                                   \
    X(fill_rgb565_ag)                                                             \
    X(blit_rgb565_argb32)                                                         \
    X(blit_rgb565_argb32_as)                                                      \
    X(blit_rgb565_rgb565a8_as)                                                    \
    X(blitcolor_rgb565_a8)

void fill_rgb565_ag_loop_neon(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a);
void blit_rgb565_argb32_loop_neon(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                  sU32 _sy);
void blit_rgb565_argb32_as_loop_neon(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                     sU32 _sy);
void blit_rgb565_rgb565a8_as_loop_neon(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                       sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy);
void blitcolor_rgb565_a8_loop_neon(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                   sU32 _sx, sU32 _sy);
#else
#define NEONLOOPS_NEON_TABLE(X)
#endif

#endif
