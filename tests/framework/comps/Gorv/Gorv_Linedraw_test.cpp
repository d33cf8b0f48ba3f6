// Lines on the RGB565 surface: thin plain, antialiased and high-quality lines
// in every octant, clipping, widths and their rounding, wide lines and caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Gorv_BitmapRGB565.h"
#include "Gorv_Linedraw.h"
#include "LineFixture.h"

namespace
{
const Vok_UInt kWhite = 0xFFFF;
const Vok_Flag AA = Gorv_LF_ANTIALIAS;
const Vok_Flag HQ = Gorv_LF_HQ_AA;
const Vok_Flag NOCLIP = Gorv_LF_DO_NOT_CLIP;

class Lines565 : public LineFixture
{
protected:
    void Line(Vok_Value x1, Vok_Value y1, Vok_Value x2, Vok_Value y2, Vok_Flag ulFlags = 0, Vok_Value vWidth = 1.0f,
              Vok_Value vEndWidth = 0.0f, Vok_UInt uiColor = kWhite)
    {
        m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), uiColor, ulFlags, vWidth, vEndWidth);
    }
    // White over black at an 8-bit weight.
    static Vok_UInt W(Vok_UByte ubWeight) { return Gorv_PixelRGB565_Access::MixLinear(0, kWhite, ubWeight); }
};

struct ThinCase
{
    const char* acWhat;
    Vok_Value x1, y1, x2, y2;
    std::vector<std::pair<int, int>> akPixels;
};

