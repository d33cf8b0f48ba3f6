// Stretched and rotated blits into the RGB32, ARGB32 and ARGB4444 surfaces:
// what each destination's access class makes of the family members.

#include "Gorv_BitmapARGB4444.h"
#include "OnePixelBlits.h"

#include <cstdint>

namespace {

// Short names for the bitmap formats, so the case table fits.
const Vok_UInt RGB32 = Gorv::BM_RGB32, ARGB32 = Gorv::BM_ARGB32, A8 = Gorv::BM_ALPHA8, RGB565 = Gorv::BM_RGB565,
               ARGB4444 = Gorv::BM_ARGB4444;
const Vok_Flag CK = Gorv_Bitmap::BLIT_COLORKEY, BI = Gorv_Bitmap::BLIT_BILINEAR;

// Selects which blit `RunCase` calls.
enum Op
{
    STRETCH,
    STRETCH_ALPHA,
    STRETCH_COLOR,
    ROT,
    ROT_ALPHA
};

// `uiDst` fills every destination pixel before the blit. `uiKeyOrColour` serves as the colour key
// for `STRETCH` and `ROT`, as the colour for `STRETCH_COLOR`, and is unused by the other two ops.
struct Case
{
    const char* acWhat;
    Op eOp;
    Vok_UInt eDst;
    uint32_t uiDst;
    Vok_UInt eSrc;
    uint32_t uiSrc;   // every source pixel (a 2 x 2 source)
    Vok_UInt eAlpha;  // 0: none
    uint32_t uiAlpha;
    Vok_Flag ulFlags;
    Vok_UByte ubAlpha;
    uint32_t uiKeyOrColour;
    uint32_t uiExpected;  // destination pixel (1, 1)
};

class Stretch32 : public OnePixelBlits
{
protected:
    // Runs one case and compares destination pixel (1, 1), the last pixel of the 2 x 2
    // destination.
    void RunCase(const Case& k)
    {
        // 2 x 2 source (and alpha bitmap) onto a 2 x 2 destination: nearest
        // sampling copies, bilinear sampling mixes equal pixels.
        uint32_t auiSrc[4] = {k.uiSrc, k.uiSrc, k.uiSrc, k.uiSrc};
        // Each array is 16 bytes, four 32-bit words, which is enough for a 2 x 2 surface of any of
        // these formats.
        uint32_t auiAlpha[4] = {k.uiAlpha, k.uiAlpha, k.uiAlpha, k.uiAlpha};
        uint32_t auiDst[4] = {k.uiDst, k.uiDst, k.uiDst, k.uiDst};
        // Each format's pixels packed into the 16 bytes.
        auto Pack = [](Vok_UInt eFormat, uint32_t* pui) {
            // A8 needs 4 bytes, so the byte is repeated into word 0. The 16-bit formats need 8
            // bytes, so the low half is repeated into words 0 and 1; 0x34A2, for example, becomes
            // 0x34A234A2. The 32-bit formats are already filled.
            uint32_t v = pui[0];
            if (eFormat == Gorv::BM_ALPHA8)
                pui[0] = v * 0x01010101u;
            else if (eFormat == Gorv::BM_RGB565 || eFormat == Gorv::BM_ARGB4444)
                pui[0] = pui[1] = (v & 0xFFFF) * 0x00010001u;
        };
        Pack(k.eSrc, auiSrc);
        Pack(k.eAlpha, auiAlpha);
        Pack(k.eDst, auiDst);
        Gorv_Bitmap* pkSrc = Make(k.eSrc, 2, 2, auiSrc);
        // The alpha bitmap is made only when the case names a format for it.
        Gorv_Bitmap* pkAlpha = k.eAlpha == 0 ? nullptr : Make(k.eAlpha, 2, 2, auiAlpha);
        Gorv_Bitmap* pkDst = Make(k.eDst, 2, 2, auiDst);
        pkDst->Lock();
        // Every case runs on the family path, not on the loops.
        UseLoops(false);
        switch (k.eOp)
        {
        case STRETCH:
            // A 1:1 copy of the 2 x 2 source at (0, 0) onto (0, 0).
            pkDst->StretchBlit(pkSrc, 2, 2, 0, 0, 2, 2, 0, 0, k.ulFlags, k.ubAlpha, k.uiKeyOrColour);
            break;
        case STRETCH_ALPHA:
            pkDst->StretchBlitAlpha(pkSrc, pkAlpha, 2, 2, 0, 0, 2, 2, 0, 0, k.ulFlags, k.ubAlpha);
            break;
        case STRETCH_COLOR:
            pkDst->StretchBlitColor(pkSrc, 2, 2, 0, 0, 2, 2, 0, 0, k.uiKeyOrColour, k.ulFlags, k.ubAlpha);
            break;
        case ROT:
            // Angle 0, stretch 1 and pivot (0, 0) at destination (0, 0), so each source pixel
            // lands on the same position.
            pkDst->RotBlit(pkSrc, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, k.ulFlags, 1.0f, 1.0f, 0.0f, 0.0f, k.ubAlpha,
                           k.uiKeyOrColour);
            break;
        case ROT_ALPHA:
            pkDst->RotBlitAlpha(pkSrc, pkAlpha, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, k.ulFlags, 1.0f, 1.0f, 0.0f, 0.0f,
                                k.ubAlpha);
            break;
        }
        pkDst->Unlock(0, 0, 0, 0);
        // Pixel (1, 1) is word 3 of a 32-bit surface. For ARGB4444 it is the second 16-bit pixel
        // of row 1, taken from the upper half of word 1.
        uint32_t uiGot = auiDst[3];
        if (k.eDst == ARGB4444)
            uiGot = auiDst[1] >> 16;
        // Compared as hex strings, so a mismatch prints readable words.
        EXPECT_EQ(Hex(k.uiExpected), Hex(uiGot)) << k.acWhat;
    }
};

TEST_F(Stretch32, EachDestinationWritesItsAccessClassesPixels)
{
    // Worked examples from the table. ARGB4444 0x34A2 read through the ARGB32 access widens each
    // nibble by repetition: 4, A and 2 become 0x44, 0xAA and 0x22, with alpha 0xFF. RGB565 0xF800
    // has all five red bits set, so red becomes 0xFF. RGB32 0x00123456 narrowed to ARGB4444 keeps
    // the top nibbles 1, 3 and 5 under alpha F, giving 0xF135.
    const Case akCases[] = {
        {"RGB32 nearest copies the word", STRETCH, RGB32, 0, RGB32, 0xAB123456, 0, 0, 0, 255, 0, 0xAB123456},
        {"RGB32 at 128: top byte 0, weight 64/128", STRETCH, RGB32, 0, RGB32, 0xFFFFFFFF, 0, 0, 0, 128, 0,
         0x007F7F7F},
        {"keyed bilinear at 255 lays over by 127/128", STRETCH, RGB32, 0, RGB32, 0x00FFFFFF, 0, 0, CK | BI, 255, 0x1,
         0x00FDFDFD},
        {"bilinear without key stores the colour", STRETCH, RGB32, 0, RGB32, 0x00FFFFFF, 0, 0, BI, 255, 0,
         0x00FFFFFF},
        {"A8 0x80 is a grey", STRETCH, RGB32, 0x11, A8, 0x80, 0, 0, 0, 255, 0, 0x00808080},
        {"ARGB32 alpha 0 is drawn red", STRETCH, RGB32, 0x11, ARGB32, 0x00FF0000, 0, 0, 0, 255, 0, 0x00FF0000},
        {"ARGB32 as its own alpha: weight 0 clears the top byte", STRETCH_ALPHA, RGB32, 0xFF123456, ARGB32,
         0x00FF0000, 0, 0, 0, 255, 0, 0x00123456},
        {"A8 coverage 255 of white over black", STRETCH_COLOR, RGB32, 0, A8, 255, 0, 0, 0, 255, 0xFFFFFFFF,
         0x00FDFDFD},
        {"ARGB4444 through the ARGB32 access", STRETCH, RGB32, 0, ARGB4444, 0x34A2, 0, 0, 0, 255, 0, 0xFF44AA22},
        {"mask 255 at 128: RGBAlpha weighs 127", STRETCH_ALPHA, RGB32, 0, A8, 0xFF, A8, 255, 0, 128, 0, 0x007D7D7D},
        {"mask 255 at 128: IntAlpha weighs D = 128", STRETCH_ALPHA, RGB32, 0, RGB32, 0xFFFFFF, A8, 255, 0, 128, 0,
         0x007F7F7F},
        {"RGB565 stretch through the ARGB32 access", STRETCH, RGB32, 0, RGB565, 0xF800, 0, 0, 0, 255, 0,
         0xFFFF0000},
        {"RotBlit RGB32 copies the word", ROT, RGB32, 0, RGB32, 0xAB123456, 0, 0, 0, 255, 0, 0xAB123456},
        {"RotBlit RGB32 keyed writes the colour part", ROT, RGB32, 0, RGB32, 0xAB123456, 0, 0, CK, 255, 0x1,
         0x00123456},
        {"ARGB32 RotBlit of ARGB32 keeps the alpha", ROT, ARGB32, 0, ARGB32, 0x80FF0000, 0, 0, 0, 255, 0, 0x80FF0000},
        {"ARGB32 stretch of RGB32 is opaque", STRETCH, ARGB32, 0, RGB32, 0x00123456, 0, 0, 0, 255, 0, 0xFF123456},
        {"ARGB32 RotBlitAlpha reads the source as RGB32", ROT_ALPHA, ARGB32, 0xFF000000, ARGB32, 0x00FFFFFF, A8, 255,
         0, 255, 0, 0xFFFDFDFD},
        {"ARGB4444 stretch of ARGB4444 keeps alpha", STRETCH, ARGB4444, 0, ARGB4444, 0x1234, 0, 0, 0, 255, 0, 0x1234},
        {"ARGB4444 stretch of RGB32 is opaque", STRETCH, ARGB4444, 0, RGB32, 0x00123456, 0, 0, 0, 255, 0, 0xF135},
        {"ARGB4444 RotBlit of A8", ROT, ARGB4444, 0, A8, 0x80, 0, 0, 0, 255, 0, 0x8888},
        // A colour of alpha 128 through full coverage over an opaque pixel: the
        // bilinear path at 255 lays it over by its own alpha (e = 128), the
        // nearest path mixes at full weight; below 255 the bilinear path mixes
        // by D(g x c) and leaves the colour's alpha out.
        {"ARGB32 coloured bilinear at 255 weighs by the colour's alpha", STRETCH_COLOR, ARGB32, 0xFF000000, A8, 255,
         0, 0, BI, 255, 0x80FFFFFF, 0xFF7F7F7F},
        {"ARGB32 coloured nearest at 255 mixes at full weight", STRETCH_COLOR, ARGB32, 0xFF000000, A8, 255, 0, 0, 0,
         255, 0x80FFFFFF, 0xFFFDFDFD},
        {"ARGB32 coloured bilinear at 128 mixes by D(g x c)", STRETCH_COLOR, ARGB32, 0x00000000, A8, 255, 0, 0, BI,
         128, 0x80FFFFFF, 0x807F7F7F},
    };
    // Each case makes its own surfaces, so they do not affect one another.
    for (const Case& k : akCases)
        RunCase(k);
}

} // namespace
