// The graphics wrapper on the raster engine: set-up, screens, drawing target,
// blit settings and the refresh with its buffer flip.
#include "GorvWrapFixture.h"

#include "GfxEnvNull.h"
#include "LogCapture.h"
#include "StringText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace gorvwraptest;

namespace
{
// These RGB565 values are compared with buffer words directly.
const uint16_t cusRed = 0xF800;
const uint16_t cusGreen = 0x07E0;
const uint16_t cusBlue = 0x001F;

// The virtual-table slot of a virtual member function, read from the pointer
// to it as the C++ ABI of GCC and Clang lays it out (on Arm the virtual bit is
// in the adjustment, elsewhere in the pointer); -1 for a non-virtual one.
template <class F>
std::ptrdiff_t VirtualSlot(F pfnMember)
{
    struct Representation
    {
        std::uintptr_t uiPtr;
        std::ptrdiff_t iAdj;
    } k;
    // Any pointer that is not two words fails at compile time instead of being misread.
    static_assert(sizeof(F) == sizeof(Representation), "a member function pointer of two words");
    // memcpy reads the bits of the member pointer without breaking aliasing rules.
    std::memcpy(&k, &pfnMember, sizeof(k));
#if defined(__arm__) || defined(__aarch64__)
    // On Arm, the low bit of the adjustment marks a virtual function, and the pointer word is the
    // plain byte offset into the virtual table.
    const bool bVirtual = (k.iAdj & 1) != 0;
    const std::uintptr_t uiOffset = k.uiPtr;
#else
    const bool bVirtual = (k.uiPtr & 1) != 0;
    // On other targets the pointer word holds the offset plus one, so subtracting the flag bit
    // gives the offset.
    const std::uintptr_t uiOffset = k.uiPtr - 1;
#endif
    // The byte offset divided by the pointer size is the slot. For example, offset 24 on a 64-bit
    // target is slot 3.
    return bVirtual ? static_cast<std::ptrdiff_t>(uiOffset / sizeof(void*)) : -1;
}
} // namespace

TEST(GfxWrapGorvCreate, TheWrappersOwnVirtualOperationsFollowOneAnotherInTheirOrder)
{
    // A class derived from the wrapper elsewhere finds them in these slots.
    const std::ptrdiff_t iFirst = VirtualSlot(static_cast<void (CGfxWrapGorv::*)()>(&CGfxWrapGorv::CreateScreen));
    // The cast above picks the CreateScreen overload without arguments, and a negative result
    // would mean it is not virtual. The next three operations must occupy the slots right after
    // it.
    ASSERT_GE(iFirst, 0);
    EXPECT_EQ(iFirst + 1, VirtualSlot(&CGfxWrapGorv::GetImage));
    EXPECT_EQ(iFirst + 2, VirtualSlot(&CGfxWrapGorv::BlitMemoryImpl));
    EXPECT_EQ(iFirst + 3, VirtualSlot(&CGfxWrapGorv::InitMainLayer));
}

TEST(GfxWrapGorvCreate, NullEnvironmentAndSecondWrapperAreRefused)
{
    zvtest::LogCapture kLog;
    // A null environment fails with a log message and registers no wrapper.
    EXPECT_FALSE(CGfxWrapGorv::CreateInstance(nullptr));
    EXPECT_TRUE(kLog.Contains("no valid GfxEnv.")) << kLog.All();
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasGfxWrap());

    std::vector<uint16_t> aus0(32 * 16), aus1(32 * 16);
    // The environment is 32 by 16, with two buffers owned by the test.
    CGfxEnvHost kEnv(32, 16, aus0.data(), aus1.data());
    ASSERT_TRUE(CGfxWrapGorv::CreateInstance(&kEnv));
    CGfxWrap* pkFirst = &CGUIComponentManager::GetInstance().GetGfxWrap();
    // A second creation fails and leaves the first wrapper in place.
    EXPECT_FALSE(CGfxWrapGorv::CreateInstance(&kEnv));
    EXPECT_EQ(pkFirst, &CGUIComponentManager::GetInstance().GetGfxWrap());
    EXPECT_EQ("Gorv", zvtest::Utf8(pkFirst->GetWrapperName()));
    // The wrapper is held by the component manager, so it is deleted here so later tests start
    // without one.
    CGUIComponentManager::GetInstance().DeleteGfxWrap();
}

