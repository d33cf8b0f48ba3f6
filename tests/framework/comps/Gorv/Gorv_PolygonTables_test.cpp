// The tables the library fills at start-up (line filter, gamma ramp, the
// antialiasing masks), the polygon work buffers, the polygon tools and the
// clipper.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Gorv_Clipping.h"
#include "Gorv_Config.h"
#include "Gorv_PolyBuffers.h"
#include "Gorv_Polytool.h"
#include "Gorv_Spandraw.h"

namespace
{
class GorvStartTables : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(nullptr, Gorv::Init()); }
    void TearDown() override { Gorv::Exit(); }
};

TEST_F(GorvStartTables, FilterAndGammaRampHoldTheirTellingValues)
{
    EXPECT_EQ(255, g_Gorv_ubFilter[0]);
    EXPECT_EQ(93, g_Gorv_ubFilter[32]);
    EXPECT_EQ(4, g_Gorv_ubFilter[64]);
    EXPECT_EQ(99, g_Gorv_ubFilter[31]);
    EXPECT_EQ(5, g_Gorv_ubFilter[63]);
    const int aiRamp[][2] = {{0, 0}, {1, 21}, {2, 28}, {3, 34}, {128, 186}, {253, 254}, {254, 255}, {255, 255}};
    for (const auto& k : aiRamp)
        EXPECT_EQ(k[1], g_Gorv_ubGammaRamp[k[0]]) << "entry " << k[0];
}

TEST_F(GorvStartTables, AntialiasingTablesMeetTheirTellingValues)
{
    const int aiArea[32] = {255, 255, 255, 255, 254, 251, 244, 234, 223, 210, 195, 183, 171, 156, 143, 131,
                            116, 103, 91,  78,  63,  51,  38,  24,  14,  7,   2,   0,   0,   0,   0,   0};
    for (int d = 0; d < 32; ++d)
        EXPECT_EQ(aiArea[d], g_aucEdgeArea[5 * 32 + d]) << "d " << d;
    EXPECT_EQ(0x3FFFFBDEu, g_auiEdgemasks[5 * 32 + 8]);
    EXPECT_EQ(0x3DEF7398u, g_auiEdgemasks[5 * 32 + 12]);
    EXPECT_EQ(0x39CE6310u, g_auiEdgemasks[5 * 32 + 16]);
    EXPECT_EQ(0x318C4200u, g_auiEdgemasks[5 * 32 + 20]);
    EXPECT_EQ(0x3FFFFFFFu, g_auiClipmasks[0]);
    EXPECT_EQ(0x3FFFFFDEu, g_auiClipmasks[1]);
    EXPECT_EQ(0x21000000u, g_auiClipmasks[15]);
    EXPECT_EQ(0, g_aucPoplookup[0]);
    EXPECT_EQ(127, g_aucPoplookup[15]);
    EXPECT_EQ(255, g_aucPoplookup[30]);
    EXPECT_EQ(0, g_aucPoplookup[31]);
    EXPECT_EQ(0, g_aucPoplookup[32]);
}

TEST_F(GorvStartTables, WorkBuffersStartSmallGrowOnDemandAndAreFreedAtExit)
{
    EXPECT_EQ(16u, g_pkEdges_count);
    EXPECT_EQ(16u, g_pkClipped1_count);
    EXPECT_EQ(256u, g_pkScans_count);
    Gorv_AAEdgeBucketP* ppkScan = Gorv_PolyGetScanBuffer(482);
    ASSERT_NE(nullptr, ppkScan);
    EXPECT_EQ(482u, g_pkScans_count);
    for (int i = 0; i < 482; ++i)
        ASSERT_EQ(nullptr, ppkScan[i]);
    EXPECT_EQ(ppkScan, Gorv_PolyGetScanBuffer(300));

    // A request for no records leaves no array and capacity 0, as a failed
    // allocation does, so that the next request tries again.
    Gorv_ExitPolyDraw();
    EXPECT_EQ(nullptr, Gorv_PolyGetEdgeBuffer(0));
    EXPECT_EQ(nullptr, g_pkEdges);
    EXPECT_EQ(0u, g_pkEdges_count);
    EXPECT_NE(nullptr, Gorv_PolyGetEdgeBuffer(4));
    EXPECT_EQ(4u, g_pkEdges_count);
    EXPECT_NE(nullptr, Gorv_PolyGetScanBuffer(256));

    Gorv::Exit();
    EXPECT_EQ(nullptr, g_pkScans);
    EXPECT_EQ(0u, g_pkScans_count);
    ASSERT_NE(nullptr, Gorv::Init());
}

