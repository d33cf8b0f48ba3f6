// Plain and antialiased polygon fills on RGB565, and polygons from callers
// with bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Gorv_PixelRGB565_Access.h"
#include "PolygonFixture.h"

namespace
{
// WHITE sets all 16 bits of an RGB565 pixel; the tests expect 0 wherever nothing was drawn.
const Vok_UInt WHITE = 0xFFFF;

// Holds no members of its own; Surface, Get, Put, Picture, State, PixelHex and TailUntouched all
// come from PolygonFixture.
class GorvPolygonFill : public PolygonFixture
{
};

// A pixel is filled when its centre lies inside the polygon. The edges at 10 and 20 enclose the
// centres 10.5 through 19.5, which gives columns and rows 10..19: 10 x 10 = 100 pixels.
TEST_F(GorvPolygonFill, PlainSquareCoversItsPixelCentres)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 32, 32);
    const Gorv_Coord2D akSquare[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    pk->DrawPolygon(akSquare, 4, WHITE, 0);
    int iCount = 0;
    for (Vok_UInt y = 0; y < 32; ++y)
        for (Vok_UInt x = 0; x < 32; ++x)
        {
            const bool bInside = x >= 10 && x <= 19 && y >= 10 && y <= 19;
            EXPECT_EQ(bInside ? WHITE : 0u, Get(pk, x, y)) << x << "," << y;
            // The count repeats the per-pixel check as one total, so a failure also shows how many
            // pixels were filled in all.
            iCount += Get(pk, x, y) == WHITE;
        }
    EXPECT_EQ(100, iCount);
}

// In each picture, '#' stands for a WHITE pixel and '.' for the background, one text line per row.
// In the triangle, row 0 is sampled at y = 0.5, where the hypotenuse x + y = 8 lies at x = 7.5.
// That is pixel 7's centre, and the picture has pixel 7 filled. The square from -4 to 4 covers
// only the centres 0.5..3.5, so it fills columns and rows 0..3.
TEST_F(GorvPolygonFill, PlainShapesGiveTheirExactPixels)
{
    struct Case
    {
        const char* acName;
        std::vector<Gorv_Coord2D> akVertices;
        const char* acPicture;
    } const akCases[] = {
        {"triangle",
         {{0, 0}, {8, 0}, {0, 8}},
         "########\n"
         "#######.\n"
         "######..\n"
         "#####...\n"
         "####....\n"
         "###.....\n"
         "##......\n"
         "#.......\n"}, // the stepped edge ends a hair right of the centre
        {"concave arrow",
         {{0, 0}, {8, 4}, {0, 8}, {3, 4}},
         "#.......\n"
         ".##.....\n"
         ".####...\n"
         "..#####.\n"
         "..#####.\n"
         ".####...\n"
         ".##.....\n"
         "#.......\n"},
        {"partly outside the surface",
         {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}},
         "####....\n"
         "####....\n"
         "####....\n"
         "####....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"},
    };
    // Each case gets a fresh 8 x 8 surface, so no earlier case's pixels show in its picture.
    for (const Case& k : akCases)
    {
        Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 8, 8);
        pk->DrawPolygon(k.akVertices.data(), (Vok_UInt)k.akVertices.size(), WHITE, 0);
        EXPECT_EQ(k.acPicture, Picture(pk, WHITE, 0)) << k.acName;
    }
}

// Five points, each joined to the second-next: the centre pentagon is
// crossed twice and stays empty (even-odd), plain and antialiased alike.
TEST_F(GorvPolygonFill, SelfIntersectingStarLeavesItsCentreEmpty)
{
    std::vector<Gorv_Coord2D> akStar;
    for (int i = 0; i < 5; ++i)
    {
        // The angle starts at -90 degrees, which is the top of the circle because y grows
        // downward. It steps by 144 degrees, which joins each point to the second-next. Vertex 0
        // is (16, 1) on a circle of radius 15 around (16, 16).
        const float fA = (-90.0f + 144.0f * (float)i) * 3.14159265f / 180.0f;
        akStar.push_back({16.0f + 15.0f * cosf(fA), 16.0f + 15.0f * sinf(fA)});
    }
    // The same star is drawn once with no flags and once with POLY_ANTIALIAS.
    for (Vok_Flag ulFlags : {0u, (Vok_UInt)Gorv_Bitmap::POLY_ANTIALIAS})
    {
        Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 32, 32);
        pk->DrawPolygon(akStar.data(), 5, WHITE, ulFlags);
        // Pixels (16, 16) and (16, 17) lie inside the centre pentagon.
        EXPECT_EQ(0u, Get(pk, 16, 16)) << ulFlags;
        EXPECT_EQ(0u, Get(pk, 16, 17)) << ulFlags;
        // Inside the top arm and the lower left arm.
        EXPECT_EQ(WHITE, Get(pk, 16, 5)) << ulFlags;
        EXPECT_EQ(WHITE, Get(pk, 9, 24)) << ulFlags;
    }
}