TEST_F(Lines565, PlainThinLinesSetOnePixelPerMajorStep)
{
    const ThinCase akCases[] = {
        {"horizontal", 2, 3, 8, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}},
        {"a minor position of .5 rounds up", 2, 3.5f, 5, 3.5f, {{2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        {"vertical", 5, 1, 5, 4, {{5, 1}, {5, 2}, {5, 3}, {5, 4}}},
        {"exact diagonal, one step per row", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"shallow: the minor error accumulates", 1, 1, 9, 3,
         {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 3}}},
        {"steep", 3, 1, 5, 9, {{3, 1}, {3, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 7}, {5, 8}, {5, 9}}},
        {"start on a half pixel rounds down, end truncates", 2.5f, 6, 5.9f, 6, {{2, 6}, {3, 6}, {4, 6}, {5, 6}}},
        {"zero length whose start rounds past it draws nothing", 6, 5.7f, 6, 5.7f, {}},
        {"zero length on a whole pixel draws it", 6, 5, 6, 5, {{6, 5}}},
    };
    for (const ThinCase& k : akCases)
    {
        RGB565(16, 16);
        Line(k.x1, k.y1, k.x2, k.y2);
        std::vector<std::pair<int, int>> akSorted = k.akPixels;
        std::sort(akSorted.begin(), akSorted.end(),
                  [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                      return a.second != b.second ? a.second < b.second : a.first < b.first;
                  });
        EXPECT_EQ(akSorted, Covered()) << k.acWhat;
        for (Vok_UInt i = 0; i < akSorted.size(); ++i)
            EXPECT_EQ(kWhite, Pixel(akSorted[i].first, akSorted[i].second)) << k.acWhat;
    }
}

TEST_F(Lines565, EveryOctantDrawsTheSamePixelsInBothDirections)
{
    // Lines from the centre in sixteen directions, each drawn both ways, with
    // each antialiasing mode.
    const Vok_Flag aulModes[] = {0, AA, HQ, AA | HQ};
    for (Vok_Flag ulMode : aulModes)
        for (int i = 0; i < 16; ++i)
        {
            const Vok_Value vAngle = (Vok_Value)i * 0.3927f + 0.1f;
            const Vok_Value x2 = 16.3f + 9.0f * cosf(vAngle);
            const Vok_Value y2 = 15.7f + 9.0f * sinf(vAngle);
            RGB565(32, 32);
            Line(16.3f, 15.7f, x2, y2, ulMode);
            const std::vector<Vok_UInt> auForward = Snapshot();
            EXPECT_FALSE(Covered().empty());
            Reset();
            Line(x2, y2, 16.3f, 15.7f, ulMode);
            EXPECT_EQ(auForward, Snapshot()) << "direction " << i << " mode " << std::hex << ulMode;
        }
}

TEST_F(Lines565, AntialiasedThinLineBlendsTwoPixelsAcross)
{
    // Minor position 7.25: row 7 at 255 - 64, row 8 at 64.
    RGB565(16, 16);
    Line(4, 7.25f, 6, 7.25f, AA);
    std::string k;
    for (int y = 7; y <= 8; ++y)
        for (int x = 4; x <= 6; ++x)
            k += Entry(x, y, W(y == 7 ? 191 : 64));
    EXPECT_EQ(k, Changed());

    // On a whole row the second pixel gets weight 0 and keeps its colour.
    RGB565(16, 16, 0x1234);
    Line(4, 7, 6, 7, AA);
    EXPECT_EQ(Block(4, 7, 6, 7, Gorv_PixelRGB565_Access::MixLinear(0x1234, kWhite, 255)), Changed());
}

TEST_F(Lines565, HighQualityThinLineBlendsFourPixelsWithTheFilter)
{
    // With the half-pixel rounding and the 1.45-pixel shift the footprint
    // starts at minor position 7.0: rows 7 to 10 get F[32], F[0], F[32], F[64].
    for (Vok_Flag ulFlags : {HQ, HQ | AA})
    {
        RGB565(24, 24);
        Line(6, ulFlags & AA ? 8.45f : 7.95f, 8, ulFlags & AA ? 8.45f : 7.95f, ulFlags);
        const Vok_UByte aubWeights[4] = {93, 255, 93, 4};
        for (int y = 7; y <= 10; ++y)
            for (int x = 6; x <= 8; ++x)
                EXPECT_EQ(W(aubWeights[y - 7]), Pixel(x, y)) << x << "," << y << " " << std::hex << ulFlags;
        for (const std::pair<int, int>& k : Covered())
            EXPECT_TRUE(k.first >= 6 && k.first <= 8 && k.second >= 7 && k.second <= 10);
    }
}

TEST_F(Lines565, ThinLinesAreClippedToTheClipRectangle)
{
    // A line far beyond both sides: the visible row, nothing outside.
    RGB565(16, 16);
    Line(-500, 3, 900, 3);
    EXPECT_EQ(Block(0, 3, 15, 3, kWhite), Changed());

    // Inside a clip rectangle.
    RGB565(16, 16);
    m_pkSurface->SetCliprect(4, 2, 10, 12);
    Line(-5, 3, 20, 3);
    Line(7, -5, 7, 40);
    std::string k;
    for (int y = 2; y <= 12; ++y)
        for (int x = 4; x <= 10; ++x)
            if (y == 3 || x == 7)
                k += Entry(x, y, kWhite);
    EXPECT_EQ(k, Changed());

    // A line on the last column of the clip rectangle is drawn.
    RGB565(16, 16);
    m_pkSurface->SetCliprect(0, 0, 9, 15);
    Line(9, 2, 9, 5);
    EXPECT_EQ(Block(9, 2, 9, 5, kWhite), Changed());

    // A line wholly outside draws nothing.
    RGB565(16, 16);
    Line(-10, -10, -5, 50);
    EXPECT_EQ("", Changed());
}

TEST_F(Lines565, ZeroLengthLineNearTheBorderTakesTheBoundedLoop)
{
    // Near the border the end is rounded to nearest, so the point is drawn.
    RGB565(16, 16);
    Line(0.5f, 5.7f, 0.5f, 5.7f);
    EXPECT_EQ(Entry(1, 6, kWhite), Changed());
}

TEST_F(Lines565, AntialiasedFringesStayInsideTheSurfaceAtItsLastRowAndColumn)
{
    // Lines on the last row and column, and along the first ones, with every
    // antialiasing mode and with equal and unequal widths: nothing is written
    // outside the pixels (the guard bands stay as they were).
    const Vok_Flag aulModes[] = {0, AA, HQ, AA | HQ};
    const Vok_Value avEndWidths[] = {0.0f, 0.5f};
    for (Vok_Flag ulMode : aulModes)
        for (Vok_Value vEndWidth : avEndWidths)
        {
            RGB565(16, 16);
            Line(0, 15.9f, 15.9f, 15.9f, ulMode, 1.0f, vEndWidth);
            Line(15.9f, 0, 15.9f, 15.9f, ulMode, 1.0f, vEndWidth);
            Line(0, 0, 15.9f, 0.2f, ulMode, 1.0f, vEndWidth);
            Line(0.1f, 15.9f, 0.1f, 0, ulMode, 1.0f, vEndWidth);
            Line(2, 14.99f, 13, 15.5f, ulMode, 1.0f, vEndWidth);
            EXPECT_TRUE(GuardsIntact()) << std::hex << ulMode << " " << vEndWidth;
            EXPECT_FALSE(Covered().empty());
        }
}

TEST_F(Lines565, UnequalWidthsNearTheClipEdgeKeepTheFringeInside)
{
    // A thin antialiased line of widths 1 and 0.5 one pixel inside the clip
    // rectangle's last row: its second row of pixels lies beyond it and is
    // not drawn.
    RGB565(16, 16);
    m_pkSurface->SetCliprect(0, 0, 15, 9);
    Line(3, 9.5f, 12, 9.5f, AA, 1.0f, 0.5f);
    for (const std::pair<int, int>& k : Covered())
        EXPECT_LE(k.second, 9) << k.first << "," << k.second;
    EXPECT_FALSE(Covered().empty());
}

TEST_F(Lines565, NonFiniteCoordinatesAndWidthsDrawNothing)
{
    const Vok_Value vNaN = std::numeric_limits<Vok_Value>::quiet_NaN();
    const Vok_Value vInf = std::numeric_limits<Vok_Value>::infinity();
    RGB565(16, 16);
    for (Vok_Flag ulFlags : {(Vok_Flag)0, AA, HQ, NOCLIP, AA | NOCLIP})
    {
        Line(vNaN, 2, 5, 5, ulFlags);
        Line(2, 2, 5, vInf, ulFlags);
        Line(-vInf, 3, vInf, 3, ulFlags);
        Line(2, 2, 9, 9, ulFlags, vNaN);
        Line(2, 2, 9, 9, ulFlags, 4.0f, vInf);
        m_pkSurface->DrawDot(vNaN, 4, 3, kWhite, 0);
        m_pkSurface->DrawDot(4, 4, vInf, kWhite, 0);
    }
    EXPECT_EQ("", Changed());
}

TEST_F(Lines565, NoClipLinesThatLeaveTheSurfaceAreClippedAfterAll)
{
    // The promise of Gorv_LF_DO_NOT_CLIP does not hold for these lines: the
    // thin one tests its pixels against the surface, the wide ones are drawn
    // as clipped lines, and nothing lands outside the pixels.
    RGB565(16, 16);
    Line(-3000, 5, 3000, 5, NOCLIP);
    EXPECT_EQ(Block(0, 5, 15, 5, kWhite), Changed());
    Line(8, -1e9f, 8, 1e9f, NOCLIP | AA, 6.0f);
    Line(-20, -20, 40, 40, NOCLIP | HQ, 3.0f);
    EXPECT_TRUE(GuardsIntact());

    // So is a tapered line whose width difference carries it outside,
    // though both its end points and its larger width lie well inside.
    RGB565(17, 23);
    Line(12.05f, 5, 5, 12, NOCLIP, 4.25f, -29.0f);
    EXPECT_TRUE(GuardsIntact());

    // A line that does lie inside is drawn as promised, exactly as clipped.
    RGB565(16, 16);
    Line(3, 4, 12, 7, NOCLIP);
    const std::vector<Vok_UInt> auNoClip = Snapshot();
    Reset();
    Line(3, 4, 12, 7);
    EXPECT_EQ(auNoClip, Snapshot());
}

TEST_F(Lines565, LinesFarOutOfRangeKeepTheirArithmeticDefined)
{
    // Unclipped lines reaching millions of pixels away: a wide one whose
    // length and distances leave the 16.16 range, a thin high-quality one
    // whose minor position lies at its edge. Under the sanitizers an overflow
    // of their signed arithmetic would end the run; nothing lands outside the
    // pixels.
    RGB565(23, 17);
    Line(-1e30f, 32767.5f, 32767.5f, 1799.0f / 1024.0f, NOCLIP | AA | HQ, 13.375f, -1.5625f);
    Line(7884804.0f, -299.484375f, -0.015625f, 5263360.0f, NOCLIP | HQ, 0.375f);
    Line(-1e30f, 32767.5f, 32767.5f, 1799.0f / 1024.0f, AA | HQ, 13.375f, -1.5625f);
    EXPECT_TRUE(GuardsIntact());
    RGB565(1, 1);
    Line(7884804.0f, -299.484375f, -0.015625f, 5263360.0f, NOCLIP | HQ, 0.375f);
    EXPECT_TRUE(GuardsIntact());
}

TEST_F(Lines565, AnUnclippedLineNarrowingBelowNothingStaysOnTheSurface)
{
    // Lines 3 wide at their start that narrow to far below zero: their set-up
    // pushes the end back and runs spans of the start width on past it, so
    // they are taken to leave the surface. Drawn either way round, they
    // write nothing outside the pixels and nothing further than a few pixels
    // from their wide end.
    struct Case
    {
        Vok_UInt uiWidth, uiHeight;
        Vok_Value x1, y1, x2, y2, vEndWidth;
    };
    const Case akCases[] = {{17, 23, 2, 8, 6, 6, -1e30f}, {17, 23, 2, 8, 6, 6, -2048.0f},
                            {24, 24, 10, 10, 14, 14, -2048.0f}, {24, 24, 10, 10, 14, 14, -30.0f}};
    for (const Case& k : akCases)
        for (Vok_Flag ulFlags : {NOCLIP, NOCLIP | AA, NOCLIP | HQ})
            for (bool bReversed : {false, true})
            {
                RGB565(k.uiWidth, k.uiHeight);
                if (bReversed)
                    Line(k.x2, k.y2, k.x1, k.y1, ulFlags, k.vEndWidth, 3.0f);
                else
                    Line(k.x1, k.y1, k.x2, k.y2, ulFlags, 3.0f, k.vEndWidth);
                EXPECT_TRUE(GuardsIntact()) << k.x1 << " " << k.vEndWidth << " " << ulFlags;
                for (const std::pair<int, int>& p : Covered())
                    EXPECT_LE(std::hypot(p.first + 0.5f - k.x1, p.second + 0.5f - k.y1), 4.0f)
                        << p.first << "," << p.second << " " << k.vEndWidth << " " << ulFlags;
            }
}

TEST_F(Lines565, WidthsAreRoundedWithoutAntialiasing)
{
    struct Pair
    {
        const char* acWhat;
        Vok_Flag ulFlags;
        Vok_Value vWidthA;
        Vok_Value vWidthB;
        bool bSame;
    };
    const Pair akPairs[] = {
        {"1.4 is thin like 1", 0, 1.4f, 1.0f, true},
        {"0, negative and 0.2 are one pixel", 0, -3.0f, 0.2f, true},
        {"1.6 and 2.5 are both 1.5 wide", 0, 1.6f, 2.5f, true},
        {"1.6 is wider than 1.5", 0, 1.6f, 1.5f, false},
        {"3 is 2.5 wide like 2.6", 0, 3.0f, 2.6f, true},
        {"with antialiasing 1.6 and 2.5 differ", AA, 1.6f, 2.5f, false},
    };
    for (const Pair& k : akPairs)
    {
        RGB565(24, 24);
        Line(3, 4, 19, 11, k.ulFlags, k.vWidthA);
        const std::vector<Vok_UInt> auA = Snapshot();
        Reset();
        Line(3, 4, 19, 11, k.ulFlags, k.vWidthB);
        EXPECT_EQ(k.bSame, auA == Snapshot()) << k.acWhat;
    }

    // Width 3 without antialiasing becomes 2.5 and loses its round caps;
    // with antialiasing it keeps them.
    for (Vok_Flag ulFlags : {(Vok_Flag)0, AA})
    {
        RGB565(24, 24);
        Line(4, 12, 18, 12, ulFlags, 3.0f);
        const std::vector<Vok_UInt> auSquare = Snapshot();
        Reset();
        Line(4, 12, 18, 12, ulFlags | Gorv_LF_ROUND_START | Gorv_LF_ROUND_END, 3.0f);
        EXPECT_EQ(ulFlags == 0, auSquare == Snapshot()) << std::hex << ulFlags;
    }
}

TEST_F(Lines565, PlainWideLinesFillTheirRectangle)
{
    // Width 3 (2.5 after rounding), clipped and unclipped: columns 2 to 12,
    // rows 7 to 9, on both axes.
    for (Vok_Flag ulFlags : {(Vok_Flag)0, NOCLIP})
    {
        RGB565(24, 24);
        Line(2, 8, 12, 8, ulFlags, 3.0f);
        EXPECT_EQ(Block(2, 7, 12, 9, kWhite), Changed()) << std::hex << ulFlags;
        RGB565(24, 24);
        Line(8, 12, 8, 2, ulFlags, 3.0f);
        EXPECT_EQ(Block(7, 2, 9, 12, kWhite), Changed()) << std::hex << ulFlags;
    }
}

TEST_F(Lines565, AntialiasedWideLineOnTheClippingPath)
{
    // Width 3 from (2, 8) to (12, 8): set up 2.5 wide with the ends pushed
    // by 0.3125; the first column lies 0.3125 after the start and takes that
    // fraction, the others the edge fractions of the span 7.25 to 9.75.
    RGB565(24, 24);
    Line(2, 8, 12, 8, AA, 3.0f);
    std::string k;
    for (int y = 7; y <= 9; ++y)
        for (int x = 2; x <= 12; ++x)
            k += Entry(x, y, W(x == 2 ? 80 : (y == 7 ? 191 : (y == 8 ? 255 : 192))));
    EXPECT_EQ(k, Changed());
}

TEST_F(Lines565, WideLinesOfEveryWidthAndCapStayInside)
{
    // Widths 2, 3, 5 and 10 with each cap and antialiasing mode, drawn across
    // the surface's edges: nothing outside the pixels, and nothing further
    // from a line's axis than half its width plus one pixel of fringe.
    const Vok_Value avWidths[] = {2.0f, 3.0f, 5.0f, 10.0f};
    const Vok_Flag aulCaps[] = {0, Gorv_LF_ROUND_START, Gorv_LF_ROUND_END,
                                Gorv_LF_ROUND_START | Gorv_LF_ROUND_END};
    const Vok_Flag aulModes[] = {0, AA, HQ};
    for (Vok_Value vWidth : avWidths)
        for (Vok_Flag ulCaps : aulCaps)
            for (Vok_Flag ulMode : aulModes)
            {
                RGB565(32, 32);
                Line(6, 16, 26, 16, ulCaps | ulMode, vWidth);
                EXPECT_FALSE(Covered().empty());
                const float vReach = vWidth * 0.5f + 1.0f;
                for (const std::pair<int, int>& k : Covered())
                {
                    ASSERT_LE((float)std::abs(k.second - 16), vReach)
                        << "width " << vWidth << " caps " << ulCaps << " mode " << ulMode;
                    ASSERT_TRUE((float)k.first >= 6.0f - vReach && (float)k.first <= 26.0f + vReach)
                        << k.first << ": width " << vWidth << " caps " << ulCaps << " mode " << ulMode;
                }
                Line(-5, -3, 40, 30, ulCaps | ulMode, vWidth);
                Line(31.5f, -8, 31.5f, 40, ulCaps | ulMode, vWidth);
                EXPECT_TRUE(GuardsIntact());
            }
}

TEST_F(Lines565, RoundCapsAreDotsAtTheCallersEndPoints)
{
    // A width-6 line with a round start (5.5 wide after the rounding): the cap
    // is the plain dot of radius 2.75 at the start point, also when the start
    // lies outside the clip rectangle. That dot, grown by half a pixel to 3.25,
    // covers the pixels whose centre distance d gives (3.25^2 - d^2) / 6.5 above
    // one half: d^2 up to 5, the 21 pixels around (4, 10).
    auto fnPaintCap = [&](int iClipMinX) {
        for (int y = 7; y <= 13; ++y)
            for (int x = 1; x <= 7; ++x)
            {
                const float vD2 = (float)((x - 4) * (x - 4) + (y - 10) * (y - 10));
                if (x >= iClipMinX && (3.25f * 3.25f - vD2) / 6.5f > 0.5f)
                    static_cast<Vok_UShort*>(m_pkSurface->GetData())[y * 24 + x] = (Vok_UShort)kWhite;
            }
    };
    for (int iClipMinX : {0, 6})
    {
        RGB565(24, 24);
        m_pkSurface->SetCliprect((Vok_UInt)iClipMinX, 0, 23, 23);
        Line(4, 10, 18, 10, Gorv_LF_ROUND_START, 6.0f);
        const std::vector<Vok_UInt> auCapped = Snapshot();
        Reset();
        Line(4, 10, 18, 10, 0, 6.0f);
        const std::vector<Vok_UInt> auLine = Snapshot();
        fnPaintCap(iClipMinX);
        EXPECT_EQ(Snapshot(), auCapped) << "clip from column " << iClipMinX;
        // Unclipped, the cap reaches where the line does not.
        if (iClipMinX == 0)
        {
            EXPECT_NE(auLine, auCapped);
        }
        for (const std::pair<int, int>& k : Covered())
            EXPECT_GE(k.first, iClipMinX);
    }
}

TEST_F(Lines565, TaperedLineKeepsItsWidthAtTheClipPoint)
{
    // A line from width 2 to 10 is cut where it enters the clip region (the
    // clip rectangle grown by ceil(0.708 x 10) = 8 pixels for wide lines) and
    // keeps the width it has there: the same as the line from that point at
    // width 4.
    RGB565(40, 24);
    m_pkSurface->SetCliprect(20, 0, 39, 23);
    Line(4, 12, 36, 12, AA, 2.0f, 10.0f);
    const std::vector<Vok_UInt> auCut = Snapshot();
    EXPECT_FALSE(Covered().empty());
    Reset();
    Line(12, 12, 36, 12, AA, 4.0f, 10.0f);
    EXPECT_EQ(auCut, Snapshot());
    Reset();
    Line(12, 12, 36, 12, AA, 3.0f, 10.0f);
    EXPECT_NE(auCut, Snapshot());
}

TEST_F(Lines565, ExtremeWidthsDrawWithoutLeavingTheSurface)
{
    RGB565(16, 16);
    Line(2, 2, 12, 12, 0, 1e30f);
    Line(2, 2, 12, 12, AA, 1.0f, 1e30f);
    Line(2, 2, 12, 12, AA, 5000.0f, -5000.0f);
    Line(2, 2, 12, 3, HQ, 1.0f, -40.0f);
    Line(2, 2, 2.00001f, 2, AA, 8.0f);
    EXPECT_TRUE(GuardsIntact());
}

TEST_F(Lines565, SurfaceWithoutPixelsDrawsNothing)
{
    // A surface over no buffer next to one with pixels: lines and dots on the
    // first take no buffer and reach nothing else (under the sanitizers a
    // write through its null pixels would end the run).
    RGB565(8, 8);
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_RGB565, 4, 4, Gorv::BBT_RAM, nullptr);
    ASSERT_NE(nullptr, pk);
    ASSERT_EQ(nullptr, pk->GetData());
    pk->Lock();
    ::testing::internal::CaptureStdout();
    pk->DrawLine(Gorv_Vector2(0, 0), Gorv_Vector2(3, 3), kWhite, 0, 1.0f, 1.0f);
    pk->DrawLine(Gorv_Vector2(0, 0), Gorv_Vector2(3, 3), kWhite, AA, 3.0f, 3.0f);
    pk->DrawLine(Gorv_Vector2(0, 0), Gorv_Vector2(3, 3), kWhite, NOCLIP | HQ, 1.0f, 1.0f);
    pk->DrawDot(2, 2, 0.5f, kWhite, Gorv_Bitmap::DOT_ANTIALIAS);
    pk->DrawDot(2, 2, 4, kWhite, Gorv_Bitmap::DOT_ANTIALIAS);
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
    pk->Unlock(0, 0, 0, 0);
    EXPECT_EQ(nullptr, pk->GetData());
    EXPECT_EQ("", Changed());
    EXPECT_TRUE(GuardsIntact());
    pk->Release();
}

} // namespace
