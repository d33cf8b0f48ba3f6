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

// Stores every pointer of the table; returns true (1). Calling it again stores
// the same values.
sBool neonloops_init();

#endif
