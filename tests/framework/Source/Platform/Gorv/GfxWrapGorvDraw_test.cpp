// The graphics wrapper's drawing operations on an RGB565 screen: colour,
// clipping, filled rectangles.
#include "GorvWrapFixture.h"
#include "RecordingTarget.h"

using namespace gorvwraptest;

namespace
{
// RGB565 packs red into the top five bits, so 0xF800 is full red with no green or blue. Every
// opaque red fill should read back as exactly this value.
const uint16_t cusRed = 0xF800;

class GorvWrapDraw : public GorvWrapFixture
{
protected:
    // Each test gets a 40 by 30 screen, and all boxes and counts below are in its pixels.
    void SetUp() override { Make(40, 30); }
};
} // namespace

TEST_F(GorvWrapDraw, OpaqueFilledRectTruncatesToWholePixels)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    // The origin and the size are truncated, not the far corner. x 10.7 becomes 10 and the width
    // 20.2 becomes 20, giving columns 10 to 29. y 20.2 becomes 20 and the height 4.8 becomes 4,
    // giving rows 20 to 23 even though the bottom edge is 25.0.
    m_pkWrap->FilledRect(10.7f, 20.2f, 30.9f, 25.0f);
    EXPECT_EQ("10,20-29,23", BoxOf(cusRed));
    EXPECT_EQ(20u * 4u, CountOf(cusRed));
}

TEST_F(GorvWrapDraw, DegenerateOrInvisibleFillsDrawNothing)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    // The right edge lies left of the left edge. The next call has zero height, and the one after
    // lies wholly off-screen at huge coordinates, so none of the three may reach a pixel.
    m_pkWrap->FilledRect(20, 5, 10, 15);
    m_pkWrap->FilledRect(5, 15, 10, 15);
    m_pkWrap->FilledRect(-1e20f, -1e20f, -1e19f, 1e20f);
    // With alpha 0, even a full-screen fill changes nothing.
    m_pkWrap->SetForegroundColor(255, 0, 0, 0);
    m_pkWrap->FilledRect(0, 0, 40, 30);
    EXPECT_EQ(0u, CountOf(cusRed));
}

TEST_F(GorvWrapDraw, ColourReachesEveryScreenInItsEncoding)
{
    m_pkWrap->SetForegroundColor(0x12, 0x34, 0x56, 0x78);
    // The four channels are packed as alpha, red, green and blue, from the high byte down.
    EXPECT_EQ(0x78123456u, m_pkWrap->GetForegroundColor());
    // The screen receives the colour converted by its own ColorFromRGB, and the alpha travels
    // separately. An alpha under 255 switches blending on.
    EXPECT_EQ(Screen()->ColorFromRGB(0x12, 0x34, 0x56), Screen()->RenderState.GetUInt(Gorv_RenderState::COLOR1));
    EXPECT_EQ(0x78u, Screen()->RenderState.GetUInt(Gorv_RenderState::ALPHA));
    EXPECT_TRUE(Screen()->RenderState.GetBool(Gorv_RenderState::ALPHAENABLE));
}