TEST(GfxWrapGorvCreate, EnvironmentWithoutBuffersThrowsAndLeavesNoWrapper)
{
    // CGfxEnvNull supplies no buffers, so screen creation fails and the exception propagates to
    // the test. No wrapper is left registered.
    CGfxEnvNull kEnv;
    zvtest::LogCapture kLog;
    EXPECT_THROW(CGfxWrapGorv::CreateInstance(&kEnv), CGUIException);
    EXPECT_TRUE(kLog.Contains("Screen cannot be created.")) << kLog.All();
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasGfxWrap());
}

TEST_F(GorvWrapFixture, SetUpMakesALockedDoubleBufferedMainScreenOverTheEnvironmentsBuffers)
{
    Gorv_Screen* pkScreen = Screen();
    ASSERT_NE(nullptr, pkScreen);
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), pkScreen->GetType());
    EXPECT_EQ(16u, pkScreen->GetWidth());
    EXPECT_EQ(8u, pkScreen->GetHeight());
    // The screen is double-buffered over the fixture's two vectors, with buffer 0 active and
    // locked for drawing.
    EXPECT_EQ(2u, pkScreen->GetBufferCount());
    EXPECT_EQ(m_aus0.data(), pkScreen->GetBuffer(0)->GetData());
    EXPECT_EQ(m_aus1.data(), pkScreen->GetBuffer(1)->GetData());
    EXPECT_EQ(0u, pkScreen->GetActiveBuffer());
    EXPECT_TRUE(pkScreen->GetActiveBitmap()->IsLocked());
    EXPECT_EQ(static_cast<Gorv_Bitmap*>(pkScreen), m_pkWrap->GetRenderBitmap());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv_RenderState::OB_NEON),
              pkScreen->RenderState.GetUInt(Gorv_RenderState::OPTIMIZED_BLIT));
    // The defaults are a foreground of 0xFFFF (white in RGB565), a line width of 1 and bilinear
    // blits.
    EXPECT_EQ(0xFFFFu, pkScreen->RenderState.GetUInt(Gorv_RenderState::COLOR1));
    EXPECT_EQ(1.0f, pkScreen->RenderState.GetFloat(Gorv_RenderState::LINEWIDTH));
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv_Bitmap::BLIT_BILINEAR), m_pkWrap->GetBlitFlags());
    // The aspect is width over height, 16/8.
    EXPECT_EQ(2.0f, pkScreen->GetAspect());
    EXPECT_EQ(16u, m_pkWrap->GetPhysicalScreenWidth());
    EXPECT_EQ(8u, m_pkWrap->GetVirtualScreenHeight());
}

TEST_F(GorvWrapFixture, BlitSettingsReachFlagsAndEveryScreen)
{
    m_pkWrap->SetFilteredBlit(false);
    // Turning filtering off clears the flags, and turning it on sets 0x40000.
    EXPECT_EQ(0u, m_pkWrap->GetBlitFlags());
    m_pkWrap->SetFilteredBlit(true);
    EXPECT_EQ(0x40000u, m_pkWrap->GetBlitFlags());
    m_pkWrap->SetOptimizedBlit(false);
    // The optimized-blit state goes to 0 or 1 here, not to the OB_NEON value set at start-up.
    EXPECT_EQ(0u, Screen()->RenderState.GetUInt(Gorv_RenderState::OPTIMIZED_BLIT));
    m_pkWrap->SetOptimizedBlit(true);
    EXPECT_EQ(1u, Screen()->RenderState.GetUInt(Gorv_RenderState::OPTIMIZED_BLIT));
    m_pkWrap->SetLineWidth(3.5f);
    EXPECT_EQ(3.5f, Screen()->RenderState.GetFloat(Gorv_RenderState::LINEWIDTH));
}

