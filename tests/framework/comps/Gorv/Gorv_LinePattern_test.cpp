// Patterned lines: colours from the screen's line pattern by distance along the
// line, anchored at the caller's start point, and the pattern offset state.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Gorv_BitmapRGB565.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Pattern.h"
#include "LineFixture.h"

namespace
{
const Vok_Flag PAT = Gorv_LF_PATTERN;

class LinePattern : public LineFixture
{
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        RGB565(64, 24);
        // Eight distinct colours round the ring.
        const Vok_UInt auColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                     0xFF00FFFF, 0xFFFF00FF, 0xFF808080, 0xFFFFFFFF};
        m_pkPattern = m_pkScreen->CreatePattern(auColors, 8, m_pkSurface);
        ASSERT_NE(nullptr, m_pkPattern);
        State().Set(Gorv_RenderState::LINEPATTERN, (void*)m_pkPattern);
        State().Set(Gorv_RenderState::LINEPATTERNSCALE, 16.0f);
        State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    }
    void TearDown() override
    {
        State().Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
        if (m_pkPattern != nullptr)
            m_pkPattern->Release();
        LineFixture::TearDown();
    }
    Gorv_RenderState& State() { return m_pkScreen->RenderState; }
    void Line(Vok_Value x1, Vok_Value y1, Vok_Value x2, Vok_Value y2, Vok_Flag ulFlags = PAT, Vok_Value vWidth = 1.0f)
    {
        m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0, ulFlags, vWidth, vWidth);
    }
    // The table entries holding a pixel's colour.
    std::set<int> Entries(Vok_UInt uiPixel) const
    {
        std::set<int> k;
        for (int i = 0; i < 256; ++i)
            if ((m_pkPattern->aclColors[i] & 0xFFFF) == uiPixel)
                k.insert(i);
        return k;
    }
    // Whether two pixels show places of the pattern at most one entry apart.
    bool Near(Vok_UInt uiA, Vok_UInt uiB) const
    {
        for (int a : Entries(uiA))
            for (int b : Entries(uiB))
                if (std::abs(a - b) <= 1 || std::abs(a - b) == 255)
                    return true;
        return false;
    }

    Gorv_Pattern* m_pkPattern = nullptr;
};

TEST_F(LinePattern, ColoursRepeatWithThePatternLength)
{
    // Scale 16: one pattern period every 16 pixels of distance.
    Line(2, 8, 60, 8);
    int iCompared = 0;
    for (int x = 6; x + 16 < 56; ++x)
        for (int y = 0; y < 24; ++y)
            if (Pixel(x, y) != 0)
            {
                EXPECT_TRUE(Near(Pixel(x, y), Pixel(x + 16, y))) << x << "," << y;
                EXPECT_FALSE(Entries(Pixel(x, y)).empty()) << x << "," << y;
                ++iCompared;
            }
    EXPECT_GT(iCompared, 30);
    // Within one period the colour changes.
    std::set<Vok_UInt> kColours;
    for (int x = 6; x < 22; ++x)
        kColours.insert(Pixel(x, 8));
    EXPECT_GE(kColours.size(), 6u);
}

TEST_F(LinePattern, AClippedStartKeepsThePatternOfTheCallersStart)
{
    Line(-30, 10, 60, 10, PAT, 3.0f);
    const std::vector<Vok_UInt> auWhole = Snapshot();
    Reset();
    m_pkSurface->SetCliprect(20, 0, 63, 23);
    Line(-30, 10, 60, 10, PAT, 3.0f);
    int iCompared = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 22; x < 56; ++x)
            if (auWhole[y * 64 + x] != 0)
            {
                EXPECT_TRUE(Near(auWhole[y * 64 + x], Pixel(x, y))) << x << "," << y;
                ++iCompared;
            }
    EXPECT_GT(iCompared, 60);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(0u, Pixel(x, 10));
}

TEST_F(LinePattern, APatternedLineOfWidthOneIsDrawnWide)
{
    // A patterned line is at least one pixel wide and drawn span by span: a
    // plain span from 8.0 to 9.0 includes the pixel its far edge touches.
    Line(4, 8, 40, 8);
    for (const std::pair<int, int>& k : Covered())
        EXPECT_TRUE(k.second == 8 || k.second == 9) << k.second;
    EXPECT_GT(Covered().size(), 30u);
}