// Runs SetupAAPolygon on one triangle. It checks which row it reports as the start and how many
// edge records it links into that row's list.
TEST_F(GorvStartTables, SetupAAPolygonBuildsOneRecordPerEdge)
{
    Gorv_AAEdgeBucket akBuckets[8];
    Gorv_AAEdgeBucketP* ppkScan = Gorv_PolyGetScanBuffer(482);
    ASSERT_NE(nullptr, ppkScan);
    int iStart = 0;
    const float afTriangle[] = {10, 10, 20, 10, 15, 20};
    // The 479 and 799 act as the y and x limits, as the cases below show: x 800 is accepted, but y
    // 481 is refused. The triangle's lowest y is 10, so iStart comes back as 10.
    ASSERT_TRUE(SetupAAPolygon(479, 799, akBuckets, afTriangle, 8, ppkScan, iStart, 3));
    EXPECT_EQ(10, iStart);
    int iCount = 0;
    int iFlat = 0;
    // All three edges of the triangle are chained from row 10. Only one edge is horizontal,
    // (10,10)-(20,10), and exactly one record is expected to carry edgeflags 3.
    for (Gorv_AAEdgeBucketP p = ppkScan[10]; p != nullptr; p = p->next)
    {
        ++iCount;
        if (p->edgeflags == 3)
            ++iFlat;
    }
    EXPECT_EQ(3, iCount);
    EXPECT_EQ(1, iFlat);
    // Empties every list head so that records linked by this call are not still reachable when the
    // next call runs.
    for (int i = 0; i < 482; ++i)
        ppkScan[i] = nullptr;

    // Each case is a flat x,y list and the result SetupAAPolygon must return. The vertex count
    // passed is half the float count.
    struct Case
    {
        std::vector<float> afXY;
        bool bResult;
    } const akCases[] = {
        {{800, 10, 20, 10, 15, 20}, true},     // clip maximum + 1 is taken
        {{-0.001f, 10, 20, 10, 15, 20}, false}, // left of the surface
        {{10, 10, 10, 10, 20, 10, 15, 20}, true}, // a repeated vertex is dropped
        {{10, 10, 20, 10}, false},              // two distinct vertices
        {{NAN, 10, 20, 10, 15, 20}, false},
        {{10, 10, 20, 10, 15, 481}, false},
    };
    for (const Case& k : akCases)
    {
        // akBuckets, ppkScan and iStart are reused across cases. That is why the scan heads are
        // cleared after every call.
        const bool bResult = SetupAAPolygon(479, 799, akBuckets, k.afXY.data(), 8, ppkScan, iStart,
                                            (Vok_UInt)k.afXY.size() / 2);
        EXPECT_EQ(k.bResult, bResult) << k.afXY[0];
        for (int i = 0; i < 482; ++i)
            ppkScan[i] = nullptr;
    }
}