TEST_F(GorvWrapFixture, GuiFormatsMapToRasterFormats)
{
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), CGfxWrapGorv::GetBitmapFormat(CGUICommonEnums::RGB_565));
    EXPECT_EQ(0u, CGfxWrapGorv::GetBitmapFormat(CGUICommonEnums::BGR_565));
    EXPECT_EQ(0u, CGfxWrapGorv::GetBitmapFormat(CGUICommonEnums::ARGB_4444));
    // The loop assumes the enumerators from ARGB_8888 to RGB_8888 are consecutive, and each must
    // map to BM_RGB32. BGR_565 and ARGB_4444 above map to 0, meaning no raster format.
    for (Vok_UInt e = CGUICommonEnums::ARGB_8888; e <= CGUICommonEnums::RGB_8888; ++e)
        EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB32), CGfxWrapGorv::GetBitmapFormat(e)) << e;
}

TEST_F(GorvWrapFixture, UnknownTargetLayerLeavesTheRenderBitmap)
{
    // No layer has id 5. Neither that id nor a null bitmap changes the drawing target.
    m_pkWrap->SetTargetLayer(5);
    EXPECT_EQ(static_cast<Gorv_Bitmap*>(Screen()), m_pkWrap->GetRenderBitmap());
    m_pkWrap->SetRenderBitmap(nullptr);
    EXPECT_EQ(static_cast<Gorv_Bitmap*>(Screen()), m_pkWrap->GetRenderBitmap());
}

TEST_F(GorvWrapFixture, RefreshFlipsHandsTheBuffersOverAndCopiesTheRectangleJustDrawn)
{
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    m_pkWrap->Begin(0, 0, 16, 8);
    // Buffer 0 is filled red across its whole area first.
    m_pkWrap->FilledRect(0, 0, 16, 8);
    m_pkWrap->SetForegroundColor(0, 0, 255, 255);
    // Begin restricts drawing to 2,1-5,3, so the full-screen blue fill paints only that region.
    m_pkWrap->Begin(2, 1, 6, 4);
    m_pkWrap->FilledRect(0, 0, 16, 8);
    m_pkWrap->AddFrameRect(CGUIRect(2, 1, 6, 4));
    m_pkEnv->m_bCopy = false;

    // SINGLE_REFRESH flips at once: buffer 1 becomes the one drawn into, and buffer 0 the one
    // shown.
    EXPECT_TRUE(m_pkWrap->Refresh(CGfxWrap::SINGLE_REFRESH));

    EXPECT_EQ(1u, Screen()->GetActiveBuffer());
    EXPECT_EQ(0u, Screen()->GetDisplayBuffer());
    EXPECT_TRUE(Screen()->GetActiveBitmap()->IsLocked());
    // The shown buffer is unlocked, and the new drawing buffer is locked.
    EXPECT_FALSE(Screen()->GetDisplayBitmap()->IsLocked());
    ASSERT_EQ(1u, m_pkEnv->m_aUpdates.size());
    // The environment receives layer 0's render buffer aus1 and display buffer aus0, together with
    // the screen size.
    EXPECT_EQ(0u, m_pkEnv->m_aUpdates[0].uiID);
    EXPECT_EQ(m_aus1.data(), m_pkEnv->m_aUpdates[0].pkRender);
    EXPECT_EQ(m_aus0.data(), m_pkEnv->m_aUpdates[0].pkDisplay);
    EXPECT_EQ(16u, m_pkEnv->m_aUpdates[0].uiWidth);
    EXPECT_EQ(8u, m_pkEnv->m_aUpdates[0].uiHeight);
    EXPECT_EQ(m_aus0.data(), m_pkEnv->GetShownBuffer());
    EXPECT_EQ(1u, m_pkEnv->GetFrameCount());
    ASSERT_EQ(1u, m_pkEnv->m_aRefreshed.size());
    // Only the invalidated rectangle went into the new drawing buffer.
    EXPECT_EQ(cusBlue, BufferPixel(1, 2, 1));
    // Corners 2,1 and 5,3 of the rectangle were copied. Pixel 6,3 just outside and pixel 0,0 were
    // not, even though buffer 0 is red there.
    EXPECT_EQ(cusBlue, BufferPixel(1, 5, 3));
    EXPECT_EQ(0u, BufferPixel(1, 6, 3));
    EXPECT_EQ(0u, BufferPixel(1, 0, 0));
    EXPECT_EQ(cusRed, BufferPixel(0, 0, 0));

    // The next frame draws into buffer 1 and shows it.
    m_pkWrap->ClearFrameRects();
    // A second frame swaps back: buffer 0 is drawn into and buffer 1 is shown.
    m_pkWrap->AddFrameRect(CGUIRect(0, 0, 1, 1));
    m_pkWrap->Begin(0, 0, 1, 1);
    EXPECT_TRUE(m_pkWrap->Refresh(CGfxWrap::SINGLE_REFRESH));
    EXPECT_EQ(0u, Screen()->GetActiveBuffer());
    EXPECT_EQ(m_aus1.data(), m_pkEnv->GetShownBuffer());
}

