// The family members the tables run on the display surface's (RGB565) common
// paths, compiled for speed in Gorv_DisplayMembers.cpp: images turned or
// placed between pixels (RotBlit, RotBlitAlpha of RGB565 and ARGB32 images),
// ARGB32 images stretched below full global alpha, ARGB4444 images copied. The
// tables' files are compiled for size (every other member serves a surface
// that is not the display, a colour key, or a screen that does not ask for the
// inner loops) and declare these with
// GORV_DISPLAY_MEMBERS(GORV_DISPLAY_MEMBER_EXTERN) so as not to make their own
// copies.
#ifndef GORV_DISPLAYMEMBERS_H
#define GORV_DISPLAYMEMBERS_H

#include "Gorv_Blit.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_RotBlit.h"
#include "Gorv_StretchBlit.h"

namespace GorvDisplayMembers {
typedef Gorv_PixelRGB565_Access P565;
typedef Gorv_PixelARGB32_Access P8888;
typedef Gorv_PixelA8_Access PA8;
typedef Gorv_PixelARGB4444_Access P4444;
} // namespace GorvDisplayMembers

#define GORV_DISPLAY_MEMBERS(X)                                                                                    \
    X(Gorv_Blit<GorvDisplayMembers::P4444, GorvDisplayMembers::P565>::Blit_RGB)                                    \
    X(Gorv_StretchBlit<GorvDisplayMembers::P8888, GorvDisplayMembers::P565>::StretchBlit_RGB)                      \
    X(Gorv_RotBlit<GorvDisplayMembers::P565, GorvDisplayMembers::P565>::RotBlit_Int)                               \
    X(Gorv_RotBlit<GorvDisplayMembers::P8888, GorvDisplayMembers::P565>::RotBlit_RGB)                              \
    X(Gorv_RotBlitAlpha<GorvDisplayMembers::P565, GorvDisplayMembers::P565, GorvDisplayMembers::PA8>::RotBlit_IntAlpha) \
    X(Gorv_RotBlitAlpha<GorvDisplayMembers::P8888, GorvDisplayMembers::P565,                                       \
                        GorvDisplayMembers::P8888>::RotBlit_RGBAlpha)

#define GORV_DISPLAY_MEMBER_EXTERN(...) extern template void __VA_ARGS__(const Gorv_BlitJob&);
#define GORV_DISPLAY_MEMBER_DEFINE(...) template void __VA_ARGS__(const Gorv_BlitJob&);

#endif
