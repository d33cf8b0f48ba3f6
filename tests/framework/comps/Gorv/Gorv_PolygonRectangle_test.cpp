// Axis-aligned rectangles skip the polygon scanner's edge tables; they must
// still get the scanner's rows and spans, and so its pixels, exactly.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "Gorv_Clipping.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_PolyScan.h"
#include "Gorv_Spandraw.h"
#include "PolygonFixture.h"

namespace
{
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float INF = std::numeric_limits<float>::infinity();
const Vok_UInt COLOR = 0xF81F;

// Span holds one scanned row with its left and right ends in Vok_Fixed. The ends are converted
// with ToFixed, so two span lists compare exactly, element by element.
struct Span
{
    Vok_Int y;
    Vok_Fixed xl;
    Vok_Fixed xr;
    bool operator==(const Span& o) const { return y == o.y && xl == o.xl && xr == o.xr; }
};

// This printer lets gtest show each span as {y: xl..xr} when two lists differ.
std::ostream& operator<<(std::ostream& os, const Span& k)
{
    return os << "{" << k.y << ": " << k.xl << ".." << k.xr << "}";
}

struct Rect
{
    const char* acName;
    float x1, y1, x2, y2;
    bool bShortcut; // the clipped vertices take the rectangle path (the clipper
                    // puts NaN and infinite values on the clip borders)
};

// The cases include fractional ends, ends on or near pixel centres, zero sizes, spans over the
// clip borders, and huge, NaN and infinite values. Only the two wholly outside cases expect no
// shortcut: clipping leaves no vertices, so ShortcutSpans gets an empty list.
const Rect RECTS[] = {
    {"whole coordinates", 5, 4, 12, 9, true},
    {"fractional", 5.3f, 4.7f, 12.6f, 9.2f, true},
    {"ends on pixel centres", 5.5f, 4.5f, 12.5f, 9.5f, true},
    {"x ends on centres after the 0.1 shift", 5.4f, 4.5f, 12.4f, 9.5f, true},
    {"just off the centres", 5.49f, 4.49f, 12.51f, 9.51f, true},
    {"within one row", 5, 4.1f, 12, 4.8f, true},
    {"across a row boundary but under 0.01 high", 5, 4.495f, 12, 4.503f, true},
    {"narrower than a pixel", 7.2f, 4, 7.6f, 9, true},
    {"zero width", 7, 4, 7, 9, true},
    {"zero height", 5, 6, 12, 6, true},
    {"a point", 7, 6, 7, 6, true},
    {"over the clip rectangle's top left", -5, -3, 10, 8, true},
    {"over the clip rectangle's bottom right", 15, 12, 40, 30, true},
    {"around the whole clip rectangle", -100, -100, 100, 100, true},
    {"on the clip rectangle's edges", 3, 2, 21, 17, true},
    {"wholly outside, below right", 30, 30, 40, 35, false},
    {"wholly outside, left", -10, 5, -2, 9, false},
    {"very large", -1e30f, -1e30f, 1e30f, 1e30f, true},
    {"very wide", -5e9f, 2.5f, 5e9f, 7.5f, true},
    {"NaN x", NaN, 4, 12, 9, true},
    {"NaN y", 5, NaN, 12, 9, true},
    {"infinite x", -INF, 4, INF, 9, true},
};

// The corners in all eight orders: both windings, from every corner.
std::vector<std::array<Gorv_Coord2D, 4> > Orders(const Rect& k)
{
    // The corners go left-top, right-top, right-bottom, left-bottom.
    const Gorv_Coord2D akCorner[4] = {{k.x1, k.y1}, {k.x2, k.y1}, {k.x2, k.y2}, {k.x1, k.y2}};
    std::vector<std::array<Gorv_Coord2D, 4> > aak;
    // A step of 1 walks the corners forward and a step of 3 walks them backward modulo 4, so 4
    // starts x 2 directions give 8 orders. For example, start 1 with step 3 gives corners 1, 0, 3,
    // 2.
    for (int iStart = 0; iStart < 4; ++iStart)
        for (int iStep : {1, 3})
        {
            std::array<Gorv_Coord2D, 4> ak;
            for (int i = 0; i < 4; ++i)
                ak[i] = akCorner[(iStart + i * iStep) % 4];
            aak.push_back(ak);
        }
    return aak;
}

std::vector<Span> ScannerSpans(const Gorv_Bitmap* pk, const std::vector<Gorv_Coord2D>& ak)
{
    std::vector<Span> akSpans;
    // The general scanner reports each span through the callback, which records the spans in the
    // order they are reported.
    Gorv_PolyFill::ScanPolygon(pk, ak.data(), (Vok_UInt)ak.size(), sizeof(Gorv_Coord2D),
                               [&](Vok_Int y, Vok_Value xl, Vok_Value xr) {
                                   akSpans.push_back({y, Gorv_PolyFill::ToFixed(xl), Gorv_PolyFill::ToFixed(xr)});
                               });
    return akSpans;
}

// False when the vertices are no rectangle for the shortcut.
bool ShortcutSpans(const Gorv_Bitmap* pk, const std::vector<Gorv_Coord2D>& ak, std::vector<Span>& akSpans)
{
    Gorv_PolyFill::RectangleRows kRows;
    if (!Gorv_PolyFill::ScanRectangle(pk, ak.data(), (Vok_UInt)ak.size(), sizeof(Gorv_Coord2D), kRows))
        return false;
    // ScanRectangle gives one xl..xr pair for the half-open row range iFirst..iEnd-1. Expanding it
    // to one span per row allows a direct comparison with the scanner's list, row order included.
    for (Vok_Int y = kRows.iFirst; y < kRows.iEnd; ++y)
        akSpans.push_back({y, Gorv_PolyFill::ToFixed(kRows.vXL), Gorv_PolyFill::ToFixed(kRows.vXR)});
    return true;
}

class GorvPolygonRectangle : public PolygonFixture
{
protected:
    // A 24 x 20 surface clipped to columns 3 .. 20 and rows 2 .. 16, with a
    // background of varied pixels so that blending shows.
    Gorv_Bitmap* ClippedSurface()
    {
        Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 24, 20);
        for (Vok_UInt y = 0; y < 20; ++y)
            for (Vok_UInt x = 0; x < 24; ++x)
                Put(pk, x, y, (x * 2371u + y * 977u) & 0xFFFF);
        pk->SetCliprect(3, 2, 20, 16);
        return pk;
    }