TEST_F(GorvWrapFixture, RefreshActsOnceAfterTheLastRectangleAndTheDisplayCopiesEveryRectangle)
{
    // The rectangles are 2 by 2, 2 by 2 and 4 by 4 pixels.
    const CGUIRect akRects[] = {CGUIRect(0, 0, 2, 2), CGUIRect(4, 0, 6, 2), CGUIRect(8, 4, 12, 8)};
    const CGfxWrap::RefreshCall_t aeKinds[] = {CGfxWrap::FIRST_REFRESH_OF_FRAME, CGfxWrap::INTERMEDIATE_REFRESH,
                                               CGfxWrap::LAST_REFRESH_OF_FRAME};
    for (const CGUIRect& rkRect : akRects)
        m_pkWrap->AddFrameRect(rkRect);
    m_pkWrap->SetForegroundColor(0, 255, 0, 255);
    for (int i = 0; i < 3; ++i)
    {
        m_pkWrap->Begin(akRects[i].GetX1(), akRects[i].GetY1(), akRects[i].GetX2(), akRects[i].GetY2());
        m_pkWrap->FilledRect(0, 0, 16, 8);
        // Only LAST_REFRESH_OF_FRAME completes the frame and returns true.
        EXPECT_EQ(i == 2, m_pkWrap->Refresh(aeKinds[i])) << i;
    }
    // The frame has one buffer hand-over, but a display copy for each of the three rectangles.
    EXPECT_EQ(1u, m_pkEnv->m_aUpdates.size());
    EXPECT_EQ(3u, m_pkEnv->m_aRefreshed.size());
    // The display's copy leaves both buffers with the whole picture.
    EXPECT_EQ(m_aus0, m_aus1);
    // The 4 + 4 + 16 green pixels are the areas of the three rectangles.
    EXPECT_EQ(4u + 4u + 16u, static_cast<size_t>(std::count(m_aus1.begin(), m_aus1.end(), cusGreen)));
}

