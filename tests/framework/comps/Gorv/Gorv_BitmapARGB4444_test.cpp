// The ARGB4444 format: its access class's conversions and mixes, and the
// surface's alpha scan, colours, clear and fill.

#include "Gorv_BitmapARGB4444.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "SurfaceTestScreen.h"

#include <cstdint>

namespace {

// Checks ARGB4444 pixel handling at two levels: the static access class A, which converts and
// mixes single 16-bit pixels, and a Gorv_Bitmap made over a caller-owned array of Vok_UShort
// pixels. The access tests feed literal pixels and compare the results with EXPECT_PIXEL. The
// surface tests draw through the bitmap's methods and then read the backing array directly, so
// each array must outlive its bitmap and is indexed row by row. Drawing calls sit between Lock and
// Unlock, and Unlock is where the bitmap rescans its pixels to decide HasAlpha.
typedef Gorv_PixelARGB4444_Access A;

TEST(ARGB4444Access, ConversionsWidenAndNarrowNibbles)
{
    // Each 8-bit channel keeps only its high nibble (0x12 gives 1, 0x34 gives 3, 0x56 gives 5),
    // and the alpha nibble becomes F.
    EXPECT_PIXEL(0xF135, A::PixelFromRGB(0x12, 0x34, 0x56));
    EXPECT_PIXEL(0x0135, A::PixelToColor(0xF135));
    // Only the high nibble of the alpha byte lands in the pixel, so 0x80 gives 8 and 0x0F gives 0.
    EXPECT_PIXEL(0x8135, A::ColorAndAlphaToPixel(0xF135, 0x80));
    EXPECT_PIXEL(0x0135, A::ColorAndAlphaToPixel(0xF135, 0x0F));
    // The widened colour is opaque whatever the pixel's alpha nibble: alpha 0 and alpha 8 both
    // come out as FF, and red F widens to FF.
    EXPECT_PIXEL(0xFF000000, A::ColorARGB32FromPixel(0x0000));
    EXPECT_PIXEL(0xFFFF0000, A::ColorARGB32FromPixel(0x8F00));
    EXPECT_EQ(0x88, A::AlphaFromPixel(0x8000));
    // Widening then narrowing gives the pixel back.
    for (Vok_UInt px : {0x0000u, 0x1234u, 0x8F0Au, 0xFFFFu})
    {
        // The accessors widen each nibble by repeating it (8 gives 0x88), so packing them into an
        // ARGB32 word and narrowing that word must return every pixel unchanged.
        const Vok_UInt uiWide = ((Vok_UInt)A::AlphaFromPixel(px) << 24) | ((Vok_UInt)A::RedFromPixel(px) << 16) |
                                ((Vok_UInt)A::GreenFromPixel(px) << 8) | A::BlueFromPixel(px);
        EXPECT_PIXEL(px, A::PixelFromColorARGB32(uiWide));
    }
}

TEST(ARGB4444Access, MixesFollowTheFormatsArithmetic)
{
    struct Case
    {
        const char* acWhat;
        int iMix;  // 0 MixLinear, 1 MixLinearSrcAlpha, 2 MixAdditive
        Vok_UShort us1, us2;
        Vok_UByte ubAlpha;
        Vok_UShort usExpected;
    };
    // Additive mixing saturates each channel and yields alpha F even from two transparent pixels
    // (0x0111 plus 0x0222 gives 0xF333). Linear mixing at 0 returns pixel 1 unchanged.
    const Case akCases[] = {
        {"linear at 0 returns pixel 1", 0, 0x4321, 0xFFFF, 0, 0x4321},
        {"linear at 255 is opaque, colour 253", 0, 0x0000, 0xFFFF, 255, 0xFFFF},
        {"linear at 128", 0, 0x0000, 0xFFFF, 128, 0x8777},
        {"transparent source over opaque leaves it", 1, 0xF123, 0x0FFF, 200, 0xF123},
        {"over alpha 0 the global alpha moves the colour", 1, 0x0123, 0x0FFF, 200, 0x0CCD},
        {"source alpha 8 over opaque black", 1, 0xF000, 0x8FFF, 255, 0xF888},
        {"source over transparent at 128", 1, 0x0000, 0xFFFF, 128, 0x8777},
        {"additive saturates", 2, 0xF888, 0xF888, 0, 0xFFFF},
        {"additive is opaque", 2, 0x0111, 0x0222, 0, 0xF333},
    };
    for (const Case& k : akCases)
    {
        // iMix picks which mixer runs. MixAdditive takes no alpha, so its cases leave ubAlpha at
        // 0.
        const Vok_UShort us = k.iMix == 0   ? A::MixLinear(k.us1, k.us2, k.ubAlpha)
                              : k.iMix == 1 ? A::MixLinearSrcAlpha(k.us1, k.us2, k.ubAlpha)
                                            : A::MixAdditive(k.us1, k.us2);
        EXPECT_PIXEL(k.usExpected, us) << k.acWhat;
    }
}

TEST(ARGB4444Access, BilinearMixAndColourKeyTest)
{
    // Halfway between black and white in x (wx 64): 127 in every channel.
    EXPECT_PIXEL(0x7777, A::MixBilinear(0x0000, 0xFFFF, 0x0000, 0xFFFF, 128, 0));
    // With both weights at 0 the result is the top-left pixel, whatever the other three are.
    EXPECT_PIXEL(0x1234, A::MixBilinear(0x1234, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0));
    // Red and blue go through a nibble between the steps: top red 0x77,
    // bottom 0xFF, halfway down 0x77 + (64 * 0x88 >> 7) = 0xBB.
    EXPECT_PIXEL(0xFB0B, A::MixBilinear(0xF000, 0xFF0F, 0xFF0F, 0xFF0F, 128, 128));
    // The 2 x 2 bitmap reads aus row by row, so aus[1] is right of aus[0] and aus[2] is below it.
    Vok_UShort aus[4] = {0x1111, 0x2222, 0x3333, 0x0135};
    Gorv_BitmapARGB4444 kBitmap(nullptr, 2, 2, Gorv::BBT_RAM, aus);
    Vok_UShort p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    // Only the pixel below-right has the key's colour bits.
    EXPECT_FALSE(A::ColorKeyTest4(&kBitmap, aus, 0xABCD0135, p1, p2, p3, p4));
    // After this call the outputs hold the neighbourhood in row order: p2 is the pixel to the
    // right, p3 the one a row below.
    EXPECT_TRUE(A::ColorKeyTest4(&kBitmap, aus, 0xF135, p1, p2, p3, p4));
    EXPECT_PIXEL(0x2222, p2);
    EXPECT_PIXEL(0x3333, p3);
}

using ARGB4444Surface = SurfaceTestScreen;

TEST_F(ARGB4444Surface, TheScreenMakesItAndItScansItsAlphaAtUnlock)
{
    Vok_UShort aus[2 * 3] = {};
    // A 2 x 3 bitmap over aus, so its pitch is 2 pixels times 2 bytes, or 4.
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ARGB4444, 2, 3, Gorv::BBT_RAM, aus);
    ASSERT_NE(nullptr, pk);
    EXPECT_EQ((Vok_UInt)Gorv::BM_ARGB4444, pk->GetType());
    EXPECT_EQ(4u, pk->GetPitch());
    EXPECT_TRUE(pk->HasAlpha());
    pk->Lock();
    // Clear stores the low 16 bits, 0xF123, as a ready-made pixel rather than narrowing the ARGB32
    // word, and that pixel is opaque.
    pk->Clear(0x1234F123);
    // The Unlock scan finds every alpha nibble at F, so HasAlpha turns false.
    pk->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(pk->HasAlpha());
    EXPECT_PIXEL(0xF123, aus[5]);
    // A non-opaque pixel written straight into the array is seen only at the next Unlock, and only
    // if that scan reaches the last pixel.
    aus[5] = 0xE123;
    pk->Unlock(0, 0, 0, 0);
    EXPECT_TRUE(pk->HasAlpha());
    EXPECT_PIXEL(0xFF00, pk->ColorFromRGB(255, 0, 0));
    EXPECT_PIXEL(0x8F00, pk->ColorFromARGB(0x80, 255, 0, 0));
    Vok_UByte r = 0, g = 1, b = 1;
    // ColorToRGB widens the nibbles back (F becomes 255) and overwrites the seeded g and b with 0.
    EXPECT_TRUE(pk->ColorToRGB(0x8F00, r, g, b));
    EXPECT_EQ(255, r);
    EXPECT_EQ(0, g);
    EXPECT_EQ(0, b);
    pk->Release();
}

