// The RGB565, RGB32, ARGB32 and A8 surfaces: buffers, locking, colours, clear
// and fill on the loop path and on the template path.
#include <gtest/gtest.h>

#include <string>

#include "Gorv_BitmapA8.h"
#include "Gorv_BitmapARGB32.h"
#include "Gorv_BitmapRGB32.h"
#include "Gorv_BitmapRGB565.h"
#include "SurfaceTestScreen.h"
#include "Vok_Memory.h"

namespace
{
// Fixture that creates every surface through the shared test screen, m_pkScreen, so each test must
// Release what it makes.
class Surfaces : public SurfaceTestScreen
{
protected:
    // The default BBT_RAM means a non-null pData is caller memory that the surface draws into in
    // place; a null result records a non-fatal failure and is still returned.
    Gorv_Bitmap* Make(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, void* pData,
                      Vok_UByte ubBBT = Gorv::BBT_RAM)
    {
        Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, ubBBT, pData);
        EXPECT_NE(nullptr, pk);
        return pk;
    }
};

// Puts 5-bit red at bits 11 to 15, 6-bit green at bits 5 to 10 and 5-bit blue at bits 0 to 4
// without masking, so each argument must fit its field; Pack565(2, 13, 10) gives 0x1000 | 0x1A0 |
// 0xA = 0x11AA.
Vok_UShort Pack565(Vok_UInt uiR5, Vok_UInt uiG6, Vok_UInt uiB5)
{
    return (Vok_UShort)((uiR5 << 11) | (uiG6 << 5) | uiB5);
}

TEST_F(Surfaces, BuffersFollowTheirBufferType)
{
    // One of each surface kind, so the buffer-type rules are checked for all four.
    const Vok_UInt aeFormats[] = {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ALPHA8};
    for (Vok_UInt eFormat : aeFormats)
    {
        // No buffer and not BBT_GORV: no pixels.
        Gorv_Bitmap* pkEmpty = Make(eFormat, 4, 4, nullptr, Gorv::BBT_RAM);
        EXPECT_EQ(nullptr, pkEmpty->GetData()) << "format " << eFormat;
        // Such a surface draws nothing: no fill or clear writes through null.
        pkEmpty->Lock();
        // Both fill paths, each with an opaque colour, a translucent one, and a translucent one
        // with clipping off, all aimed at the null buffer.
        for (bool bLoops : {true, false})
        {
            UseLoops(bLoops);
            pkEmpty->FillRect(2, 2, 1, 1, 0xFF123456, 0);
            pkEmpty->FillRect(2, 2, 1, 1, 0x80123456, 0);
            pkEmpty->FillRect(2, 2, 1, 1, 0x80123456, Gorv_Bitmap::BLIT_NOCLIP);
        }
        pkEmpty->Clear(0x1234);
        pkEmpty->Unlock(0, 0, 0, 0);
        pkEmpty->Release();
        // A caller buffer handed over as BBT_GORV belongs to the surface (the
        // sanitizer build reports a leak if it is not freed).
        void* pOwned = Vok_Malloc(64);
        Gorv_Bitmap* pkOwner = Make(eFormat, 4, 4, pOwned, Gorv::BBT_GORV);
        EXPECT_EQ(pOwned, pkOwner->GetData());
        pkOwner->Release();
        // Read-only and caller memory is used in place and never freed (the
        // sanitizer build reports a free of static memory).
        static Vok_UInt s_auiRom[16];
        for (Vok_UByte ubBBT : {(Vok_UByte)Gorv::BBT_ROM, (Vok_UByte)Gorv::BBT_RAM})
        {
            Gorv_Bitmap* pkInPlace = Make(eFormat, 4, 4, s_auiRom, ubBBT);
            EXPECT_EQ((void*)s_auiRom, pkInPlace->GetData());
            // The surface reports back exactly the buffer type it was made with.
            EXPECT_EQ(ubBBT, pkInPlace->GetBufferType());
            pkInPlace->Release();
        }
    }
}