TEST_F(LinePattern, AdvancingMovesTheOffsetForTheNextLine)
{
    struct Case
    {
        const char* acWhat;
        Vok_Flag ulFlags;
        Vok_Value x2;
        Vok_Value vExpected;
    };
    const Case akCases[] = {
        {"by length x factor", PAT | Gorv_LF_ADVANCEPATTERN, 34.0f, 0.25f + 30.0f / 16.0f},
        {"a zero-length line leaves it", PAT | Gorv_LF_ADVANCEPATTERN, 4.0f, 0.25f},
        {"rescaled: by the reference length x factor whatever the length",
         PAT | Gorv_LF_ADVANCEPATTERN | Gorv_LF_RESCALEPATTERN, 50.0f, 0.25f + 1.0f},
        {"without advancing it stays", PAT, 34.0f, 0.25f},
    };
    for (const Case& k : akCases)
    {
        State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.25f);
        Line(4, 8, k.x2, 8, k.ulFlags);
        EXPECT_FLOAT_EQ(k.vExpected, State().GetFloat(Gorv_RenderState::LINEPATTERNOFFSET)) << k.acWhat;
    }
    // Two advancing lines continue one pattern: the second starts where the
    // first left off, the same as one line through both.
    Reset();
    State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    Line(4, 8, 30, 8, PAT | Gorv_LF_ADVANCEPATTERN, 3.0f);
    Line(30, 8, 60, 8, PAT | Gorv_LF_ADVANCEPATTERN, 3.0f);
    const std::vector<Vok_UInt> auTwo = Snapshot();
    Reset();
    State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    Line(4, 8, 60, 8, PAT, 3.0f);
    for (int x = 34; x < 56; ++x)
        EXPECT_TRUE(Near(auTwo[8 * 64 + x], Pixel(x, 8))) << x;
}

TEST_F(LinePattern, ALineDrawnBackwardsRunsThePatternFromTheCallersStart)
{
    // A ramp of 64 greens: a pixel names its table entry to within the four
    // entries that share one green of the surface.
    Vok_UInt auColors[64];
    for (Vok_UInt i = 0; i < 64; ++i)
        auColors[i] = 0xFF000000u | (i * 4) << 8;
    Gorv_Pattern* pkRamp = m_pkScreen->CreatePattern(auColors, 64, m_pkSurface);
    ASSERT_NE(nullptr, pkRamp);
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)pkRamp);
    auto Entry = [&](Vok_UInt uiPixel) {
        for (int i = 0; i < 256; ++i)
            if ((pkRamp->aclColors[i] & 0xFFFF) == uiPixel)
                return i;
        return -1;
    };
    // A line drawn from its end counts the pattern through the reversed half
    // of the table from the negated offset: from the caller's start, in the
    // caller's direction, 16 entries per pixel at scale 16. Mirrored about the
    // line's middle, both directions show one pattern, shifted by what the
    // whole-pixel rounding of the start and the span sampling leave: the same
    // shift all along the line (within the ramp's resolution and the
    // fixed-point steps), below three pixels.
    struct Case
    {
        const char* acWhat;
        bool bVertical;
        Vok_Value vFrom, vTo, vAcross, vWidth, vOffset;
    };
    const Case akCases[] = {
        {"horizontal", false, 3, 58, 8, 1, 0},
        {"horizontal, half-pixel ends, offset 0.3, width 3", false, 3.5f, 57.5f, 10, 3, 0.3f},
        {"vertical", true, 1, 22, 30, 1, 0},
        {"vertical, offset 0.75", true, 2, 21, 12, 2, 0.75f},
    };
    for (const Case& k : akCases)
    {
        auto Draw = [&](Vok_Value a, Vok_Value b) {
            Reset();
            State().Set(Gorv_RenderState::LINEPATTERNOFFSET, k.vOffset);
            if (k.bVertical)
                Line(k.vAcross, a, k.vAcross, b, PAT, k.vWidth);
            else
                Line(a, k.vAcross, b, k.vAcross, PAT, k.vWidth);
        };
        auto At = [&](int i) { return k.bVertical ? Pixel((int)k.vAcross, i) : Pixel(i, (int)k.vAcross); };
        const int iFirst = (int)k.vFrom + 1, iLast = (int)k.vTo - 2;
        Draw(k.vFrom, k.vTo);
        std::vector<int> aiForwards;
        for (int i = iFirst; i <= iLast; ++i)
            aiForwards.push_back(Entry(At(i)));
        Draw(k.vTo, k.vFrom);
        const int iMirror = (int)(k.vFrom + k.vTo) - 1;
        int iShift = -1000;
        for (int i = iFirst; i <= iLast; ++i)
        {
            const int iForwards = aiForwards[i - iFirst], iBackwards = Entry(At(iMirror - i));
            ASSERT_GE(iForwards, 0) << k.acWhat << " at " << i;
            ASSERT_GE(iBackwards, 0) << k.acWhat << " at " << iMirror - i;
            // Entries at the ring's seam blend its last and first colours
            // and do not name one place.
            if (iForwards < 8 || iForwards > 247 || iBackwards < 8 || iBackwards > 247)
                continue;
            const int iDelta = ((iBackwards - iForwards) % 256 + 256 + 128) % 256 - 128;
            if (iShift == -1000)
                iShift = iDelta;
            EXPECT_LE(std::abs(iDelta - iShift), 5) << k.acWhat << " at " << i << ": " << iDelta << " vs " << iShift;
        }
        EXPECT_LT(std::abs(iShift), 3 * 16) << k.acWhat;
    }
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)m_pkPattern);
    pkRamp->Release();
}

