// What the three files of table rows (Gorv_BlitRows.cpp, Gorv_StretchRows.cpp,
// Gorv_RotRows.cpp) share: the access classes' short names, the messages of
// refused combinations, the row that takes a job and draws nothing, and the
// wrapper that draws with the ARGB4444 surface's own colour.
#ifndef GORV_TABLEROWS_H
#define GORV_TABLEROWS_H

#include "Gorv_BlitTable.h"
#include "Gorv_DisplayMembers.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"

// The display surface's members are compiled in Gorv_DisplayMembers.cpp.
GORV_DISPLAY_MEMBERS(GORV_DISPLAY_MEMBER_EXTERN)

namespace GorvBlitTable {

typedef Gorv_PixelRGB565_Access P565;
typedef Gorv_PixelRGB32_Access P32;
typedef Gorv_PixelARGB32_Access P8888;
typedef Gorv_PixelA8_Access PA8;
typedef Gorv_PixelARGB4444_Access P4444;

inline const char BLIT_NOT_SUPPORTED[] = "blit not supported";
inline const char STRETCH_NOT_SUPPORTED[] = "stretchblit not supported";
inline const char NO_COVERAGE[] = "Stretch-Blit-Color not supported, because no Alphabitmap available";
inline const char ALPHA_TYPE[] = "alpha bitmap is not the right type";
// The coverage types the 32-bit and ARGB4444 surfaces accept.
const Vok_UShort ACCEPTED = ARGB32 | A8 | A5_2;

// Takes every job and draws nothing, reporting nothing.
inline const Row kaNothing[] = {
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// A member drawn with the colours narrowed to the ARGB4444 surface's nibbles.
template <Fn tpl_fn>
void Nibbles(const Gorv_BlitJob& k)
{
    Gorv_BlitJob kNibbles = k;
    kNibbles.cCol1 &= 0xF0F0F0F0u;
    tpl_fn(kNibbles);
}

// An operation of a table of destinations.
template <size_t N>
constexpr Operation OperationOf(bool bAlphaBitmap, const Destination (&akDestinations)[N])
{
    return {bAlphaBitmap, akDestinations, static_cast<Vok_UInt>(N)};
}

} // namespace GorvBlitTable

#endif
