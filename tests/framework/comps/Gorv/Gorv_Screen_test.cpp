// The screen: buffer roles and flipping, forwarding to the active buffer,
// the surface factory, the post-divide table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Gorv_BitmapARGB32.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_Screen.h"
#include "SurfaceTestScreen.h"

namespace
{
// Fixture for the screen tests. `m_pkLibrary`, `m_pkScreen`, `ConsoleOf`, `UseLoops` and
// `EXPECT_PIXEL` come from `SurfaceTestScreen`.
class ScreenTest : public SurfaceTestScreen
{
protected:
    // Creates an owned screen that the caller must `Release`. The size defaults to 4 x 2, so
    // buffer indices map to pixels as y * 4 + x.
    Gorv_Screen* MakeScreen(Vok_UInt eFormat, Vok_UInt uiBuffers, Vok_UInt uiWidth = 4, Vok_UInt uiHeight = 2)
    {
        return m_pkLibrary->CreateScreen(1, eFormat, uiWidth, uiHeight, uiBuffers, 0);
    }
};

// Each `Flip` moves both indices forward by one, wrapping at the buffer count. The display index
// stays one behind the active one. With 3 buffers the active index runs 0, 1, 2, 0 while the
// display index runs 2, 0, 1, 2. With a single buffer both stay at 0.
TEST_F(ScreenTest, FlipCyclesActiveAndDisplayBuffers)
{
    // One row per buffer count. Each step's pair of indices is read before that step's `Flip`.
    struct Case
    {
        Vok_UInt uiBuffers;
        Vok_UInt auiActive[4];
        Vok_UInt auiDisplay[4];
    } const akCases[] = {
        {3, {0, 1, 2, 0}, {2, 0, 1, 2}},
        {2, {0, 1, 0, 1}, {1, 0, 1, 0}},
        {1, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& k : akCases)
    {
        Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, k.uiBuffers);
        ASSERT_NE(nullptr, pkScreen);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(k.auiActive[i], pkScreen->GetActiveBuffer()) << k.uiBuffers << " buffers, step " << i;
            EXPECT_EQ(k.auiDisplay[i], pkScreen->GetDisplayBuffer()) << k.uiBuffers << " buffers, step " << i;
            // The screen mirrors its drawing buffer.
            EXPECT_EQ(pkScreen->GetActiveBitmap()->GetData(), pkScreen->GetData());
            pkScreen->Flip(0);
        }
        // Each case builds its own screen, so each one is released before the next.
        pkScreen->Release();
    }
}

TEST_F(ScreenTest, ScreenWithoutBuffersFlipsAndDrawsNothing)
{
    // Zero buffers: flipping must not walk the indices past the table, and
    // drawing calls have no buffer to reach.
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, 0);
    ASSERT_NE(nullptr, pkScreen);
    for (int i = 0; i < 10; ++i)
        pkScreen->Flip(0);
    // Even after ten flips with an empty table, both indices still read 0.
    EXPECT_EQ(0u, pkScreen->GetActiveBuffer());
    EXPECT_EQ(0u, pkScreen->GetDisplayBuffer());
    EXPECT_EQ(nullptr, pkScreen->GetActiveBitmap());
    // With no buffer, `Lock` returns null. The `Clear`, `FillRect` and `Unlock` calls that follow
    // only have to return, because there is nothing to check.
    EXPECT_EQ(nullptr, pkScreen->Lock());
    pkScreen->Clear(0xFFFF);
    pkScreen->FillRect(4, 2, 0, 0, 0xFFFFFFFF, 0);
    pkScreen->Unlock(0, 0, 0, 0);
    EXPECT_EQ(nullptr, pkScreen->GetData());
    pkScreen->Release();
}