// Orientation uses the coordinates truncated to integers. The square listed as
// (0,0),(10,0),(10,10),(0,10) gives false, and its reverse gives true.
TEST(GorvPolytool, OrientationSumsTruncatedCoordinates)
{
    const Gorv_Vector2 akSquare[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Gorv_Vector2 akReverse[] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_FALSE(Gorv_Orientation2D_Polygon(4, akSquare));
    EXPECT_TRUE(Gorv_Orientation2D_Polygon(4, akReverse));
    // With only two vertices the answer is false whatever their order.
    EXPECT_FALSE(Gorv_Orientation2D_Polygon(2, akReverse));
    const Gorv_Vector3 akReverse3[] = {{0, 10, 5}, {10, 10, 5}, {10, 0, 5}, {0, 0, 5}};
    // The 3D list has the same x,y as akReverse and gives the same answer, so z plays no part
    // here.
    EXPECT_TRUE(Gorv_Orientation2D_Polygon(4, akReverse3));
    // 0.9 and -0.9 count as 0: a sliver that only exists in fractions has no sense.
    const Gorv_Vector2 akSliver[] = {{0.9f, 0}, {-0.9f, 0.9f}, {0, -0.9f}};
    EXPECT_FALSE(Gorv_Orientation2D_Polygon(3, akSliver));
    // Huge and undefined coordinates give an answer, not a trap.
    const Gorv_Vector2 akWild[] = {{1e30f, NAN}, {-1e30f, 5}, {3, 1e20f}};
    // The result is not checked: the call only has to return.
    Gorv_Orientation2D_Polygon(3, akWild);
}

// With flags 0, each corner of the 10x10 square moves one unit along its diagonal. Corner (0,0)
// goes to (-0.7071,-0.7071), since 0.7071 is the square root of 0.5.
TEST(GorvPolytool, ExtrudeMovesEveryVertexOneUnitOutward)
{
    Gorv_Coord2D akSquare[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The 8 here and the 12 below match a vertex of two and of three floats.
    Gorv_Extrude_Polygon(akSquare, 8, 4, 0);
    EXPECT_NEAR(-0.7071f, akSquare[0].x, 1e-4f);
    EXPECT_NEAR(-0.7071f, akSquare[0].y, 1e-4f);
    EXPECT_NEAR(10.7071f, akSquare[1].x, 1e-4f);
    EXPECT_NEAR(-0.7071f, akSquare[1].y, 1e-4f);
    // The last vertex moves first, along the closing edge's normal alone.
    EXPECT_FLOAT_EQ(-1.0f, akSquare[3].x);
    EXPECT_FLOAT_EQ(10.0f, akSquare[3].y);

    // The CW hint on a counter-clockwise list shrinks it instead.
    Gorv_Coord3D akHinted[] = {{0, 0, 7}, {10, 0, 7}, {10, 10, 7}, {0, 10, 7}};
    Gorv_Extrude_Polygon(akHinted, 12, 4, 0x100);
    EXPECT_NEAR(0.7071f, akHinted[0].x, 1e-4f);
    EXPECT_NEAR(0.7071f, akHinted[0].y, 1e-4f);
    // The extrusion changes only x and y, so z keeps its 7.
    EXPECT_FLOAT_EQ(7.0f, akHinted[0].z);
}

class GorvClipper : public ::testing::Test
{
protected:
    // Every clipper test starts from the region 0..799 by 0..479.
    void SetUp() override { Gorv_Clipper::InitRegionV(0, 0, 799, 479, 0.0001f); }
    // The clipper's output buffers are the library's work buffers: give them
    // back as the library's exit does.
    void TearDown() override { Gorv_ExitPolyDraw(); }
};

TEST_F(GorvClipper, ClassifiesAgainstTheLineRegion)
{
    // 799.5 still classifies as inside (0), while 800 is CL_RIGHT. The full and quick
    // classifications of (-1,-1) differ only in the 0x100 bit.
    EXPECT_EQ(0u, Gorv_Clipper::ClassifyPoint(Gorv_Vector2(799.5f, 10)));
    EXPECT_EQ((Vok_UInt)Gorv_Clipper::CL_RIGHT, Gorv_Clipper::ClassifyPoint(Gorv_Vector2(800, 10)));
    EXPECT_EQ(0x106u, Gorv_Clipper::ClassifyPoint(Gorv_Vector2(-1, -1)));
    EXPECT_EQ(6u, Gorv_Clipper::QuickClassifyPoint(Gorv_Vector2(-1, -1)));
}

TEST_F(GorvClipper, ClipsLinesParametrically)
{
    Gorv_Vector2 kA(-10, 5), kB(900, 5);
    float fTa = -1, fTb = -1;
    // Both ends are clipped, giving 3. kA moves to x 0 and kB stops just short of 800. The
    // parameters are taken along the original segment: fTa = 10/910 ≈ 0.011 and fTb = 809.9999/910
    // ≈ 0.890.
    EXPECT_EQ(3u, Gorv_Clipper::ClipLinePara(kA, kB, fTa, fTb));
    EXPECT_FLOAT_EQ(0.0f, kA.x);
    EXPECT_NEAR(799.9999f, kB.x, 1e-3f);
    EXPECT_NEAR(0.011f, fTa, 1e-3f);
    EXPECT_NEAR(0.890f, fTb, 1e-3f);

    Gorv_Vector2 kC(-10, -10), kD(-5, 500);
    // This segment lies wholly left of x 0, so it is rejected with 0 and both points are left
    // unchanged.
    EXPECT_EQ(0u, Gorv_Clipper::ClipLine(kC, kD, false, 0, 0, 0, 0));
    EXPECT_EQ(-10.0f, kC.x);
    EXPECT_EQ(500.0f, kD.y);

    Gorv_Vector2 kE(1, 1), kF(20, 30);
    fTa = fTb = -1;
    // A segment wholly inside gives 1, with parameters 0 and 1 and unchanged ends.
    EXPECT_EQ(1u, Gorv_Clipper::ClipLinePara(kE, kF, fTa, fTb));
    EXPECT_EQ(0.0f, fTa);
    EXPECT_EQ(1.0f, fTb);
    EXPECT_EQ(20.0f, kF.x);
}

TEST_F(GorvClipper, OverflowTestLooksAtTheEndsAndRestoresTheRegion)
{
    // The region is saved so the test can confirm that the overflow check inside ClipLine puts
    // m_akRegion back exactly as it was.
    Gorv_Clipper::SetOverFlowMargin(1.0f);
    Gorv_Vector2 akBefore[4];
    for (int i = 0; i < 4; ++i)
        akBefore[i] = Gorv_Clipper::m_akRegion[i];
    // kA lies 0.5 inside the left border, within the margin of 1.0. The result therefore carries
    // CF_OVERFLOW along with CF_VIS.
    Gorv_Vector2 kA(0.5f, 100), kB(300, 200);
    EXPECT_EQ((Vok_UInt)(Gorv_Clipper::CF_VIS | Gorv_Clipper::CF_OVERFLOW),
              Gorv_Clipper::ClipLine(kA, kB, true, -1, -1, 1, 1));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(akBefore[i].x, Gorv_Clipper::m_akRegion[i].x);
        EXPECT_EQ(akBefore[i].y, Gorv_Clipper::m_akRegion[i].y);
    }
}

TEST_F(GorvClipper, ClipsPolygonsToTheRawRegion)
{
    const float afLeft[] = {-30, 10, -20, 10, -25, 20};
    Vok_UInt uiCount = 77;
    // This triangle lies wholly left of the region, so no polygon comes back.
    EXPECT_EQ(nullptr, Gorv_Clipper::ClipPolygon(afLeft, 3, 8, uiCount));

    // The square straddles the right border. Its two vertices at x 810 come out at exactly 799,
    // the region's own bound, unlike the 799.9999 end of the line clip.
    const float afSquare[] = {790, 10, 810, 10, 810, 30, 790, 30};
    Gorv_Coord2D* pk = Gorv_Clipper::ClipPolygon(afSquare, 4, 8, uiCount);
    ASSERT_NE(nullptr, pk);
    ASSERT_EQ(4u, uiCount);
    int iOnEdge = 0;
    for (Vok_UInt i = 0; i < uiCount; ++i)
        iOnEdge += pk[i].x == 799.0f ? 1 : 0;
    EXPECT_EQ(2, iOnEdge);

    // Two vertices are not a polygon: the result is null and the count is set to 0.
    EXPECT_EQ(nullptr, Gorv_Clipper::ClipPolygon(afSquare, 2, 8, uiCount));
    EXPECT_EQ(0u, uiCount);
}

// A zigzag whose edges cross the borders makes the passes emit more vertices
// than they read: each pass must stay inside its buffer (the sanitizer run
// checks the writes).
TEST_F(GorvClipper, StronglyNonConvexPolygonsStayInsideTheirBuffers)
{
    // This fixture's SetUp does not initialise the library, so this test calls Init itself and
    // Exit at its end.
    ASSERT_NE(nullptr, Gorv::Init());
    Gorv_Clipper::InitRegionV(10, 10, 20, 20, 0.0001f);
    std::vector<Gorv_Coord2D> akZig;
    for (int i = 0; i < 200; ++i)
    {
        // The angle advances about 2.4 radians per vertex, and the radius alternates between 2 and
        // 30 around (15,15). Consecutive vertices therefore alternate inside the 10..20 box and
        // far outside it, so nearly every edge crosses borders.
        const float fA = (float)i * 2.39996f;
        const float fR = (i & 1) ? 30.0f : 2.0f;
        akZig.push_back({15.0f + fR * cosf(fA), 15.0f + fR * sinf(fA)});
    }
    Vok_UInt uiCount = 0;
    Gorv_Coord2D* pk = Gorv_Clipper::ClipPolygon(akZig.data(), (Vok_UInt)akZig.size(), 8, uiCount);
    ASSERT_NE(nullptr, pk);
    // The clipped outline has more vertices than the 200 that went in.
    EXPECT_GT(uiCount, akZig.size());
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        ASSERT_GE(pk[i].x, 10.0f);
        ASSERT_LE(pk[i].x, 20.0f);
        ASSERT_GE(pk[i].y, 10.0f);
        ASSERT_LE(pk[i].y, 20.0f);
    }
    Gorv::Exit();
}