TEST_F(GorvPolygonFill, ClipRectangleCutsThePolygon)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 16, 16);
    // The clip bounds are inclusive: the expected pixels reach row 11 but not row 12.
    pk->SetCliprect(4, 4, 11, 11);
    // This square lies wholly left of the surface, so it must change no pixel at all.
    const Gorv_Coord2D akLeft[] = {{-30, 0}, {-20, 0}, {-20, 16}, {-30, 16}};
    pk->DrawPolygon(akLeft, 4, WHITE, 0);
    std::string strBlank;
    for (int y = 0; y < 16; ++y)
        strBlank += std::string(16, '.') + "\n";
    EXPECT_EQ(strBlank, Picture(pk, WHITE, 0));

    // After clipping, the centres of columns 0..9 leave x = 4..8, and the clip leaves rows 4..11.
    const Gorv_Coord2D akBig[] = {{0, 0}, {9, 0}, {9, 30}, {0, 30}};
    for (Vok_Flag ulFlags : {0u, (Vok_UInt)Gorv_Bitmap::POLY_ANTIALIAS})
    {
        // The surface is not cleared between the two passes, so the antialiased pass draws over
        // the plain one; both passes expect the same pixels.
        pk->DrawPolygon(akBig, 4, WHITE, ulFlags);
        for (Vok_UInt y = 0; y < 16; ++y)
            for (Vok_UInt x = 0; x < 16; ++x)
            {
                // The antialiased right border (column 9) takes a trace of colour.
                if (x == 9 && ulFlags != 0)
                    continue;
                const bool bInside = x >= 4 && x <= 8 && y >= 4 && y <= 11;
                ASSERT_EQ(bInside ? WHITE : 0u, Get(pk, x, y)) << x << "," << y << " flags " << ulFlags;
            }
    }
}

TEST_F(GorvPolygonFill, AntialiasedSquareBlendsOnlyItsBorder)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 32, 32);
    const Gorv_Coord2D akSquare[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    pk->DrawPolygon(akSquare, 4, WHITE, Gorv_Bitmap::POLY_ANTIALIAS);
    for (Vok_UInt y = 0; y < 32; ++y)
        for (Vok_UInt x = 0; x < 32; ++x)
        {
            // Only the area inside the border ring must be fully WHITE, and only the area beyond
            // it must stay 0. The border columns and rows 10 and 20 are left unchecked, except for
            // the single sample below.
            if (x >= 11 && x <= 19 && y >= 11 && y <= 19)
            {
                EXPECT_EQ(WHITE, Get(pk, x, y)) << x << "," << y;
            }
            else if (x < 10 || x > 20 || y < 10 || y > 20)
            {
                EXPECT_EQ(0u, Get(pk, x, y)) << x << "," << y;
            }
        }
    // The left border column takes the area table's 239: white mixed into
    // black by (239 + 1) / 256 per channel.
    const Vok_UShort usEdge = Gorv_PixelRGB565_Access::PixelFromRGB(239, 239, 239);
    EXPECT_EQ(PixelHex(usEdge), PixelHex(Get(pk, 10, 15)));
}

TEST_F(GorvPolygonFill, RenderStateAlphaBlendsTheInside)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 16, 16);
    State().Set(Gorv_RenderState::ALPHAENABLE, true);
    // An alpha of 128 gives MixLinear(0, WHITE, 128), a half blend over the black background.
    State().Set(Gorv_RenderState::ALPHA, (Vok_UInt)128);
    const Gorv_Coord2D akSquare[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    const Vok_UShort usHalf = Gorv_PixelRGB565_Access::MixLinear(0, WHITE, 128);
    for (Vok_Flag ulFlags :
         {(Vok_UInt)Gorv_Bitmap::POLY_USE_RENDERSTATE,
          (Vok_UInt)(Gorv_Bitmap::POLY_USE_RENDERSTATE | Gorv_Bitmap::POLY_ANTIALIAS)})
    {
        // The surface is cleared before each pass, so the second pass blends over black rather
        // than over the first pass's result.
        for (Vok_UInt y = 0; y < 16; ++y)
            for (Vok_UInt x = 0; x < 16; ++x)
                Put(pk, x, y, 0);
        pk->DrawPolygon(akSquare, 4, WHITE, ulFlags);
        EXPECT_EQ(PixelHex(usHalf), PixelHex(Get(pk, 6, 6))) << ulFlags;
    }
    // Without POLY_USE_RENDERSTATE the states are not read.
    pk->DrawPolygon(akSquare, 4, WHITE, 0);
    EXPECT_EQ(WHITE, Get(pk, 6, 6));
}

