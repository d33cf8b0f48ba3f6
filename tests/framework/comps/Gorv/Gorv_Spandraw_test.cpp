// The span renderers, seen through an access class that records the weight
// each pixel receives.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Gorv_BitmapA8.h"
#include "Gorv_Config.h"
#include "Gorv_PixelStore.h"
#include "Gorv_Spandraw.h"

namespace
{
// Pixels of 32 bits: a blend stores its weight, a plain store the colour (1).
class WeightAccess : public Gorv_PixelStore<Vok_UInt, WeightAccess, 0xFFFFFFFFu>
{
public:
    typedef Vok_UInt* Offset;
    static Gorv_Color PixelToColor(Vok_UInt v) { return v; }
    static Vok_UInt MixBilinear(Vok_UInt a, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UByte, Vok_UByte) { return a; }
    static void BlendPixelSrcAlpha(Vok_UInt* p, Vok_UInt, Vok_UByte ubAlpha) { *p = ubAlpha; }
};

// A 16 x 16 surface of 32-bit words, every pixel -1 (untouched).
class WeightSurface : public Gorv_BitmapA8
{
public:
    WeightSurface() : Gorv_BitmapA8(nullptr, 64, 16, Gorv::BBT_RAM, m_auiPixels)
    {
        m_uiPitch = 64;
        m_uiWidth = 16;
        for (Vok_UInt& v : m_auiPixels)
            v = 0xFFFFFFFFu;
    }
    int At(int x, int y) const { return (int)m_auiPixels[y * 16 + x]; }
    Vok_UInt m_auiPixels[256];
};

typedef Gorv_HSpanRender<Vok_UInt, Vok_UInt*, Vok_UInt, WeightAccess> Plain;
typedef Gorv_HSpanRender_AA<Vok_UInt, Vok_UInt*, Vok_UInt, WeightAccess> AA;
typedef Gorv_HSpanRender_HQAA<Vok_UInt, Vok_UInt*, Vok_UInt, WeightAccess> HQ;
typedef Gorv_VSpanRender_AA<Vok_UInt, Vok_UInt*, Vok_UInt, WeightAccess> VAA;
typedef Gorv_VSpanRender_HQAA<Vok_UInt, Vok_UInt*, Vok_UInt, WeightAccess> VHQ;

const Vok_Fixed ONE = 0x10000;

std::vector<int> Row(const WeightSurface& k, int y, int x1, int x2)
{
    std::vector<int> a;
    for (int x = x1; x <= x2; ++x)
        a.push_back(k.At(x, y));
    return a;
}

class GorvSpanRender : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(nullptr, Gorv::Init()); }
    void TearDown() override { Gorv::Exit(); }
};

TEST_F(GorvSpanRender, AntialiasedSpansWeighTheirEdgeFractions)
{
    WeightSurface k1;
    AA::RenderSpan(&k1, 2 * ONE, 10 * ONE + ONE / 4, 10 * ONE + 3 * ONE / 4, 1);
    EXPECT_EQ(std::vector<int>({-1, -1, -1}), Row(k1, 2, 9, 11));
    WeightSurface k2;
    AA::RenderSpan(&k2, 2 * ONE, 10 * ONE + ONE / 4, 11 * ONE + 3 * ONE / 4, 1);
    EXPECT_EQ(std::vector<int>({-1, 191, 192, -1}), Row(k2, 2, 9, 12));
    WeightSurface k3;
    AA::RenderSpan(&k3, 2 * ONE, 3 * ONE, 7 * ONE + ONE / 2, 1);
    EXPECT_EQ(std::vector<int>({255, 1, 1, 1, 128}), Row(k3, 2, 3, 7));
}

TEST_F(GorvSpanRender, HighQualitySpansHaveGaussianEdges)
{
    WeightSurface k1;
    HQ::RenderSpan(&k1, 0, 10 * ONE, 10 * ONE + ONE / 2, 1);
    EXPECT_EQ(std::vector<int>({-1, 93, -1}), Row(k1, 0, 9, 11));
    WeightSurface k2;
    HQ::RenderSpan(&k2, 0, 10 * ONE, 14 * ONE, 1);
    EXPECT_EQ(std::vector<int>({93, 255, 1, 1, 99, 5}), Row(k2, 0, 10, 15));
}

TEST_F(GorvSpanRender, PlainTwoEdgeSpansKeepTheirLength)
{
    // Distance 1 at the first pixel, +1 per pixel; length plus one pixel = 3.
    WeightSurface k;
    Plain::RenderSpan2Edge(&k, 0, 2 * ONE, 6 * ONE, 0, ONE, 3 * ONE, 0, 1);
    EXPECT_EQ(std::vector<int>({-1, 1, 1, 1, -1}), Row(k, 0, 2, 6));
}

TEST_F(GorvSpanRender, PlainTwoEdgeSpansDrawOnlyDistancesAboveZeroAndWithinTheFarEnd)
{
    // A span over pixels 2 to 6 whose first pixel lies at distance fxDist,
    // stepping by fxDistInc in 32 bits that wrap. A pixel is drawn when its
    // distance lies above 0 and at most fxDist2; a length that wrapped below
    // zero draws nothing.
    struct Case
    {
        Vok_Fixed fxDist, fxDistInc, fxDist2;
        std::vector<int> aiRow;
    };
    const Case akCases[] = {
        {0, ONE, 3 * ONE, {-1, 1, 1, 1, -1}},
        {3 * ONE, -ONE, 2 * ONE, {-1, 1, 1, -1, -1}},
        {ONE, ONE, INT32_MIN + ONE, {-1, -1, -1, -1, -1}},
        {ONE, ONE, 0, {-1, -1, -1, -1, -1}},
        {INT32_MAX - ONE / 2, ONE, INT32_MAX, {1, -1, -1, -1, -1}},
        {INT32_MIN, 0, INT32_MAX, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : akCases)
    {
        WeightSurface k;
        Plain::RenderSpan2Edge(&k, 0, 2 * ONE, 6 * ONE, c.fxDist, c.fxDistInc, c.fxDist2, 0, 1);
        EXPECT_EQ(c.aiRow, Row(k, 0, 2, 6)) << c.fxDist << " " << c.fxDistInc << " " << c.fxDist2;
        EXPECT_EQ(-1, k.At(1, 0));
        EXPECT_EQ(-1, k.At(7, 0));
    }
}

TEST_F(GorvSpanRender, ThinLinePixelsSplitAcrossTheLine)
{
    WeightSurface k;
    VAA::RenderPixel(&k, 3 * ONE, 7 * ONE + ONE / 4, 1);
    EXPECT_EQ(191, k.At(3, 7));
    EXPECT_EQ(64, k.At(3, 8));
    WeightSurface kBounded;
    VAA::RenderPixel(&kBounded, 3 * ONE, 7 * ONE + ONE / 4, 1, 7 * ONE, 0, 15 * ONE, 0);
    EXPECT_EQ(191, kBounded.At(3, 7));
    EXPECT_EQ(-1, kBounded.At(3, 8));
    WeightSurface kHQ;
    VHQ::RenderPixel(&kHQ, 3 * ONE, 7 * ONE, 1);
    EXPECT_EQ(93, kHQ.At(3, 7));
    EXPECT_EQ(255, kHQ.At(3, 8));
    EXPECT_EQ(93, kHQ.At(3, 9));
    EXPECT_EQ(4, kHQ.At(3, 10));
}
} // namespace