TEST_F(Surfaces, SurfaceWithoutAScreenFillsOnTheTemplatePath)
{
    // A view over caller memory that belongs to no screen has no render
    // states to read and no library to free through.
    Vok_UShort ausPixels[2 * 2] = {};
    // Constructed directly with a null screen rather than through Make, so CreateBitmap is never
    // involved.
    Gorv_Bitmap* pk = new Gorv_BitmapRGB565(nullptr, 2, 2, Gorv::BBT_RAM, ausPixels);
    EXPECT_EQ(nullptr, pk->GetScreen());
    pk->Lock();
    // Width 1 and height 2 at x 1, y 0 is the right column of the 2x2 surface, pixels 1 and 3; the
    // opaque colour narrows to 0x11AA, as shown in RGB565Colours.
    pk->FillRect(1, 2, 1, 0, 0xFF123456, 0);
    pk->Unlock(0, 0, 0, 0);
    EXPECT_PIXEL(0, ausPixels[0]);
    EXPECT_PIXEL(Pack565(2, 13, 10), ausPixels[1]);
    EXPECT_PIXEL(Pack565(2, 13, 10), ausPixels[3]);
    pk->Release();
}

TEST_F(Surfaces, LockTwiceReportsAndStillReturnsTheBuffer)
{
    const Vok_UInt aeFormats[] = {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ALPHA8};
    // Four 32-bit words cover a 2x2 surface in every format, so one buffer is shared by all four
    // surfaces.
    Vok_UInt auiPixels[4] = {};
    for (Vok_UInt eFormat : aeFormats)
    {
        Gorv_Bitmap* pk = Make(eFormat, 2, 2, auiPixels);
        void* pFirst = nullptr;
        void* pSecond = nullptr;
        std::string kOut = ConsoleOf([&] { pFirst = pk->Lock(); });
        EXPECT_EQ("", kOut);
        // A second Lock while already locked prints a message but still returns the same buffer
        // pointer as the first.
        kOut = ConsoleOf([&] { pSecond = pk->Lock(); });
        EXPECT_NE(std::string::npos, kOut.find("bitmap already locked")) << kOut;
        EXPECT_EQ((void*)auiPixels, pFirst);
        EXPECT_EQ((void*)auiPixels, pSecond);
        pk->Unlock(0, 0, 0, 0);
        EXPECT_FALSE(pk->IsLocked());
        // Unlocking an already unlocked surface prints nothing, unlike locking twice.
        kOut = ConsoleOf([&] { pk->Unlock(0, 0, 0, 0); });
        EXPECT_EQ("", kOut);
        pk->Release();
    }
}

TEST_F(Surfaces, RGB565Colours)
{
    Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 1, 1, nullptr, Gorv::BBT_GORV);
    // Each 8-bit channel keeps only its field's top bits: 0x12 >> 3 = 2, 0x34 >> 2 = 13 and 0x56
    // >> 3 = 10, which gives 0x11AA.
    EXPECT_PIXEL(0x11AA, pk->ColorFromRGB(0x12, 0x34, 0x56));
    // The alpha of 0 is ignored, because a 565 pixel has no alpha field.
    EXPECT_PIXEL(0xFFFF, pk->ColorFromARGB(0x00, 255, 255, 255));
    struct Case
    {
        Vok_UInt uiColor;
        Vok_UByte ubR, ubG, ubB;
    } const akCases[] = {
        {0x11AA, 0x10, 0x34, 0x52}, {0xFFFF, 255, 255, 255}, {0xF800, 255, 0, 0},
        {0x07E0, 0, 255, 0},        {0x001F, 0, 0, 255},
    };
    for (const Case& k : akCases)
    {
        // Outputs start at 1, so an expected 0 proves that the call wrote it.
        Vok_UByte ubR = 1, ubG = 1, ubB = 1;
        EXPECT_TRUE(pk->ColorToRGB(k.uiColor, ubR, ubG, ubB));
        EXPECT_EQ(k.ubR, ubR) << Hex(k.uiColor);
        EXPECT_EQ(k.ubG, ubG) << Hex(k.uiColor);
        EXPECT_EQ(k.ubB, ubB) << Hex(k.uiColor);
    }
    EXPECT_FALSE(pk->HasAlpha());
    pk->Release();
}

