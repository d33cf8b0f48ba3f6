// Unscaled blits into the RGB32, ARGB32 and ARGB4444 surfaces, and ARGB4444
// sources into RGB565: exact pixels on the loop path and on the template path.

#include "Gorv_BitmapARGB4444.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "OnePixelBlits.h"
#include "RLEImage.h"

namespace {

// Table-driven pixel tests of unscaled Blit, BlitAlpha, BlitColor and Blit2Color into RGB32,
// ARGB32 and ARGB4444, and of ARGB4444 sources into RGB565. Each PixelCase row gives, in order: a
// label, L or T for the path, the operation, the destination format and start pixel, the source
// format and pixel, the alpha bitmap format and value, flags, global alpha, key or colour, the
// expected pixel and any console text. Run(k) carries out each row. Further tests draw run-length
// images through their palette and check whole rectangles for row walking, clipping and alpha
// bitmaps too small for the rectangle.
const Vok_UInt RGB32 = Gorv::BM_RGB32, ARGB32 = Gorv::BM_ARGB32, A8 = Gorv::BM_ALPHA8, RGB565 = Gorv::BM_RGB565,
               ARGB4444 = Gorv::BM_ARGB4444, A5_2 = Gorv::BM_ALPHA5_2;
const Vok_Flag CK = Gorv_Bitmap::BLIT_COLORKEY, NOCLIP = Gorv_Bitmap::BLIT_NOCLIP,
               ONLYALPHA = Gorv_Bitmap::BLIT_COPY_ONLY_ALPHA;
// L and T fill each row's path column.
const bool L = true, T = false;  // loop path asked for, template path

using SurfaceBlits = OnePixelBlits;

TEST_F(SurfaceBlits, BlitsIntoRGB32)
{
    // Worked numbers: 0xF801 widens to 0xFFFF0008, with red 31 becoming 0xFF, green 0, and blue 1
    // shifted to 8 without filling the low bits. White at global 128 over black weighs 64/128 to
    // 0x7F per channel, and through A8 255 the weight is 127/128, so 0xFF gives 0xFD. The key
    // compares only the low 24 bits, so 0x123456 skips 0xAB123456.
    const PixelCase akCases[] = {
        {"RGB32 opaque copy keeps the top byte", T, OP_BLIT, RGB32, 0, RGB32, 0xAB123456, NO_ALPHA, 0, 0, 255, 0,
         0xAB123456, nullptr},
        {"RGB32 with NOCLIP copies pixel by pixel alike", T, OP_BLIT, RGB32, 0, RGB32, 0xAB123456, NO_ALPHA, 0, NOCLIP,
         255, 0, 0xAB123456, nullptr},
        {"RGB32 key compares the low 24 bits", L, OP_BLIT, RGB32, 0x11, RGB32, 0xAB123456, NO_ALPHA, 0, CK, 255,
         0x123456, 0x11, nullptr},
        {"RGB32 white at 128 over black weighs 64/128", T, OP_BLIT, RGB32, 0, RGB32, 0x00FFFFFF, NO_ALPHA, 0, 0, 128, 0,
         0x007F7F7F, nullptr},
        {"ARGB32 alpha 0 is copied into the top byte", L, OP_BLIT, RGB32, 0x11, ARGB32, 0x00FF0000, NO_ALPHA, 0, 0, 255,
         0, 0x00FF0000, nullptr},
        {"A8 gives a grey with top byte 0", L, OP_BLIT, RGB32, 0x11, A8, 0x80, NO_ALPHA, 0, 0, 255, 0, 0x00808080,
         nullptr},
        {"A8 gives a grey with top byte 0, templates", T, OP_BLIT, RGB32, 0x11, A8, 0x80, NO_ALPHA, 0, 0, 255, 0,
         0x00808080, nullptr},
        {"RGB565 widens through the ARGB32 access, loops", L, OP_BLIT, RGB32, 0, RGB565, 0xF801, NO_ALPHA, 0, 0, 255, 0,
         0xFFFF0008, nullptr},
        {"RGB565 widens through the ARGB32 access, templates", T, OP_BLIT, RGB32, 0, RGB565, 0xF801, NO_ALPHA, 0, 0,
         255, 0, 0xFFFF0008, nullptr},
        {"RGB565 key turns the loops off", L, OP_BLIT, RGB32, 0x11, RGB565, 0xF801, NO_ALPHA, 0, CK, 255, 0xF801, 0x11,
         nullptr},
        {"ARGB4444 widens its nibbles, opaque", T, OP_BLIT, RGB32, 0, ARGB4444, 0x8F00, NO_ALPHA, 0, 0, 255, 0,
         0xFFFF0000, nullptr},
        {"a two-colour source is not supported", T, OP_BLIT, RGB32, 0x11, A5_2, 0x06, NO_ALPHA, 0, 0, 255, 0, 0x11,
         "blit not supported"},
        {"RGB32 through A8 255 is not an exact copy", T, OP_BLITALPHA, RGB32, 0, RGB32, 0x00FFFFFF, A8, 255, 0, 255, 0,
         0x00FDFDFD, nullptr},
        {"RGB32 through A8 0 still clears the top byte", T, OP_BLITALPHA, RGB32, 0xFF123456, RGB32, 0x00FFFFFF, A8, 0, 0,
         255, 0, 0x00123456, nullptr},
        {"RGB32 through ARGB32 alpha 0x80", T, OP_BLITALPHA, RGB32, 0, RGB32, 0x00FFFFFF, ARGB32, 0x80000000, 0, 255, 0,
         0x007F7F7F, nullptr},
        {"ARGB32 without alpha bitmap weighs by its own alpha", T, OP_BLITALPHA, RGB32, 0, ARGB32, 0x80FFFFFF, NO_ALPHA,
         0, 0, 255, 0, 0x007F7F7F, nullptr},
        {"RGB32 through a two-colour bitmap", T, OP_BLITALPHA, RGB32, 0x11, RGB32, 0x00FFFFFF, A5_2, 0xFF, 0, 255, 0,
         0x11, "RGB32 -> RGB32 rotblit, alpha format not supported"},
        {"A8 through A8 255 stores the opaque grey", T, OP_BLITALPHA, RGB32, 0, A8, 0x80, A8, 255, 0, 255, 0, 0xFF808080,
         nullptr},
        {"A8 through A8 128 mixes with top byte 0xFF", T, OP_BLITALPHA, RGB32, 0, A8, 0xFF, A8, 128, 0, 255, 0,
         0xFF7F7F7F, nullptr},
        {"A8 through A8 at global 128: weight (255 * 128) >> 8 = 127", T, OP_BLITALPHA, RGB32, 0, A8, 0xFF, A8, 255, 0,
         128, 0, 0x007D7D7D, nullptr},
        {"RGB565 through A8 0 leaves the pixel", T, OP_BLITALPHA, RGB32, 0x11, RGB565, 0xFFFF, A8, 0, 0, 255, 0, 0x11,
         nullptr},
        {"RGB565 through ARGB32 draws nothing, silently", T, OP_BLITALPHA, RGB32, 0x11, RGB565, 0xFFFF, ARGB32,
         0xFF000000, 0, 255, 0, 0x11, nullptr},
        {"ARGB4444 without alpha bitmap: its own alpha", T, OP_BLITALPHA, RGB32, 0x11, ARGB4444, 0xFF00, NO_ALPHA, 0, 0,
         255, 0, 0xFFFF0000, nullptr},
        {"ARGB4444 of alpha 0 leaves the pixel", T, OP_BLITALPHA, RGB32, 0x11, ARGB4444, 0x0F00, NO_ALPHA, 0, 0, 255, 0,
         0x11, nullptr},
        {"coverage 255 stores the colour with its top byte", T, OP_BLITCOLOR, RGB32, 0, A8, 255, NO_ALPHA, 0, 0, 255,
         0x80FF0000, 0x80FF0000, nullptr},
        {"coverage 0 keeps the colour and sets top byte 0xFF", T, OP_BLITCOLOR, RGB32, 0x00123456, A8, 0, NO_ALPHA, 0, 0,
         255, 0x80FF0000, 0xFF123456, nullptr},
        {"ARGB32 coverage 0x80", T, OP_BLITCOLOR, RGB32, 0, ARGB32, 0x80123456, NO_ALPHA, 0, 0, 255, 0xFFFFFFFF,
         0xFF7F7F7F, nullptr},
        {"ARGB4444 coverage writes through the ARGB32 access", T, OP_BLITCOLOR, RGB32, 0x00000000, ARGB4444, 0xF000,
         NO_ALPHA, 0, 0, 255, 0x80FF0000, 0x80FF0000, nullptr},
        {"RGB565 coverage is the wrong type", T, OP_BLITCOLOR, RGB32, 0x11, RGB565, 0xFFFF, NO_ALPHA, 0, 0, 255,
         0xFFFFFFFF, 0x11, "alpha bitmap is not the right type"},
        {"two colours draw nothing", T, OP_BLIT2COLOR, RGB32, 0x11, A5_2, 0x06, NO_ALPHA, 0, 0, 255, 0xFFFFFFFF, 0x11,
         nullptr},
    };
    for (const PixelCase& k : akCases)
        Run(k);
}

TEST_F(SurfaceBlits, BlitsIntoARGB32)
{
    // Worked numbers: with the loops and NOCLIP the copy weighs by the source alpha 0 and keeps
    // 0xFF000000, while without NOCLIP 0x00FF0000 is copied as it is. RGB565 at 128 on the loops
    // takes all four channels to 0xFF x 128/256 = 0x7F, alpha included. Copy-only-alpha with mask
    // 0 differs by path: the templates skip the pixel, while the loop writes the colour with alpha
    // 0.
    const PixelCase akCases[] = {
        {"ARGB32 opaque copy keeps alpha 0, templates", T, OP_BLIT, ARGB32, 0xFF000000, ARGB32, 0x00FF0000, NO_ALPHA, 0,
         0, 255, 0, 0x00FF0000, nullptr},
        {"ARGB32 opaque copy keeps alpha 0, loops", L, OP_BLIT, ARGB32, 0xFF000000, ARGB32, 0x00FF0000, NO_ALPHA, 0, 0,
         255, 0, 0x00FF0000, nullptr},
        {"with NOCLIP the loops weigh by the source's alpha", L, OP_BLIT, ARGB32, 0xFF000000, ARGB32, 0x00FF0000,
         NO_ALPHA, 0, NOCLIP, 255, 0, 0xFF000000, nullptr},
        {"ARGB32 at 128 over transparent black", T, OP_BLIT, ARGB32, 0x00000000, ARGB32, 0xFFFFFFFF, NO_ALPHA, 0, 0, 128,
         0, 0x807F7F7F, nullptr},
        {"ARGB32 key skips whatever the alpha", T, OP_BLIT, ARGB32, 0x11, ARGB32, 0x12FF00FF, NO_ALPHA, 0, CK, 255,
         0xFF00FF, 0x11, nullptr},
        {"RGB32 is written opaque", T, OP_BLIT, ARGB32, 0, RGB32, 0x00123456, NO_ALPHA, 0, 0, 255, 0, 0xFF123456,
         nullptr},
        {"RGB32 top byte 0 at 128 leaves an opaque pixel", L, OP_BLIT, ARGB32, 0xFF102030, RGB32, 0x00FFFFFF, NO_ALPHA,
         0, 0, 128, 0, 0xFF102030, nullptr},
        {"A8 gives an opaque grey", T, OP_BLIT, ARGB32, 0, A8, 0x80, NO_ALPHA, 0, 0, 255, 0, 0xFF808080, nullptr},
        {"A8 0 at 254 leaves an opaque pixel", T, OP_BLIT, ARGB32, 0xFF102030, A8, 0x00, NO_ALPHA, 0, 0, 254, 0,
         0xFF102030, nullptr},
        {"RGB565 key skips exactly its value", L, OP_BLIT, ARGB32, 0x11, RGB565, 0xF800, NO_ALPHA, 0, CK, 255, 0xF800,
         0x11, nullptr},
        {"RGB565 other values pass the key", L, OP_BLIT, ARGB32, 0x11, RGB565, 0xF801, NO_ALPHA, 0, CK, 255, 0xF800,
         0xFFFF0008, nullptr},
        {"RGB565 at 128, loops: all four channels by 128/256", L, OP_BLIT, ARGB32, 0x00000000, RGB565, 0xFFFF, NO_ALPHA, 0,
         0, 128, 0, 0x7F7F7F7F, nullptr},
        {"ARGB4444 source is not supported", T, OP_BLIT, ARGB32, 0x11, ARGB4444, 0xFFFF, NO_ALPHA, 0, 0, 255, 0, 0x11,
         "blit not supported"},
        {"copy-only-alpha stores colour and mask, templates", T, OP_BLITALPHA, ARGB32, 0x11, RGB565, 0xF800, A8, 0x80,
         ONLYALPHA, 255, 0, 0x80FF0000, nullptr},
        {"copy-only-alpha stores colour and mask, loops", L, OP_BLITALPHA, ARGB32, 0x11, RGB565, 0xF800, A8, 0x80,
         ONLYALPHA, 255, 0, 0x80FF0000, nullptr},
        {"copy-only-alpha mask 0 leaves the pixel, templates", T, OP_BLITALPHA, ARGB32, 0x11, RGB565, 0xF800, A8, 0,
         ONLYALPHA, 255, 0, 0x11, nullptr},
        {"copy-only-alpha mask 0 is written by the loop", L, OP_BLITALPHA, ARGB32, 0x11, RGB565, 0xF800, A8, 0, ONLYALPHA,
         255, 0, 0x00FF0000, nullptr},
        {"RGB565 through A8 255 mixes by 127/128", T, OP_BLITALPHA, ARGB32, 0xFF000000, RGB565, 0xFFFF, A8, 255, 0, 255,
         0, 0xFFFDFDFD, nullptr},
        {"RGB32 through a two-colour bitmap", T, OP_BLITALPHA, ARGB32, 0x11, RGB32, 0x00FFFFFF, A5_2, 0xFF, 0, 255, 0,
         0x11, "RGB32->ARGB32 BlitAlpha, alpha format not supported"},
        {"ARGB32 through A8 255, templates", T, OP_BLITALPHA, ARGB32, 0xFF000000, ARGB32, 0x00FFFFFF, A8, 255, 0, 255, 0,
         0xFFFDFDFD, nullptr},
        {"ARGB32 through A8, loops weigh by the source alpha", L, OP_BLITALPHA, ARGB32, 0xFF000000, ARGB32, 0x00FFFFFF,
         A8, 255, 0, 255, 0, 0xFF000000, nullptr},
        {"A8 through A8 0 leaves the pixel", T, OP_BLITALPHA, ARGB32, 0x11, A8, 0x80, A8, 0, 0, 255, 0, 0x11, nullptr},
        {"A8 through A8 255 stores the opaque grey", T, OP_BLITALPHA, ARGB32, 0x11, A8, 0x80, A8, 255, 0, 255, 0,
         0xFF808080, nullptr},
        {"coverage 255 stores the colour with its alpha", T, OP_BLITCOLOR, ARGB32, 0xFF000000, A8, 255, NO_ALPHA, 0, 0,
         255, 0x80FF0000, 0x80FF0000, nullptr},
        {"coverage 255 stores the colour with its alpha, loops", L, OP_BLITCOLOR, ARGB32, 0xFF000000, A8, 255, NO_ALPHA,
         0, 0, 255, 0x80FF0000, 0x80FF0000, nullptr},
        {"coverage 254 over opaque black", T, OP_BLITCOLOR, ARGB32, 0xFF000000, A8, 254, NO_ALPHA, 0, 0, 255,
         0x80FF0000, 0xFFFD0000, nullptr},
        {"ARGB4444 coverage draws nothing", T, OP_BLITCOLOR, ARGB32, 0x11, ARGB4444, 0xF000, NO_ALPHA, 0, 0, 255,
         0xFFFFFFFF, 0x11, "alpha bitmap is not the right type"},
        {"two colours draw nothing", T, OP_BLIT2COLOR, ARGB32, 0x11, A5_2, 0x06, NO_ALPHA, 0, 0, 255, 0xFFFFFFFF, 0x11,
         nullptr},
    };
    for (const PixelCase& k : akCases)
        Run(k);
}

TEST_F(SurfaceBlits, BlitsIntoARGB4444)
{
    // Worked numbers: 0x123456 narrows to the nibbles 1, 3, 5 under alpha 0xF, giving 0xF135, and
    // RGB565 0xF81F keeps full red and blue as 0xFF0F. The ARGB4444 key is compared with the
    // pixel's colour bits only, so key 0x0135 skips 0xF135 while key 0xF135 skips nothing.
    const PixelCase akCases[] = {
        {"RGB32 at 255 is opaque", L, OP_BLIT, ARGB4444, 0, RGB32, 0x00123456, NO_ALPHA, 0, 0, 255, 0, 0xF135, nullptr},
        {"RGB32 key skips", T, OP_BLIT, ARGB4444, 0x11, RGB32, 0x00123456, NO_ALPHA, 0, CK, 255, 0x123456, 0x11,
         nullptr},
        {"RGB32 top byte 0 at 254 leaves an opaque pixel", T, OP_BLIT, ARGB4444, 0xF123, RGB32, 0x00FFFFFF, NO_ALPHA, 0,
         0, 254, 0, 0xF123, nullptr},
        {"ARGB32 at 255 is opaque", T, OP_BLIT, ARGB4444, 0, ARGB32, 0x80FF0000, NO_ALPHA, 0, 0, 255, 0, 0xFF00,
         nullptr},
        {"ARGB32 at 254: its alpha takes part", T, OP_BLIT, ARGB4444, 0xF000, ARGB32, 0x88FFFFFF, NO_ALPHA, 0, 0, 254, 0,
         0xF888, nullptr},
        {"A8 0x80 is a grey", T, OP_BLIT, ARGB4444, 0, A8, 0x80, NO_ALPHA, 0, 0, 255, 0, 0xF888, nullptr},
        {"RGB565 narrows", T, OP_BLIT, ARGB4444, 0, RGB565, 0xF81F, NO_ALPHA, 0, 0, 255, 0, 0xFF0F, nullptr},
        {"ARGB4444 copies its alpha", L, OP_BLIT, ARGB4444, 0, ARGB4444, 0x1234, NO_ALPHA, 0, 0, 255, 0, 0x1234,
         nullptr},
        {"ARGB4444 copies pixel by pixel with NOCLIP", T, OP_BLIT, ARGB4444, 0, ARGB4444, 0x1234, NO_ALPHA, 0, NOCLIP,
         255, 0, 0x1234, nullptr},
        {"ARGB4444 key with alpha bits skips nothing", T, OP_BLIT, ARGB4444, 0x11, ARGB4444, 0xF135, NO_ALPHA, 0, CK, 255,
         0xF135, 0xF135, nullptr},
        {"ARGB4444 key of the colour bits skips", T, OP_BLIT, ARGB4444, 0x11, ARGB4444, 0xF135, NO_ALPHA, 0, CK, 255,
         0x0135, 0x11, nullptr},
        {"A8 through A8 0 leaves the pixel", T, OP_BLITALPHA, ARGB4444, 0x0123, A8, 0x80, A8, 0, 0, 255, 0, 0x0123,
         nullptr},
        {"A8 through A8 255 stores the grey", T, OP_BLITALPHA, ARGB4444, 0x0123, A8, 0x80, A8, 255, 0, 255, 0, 0xF888,
         nullptr},
        {"ARGB32 through A8 255 keeps the source alpha", T, OP_BLITALPHA, ARGB4444, 0, ARGB32, 0x80FF0000, A8, 255, 0,
         255, 0, 0x8F00, nullptr},
        {"copy-only-alpha replaces", T, OP_BLITALPHA, ARGB4444, 0x1234, RGB565, 0xF800, A8, 0x80, ONLYALPHA, 255, 0,
         0x8F00, nullptr},
        {"ARGB4444 source is not supported", T, OP_BLITALPHA, ARGB4444, 0x11, ARGB4444, 0xFFFF, A8, 255, 0, 255, 0, 0x11,
         "blit not supported"},
        {"RGB32 through a two-colour bitmap", T, OP_BLITALPHA, ARGB4444, 0x11, RGB32, 0xFFFFFF, A5_2, 0xFF, 0, 255, 0,
         0x11, "RGB32->ARGB4444 BlitAlpha, alpha format not supported"},
        {"coverage 0 makes the pixel opaque", T, OP_BLITCOLOR, ARGB4444, 0x0123, A8, 0, NO_ALPHA, 0, 0, 255, 0xFFFFFFFF,
         0xF123, nullptr},
        {"coverage 255 stores the colour's alpha nibble", T, OP_BLITCOLOR, ARGB4444, 0x0123, A8, 255, NO_ALPHA, 0, 0, 255,
         0x80FF0000, 0x8F00, nullptr},
        {"two colours draw nothing", T, OP_BLIT2COLOR, ARGB4444, 0x11, A5_2, 0x06, NO_ALPHA, 0, 0, 255, 0xFFFFFFFF, 0x11,
         nullptr},
    };
    for (const PixelCase& k : akCases)
        Run(k);
}

TEST_F(SurfaceBlits, ARGB4444SourcesIntoRGB565)
{
    // 0x0F0F has alpha 0 and full red and blue. A plain blit ignores that alpha and writes 0xF81F.
    // Without an alpha bitmap, BlitAlpha weighs by the source's own alpha nibble, while an
    // ARGB4444 or A8 alpha bitmap replaces it.
    const PixelCase akCases[] = {
        {"ARGB4444 widens and narrows, alpha ignored", L, OP_BLIT, RGB565, 0x1234, ARGB4444, 0x0F0F, NO_ALPHA, 0, 0, 255,
         0, 0xF81F, nullptr},
        {"ARGB4444 key of the colour bits", T, OP_BLIT, RGB565, 0x1234, ARGB4444, 0x0F0F, NO_ALPHA, 0, CK, 255, 0x0F0F,
         0x1234, nullptr},
        {"own alpha 0 leaves the pixel", T, OP_BLITALPHA, RGB565, 0x1234, ARGB4444, 0x0F00, NO_ALPHA, 0, 0, 255, 0,
         0x1234, nullptr},
        {"own alpha 15 writes the colour", T, OP_BLITALPHA, RGB565, 0x1234, ARGB4444, 0xFF00, NO_ALPHA, 0, 0, 255, 0,
         0xF800, nullptr},
        {"an ARGB4444 alpha bitmap", T, OP_BLITALPHA, RGB565, 0x1234, ARGB4444, 0x0F00, ARGB4444, 0xF000, 0, 255, 0,
         0xF800, nullptr},
        {"an A8 alpha bitmap", T, OP_BLITALPHA, RGB565, 0x1234, ARGB4444, 0x0F00, A8, 255, 0, 255, 0, 0xF800, nullptr},
        {"ARGB4444 coverage", T, OP_BLITCOLOR, RGB565, 0x1234, ARGB4444, 0xF000, NO_ALPHA, 0, 0, 255, 0xFF00FF00, 0x07E0,
         nullptr},
    };
    for (const PixelCase& k : akCases)
        Run(k);
}

// Run-length images through the palette into the 32-bit and 16-bit surfaces.
TEST_F(SurfaceBlits, RunLengthImagesIntoEveryFormat)
{
    // One case: the destination format and start pixel, the single palette entry, whether
    // BlitAlpha or Blit is used, the global alpha and the expected pixel.
    struct Case
    {
        const char* acWhat;
        Vok_UInt eDst;
        uint32_t uiDst;
        uint32_t uiPalette;
        bool bAlpha;
        Vok_UByte ubAlpha;
        uint32_t uiExpected;
    };
    // Worked numbers: entry 0x80FF0000 through Blit at 255 gives red 0xFD (255 x 127/128), and
    // through BlitAlpha its alpha 0x80 weighs red to 0x7F. Over transparent black, BlitAlpha also
    // leaves alpha 0x80 in the ARGB32 pixel.
    const Case akCases[] = {
        {"RGB32 Blit weighs 127/128", RGB32, 0, 0x80FF0000, false, 255, 0x00FD0000},
        {"RGB32 BlitAlpha weighs by the palette alpha", RGB32, 0, 0x80FF0000, true, 255, 0x007F0000},
        {"RGB32 Blit at 254 weighs D(128 * 254)", RGB32, 0, 0x80FF0000, false, 254, 0x007D0000},
        {"RGB32 opaque entry loses its top byte", RGB32, 0xAA000000, 0xFF123456, false, 255, 0x00123456},
        {"RGB32 entry of alpha 0 leaves the pixel", RGB32, 0xAA000000, 0x00123456, false, 255, 0xAA000000},
        {"ARGB32 Blit lays the opaque colour over", ARGB32, 0xFF000000, 0x80FF0000, false, 255, 0xFFFD0000},
        {"ARGB32 BlitAlpha over opaque black", ARGB32, 0xFF000000, 0x80FF0000, true, 255, 0xFF7F0000},
        {"ARGB32 BlitAlpha over transparent black", ARGB32, 0x00000000, 0x80FF0000, true, 255, 0x807F0000},
        {"ARGB32 at 128 mixes by the global alpha", ARGB32, 0xFF000000, 0xFF00FF00, false, 128, 0xFF007F00},
        {"ARGB4444 opaque entry", ARGB4444, 0x0000, 0xFF123456, false, 255, 0xF135},
        {"ARGB4444 BlitAlpha weighs 128", ARGB4444, 0xF000, 0x80FFFFFF, true, 255, 0xF777},
        {"ARGB4444 alpha 1 at 254 is skipped", ARGB4444, 0x1234, 0x01FFFFFF, false, 254, 0x1234},
    };
    for (const Case& k : akCases)
    {
        std::vector<uint8_t> aub = Image(8, 1, 1, {k.uiPalette}, {1, 0, 0, 0});
        Gorv_BitmapRGB32RLE* pkImage = static_cast<Gorv_BitmapRGB32RLE*>(Make(Gorv::BM_RGB32RLE8, 0, 0, aub.data()));
        // The image bitmap is made as 0 x 0 and given its byte size separately before any blit.
        pkImage->SetImageSize(static_cast<Vok_UInt>(aub.size()));
        uint32_t uiDst = k.uiDst;
        Gorv_Bitmap* pkDst = Pixel(k.eDst, uiDst);
        pkDst->Lock();
        if (k.bAlpha)
            pkDst->BlitAlpha(pkImage, nullptr, 1, 1, 0, 0, 0, 0, 0, k.ubAlpha);
        else
            pkDst->Blit(pkImage, 1, 1, 0, 0, 0, 0, 0, k.ubAlpha, 0);
        // Unlocked before uiDst is read back.
        pkDst->Unlock(0, 0, 0, 0);
        // For ARGB4444 only the low 16 bits of uiDst are compared; the upper half is masked off.
        EXPECT_EQ(Hex(k.uiExpected), Hex(k.eDst == ARGB4444 ? (uiDst & 0xFFFF) : uiDst)) << k.acWhat;
    }
}

TEST_F(SurfaceBlits, WholeRectanglesWalkTheirRowsAndClip)
{
    // A 3 x 2 RGB32 source at (1, 1) of a 4 x 3 ARGB32 destination clipped to
    // columns 0 to 2: the last source column falls outside.
    uint32_t auiSrc[6] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
    uint32_t auiDst[12] = {};
    Gorv_Bitmap* pkSrc = Make(RGB32, 3, 2, auiSrc);
    Gorv_Bitmap* pkDst = Make(ARGB32, 4, 3, auiDst);
    // An inclusive clip of columns and rows 0 to 2.
    pkDst->SetCliprect(0, 0, 2, 2);
    pkDst->Lock();
    pkDst->Blit(pkSrc, 3, 2, 0, 0, 1, 1, 0, 255, 0);
    pkDst->Unlock(0, 0, 0, 0);
    // Source columns 0 and 1 of each row land on destination columns 1 and 2 (pixels 5, 6, 9, 10)
    // as opaque pixels with top byte 0xFF. Source column 2 would land on column 3, outside the
    // clip, and row 0 and column 0 stay 0.
    const uint32_t auiExpected[12] = {0, 0, 0, 0, 0, 0xFF000001, 0xFF000002, 0, 0, 0xFF000004, 0xFF000005, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Hex(auiExpected[i]), Hex(auiDst[i])) << "pixel " << i;
}

TEST_F(SurfaceBlits, AlphaBitmapsThatDoNotCoverTheRectangleDrawNothing)
{
    // A 2 x 1 source read through a 1 x 1 A8 alpha bitmap would read past it.
    uint32_t auiSrc[2] = {0xFFFFFF, 0xFFFFFF};
    // One two-pixel buffer serves every destination format, so 0x11 must survive each pass.
    uint32_t auiDst[2] = {0x11, 0x11};
    uint32_t uiMask = 0xFF;
    for (Vok_UInt eDst : {RGB32, ARGB32, ARGB4444})
    {
        Gorv_Bitmap* pkSrc = Make(RGB32, 2, 1, auiSrc);
        Gorv_Bitmap* pkDst = Make(eDst, 2, 1, auiDst);
        Gorv_Bitmap* pkAlpha = Make(A8, 1, 1, &uiMask);
        pkDst->Lock();
        const std::string acConsole =
            ConsoleOf([&] { pkDst->BlitAlpha(pkSrc, pkAlpha, 2, 1, 0, 0, 0, 0, 0, 255); });
        // The uncovered rectangle is reported with the wrong-type message, and pixel 0 keeps 0x11.
        EXPECT_NE(std::string::npos, acConsole.find("alpha bitmap is not the right type")) << eDst;
        EXPECT_EQ(0x11u, auiDst[0]) << eDst;
    }
}

} // namespace
