// Dots on the RGB565 surface: the one-pixel and the gamma-weighted small dots,
// large dots against the circle they approximate, their flags and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Gorv_BitmapRGB565.h"
#include "LineFixture.h"

namespace
{
// Draws white dots onto RGB565 surfaces from LineFixture and compares the result with pixels
// worked out by hand. A radius up to 1 gives one pixel at the centre truncated toward zero.
// Antialiased small dots split gamma-ramped weights over up to four pixels. Larger dots are
// checked pixel by pixel against a coverage function of an adjusted radius. Each case calls RGB565
// anew before drawing. Drawn resets the surface and snapshots it, so whole surfaces can be
// compared between flag sets and clip rectangles.
const Vok_UInt kWhite = 0xFFFF;
const Vok_Flag DAA = Gorv_Bitmap::DOT_ANTIALIAS;
const Vok_Flag DHQ = Gorv_Bitmap::DOT_HQAA;

class Dots565 : public LineFixture
{
protected:
    void Dot(Vok_Value x, Vok_Value y, Vok_Value r, Vok_Flag ulFlags = 0)
    {
        m_pkSurface->DrawDot(x, y, r, kWhite, ulFlags);
    }
    // The value an antialiased pixel should hold for weight ubWeight: kWhite mixed linearly from 0
    // by that weight. Expectations are therefore written as weights rather than as raw RGB565
    // values.
    static Vok_UInt W(Vok_UByte ubWeight) { return Gorv_PixelRGB565_Access::MixLinear(0, kWhite, ubWeight); }
    // Resets before drawing, so two calls with different flags give comparable full snapshots. The
    // surface size stays whatever RGB565 last set.
    std::vector<Vok_UInt> Drawn(Vok_Value x, Vok_Value y, Vok_Value r, Vok_Flag ulFlags)
    {
        Reset();
        Dot(x, y, r, ulFlags);
        return Snapshot();
    }
};

TEST_F(Dots565, SmallDotsAreOnePixel)
{
    struct Case
    {
        const char* acWhat;
        Vok_Value x, y, r;
        std::string kExpected;
    };
    // Centres truncate toward zero: (10.7, 10.2) lands on (10, 10), and -0.5 on column 0 rather
    // than -1. Column 16 lies past the 16-wide surface, so nothing changes.
    const Case akCases[] = {
        {"radius 0", 10.7f, 10.2f, 0.0f, LineFixture::Entry(10, 10, kWhite)},
        {"radius 1 takes the small path", 10.0f, 10.0f, 1.0f, LineFixture::Entry(10, 10, kWhite)},
        {"a negative radius too", 3.5f, 4.5f, -2.0f, LineFixture::Entry(3, 4, kWhite)},
        {"outside the clip rectangle", 16.0f, 3.0f, 1.0f, ""},
        {"truncation toward zero keeps -0.5 on column 0", -0.5f, 2.0f, 1.0f, LineFixture::Entry(0, 2, kWhite)},
    };
    for (const Case& k : akCases)
    {
        RGB565(16, 16);
        Dot(k.x, k.y, k.r);
        EXPECT_EQ(k.kExpected, Changed()) << k.acWhat;
    }
}

TEST_F(Dots565, AntialiasedSmallDotsWeighTheCentresFractionsThroughTheGammaRamp)
{
    // Pins two ramp entries near the middle, so a changed ramp table fails here rather than as
    // mismatching dots. With both at 186, a .5 split writes two equal pixels.
    ASSERT_EQ(186, g_Gorv_ubGammaRamp[127]);
    ASSERT_EQ(186, g_Gorv_ubGammaRamp[128]);
    struct Case
    {
        const char* acWhat;
        Vok_Value x, y;
        std::string kExpected;
    };
    const Vok_UByte* G = g_Gorv_ubGammaRamp;
    // A pixel's weight is its column weight times its row weight, shifted down by 8, then looked
    // up in the ramp. Fraction .25 gives 191 to the near side and 64 to the far side; .5 gives 127
    // and 128. So (10.25, 20.5) puts G[(191*127)>>8] = G[94] at (10, 20). At column 30 or row 30
    // of the 32-pixel surface the neighbours on 31 stay unwritten; at (30.5, 20.5) only the
    // top-left pixel remains.
    const Case akCases[] = {
        {"whole centre writes the colour", 10.0f, 20.0f, LineFixture::Entry(10, 20, kWhite)},
        {"x fraction .5: two pixels side by side", 10.5f, 20.0f,
         LineFixture::Entry(10, 20, W(G[127])) + LineFixture::Entry(11, 20, W(G[128]))},
        {"y fraction .25: two pixels stacked", 10.0f, 20.25f,
         LineFixture::Entry(10, 20, W(G[191])) + LineFixture::Entry(10, 21, W(G[64]))},
        {"both fractions: four pixels", 10.25f, 20.5f,
         LineFixture::Entry(10, 20, W(G[(191 * 127) >> 8])) + LineFixture::Entry(11, 20, W(G[(64 * 127) >> 8])) +
             LineFixture::Entry(10, 21, W(G[(128 * 191) >> 8])) + LineFixture::Entry(11, 21, W(G[(64 * 128) >> 8]))},
        {"no right neighbour on the last clip column but one", 30.5f, 20.5f,
         LineFixture::Entry(30, 20, W(G[(127 * 127) >> 8]))},
        {"no lower pair when the lower row is the last", 10.25f, 30.5f,
         LineFixture::Entry(10, 30, W(G[(191 * 127) >> 8])) + LineFixture::Entry(11, 30, W(G[(64 * 127) >> 8]))},
    };
    for (const Case& k : akCases)
    {
        RGB565(32, 32);
        Dot(k.x, k.y, 1.0f, DAA);
        EXPECT_EQ(k.kExpected, Changed()) << k.acWhat;
    }
}

TEST_F(Dots565, LargePlainDotsJudgePixelsAtTheirTopLeftCorners)
{
    // Radius 2 at (10, 10): adjusted 2.5, the nine pixels 9 to 11.
    RGB565(32, 32);
    Dot(10, 10, 2);
    EXPECT_EQ(Block(9, 9, 11, 11, kWhite), Changed());
    // Radius 1.01: adjusted 1.51 over a 5 x 5 box, only the centre is more
    // than half covered.
    RGB565(32, 32);
    Dot(10, 10, 1.01f);
    EXPECT_EQ(Entry(10, 10, kWhite), Changed());
}

// F of the pixel at (x, y) for a dot of adjusted radius vIR: how far its
// top-left corner lies inside the edge, approximately.
double Coverage(double x, double y, double cx, double cy, double vIR)
{
    // F is vIR/2 at the centre and 0 at distance vIR. F > 0.5 holds exactly when d² < vIR² - vIR.
    // For vIR 2.5 that bound is 3.75: the corner pixels around (10, 10) have d² 2 and are lit,
    // while (8, 10) has d² 4 and is not.
    return vIR / 2 - ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (2 * vIR);
}

TEST_F(Dots565, LargeDotsFollowTheirCoverageFunction)
{
    struct Case
    {
        Vok_Value x, y, r;
        Vok_Flag ulFlags;
    };
    const Case akCases[] = {
        {20.0f, 20.0f, 5.0f, 0},    {20.3f, 19.6f, 5.0f, DAA},  {20.5f, 20.5f, 20.0f, 0},
        {21.7f, 18.2f, 20.0f, DAA}, {3.25f, 40.5f, 12.0f, DAA}, {40.0f, 4.0f, 9.5f, 0},
    };
    for (const Case& k : akCases)
    {
        RGB565(48, 48);
        Dot(k.x, k.y, k.r, k.ulFlags);
        const bool bAA = (k.ulFlags & DAA) != 0;
        // Plain dots widen the radius by half a pixel and antialiased ones by a quarter; this is
        // the adjusted radius the coverage is judged against.
        const double vIR = k.r + (bAA ? 0.25 : 0.5);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
            {
                const double F = Coverage(x, y, k.x, k.y, vIR);
                const Vok_UInt uiPixel = Pixel(x, y);
                if (!bAA)
                {
                    // Pixels within 0.01 of the 0.5 threshold are not checked, since the drawing's
                    // rounding may fall either way there.
                    if (F > 0.51 || F < 0.49)
                    {
                        EXPECT_EQ(F > 0.5 ? kWhite : 0u, uiPixel) << x << "," << y;
                    }
                }
                else if (F >= 1.01 || F <= -0.01)
                {
                    EXPECT_EQ(F > 0.5 ? kWhite : 0u, uiPixel) << x << "," << y;
                }
                else if (F > 0.02 && F < 0.98)
                {
                    // The blend of the coverage's weight, within the drift of
                    // the stepped second differences (a few 1/256).
                    const int iWeight = (int)(F * 256.0);
                    // Accepts any weight within 8/256 of F*256, limited to 0..255. Pixels with F
                    // within 0.02 of 0 or 1 are left unchecked.
                    bool bNear = false;
                    for (int w = iWeight - 8; w <= iWeight + 8; ++w)
                        bNear = bNear || (w >= 0 && w <= 255 && uiPixel == W((Vok_UByte)w));
                    EXPECT_TRUE(bNear) << x << "," << y << " F " << F << " " << std::hex << uiPixel;
                }
            }
    }
}

TEST_F(Dots565, HighQualityFlagChangesOnlyLargeDots)
{
    RGB565(40, 40);
    // With antialiasing below radius 6 it changes nothing.
    EXPECT_EQ(Drawn(20.3f, 19.8f, 5.0f, DAA), Drawn(20.3f, 19.8f, 5.0f, DAA | DHQ));
    // From radius 6 on the edge ramp is two pixels wide: more partly covered
    // pixels than without it.
    const std::vector<Vok_UInt> auAA = Drawn(20.3f, 19.8f, 6.0f, DAA);
    const std::vector<Vok_UInt> auHQ = Drawn(20.3f, 19.8f, 6.0f, DAA | DHQ);
    auto Partial = [](const std::vector<Vok_UInt>& au) {
        int n = 0;
        for (Vok_UInt u : au)
            n += u != 0 && u != kWhite;
        return n;
    };
    // At radius 6 the high-quality ramp must add more than 20 partly covered pixels over plain
    // antialiasing.
    EXPECT_GT(Partial(auHQ), Partial(auAA) + 20);
    // Alone it gives a plain dot of adjusted radius 5.25 at radius 5 and 6.5
    // at radius 6.
    EXPECT_EQ(Drawn(20.3f, 19.8f, 4.75f, 0), Drawn(20.3f, 19.8f, 5.0f, DHQ));
    EXPECT_EQ(Drawn(20.3f, 19.8f, 6.0f, 0), Drawn(20.3f, 19.8f, 6.0f, DHQ));
    // The no-clip flag changes nothing, also across the edge.
    EXPECT_EQ(Drawn(1.0f, 38.5f, 7.0f, DAA), Drawn(1.0f, 38.5f, 7.0f, DAA | Gorv_Bitmap::DOT_NOCLIP));
    // Checked after the no-clip dot at (1, 38.5) with radius 7 reached past the left and bottom
    // edges of the 40 x 40 surface.
    EXPECT_TRUE(GuardsIntact());
}

TEST_F(Dots565, ClippedDotsAreTheUnclippedDotLessTheCutPixels)
{
    const Vok_Flag aulFlags[] = {0, DAA, DAA | DHQ};
    for (Vok_Flag ulFlags : aulFlags)
    {
        RGB565(40, 40);
        const std::vector<Vok_UInt> auWhole = Drawn(12.4f, 15.7f, 9.0f, ulFlags);
        // The comparison below treats both corners as inclusive: x 8 to 18 and y 10 to 22.
        m_pkSurface->SetCliprect(8, 10, 18, 22);
        const std::vector<Vok_UInt> auClipped = Drawn(12.4f, 15.7f, 9.0f, ulFlags);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
            {
                const bool bInside = x >= 8 && x <= 18 && y >= 10 && y <= 22;
                // Inside the rectangle the clipped dot must equal the whole dot exactly, blended
                // edge weights included. Outside it the pixel must stay 0.
                EXPECT_EQ(bInside ? auWhole[y * 40 + x] : 0u, auClipped[y * 40 + x])
                    << x << "," << y << " flags " << std::hex << ulFlags;
            }
    }
}

TEST_F(Dots565, DotsFarOutsideOrHugeStayInsideTheSurface)
{
    RGB565(16, 16);
    // Centres a billion pixels away and radii up to 1e12, with every flag mix used here, must
    // leave the guards around the 16 x 16 surface untouched.
    Dot(-1e9f, 5, 3);
    Dot(5, 1e9f, 3, DAA);
    Dot(8, 8, 1e7f, DAA);
    Dot(8, 8, 1e12f, 0);
    Dot(-30, -30, 50, DAA | DHQ);
    EXPECT_TRUE(GuardsIntact());
}

} // namespace