// A screen with 2 buffers accepts indices 0 and 1. Any other index prints its value on the console
// and changes nothing.
TEST_F(ScreenTest, BufferIndicesOutsideTheTableAreReportedAndNotTaken)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, 2);
    Gorv_Bitmap* pkBuffer = nullptr;
    std::string kOut = ConsoleOf([&] { pkBuffer = pkScreen->GetBuffer(2); });
    EXPECT_EQ(nullptr, pkBuffer);
    EXPECT_NE(std::string::npos, kOut.find("illegal bufferindex 2")) << kOut;

    kOut = ConsoleOf([&] {
        pkScreen->ShowBuffer(5);
        pkScreen->SetActiveBuffer(9);
    });
    EXPECT_NE(std::string::npos, kOut.find("illegal bufferindex 5")) << kOut;
    EXPECT_NE(std::string::npos, kOut.find("illegal bufferindex 9")) << kOut;
    // These are the indices a new 2-buffer screen starts with, so the rejected calls left them as
    // they were.
    EXPECT_EQ(1u, pkScreen->GetDisplayBuffer());
    EXPECT_EQ(0u, pkScreen->GetActiveBuffer());

    // A valid index is taken, and the screen's data pointer then follows the newly active buffer.
    pkScreen->SetActiveBuffer(1);
    EXPECT_EQ(pkScreen->GetBuffer(1)->GetData(), pkScreen->GetData());
    pkScreen->Release();
}

// A request for 9 buffers is cut to 7 and reported. The display index starts at the last kept
// buffer, 7 - 1 = 6.
TEST_F(ScreenTest, MoreThanSevenBuffersAreReportedAndCut)
{
    Gorv_Screen* pkScreen = nullptr;
    const std::string kOut = ConsoleOf([&] { pkScreen = MakeScreen(Gorv::BM_RGB565, 9); });
    EXPECT_NE(std::string::npos, kOut.find("too many screenbuffers")) << kOut;
    ASSERT_NE(nullptr, pkScreen);
    EXPECT_EQ(7u, pkScreen->GetBufferCount());
    EXPECT_EQ(6u, pkScreen->GetDisplayBuffer());
    pkScreen->Release();
}

// Both creation paths report every buffer that failed, by index and 4 x 2 size, and return no
// screen. The constructor path uses `BM_RGB555`, which the factory refuses, so both buffers fail.
// The caller-memory path fails only buffer 1, whose pointer is null.
TEST_F(ScreenTest, EachBufferThatCannotBeMadeIsReportedByIndexAndSizeAndTheScreenRefused)
{
    // Room for one 4 x 2 buffer of 16-bit pixels.
    Vok_UShort ausFront[4 * 2] = {};
    void* apBuffers[2] = {ausFront, nullptr};
    struct Case
    {
        const char* acName;
        std::function<Gorv_Screen*()> fnMake;
        bool bFirstFails;
    } const akCases[] = {
        // Made by the constructor: a format without a surface loses both.
        {"constructor", [&] { return m_pkLibrary->CreateScreen(1, Gorv::BM_RGB555, 4, 2, 2, 16); }, true},
        // Made by Init over caller memory: only the buffer without memory fails.
        {"caller buffers",
         [&] { return m_pkLibrary->CreateScreen(Gorv::BM_RGB565, 4, 2, 2, apBuffers, Gorv::BBT_RAM); }, false},
    };
    for (const Case& k : akCases)
    {
        Gorv_Screen* pkScreen = nullptr;
        const std::string kOut = ConsoleOf([&] { pkScreen = k.fnMake(); });
        EXPECT_EQ(nullptr, pkScreen) << k.acName;
        // The message for buffer 0 must appear only when that case expects the first buffer to
        // fail.
        EXPECT_EQ(k.bFirstFails, kOut.find("Failed to create screenbuffer 0 (4x2)") != std::string::npos)
            << k.acName << ": " << kOut;
        EXPECT_NE(std::string::npos, kOut.find("Failed to create screenbuffer 1 (4x2)")) << k.acName << ": " << kOut;
    }
}