TEST_F(GorvWrapDraw, ClipRectangleIsTheGuiClipInsideTheInvalidatedRectangleAndTheSurface)
{
    struct Case
    {
        CGUIRect kInvalid;
        CGUIRect kClip;
        const char* pcBox;
    };
    // In the first case the clip overhangs the surface on all sides but the top and is cut to
    // 0,10-39,29. In the second, the invalidated rectangle 5,5,20,20 is the tighter one. In the
    // third, the fractional corners are truncated (7.9 to 7, 9.5 to 9), so the last pixel is 6,8.
    const Case akCases[] = {
        {CGUIRect(0, 0, 40, 30), CGUIRect(-5, 10, 900, 500), "0,10-39,29"},
        {CGUIRect(5, 5, 20, 20), CGUIRect(0, 0, 40, 30), "5,5-19,19"},
        {CGUIRect(0, 0, 40, 30), CGUIRect(2.9f, 3.1f, 7.9f, 9.5f), "2,3-6,8"},
    };
    for (const Case& rkCase : akCases)
    {
        m_pkWrap->SetInvalidatedRect(rkCase.kInvalid.GetX1(), rkCase.kInvalid.GetY1(), rkCase.kInvalid.GetX2(),
                                     rkCase.kInvalid.GetY2());
        m_pkWrap->SetCliprect(rkCase.kClip);
        EXPECT_FALSE(m_pkWrap->IsClipEmpty());
        m_pkWrap->SetForegroundColor(255, 0, 0, 255);
        Screen()->Clear(0);
        // The fill covers the screen and beyond, so the red box is exactly the effective clip.
        m_pkWrap->FilledRect(-100, -100, 100, 100);
        EXPECT_EQ(rkCase.pcBox, BoxOf(cusRed)) << rkCase.pcBox;
    }
    ASSERT_FALSE(m_pkEnv->m_aClips.empty());
    // The wrapper cuts its clip to the surface, but the environment's record keeps the values
    // unclipped.
    EXPECT_EQ(-5.0f, m_pkEnv->m_aClips[0].GetX1()) << "the environment gets the rectangle as given";
    EXPECT_EQ(900.0f, m_pkEnv->m_aClips[0].GetX2());
}

TEST_F(GorvWrapDraw, EmptyClipDrawsNothingNotEvenThePixelAtTheOrigin)
{
    // The first two clips lie outside the invalidated rectangle 0,0,20,15. The third has both x
    // edges truncated to 3, so it has no width.
    const CGUIRect akEmpty[] = {CGUIRect(30, 20, 40, 30), CGUIRect(50, 0, 60, 10), CGUIRect(3.2f, 0, 3.9f, 10)};
    for (const CGUIRect& rkClip : akEmpty)
    {
        m_pkWrap->SetInvalidatedRect(0, 0, 20, 15);
        m_pkWrap->SetCliprect(rkClip);
        EXPECT_TRUE(m_pkWrap->IsClipEmpty());
        m_pkWrap->SetForegroundColor(255, 0, 0, 255);
        m_pkWrap->FilledRect(0, 0, 40, 30);
        EXPECT_EQ(0u, CountOf(cusRed)) << rkClip.GetX1();
    }
    // Every clip reaches the environment, whether it is empty or not.
    EXPECT_EQ(3u, m_pkEnv->m_aClips.size());
    m_pkWrap->SetCliprect(CGUIRect(0, 0, 2, 2));
    EXPECT_FALSE(m_pkWrap->IsClipEmpty());
    m_pkWrap->FilledRect(0, 0, 40, 30);
    // The clip 0,0,2,2 leaves a 2 by 2 square, which is four pixels.
    EXPECT_EQ(4u, CountOf(cusRed));
}

TEST_F(GorvWrapDraw, TranslucentFilledRectLeavesBlendingOnForTheShapesAfterIt)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(200, 100, 50, 128);
    ASSERT_TRUE(Screen()->RenderState.GetBool(Gorv_RenderState::ALPHAENABLE));
    m_pkWrap->FilledRect(0, 0, 10, 10);
    // Blending stays on after the fill, so later shapes in the same colour still blend.
    EXPECT_TRUE(Screen()->RenderState.GetBool(Gorv_RenderState::ALPHAENABLE));
    EXPECT_EQ(128u, Screen()->RenderState.GetUInt(Gorv_RenderState::ALPHA));
}

namespace
{
class GorvWrapDrawCalls : public GorvWrapDraw
{
protected:
    RecordingTarget& Record()
    {
        // The target is pointed at the screen before it replaces the render bitmap, and each test
        // calls Record only after setting up the colour and other state.
        m_kTarget.SetScreen(Screen());
        m_pkWrap->SetRenderBitmap(&m_kTarget);
        return m_kTarget;
    }
    RecordingTarget m_kTarget;
};
} // namespace