TEST_F(LinePattern, EveryFormatTakesThePatternEntryOfTheSamePlace)
{
    // The pattern's table holds each format's own pixels; the place along the
    // line that picks the entry does not depend on the format. Each format's
    // pixel names the same entry as the RGB565 pixel at its position.
    Vok_UInt auColors[64];
    for (Vok_UInt i = 0; i < 64; ++i)
        auColors[i] = 0xFF000000u | (i * 4) << 8 | (63 - i) * 4;
    struct Line_
    {
        Vok_Value x1, y1, x2, y2, vWidth;
        Vok_Flag ulFlags;
    };
    const Line_ akLines[] = {{3, 8, 58, 8, 1, PAT}, {60, 3, 5, 20, 3, PAT}, {20, 2, 26, 22, 2, PAT}};
    struct Format
    {
        Vok_UInt eFormat, uiBytes;
    };
    const Format akFormats[] = {{Gorv::BM_RGB32, 4}, {Gorv::BM_ARGB32, 4}, {Gorv::BM_ARGB4444, 2}};
    for (const Line_& l : akLines)
    {
        // The RGB565 line: its entry at each pixel.
        RGB565(64, 24);
        Gorv_Pattern* pk565 = m_pkScreen->CreatePattern(auColors, 64, m_pkSurface);
        State().Set(Gorv_RenderState::LINEPATTERN, (void*)pk565);
        State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
        Line(l.x1, l.y1, l.x2, l.y2, l.ulFlags, l.vWidth);
        std::vector<int> aiEntry565(64 * 24, -1);
        for (int i = 0; i < 64 * 24; ++i)
            for (int e = 0; e < 256 && Pixel(i % 64, i / 64) != 0; ++e)
                if ((pk565->aclColors[e] & 0xFFFF) == Pixel(i % 64, i / 64))
                {
                    aiEntry565[i] = e;
                    break;
                }
        for (const Format& f : akFormats)
        {
            Surface(f.eFormat, f.uiBytes, 64, 24, 0);
            Gorv_Pattern* pk = m_pkScreen->CreatePattern(auColors, 64, m_pkSurface);
            State().Set(Gorv_RenderState::LINEPATTERN, (void*)pk);
            State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
            Line(l.x1, l.y1, l.x2, l.y2, l.ulFlags, l.vWidth);
            int iCompared = 0;
            for (int i = 0; i < 64 * 24; ++i)
            {
                const Vok_UInt uiPixel = Pixel(i % 64, i / 64);
                EXPECT_EQ(aiEntry565[i] >= 0, uiPixel != 0) << f.eFormat << " at " << i % 64 << "," << i / 64;
                // Entries at the ring's seam blend its last and first colours
                // and do not name one place.
                if (aiEntry565[i] < 8 || aiEntry565[i] > 247 || uiPixel == 0)
                    continue;
                // Neighbouring entries of the ramp may share a 16-bit pixel:
                // the format's pixel must be the entry's own or a neighbour's.
                bool bFound = false;
                for (int e = aiEntry565[i] - 4; e <= aiEntry565[i] + 4; ++e)
                    bFound |= pk->aclColors[(e + 256) % 256] == uiPixel;
                EXPECT_TRUE(bFound) << f.eFormat << " at " << i % 64 << "," << i / 64 << ": " << uiPixel
                                    << " for entry " << aiEntry565[i];
                ++iCompared;
            }
            EXPECT_GT(iCompared, 20) << f.eFormat;
            State().Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
            pk->Release();
        }
        pk565->Release();
    }
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)m_pkPattern);
}

TEST_F(LinePattern, DegeneratePatternsDrawInsideWithoutTrapping)
{
    // A pattern length of 0 makes the factor infinite; a negative one flips
    // it; a missing pattern draws nothing.
    State().Set(Gorv_RenderState::LINEPATTERNSCALE, 0.0f);
    Line(4, 8, 40, 12, PAT | Gorv_LF_ADVANCEPATTERN, 3.0f);
    Line(4, 8, 40, 12, PAT | Gorv_LF_ADVANCEPATTERN | Gorv_LF_ANTIALIAS, 3.0f);
    State().Set(Gorv_RenderState::LINEPATTERNSCALE, -5.0f);
    Line(40, 12, 4, 8, PAT | Gorv_LF_RESCALEPATTERN, 5.0f);
    EXPECT_TRUE(GuardsIntact());
    Reset();
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
    Line(4, 8, 40, 12, PAT, 3.0f);
    EXPECT_EQ("", Changed());
}

} // namespace