// Each format the factory makes gets a 3 x 2 bitmap. Its pitch is 3 times the pixel size: 12 for
// the 32-bit formats, 6 for RGB565 and 3 for ALPHA8. Its clip maximum is width - 1 = 2 and height
// - 1 = 1. Every other format yields null.
TEST_F(ScreenTest, FactoryMakesTheSurfaceOfEachFormat)
{
    struct Case
    {
        Vok_UInt eFormat;
        bool bMade;
        Vok_UInt uiPitch;
    } const akCases[] = {
        {Gorv::BM_RGB32, true, 12},      {Gorv::BM_ARGB32, true, 12}, {Gorv::BM_ALPHA8, true, 3},
        {Gorv::BM_RGB565, true, 6},      {Gorv::BM_RGB555, false, 0}, {Gorv::BM_ALPHA5_2, false, 0},
        {Gorv::BM_ALPHA1, false, 0},     {Gorv::BM_UNKNWON, false, 0}, {Gorv::BM_QUANTITY, false, 0},
    };
    for (const Case& k : akCases)
    {
        // No memory is passed, yet `GetData` must come back non-null, so the bitmap supplies its
        // own pixels.
        Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(k.eFormat, 3, 2, Gorv::BBT_GORV, nullptr);
        if (!k.bMade)
        {
            EXPECT_EQ(nullptr, pk) << "format " << k.eFormat;
            continue;
        }
        ASSERT_NE(nullptr, pk) << "format " << k.eFormat;
        EXPECT_EQ(k.eFormat, pk->GetType());
        EXPECT_EQ(k.uiPitch, pk->GetPitch());
        EXPECT_NE(nullptr, pk->GetData());
        EXPECT_EQ(m_pkScreen, pk->GetScreen());
        EXPECT_FALSE(pk->IsLocked());
        EXPECT_EQ(2u, pk->GetClipMaxX());
        EXPECT_EQ(1u, pk->GetClipMaxY());
        pk->Release();
    }
}

// A null colour table, a count of 0 and a count of 256 each yield no pattern.
TEST_F(ScreenTest, PatternsOfNoColoursAreRefused)
{
    const Vok_UInt auiColors[2] = {0xFFFF0000, 0xFF0000FF};
    EXPECT_EQ(nullptr, m_pkScreen->CreatePattern(nullptr, 0, nullptr));
    EXPECT_EQ(nullptr, m_pkScreen->CreatePattern(auiColors, 0, nullptr));
    EXPECT_EQ(nullptr, m_pkScreen->CreatePattern(auiColors, 256, nullptr));
}

// The screen's `Lock`, `Clear`, `FillRect` and `Unlock` act on buffer 0, the active buffer, and
// leave buffer 1 alone.
TEST_F(ScreenTest, DrawingGoesToTheActiveBuffer)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, 2);
    UseLoops(false);
    pkScreen->Lock();
    EXPECT_TRUE(pkScreen->IsLocked());
    EXPECT_TRUE(pkScreen->GetBuffer(0)->IsLocked());
    pkScreen->Clear(0x0001);
    // Going by the checks below, this fills only pixel (3, 1), which is index 1 * 4 + 3 = 7. Pixel
    // 6 keeps the clear colour.
    pkScreen->FillRect(1, 1, 3, 1, 0xFFFFFFFF, 0);
    pkScreen->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(pkScreen->GetBuffer(0)->IsLocked());

    const Vok_UShort* pusFront = (const Vok_UShort*)pkScreen->GetBuffer(0)->GetData();
    const Vok_UShort* pusBack = (const Vok_UShort*)pkScreen->GetBuffer(1)->GetData();
    EXPECT_PIXEL(0x0001, pusFront[0]);
    EXPECT_PIXEL(0xFFFF, pusFront[7]);
    // For the conversion check: 0x12 >> 3 = 2 goes to bits 11 and up, 0x34 >> 2 = 0xD goes to bits
    // 5 to 10, and 0x56 >> 3 = 0xA goes to the bottom bits. Together they give 0x1000 + 0x1A0 +
    // 0xA = 0x11AA.
    EXPECT_PIXEL(0x0001, pusFront[6]);
    // Colour conversion is the buffer format's.
    EXPECT_PIXEL(0x11AA, pkScreen->ColorFromRGB(0x12, 0x34, 0x56));

    // After the flip, buffer 1 is active. The clear lands in the back buffer, while the front
    // keeps 0x0001. The pointers taken earlier stay valid.
    pkScreen->Flip(0);
    pkScreen->Lock();
    pkScreen->Clear(0x0002);
    pkScreen->Unlock(0, 0, 0, 0);
    EXPECT_PIXEL(0x0002, pusBack[0]);
    EXPECT_PIXEL(0x0001, pusFront[0]);
    pkScreen->Release();
}