TEST_F(ARGB4444Surface, FillRectIsOpaqueOnEveryPath)
{
    // Each pass uses a fresh bitmap, once on the loop path and once on the template path, as
    // selected by UseLoops.
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        Vok_UShort aus[3] = {0x0000, 0x0000, 0x0000};
        Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ARGB4444, 3, 1, Gorv::BBT_RAM, aus);
        // The clip rectangle is x 0..1, y 0..0, so pixel 2 lies outside it.
        pk->SetCliprect(0, 0, 1, 0);
        pk->Lock();
        pk->FillRect(3, 1, 0, 0, 0xFF00FF00, 0);
        EXPECT_PIXEL(0xF0F0, aus[0]);
        EXPECT_PIXEL(0x0000, aus[2]);  // outside the clip rectangle
        aus[0] = 0x0000;
        // Half-alpha red over transparent black gives red 7 with an alpha nibble of F, so the
        // filled result is opaque.
        pk->FillRect(1, 1, 0, 0, 0x80FF0000, 0);
        EXPECT_PIXEL(0xF700, aus[0]);
        // BLIT_NOCLIP lets the fill reach pixel 2, outside the clip rectangle.
        pk->FillRect(1, 1, 2, 0, 0xFF0000FF, Gorv_Bitmap::BLIT_NOCLIP);
        EXPECT_PIXEL(0xF00F, aus[2]);
        pk->Unlock(0, 0, 0, 0);
        pk->Release();
    }
}