TEST_F(GorvWrapFixture, RefreshOfOtherKindsOrWithNothingInvalidatedTouchesNothing)
{
    m_pkWrap->Begin(0, 0, 4, 4);
    // These refresh kinds never act on their own.
    EXPECT_FALSE(m_pkWrap->Refresh(CGfxWrap::FORCED_REFRESH));
    EXPECT_FALSE(m_pkWrap->Refresh(CGfxWrap::FIRST_REFRESH_OF_FRAME));
    EXPECT_FALSE(m_pkWrap->Refresh(CGfxWrap::INTERMEDIATE_REFRESH));
    // A rectangle of zero size leaves nothing invalidated. Even SINGLE_REFRESH then does nothing,
    // and the buffers do not flip.
    m_pkWrap->SetInvalidatedRect(3, 3, 3, 3);
    EXPECT_FALSE(m_pkWrap->Refresh(CGfxWrap::SINGLE_REFRESH));
    EXPECT_EQ(0u, Screen()->GetActiveBuffer());
    EXPECT_TRUE(m_pkEnv->m_aUpdates.empty());
    EXPECT_EQ(0u, m_pkEnv->GetFrameCount());
}

TEST(GfxEnvHost, RefreshScreenCopiesClippedRectanglesFromTheShownBuffer)
{
    std::vector<uint16_t> aus0(8 * 4, 7), aus1(8 * 4, 0);
    CGfxEnvHost kEnv(8, 4, aus0.data(), aus1.data());
    // Before any buffers are handed over, there is nothing to copy.
    EXPECT_FALSE(kEnv.RefreshScreen(CGUIRect(0, 0, 8, 4))) << "nothing to copy between one buffer";
    // The render buffer is aus1 and the display buffer aus0. After EndOfRefresh, aus0 is shown,
    // and RefreshScreen copies from it into aus1.
    kEnv.UpdateLayerBuffers(0, aus1.data(), aus0.data(), 8, 4);
    kEnv.EndOfRefresh();
    EXPECT_EQ(aus0.data(), kEnv.GetShownBuffer());
    // The rectangle -3,2.5,2,100 is clipped to the 8 by 4 surface: columns 0 and 1, rows 2 and 3,
    // with 2.5 truncated to 2.
    EXPECT_TRUE(kEnv.RefreshScreen(CGUIRect(-3, 2.5f, 2, 100)));
    // A rectangle starting at x 9 lies beyond the 8 columns and copies nothing.
    EXPECT_FALSE(kEnv.RefreshScreen(CGUIRect(9, 0, 20, 4)));
    EXPECT_EQ(7u, aus1[2 * 8 + 0]);
    EXPECT_EQ(7u, aus1[3 * 8 + 1]);
    EXPECT_EQ(0u, aus1[3 * 8 + 2]);
    // Column 2 of row 3 and all of row 1 lie outside the copied area, so they keep 0.
    EXPECT_EQ(0u, aus1[1 * 8 + 0]);

    // Whole rows, which lie back to back, and nothing around them.
    for (size_t i = 0; i < aus0.size(); ++i)
        aus0[i] = static_cast<uint16_t>(100 + i);
    std::fill(aus1.begin(), aus1.end(), 0);
    // The rectangle -1,1,9,3 is clipped to rows 1 and 2 in full, which are the contiguous indices
    // 8 to 23.
    EXPECT_TRUE(kEnv.RefreshScreen(CGUIRect(-1, 1, 9, 3)));
    for (size_t i = 0; i < aus1.size(); ++i)
        EXPECT_EQ((i >= 8 && i < 24) ? 100 + i : 0u, aus1[i]) << "pixel " << i;
}