// The clip rectangle is passed to all 3 buffers. On a 20 x 10 screen the right edge of 50 is cut
// to 19, and the bottom edge of 8 fits and is kept.
TEST_F(ScreenTest, ClipRectangleReachesEveryBuffer)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, 3, 20, 10);
    pkScreen->SetCliprect(2, 3, 50, 8);
    for (Vok_UInt i = 0; i < 3; ++i)
    {
        Gorv_Bitmap* pk = pkScreen->GetBuffer(i);
        EXPECT_EQ(2u, pk->GetClipMinX());
        EXPECT_EQ(3u, pk->GetClipMinY());
        EXPECT_EQ(19u, pk->GetClipMaxX());
        EXPECT_EQ(8u, pk->GetClipMaxY());
    }
    EXPECT_EQ(19u, pkScreen->GetClipMaxX());
    pkScreen->Release();
}

// Buffer 1 is the display buffer of a new 2-buffer screen, and buffer 0 is the active one. The
// copy brings over only the block of columns 1 to 2 and rows 1 to 2, which is indices 5, 6, 9 and
// 10. The 3-row height cuts off anything below row 2.
TEST_F(ScreenTest, CopyBufferCopiesTheShownPictureIntoTheDrawingBuffer)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_RGB565, 2, 4, 3);
    Gorv_Bitmap* pkFront = pkScreen->GetBuffer(0);
    Gorv_Bitmap* pkBack = pkScreen->GetBuffer(1);
    pkBack->Lock();
    Vok_UShort* pusBack = (Vok_UShort*)pkBack->GetData();
    // Every back pixel is distinct, so each copied value shows which position it came from.
    for (int i = 0; i < 12; ++i)
        pusBack[i] = (Vok_UShort)(0x100 + i);
    pkBack->Unlock(0, 0, 0, 0);
    pkFront->Lock();
    pkFront->Clear(0);
    pkFront->Unlock(0, 0, 0, 0);

    pkScreen->CopyBuffer(1, 1, 2, 5);
    const Vok_UShort* pusFront = (const Vok_UShort*)pkFront->GetData();
    const Vok_UShort ausExpected[12] = {0, 0, 0, 0, 0, 0x105, 0x106, 0, 0, 0x109, 0x10A, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_PIXEL(ausExpected[i], pusFront[i]) << "pixel " << i;
    // `CopyBuffer` leaves the front buffer unlocked.
    EXPECT_FALSE(pkFront->IsLocked());
    pkScreen->Release();
}

// The table is indexed as alpha * 256 + channel and holds channel * 255 / alpha, truncated and
// limited to 255. For example, 64 * 255 / 128 = 127.5 gives 127, 199 * 255 / 200 = 253.7 gives
// 253, and 2 * 255 / 1 is capped at 255. Alpha 0 gives 0.
TEST_F(ScreenTest, PostDivideTableOnlyForARGB32Screens)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_ARGB32, 1);
    ASSERT_NE(nullptr, pkScreen);
    const Vok_UByte* pubTable = pkScreen->GetPostDivideTable();
    ASSERT_NE(nullptr, pubTable);
    struct Case
    {
        Vok_UInt uiAlpha, uiChannel, uiValue;
    } const akCases[] = {
        {128, 64, 127}, {1, 2, 255}, {0, 200, 0}, {0, 0, 0}, {77, 0, 0}, {255, 255, 255}, {255, 100, 100},
        {200, 199, 253},
        // The product is formed in double precision: in single precision
        // these come out one lower or one higher.
        {7, 7, 255}, {56, 56, 255}, {25, 25, 254}, {58, 58, 254},
    };
    for (const Case& k : akCases)
        EXPECT_EQ(k.uiValue, pubTable[k.uiAlpha * 256 + k.uiChannel]) << k.uiAlpha << ", " << k.uiChannel;
    pkScreen->Release();
    // The fixture's own screen returns no table.
    EXPECT_EQ(nullptr, m_pkScreen->GetPostDivideTable());
}