TEST_F(Surfaces, RGB565ClearWritesEveryPixelAndNoMore)
{
    // Three pixels: one pair and one odd pixel; the pixels around them are not
    // the surface's. The buffer starts on a 32-bit boundary or only on a 16-bit
    // one.
    for (int iStart = 0; iStart < 2; ++iStart)
    {
        alignas(4) Vok_UShort ausPixels[6] = {0xBEEF, 0xBEEF, 0, 0, 0, 0xBEEF};
        // Start 0 places the surface at index 2, on a 32-bit boundary; start 1 places it at index
        // 1, two bytes past one. Either way the guard before it is index 1 or 0, and both hold
        // 0xBEEF.
        Vok_UShort* pusSurface = ausPixels + 2 - iStart;
        // The guard after the third pixel is index 5 or 4, depending on the start.
        ausPixels[5 - iStart] = 0xBEEF;
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 3, 1, pusSurface);
        // The clip covers only pixel 1, yet all three pixels are expected to change, so Clear does
        // not follow the clip rect.
        pk->SetCliprect(1, 0, 1, 0);
        pk->Clear(0x1234);
        EXPECT_PIXEL(0xBEEF, pusSurface[-1]) << "start " << iStart;
        EXPECT_PIXEL(0x1234, pusSurface[0]) << "start " << iStart;
        EXPECT_PIXEL(0x1234, pusSurface[1]) << "start " << iStart;
        EXPECT_PIXEL(0x1234, pusSurface[2]) << "start " << iStart;
        EXPECT_PIXEL(0xBEEF, pusSurface[3]) << "start " << iStart;
        pk->Release();
    }
}

// One blend case: the background pixel, the ARGB fill colour and the stored pixel expected after
// the fill.
struct FillCase
{
    const char* acName;
    Vok_UInt uiBackground;
    Vok_UInt uiColour;
    Vok_UInt uiExpected;
};

TEST_F(Surfaces, RGB565FillOnTheTemplatePathBlendsExactly)
{
    // For blue at 64 over red the expected red is 255 * 192 / 256 = 191, narrowed as 191 >> 3 =
    // 23, and the expected blue is 255 * 64 / 256 = 63, narrowed as 63 >> 3 = 7; white at 128 over
    // black gives 127, narrowed to (15, 31, 15).
    const FillCase akCases[] = {
        {"black at 128 over white", 0xFFFF, 0x80000000, Pack565(15, 31, 15)},
        {"white at 128 over black", 0x0000, 0x80FFFFFF, Pack565(15, 31, 15)},
        {"blue at 64 over red", 0xF800, 0x400000FF, Pack565(23, 0, 7)},
        {"opaque colour", 0x0000, 0xFF123456, Pack565(2, 13, 10)},
        {"alpha 0 leaves the pixel", 0x1234, 0x00FFFFFF, 0x1234},
        // a grey background keeps its finer green level before blending
        {"white at 254 over grey", Pack565(16, 32, 16), 0xFEFFFFFF, Pack565(31, 63, 31)},
        // red and blue start from the green level 130, not their own 132:
        // 130 + 125 * 11 / 256 = 135 stays in red level 16 (137 would be 17)
        {"white at 11 over grey", Pack565(16, 32, 16), 0x0BFFFFFF, Pack565(16, 33, 16)},
    };
    // Only the template path is checked here, because the loop path narrows differently, as the
    // alpha 4 case below shows.
    UseLoops(false);
    for (const FillCase& k : akCases)
    {
        Vok_UShort ausPixels[2 * 2] = {(Vok_UShort)k.uiBackground, (Vok_UShort)k.uiBackground,
                                       (Vok_UShort)k.uiBackground, (Vok_UShort)k.uiBackground};
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 2, 2, ausPixels);
        pk->Lock();
        // Fills only the right column, so pixel 0 shows that nothing outside the rect changed.
        pk->FillRect(1, 2, 1, 0, k.uiColour, 0);
        pk->Unlock(0, 0, 0, 0);
        EXPECT_PIXEL(k.uiExpected, ausPixels[1]) << k.acName;
        EXPECT_PIXEL(k.uiExpected, ausPixels[3]) << k.acName;
        EXPECT_PIXEL(k.uiBackground, ausPixels[0]) << k.acName;
        pk->Release();
    }
}