TEST(GfxWrapGorvLayers, ASecondLayerGetsItsScreenAndIsMergedIntoTheMainScreenAtTheRefresh)
{
    std::vector<uint16_t> aus0(16 * 8, 0), aus1(16 * 8, 0), ausLayer0(4 * 4, 0), ausLayer1(4 * 4, 0);
    // The main surface is 16 by 8, plus layer 7, a 4 by 4 RGB565 layer with two test-owned buffers
    // placed at 2,1.
    RecordingEnv kEnv(16, 8, aus0.data(), aus1.data());
    LayerConfiguration_t kLayer;
    kLayer.m_uiLayerID = 7;
    kLayer.m_ePixFormat = CGUICommonEnums::RGB_565;
    kLayer.m_uiNumBuffers = 2;
    kLayer.m_pkBuffers[0] = ausLayer0.data();
    kLayer.m_pkBuffers[1] = ausLayer1.data();
    kLayer.m_iXPos = 2;
    kLayer.m_iYPos = 1;
    kLayer.m_uiWidth = kLayer.m_uiPaddedWidth = kLayer.m_uiVisibleWidth = 4;
    kLayer.m_uiHeight = kLayer.m_uiVisibleHeight = 4;
    kLayer.m_bVisible = true;
    kLayer.m_bModified = true;
    ASSERT_TRUE(kEnv.AddLayer(kLayer));
    TestWrap* pkWrap = new TestWrap(&kEnv);
    // CreateScreen is called here directly. It yields a screen for the main layer and one for
    // layer 7.
    pkWrap->CreateScreen();
    ASSERT_EQ(2u, pkWrap->GetNumberOfScreens());
    const CGfxWrapGorv::ScreenConfig_t* pkEntry = pkWrap->GetScreenConfig(1);
    ASSERT_NE(nullptr, pkEntry->pkScreen);
    EXPECT_EQ(7u, pkEntry->uiID);
    EXPECT_EQ(ausLayer0.data(), pkEntry->pkScreen->GetBuffer(0)->GetData());

    // Targeting layer 7 makes that layer's screen the render bitmap.
    pkWrap->SetTargetLayer(7);
    EXPECT_EQ(static_cast<Gorv_Bitmap*>(pkEntry->pkScreen), pkWrap->GetRenderBitmap());
    pkWrap->SetInvalidatedRect(0, 0, 16, 8);
    pkEntry->pkScreen->Lock();
    // This fills the whole 4 by 4 layer with opaque red, given in ARGB.
    pkEntry->pkScreen->FillRect(4, 4, 0, 0, 0xFFFF0000, 0);
    pkEntry->pkScreen->Unlock(0, 0, 0, 0);
    pkWrap->SetTargetLayer(0);
    pkWrap->AddFrameRect(CGUIRect(0, 0, 16, 8));
    // The refresh merges layer 7 into the main picture at its position, so columns 2 to 5 and rows
    // 1 to 4 of aus0 turn red.
    EXPECT_TRUE(pkWrap->Refresh(CGfxWrap::SINGLE_REFRESH));
    // The layer went into the main picture just shown, at its position.
    EXPECT_EQ(0xF800, aus0[1 * 16 + 2]);
    EXPECT_EQ(0xF800, aus0[4 * 16 + 5]);
    // Pixel 1,1 lies left of the layer, and 5,5 lies below it.
    EXPECT_EQ(0u, aus0[1 * 16 + 1]);
    EXPECT_EQ(0u, aus0[5 * 16 + 5]);
    EXPECT_EQ(2u, kEnv.m_aUpdates.size()) << "both layers hand their buffers over";
    // After the flip, the new drawing buffer is locked again.
    EXPECT_TRUE(pkWrap->GetScreen()->GetActiveBitmap()->IsLocked());
    // The wrapper was created with new, outside any fixture, so the test deletes it.
    delete pkWrap;
}