TEST(GorvZClipper, ClipsDepthRanges)
{
    // The cases below show the near limit at z 1 and the far limit at z 100.
    Gorv_Clipper::InitRangeV(1, 100, 0);
    Gorv_Vector3 kA(0, 0, 0), kB(2, 4, 2);
    // From (0,0,0) to (2,4,2), z reaches 1 halfway, so kA becomes (1,2,1).
    EXPECT_EQ(3u, Gorv_Clipper::ZClipLine(kA, kB));
    EXPECT_FLOAT_EQ(1.0f, kA.x);
    EXPECT_FLOAT_EQ(2.0f, kA.y);
    EXPECT_FLOAT_EQ(1.0f, kA.z);
    Gorv_Vector3 kC(0, 0, 0.5f), kD(0, 0, 0.8f);
    // Both ends lie before near, so the line is rejected with 0.
    EXPECT_EQ(0u, Gorv_Clipper::ZClipLine(kC, kD));

    testing::internal::CaptureStdout();
    Gorv_Vector3 kE(0, 0, 0), kF(0, 0, 2);
    float fStart = -1, fEnd = -1;
    EXPECT_EQ(3u, Gorv_Clipper::ZClipLinePara(kE, kF, fStart, fEnd));
    EXPECT_FLOAT_EQ(0.5f, fStart);
    EXPECT_FLOAT_EQ(0.0f, fEnd);
    // The parametric clip must print nothing.
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    const Gorv_Vector3 akLine[] = {{0, 0, 0.5f}, {0, 0, 2}, {0, 0, 3}, {0, 0, 200}};
    Gorv_Vector3 akOut[8];
    Vok_UShort usCount = 4;
    // The first vertex, at z 0.5, is moved up to near (1) and the last, at z 200, down to far
    // (100). The middle two pass unchanged and the count stays 4.
    EXPECT_EQ(3u, Gorv_Clipper::ZClipPolyline(akLine, akOut, usCount, false));
    ASSERT_EQ(4, usCount);
    EXPECT_FLOAT_EQ(1.0f, akOut[0].z);
    EXPECT_FLOAT_EQ(2.0f, akOut[1].z);
    EXPECT_FLOAT_EQ(3.0f, akOut[2].z);
    EXPECT_FLOAT_EQ(100.0f, akOut[3].z);

    // A vertex exactly at near is dropped by the polyline, kept by the line.
    const Gorv_Vector3 akAtNear[] = {{0, 0, 1}, {0, 0, 5}};
    usCount = 2;
    Gorv_Clipper::ZClipPolyline(akAtNear, akOut, usCount, false);
    EXPECT_EQ(2, usCount);
    EXPECT_FLOAT_EQ(1.0f, akOut[0].z);
    Gorv_Vector3 kG(0, 0, 1), kH(0, 0, 5);
    // The same z 1 to z 5 span, clipped as a single line, returns 1.
    EXPECT_EQ(1u, Gorv_Clipper::ZClipLine(kG, kH));
}
} // namespace
