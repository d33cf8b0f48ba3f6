/*
 * Tests of CGfxEnv's layer table, run through TestEnv, which passes the caller's buffers to the
 * base class and records each UpdateLayer call as a pair of layer ID and update kind. The tests
 * check the main layer built by the constructor, the buffer limit, and how duplicate IDs and
 * second main layers are refused. They also check the active-layer fallback, the visible size and
 * position, a layer following its connected GUI object, global alpha, and the null environment the
 * component manager creates. LogCapture checks warnings and errors by their exact text.
 */
#include <vector>

#include <gtest/gtest.h>

#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GfxEnv.h"
#include "GfxEnvNull.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

namespace
{

// An environment over caller buffers that records the layer updates it is
// told about.
class TestEnv : public CGfxEnv
{
public:
    TestEnv(unsigned int uiBufferCount, void** ppkBuffers)
        : CGfxEnv(SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, 800, 480, uiBufferCount, ppkBuffers, false)
    {
    }
    // Records instead of acting, so tests compare the order and kind of the updates.
    void UpdateLayer(const LayerConfiguration_t& rkLayer, LayerUpdate_t eUpdate) override
    {
        m_aUpdates.push_back(std::make_pair(rkLayer.m_uiLayerID, eUpdate));
    }

    std::vector<std::pair<unsigned int, LayerUpdate_t>> m_aUpdates;
};

// The visible size is set equal to the full size; every other field keeps its default.
LayerConfiguration_t Layer(unsigned int uiID, unsigned int uiWidth = 100, unsigned int uiHeight = 50)
{
    LayerConfiguration_t kLayer;
    kLayer.m_uiLayerID = uiID;
    kLayer.m_uiWidth = uiWidth;
    kLayer.m_uiHeight = uiHeight;
    kLayer.m_uiVisibleWidth = uiWidth;
    kLayer.m_uiVisibleHeight = uiHeight;
    return kLayer;
}

TEST(GfxEnvTest, ANewEnvironmentHasItsScreenAsMainLayer)
{
    // The arrays only supply addresses for the buffer pointers and are never read.
    unsigned short ausFront[4];
    unsigned short ausBack[4];
    void* apBuffers[2] = {ausFront, ausBack};
    TestEnv kEnv(2, apBuffers);

    ASSERT_EQ(1u, kEnv.GetNumberOfLayers());
    LayerConfiguration_t kMain;
    ASSERT_TRUE(kEnv.GetLayerConfig(0, kMain));
    EXPECT_EQ(0u, kMain.m_uiLayerID);
    EXPECT_TRUE(kMain.m_bMainLayer);
    EXPECT_TRUE(kMain.m_bVisible);
    EXPECT_FALSE(kMain.m_bCached);
    EXPECT_EQ(CGUICommonEnums::RGB_565, kMain.m_ePixFormat);
    EXPECT_EQ(800u, kMain.m_uiWidth);
    EXPECT_EQ(800u, kMain.m_uiPaddedWidth);
    EXPECT_EQ(800u, kMain.m_uiVisibleWidth);
    EXPECT_EQ(480u, kMain.m_uiVisibleHeight);
    EXPECT_EQ(2u, kMain.m_uiNumBuffers);
    EXPECT_EQ(static_cast<void*>(ausFront), kMain.m_pkBuffers[0]);
    EXPECT_EQ(static_cast<void*>(ausBack), kMain.m_pkBuffers[1]);
    EXPECT_EQ(255, kMain.m_ubAlpha);
    EXPECT_EQ(0, kEnv.GetMainLayerID());
    // RGB_565 gives 16 bits per pixel.
    EXPECT_EQ(16, kEnv.GetBPP());
    EXPECT_TRUE(kEnv.NeedsManualMerge());
    EXPECT_FALSE(kEnv.GetLayerConfig(1, kMain));
}

TEST(GfxEnvTest, MoreThanTwoBuffersAreRefused)
{
    zvtest::LogCapture kLog;
    unsigned short ausBuffers[3][4];
    void* apBuffers[3] = {ausBuffers[0], ausBuffers[1], ausBuffers[2]};
    // Three buffers throw with exactly one error logged, while the same array with a count of two
    // is accepted.
    EXPECT_THROW(TestEnv(3, apBuffers), CGUIException);
    EXPECT_EQ(1u, kLog.CountLevel("ERROR: ")) << kLog.All();
    EXPECT_NO_THROW(TestEnv(2, apBuffers));
}

TEST(GfxEnvTest, DuplicateIdsAndSecondMainLayersAreRefusedWithWarnings)
{
    zvtest::LogCapture kLog;
    TestEnv kEnv(1, nullptr);
    EXPECT_TRUE(kEnv.AddLayer(Layer(7)));
    EXPECT_FALSE(kEnv.AddLayer(Layer(7)));
    EXPECT_TRUE(kLog.Contains(
        "WARNING: CGfxEnv::AddLayer: Another Layer with ID (7) is already configured! Layer will not be added.\n"))
        << kLog.All();
    // The main layer plus layer 7; the duplicate was not added.
    EXPECT_EQ(2u, kEnv.GetNumberOfLayers());

    LayerConfiguration_t kSecondMain = Layer(9);
    kSecondMain.m_bMainLayer = true;
    // The second main layer is appended, but its main flag is ignored: the main layer stays 0 and
    // layer 9 sits at index 2.
    EXPECT_TRUE(kEnv.AddLayer(kSecondMain)) << "appended all the same";
    EXPECT_TRUE(kLog.Contains(
        "WARNING: CGfxEnv::SetMainLayer: Another Layer with ID (0) has been defined as main-layer. ignoring change\n"))
        << kLog.All();
    EXPECT_EQ(3u, kEnv.GetNumberOfLayers());
    EXPECT_EQ(0, kEnv.GetMainLayerID());
    unsigned int uiIndex = 0;
    EXPECT_TRUE(kEnv.GetLayerIndexForID(9, uiIndex));
    EXPECT_EQ(2u, uiIndex);
}

TEST(GfxEnvTest, SwitchingTheActiveLayerFallsBackToTheMainLayer)
{
    TestEnv kEnv(1, nullptr);
    kEnv.AddLayer(Layer(4));
    EXPECT_FALSE(kEnv.SetActiveLayerID(4, true)) << "no graphics wrapper yet";

    zvtest::RecordingGfxWrap kWrap;
    kEnv.SetGfxWrap(&kWrap);
    EXPECT_TRUE(kEnv.SetActiveLayerID(4, true));
    EXPECT_EQ(4u, kEnv.GetActiveLayerID());
    LayerConfiguration_t kLayer;
    kEnv.GetLayerConfigForID(4, kLayer);
    EXPECT_TRUE(kLayer.m_bModified);

    // The fallback to the main layer still marks it modified.
    EXPECT_FALSE(kEnv.SetActiveLayerID(99, true)) << "unknown: the main layer is selected, the result is false";
    EXPECT_EQ(0u, kEnv.GetActiveLayerID());
    kEnv.GetLayerConfigForID(0, kLayer);
    EXPECT_TRUE(kLayer.m_bModified);

    kEnv.AddLayer(Layer(5));
    // The first switch passes false and the second is refused as already active, so layer 5 is
    // never marked modified.
    EXPECT_TRUE(kEnv.SetActiveLayerID(5, false));
    EXPECT_FALSE(kEnv.SetActiveLayerID(5, true)) << "already active";
    kEnv.GetLayerConfigForID(5, kLayer);
    EXPECT_FALSE(kLayer.m_bModified) << "a refused switch marks nothing";
}

TEST(GfxEnvTest, VisibilityAndShownPartOfALayer)
{
    TestEnv kEnv(1, nullptr);
    kEnv.AddLayer(Layer(3, 100, 50));

    // The main layer's visibility can't be set. Layer() leaves a layer hidden, so hiding it again
    // changes nothing and records no update.
    EXPECT_FALSE(kEnv.SetLayerVisible(0, false)) << "the main layer";
    EXPECT_FALSE(kEnv.SetLayerVisible(3, false)) << "already hidden";
    EXPECT_TRUE(kEnv.m_aUpdates.empty());
    EXPECT_TRUE(kEnv.SetLayerVisible(3, true));

    // Each accepted call records one LU_CLIPRECT even when part of the value is kept. A width of
    // 120 exceeds the layer's 100 and x = -5 is negative, so both keep their old values. The
    // height 40 and y = 8 are applied.
    EXPECT_TRUE(kEnv.SetLayerVisibleSize(3, 120, 40));
    EXPECT_TRUE(kEnv.SetLayerVisiblePos(3, -5, 8));
    // An unknown ID is refused and records nothing.
    EXPECT_FALSE(kEnv.SetLayerVisibleSize(42, 10, 10));

    LayerConfiguration_t kLayer;
    kEnv.GetLayerConfigForID(3, kLayer);
    EXPECT_TRUE(kLayer.m_bVisible);
    EXPECT_EQ(100u, kLayer.m_uiVisibleWidth) << "wider than the layer: kept";
    EXPECT_EQ(40u, kLayer.m_uiVisibleHeight);
    EXPECT_EQ(0, kLayer.m_iVisibleXPos) << "negative: kept";
    EXPECT_EQ(8, kLayer.m_iVisibleYPos);
    const std::vector<std::pair<unsigned int, LayerUpdate_t>> aExpected = {
        {3, LU_VISIBILITY}, {3, LU_CLIPRECT}, {3, LU_CLIPRECT}};
    EXPECT_EQ(aExpected, kEnv.m_aUpdates);
}

TEST(GfxEnvTest, ALayerFollowsTheDrawnPositionOfItsOneConnectedObject)
{
    zvtest::LogCapture kLog;
    zvtest::RecordingGfxWrap kWrap;
    TestEnv kEnv(1, nullptr);
    kEnv.AddLayer(Layer(3));
    CGUICompositeObject kParent(nullptr, 100.5f, 20.0f, 300.0f, 200.0f);
    // Parent at (100.5, 20) plus child at (12.7, 30.2) gives (113.2, 50.2), stored truncated as
    // (113, 50).
    CGUIObject* pkFirst = new CGUIObject(&kParent, 12.7f, 30.2f, 10.0f, 10.0f);
    CGUIObject* pkSecond = new CGUIObject(&kParent, 50.0f, 60.0f, 10.0f, 10.0f);
    kParent.UpdateInvalidation();

    kEnv.SetObjectForLayerID(0, pkFirst);  // the main layer: ignored
    kEnv.SetObjectForLayerID(42, pkFirst); // unknown: ignored
    kEnv.SetObjectForLayerID(3, pkFirst);
    // A layer keeps its first object; a second one is refused with one error.
    kEnv.SetObjectForLayerID(3, pkSecond);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGfxEnv::SetObjectForLayerID: already registered object for layer-id: 3\n"))
        << kLog.All();

    kEnv.UpdateLayerPositions();
    LayerConfiguration_t kLayer;
    kEnv.GetLayerConfigForID(3, kLayer);
    EXPECT_EQ(pkFirst, kLayer.m_pkConnectedObject) << "the first object stays";
    EXPECT_EQ(113, kLayer.m_iXPos) << "100.5 + 12.7, truncated";
    EXPECT_EQ(50, kLayer.m_iYPos);
    kEnv.GetLayerConfigForID(0, kLayer);
    EXPECT_EQ(0, kLayer.m_iXPos);
    EXPECT_EQ(nullptr, kLayer.m_pkConnectedObject);

    // Setting nullptr frees the layer, so pkSecond at 100.5 + 50 = 150.5 connects and is stored as
    // 150.
    kEnv.SetObjectForLayerID(3, nullptr);
    kEnv.SetObjectForLayerID(3, pkSecond);
    kEnv.UpdateLayerPositions();
    kEnv.GetLayerConfigForID(3, kLayer);
    EXPECT_EQ(150, kLayer.m_iXPos) << "disconnected, then the second object";
    EXPECT_EQ(1u, kLog.CountLevel("ERROR: "));
}

TEST(GfxEnvTest, GlobalAlphaScalesALayersOpacity)
{
    TestEnv kEnv(1, nullptr);
    // With no global alpha set, a value passes through unchanged. With 128 the expected values
    // match alpha × 128 / 255 truncated: 255 gives 128, 128 gives 64.25, so 64, and 1 gives 0.
    EXPECT_EQ(200, kEnv.ApplyGlobalAlpha(200));
    kEnv.SetGlobalAlpha(128);
    EXPECT_EQ(128, kEnv.ApplyGlobalAlpha(255));
    EXPECT_EQ(64, kEnv.ApplyGlobalAlpha(128));
    EXPECT_EQ(0, kEnv.ApplyGlobalAlpha(1));
}

TEST(GfxEnvTest, WithoutARegisteredEnvironmentTheManagerMakesANullOne)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Removes any registered environment, so GetGfxEnv must create the null one: zero size, one
    // layer, and the same instance on each call.
    rkManager.DeleteGfxEnv();
    CGfxEnv& rkEnv = rkManager.GetGfxEnv();
    EXPECT_TRUE(rkEnv.IsNull());
    EXPECT_EQ(0u, rkEnv.GetWidth());
    EXPECT_EQ(0u, rkEnv.GetHeight());
    EXPECT_EQ(1u, rkEnv.GetNumberOfLayers());
    EXPECT_EQ(&rkEnv, &rkManager.GetGfxEnv()) << "the same one every time";
    // Deleting the null instance leaves the manager without any environment.
    CGfxEnv::DeleteInstance();
    EXPECT_FALSE(rkManager.HasGfxEnv());
}

} // namespace