    // The vertices as the polygon entry hands them to the filler.
    static std::vector<Gorv_Coord2D> Clip(const Gorv_Bitmap* pk, const std::array<Gorv_Coord2D, 4>& ak)
    {
        // The clip rectangle's maximum is inclusive, so adding 1 gives the outer pixel edge:
        // columns 3..20 become the region 3.0..21.0.
        Gorv_Clipper::InitRegionV((Vok_Value)pk->GetClipMinX(), (Vok_Value)pk->GetClipMinY(),
                                  (Vok_Value)pk->GetClipMaxX() + 1.0f, (Vok_Value)pk->GetClipMaxY() + 1.0f, 1e-4f);
        Vok_UInt uiCount = 0;
        // The clipper returns nullptr when nothing of the polygon remains; the Rect table counts
        // on this for the wholly outside cases.
        const Gorv_Coord2D* pk2 = Gorv_Clipper::ClipPolygon(ak.data(), 4, sizeof(Gorv_Coord2D), uiCount);
        if (pk2 == nullptr)
            return {};
        // The clipped vertices are copied into a vector the test owns.
        return std::vector<Gorv_Coord2D>(pk2, pk2 + uiCount);
    }
};

TEST_F(GorvPolygonRectangle, ClippedRectanglesGetTheScannersSpans)
{
    Gorv_Bitmap* pk = ClippedSurface();
    for (const Rect& k : RECTS)
        for (const std::array<Gorv_Coord2D, 4>& ak : Orders(k))
        {
            // Both the shortcut and the scanner are fed the same clipped vertices.
            const std::vector<Gorv_Coord2D> akClipped = Clip(pk, ak);
            std::vector<Span> akShortcut;
            const bool bShortcut = ShortcutSpans(pk, akClipped, akShortcut);
            // Whether the shortcut accepts the vertices must match the table's expectation for
            // every vertex order.
            EXPECT_EQ(k.bShortcut, bShortcut) << k.acName << " from " << ak[0].x << "," << ak[0].y;
            if (bShortcut)
            {
                EXPECT_EQ(ScannerSpans(pk, akClipped), akShortcut)
                    << k.acName << " from " << ak[0].x << "," << ak[0].y << " then " << ak[1].x << "," << ak[1].y;
            }
        }
}