TEST_F(Surfaces, RGB565OpaqueFillIsTheSameOnBothPaths)
{
    // iPath 0 runs the template path and iPath 1 runs the loop path; opaque results must match on
    // both, with and without the colour-key flag.
    for (int iPath = 0; iPath < 2; ++iPath)
    {
        for (Vok_Flag ulFlags : {(Vok_Flag)0, (Vok_Flag)Gorv_Bitmap::BLIT_COLORKEY})
        {
            Vok_UShort ausPixels[3 * 3] = {};
            Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 3, 3, ausPixels);
            UseLoops(iPath == 1);
            pk->Lock();
            // Width 3 and height 5 at x -1, y 1 spill past the left and bottom edges; clipping to
            // the 3x3 surface leaves columns 0 and 1 of rows 1 and 2, which are pixels 3, 4, 6 and
            // 7.
            pk->FillRect(3, 5, -1, 1, 0xFF123456, ulFlags);
            pk->Unlock(0, 0, 0, 0);
            const Vok_UShort ausExpected[9] = {0, 0, 0, 0x11AA, 0x11AA, 0, 0x11AA, 0x11AA, 0};
            for (int i = 0; i < 9; ++i)
                EXPECT_PIXEL(ausExpected[i], ausPixels[i]) << "path " << iPath << " flags " << ulFlags << " pixel " << i;
            pk->Release();
        }
    }
}

TEST_F(Surfaces, RGB565TranslucentFillTakesTheLoopOnlyWithoutTheKeyFlag)
{
    // White at alpha 4 over black: the loop weighs the green field by 2/64 and
    // gives green 1; the template path gives each 8-bit channel 3, which
    // narrows to 0.
    const struct
    {
        bool bLoops;
        Vok_Flag ulFlags;
        Vok_UShort usExpected;
    } akCases[] = {
        {true, 0, Pack565(0, 1, 0)},
        {true, Gorv_Bitmap::BLIT_COLORKEY, 0x0000},
        {false, 0, 0x0000},
    };
    // With loops on, BLIT_COLORKEY gives the same 0x0000 as the template case, so the flag keeps
    // the fill off the loop.
    for (const auto& k : akCases)
    {
        Vok_UShort ausPixels[1] = {0};
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 1, 1, ausPixels);
        UseLoops(k.bLoops);
        pk->Lock();
        pk->FillRect(1, 1, 0, 0, 0x04FFFFFF, k.ulFlags);
        pk->Unlock(0, 0, 0, 0);
        EXPECT_PIXEL(k.usExpected, ausPixels[0]) << "loops " << k.bLoops << " flags " << k.ulFlags;
        pk->Release();
    }
}

TEST_F(Surfaces, RGB565FillOnAnUnlockedSurfaceReportsAndFills)
{
    Vok_UShort ausPixels[2] = {};
    Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 2, 1, ausPixels);
    // The fill runs without a Lock; it prints a warning and still writes both pixels.
    const std::string kOut = ConsoleOf([&] { pk->FillRect(2, 1, 0, 0, 0xFFFFFFFF, 0); });
    EXPECT_NE(std::string::npos, kOut.find("bitmap not locked")) << kOut;
    EXPECT_PIXEL(0xFFFF, ausPixels[0]);
    EXPECT_PIXEL(0xFFFF, ausPixels[1]);
    pk->Release();
}

