/*
 * Tests the base bitmap plane through a subclass that sets the used texture fraction directly. The
 * fixture makes an 800 by 480 recording graphics wrapper and a 100 by 50 parent object for the
 * planes. The tests cover 2D placement and its one-to-one depth, which edge or centre stays put
 * when the size changes, how corner texture coordinates relate to the used fraction, and the log
 * output for a zero size and for drawing the base.
 */
#include <gtest/gtest.h>

#include "GUIBitmapPlane.h"
#include "GUIObject.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

namespace
{

// The base plane, made directly, with its used texture fraction open to the
// test.
class TestPlane : public CGUIBitmapPlane
{
public:
    TestPlane(const CGUIObject& rkParent, float vWidth, float vHeight) : CGUIBitmapPlane(1, rkParent, vWidth, vHeight)
    {
    }
    ~TestPlane() override {}
    // Writes the protected fractions directly, so the coordinate getters can be tested without
    // loading a texture.
    void SetUsed(float vU, float vV)
    {
        m_vTexUsedU = vU;
        m_vTexUsedV = vV;
    }
};

class BitmapPlaneTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the wrapper exists before the parent and before
    // any plane.
    BitmapPlaneTest() : m_kWrap(800, 480), m_kParent()
    {
        m_kParent.SetWidth(100);
        m_kParent.SetHeight(50);
    }

    zvtest::RecordingGfxWrap m_kWrap;
    CGUIObject m_kParent;
};

TEST_F(BitmapPlaneTest, A2DPositionIsTheLeftAndTopEdgeAtOneToOneScale)
{
    TestPlane kPlane(m_kParent, 100, 50);
    kPlane.SetPos2D(0, 0);
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetXPos2D());
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetYPos2D());
    // 857.8 is the half width of 400 pixels over tan(25°), about 0.4663, which is half the 50
    // degree angle.
    EXPECT_NEAR(857.8f, kPlane.GetZPos(), 0.05f) << "the 1:1 distance for 50 degrees and 800 pixels";
    EXPECT_FLOAT_EQ(kPlane.Get2DPlaneDistance(), kPlane.GetZPos());

    kPlane.SetPos2D(10, 4);
    // With false the left edge stays at 10 and the width shrinks to the right.
    kPlane.SetWidth(50, false);
    EXPECT_FLOAT_EQ(10.0f, kPlane.GetXPos2D()) << "the left edge stays";
    kPlane.SetHeight(20, true);
    // Centre kept: the old centre is 4 + 50 / 2 = 29, so the new top is 29 - 20 / 2 = 19.
    EXPECT_FLOAT_EQ(19.0f, kPlane.GetYPos2D()) << "the centre stays";

    TestPlane kCentred(m_kParent, 100, 50);
    kCentred.SetPos2D(10, 0);
    kCentred.SetWidth(50, true);
    // Centre kept: 10 + 100 / 2 = 60, and 60 - 50 / 2 = 35.
    EXPECT_FLOAT_EQ(35.0f, kCentred.GetXPos2D());
}

TEST_F(BitmapPlaneTest, CornerCoordinatesAreStoredScaledByTheUsedTexture)
{
    TestPlane kPlane(m_kParent, 100, 50);
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetTopLeftU());
    EXPECT_FLOAT_EQ(1.0f, kPlane.GetBottomLeftV());
    EXPECT_FLOAT_EQ(1.0f, kPlane.GetBottomRightU());
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetTopRightV());

    // With a used fraction set, a coordinate reads back as it was written.
    kPlane.SetUsed(0.25f, 0.5f);
    kPlane.SetTopLeftU(0.5f);
    kPlane.SetBottomRightV(0.75f);
    EXPECT_FLOAT_EQ(0.5f, kPlane.GetTopLeftU());
    EXPECT_FLOAT_EQ(0.75f, kPlane.GetBottomRightV());

    // A zero fraction makes each coordinate read 0, including TopRightU, which the test never set.
    kPlane.SetUsed(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetTopLeftU());
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetBottomRightV());
    EXPECT_FLOAT_EQ(0.0f, kPlane.GetTopRightU());
}

TEST_F(BitmapPlaneTest, TheBaseWarnsOfAnEmptySizeAndCannotDraw)
{
    zvtest::LogCapture kLog;
    // A zero width logs one warning; drawing the base logs one error, and no other error appears.
    TestPlane kPlane(m_kParent, 0, 50);
    EXPECT_EQ(1u, kLog.Count("WARNING: CGUIBitmapPlane: Width or Height == 0\n")) << kLog.All();
    EXPECT_FALSE(kPlane.DoDraw());
    EXPECT_EQ(1u, kLog.Count("DoDraw of an CGUIBaseBitmap has been called!")) << kLog.All();
    EXPECT_EQ(1u, kLog.CountLevel("ERROR: "));
}

} // namespace
