#ifndef NEONLOOPS_H
#define NEONLOOPS_H

// The loop table: one global function pointer per inner pixel loop of loops.h,
// named neonloops_<loop name without _loop>, with the pointer type
// <loop name>_fxn_t. All are null until neonloops_init() has run; from then on
// each holds its same-named loop. The surfaces call the loops only through these
// pointers. This list is the one place that shows which destination and source
// layouts have a fast loop.

#include "loops.h"

//        operation  destination  source       source alpha / global alpha
#define NEONLOOPS_TABLE(X)                                                        \
    X(fill_a8)                          /* A8 fill                            */  \
    X(fill_a8_ag)                       /* A8 fill, global alpha              */  \
    X(fill_rgb565)                      /* RGB565 fill                        */  \
    X(fill_rgb565_ag)                   /* RGB565 fill, global alpha          */  \
    X(fill_argb32)                      /* ARGB32 fill                        */  \
    X(fill_argb32_ag)                   /* ARGB32 fill, global alpha          */  \
    X(blit_a8_a8)                       /* A8 <- A8 copy                      */  \
    X(blit_a8_rgb565)                   /* A8 <- RGB565 grey                  */  \
    X(blit_a8_argb32)                   /* A8 <- ARGB32 grey                  */  \
    X(blit_rgb565_rgb565)               /* RGB565 <- RGB565 copy              */  \
    X(blit_rgb565_rgb565_ag)            /* RGB565 <- RGB565, global alpha     */  \
    X(blit_rgb565_argb32)               /* RGB565 <- ARGB32, alpha ignored    */  \
    X(blit_rgb565_argb32_as)            /* RGB565 <- ARGB32 by source alpha   */  \
    X(blit_rgb565_argb32_ag)            /* RGB565 <- ARGB32, global alpha     */  \
    X(blit_rgb565_argb32_as_ag)         /* RGB565 <- ARGB32, both alphas      */  \
    X(blit_rgb565_rgb565a8_as)          /* RGB565 <- RGB565 + A8 mask         */  \
    X(blit_rgb565_rgb565a8_as_ag)       /* RGB565 <- RGB565 + A8, global      */  \
    X(blit_argb32_rgb565)               /* ARGB32 <- RGB565                   */  \
    X(blit_argb32_rgb565_ag)            /* ARGB32 <- RGB565, global alpha     */  \
    X(blit_argb32_argb32)               /* ARGB32 <- ARGB32 copy              */  \
    X(blit_argb32_argb32_as)            /* ARGB32 <- ARGB32 by source alpha   */  \
    X(blit_argb32_rgb32_ag)             /* ARGB32 <- RGB32, global alpha      */  \
    X(blit_argb32_argb32_as_ag)         /* ARGB32 <- ARGB32, both alphas      */  \
    X(blit_argb32_rgb565a8)             /* ARGB32 <- RGB565 + A8 as alpha     */  \
    X(blit_argb32_rgb565a8_as)          /* ARGB32 <- RGB565 + A8 mask         */  \
    X(blit_argb32_rgb565a8_as_ag)       /* ARGB32 <- RGB565 + A8, global      */  \
    X(blitcolor_rgb565_a8)              /* RGB565 <- colour x A8 coverage     */  \
    X(blitcolor_rgb565_a8_ag)           /* RGB565 <- colour x A8, global      */  \
    X(blitcolor_argb32_a8)              /* ARGB32 <- colour x A8 coverage     */  \
    X(blitcolor_argb32_a8_ag)           /* ARGB32 <- colour x A8, global      */

