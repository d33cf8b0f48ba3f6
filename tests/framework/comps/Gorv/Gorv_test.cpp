// The raster library object: reference counting, buffer sizes, renderer
// registry, screen creation.
#include <gtest/gtest.h>

#include <cstring>

#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "SurfaceTestScreen.h"
#include "neonloops.h"

namespace
{
// Init twice gives the same instance, so the library counts its users; the global statistic object
// and the RGB565 fill loop pointer are both set once Init has run.
TEST(GorvLibrary, InitIsCountedAndOnlyTheLastExitTearsDown)
{
    Gorv* pkFirst = Gorv::Init();
    ASSERT_NE(nullptr, pkFirst);
    EXPECT_NE(nullptr, g_pkStatistic);
    EXPECT_NE(nullptr, neonloops_fill_rgb565);

    Gorv* pkSecond = Gorv::Init();
    EXPECT_EQ(pkFirst, pkSecond);

    // The first Exit only lowers the count: the instance still works.
    Gorv::Exit();
    EXPECT_NE(nullptr, g_pkStatistic);
    // A 2 x 2 RGB565 buffer is allocated and freed after the first Exit, showing that the instance
    // still serves calls while the count is above zero.
    void* pBuffer = pkFirst->AllocBitmapBuffer(Gorv::BM_RGB565, Gorv::BBT_GORV, 2, 2);
    EXPECT_NE(nullptr, pBuffer);
    pkFirst->FreeBitmapBuffer(pBuffer, Gorv::BBT_GORV);

    // The second Exit balances the second Init, so the count reaches zero and the statistic object
    // is gone.
    Gorv::Exit();
    EXPECT_EQ(nullptr, g_pkStatistic);

    // A new start builds everything again.
    Gorv* pkAgain = Gorv::Init();
    ASSERT_NE(nullptr, pkAgain);
    EXPECT_NE(nullptr, g_pkStatistic);
    Gorv::Exit();
    EXPECT_EQ(nullptr, g_pkStatistic);
}

TEST(GorvLibrary, ExitWithoutInitDoesNothing)
{
    // The checks at the end hold only if this Exit leaves the count where it was; a count pushed
    // below zero would not return to zero after the Init and Exit pair below.
    Gorv::Exit();
    Gorv* pk = Gorv::Init();
    ASSERT_NE(nullptr, pk);
    Gorv::Exit();
    EXPECT_EQ(nullptr, g_pkStatistic);
}

// Each format with a fixed pixel size reports its bits; the run-length formats, ARGB4444 and
// BM_QUANTITY report 0.
TEST(GorvLibrary, BitDepthOfEachFormat)
{
    struct Case
    {
        Vok_UInt eFormat;
        Vok_UInt uiBits;
    } const akCases[] = {
        {Gorv::BM_RGB32, 32},      {Gorv::BM_ARGB32, 32},  {Gorv::BM_RGB565, 16},   {Gorv::BM_RGB555, 16},
        {Gorv::BM_ALPHA8, 8},      {Gorv::BM_UNKNWON, 0},  {Gorv::BM_RGB32RLE8, 0}, {Gorv::BM_ARGB4444, 0},
        {Gorv::BM_QUANTITY, 0},
    };
    for (const Case& k : akCases)
        EXPECT_EQ(k.uiBits, Gorv::GetBitDepth(k.eFormat)) << "format " << k.eFormat;
}

class GorvBuffers : public SurfaceTestScreen
{
};

// Only BBT_GORV buffers are allocated; BBT_RAM and BBT_ROM yield null. Sizes follow the pixel
// size: 800 x 480 RGB565 is 800 * 480 * 2 = 768000 bytes, 3 x 5 ARGB4444 is 30, and 10 x 3 ALPHA1
// is 30 bits, or 3 whole bytes.
TEST_F(GorvBuffers, BufferIsGivenOnlyForLibraryBuffersOfSizedFormats)
{
    struct Case
    {
        Vok_UInt eFormat;
        Vok_UByte ubBBT;
        Vok_UInt uiWidth, uiHeight;
        size_t tBytes; // 0: no buffer
    } const akCases[] = {
        {Gorv::BM_RGB565, Gorv::BBT_GORV, 800, 480, 768000},
        {Gorv::BM_RGB565, Gorv::BBT_RAM, 800, 480, 0},
        {Gorv::BM_RGB565, Gorv::BBT_ROM, 8, 8, 0},
        {Gorv::BM_RGB32, Gorv::BBT_GORV, 3, 5, 60},
        {Gorv::BM_ARGB32, Gorv::BBT_GORV, 3, 5, 60},
        {Gorv::BM_ALPHA8, Gorv::BBT_GORV, 3, 5, 15},
        {Gorv::BM_ALPHA5_2, Gorv::BBT_GORV, 3, 5, 15},
        {Gorv::BM_ARGB4444, Gorv::BBT_GORV, 3, 5, 30},
        {Gorv::BM_RGB555, Gorv::BBT_GORV, 3, 5, 30},
        {Gorv::BM_ALPHA1, Gorv::BBT_GORV, 10, 3, 3},
        // 7 one-bit pixels round down to no byte at all.
        {Gorv::BM_ALPHA1, Gorv::BBT_GORV, 7, 1, 0},
        {Gorv::BM_RGB32RLE8, Gorv::BBT_GORV, 4, 4, 0},
        {Gorv::BM_RGB32RLE16, Gorv::BBT_GORV, 4, 4, 0},
        {Gorv::BM_UNKNWON, Gorv::BBT_GORV, 4, 4, 0},
        {Gorv::BM_QUANTITY, Gorv::BBT_GORV, 4, 4, 0},
        // Sizes whose byte count overflows give no buffer, not a short one
        // (this one's count wraps round to 11936 bytes).
        {Gorv::BM_ARGB32, Gorv::BBT_GORV, 4294760058u, 1073793636u, 0},
        {Gorv::BM_RGB565, Gorv::BBT_GORV, 0xFFFFFFFFu, 0xFFFFFFFFu, 0},
    };
    for (const Case& k : akCases)
    {
        void* pBuffer = m_pkLibrary->AllocBitmapBuffer(k.eFormat, k.ubBBT, k.uiWidth, k.uiHeight);
        // A row expecting no buffer checks for null and skips the write and the free.
        if (k.tBytes == 0)
        {
            EXPECT_EQ(nullptr, pBuffer) << "format " << k.eFormat << " type " << (int)k.ubBBT;
            continue;
        }
        ASSERT_NE(nullptr, pBuffer) << "format " << k.eFormat;
        // The whole size is writable (the sanitizer build checks the bound).
        std::memset(pBuffer, 0xA5, k.tBytes);
        // The free names BBT_GORV, the type every allocated row used.
        m_pkLibrary->FreeBitmapBuffer(pBuffer, Gorv::BBT_GORV);
    }
}

// A null pointer and caller memory of type RAM or ROM must pass through free untouched;
// aubCaller[0] still being 1 shows nothing wrote to it.
TEST_F(GorvBuffers, FreeIgnoresNullAndCallerBuffers)
{
    Vok_UByte aubCaller[16] = {1, 2, 3};
    m_pkLibrary->FreeBitmapBuffer(nullptr, Gorv::BBT_GORV);
    m_pkLibrary->FreeBitmapBuffer(aubCaller, Gorv::BBT_RAM);
    m_pkLibrary->FreeBitmapBuffer(aubCaller, Gorv::BBT_ROM);
    EXPECT_EQ(1, aubCaller[0]);
}

// These record what FirstFactory received, so the test can check that CreateRenderer hands its
// bitmap through and calls the factory exactly once.
Gorv_Bitmap* g_pkFactoryTarget = nullptr;
int g_iFactoryCalls = 0;

// Each factory returns its own constant pointer, which the test only compares, to tell which
// factory answered.
Gorv_Renderer* FirstFactory(Gorv_Bitmap* pkTarget)
{
    g_pkFactoryTarget = pkTarget;
    ++g_iFactoryCalls;
    return reinterpret_cast<Gorv_Renderer*>(0x1000);
}

Gorv_Renderer* SecondFactory(Gorv_Bitmap*)
{
    return reinterpret_cast<Gorv_Renderer*>(0x2000);
}

TEST_F(GorvBuffers, RendererRegistryRefusesDuplicatesAndFindsByID)
{
    // The counter is reset because globals keep their value across tests in one binary.
    g_iFactoryCalls = 0;
    // Before anything is registered, ID 7 has no factory, so CreateRenderer gives null.
    EXPECT_EQ(nullptr, m_pkLibrary->CreateRenderer(7, m_pkScreen));
    EXPECT_TRUE(m_pkLibrary->InternalRegisterRenderer(7, FirstFactory));
    EXPECT_TRUE(m_pkLibrary->InternalRegisterRenderer(9, SecondFactory));
    // A second registration of ID 7 is refused and FirstFactory stays in place, as the next call's
    // result shows.
    EXPECT_FALSE(m_pkLibrary->InternalRegisterRenderer(7, SecondFactory));

    EXPECT_EQ(reinterpret_cast<Gorv_Renderer*>(0x1000), m_pkLibrary->CreateRenderer(7, m_pkScreen));
    EXPECT_EQ(m_pkScreen, g_pkFactoryTarget);
    EXPECT_EQ(1, g_iFactoryCalls);
    // A null target still reaches the factory; SecondFactory ignores its argument.
    EXPECT_EQ(reinterpret_cast<Gorv_Renderer*>(0x2000), m_pkLibrary->CreateRenderer(9, nullptr));
    // ID 8 lies between two registered IDs but has no factory, so lookup is by exact ID.
    EXPECT_EQ(nullptr, m_pkLibrary->CreateRenderer(8, m_pkScreen));
    ASSERT_NE(nullptr, m_pkLibrary->FindRenderer(9));
    EXPECT_EQ(9u, m_pkLibrary->FindRenderer(9)->uiRenderClassID);
}

// With no input source, GetMouse answers 0, GetMousePos leaves 12 and 34 as they were, GetKey
// answers 0 and the abort flag is clear.
TEST_F(GorvBuffers, InputQueriesAnswerNothing)
{
    Vok_UInt uiX = 12, uiY = 34;
    EXPECT_EQ(0u, m_pkLibrary->GetMouse(uiX, uiY));
    m_pkLibrary->GetMousePos(uiX, uiY);
    EXPECT_EQ(12u, uiX);
    EXPECT_EQ(34u, uiY);
    EXPECT_EQ(0u, m_pkLibrary->GetKey());
    EXPECT_FALSE(m_pkLibrary->CheckAbortFlag());
}

// RGB555 has a bit depth of 16, yet with two buffers asked for, the creation of buffer 0 fails,
// the failure is printed and no screen is returned.
TEST_F(GorvBuffers, ScreenOfAFormatWithoutSurfaceIsRefused)
{
    Gorv_Screen* pkScreen = nullptr;
    const std::string kOut =
        ConsoleOf([&] { pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB555, 4, 4, 2, 0); });
    EXPECT_EQ(nullptr, pkScreen);
    EXPECT_NE(std::string::npos, kOut.find("Failed to create screenbuffer 0 (4x4)")) << kOut;
}

