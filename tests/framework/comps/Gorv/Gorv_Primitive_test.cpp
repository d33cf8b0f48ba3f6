// Primitive buffers, the outline builder and the primitive renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Gorv_BitmapRGB565.h"
#include "Gorv_Grobi.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Pattern.h"
#include "Gorv_Primitive.h"
#include "PolygonFixture.h"

namespace
{
// An RGB565 surface that records the flags of every line it is given and
// draws nothing.
class LineFlagSpy : public Gorv_BitmapRGB565
{
public:
    // Forwards to the RGB565 base with BBT_GORV and a null data pointer; the spy exists only so
    // that the DrawLine override below can observe what DrawPrimitive asks for.
    LineFlagSpy(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight)
        : Gorv_BitmapRGB565(pkScreen, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr)
    {
    }
    // Ignores both end points, the colour and the two trailing values and keeps only ulFlags, so a
    // test can compare the flag word of each segment in the order DrawPrimitive emits them.
    void DrawLine(const Gorv_Vector2&, const Gorv_Vector2&, Gorv_Color, Vok_Flag ulFlags, Vok_Value,
                  Vok_Value) override
    {
        m_aulFlags.push_back(ulFlags);
    }
    // One entry per DrawLine call; since one spy serves several cases, each case clears it before
    // drawing.
    std::vector<Vok_Flag> m_aulFlags;
};

// Builds primitives on the PolygonFixture screen; every primitive a Make helper returns is
// released by the test that asked for it.
class GorvPrimitive : public PolygonFixture
{
protected:
    Gorv_Primitive* Make(Vok_UInt uiLayout, Vok_UShort usSize)
    {
        Gorv_Primitive* pk = m_pkScreen->CreatePrimitive(uiLayout, usSize, 0);
        // EXPECT rather than ASSERT, so a failed creation is reported but the pointer is still
        // returned.
        EXPECT_NE(nullptr, pk);
        return pk;
    }

    // A primitive of the given 3D (or, with CLF_XY, 2D) vertices and, unless
    // empty, an index buffer of uiRecords records of the layout.
    Gorv_Primitive* Make(Vok_UInt uiLayout, const std::vector<Gorv_Coord3D>& akVertices, Vok_UInt uiIndexLayout = 0,
                         Vok_UShort usRecords = 0, const std::vector<Vok_UShort>& ausIndex = {})
    {
        // The vertex count becomes the coord buffer size; the cast to unsigned short limits the
        // helper to 65535 vertices.
        Gorv_Primitive* pk = Make(uiLayout, (Vok_UShort)akVertices.size());
        // A write-only lock is the one that changes state: its unlock sets SF_FILLED, as
        // IndexBuffersAndStates checks.
        Vok_UByte* pub = pk->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
        // Records are addressed by byte pitch, which the layout decides: 8 bytes for CLF_XY, per
        // BuffersFollowTheLayout.
        const Vok_UInt uiPitch = pk->GetPitch(Gorv_Primitive::BT_COORD);
        for (size_t i = 0; i < akVertices.size(); ++i)
        {
            Vok_Value* pv = (Vok_Value*)(pub + i * uiPitch);
            pv[0] = akVertices[i].x;
            pv[1] = akVertices[i].y;
            // Only a record of at least 12 bytes has room for z, so a CLF_XY primitive silently
            // drops the z of its input; that is how the 2D strip case reuses the 3D square.
            if (uiPitch >= 12)
                pv[2] = akVertices[i].z;
        }
        pk->Unlock(Gorv_Primitive::BT_COORD);
        // Without indices the primitive stays unindexed, which the line tests draw as a strip.
        if (!ausIndex.empty())
        {
            // usRecords counts records of the index layout, not indices: one TRILIST or FAN record
            // takes three indices and two LINELIST records take four, as the cases below pass
            // them.
            EXPECT_TRUE(pk->AddBuffer(Gorv_Primitive::BT_INDEX, usRecords, uiIndexLayout));
            // Indices are unsigned shorts copied in order; the caller keeps ausIndex within the
            // records it asked for.
            Vok_UShort* pus = (Vok_UShort*)pk->GetBuffer(Gorv_Primitive::BT_INDEX, 0);
            for (size_t i = 0; i < ausIndex.size(); ++i)
                pus[i] = ausIndex[i];
        }
        return pk;
    }
};

TEST_F(GorvPrimitive, BuffersFollowTheLayout)
{
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XY, 65);
    // CLF_XY gives two values per vertex, 8 bytes, and with no attribute flag there is no
    // attribute buffer.
    EXPECT_EQ(8u, pk->GetPitch(Gorv_Primitive::BT_COORD));
    EXPECT_EQ(65, pk->GetCount(Gorv_Primitive::BT_COORD));
    EXPECT_FALSE(pk->CheckBuffer(Gorv_Primitive::BT_ATTRIB, 0, 0));
    pk->Release();