// The source and the active buffer must both be locked. If either is not, one exact console line
// is printed and the destination is left untouched.
TEST_F(ScreenTest, PostDivideTurnsPremultipliedPixelsStraight)
{
    Gorv_Screen* pkScreen = MakeScreen(Gorv::BM_ARGB32, 1, 3, 2);
    Vok_UInt auiPremul[4] = {0x80402010, 0xFF102030, 0x00000000, 0x01010101};
    Gorv_Bitmap* pkSource = pkScreen->CreateBitmap(Gorv::BM_ARGB32, 2, 2, Gorv::BBT_RAM, auiPremul);

    // Unlocked source: a console line and nothing changes.
    pkScreen->Lock();
    pkScreen->Clear(0x12345678);
    std::string kOut =
        ConsoleOf([&] { pkScreen->PostDivideARGB32(pkSource, 0, 0, 0, 0, 2, 2); });
    EXPECT_EQ("[---] Gorv_Screen::PostDivideARGB32: pkBitmapPremul is not locked !\n", kOut);
    const Vok_UInt* puiDst = (const Vok_UInt*)pkScreen->GetActiveBitmap()->GetData();
    EXPECT_PIXEL(0x12345678, puiDst[0]);

    pkSource->Lock();
    // Now the source is locked and the screen is not, so the complaint is about the active buffer.
    pkScreen->Unlock(0, 0, 0, 0);
    kOut = ConsoleOf([&] { pkScreen->PostDivideARGB32(pkSource, 0, 0, 0, 0, 2, 2); });
    EXPECT_EQ("[---] Gorv_Screen::PostDivideARGB32: active screen buffer is not locked !\n", kOut);
    pkScreen->Lock();

    // Clipped at the right edge: only column 2 of the destination is written
    // from source column 0.
    pkScreen->PostDivideARGB32(pkSource, 0, 0, 2, 0, 2, 2);
    // Column 1 is left of the destination start and keeps the clear colour.
    EXPECT_PIXEL(0x12345678, puiDst[1]);
    EXPECT_PIXEL(0x807F3F1F, puiDst[2]); // 0x40 * 255 / 128 = 127.5 -> 127
    // Pixel (2, 1) takes source pixel (0, 1), which is the all-zero word.
    EXPECT_PIXEL(0x00000000, puiDst[5]);

    pkScreen->PostDivideARGB32(pkSource, 0, 0, 0, 0, 2, 2);
    // Alpha 0x80 = 128: 0x20 * 255 / 128 = 63.75 gives 0x3F, and 0x10 gives 31.875, which is 0x1F.
    EXPECT_PIXEL(0x807F3F1F, puiDst[0]);
    // At alpha 255 the pixel comes back as it was.
    EXPECT_PIXEL(0xFF102030, puiDst[1]);
    EXPECT_PIXEL(0x00000000, puiDst[3]);
    // At alpha 1 every channel of 1 becomes 1 * 255 / 1 = 255.
    EXPECT_PIXEL(0x01FFFFFF, puiDst[4]);
    pkScreen->Unlock(0, 0, 0, 0);
    pkSource->Unlock(0, 0, 0, 0);
    pkSource->Release();
    pkScreen->Release();
}
} // namespace