TEST_F(Surfaces, FillOutsideTheClipDrawsNothingUnlessNotClipped)
{
    for (int iPath = 0; iPath < 2; ++iPath)
    {
        UseLoops(iPath == 1);
        Vok_UShort ausPixels[4 * 4] = {};
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 4, 4, ausPixels);
        pk->Lock();
        // The clip spans pixels 0, 1, 4 and 5, so the 2x2 fill at (2, 2) lies wholly outside it.
        pk->SetCliprect(0, 0, 1, 1);
        pk->FillRect(2, 2, 2, 2, 0xFFFFFFFF, 0);
        for (int i = 0; i < 16; ++i)
            EXPECT_PIXEL(0, ausPixels[i]) << "path " << iPath;
        // BLIT_NOCLIP drops the clip but not the fill rect: pixel 15 at (3, 3) is written, while
        // pixel 5 at (1, 1), inside the old clip, stays 0.
        pk->FillRect(2, 2, 2, 2, 0xFFFFFFFF, Gorv_Bitmap::BLIT_NOCLIP);
        EXPECT_PIXEL(0xFFFF, ausPixels[15]) << "path " << iPath;
        EXPECT_PIXEL(0, ausPixels[5]) << "path " << iPath;
        pk->Unlock(0, 0, 0, 0);
        pk->Release();
    }
}

TEST_F(Surfaces, RGB32ColoursClearAndFill)
{
    Vok_UInt auiPixels[2 * 2] = {};
    Gorv_Bitmap* pk = Make(Gorv::BM_RGB32, 2, 2, auiPixels);
    // RGB32 stores 0x00RRGGBB, and ColorFromARGB drops the 0x80 alpha.
    EXPECT_PIXEL(0x00010203, pk->ColorFromRGB(1, 2, 3));
    EXPECT_PIXEL(0x00010203, pk->ColorFromARGB(0x80, 1, 2, 3));
    Vok_UByte ubR, ubG, ubB;
    // The top byte 0xAB is ignored when the channels are read back.
    EXPECT_TRUE(pk->ColorToRGB(0xAB123456, ubR, ubG, ubB));
    EXPECT_EQ(0x12, ubR);
    EXPECT_EQ(0x34, ubG);
    EXPECT_EQ(0x56, ubB);
    EXPECT_FALSE(pk->HasAlpha());

    pk->Lock();
    // The clip now covers only pixel 0, but Clear writes all four pixels and keeps the 0xFF top
    // byte exactly as given.
    pk->SetCliprect(0, 0, 0, 0);
    pk->Clear(0xFF102030);
    for (Vok_UInt ui : auiPixels)
        EXPECT_PIXEL(0xFF102030, ui);
    // The clip grows to the whole surface, so the fill at (1, 1), pixel 3, is drawn.
    pk->SetCliprect(0, 0, 1, 1);

    // White at 128 over black gives 255 * 128 / 256 = 127, stored as 0x7F per channel. The
    // template path and the keyed loop set the top byte to 0xFF, while the unkeyed loop blends the
    // top byte like a channel, giving 0x7F.
    const struct
    {
        bool bLoops;
        Vok_Flag ulFlags;
        Vok_UInt uiColour;
        Vok_UInt uiBackground;
        Vok_UInt uiExpected;
    } akCases[] = {
        {false, Gorv_Bitmap::BLIT_COLORKEY, 0x80FFFFFF, 0x00000000, 0xFF7F7F7F},
        {true, Gorv_Bitmap::BLIT_COLORKEY, 0x80FFFFFF, 0x00000000, 0xFF7F7F7F},
        {true, 0, 0x80FFFFFF, 0x00000000, 0x7F7F7F7F},
        {false, 0, 0xFF123456, 0x00000000, 0xFF123456},
        {true, 0, 0xFF123456, 0x00000000, 0xFF123456},
    };
    for (const auto& k : akCases)
    {
        UseLoops(k.bLoops);
        // Clear resets the background for each case, and pixel 2 shows that the fill touched only
        // pixel 3.
        pk->Clear(k.uiBackground);
        pk->FillRect(1, 1, 1, 1, k.uiColour, k.ulFlags);
        EXPECT_PIXEL(k.uiExpected, auiPixels[3]) << "loops " << k.bLoops << " flags " << k.ulFlags;
        EXPECT_PIXEL(k.uiBackground, auiPixels[2]);
    }
    pk->Unlock(0, 0, 0, 0);
    pk->Release();
}

