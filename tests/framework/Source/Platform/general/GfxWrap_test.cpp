/*
 * Tests of the graphics wrapper, run through a recording wrapper whose Calls() gives each drawing
 * and redraw step as a text line and whose CallsOf() gives only the lines of one kind. A test
 * invalidates rectangles or issues drawing calls, may run RedrawGUI, then compares the recorded
 * lines with the expected ones. Pending() reads the wrapper's list of invalidated rectangles in
 * list order. TEST_F tests get a fresh fixture wrapper each; the TEST tests build their own
 * subclass, which either adds drawing-time invalidation or exposes the image-table calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GUIComponentManager.h"
#include "GUIImageData.h"
#include "GUINinePatch.h"
#include "GUIObject.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

namespace
{

typedef std::vector<std::string> Lines;

// Each coordinate is truncated to int, so 10.7 prints as "10"; the expectations compare these
// strings exactly.
std::string RectText(const CGUIRect& rkRect)
{
    return std::to_string(static_cast<int>(rkRect.GetX1())) + " " + std::to_string(static_cast<int>(rkRect.GetY1())) +
           " " + std::to_string(static_cast<int>(rkRect.GetX2())) + " " +
           std::to_string(static_cast<int>(rkRect.GetY2()));
}

// A wrapper whose tree drawing invalidates another area, as an object that
// changes while it is drawn does.
class InvalidatingWrap : public zvtest::RecordingGfxWrap
{
protected:
    void StartHandleDraw(const CGUIRect& crkClipRect) override
    {
        RecordingGfxWrap::StartHandleDraw(crkClipRect);
        // The rectangle is invalidated while a redraw is running, which the test at the end of the
        // redraw tests checks is dropped rather than queued.
        InvalidateRect(CGUIRect(300.0f, 300.0f, 310.0f, 310.0f));
    }
};

class GfxWrapTest : public ::testing::Test
{
protected:
    // The strings follow the list from its beginning, so the expected order matters: a rectangle
    // grown by merging can end up after one that was added later.
    Lines Pending() const
    {
        Lines aRects;
        for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = m_kWrap.GetInvalidatedRectList().GetBegin();
             kIter.IsValid(); ++kIter)
        {
            aRects.push_back(RectText(*kIter));
        }
        return aRects;
    }

    zvtest::RecordingGfxWrap m_kWrap;
};

TEST_F(GfxWrapTest, InvalidatedRectanglesAreMergedIntoANonOverlappingList)
{
    struct Case
    {
        const char* pcWhat;
        std::vector<CGUIRect> akRects;
        Lines aExpected;
    };
    // Case one: A and B overlap, giving 0 0 15 15; C misses both A and B but overlaps their union,
    // so it widens the union to 0 0 20 15. Case three: the fourth rectangle joins the first (0 0
    // 22 10), and that result then overlaps the second, giving 0 0 30 10, which is listed after 40
    // 40 50 50.
    const Case akCases[] = {
        {"C overlaps only the union of A and B",
         {CGUIRect(0, 0, 10, 10), CGUIRect(5, 5, 15, 15), CGUIRect(12, 0, 20, 4)},
         {"0 0 20 15"}},
        {"rectangles sharing an edge stay apart", {CGUIRect(0, 0, 10, 10), CGUIRect(10, 0, 20, 10)},
         {"0 0 10 10", "10 0 20 10"}},
        {"a grown rectangle is checked against the others again",
         {CGUIRect(0, 0, 10, 10), CGUIRect(20, 0, 30, 10), CGUIRect(40, 40, 50, 50), CGUIRect(8, 0, 22, 5)},
         {"40 40 50 50", "0 0 30 10"}},
        {"empty rectangles are ignored", {CGUIRect(5, 5, 5, 20), CGUIRect(9, 9, 3, 3), CGUIRect()}, {}},
        {"a contained rectangle changes nothing", {CGUIRect(0, 0, 100, 100), CGUIRect(10, 10, 20, 20)},
         {"0 0 100 100"}},
    };
    for (const Case& rkCase : akCases)
    {
        for (const CGUIRect& rkRect : rkCase.akRects)
        {
            m_kWrap.InvalidateRect(rkRect);
        }
        EXPECT_EQ(rkCase.aExpected, Pending()) << rkCase.pcWhat;
        // The redraw empties the list, so each case starts with nothing pending.
        m_kWrap.RedrawGUI();
    }
}

TEST_F(GfxWrapTest, EachRectangleIsDrawnOnceWithItsKindOfRefresh)
{
    m_kWrap.InvalidateRect(CGUIRect(0, 0, 10, 10));
    m_kWrap.InvalidateRect(CGUIRect(50, 0, 60, 10));
    m_kWrap.InvalidateRect(CGUIRect(100, 0, 110, 10));
    m_kWrap.RedrawGUI();
    // With three rectangles the expected refresh kinds are 1, 2 and 3 by position; a lone
    // rectangle expects 0 (second pass).
    EXPECT_EQ((Lines{"StartRedraw", "Draw 0 0 10 10", "Refresh 1", "Draw 50 0 60 10", "Refresh 2",
                     "Draw 100 0 110 10", "Refresh 3", "EndRedraw"}),
              m_kWrap.Calls());
    EXPECT_TRUE(Pending().empty());

    m_kWrap.ClearCalls();
    m_kWrap.InvalidateRect(CGUIRect(0, 0, 10, 10));
    m_kWrap.RedrawGUI();
    EXPECT_EQ((Lines{"StartRedraw", "Draw 0 0 10 10", "Refresh 0", "EndRedraw"}), m_kWrap.Calls());

    // A pass with nothing pending still brackets with StartRedraw and EndRedraw; a second empty
    // pass shows nothing was left over.
    for (int iEmptyPass = 0; iEmptyPass < 2; ++iEmptyPass)
    {
        m_kWrap.ClearCalls();
        m_kWrap.RedrawGUI();
        EXPECT_EQ((Lines{"StartRedraw", "EndRedraw"}), m_kWrap.Calls()) << "empty pass " << iEmptyPass;
    }
}

TEST_F(GfxWrapTest, ClippingIsLimitedToTheRectangleBeingDrawn)
{
    m_kWrap.SetInvalidatedRect(10, 10, 50, 50);
    m_kWrap.SetCliprect(CGUIRect(0, 20, 30, 100));
    CGUIRect kClip;
    m_kWrap.GetCliprect(kClip);
    // The clip is cut to the invalidated rectangle: x1 = max(0, 10), y1 = max(20, 10), x2 =
    // min(30, 50), y2 = min(100, 50).
    EXPECT_EQ("10 20 30 50", RectText(kClip));
    EXPECT_TRUE(kClip.IsComprehensive());
    // 60..70 lies wholly outside 10..50, so the cut leaves no comprehensive rectangle.
    m_kWrap.SetCliprect(CGUIRect(60, 60, 70, 70));
    m_kWrap.GetCliprect(kClip);
    EXPECT_FALSE(kClip.IsComprehensive());
}

TEST(GfxWrapRedrawTest, WhatIsInvalidatedWhileDrawingIsDropped)
{
    InvalidatingWrap kWrap;
    kWrap.InvalidateRect(CGUIRect(0, 0, 10, 10));
    kWrap.RedrawGUI();
    EXPECT_TRUE(kWrap.GetInvalidatedRectList().IsEmpty());
    EXPECT_FALSE(kWrap.IsCurrentlyRedrawing());
    kWrap.InvalidateRect(CGUIRect(0, 0, 10, 10));
    // Once IsCurrentlyRedrawing is false again, the same invalidation is kept.
    EXPECT_EQ(1u, kWrap.GetInvalidatedRectList().GetQuantity()) << "outside the redraw it counts again";
}

TEST_F(GfxWrapTest, FlipModeRedrawsLastPassesRectanglesOnce)
{
    m_kWrap.SetDoubleBufferingEnforcesFlipping(true);
    m_kWrap.InvalidateRect(CGUIRect(0, 0, 10, 10));
    m_kWrap.RedrawGUI();
    m_kWrap.ClearCalls();
    m_kWrap.InvalidateRect(CGUIRect(50, 50, 60, 60));
    m_kWrap.RedrawGUI();
    // In flip mode a pass draws its new rectangle and then the previous pass's rectangles; the
    // third pass repeats only 50 50 60 60, and the fourth draws nothing.
    EXPECT_EQ((Lines{"Draw 50 50 60 60", "Draw 0 0 10 10"}), m_kWrap.CallsOf("Draw"));
    m_kWrap.ClearCalls();
    m_kWrap.RedrawGUI();
    EXPECT_EQ((Lines{"Draw 50 50 60 60"}), m_kWrap.CallsOf("Draw")) << "the other buffer missed only this one";
    m_kWrap.ClearCalls();
    m_kWrap.RedrawGUI();
    EXPECT_TRUE(m_kWrap.CallsOf("Draw").empty());
}

TEST_F(GfxWrapTest, AForcedRefreshComesFirstAndOnce)
{
    m_kWrap.ForceRefresh();
    m_kWrap.RedrawGUI();
    // The forced refresh is issued before StartRedraw, and the next redraw issues no refresh at
    // all.
    EXPECT_EQ((Lines{"Refresh 4", "StartRedraw", "EndRedraw"}), m_kWrap.Calls());
    m_kWrap.ClearCalls();
    m_kWrap.RedrawGUI();
    EXPECT_TRUE(m_kWrap.CallsOf("Refresh").empty());
}

TEST_F(GfxWrapTest, DrawingCallsCarryTheRenderingOffsetAndTheGlobalAlpha)
{
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    m_kWrap.AddImage(eImage, 30, 20);
    m_kWrap.SetRenderingOffset(10, 20);
    m_kWrap.FilledRect(CGUIRect(1, 2, 3, 4));
    m_kWrap.BlitImg(eImage, 5, 6);
    m_kWrap.SetGlobalAlpha(128);
    m_kWrap.BlitImgExt(eImage, 0, 0, 10, 50, false, 255);
    m_kWrap.SetForegroundColor(0x80FF0000u);
    // Offset (10, 20) moves FilledRect 1 2 3 4 to 11 22 13 24 and the blit target 5 6 to 15 26.
    // The requested 10 x 50 appears as 10 x 20, the image's height, and alpha 255 becomes 128 at
    // global alpha 128.
    EXPECT_EQ((Lines{"FilledRect 11 22 13 24", "Blit 1 0 0 30 20 15 26 30 20 255", "Blit 1 0 0 10 20 10 20 10 20 128"}),
              m_kWrap.Calls());
    // The foreground color's alpha byte is scaled by the global alpha as well.
    EXPECT_EQ(0x40FF0000u, m_kWrap.GetForegroundColor()) << "alpha 0x80 at half opacity";
}

TEST_F(GfxWrapTest, ImageIdsAreCheckedBeforeDrawing)
{
    zvtest::LogCapture kLog;
    // DUMMY_IMAGE and a legal but unloaded ID draw nothing and log nothing.
    m_kWrap.BlitImg(DUMMY_IMAGE, 0, 0);
    m_kWrap.BlitImg(static_cast<ImageResource_t>(2), 0, 0); // legal, not loaded
    EXPECT_TRUE(kLog.Lines().empty()) << kLog.All();
    EXPECT_TRUE(m_kWrap.Calls().empty());

    m_kWrap.BlitImg(IMG_START_TAG, 0, 0);
    m_kWrap.GetImgWidth(static_cast<ImageResource_t>(4)); // 81 images: -77 .. 3
    EXPECT_TRUE(m_kWrap.Calls().empty());
    // IMG_START_TAG gives ID -78, which lies below the range -77..3. The one BlitImg call logs
    // through GetImgWidth, GetImgHeight and BlitImgExt, and the GetImgWidth(4) call adds the
    // fourth ERROR line.
    EXPECT_EQ(1u, kLog.Count("CGfxWrap::GetImgWidth: Illegal image ID (-78) supplied.\n")) << kLog.All();
    EXPECT_EQ(1u, kLog.Count("CGfxWrap::GetImgHeight: Illegal image ID (-78) supplied.\n"));
    EXPECT_EQ(1u, kLog.Count("CGfxWrap::BlitImgExt: Illegal image ID (-78) supplied.\n"));
    EXPECT_EQ(1u, kLog.Count("CGfxWrap::GetImgWidth: Illegal image ID (4) supplied.\n"));
    EXPECT_EQ(4u, kLog.CountLevel("ERROR: "));
}

TEST_F(GfxWrapTest, AGlyphIsCopiedIntoTheImageDataWhichOwnsTheCopy)
{
    unsigned char aubGlyph[7] = {1, 2, 3, 4, 5, 6, 7};
    CGUIImageData kData;
    // Width 3 by height 2 copies 6 bytes of the 7; changing the source afterwards leaves the copy
    // unchanged.
    m_kWrap.LoadGlyphData(&kData, 3, 2, aubGlyph);
    ASSERT_NE(nullptr, kData.GetData());
    EXPECT_NE(aubGlyph, kData.GetData());
    aubGlyph[0] = 9;
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3, 4, 5, 6}),
              std::vector<unsigned char>(kData.GetData(), kData.GetData() + 6));
}

TEST_F(GfxWrapTest, NinePatchSplitsTheImageIntoPartBlits)
{
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    m_kWrap.AddImage(eImage, 30, 30);
    struct Case
    {
        const char* pcWhat;
        CGUIRect kRect;
        CGUINinePatch kBorders;
        Lines aBlits;
    };
    // Image 30 x 30 with borders of 10. For 100 x 50, each row is blitted left, right, then
    // middle, with the middle stretched to 100 - 20 = 80 wide and the middle row to 50 - 20 = 30
    // high. A target smaller than the image gives one stretched blit. A target lower than the
    // image gives one row spanning the full source height of 30. In the last case the second
    // border is cut to the 5 pixels the first border's 25 leaves.
    const Case akCases[] = {
        {"nine parts", CGUIRect(0, 0, 100, 50), CGUINinePatch(10, 10, 10, 10),
         {"Blit 1 0 0 10 10 0 0 10 10 255", "Blit 1 20 0 10 10 90 0 10 10 255", "Blit 1 10 0 10 10 10 0 80 10 255",
          "Blit 1 0 10 10 10 0 10 10 30 255", "Blit 1 20 10 10 10 90 10 10 30 255",
          "Blit 1 10 10 10 10 10 10 80 30 255", "Blit 1 0 20 10 10 0 40 10 10 255",
          "Blit 1 20 20 10 10 90 40 10 10 255", "Blit 1 10 20 10 10 10 40 80 10 255"}},
        {"a target smaller than the image: one stretched blit", CGUIRect(0, 0, 20, 20), CGUINinePatch(10, 10, 10, 10),
         {"Blit 1 0 0 30 30 0 0 20 20 255"}},
        {"a low target: one row over the whole height", CGUIRect(0, 0, 100, 20), CGUINinePatch(10, 10, 10, 10),
         {"Blit 1 0 0 10 30 0 0 10 20 255", "Blit 1 20 0 10 30 90 0 10 20 255", "Blit 1 10 0 10 30 10 0 80 20 255"}},
        {"borders larger than the image are cut", CGUIRect(0, 0, 100, 20), CGUINinePatch(0, 0, 25, 20),
         {"Blit 1 0 0 25 30 0 0 25 20 255", "Blit 1 25 0 5 30 95 0 5 20 255"}},
    };
    for (const Case& rkCase : akCases)
    {
        m_kWrap.ClearCalls();
        m_kWrap.BlitImgNinePatch(eImage, rkCase.kRect, rkCase.kBorders, 255);
        EXPECT_EQ(rkCase.aBlits, m_kWrap.Calls()) << rkCase.pcWhat;
    }
    m_kWrap.ClearCalls();
    // A nine-patch of DUMMY_IMAGE blits nothing.
    m_kWrap.BlitImgNinePatch(DUMMY_IMAGE, CGUIRect(0, 0, 100, 50), CGUINinePatch(1, 1, 1, 1), 255);
    EXPECT_TRUE(m_kWrap.Calls().empty());
}

TEST_F(GfxWrapTest, BitmapPlaneIdsAreReusedLowestFirst)
{
    zvtest::LogCapture kLog;
    CGUIObject kOwner;
    // Plane IDs start at 1. After 1 and 3 are deleted, the next creations take 1 and then 3,
    // lowest free first.
    EXPECT_EQ(1u, m_kWrap.CreateBitmapPlane(kOwner, 10, 10));
    EXPECT_EQ(2u, m_kWrap.CreateBitmapPlane(kOwner, 10, 10));
    EXPECT_EQ(3u, m_kWrap.CreateBitmapPlane(kOwner, 10, 10));
    m_kWrap.DeleteBitmapPlane(1);
    m_kWrap.DeleteBitmapPlane(3);
    EXPECT_EQ(1u, m_kWrap.CreateBitmapPlane(kOwner, 10, 10));
    EXPECT_EQ(3u, m_kWrap.CreateBitmapPlane(kOwner, 10, 10));
    EXPECT_EQ(2u, m_kWrap.GetBitmapPlane(2).GetID());
    EXPECT_TRUE(kLog.Lines().empty()) << kLog.All();

    // ID 0 returns the dummy plane with a warning; a missing ID such as 9 also returns the dummy
    // plane, with one ERROR line.
    EXPECT_EQ(0u, m_kWrap.GetBitmapPlane(0).GetID());
    EXPECT_TRUE(kLog.Contains(
        "WARNING: CGfxWrap::GetBitmapPlane: You accessed the dummy bitmap-plane, was this really intended?\n"));
    EXPECT_EQ(0u, m_kWrap.GetBitmapPlane(9).GetID());
    EXPECT_EQ(1u, kLog.Count("ERROR: CGfxWrap::GetBitmapPlane: You tried to access a bitmap-plane that does not exist\n"))
        << kLog.All();

    // Deleting by owner removes all planes made for kOwner, so ID 2 falls back to the dummy.
    m_kWrap.DeleteBitmapPlanes(&kOwner);
    EXPECT_EQ(0u, m_kWrap.GetBitmapPlane(2).GetID());
}

TEST_F(GfxWrapTest, DrawingGoesToAPlaneAndBackToTheScreen)
{
    zvtest::LogCapture kLog;
    // Plane 0 means the screen, so asking for it while already on the screen returns false and
    // logs the DrawToScreen warning.
    EXPECT_FALSE(m_kWrap.DrawToBitmap(0));
    EXPECT_TRUE(kLog.Contains("WARNING: CGfxWrap::DrawToScreen: You are already drawing to the screen!\n"))
        << kLog.All();

    CGUIObject kOwner;
    const GUIBitmapPlaneID_t uiPlane = m_kWrap.CreateBitmapPlane(kOwner, 40, 30);
    m_kWrap.SetInvalidatedRect(100, 100, 200, 200);
    m_kWrap.SetCliprect(CGUIRect(120, 120, 150, 150));
    EXPECT_TRUE(m_kWrap.DrawToBitmap(uiPlane));
    EXPECT_EQ(uiPlane, m_kWrap.GetUsedRenderBitmapID());
    // While a plane is the target, the invalidated rectangle is the plane's own area, 40 x 30.
    EXPECT_EQ("0 0 40 30", RectText(m_kWrap.GetInvalidatedRect()));
    EXPECT_TRUE(m_kWrap.DrawToBitmap(uiPlane)) << "already its target";

    EXPECT_TRUE(m_kWrap.DrawToScreen());
    EXPECT_EQ(0u, m_kWrap.GetUsedRenderBitmapID());
    // Returning to the screen restores both the invalidated rectangle and the clip set before the
    // switch.
    EXPECT_EQ("100 100 200 200", RectText(m_kWrap.GetInvalidatedRect()));
    CGUIRect kClip;
    m_kWrap.GetCliprect(kClip);
    EXPECT_EQ("120 120 150 150", RectText(kClip));

    kLog.Clear();
    // A plane ID that was never created is refused with the dummy-bitmap warning, and the target
    // stays the screen.
    EXPECT_FALSE(m_kWrap.DrawToBitmap(7));
    EXPECT_TRUE(kLog.Contains(
        "WARNING: CGfxWrap::Draw2Bitmap: You tried to draw to the dummy bitmap! RenderTarget NOT changed.\n"))
        << kLog.All();
    EXPECT_EQ(0u, m_kWrap.GetUsedRenderBitmapID());
}

// The wrapper's image-table operations for the resource manager, opened to the
// test.
class ImageTableWrap : public zvtest::RecordingGfxWrap
{
public:
    using CGfxWrap::LoadImg;
    using CGfxWrap::SetNOFImages;
};

TEST(GfxWrapImageTest, ALoadedImageIsKeptAndTheBaseTableDoesNotGrow)
{
    zvtest::LogCapture kLog;
    ImageTableWrap kWrap;
    const ImageResource_t eLoaded = static_cast<ImageResource_t>(2);
    const ImageResource_t eNew = static_cast<ImageResource_t>(3);
    kWrap.AddImage(eLoaded, 30, 20);
    kWrap.LoadImg(nullptr, 5, 6, CGUICommonEnums::RGB_565, eLoaded);
    kWrap.LoadImg(nullptr, 5, 6, CGUICommonEnums::RGB_565, eNew);
    // Loading over an ID that is already loaded keeps the existing 30-wide image, while the new ID
    // takes 5 x 6.
    EXPECT_EQ(30u, kWrap.GetImgWidth(eLoaded)) << "an image already loaded is left as it is";
    EXPECT_EQ(6u, kWrap.GetImgHeight(eNew));

    // The base table is fixed at 81 images; the request for 91 returns false and logs the two
    // warnings below.
    EXPECT_FALSE(kWrap.SetNOFImages(91));
    EXPECT_EQ(81u, kWrap.GetNOFImages());
    ASSERT_EQ(2u, kLog.Lines().size()) << kLog.All();
    EXPECT_EQ("WARNING: CGfxWrap::SetNOFImagesImpl: Total number of images is fix for this GfxWrapper. Dynamic images "
              "are not supported\n",
              kLog.Lines()[0]);
    EXPECT_EQ("WARNING:  Request for a total of 91 images has been ignored. \n", kLog.Lines()[1]);
}

TEST_F(GfxWrapTest, APlanesPixelsAreCopiedAndTheDrawingTargetIsRestored)
{
    CGUIObject kOwner;
    const GUIBitmapPlaneID_t uiFirst = m_kWrap.CreateBitmapPlane(kOwner, 10, 5);
    const GUIBitmapPlaneID_t uiSecond = m_kWrap.CreateBitmapPlane(kOwner, 3, 3);
    m_kWrap.GetBitmapPlane(uiFirst).SetBytesPerPixel(2);

    // Asked while drawing to the screen and while drawing to another plane.
    const GUIBitmapPlaneID_t auiTargets[] = {0, uiSecond};
    for (const GUIBitmapPlaneID_t uiTarget : auiTargets)
    {
        if (uiTarget != 0)
        {
            ASSERT_TRUE(m_kWrap.DrawToBitmap(uiTarget));
        }
        Vok_TArray<unsigned char>* pkData = m_kWrap.GetBitmapPlaneData(uiFirst);
        ASSERT_NE(nullptr, pkData);
        // The copy holds width x height x bytes per pixel = 10 x 5 x 2 = 100 bytes, all zero. The
        // caller owns it and deletes it.
        EXPECT_EQ(100u, pkData->GetQuantity()) << "10 x 5 pixels of 2 bytes";
        bool bZero = true;
        for (unsigned int i = 0; i < pkData->GetQuantity(); ++i)
        {
            bZero = bZero && ((*pkData)[i] == 0);
        }
        EXPECT_TRUE(bZero);
        delete pkData;
        // The copy is taken without changing the render target, whether that is the screen or
        // another plane.
        EXPECT_EQ(uiTarget, m_kWrap.GetUsedRenderBitmapID()) << "drawing goes back to the previous target";
    }
}

} // namespace