    pk = Make(Gorv_Primitive::CLF_XY | Gorv_Primitive::ALF_COLOR | Gorv_Primitive::ALF_UV1, 4);
    // COLOR plus UV1 makes a 12-byte attribute record with the colour in its first 4 bytes, so UV1
    // starts at offset 4; a field absent from the layout has no address.
    EXPECT_EQ(12u, pk->GetPitch(Gorv_Primitive::BT_ATTRIB));
    Vok_UByte* pub = pk->GetBuffer(Gorv_Primitive::BT_ATTRIB, 0);
    EXPECT_EQ(pub + 4, pk->GetBuffer(Gorv_Primitive::BT_ATTRIB, Gorv_Primitive::ALF_UV1));
    EXPECT_EQ(nullptr, pk->GetBuffer(Gorv_Primitive::BT_ATTRIB, Gorv_Primitive::ALF_UV2));
    pk->Release();

    // Attribute pitch per layout: UV1 with UV2 gives 20, RL alone 4, COLOR with RL 8, while UV2
    // without UV1 and RL with UV1 both give 0.
    struct Case
    {
        Vok_UInt uiLayout;
        Vok_UInt uiPitch;
    } const akPitch[] = {
        {Gorv_Primitive::ALF_UV1 | Gorv_Primitive::ALF_UV2, 20},
        {Gorv_Primitive::ALF_RL, 4},
        {Gorv_Primitive::ALF_COLOR | Gorv_Primitive::ALF_RL, 8},
        {Gorv_Primitive::ALF_UV2, 0},
        {Gorv_Primitive::ALF_RL | Gorv_Primitive::ALF_UV1, 0},
    };
    for (const Case& k : akPitch)
    {
        pk = Make(Gorv_Primitive::CLF_XYZ | k.uiLayout, 3);
        EXPECT_EQ(k.uiPitch, pk->GetPitch(Gorv_Primitive::BT_ATTRIB)) << k.uiLayout;
        pk->Release();
    }
}

TEST_F(GorvPrimitive, IndexBuffersAndStates)
{
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XY, 4);
    EXPECT_TRUE(pk->AddBuffer(Gorv_Primitive::BT_INDEX, 10, Gorv_Primitive::IBLT_STRIPE));
    EXPECT_EQ(10, pk->GetCount(Gorv_Primitive::BT_INDEX));
    // One index is an unsigned short, hence a pitch of 2.
    EXPECT_EQ(2u, pk->GetPitch(Gorv_Primitive::BT_INDEX));
    EXPECT_TRUE(pk->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_STRIPE));
    EXPECT_FALSE(pk->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_FAN));
    // A second index buffer of another layout sits beside the first: afterwards CheckBuffer
    // accepts both STRIPE and TRILIST.
    pk->AddBuffer(Gorv_Primitive::BT_INDEX, 2, Gorv_Primitive::IBLT_TRILIST);
    EXPECT_TRUE(pk->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_STRIPE));
    EXPECT_TRUE(pk->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_TRILIST));

    // A read-only lock and unlock leave the low five state bits clear; a write-only lock sets
    // SF_LOCKED, its unlock swaps it for SF_FILLED and brings the lock count back to 0.
    pk->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_READONLY);
    pk->Unlock(Gorv_Primitive::BT_COORD);
    EXPECT_EQ(0u, pk->GetState() & 31);
    pk->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
    EXPECT_EQ((Vok_UInt)Gorv_Primitive::SF_LOCKED, pk->GetState() & 31);
    pk->Unlock(Gorv_Primitive::BT_COORD);
    EXPECT_EQ((Vok_UInt)Gorv_Primitive::SF_FILLED, pk->GetState() & 31);
    EXPECT_EQ(0u, pk->m_uiLockcount);

    // A 2D layout reports 3D coordinates once a transformed buffer has been written.
    EXPECT_FALSE(pk->IsCoord3d());
    pk->AddBuffer(Gorv_Primitive::BT_TRANSFORMED, 4, 0);
    pk->Lock(Gorv_Primitive::BT_TRANSFORMED, Gorv_Primitive::LF_WRITEONLY);
    pk->Unlock(Gorv_Primitive::BT_TRANSFORMED);
    EXPECT_TRUE(pk->IsCoord3d());

    // Both calls fail on an unknown buffer type and print to stdout; the lambda captures that
    // output so that the message can be checked.
    const std::string kOut = [&] {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(pk->AddBuffer(7, 1, 0));
        EXPECT_EQ(nullptr, pk->GetBuffer(9, 0));
        return testing::internal::GetCapturedStdout();
    }();
    EXPECT_NE(std::string::npos, kOut.find("Illegal type 7")) << kOut;
    // Shrinking changes the base size only; the allocated coord buffer keeps its 4 records.
    pk->ResizeCoordBuffer(2);
    EXPECT_EQ(2, pk->GetBasesize());
    EXPECT_EQ(4, pk->m_usCoordBuffersize);
    pk->Release();
}