// ALPHA1 has a bit depth of 0, so a mode message is printed, but with zero buffers nothing else
// fails.
TEST_F(GorvBuffers, ScreenWithoutBitDepthReportsAndGoesOn)
{
    Gorv_Screen* pkScreen = nullptr;
    const std::string kOut =
        ConsoleOf([&] { pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_ALPHA1, 4, 4, 0u, 0u); });
    EXPECT_NE(std::string::npos, kOut.find("no suitable videomode found")) << kOut;
    // No buffers were asked for, so the screen itself is still made.
    ASSERT_NE(nullptr, pkScreen);
    pkScreen->Release();
}

// In this overload the first caller buffer becomes the active bitmap and the second the display
// bitmap; Clear writes only the active one, so the last pixel of the 4 x 2 front buffer gets the
// colour while the back buffer stays 0.
TEST_F(GorvBuffers, ScreenOverCallerBuffersDrawsIntoThem)
{
    Vok_UShort ausFront[4 * 2] = {};
    Vok_UShort ausBack[4 * 2] = {};
    void* apBuffers[2] = {ausFront, ausBack};
    Gorv_Screen* pkScreen = m_pkLibrary->CreateScreen(Gorv::BM_RGB565, 4, 2, 2, apBuffers, Gorv::BBT_RAM);
    ASSERT_NE(nullptr, pkScreen);
    EXPECT_EQ(2u, pkScreen->GetBufferCount());
    EXPECT_EQ(ausFront, pkScreen->GetActiveBitmap()->GetData());
    EXPECT_EQ(ausBack, pkScreen->GetDisplayBitmap()->GetData());
    pkScreen->Clear(0x1234);
    EXPECT_PIXEL(0x1234, ausFront[7]);
    EXPECT_PIXEL(0, ausBack[0]);
    // The caller's memory is not freed with the screen (the sanitizer build
    // would report a free of stack memory).
    pkScreen->Release();
}

// A null entry in the caller's buffer array makes creation fail; the console output is captured
// only to keep it out of the test log.
TEST_F(GorvBuffers, ScreenOverMissingCallerBuffersIsRefused)
{
    void* apBuffers[1] = {nullptr};
    Gorv_Screen* pkScreen = nullptr;
    ConsoleOf([&] { pkScreen = m_pkLibrary->CreateScreen(Gorv::BM_RGB565, 4, 2, 1, apBuffers, Gorv::BBT_RAM); });
    EXPECT_EQ(nullptr, pkScreen);
}
} // namespace