TEST_F(Surfaces, ARGB32ColoursAndFill)
{
    Vok_UInt auiPixels[2] = {};
    Gorv_Bitmap* pk = Make(Gorv::BM_ARGB32, 2, 1, auiPixels);
    // ARGB32's ColorFromRGB makes an opaque pixel, and ColorFromARGB keeps the given alpha.
    EXPECT_PIXEL(0xFF010203, pk->ColorFromRGB(1, 2, 3));
    EXPECT_PIXEL(0x80010203, pk->ColorFromARGB(0x80, 1, 2, 3));
    Vok_UByte ubR, ubG, ubB;
    EXPECT_TRUE(pk->ColorToRGB(0xAB123456, ubR, ubG, ubB));
    EXPECT_EQ(0x12, ubR);
    EXPECT_EQ(0x56, ubB);

    UseLoops(false);
    pk->Lock();
    // The colour channels come out as 0x7F for white at 128 over either background. The alpha
    // becomes 0x80 over a clear pixel and stays 0xFF over an opaque one, and alpha 0 leaves the
    // whole pixel, including its 0x40 alpha, untouched.
    const struct
    {
        Vok_UInt uiBackground, uiColour, uiExpected;
    } akCases[] = {
        {0x00000000, 0x80FFFFFF, 0x807F7F7F},
        {0xFF000000, 0x80FFFFFF, 0xFF7F7F7F},
        {0x00000000, 0xFF123456, 0xFF123456},
        {0x40102030, 0x00FFFFFF, 0x40102030},
    };
    for (const auto& k : akCases)
    {
        pk->Clear(k.uiBackground);
        pk->FillRect(1, 1, 0, 0, k.uiColour, Gorv_Bitmap::BLIT_COLORKEY);
        EXPECT_PIXEL(k.uiExpected, auiPixels[0]) << Hex(k.uiColour) << " over " << Hex(k.uiBackground);
        EXPECT_PIXEL(k.uiBackground, auiPixels[1]);
    }
    // Opaque fills store the colour itself on the loop path too.
    UseLoops(true);
    // An opaque fill on the loop path writes the whole row.
    pk->FillRect(2, 1, 0, 0, 0xFF123456, 0);
    EXPECT_PIXEL(0xFF123456, auiPixels[0]);
    EXPECT_PIXEL(0xFF123456, auiPixels[1]);
    pk->Unlock(0, 0, 0, 0);
    pk->Release();
}

