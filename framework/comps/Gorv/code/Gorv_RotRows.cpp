// The tables of the rotated blits: RotBlit, RotBlitAlpha, RotBlitColor and
// RotBlit2Color of the RGB565, RGB32, ARGB32, ARGB4444 and A8 surfaces.

#include "Gorv_TableRows.h"
#include "Gorv_BlitSupport.h"
#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_RotBlit.h"
#include "Sond_Assert.h"

namespace GorvBlitTable {

namespace {

// The RGB32 surface's checks of an RGB32 source's alpha bitmap: one is needed,
// and of a type it accepts; then the member, if any, draws.
template <Fn tpl_fn>
void CheckedRGB32(const Gorv_BlitJob& k)
{
    // The job's file and line are handed to Sond_DebugMark before the two checks below.
    Sond_DebugMark(k.acFile, k.uiLine);
    // A missing alpha bitmap is reported here, but the function goes on, so the next line still
    // tests the pointer before calling GetType.
    Sond_Assert(k.pkAlpha != nullptr, "failed");
    // A missing bitmap is not dereferenced. It gets the type BM_UNKNWON and goes through the same
    // type test as any other bitmap.
    const Vok_UInt uiType = k.pkAlpha != nullptr ? k.pkAlpha->GetType() : static_cast<Vok_UInt>(Gorv::BM_UNKNWON);
    // Only A8, A5_2 and ARGB32 alpha bitmaps pass this test. Any other type is reported through
    // ALPHA_TYPE, and nothing here returns early, so the member below is still reached.
    if (uiType != Gorv::BM_ALPHA8 && uiType != Gorv::BM_ALPHA5_2 && uiType != Gorv::BM_ARGB32)
        k.Report(ALPHA_TYPE);
    // tpl_fn is a template argument, so this test is settled for each instantiation.
    // CheckedRGB32<nullptr> only performs the checks and draws nothing.
    if (tpl_fn != nullptr)
        tpl_fn(k);
}

// ---- RotBlit ------------------------------------------------------------------

const Row kaRotRGB565[] = {
    {RGB32 | ARGB32, ANY, KEY, 0, nullptr, "RotBlit RGB565 to RGB32 with colorkey not supported."},
    {RGB32, ANY, 0, 0, &Gorv_RotBlit<P32, P565>::RotBlit_RGB, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P565>::RotBlit_RGB, nullptr},
    // The colour key is not applied to these.
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P565>::RotBlit_RGB, nullptr},
    {A5_2, ANY, 0, 0, &Gorv_RotBlit<Gorv_PixelA5_2_Access, P565>::RotBlit_RGB, nullptr},
    {RGB565, ANY, KEY, 0, &Gorv_RotBlit<P565, P565>::RotBlit_Int_CK, nullptr},
    {RGB565, ANY, 0, 0, &Gorv_RotBlit<P565, P565>::RotBlit_Int, nullptr},
    {ARGB4444, ANY, KEY, 0, nullptr, "RotBlit RGB565 to RGB4444 with colorkey not supported."},
    {ARGB4444, ANY, 0, 0, &Gorv_RotBlit<P4444, P565>::RotBlit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, STRETCH_NOT_SUPPORTED},
};

// Where a source format has both rows, its KEY row comes before its unkeyed row: RGB32 sources use
// RotBlit_Int_CK or RotBlit_Int, and ARGB32 and A8 sources are converted through RotBlit_RGB. The
// closing ANY row names BLIT_NOT_SUPPORTED, where kaRotRGB565 names STRETCH_NOT_SUPPORTED.
const Row kaRotRGB32[] = {
    {RGB32, ANY, KEY, 0, &Gorv_RotBlit<P32, P32>::RotBlit_Int_CK, nullptr},
    {RGB32, ANY, 0, 0, &Gorv_RotBlit<P32, P32>::RotBlit_Int, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P32>::RotBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P32>::RotBlit_RGB, nullptr},
    {ARGB4444, ANY, KEY, 0, nullptr, "RotBlit ARGB32 to RGB4444 with colorkey not supported."},
    // Written through the ARGB32 access class.
    {ARGB4444, ANY, 0, 0, &Gorv_RotBlit<P4444, P8888>::RotBlit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// An RGB32 source is drawn onto this surface with the Int members and has a keyed variant. ARGB32
// and A8 sources are converted through RotBlit_RGB. RGB565 and ARGB4444 sources have no row of
// their own and reach the closing ANY row.
const Row kaRotARGB32[] = {
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P8888>::RotBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P8888>::RotBlit_RGB, nullptr},
    {RGB32, ANY, KEY, 0, &Gorv_RotBlit<P32, P8888>::RotBlit_Int_CK, nullptr},
    {RGB32, ANY, 0, 0, &Gorv_RotBlit<P32, P8888>::RotBlit_Int, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// ARGB32 and A8 sources are converted. An unkeyed RGB32 source is converted through P32. RGB565
// and ARGB4444 sources have no row of their own and fall to BLIT_NOT_SUPPORTED.
const Row kaRotARGB4444[] = {
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P4444>::RotBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P4444>::RotBlit_RGB, nullptr},
    // The converting member has no colour key, and the keyed member copies
    // pixels of this format only: a keyed RGB32 source is refused rather than
    // drawn with its key-coloured pixels.
    {RGB32, ANY, KEY, 0, nullptr, "RotBlit RGB32 to ARGB4444 with colorkey not supported."},
    {RGB32, ANY, 0, 0, &Gorv_RotBlit<P32, P4444>::RotBlit_RGB, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// An A8 source is copied byte for byte through RotBlit_Int, and an RGB32 source is converted to
// A8. Only the RGB32 source has a keyed row, and that row refuses the blit.
const Row kaRotA8[] = {
    {RGB32, ANY, KEY, 0, nullptr, "RotBlit RGB32 to A8 with colorkey not supported."},
    {RGB32, ANY, 0, 0, &Gorv_RotBlit<P32, PA8>::RotBlit_RGB, nullptr},
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, PA8>::RotBlit_Int, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// There is one entry per surface format, each flagged LOCK and pointing at that format's row
// table. Its other numeric columns are all 0 here.
const Destination kaRot[] = {
    {Gorv::BM_RGB565, LOCK, 0, 0, 0, nullptr, kaRotRGB565},
    {Gorv::BM_RGB32, LOCK, 0, 0, 0, nullptr, kaRotRGB32},
    {Gorv::BM_ARGB32, LOCK, 0, 0, 0, nullptr, kaRotARGB32},
    {Gorv::BM_ARGB4444, LOCK, 0, 0, 0, nullptr, kaRotARGB4444},
    {Gorv::BM_ALPHA8, LOCK, 0, 0, 0, nullptr, kaRotA8},
};

// ---- RotBlitAlpha -------------------------------------------------------------

// The alpha bitmap is read in the source's format (ARGB32 and ARGB4444
// sources), else as A8.
const Row kaRotAlphaRGB565[] = {
    {RGB32, A8, 0, 0, &Gorv_RotBlitAlpha<P32, P565, PA8>::RotBlit_RGBAlpha, nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P8888, P565, P8888>::RotBlit_RGBAlpha, nullptr},
    {A8, A8, 0, 0, &Gorv_RotBlitAlpha<PA8, P565, PA8>::RotBlit_RGBAlpha, nullptr},
    {RGB565, A8, 0, 0, &Gorv_RotBlitAlpha<P565, P565, PA8>::RotBlit_IntAlpha, nullptr},
    {ARGB4444, ARGB4444, 0, 0, &Gorv_RotBlitAlpha<P4444, P565, P4444>::RotBlit_RGBAlpha, nullptr},
    {RGB32 | ARGB32 | A8 | RGB565 | ARGB4444, ANY, 0, 0, nullptr, ALPHA_TYPE},
    {ANY, ANY, 0, 0, nullptr, STRETCH_NOT_SUPPORTED},
};

// RGB32 sources go through CheckedRGB32, whose own test lets A8, A5_2 and ARGB32 alpha bitmaps
// pass. Only A8 and ARGB32 alpha bitmaps draw; any other type, A5_2 included, reaches
// CheckedRGB32<nullptr>. An A8 source takes any alpha type but NONE. The row with neither member
// nor message covers the other listed sources with any other alpha type.
const Row kaRotAlphaRGB32[] = {
    {RGB32, A8, 0, 0, &CheckedRGB32<&Gorv_RotBlitAlpha<P32, P32, PA8>::RotBlit_RGBAlpha>, nullptr},
    {RGB32, ARGB32, 0, 0, &CheckedRGB32<&Gorv_RotBlitAlpha<P32, P32, P8888>::RotBlit_RGBAlpha>, nullptr},
    {RGB32, ANY, 0, 0, &CheckedRGB32<nullptr>, nullptr},
    {ARGB32, A8, 0, 0, &Gorv_RotBlitAlpha<P8888, P32, PA8>::RotBlit_RGBAlpha, nullptr},
    {ARGB32, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P8888, P32, P8888>::RotBlit_RGBAlpha, nullptr},
    {A8, ANY & ~NONE, 0, 0, &Gorv_RotBlitAlpha<PA8, P32, PA8>::RotBlit_RGBAlpha, nullptr},
    {RGB565, A8, 0, 0, &Gorv_RotBlitAlpha<P565, P32, PA8>::RotBlit_RGBAlpha, nullptr},
    // Written through the ARGB32 access class; the alpha bitmap is read in
    // the source's format, and another layout is not drawn through.
    {ARGB4444, ARGB4444, 0, 0, &Gorv_RotBlitAlpha<P4444, P8888, P4444>::RotBlit_RGBAlpha, nullptr},
    {ARGB32 | A8 | RGB565 | ARGB4444, ANY, 0, 0, nullptr, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// RGB32 and ARGB32 sources are both read as RGB32 (an ARGB32 source's own
// alpha plays no part); into ARGB32 their colours are copied.
const Row kaRotAlphaARGB32[] = {
    {RGB32 | ARGB32, A8, 0, 0, &Gorv_RotBlitAlpha<P32, P8888, PA8>::RotBlit_IntAlpha, nullptr},
    {RGB32 | ARGB32, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P32, P8888, P8888>::RotBlit_IntAlpha, nullptr},
    {RGB32 | ARGB32, ANY, 0, 0, nullptr, "ARGB32 rotblit RGB32 / src alpha format not supported"},
    {A8, A8, 0, 0, &Gorv_RotBlitAlpha<PA8, P8888, PA8>::RotBlit_RGBAlpha, nullptr},
    {A8, ARGB32, 0, 0, &Gorv_RotBlitAlpha<PA8, P8888, P8888>::RotBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, nullptr, "ARGB32 rotblit A8 / src alpha format not supported"},
    {RGB565, A8, 0, 0, &Gorv_RotBlitAlpha<P565, P8888, PA8>::RotBlit_RGBAlpha, nullptr},
    {RGB565, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P565, P8888, P8888>::RotBlit_RGBAlpha, nullptr},
    {RGB565, ANY, 0, 0, nullptr, "ARGB32 rotblit 565 / src alpha format not supported"},
    {ANY, ANY, 0, 0, nullptr, "ARGB32 rotblit src color format not supported"},
};

// The source and alpha pairs match those of kaRotAlphaARGB32. Every drawing row here uses
// RotBlit_RGBAlpha writing through P4444, including the RGB32 and ARGB32 sources that the ARGB32
// table copies with RotBlit_IntAlpha.
const Row kaRotAlphaARGB4444[] = {
    {RGB32 | ARGB32, A8, 0, 0, &Gorv_RotBlitAlpha<P32, P4444, PA8>::RotBlit_RGBAlpha, nullptr},
    {RGB32 | ARGB32, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P32, P4444, P8888>::RotBlit_RGBAlpha, nullptr},
    {RGB32 | ARGB32, ANY, 0, 0, nullptr, "ARGB32 rotblit RGB32 / src alpha format not supported"},
    {A8, A8, 0, 0, &Gorv_RotBlitAlpha<PA8, P4444, PA8>::RotBlit_RGBAlpha, nullptr},
    {A8, ARGB32, 0, 0, &Gorv_RotBlitAlpha<PA8, P4444, P8888>::RotBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, nullptr, "ARGB32 rotblit A8 / src alpha format not supported"},
    {RGB565, A8, 0, 0, &Gorv_RotBlitAlpha<P565, P4444, PA8>::RotBlit_RGBAlpha, nullptr},
    {RGB565, ARGB32, 0, 0, &Gorv_RotBlitAlpha<P565, P4444, P8888>::RotBlit_RGBAlpha, nullptr},
    {RGB565, ANY, 0, 0, nullptr, "ARGB32 rotblit 565 / src alpha format not supported"},
    {ANY, ANY, 0, 0, nullptr, "ARGB32 rotblit src color format not supported"},
};

// The alpha bitmap is read as A8 bytes.
const Row kaRotAlphaA8[] = {
    {RGB32, ANY, 0, 0, &Gorv_RotBlitAlpha<P32, PA8, PA8>::RotBlit_RGBAlpha, nullptr},
    {A8, ANY, 0, 0, &Gorv_RotBlitAlpha<PA8, PA8, PA8>::RotBlit_IntAlpha, nullptr},
    {ANY, ANY, 0, 0, nullptr, BLIT_NOT_SUPPORTED},
};

// The fourth column lines up with the rows that read the alpha bitmap in the source's own format.
// RGB565 and RGB32 list ARGB32 | ARGB4444, and ARGB32 lists ARGB32. The A8 surface alone is
// READABLE and names BM_ALPHA8 in its fifth column.
const Destination kaRotAlpha[] = {
    {Gorv::BM_RGB565, LOCK | SELF_ALPHA, 0, ARGB32 | ARGB4444, 0, nullptr, kaRotAlphaRGB565},
    {Gorv::BM_RGB32, LOCK | SELF_ALPHA, 0, ARGB32 | ARGB4444, 0, nullptr, kaRotAlphaRGB32},
    {Gorv::BM_ARGB32, LOCK | SELF_ALPHA | ASSERT, ACCEPTED, ARGB32, 0, nullptr, kaRotAlphaARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT, ACCEPTED, 0, 0, nullptr, kaRotAlphaARGB4444},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaRotAlphaA8},
};

// ---- RotBlitColor -------------------------------------------------------------

const Row kaRotColorRGB565[] = {
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P565>::RotBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// A8 and ARGB32 sources draw the colour. Any other source, including the A5_2 listed for this
// surface in kaRotColor, reaches the last row, which has neither member nor message.
const Row kaRotColorRGB32[] = {
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P32>::RotBlit_IntCol, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P32>::RotBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// These are the same rows as kaRotColorRGB32, with the surface written through P8888.
const Row kaRotColorARGB32[] = {
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P8888>::RotBlit_IntCol, nullptr},
    {ARGB32, ANY, 0, 0, &Gorv_RotBlit<P8888, P8888>::RotBlit_IntCol, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// The colour drawn is the surface's own: each channel's high nibble.
const Row kaRotColorARGB4444[] = {
    {A8, ANY, 0, 0, &Nibbles<&Gorv_RotBlit<PA8, P4444>::RotBlit_IntCol>, nullptr},
    {ARGB32, ANY, 0, 0, &Nibbles<&Gorv_RotBlit<P8888, P4444>::RotBlit_IntCol>, nullptr},
    {ANY, ANY, 0, 0, nullptr, nullptr},
};

// A single ANY row, so whatever the source format, its member reads the source through PA8.
const Row kaRotColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_RotBlit<PA8, PA8>::RotBlit_IntCol, nullptr},
};

// The three colour surfaces take ASSERT_FIRST with a list of accepted source types. The A8 surface
// is READABLE and names BM_ALPHA8, as in kaRotAlpha.
const Destination kaRotColor[] = {
    {Gorv::BM_RGB565, LOCK | ASSERT_FIRST, A8 | A5_2, 0, 0, nullptr, kaRotColorRGB565},
    {Gorv::BM_RGB32, LOCK | ASSERT_FIRST, A8 | A5_2 | ARGB32, 0, 0, nullptr, kaRotColorRGB32},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST, ACCEPTED, 0, 0, nullptr, kaRotColorARGB32},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST, ACCEPTED, 0, 0, nullptr, kaRotColorARGB4444},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaRotColorA8},
};

// ---- RotBlit2Color ------------------------------------------------------------

const Row kaRot2ColorRGB565[] = {
    {A8, ANY, 0, 0, &Gorv_RotBlit<PA8, P565>::RotBlit_Int2Col, nullptr},
    {ANY, ANY, 0, 0, nullptr, NO_COVERAGE},
};

// This matches kaRotColorA8 but draws between two colours with RotBlit_Int2Col.
const Row kaRot2ColorA8[] = {
    {ANY, ANY, 0, 0, &Gorv_RotBlit<PA8, PA8>::RotBlit_Int2Col, nullptr},
};

// Only the RGB565 and A8 surfaces have drawing rows. On RGB565, any source but A8 reaches
// NO_COVERAGE.
const Destination kaRot2Color[] = {
    {Gorv::BM_RGB565, LOCK, 0, 0, 0, nullptr, kaRot2ColorRGB565},
    // The 32-bit and ARGB4444 surfaces draw nothing between two colours; the
    // RGB32 surface does not even check.
    {Gorv::BM_RGB32, 0, 0, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB32, LOCK | ASSERT_FIRST, A5_2, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ARGB4444, LOCK | ASSERT_FIRST, A5_2, 0, 0, nullptr, kaNothing},
    {Gorv::BM_ALPHA8, LOCK | READABLE, 0, 0, Gorv::BM_ALPHA8, nullptr, kaRot2ColorA8},
};

} // namespace

// The bool is true only for kRotAlpha. Its rows are the only ones here whose second, alpha column
// names types other than ANY.
const Operation kRot = OperationOf(false, kaRot);
const Operation kRotAlpha = OperationOf(true, kaRotAlpha);
const Operation kRotColor = OperationOf(false, kaRotColor);
const Operation kRot2Color = OperationOf(false, kaRot2Color);

} // namespace GorvBlitTable