TEST_F(GorvPrimitive, ProjectionDropsVerticesOutsideTheRange)
{
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XYZ, 2);
    // Scale 100, 50, 0.5 with offset (10, 20): vertex 0 at z 2 lies inside the range 2..100 and
    // maps to x 10 + 4 * 100 = 410, y 20 + 2 * 50 = 120, z 2 * 0.5 = 1; vertex 1 at z 1.999 lies
    // below it, keeps x -1 and gets z 0.
    Gorv_Matrix3 kScale(100, 0, 0, 0, 50, 0, 0, 0, 0.5f);
    const Gorv_Coord3D akIn[2] = {{4, 2, 2}, {7, 7, 1.999f}};
    Gorv_Coord3D akOut[2] = {{-1, -1, -1}, {-1, -1, -1}};
    pk->Project3d(kScale, Gorv_Vector2(10, 20), 2, 100, akIn, akOut, 2, 0);
    EXPECT_FLOAT_EQ(10 + 4 * 100, akOut[0].x);
    EXPECT_FLOAT_EQ(20 + 2 * 50, akOut[0].y);
    EXPECT_FLOAT_EQ(1.0f, akOut[0].z);
    EXPECT_EQ(-1.0f, akOut[1].x);
    EXPECT_EQ(0.0f, akOut[1].z);
    EXPECT_NE(0u, pk->GetState() & Gorv_Primitive::SF_PROJECTED);
    pk->Release();
}

TEST_F(GorvPrimitive, EllipseAndArcOutlines)
{
    // The expectations place the centre at (20, 20) with radius 10 on both axes.
    const Gorv_GROBI_RECT kBox = {10, 30, 30, 10};
    // 64 segments over 0..360 with ARC_ENDPOINT_CLOSED give 65 vertices, the last repeating the
    // first; angle 0 lies at (30, 20), and vertex 16, a quarter turn on, lies at (20, 10), the
    // top, since y grows downward.
    Gorv_Primitive* pk = Gorv_Grobi::CreateEllipse(m_pkScreen, kBox, Gorv_Grobi::ARC_ENDPOINT_CLOSED, 64, 0, 360, 0);
    ASSERT_NE(nullptr, pk);
    EXPECT_EQ(65, pk->GetBasesize());
    const Gorv_Coord2D* pkV = (const Gorv_Coord2D*)pk->GetBuffer(Gorv_Primitive::BT_COORD, 0);
    EXPECT_FLOAT_EQ(30.0f, pkV[0].x);
    EXPECT_FLOAT_EQ(20.0f, pkV[0].y);
    EXPECT_NEAR(20.0f, pkV[16].x, 1e-4f);
    EXPECT_NEAR(10.0f, pkV[16].y, 1e-4f); // 90 degrees: the top
    EXPECT_NEAR(pkV[0].x, pkV[64].x, 1e-4f);

    // The last argument refills pk instead of creating a primitive; here 35 vertices, with vertex
    // 0 at x 20, vertex 1 at angle 0 (x 30) and vertex 34 back at y 20.
    Gorv_Grobi::CreateEllipse(m_pkScreen, kBox, Gorv_Grobi::ARC_MIDPOINT_CLOSED, 32, 90, 0, 0, pk);
    EXPECT_EQ(35, pk->GetBasesize());
    pkV = (const Gorv_Coord2D*)pk->GetBuffer(Gorv_Primitive::BT_COORD, 0);
    EXPECT_FLOAT_EQ(20.0f, pkV[0].x);
    EXPECT_FLOAT_EQ(20.0f, pkV[34].y);
    EXPECT_FLOAT_EQ(30.0f, pkV[1].x);
    // A full circle with ARC_MIDPOINT_CLOSED gives only 33 vertices, two fewer than the partial
    // arc.
    Gorv_Grobi::CreateEllipse(m_pkScreen, kBox, Gorv_Grobi::ARC_MIDPOINT_CLOSED, 32, 0, 360, 0, pk);
    EXPECT_EQ(33, pk->GetBasesize());
    pk->Release();

    // Ring of width 4 over 0..180 with 32 segments: 67 vertices, where vertex 33 is the inner arc
    // (radius 10 - 4 = 6) at 180 degrees, x 20 - 6 = 14, and vertex 66 returns to vertex 0.
    pk = Gorv_Grobi::CreateRing(m_pkScreen, kBox, Gorv_Grobi::ARC_OPEN, 32, 4, 0, 180, 0);
    ASSERT_NE(nullptr, pk);
    EXPECT_EQ(67, pk->GetBasesize());
    pkV = (const Gorv_Coord2D*)pk->GetBuffer(Gorv_Primitive::BT_COORD, 0);
    EXPECT_NEAR(14.0f, pkV[33].x, 1e-4f); // the inner arc starts at the end angle
    EXPECT_FLOAT_EQ(pkV[0].x, pkV[66].x);
    pk->Release();
}