TEST_F(Surfaces, ARGB32RescansItsAlphaAtEveryUnlock)
{
    Vok_UInt auiPixels[3 * 2] = {};
    Gorv_Bitmap* pk = Make(Gorv::BM_ARGB32, 3, 2, auiPixels);
    // HasAlpha returns a stored answer that only Unlock refreshes by scanning the pixels.
    EXPECT_TRUE(pk->HasAlpha());

    pk->Lock();
    pk->Clear(0xFF102030);
    EXPECT_TRUE(pk->HasAlpha()); // unchanged until Unlock
    pk->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(pk->HasAlpha());

    // 0xFE is one step below opaque and 0x00 is fully clear; both must count as alpha.
    const Vok_UInt auiTranslucent[] = {0xFE102030, 0x00FFFFFF};
    for (Vok_UInt uiPixel : auiTranslucent)
    {
        pk->Lock();
        // Writing the last pixel checks that the scan reaches the end of the buffer.
        auiPixels[5] = uiPixel; // the very last pixel
        pk->Unlock(0, 0, 0, 0);
        EXPECT_TRUE(pk->HasAlpha()) << Hex(uiPixel);
        auiPixels[5] = 0xFF102030;
        // An empty lock pair after restoring the opaque pixel is enough to bring the answer back
        // to false.
        pk->Lock();
        pk->Unlock(0, 0, 0, 0);
        EXPECT_FALSE(pk->HasAlpha());
    }
    // Written without a lock pair: the old answer stays.
    auiPixels[0] = 0x00000000;
    EXPECT_FALSE(pk->HasAlpha());
    pk->Release();
}

TEST_F(Surfaces, A8ColoursClearAndFill)
{
    // An A8 surface holds one byte per pixel.
    Vok_UByte aubPixels[2 * 2] = {};
    Gorv_Bitmap* pk = Make(Gorv::BM_ALPHA8, 2, 2, aubPixels);
    EXPECT_PIXEL(63, pk->ColorFromRGB(255, 0, 0));
    // The alpha of 0 is ignored here, as it is on RGB565.
    EXPECT_PIXEL(127, pk->ColorFromARGB(0, 0, 255, 0));
    Vok_UByte ubR, ubG, ubB;
    // Only the low byte, 0x34, is read back, and it is returned in all three channels.
    EXPECT_TRUE(pk->ColorToRGB(0x1234, ubR, ubG, ubB));
    EXPECT_EQ(0x34, ubR);
    EXPECT_EQ(0x34, ubG);
    EXPECT_EQ(0x34, ubB);

    pk->Lock();
    // Only the low byte of 0x1FF is stored, so every pixel becomes 0xFF.
    pk->Clear(0x1FF);
    for (Vok_UByte ub : aubPixels)
        EXPECT_EQ(0xFF, ub);

    const struct
    {
        bool bLoops;
        Vok_Flag ulFlags;
        Vok_UByte ubBackground;
        Vok_UInt uiColour;
        Vok_UByte ubExpected;
    } akCases[] = {
        {false, 0, 0, 0xFF00FF00, 127},
        {true, 0, 0, 0xFF00FF00, 127},
        {false, 0, 90, 0x00FFFFFF, 90},
        {true, 0, 90, 0x00FFFFFF, 90},
        // at alpha 1 the loop weighs by 2/256, the template per channel by 1/256
        {true, 0, 0, 0x01FFFFFF, 1},
        {false, 0, 0, 0x01FFFFFF, 0},
        {true, Gorv_Bitmap::BLIT_COLORKEY, 0, 0x01FFFFFF, 0},
        // template: each channel 0 + floor(255 * 128 / 256) = 127, grey 127
        {false, 0, 0, 0x80FFFFFF, 127},
    };
    for (const auto& k : akCases)
    {
        UseLoops(k.bLoops);
        pk->Clear(k.ubBackground);
        // Fills the right column, pixels 1 and 3; pixel 0 must keep the background.
        pk->FillRect(1, 2, 1, 0, k.uiColour, k.ulFlags);
        EXPECT_EQ(k.ubExpected, aubPixels[1]) << "loops " << k.bLoops << " colour " << Hex(k.uiColour);
        EXPECT_EQ(k.ubExpected, aubPixels[3]);
        EXPECT_EQ(k.ubBackground, aubPixels[0]);
    }
    pk->Unlock(0, 0, 0, 0);
    // Clear after Unlock prints the not-locked warning.
    const std::string kOut = ConsoleOf([&] { pk->Clear(0); });
    EXPECT_NE(std::string::npos, kOut.find("bitmap not locked")) << kOut;
    EXPECT_EQ(0, aubPixels[0]);
    pk->Release();
}

} // namespace