#define NEONLOOPS_DECLARE(name)                              \
    typedef decltype(&name##_loop) name##_loop_fxn_t;        \
    extern name##_loop_fxn_t neonloops_##name;
NEONLOOPS_TABLE(NEONLOOPS_DECLARE)
#undef NEONLOOPS_DECLARE

// The stretch pointers share six types whose pixel pointers are untyped.
typedef void (*stretchblit_loop_fxn_t)(GORV_STRETCH_PARAMS);
typedef void (*stretchblit_ag_loop_fxn_t)(GORV_STRETCH_PARAMS, sU32 _a);
typedef void (*stretchblitcolor_loop_fxn_t)(GORV_STRETCH_PARAMS, sU32 _color);
typedef void (*stretchblitcolor_ag_loop_fxn_t)(GORV_STRETCH_PARAMS, sU32 _color, sU32 _a);
typedef void (*stretchblit_srca_loop_fxn_t)(GORV_STRETCH_SRCA_PARAMS);
typedef void (*stretchblit_srca_ag_loop_fxn_t)(GORV_STRETCH_SRCA_PARAMS, sU32 _a);

//        loop                                          pointer type
#define NEONLOOPS_STRETCH_TABLE(X)                                                                  \
    X(stretchblitcolor_nearest_rgb565_a8, stretchblitcolor_loop_fxn_t)                              \
    X(stretchblitcolor_nearest_rgb565_a8_ag, stretchblitcolor_ag_loop_fxn_t)                        \
    X(stretchblitcolor_bilinear_rgb565_a8, stretchblitcolor_loop_fxn_t)                             \
    X(stretchblitcolor_bilinear_rgb565_a8_ag, stretchblitcolor_ag_loop_fxn_t)                       \
    X(stretchblitcolor_nearest_argb32_a8, stretchblitcolor_loop_fxn_t)                              \
    X(stretchblitcolor_nearest_argb32_a8_ag, stretchblitcolor_ag_loop_fxn_t)                        \
    X(stretchblitcolor_bilinear_argb32_a8, stretchblitcolor_loop_fxn_t)                             \
    X(stretchblitcolor_bilinear_argb32_a8_ag, stretchblitcolor_ag_loop_fxn_t)                       \
    X(stretchblit_nearest_rgb565_rgb565, stretchblit_loop_fxn_t)                                    \
    X(stretchblit_bilinear_rgb565_rgb565, stretchblit_loop_fxn_t)                                   \
    X(stretchblit_nearest_rgb565_rgb565_ag, stretchblit_ag_loop_fxn_t)                              \
    X(stretchblit_bilinear_rgb565_rgb565_ag, stretchblit_ag_loop_fxn_t)                             \
    X(stretchblit_nearest_argb32_rgb565, stretchblit_loop_fxn_t)                                    \
    X(stretchblit_nearest_argb32_rgb565_ag, stretchblit_ag_loop_fxn_t)                              \
    X(stretchblit_bilinear_argb32_rgb565, stretchblit_loop_fxn_t)                                   \
    X(stretchblit_bilinear_argb32_rgb565_ag, stretchblit_ag_loop_fxn_t)                             \
    X(stretchblit_nearest_rgb565_rgb565a8_as_ag, stretchblit_srca_ag_loop_fxn_t)                    \
    X(stretchblit_bilinear_rgb565_rgb565a8_as_ag, stretchblit_srca_ag_loop_fxn_t)                   \
    X(stretchblit_nearest_argb32_rgb565a8, stretchblit_srca_loop_fxn_t)                             \
    X(stretchblit_nearest_argb32_rgb565a8_as_ag, stretchblit_srca_ag_loop_fxn_t)                    \
    X(stretchblit_bilinear_argb32_rgb565a8, stretchblit_srca_loop_fxn_t)                            \
    X(stretchblit_bilinear_argb32_rgb565a8_as_ag, stretchblit_srca_ag_loop_fxn_t)                   \
    X(stretchblit_nearest_rgb565_argb32, stretchblit_loop_fxn_t)                                    \
    X(stretchblit_nearest_rgb565_argb32_as_ag, stretchblit_ag_loop_fxn_t)                           \
    X(stretchblit_bilinear_rgb565_argb32, stretchblit_loop_fxn_t)                                   \
    X(stretchblit_bilinear_rgb565_argb32_as_ag, stretchblit_ag_loop_fxn_t)                          \
    X(stretchblit_nearest_argb32_argb32, stretchblit_loop_fxn_t)                                    \
    X(stretchblit_nearest_argb32_argb32_as_ag, stretchblit_ag_loop_fxn_t)                           \
    X(stretchblit_bilinear_argb32_argb32, stretchblit_loop_fxn_t)                                   \
    X(stretchblit_bilinear_argb32_argb32_as_ag, stretchblit_ag_loop_fxn_t)

#define NEONLOOPS_STRETCH_DECLARE(name, type) extern type neonloops_##name;
NEONLOOPS_STRETCH_TABLE(NEONLOOPS_STRETCH_DECLARE)
#undef NEONLOOPS_STRETCH_DECLARE

// Clipping wrappers of the stretch loops: _dst is the destination pixel at frame
// position (0, 0), _src (and _srcA) the source's first pixel; the destination
// rectangle (_dstX, _dstY, _sx, _sy) relative to _dst is clipped to the frame
// (_fbSx, _fbSy), the 16.16 stepping comes from the unclipped sizes, and the
// loop behind the wrapper's pointer reads only the source rectangle (_srcX,
// _srcY, _srcSx, _srcSy). A zero size, a rectangle outside the frame, a step that
// does not fit 16.16 or a source rectangle beyond 16-bit coordinates draws
// nothing.
#define NEONLOOPS_CLIP_PARAMS(DST, SRC)                                                                            \
    DST *_dst, const SRC *_src, sU32 _dstPitch, sU32 _srcPitch, sS32 _dstX, sS32 _dstY, sU32 _sx, sU32 _sy,         \
        sU32 _srcSx, sU32 _srcSy, sU16 _srcX, sU16 _srcY, sU32 _fbSx, sU32 _fbSy
#define NEONLOOPS_CLIP_SRCA_PARAMS                                                                                 \
    sU16 *_dst, const sU16 *_src, const sU8 *_srcA, sU32 _dstPitch, sU32 _srcPitch, sU32 _srcAPitch, sS32 _dstX,    \
        sS32 _dstY, sU32 _sx, sU32 _sy, sU32 _srcSx, sU32 _srcSy, sU16 _srcX, sU16 _srcY, sU32 _fbSx, sU32 _fbSy

void neonloops_stretchblitcolor_nearest_rgb565_a8_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU8), sU32 _rgb565);
void neonloops_stretchblitcolor_nearest_rgb565_a8_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU8), sU32 _rgb565, sU32 _a);
void neonloops_stretchblitcolor_bilinear_rgb565_a8_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU8), sU32 _rgb565);
void neonloops_stretchblitcolor_bilinear_rgb565_a8_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU8), sU32 _rgb565, sU32 _a);
void neonloops_stretchblitcolor_nearest_argb32_a8_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU8), sU32 _rgb32);
void neonloops_stretchblitcolor_nearest_argb32_a8_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU8), sU32 _rgb32, sU32 _a);
void neonloops_stretchblitcolor_bilinear_argb32_a8_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU8), sU32 _rgb32);
void neonloops_stretchblitcolor_bilinear_argb32_a8_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU8), sU32 _rgb32, sU32 _a);
void neonloops_stretchblit_nearest_rgb565_rgb565_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU16));
void neonloops_stretchblit_bilinear_rgb565_rgb565_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU16));
void neonloops_stretchblit_nearest_rgb565_rgb565_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU16), sU32 _a);
void neonloops_stretchblit_bilinear_rgb565_rgb565_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU16), sU32 _a);
void neonloops_stretchblit_nearest_rgb565_argb32_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU32));
void neonloops_stretchblit_bilinear_rgb565_argb32_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU32));
void neonloops_stretchblit_nearest_rgb565_argb32_as_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU32), sU32 _a);
void neonloops_stretchblit_bilinear_rgb565_argb32_as_ag_clip(NEONLOOPS_CLIP_PARAMS(sU16, sU32), sU32 _a);
void neonloops_stretchblit_nearest_rgb565_rgb565a8_as_ag_clip(NEONLOOPS_CLIP_SRCA_PARAMS, sU32 _a);
void neonloops_stretchblit_bilinear_rgb565_rgb565a8_as_ag_clip(NEONLOOPS_CLIP_SRCA_PARAMS, sU32 _a);
void neonloops_stretchblit_nearest_argb32_rgb565_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU16));
void neonloops_stretchblit_bilinear_argb32_rgb565_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU16));
void neonloops_stretchblit_nearest_argb32_rgb565_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU16), sU32 _a);
void neonloops_stretchblit_bilinear_argb32_rgb565_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU16), sU32 _a);
void neonloops_stretchblit_nearest_argb32_argb32_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU32));
void neonloops_stretchblit_bilinear_argb32_argb32_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU32));
void neonloops_stretchblit_nearest_argb32_argb32_as_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU32), sU32 _a);
void neonloops_stretchblit_bilinear_argb32_argb32_as_ag_clip(NEONLOOPS_CLIP_PARAMS(sU32, sU32), sU32 _a);

// Stores every pointer of the table; returns true (1). Calling it again stores
// the same values.
sBool neonloops_init();

#endif