TEST_F(GorvWrapDrawCalls, TranslucentLinesScaleTheirChannelsByTheFadeAndSwitchBlendingOn)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(200, 100, 50, 128);
    Screen()->RenderState.Set(Gorv_RenderState::ALPHAENABLE, false);
    // A fade of 0.5 halves each channel: 200, 100 and 50 become 100, 50 and 25, packed as
    // 0x643219, which is the 6566425 in the recorded call. The alpha 128 is passed unchanged.
    m_pkWrap->SetGlobalAlphaFactor(0.5f);
    m_pkWrap->SetLineWidth(2.5f);
    RecordingTarget& rkTarget = Record();
    m_pkWrap->Line(1, 2, 30.5f, 4);
    ASSERT_EQ(1u, rkTarget.m_aCalls.size());
    EXPECT_EQ("DrawLine 1 2 30.5 4 128 6566425 65537 2.5 0", rkTarget.m_aCalls[0]) << "channels 100, 50, 25";
    // The line switched blending back on, after the test had turned it off above.
    EXPECT_TRUE(Screen()->RenderState.GetBool(Gorv_RenderState::ALPHAENABLE));
}

TEST_F(GorvWrapDrawCalls, RectIsFourLinesOnItsInnerEdge)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    RecordingTarget& rkTarget = Record();
    m_pkWrap->Rect(0, 0, 10, 10);
    // The box 0,0,10,10 is drawn through pixels 0 to 9, clockwise from the top left. 16711680 is
    // 0xFF0000, the red.
    const std::vector<std::string> aExpected = {
        "DrawLine 0 0 9 0 255 16711680 65537 1 0", "DrawLine 9 0 9 9 255 16711680 65537 1 0",
        "DrawLine 9 9 0 9 255 16711680 65537 1 0", "DrawLine 0 9 0 0 255 16711680 65537 1 0"};
    EXPECT_EQ(aExpected, rkTarget.m_aCalls);
}

TEST_F(GorvWrapDrawCalls, TranslucentFilledRectIsAPolygonInTheUnscaledColourBlendedByTheRenderState)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(200, 100, 50, 128);
    m_pkWrap->SetGlobalAlphaFactor(0.5f);
    RecordingTarget& rkTarget = Record();
    m_pkWrap->FilledRect(1.5f, 2, 11, 12.25f);
    ASSERT_EQ(1u, rkTarget.m_aCalls.size());
    // Here the colour 13132850 is 0xC86432, the unscaled 200, 100 and 50. The corners also keep
    // their fractions, unlike the whole pixels of the opaque fill.
    EXPECT_EQ("DrawPolygon 1.5 2 11 2 11 12.25 1.5 12.25 128 13132850 1", rkTarget.m_aCalls[0]);
}

TEST_F(GorvWrapDrawCalls, ANearlySquareFilledEllipseIsOneDot)
{
    m_pkWrap->Begin(0, 0, 40, 30);
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    RecordingTarget& rkTarget = Record();
    m_pkWrap->Ellipse(0, 0, 20, 20.5f, true);
    ASSERT_EQ(1u, rkTarget.m_aCalls.size());
    // The dot sits at the centre of the box, 10 and 10.25, with radius 10, which is half the
    // width.
    EXPECT_EQ("DrawDot 10 10.25 10 255 16711680 65536", rkTarget.m_aCalls[0]);
    m_pkWrap->SetForegroundColor(255, 0, 0, 0);
    m_pkWrap->Ellipse(0, 0, 20, 20, true);
    m_pkWrap->Line(0, 0, 20, 20);
    m_pkWrap->Rect(0, 0, 20, 20);
    // With alpha 0, the ellipse, line and rectangle add no calls.
    EXPECT_EQ(1u, rkTarget.m_aCalls.size()) << "a colour of alpha 0 draws nothing";
}