TEST_F(GorvPrimitive, FilledPrimitiveReachesThePolygonFiller)
{
    Gorv_Bitmap* pkSurface = Surface(Gorv::BM_RGB565, 32, 32);
    State().Set(Gorv_RenderState::COLOR1, (Vok_UInt)0xFFFF);
    const Gorv_GROBI_RECT kBox = {4, 4, 28, 28};
    // Centre (16, 16) with radius 12: (16, 5) lies inside, while (16, 2) and the corner (4, 4) lie
    // outside.
    Gorv_Primitive* pk = Gorv_Grobi::CreateEllipse(m_pkScreen, kBox, Gorv_Grobi::ARC_ENDPOINT_CLOSED, 64, 0, 360, 0);
    // PRIM_POINTS combined with FILLED and ANTIALIAS still fills the interior with COLOR1.
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED | Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_POINTS);
    EXPECT_EQ(0xFFFFu, Get(pkSurface, 16, 16));
    EXPECT_EQ(0xFFFFu, Get(pkSurface, 16, 5));
    EXPECT_EQ(0u, Get(pkSurface, 4, 4));
    EXPECT_EQ(0u, Get(pkSurface, 16, 2));

    // A filled extrude grows a copy: drawing again gives the same picture and
    // the primitive keeps its vertices.
    const Gorv_Coord2D kFirst = *(const Gorv_Coord2D*)pk->GetBuffer(Gorv_Primitive::BT_COORD, 0);
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED | Gorv_Bitmap::PRIM_FILLEDEXTRUDE);
    const std::string kOnce = Picture(pkSurface, 0xFFFF, 0);
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED | Gorv_Bitmap::PRIM_FILLEDEXTRUDE);
    EXPECT_EQ(kOnce, Picture(pkSurface, 0xFFFF, 0));
    const Gorv_Coord2D kAfter = *(const Gorv_Coord2D*)pk->GetBuffer(Gorv_Primitive::BT_COORD, 0);
    EXPECT_EQ(kFirst.x, kAfter.x);
    EXPECT_EQ(kFirst.y, kAfter.y);
    pk->Release();
}