// A rotated RGB32 source cannot be keyed on this surface: the keyed
// combination is reported and draws nothing, so key-coloured pixels never
// land; without the key the same blit draws every pixel.
TEST_F(ARGB4444Surface, RotatedRGB32WithAColourKeyIsReportedAndNotDrawn)
{
    // Pixels 0 and 2 hold the key colour 0x00FF00FF; pixels 1 and 3 hold 0x00123456.
    Vok_UInt auiSrc[4] = {0x00FF00FF, 0x00123456, 0x00FF00FF, 0x00123456};
    Gorv_Bitmap* pkSrc = m_pkScreen->CreateBitmap(Gorv::BM_RGB32, 2, 2, Gorv::BBT_RAM, auiSrc);
    Vok_UShort aus[4] = {0x1111, 0x1111, 0x1111, 0x1111};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ARGB4444, 2, 2, Gorv::BBT_RAM, aus);
    pk->Lock();
    for (Vok_Flag ulFlags : {(Vok_Flag)Gorv_Bitmap::BLIT_COLORKEY,
                             (Vok_Flag)(Gorv_Bitmap::BLIT_COLORKEY | Gorv_Bitmap::BLIT_BILINEAR)})
    {
        // ConsoleOf runs the blit and returns what it printed, so the refusal message can be
        // searched for.
        const std::string strOut = ConsoleOf([&] {
            pk->RotBlit(pkSrc, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, ulFlags, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0x00FF00FF);
        });
        EXPECT_NE(std::string::npos, strOut.find("RotBlit RGB32 to ARGB4444 with colorkey not supported."))
            << strOut;
        // Every pixel still holds its starting 0x1111, so the refused blit wrote nothing, with or
        // without bilinear filtering.
        for (Vok_UShort us : aus)
            EXPECT_PIXEL(0x1111, us) << std::hex << ulFlags;
    }
    // With flags 0 there is no key, and the same rotated blit draws every pixel.
    pk->RotBlit(pkSrc, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0x00FF00FF);
    // Only the colour bits are checked: FF00FF narrows to F0F and 123456 to 135.
    EXPECT_PIXEL(0xF0F, aus[0] & 0xFFF);
    EXPECT_PIXEL(0x135, aus[3] & 0xFFF);
    pk->Unlock(0, 0, 0, 0);
    pk->Release();
    pkSrc->Release();
}

} // namespace