TEST(GfxWrapGorvLayers, ALayerWithMoreBuffersThanItNamesGetsTheOthersAllocated)
{
    // A layer names two buffers at most. Its screen uses those it names and
    // gets the others from the library, never a pointer it was not given;
    // every buffer can be drawn and the wrapper frees what it allocated.
    std::vector<uint16_t> aus0(16 * 8, 0), aus1(16 * 8, 0), ausLayer0(4 * 4, 0), ausLayer1(4 * 4, 0);
    struct Case
    {
        const char* acWhat;
        void* pkBuffer0;
        void* pkBuffer1;
        Vok_UInt uiBuffers;
        Vok_UInt uiMade; // buffers the screen has
    } const akCases[] = {
        {"two named, three buffers", ausLayer0.data(), ausLayer1.data(), 3, 3},
        {"two named, five buffers", ausLayer0.data(), ausLayer1.data(), 5, 5},
        {"none named, three buffers", nullptr, nullptr, 3, 3},
        {"two named, nine buffers: the screen takes seven", ausLayer0.data(), ausLayer1.data(), 9, 7},
    };
    // Each case builds a fresh environment and wrapper.
    for (const Case& k : akCases)
    {
        RecordingEnv kEnv(16, 8, aus0.data(), aus1.data());
        LayerConfiguration_t kLayer;
        kLayer.m_uiLayerID = 7;
        kLayer.m_ePixFormat = CGUICommonEnums::RGB_565;
        kLayer.m_uiNumBuffers = k.uiBuffers;
        kLayer.m_pkBuffers[0] = k.pkBuffer0;
        kLayer.m_pkBuffers[1] = k.pkBuffer1;
        kLayer.m_uiWidth = kLayer.m_uiPaddedWidth = kLayer.m_uiVisibleWidth = 4;
        kLayer.m_uiHeight = kLayer.m_uiVisibleHeight = 4;
        ASSERT_TRUE(kEnv.AddLayer(kLayer));
        TestWrap* pkWrap = new TestWrap(&kEnv);
        pkWrap->CreateScreen();
        Gorv_Screen* pkScreen = pkWrap->GetScreenConfig(1)->pkScreen;
        ASSERT_NE(nullptr, pkScreen) << k.acWhat;
        ASSERT_EQ(k.uiMade, pkScreen->GetBufferCount()) << k.acWhat;
        std::vector<void*> apkData;
        for (Vok_UInt i = 0; i < k.uiMade; ++i)
        {
            void* pkData = pkScreen->GetBuffer(i)->GetData();
            EXPECT_NE(nullptr, pkData) << k.acWhat << ": buffer " << i;
            // Named buffers must be used as given, and only the cases that name them check this.
            if (i < 2 && k.pkBuffer0 != nullptr)
            {
                EXPECT_EQ(i == 0 ? k.pkBuffer0 : k.pkBuffer1, pkData) << k.acWhat << ": buffer " << i;
            }
            // No buffer pointer may repeat among the screen's buffers.
            EXPECT_EQ(apkData.end(), std::find(apkData.begin(), apkData.end(), pkData)) << k.acWhat;
            apkData.push_back(pkData);
        }
        // Each buffer in turn is drawn into whole.
        for (Vok_UInt i = 0; i < k.uiMade; ++i)
        {
            pkScreen->Lock();
            // Each buffer gets a different red level, 0x20 times its index plus one, over full
            // blue. Flip then moves drawing on, so each fill lands in its own buffer only if Flip
            // steps through every buffer in index order.
            pkScreen->FillRect(4, 4, 0, 0, 0xFF0000FFu | (0x20u * (i + 1)) << 16, 0);
            pkScreen->Unlock(0, 0, 0, 0);
            pkScreen->Flip(0);
        }
        for (Vok_UInt i = 0; i < k.uiMade; ++i)
        {
            const uint16_t* pus = static_cast<const uint16_t*>(apkData[i]);
            // The red level shifted down by 3 is RGB565's five-bit red, placed at bit 11. For i =
            // 0, 0x20 gives 4, so the expected word is 0x2000 | 0x1F = 0x201F.
            const uint16_t usExpected = static_cast<uint16_t>((0x20u * (i + 1)) >> 3 << 11 | 0x1F);
            EXPECT_EQ(usExpected, pus[0]) << k.acWhat << ": buffer " << i;
            // Pixels 0 and 15 are the first and last pixels of the 4 by 4 buffer.
            EXPECT_EQ(usExpected, pus[15]) << k.acWhat << ": buffer " << i;
        }
        // Deleting the wrapper releases the buffers it allocated for the layer.
        delete pkWrap;
    }
}