TEST_F(GorvPrimitive, IndexedTrianglesTakeTheirIndexColours)
{
    Gorv_Bitmap* pkSurface = Surface(Gorv::BM_RGB565, 16, 16);
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XY, 4);
    Gorv_Coord2D* pkV = (Gorv_Coord2D*)pk->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
    pkV[0] = {0, 0};
    pkV[1] = {16, 0};
    pkV[2] = {16, 16};
    pkV[3] = {0, 16};
    pk->Unlock(Gorv_Primitive::BT_COORD);
    // Two triangle records: 0, 1, 2 covers the upper right half and 0, 2, 3 the lower left.
    pk->AddBuffer(Gorv_Primitive::BT_INDEX, 2, Gorv_Primitive::IBLT_TRILIST);
    Vok_UShort* pus = (Vok_UShort*)pk->GetBuffer(Gorv_Primitive::BT_INDEX, 0);
    const Vok_UShort ausIndex[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        pus[i] = ausIndex[i];
    // One index attribute per record, taken as that triangle's colour.
    pk->AddBuffer(Gorv_Primitive::BT_INDEXATTRIB, 2, 0);
    Gorv_Color* pkColors = (Gorv_Color*)pk->GetBuffer(Gorv_Primitive::BT_INDEXATTRIB, 0);
    pkColors[0] = 0xF800;
    pkColors[1] = 0x001F;
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED);
    EXPECT_EQ(0xF800u, Get(pkSurface, 12, 3)); // upper right triangle
    EXPECT_EQ(0x001Fu, Get(pkSurface, 3, 12)); // lower left triangle

    // An index beyond the vertices draws nothing for its triangle.
    pus[4] = 999;
    // Clearing to 0 makes the second draw visible on its own.
    for (Vok_UInt y = 0; y < 16; ++y)
        for (Vok_UInt x = 0; x < 16; ++x)
            Put(pkSurface, x, y, 0);
    // Triangle two now names vertex 999 of 4, so only the first triangle is drawn.
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED);
    EXPECT_EQ(0xF800u, Get(pkSurface, 12, 3));
    EXPECT_EQ(0u, Get(pkSurface, 3, 12));
    pk->Release();
}

TEST_F(GorvPrimitive, ThreeDPolygonIsProjectedAndCulled)
{
    Gorv_Bitmap* pkSurface = Surface(Gorv::BM_RGB565, 32, 32);
    State().Set(Gorv_RenderState::COLOR1, (Vok_UInt)0xFFFF);
    // Square at z 10 centred on the axis; projected by the surface, it covers the pixel (16, 16)
    // but not the corner.
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XYZ, 4);
    Gorv_Coord3D* pkV = (Gorv_Coord3D*)pk->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
    pkV[0] = {-5, -5, 10};
    pkV[1] = {5, -5, 10};
    pkV[2] = {5, 5, 10};
    pkV[3] = {-5, 5, 10};
    pk->Unlock(Gorv_Primitive::BT_COORD);
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED);
    EXPECT_EQ(0xFFFFu, Get(pkSurface, 16, 16));
    EXPECT_EQ(0u, Get(pkSurface, 0, 0));

    // Projected, the square turns with a positive orientation sum: CULL_CW
    // drops it.
    for (Vok_UInt y = 0; y < 32; ++y)
        for (Vok_UInt x = 0; x < 32; ++x)
            Put(pkSurface, x, y, 0);
    // CULL_CW drops the projected square and CULL_CCW keeps it, so its projected winding is the
    // one CULL_CW culls.
    State().Set(Gorv_RenderState::CULLING, (Vok_UInt)Gorv_RenderState::CULL_CW);
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED);
    EXPECT_EQ(0u, Get(pkSurface, 16, 16));
    State().Set(Gorv_RenderState::CULLING, (Vok_UInt)Gorv_RenderState::CULL_CCW);
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_FILLED);
    EXPECT_EQ(0xFFFFu, Get(pkSurface, 16, 16));
    pk->Release();
}
TEST_F(GorvPrimitive, OnlyA3DStripRescalesItsLinePattern)
{
    // A 3D strip stretches its pattern over each segment's reference length;
    // line lists and wireframes pass the base and round flags alone, as 2D
    // strips do.
    LineFlagSpy* pkSpy = new LineFlagSpy(m_pkScreen, 32, 32);
    // Kept with the fixture's other bitmaps, so the test never releases the spy itself.
    m_apkMade.push_back(pkSpy);
    const std::vector<Gorv_Coord3D> akSquare = {{-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}};
    const Vok_Flag AA = Gorv_LF_ANTIALIAS, START = Gorv_LF_ROUND_START, RESCALE = Gorv_LF_RESCALEPATTERN;
    // One flag word per line drawn: the four-vertex strip draws three segments, the two-record
    // line list two, and each wireframe triangle three.
    struct Case
    {
        const char* acWhat;
        Gorv_Primitive* pk;
        std::vector<Vok_Flag> aulFlags;
    } const akCases[] = {
        {"3D strip", Make(Gorv_Primitive::CLF_XYZ, akSquare),
         {AA | START | RESCALE, AA | RESCALE, AA | RESCALE}},
        {"3D line list",
         Make(Gorv_Primitive::CLF_XYZ, akSquare, Gorv_Primitive::IBLT_LINELIST, 2, {0, 1, 2, 3}),
         {AA | START, AA | START}},
        {"3D triangle wireframe",
         Make(Gorv_Primitive::CLF_XYZ, akSquare, Gorv_Primitive::IBLT_TRILIST, 1, {0, 1, 2}),
         {AA | START, AA | START, AA | START}},
        {"3D fan wireframe", Make(Gorv_Primitive::CLF_XYZ, akSquare, Gorv_Primitive::IBLT_FAN, 1, {0, 1, 2}),
         {AA | START, AA | START, AA | START}},
        {"2D strip", Make(Gorv_Primitive::CLF_XY, akSquare), {AA | START, AA, AA}},
    };
    for (const Case& k : akCases)
    {
        pkSpy->m_aulFlags.clear();
        // Only the strip's first segment receives ROUND_START, while list and wireframe lines
        // receive it on every line.
        pkSpy->DrawPrimitive(k.pk, Gorv_Bitmap::PRIM_LINES | Gorv_Bitmap::PRIM_ANTIALIAS |
                                       Gorv_Bitmap::PRIM_ROUND_START);
        EXPECT_EQ(k.aulFlags, pkSpy->m_aulFlags) << k.acWhat;
        k.pk->Release();
    }
}