// Vertices on the surface reach the filler unclipped (POLY_NOCLIP); the span
// is then cut to the surface's own width and height.
TEST_F(GorvPolygonRectangle, UnclippedRectanglesGetTheScannersSpans)
{
    // No clip rectangle is set here, and the vertices are passed unclipped.
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 24, 20);
    const Rect akOnSurface[] = {
        {"inside", 5.3f, 4.7f, 12.6f, 9.2f, true},
        {"on the left and top edges", 0, 0, 6.5f, 3.5f, true},
        {"just inside the left and top", 0.2f, 0.3f, 6.4f, 3.6f, true},
        {"on the right and bottom edges", 10, 12, 24, 20, true},
        {"whole surface", 0, 0, 24, 20, true},
        {"right and bottom cut off", 10.7f, 12.2f, 30.3f, 26.9f, true},
        {"zero width", 24, 0, 24, 20, true},
        {"past the bottom", 3, 20.5f, 9, 25, true},
    };
    for (const Rect& k : akOnSurface)
        for (const std::array<Gorv_Coord2D, 4>& ak : Orders(k))
        {
            const std::vector<Gorv_Coord2D> akVertices(ak.begin(), ak.end());
            std::vector<Span> akShortcut;
            // Every case on this surface must take the shortcut, so a refusal stops the test
            // before its spans are compared.
            ASSERT_TRUE(ShortcutSpans(pk, akVertices, akShortcut)) << k.acName;
            EXPECT_EQ(ScannerSpans(pk, akVertices), akShortcut)
                << k.acName << " from " << ak[0].x << "," << ak[0].y << " then " << ak[1].x << "," << ak[1].y;
        }
}

// Four vertices with a slanted or missing side are left to the scanner.
TEST_F(GorvPolygonRectangle, OtherQuadrilateralsAreNoRectangle)
{
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 24, 20);
    const std::vector<std::vector<Gorv_Coord2D> > aakCases = {
        {{2, 2}, {12, 2}, {12, 9}, {4, 9}},     // one slanted side
        {{2, 2}, {12, 2}, {12, 9}, {12, 2}},    // a horizontal side and back
        {{2, 2}, {12, 2}, {2, 9}, {12, 9}},     // crossed
        {{7, 1}, {13, 7}, {7, 13}, {1, 7}},     // turned by 45 degrees
        {{2, 2}, {12, 2}, {12, 9}, {2, 9.01f}}, // nearly
        {{2, 2}, {12, 2}, {12, 9}},             // three corners
    };
    for (const std::vector<Gorv_Coord2D>& ak : aakCases)
    {
        std::vector<Span> akSpans;
        // For the three-corner case, 3 % 3 = 0, so the message prints vertex 0 instead of reading
        // past the end of the list.
        EXPECT_FALSE(ShortcutSpans(pk, ak, akSpans)) << ak[3 % ak.size()].x << "," << ak[3 % ak.size()].y;
    }
}

// Through the polygon entry, opaque and translucent: the same pixels as the
// clipped vertices scanned and rendered span by span.
TEST_F(GorvPolygonRectangle, DrawnRectanglesMatchTheScannersPixels)
{
    typedef Gorv_HSpanRender<Gorv_PixelRGB565, Gorv_OffsetRGB565, Gorv_PixelRGB565, Gorv_PixelRGB565_Access> Render;
    // Neither surface is reset between cases, so each case draws over the results of the earlier
    // ones. Any earlier difference stays visible in later comparisons.
    Gorv_Bitmap* pkDrawn = ClippedSurface();
    Gorv_Bitmap* pkScanned = ClippedSurface();
    for (Vok_UInt uiAlpha : {128u, 255u})
    {
        // Alpha blending is enabled only for the 128 pass; the 255 pass takes the opaque path.
        State().Set(Gorv_RenderState::ALPHAENABLE, uiAlpha != 255);
        State().Set(Gorv_RenderState::ALPHA, uiAlpha);
        for (const Rect& k : RECTS)
            for (const std::array<Gorv_Coord2D, 4>& ak : Orders(k))
            {
                pkDrawn->DrawPolygon(ak.data(), 4, COLOR, Gorv_Bitmap::POLY_USE_RENDERSTATE);
                const std::vector<Gorv_Coord2D> akClipped = Clip(pkScanned, ak);
                for (const Span& s : ScannerSpans(pkScanned, akClipped))
                {
                    // The scanned side uses the renderer that matches the state: the plain span at
                    // alpha 255, and the alpha span with the same alpha otherwise.
                    if (uiAlpha == 255)
                        Render::RenderSpan(pkScanned, s.y << 16, s.xl, s.xr, COLOR);
                    else
                        Render::RenderSpanAlpha(pkScanned, s.y << 16, s.xl, s.xr, COLOR, (Vok_UByte)uiAlpha);
                }
                // The pictures give a readable map of where the COLOR pixels differ. The loop
                // after it then checks every pixel value, blended ones included.
                ASSERT_EQ(Picture(pkScanned, COLOR, 0), Picture(pkDrawn, COLOR, 0)) << k.acName << " alpha " << uiAlpha;
                for (Vok_UInt y = 0; y < 20; ++y)
                    for (Vok_UInt x = 0; x < 24; ++x)
                        ASSERT_EQ(Get(pkScanned, x, y), Get(pkDrawn, x, y))
                            << k.acName << " alpha " << uiAlpha << " at " << x << "," << y;
            }
    }
}
} // namespace