TEST_F(GorvPolygonFill, ExtrudeChangesTheCallersVertices)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 32, 32);
    // The array is not const, because POLY_EXTRUDE writes the moved corners back into it.
    Gorv_Coord2D akSquare[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    pk->DrawPolygon(akSquare, 4, WHITE, Gorv_Bitmap::POLY_EXTRUDE);
    // 10 - 9.2929 = 0.7071, which is about 1/sqrt(2). The corner moves out that far on x, and
    // column 9, which lies outside the plain square, becomes filled.
    EXPECT_NEAR(9.2929f, akSquare[0].x, 1e-4f);
    EXPECT_EQ(WHITE, Get(pk, 9, 15));
}

// Vertices from callers with bad values draw nothing or what fits, and never
// reach outside the pixel buffer.
TEST_F(GorvPolygonFill, BadVerticesStayInsideTheBuffer)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    // The cases are: no vertex, one vertex, two vertices, NaN coordinates, huge coordinates,
    // infinite coordinates, three equal points, and a triangle far wider than the surface.
    const std::vector<std::vector<Gorv_Coord2D> > aakCases = {
        {},
        {{5, 5}},
        {{1, 1}, {6, 6}},
        {{fNaN, 1}, {6, fNaN}, {2, 7}},
        {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}},
        {{fInf, 0}, {0, fInf}, {-fInf, -fInf}},
        {{3, 3}, {3, 3}, {3, 3}},
        {{-5e9f, 4}, {5e9f, 4.5f}, {0, 1e9f}},
    };
    const Vok_Flag aulFlags[] = {0, Gorv_Bitmap::POLY_ANTIALIAS, Gorv_Bitmap::POLY_NOCLIP,
                                 Gorv_Bitmap::POLY_NOCLIP | Gorv_Bitmap::POLY_ANTIALIAS, Gorv_Bitmap::POLY_EXTRUDE};
    for (const std::vector<Gorv_Coord2D>& rk : aakCases)
        for (Vok_Flag ulFlags : aulFlags)
        {
            Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 8, 8);
            // A fresh copy is made for each flag, because POLY_EXTRUDE rewrites the vertices it is
            // given.
            std::vector<Gorv_Coord2D> akCopy = rk;
            // An empty list is passed as nullptr with a count of 0.
            pk->DrawPolygon(akCopy.empty() ? nullptr : akCopy.data(), (Vok_UInt)akCopy.size(), WHITE, ulFlags);
            EXPECT_TRUE(TailUntouched(pk)) << rk.size() << " flags " << ulFlags;
        }

    // A count beyond what can be held is refused, not read: nothing is drawn,
    // where the first three vertices alone would fill a triangle.
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 8, 8);
    const Gorv_Coord2D akThree[] = {{1, 1}, {6, 1}, {3, 6}};
    // Only three vertices exist here, but the count given is 0xFFFFFFFF.
    pk->DrawPolygon(akThree, 0xFFFFFFFFu, WHITE, 0);
    const std::string strBlank = "........\n........\n........\n........\n"
                                 "........\n........\n........\n........\n";
    EXPECT_EQ(strBlank, Picture(pk, WHITE, 0));
    EXPECT_TRUE(TailUntouched(pk));
    // The same three vertices with the right count do draw something, which shows that the blank
    // picture came from the count.
    pk->DrawPolygon(akThree, 3, WHITE, 0);
    EXPECT_NE(strBlank, Picture(pk, WHITE, 0));
}

TEST_F(GorvPolygonFill, UnclippedPolygonOutsideTheSurfaceIsCutToIt)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 8, 8);
    // The square covers columns and rows 4..7 of the 8 x 8 surface and reaches far past its right
    // and bottom edges.
    const Gorv_Coord2D akSquare[] = {{4, 4}, {40, 4}, {40, 40}, {4, 40}};
    pk->DrawPolygon(akSquare, 4, WHITE, Gorv_Bitmap::POLY_NOCLIP);
    EXPECT_EQ(WHITE, Get(pk, 7, 7));
    // Column 3 lies left of the square's edge at x = 4.
    EXPECT_EQ(0u, Get(pk, 3, 7));
    EXPECT_TRUE(TailUntouched(pk));
}
} // namespace