TEST_F(GorvPrimitive, APatterned3DLineListDrawsThePatternAtItsOwnScale)
{
    // One line of a 3D line list gives the pixels of the same projected line
    // drawn directly: the pattern repeats every LINEPATTERNSCALE pixels and
    // advances the offset by the line's length over that scale.
    Gorv_Bitmap* pkSurface = Surface(Gorv::BM_RGB565, 32, 32);
    const Vok_UInt auColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Gorv_Pattern* pkPattern = m_pkScreen->CreatePattern(auColors, 4, pkSurface);
    ASSERT_NE(nullptr, pkPattern);
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)pkPattern);
    State().Set(Gorv_RenderState::LINEPATTERNENABLE, true);
    // Scale 5 repeats the pattern every 5 pixels; width 3 matches the widths passed to the direct
    // DrawLine below.
    State().Set(Gorv_RenderState::LINEPATTERNSCALE, 5.0f);
    State().Set(Gorv_RenderState::LINEWIDTH, 3.0f);
    State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    Gorv_Primitive* pk = Make(Gorv_Primitive::CLF_XYZ, {{-5, 2, 10}, {5, 2, 10}}, Gorv_Primitive::IBLT_LINELIST, 1,
                              {0, 1});
    auto fnPixels = [&] {
        std::vector<Vok_UInt> au;
        for (Vok_UInt y = 0; y < 32; ++y)
            for (Vok_UInt x = 0; x < 32; ++x)
                au.push_back(Get(pkSurface, x, y));
        return au;
    };
    // PRIM_ADVANCEPATTERN writes the advanced offset back into LINEPATTERNOFFSET, which is read
    // just after.
    pkSurface->DrawPrimitive(pk, Gorv_Bitmap::PRIM_LINES | Gorv_Bitmap::PRIM_ADVANCEPATTERN);
    const std::vector<Vok_UInt> auList = fnPixels();
    const Vok_Value vListOffset = State().GetFloat(Gorv_RenderState::LINEPATTERNOFFSET);

    Gorv_Vector2 kA, kB;
    Vok_Value vRHW = 0.0f;
    // The surface's own projection yields the screen points the list line used; vRHW is not used
    // afterwards.
    ASSERT_TRUE(pkSurface->ProjectPoint(Gorv_Vector3(-5, 2, 10), kA, &vRHW));
    ASSERT_TRUE(pkSurface->ProjectPoint(Gorv_Vector3(5, 2, 10), kB, &vRHW));
    for (Vok_UInt y = 0; y < 32; ++y)
        for (Vok_UInt x = 0; x < 32; ++x)
            Put(pkSurface, x, y, 0);
    // Reset to 0 so that the direct line starts the pattern where the list line did.
    State().Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    pkSurface->DrawLine(kA, kB, 0xFFFF, Gorv_LF_PATTERN | Gorv_LF_ADVANCEPATTERN, 3.0f, 3.0f);
    EXPECT_EQ(fnPixels(), auList);
    // The offset advances by length over scale: a 15-pixel line at scale 5 moves it on by 3.
    EXPECT_FLOAT_EQ((kB.x - kA.x) / 5.0f, vListOffset);
    EXPECT_GT(kB.x - kA.x, 10.0f); // several pattern lengths long

    // The state drops its pointer to the pattern before the pattern is released.
    State().Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
    pkPattern->Release();
    pk->Release();
}
} // namespace
