// The surface base: clip rectangle, clipping helpers, view and projection,
// render states, debug text.
#include <gtest/gtest.h>

#include <cmath>

#include "Gorv_Bitmap.h"
#include "Gorv_DebugFont.h"
#include "Gorv_RenderState.h"
#include "SurfaceTestScreen.h"

namespace
{
// Fixture for the surface tests. It takes its screen, m_pkScreen, from SurfaceTestScreen, and
// every bitmap it makes is a 16-bit RGB565 surface that the test must free with Release().
class SurfaceBase : public SurfaceTestScreen
{
protected:
    Gorv_Bitmap* MakeRGB565(Vok_UInt uiWidth, Vok_UInt uiHeight)
    {
        return m_pkScreen->CreateBitmap(Gorv::BM_RGB565, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
    }
};

// The clip rectangle is inclusive, so on an 800 x 480 surface the largest column is 799. A minimum
// beyond the surface is clamped to that edge. A minimum above its maximum is pulled down to the
// maximum: for 5,7,3,2 the result is 3,2,3,2.
TEST_F(SurfaceBase, SetCliprectClampsToTheSurface)
{
    struct Case
    {
        Vok_UInt auiIn[4];
        Vok_UInt auiOut[4];
    } const akCases[] = {
        {{10, 10, 5000, 5000}, {10, 10, 799, 479}},
        {{900, 0, 800, 10}, {799, 0, 799, 10}},
        {{5, 7, 3, 2}, {3, 2, 3, 2}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 2, 100, 200}, {1, 2, 100, 200}},
    };
    Gorv_Bitmap* pk = MakeRGB565(800, 480);
    ASSERT_NE(nullptr, pk);
    for (const Case& k : akCases)
    {
        // Each case sets all four bounds anew, so no case depends on the clip left by the one
        // before.
        pk->SetCliprect(k.auiIn[0], k.auiIn[1], k.auiIn[2], k.auiIn[3]);
        EXPECT_EQ(k.auiOut[0], pk->GetClipMinX());
        EXPECT_EQ(k.auiOut[1], pk->GetClipMinY());
        EXPECT_EQ(k.auiOut[2], pk->GetClipMaxX());
        EXPECT_EQ(k.auiOut[3], pk->GetClipMaxY());
    }
    pk->Release();
}

// ClipFillrect trims width, height, x and y in place and returns false when no pixel of the
// rectangle lies in the clip. For example, 100 wide at x -20 loses 20 columns, giving x 0 and
// width 80. 10 wide at 795 keeps columns 795 to 799, giving width 5.
TEST_F(SurfaceBase, ClipFillrectTrimsToTheInclusiveClipRectangle)
{
    struct Case
    {
        Vok_UInt uiW, uiH;
        Vok_Int iX, iY;
        bool bLeft;
        Vok_UInt uiOutW, uiOutH;
        Vok_Int iOutX, iOutY;
    } const akCases[] = {
        {100, 10, -20, 5, true, 80, 10, 0, 5},
        {10, 10, 795, 475, true, 5, 5, 795, 475},
        {10, 10, 800, 0, false, 0, 0, 0, 0},
        {10, 10, 0, 480, false, 0, 0, 0, 0},
        {10, 10, -10, 0, false, 0, 0, 0, 0},  // ends just before column 0
        {11, 10, -10, 0, true, 1, 10, 0, 0},  // reaches column 0
        {1000, 1000, -100, -100, true, 800, 480, 0, 0},
        {0, 5, 3, 3, true, 0, 5, 3, 3},      // an empty width still starts inside
        // sizes are unsigned and nothing wraps: a huge width is cut to the
        // surface, a start far right is outside
        {0xFFFFFFFFu, 10, 0, 0, true, 800, 10, 0, 0},
        {0xFFFFFFFFu, 10, -5, 0, true, 800, 10, 0, 0},
        {100, 10, 0x7FFFFFF0, 0, false, 0, 0, 0, 0},
    };
    Gorv_Bitmap* pk = MakeRGB565(800, 480);
    ASSERT_NE(nullptr, pk);
    for (const Case& k : akCases)
    {
        // The inputs are copied because the call overwrites its arguments.
        Vok_UInt uiW = k.uiW, uiH = k.uiH;
        Vok_Int iX = k.iX, iY = k.iY;
        const bool bLeft = pk->ClipFillrect(uiW, uiH, iX, iY);
        EXPECT_EQ(k.bLeft, bLeft) << k.uiW << "x" << k.uiH << " at " << k.iX << "," << k.iY;
        // After a false result the trimmed values are not compared, only the result itself.
        if (!k.bLeft || !bLeft)
            continue;
        EXPECT_EQ(k.uiOutW, uiW);
        EXPECT_EQ(k.uiOutH, uiH);
        EXPECT_EQ(k.iOutX, iX);
        EXPECT_EQ(k.iOutY, iY);
    }
    pk->Release();
}

// The destination is 16 x 12 and the source 10 x 6. The rectangle is cut both to what the source
// holds past its start and to the destination clip, and a cut on the left or top moves the source
// start by the same amount. For example, 20 x 20 from (2, 1) keeps 10 - 2 = 8 by 6 - 1 = 5.
TEST_F(SurfaceBase, ClipBlitrectTrimsToSourceAndClipRectangle)
{
    struct Case
    {
        Vok_UInt uiW, uiH, uiSrcX, uiSrcY;
        Vok_Int iX, iY;
        bool bLeft;
        Vok_UInt uiOutW, uiOutH, uiOutSrcX, uiOutSrcY;
        Vok_Int iOutX, iOutY;
    } const akCases[] = {
        // source start beyond the source: nothing, sizes 0
        {5, 5, 10, 0, 0, 0, false, 0, 0, 10, 0, 0, 0},
        {5, 5, 0, 6, 0, 0, false, 0, 0, 0, 6, 0, 0},
        // cut to what the source holds
        {20, 20, 2, 1, 0, 0, true, 8, 5, 2, 1, 0, 0},
        // left of the clip rectangle: the source start moves along
        {6, 2, 0, 0, -3, 1, true, 3, 2, 3, 0, 0, 1},
        // exactly clip max + 1: passes, width 0
        {4, 2, 0, 0, 16, 0, true, 0, 2, 0, 0, 16, 0},
        {4, 2, 0, 0, 17, 0, false, 0, 0, 0, 0, 0, 0},
        // right and bottom edge
        {10, 6, 0, 0, 12, 10, true, 4, 2, 0, 0, 12, 10},
    };
    Gorv_Bitmap* pkDst = MakeRGB565(16, 12);
    Gorv_Bitmap* pkSrc = MakeRGB565(10, 6);
    ASSERT_NE(nullptr, pkDst);
    ASSERT_NE(nullptr, pkSrc);
    for (const Case& k : akCases)
    {
        Vok_UInt uiW = k.uiW, uiH = k.uiH, uiSrcX = k.uiSrcX, uiSrcY = k.uiSrcY;
        Vok_Int iX = k.iX, iY = k.iY;
        const bool bLeft = pkDst->ClipBlitrect(pkSrc, uiW, uiH, uiSrcX, uiSrcY, iX, iY);
        SCOPED_TRACE(::testing::Message() << k.uiW << "x" << k.uiH << " from " << k.uiSrcX << "," << k.uiSrcY
                                          << " to " << k.iX << "," << k.iY);
        // Width and height are checked even on a false result, because in these cases they come
        // back as 0.
        EXPECT_EQ(k.bLeft, bLeft);
        EXPECT_EQ(k.uiOutW, uiW);
        EXPECT_EQ(k.uiOutH, uiH);
        if (bLeft)
        {
            EXPECT_EQ(k.uiOutSrcX, uiSrcX);
            EXPECT_EQ(k.uiOutSrcY, uiSrcY);
            EXPECT_EQ(k.iOutX, iX);
            EXPECT_EQ(k.iOutY, iY);
        }
    }
    pkSrc->Release();
    pkDst->Release();
}

// With the clip at (4,3)-(9,7), a 10 x 6 blit at (2,1) loses 2 columns and 2 rows. Its source
// start becomes (2,2) and its position (4,3). The width is then 6, the span from 4 to 9, and the
// height is 4, the source rows left after the 2 cut (6 - 2); the clip's 5 rows would allow more.
TEST_F(SurfaceBase, ClipBlitrectHonoursAnInnerClipRectangle)
{
    Gorv_Bitmap* pkDst = MakeRGB565(16, 12);
    Gorv_Bitmap* pkSrc = MakeRGB565(10, 6);
    pkDst->SetCliprect(4, 3, 9, 7);
    Vok_UInt uiW = 10, uiH = 6, uiSrcX = 0, uiSrcY = 0;
    Vok_Int iX = 2, iY = 1;
    ASSERT_TRUE(pkDst->ClipBlitrect(pkSrc, uiW, uiH, uiSrcX, uiSrcY, iX, iY));
    EXPECT_EQ(6u, uiW);
    EXPECT_EQ(4u, uiH);
    EXPECT_EQ(2u, uiSrcX);
    EXPECT_EQ(2u, uiSrcY);
    EXPECT_EQ(4, iX);
    EXPECT_EQ(3, iY);
    pkSrc->Release();
    pkDst->Release();
}

// A surface with no pixels in either direction must reject every fill and blit.
TEST_F(SurfaceBase, SurfaceWithoutPixelsClipsEverythingAway)
{
    // 0 x 0 and 5 x 0: the inclusive clip maximum would wrap to the largest
    // value and let a fill or blit write outside the (empty) buffer.
    const Vok_UInt aauiSizes[][2] = {{0, 0}, {5, 0}, {0, 5}};
    Gorv_Bitmap* pkSrc = MakeRGB565(4, 4);
    for (const auto& auiSize : aauiSizes)
    {
        Gorv_Bitmap* pk = MakeRGB565(auiSize[0], auiSize[1]);
        ASSERT_NE(nullptr, pk);
        Vok_UInt uiW = 2, uiH = 2, uiSrcX = 0, uiSrcY = 0;
        Vok_Int iX = 0, iY = 0;
        EXPECT_FALSE(pk->ClipFillrect(uiW, uiH, iX, iY));
        EXPECT_FALSE(pk->ClipBlitrect(pkSrc, uiW, uiH, uiSrcX, uiSrcY, iX, iY));
        EXPECT_EQ(0u, uiW);
        // FillRect is called between Lock and Unlock and passes with a zero-sized clip; it must
        // write nothing into the empty buffer.
        pk->Lock();
        pk->FillRect(2, 2, 0, 0, 0xFFFFFFFF, 0);
        pk->Unlock(0, 0, 0, 0);
        pk->Release();
    }
    pkSrc->Release();
}

// With a field of view of 0, every point lands on the view centre, which is (10, 5) on a 20 x 10
// surface, whatever its x or y.
TEST_F(SurfaceBase, ZeroFieldOfViewProjectsOntoTheCentre)
{
    Gorv_Bitmap* pk = MakeRGB565(20, 10);
    pk->SetView(1.0f, Gorv_Vector2(1.0f, 1.0f), Gorv_Vector2(0.0f, 0.0f), 2.0f, 100.0f, 0.0f);
    Gorv_Vector2 kOut;
    ASSERT_TRUE(pk->ProjectPoint(Gorv_Vector3(0.0f, 3.0f, 10.0f), kOut, nullptr));
    EXPECT_EQ(10.0f, kOut.x);
    EXPECT_EQ(5.0f, kOut.y);
    pk->RecalculatePrescaleMatrix(20, 10, 2.0f, 100.0f, 0.0f, 0.0f);
    ASSERT_TRUE(pk->ProjectPoint(Gorv_Vector3(1.0f, 0.0f, 10.0f), kOut, nullptr));
    EXPECT_EQ(10.0f, kOut.x);
    pk->Release();
}

// A new surface has near 2, far 5000, a field of view of 90 and its view centre at half its size.
TEST_F(SurfaceBase, ViewStartsWithNearTwoAndProjectsThroughTheCentre)
{
    Gorv_Bitmap* pk = MakeRGB565(200, 100);
    EXPECT_FLOAT_EQ(2.0f, pk->GetViewNear());
    EXPECT_FLOAT_EQ(5000.0f, pk->GetViewFar());
    EXPECT_FLOAT_EQ(90.0f, pk->GetViewFOV());
    EXPECT_FLOAT_EQ(100.0f, pk->GetViewCenter().x);
    EXPECT_FLOAT_EQ(50.0f, pk->GetViewCenter().y);

    pk->SetView(1.0f, Gorv_Vector2(1.0f, 1.0f), Gorv_Vector2(10.0f, 0.0f), 1.0f, 100.0f, 90.0f);
    EXPECT_FLOAT_EQ(2.0f, pk->GetViewNear());
    const Gorv_Matrix3& kM = pk->GetPrescaleMatrix();
    // vT = 2 * tan(45 degrees) = 2, so kM[0][0] = 100 / 2 = 50 and kM[1][1] = 50 / 2 = 25.
    // kM[2][2] is 0.5 with near 2.
    const float vT = 2.0f * tanf(45.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(100.0f / vT, kM[0][0]);
    EXPECT_FLOAT_EQ(50.0f / vT, kM[1][1]);
    EXPECT_FLOAT_EQ(0.5f, kM[2][2]);
    EXPECT_EQ(0.0f, kM[0][1]);
    // The screen's base depth follows the view of a surface of the screen.
    EXPECT_FLOAT_EQ(kM[0][0], m_pkScreen->RenderState.GetFloat(Gorv_RenderState::BASEDEPTH));

    Gorv_Vector2 kOut;
    float vRHW = -1.0f;
    // A point nearer than near (z 1) or beyond far (z 101) is rejected, but the reciprocal depth
    // is still written: 1 and 0 here.
    EXPECT_FALSE(pk->ProjectPoint(Gorv_Vector3(0, 0, 1.0f), kOut, &vRHW));
    EXPECT_EQ(1.0f, vRHW);
    EXPECT_FALSE(pk->ProjectPoint(Gorv_Vector3(0, 0, 101.0f), kOut, &vRHW));
    EXPECT_EQ(0.0f, vRHW);
    // The result is x = 110 + 4 * 25 = 210, where the centre of 100 is shifted by the offset of
    // 10, and y = 50 - 2 * 12.5 = 25. The call returns true even though x lies past the 200-pixel
    // width.
    ASSERT_TRUE(pk->ProjectPoint(Gorv_Vector3(4.0f, -2.0f, 4.0f), kOut, &vRHW));
    EXPECT_FLOAT_EQ(0.5f, vRHW);
    EXPECT_FLOAT_EQ(110.0f + 4.0f * (kM[0][0] / 2.0f), kOut.x);
    EXPECT_FLOAT_EQ(50.0f - 2.0f * (kM[1][1] / 2.0f), kOut.y);
    EXPECT_TRUE(pk->ProjectPoint(Gorv_Vector3(0, 0, 50.0f), kOut, nullptr));
    pk->Release();
}

// Resizing through RecalculatePrescaleMatrix also sets width and height and resets the clip to the
// whole new surface, dropping the earlier (5,5)-(20,20).
TEST_F(SurfaceBase, RecalculatePrescaleMatrixResizesAndResetsTheClip)
{
    Gorv_Bitmap* pk = MakeRGB565(200, 100);
    pk->SetCliprect(5, 5, 20, 20);
    pk->RecalculatePrescaleMatrix(40, 30, 0.5f, 300.0f, 90.0f, 60.0f);
    EXPECT_EQ(40u, pk->GetWidth());
    EXPECT_EQ(30u, pk->GetHeight());
    EXPECT_EQ(0u, pk->GetClipMinX());
    EXPECT_EQ(39u, pk->GetClipMaxX());
    EXPECT_EQ(29u, pk->GetClipMaxY());
    EXPECT_FLOAT_EQ(2.0f, pk->GetViewNear());
    EXPECT_FLOAT_EQ(90.0f, pk->GetViewFOV());
    EXPECT_FLOAT_EQ(20.0f, pk->GetViewCenter().x);
    const Gorv_Matrix3& kM = pk->GetPrescaleMatrix();
    EXPECT_FLOAT_EQ(20.0f / (2.0f * tanf(45.0f * 0.017453292f)), kM[0][0]);
    EXPECT_FLOAT_EQ(15.0f / (2.0f * tanf(30.0f * 0.017453292f)), kM[1][1]);
    // Restore the size the buffer was made with before it is freed.
    pk->RecalculatePrescaleMatrix(200, 100, 2.0f, 5000.0f, 90.0f, 90.0f);
    pk->Release();
}

// Each channel is scaled by alpha / 255 and then encoded as the surface's own colour, so alpha 0
// gives the pixel value 0.
TEST_F(SurfaceBase, PremultipliedColourGoesThroughTheSurfaceEncoding)
{
    Gorv_Bitmap* pk = MakeRGB565(2, 2);
    // 255 * 128 / 255 = 128; 64 * 128 -> 32; 8 * 128 -> 4.
    EXPECT_PIXEL(pk->ColorFromRGB(128, 32, 4), pk->PremulColorFromARGB(128, 255, 64, 8));
    EXPECT_PIXEL(pk->ColorFromRGB(255, 64, 8), pk->PremulColorFromARGB(255, 255, 64, 8));
    EXPECT_PIXEL(0, pk->PremulColorFromARGB(0, 255, 255, 255));
    pk->Release();
}

// With no font, glyphs have no width. "a\tb" from x 3 jumps to the tab stop at 64, so the width is
// 64 - 3 = 61. One line is 8 high plus 1, giving 9. The second text is two spaces of 4, so the
// width is 8, and two lines give 8 + 2 + 8 + 1 = 19.
TEST_F(SurfaceBase, DebugTextMeasuresWithoutAFont)
{
    Vok_UInt uiW = 0, uiH = 0;
    m_pkScreen->DebugTextMeasure("a\tb", 3, 0, uiW, uiH);
    EXPECT_EQ(61u, uiW);
    EXPECT_EQ(9u, uiH);
    m_pkScreen->DebugTextMeasure("  \n \r", 0, 0, uiW, uiH);
    EXPECT_EQ(8u, uiW);
    EXPECT_EQ(19u, uiH);
}

TEST_F(SurfaceBase, DebugTextDrawsNothingWithoutAFont)
{
    Gorv_Bitmap* pk = MakeRGB565(8, 8);
    pk->Lock();
    pk->Clear(0);
    pk->DebugText("Hello\tworld\n!", 0, 0, 0xFFFFFF);
    // RGB565 pixels are 16-bit words, and 8 x 8 gives the 64 checked.
    const Vok_UShort* pus = (const Vok_UShort*)pk->GetData();
    for (int i = 0; i < 64; ++i)
        EXPECT_PIXEL(0, pus[i]);
    pk->Unlock(0, 0, 0, 0);
    pk->Release();
}

// While it lives, the debug font has one glyph: a two-pixel-wide 'A' whose
// first row is set and the rest clear.
struct DebugFontWithA
{
    // The tables are static so they outlive the constructor while the global font pointers refer
    // to them. Each glyph has 8 rows of 2 bytes, and only the first row is set.
    DebugFontWithA()
    {
        static Gorv_DebugFontEntry akTable[256];
        static Vok_UByte aubGlyph[2 * 8];
        akTable[(int)'A'].iWidth = 2;
        akTable[(int)'A'].uiOffset = 0;
        aubGlyph[0] = 1;
        aubGlyph[1] = 1;
        gs_pkDebugFontData = akTable;
        gs_pubDebugFontGfx = aubGlyph;
    }
    // Clearing the pointers returns the other tests to the no-font state.
    ~DebugFontWithA()
    {
        gs_pkDebugFontData = nullptr;
        gs_pubDebugFontGfx = nullptr;
    }
};

// Red 0xFF0000 encodes as 0xF800 in RGB565. The glyph at (1,2) covers (1,2) and (2,2), and row 3
// stays clear.
TEST_F(SurfaceBase, DebugFontGlyphsAreDrawnOnlyWhollyInsideTheClip)
{
    const DebugFontWithA kFont;

    Gorv_Bitmap* pk = MakeRGB565(12, 12);
    pk->Lock();
    pk->Clear(0);
    pk->DebugText("A", 1, 2, 0xFF0000);
    const Vok_UShort* pus = (const Vok_UShort*)pk->GetData();
    EXPECT_PIXEL(0xF800, pus[2 * 12 + 1]);
    EXPECT_PIXEL(0xF800, pus[2 * 12 + 2]);
    EXPECT_PIXEL(0, pus[3 * 12 + 1]);

    // A glyph whose right edge would reach the last clip column is not drawn.
    pk->Clear(0);
    // On a 12-wide surface the glyph would cover columns 10 and 11. It is skipped, which shows
    // that drawing requires the glyph to lie wholly inside.
    pk->DebugText("A", 10, 0, 0xFFFFFF);
    EXPECT_PIXEL(0, pus[10]);
    // The advance still counts: "AA" from 0 puts the second glyph at x 3.
    pk->DebugText("AA", 0, 0, 0x0000FF);
    // The advance is the glyph width plus 1, so the second 'A' starts at 3 and column 2 is the
    // gap.
    EXPECT_PIXEL(0x001F, pus[3]);
    EXPECT_PIXEL(0, pus[2]);

    // Far right or far below, the glyph's edge must not wrap round to a
    // small value and pass the test (it would land on the first pixels).
    pk->Clear(0);
    pk->DebugText("A", 0xFFFFFFFFu, 0, 0xFFFFFF);
    pk->DebugText("A", 0, 0xFFFFFFFCu, 0xFFFFFF);
    EXPECT_PIXEL(0, pus[0]);
    EXPECT_PIXEL(0, pus[1]);
    pk->Unlock(0, 0, 0, 0);
    pk->Release();
}

TEST_F(SurfaceBase, DebugTextAndItsMeasureFollowTabsSpacesAndLineBreaksAlike)
{
    const DebugFontWithA kFont;
    const char* acText = "A\tA\n A\rA";
    Gorv_Bitmap* pk = MakeRGB565(80, 24);
    pk->Lock();
    pk->Clear(0);
    pk->DebugText(acText, 1, 2, 0xFFFFFF);
    const Vok_UShort* pus = (const Vok_UShort*)pk->GetData();
    // Line 1 at y 2: 'A' at x 1, then the tab stop 64. Line 2 at y 2 + 8 + 2:
    // a space (4) from x 1, 'A' at 5, the carriage return moves nothing, 'A' at 8.
    const struct
    {
        Vok_UInt uiX, uiY;
        Vok_UShort usExpected;
    } akPixels[] = {
        {1, 2, 0xFFFF},  {2, 2, 0xFFFF},  {3, 2, 0},  {4, 2, 0},      {63, 2, 0},     {64, 2, 0xFFFF},
        {65, 2, 0xFFFF}, {66, 2, 0},      {1, 12, 0}, {5, 12, 0xFFFF}, {6, 12, 0xFFFF}, {7, 12, 0},
        {8, 12, 0xFFFF}, {9, 12, 0xFFFF}, {10, 12, 0},
    };
    for (const auto& k : akPixels)
        EXPECT_PIXEL(k.usExpected, pus[k.uiY * 80 + k.uiX]) << "x " << k.uiX << " y " << k.uiY;
    pk->Unlock(0, 0, 0, 0);

    // The widest line ends at 67 (from 1); two lines of 8 with 2 between, plus 1.
    Vok_UInt uiW = 0, uiH = 0;
    // From x 1, the widest line ends at 67, so the width is 66. Two lines give 8 + 2 + 8 + 1 = 19.
    pk->DebugTextMeasure(acText, 1, 2, uiW, uiH);
    EXPECT_EQ(66u, uiW);
    EXPECT_EQ(19u, uiH);
    pk->Release();
}

// Every state starts at zero or null except I_LINPATFACTOR, which starts at 0.03125 while
// I_LINPATREFLEN starts at 0.
TEST(RenderState, StartsZeroWithThePatternFactor)
{
    Gorv_RenderState kState;
    EXPECT_EQ(0u, kState.GetUInt(Gorv_RenderState::COLOR1));
    EXPECT_FALSE(kState.GetBool(Gorv_RenderState::TEXTUREENABLE));
    EXPECT_EQ(nullptr, kState.GetPointer(Gorv_RenderState::TEXTURE));
    EXPECT_EQ(0u, kState.GetUInt(Gorv_RenderState::OPTIMIZED_BLIT));
    EXPECT_FLOAT_EQ(0.03125f, kState.GetFloat(Gorv_RenderState::I_LINPATFACTOR));
    EXPECT_FLOAT_EQ(0.0f, kState.GetFloat(Gorv_RenderState::I_LINPATREFLEN));
}

// A global counter, because the callback has no user data; each test that uses it resets it first.
int g_iCallbacks = 0;
void CountCallback(Gorv_RenderState*, Vok_UInt, const Vok_MixedType&)
{
    ++g_iCallbacks;
}

// COLOR1 starts at 0, so setting it to 0 makes no change and calls nothing. Only the set to 0xFFFF
// calls the callback.
TEST(RenderState, CallbacksRunOnlyOnAChange)
{
    Gorv_RenderState kState;
    g_iCallbacks = 0;
    kState.RegisterCallback(Gorv_RenderState::COLOR1, CountCallback);
    kState.Set(Gorv_RenderState::COLOR1, (Vok_UInt)0);
    EXPECT_EQ(0, g_iCallbacks);
    kState.Set(Gorv_RenderState::COLOR1, (Vok_UInt)0xFFFF);
    EXPECT_EQ(1, g_iCallbacks);
    kState.Set(Gorv_RenderState::COLOR1, (Vok_UInt)0xFFFF);
    EXPECT_EQ(1, g_iCallbacks);

    const Vok_Value vScale = 16.0f;
    // Setting a scale of 16 sets the reference length to 16 and the factor to 1/16 = 0.0625.
    kState.Set(Gorv_RenderState::LINEPATTERNSCALE, vScale);
    EXPECT_FLOAT_EQ(0.0625f, kState.GetFloat(Gorv_RenderState::I_LINPATFACTOR));
    EXPECT_FLOAT_EQ(16.0f, kState.GetFloat(Gorv_RenderState::I_LINPATREFLEN));

    // A pattern of length 0 does not advance (no infinite factor).
    const Vok_Value vZero = 0.0f;
    kState.Set(Gorv_RenderState::LINEPATTERNSCALE, vZero);
    EXPECT_EQ(0.0f, kState.GetFloat(Gorv_RenderState::I_LINPATFACTOR));
    EXPECT_EQ(0.0f, kState.GetFloat(Gorv_RenderState::I_LINPATREFLEN));

    // A state number past the table is ignored: it writes nothing (not over
    // the callback table) and calls nothing.
    kState.Set(Gorv_RenderState::RS_QUANTITY, (Vok_UInt)5);
    // A state number past RS_QUANTITY is ignored, for a bool value as well as a uint.
    kState.Set(Gorv_RenderState::RS_QUANTITY + 1, true);
    kState.RegisterCallback(Gorv_RenderState::RS_QUANTITY, CountCallback);
    // m_apCallback is read directly to show that COLOR1 still holds the callback and that COLOR2
    // gained none.
    EXPECT_EQ(&CountCallback, kState.m_apCallback[Gorv_RenderState::COLOR1]);
    EXPECT_EQ(nullptr, kState.m_apCallback[Gorv_RenderState::COLOR2]);
    EXPECT_EQ(1, g_iCallbacks);
    kState.Set(Gorv_RenderState::COLOR1, (Vok_UInt)1);
    EXPECT_EQ(2, g_iCallbacks);
}

// Every state from TEXTUREMODE to TEXVAXISZ must clear I_TEXMATVALID. The flag is set to true
// again before each one, so each state is tested alone.
TEST(RenderState, TextureStatesInvalidateTheCachedFrame)
{
    Gorv_RenderState kState;
    for (Vok_UInt e = Gorv_RenderState::TEXTUREMODE; e <= Gorv_RenderState::TEXVAXISZ; ++e)
    {
        kState.Set(Gorv_RenderState::I_TEXMATVALID, true);
        const Vok_Value v = 1.5f;
        if (e == Gorv_RenderState::TEXTUREMODE)
            kState.Set(e, (Vok_Int)Gorv_RenderState::TM_UV);
        else
            kState.Set(e, v);
        EXPECT_FALSE(kState.GetBool(Gorv_RenderState::I_TEXMATVALID)) << "state " << e;
    }
    // Other states leave it alone.
    kState.Set(Gorv_RenderState::I_TEXMATVALID, true);
    // ALPHA lies outside that range, so setting it leaves the flag true.
    kState.Set(Gorv_RenderState::ALPHA, (Vok_UInt)128);
    EXPECT_TRUE(kState.GetBool(Gorv_RenderState::I_TEXMATVALID));
}
} // namespace
