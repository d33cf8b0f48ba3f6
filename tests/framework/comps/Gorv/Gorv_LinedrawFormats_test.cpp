// Lines and dots on the RGB32, ARGB32, ARGB4444 and A8 surfaces: where each
// format's pixels make the shared line family's results differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Gorv_BitmapA8.h"
#include "Gorv_BitmapARGB4444.h"
#include "Gorv_BitmapARGB32.h"
#include "Gorv_BitmapRGB32.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Pattern.h"
#include "Gorv_RenderState.h"
#include "LineFixture.h"

namespace
{
const Vok_Flag AA = Gorv_LF_ANTIALIAS;
const Vok_Flag HQ = Gorv_LF_HQ_AA;
const Vok_Flag NOCLIP = Gorv_LF_DO_NOT_CLIP;
const Vok_Flag DAA = Gorv_Bitmap::DOT_ANTIALIAS;

struct Format
{
    Vok_UInt eFormat;
    Vok_UInt uiBytes;
};
const Format akFormats[] = {
    {Gorv::BM_RGB565, 2}, {Gorv::BM_RGB32, 4}, {Gorv::BM_ARGB32, 4}, {Gorv::BM_ARGB4444, 2}, {Gorv::BM_ALPHA8, 1}};

class LineFormats : public LineFixture
{
protected:
    void Line(Vok_Value x1, Vok_Value y1, Vok_Value x2, Vok_Value y2, Vok_UInt uiColor, Vok_Flag ulFlags = 0,
              Vok_Value vWidth = 1.0f)
    {
        m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), uiColor, ulFlags, vWidth, vWidth);
    }

    // Draws the white line moved by (iDx, iDy) and returns its pixels moved
    // back, those that land on the surface, in the form of Changed(); the
    // surface is reset afterwards.
    std::string MovedBack(Vok_Value x1, Vok_Value y1, Vok_Value x2, Vok_Value y2, Vok_Flag ulFlags,
                          Vok_Value vStartWidth, Vok_Value vEndWidth, int iDx, int iDy)
    {
        m_pkSurface->DrawLine(Gorv_Vector2(x1 + iDx, y1 + iDy), Gorv_Vector2(x2 + iDx, y2 + iDy), 0xFFFFFFFF,
                              ulFlags, vStartWidth, vEndWidth);
        std::string k;
        for (int y = 0; y < (int)m_uiHeight; ++y)
            for (int x = 0; x < (int)m_uiWidth; ++x)
            {
                const int iX = x + iDx, iY = y + iDy;
                if (iX >= 0 && iX < (int)m_uiWidth && iY >= 0 && iY < (int)m_uiHeight &&
                    Pixel(iX, iY) != m_uiBackground)
                    k += Entry(x, y, Pixel(iX, iY));
            }
        Reset();
        return k;
    }
};

TEST_F(LineFormats, RGB32PlainLinesStoreTheColourWordAndBlendsClearTheTopByte)
{
    // Plain: the whole word, top byte included.
    Surface(Gorv::BM_RGB32, 4, 16, 16, 0);
    Line(2, 5, 9, 5, 0xFF102030);
    EXPECT_EQ(Block(2, 5, 9, 5, 0xFF102030), Changed());

    // Antialiased on a whole row: row 5 at full weight over zero gives each
    // channel c x 127 / 128; row 6 at weight 0 keeps its colour and loses
    // its top byte.
    Surface(Gorv::BM_RGB32, 4, 16, 16, 0xAB000000);
    Line(2, 5, 9, 5, 0xFF102030, AA);
    EXPECT_EQ(Block(2, 5, 9, 5, 0x000F1F2F) + Block(2, 6, 9, 6, 0x00000000), Changed());
}

TEST_F(LineFormats, RGB32LongAntialiasedLineWritesItsMiddleAndBlendsItsEdges)
{
    // A short antialiased white line over black blends every pixel (weight
    // 255 gives 0xFD); the middle of a long one is written by RenderSpan.
    Surface(Gorv::BM_RGB32, 4, 40, 24, 0);
    Line(10, 12, 14, 12, 0x00FFFFFF, AA | NOCLIP, 6.0f);
    bool bSawFD = false;
    for (const std::pair<int, int>& k : Covered())
    {
        EXPECT_NE(0x00FFFFFFu, Pixel(k.first, k.second)) << k.first << "," << k.second;
        bSawFD = bSawFD || Pixel(k.first, k.second) == 0x00FDFDFD;
    }
    EXPECT_TRUE(bSawFD);

    Surface(Gorv::BM_RGB32, 4, 40, 24, 0);
    Line(8, 12, 30, 12, 0xEEFFFFFF, AA | NOCLIP, 6.0f);
    EXPECT_EQ(0xEEFFFFFFu, Pixel(20, 12));
    EXPECT_EQ(0xEEFFFFFFu, Pixel(20, 11));
    // Its blended edge rows have top byte 0.
    EXPECT_EQ(0u, Pixel(20, 9) >> 24);
    EXPECT_NE(0u, Pixel(20, 9));
}

TEST_F(LineFormats, HighQualityLineAlongTheTopEdgeWritesEachPixelInItsOwnColumn)
{
    // The footprint starts 1.45 pixels above the line, before row 0: only
    // the rows inside are written, each in its own column.
    Surface(Gorv::BM_RGB32, 4, 16, 16, 0);
    Line(3, 0.5f, 12, 0.5f, 0x00FFFFFF, HQ);
    for (const std::pair<int, int>& k : Covered())
    {
        EXPECT_GE(k.first, 3);
        EXPECT_LE(k.first, 12);
        EXPECT_LE(k.second, 3);
    }
    EXPECT_NE(0u, Pixel(3, 0));
    EXPECT_EQ(0u, Pixel(0, 0));
    EXPECT_TRUE(GuardsIntact());
}

TEST_F(LineFormats, RGB32DotsWriteFullPixelsWithTheirTopByte)
{
    Surface(Gorv::BM_RGB32, 4, 32, 32, 0);
    m_pkSurface->DrawDot(10.0f, 20.0f, 1.0f, 0xFF123456, DAA);
    EXPECT_EQ(Entry(10, 20, 0xFF123456), Changed());

    Surface(Gorv::BM_RGB32, 4, 32, 32, 0);
    m_pkSurface->DrawDot(16.0f, 16.0f, 6.0f, 0xFF123456, DAA);
    EXPECT_EQ(0xFF123456u, Pixel(16, 16));
}

TEST_F(LineFormats, ARGB32PlainLinesReplaceAndAntialiasedLinesBlendWithTheColoursAlpha)
{
    // Without antialiasing a translucent colour replaces the pixels.
    Surface(Gorv::BM_ARGB32, 4, 16, 16, 0xFF000000);
    Line(2, 5, 9, 5, 0x80FFFFFF);
    EXPECT_EQ(Block(2, 5, 9, 5, 0x80FFFFFF), Changed());

    // With it the same colour is laid over an opaque background, which stays
    // opaque.
    Surface(Gorv::BM_ARGB32, 4, 16, 16, 0xFF000000);
    Line(2, 5, 9, 5, 0x80FFFFFF, AA);
    for (const std::pair<int, int>& k : Covered())
        EXPECT_EQ(0xFFu, Pixel(k.first, k.second) >> 24);
    EXPECT_EQ(Gorv_PixelARGB32_Access::MixLinearSrcAlpha(0xFF000000, 0x80FFFFFF, 255), Pixel(5, 5));

    // Opaque white over transparent black at full weight: alpha 0xFF,
    // channels 0xFD; the pixel of weight 0 below keeps colour and alpha.
    Surface(Gorv::BM_ARGB32, 4, 16, 16, 0x00000000);
    Line(2, 5, 9, 5, 0xFFFFFFFF, AA);
    EXPECT_EQ(Block(2, 5, 9, 5, 0xFFFDFDFD), Changed());
}

TEST_F(LineFormats, ARGB32AntialiasedDotsBlendEveryPixel)
{
    struct Case
    {
        const char* acWhat;
        Vok_UInt uiColor;
        Vok_Flag ulFlags;
        Vok_UInt uiCentre;
    };
    const Case akCases[] = {
        {"plain dot: the colour exactly", 0xFFFFFFFF, 0, 0xFFFFFFFF},
        {"antialiased: blended at 255", 0xFFFFFFFF, DAA, 0xFFFDFDFD},
        {"translucent colour keeps its alpha, channels by the coverage weight", 0x80FFFFFF, DAA, 0x80FDFDFD},
    };
    for (const Case& k : akCases)
    {
        Surface(Gorv::BM_ARGB32, 4, 32, 32, 0x00000000);
        m_pkSurface->DrawDot(16.0f, 16.0f, 6.0f, k.uiColor, k.ulFlags);
        EXPECT_EQ(k.uiCentre, Pixel(16, 16)) << k.acWhat;
        EXPECT_EQ(k.uiCentre, Pixel(14, 17)) << k.acWhat;
    }
    // A point dot on whole coordinates is blended too.
    Surface(Gorv::BM_ARGB32, 4, 32, 32, 0x00000000);
    m_pkSurface->DrawDot(10.0f, 20.0f, 1.0f, 0xFFFFFFFF, DAA);
    EXPECT_EQ(Entry(10, 20, 0xFFFDFDFD), Changed());
}

TEST_F(LineFormats, A8DrawsItsLowByteAndWritesFullPixels)
{
    // Colours that differ only above their low byte draw the same pixels.
    Surface(Gorv::BM_ALPHA8, 1, 24, 24, 0);
    Line(3, 4, 19, 11, 0x000000C0, AA, 4.0f);
    m_pkSurface->DrawDot(12, 18, 4, 0x000000C0, DAA);
    const std::vector<Vok_UInt> auLow = Snapshot();
    Reset();
    Line(3, 4, 19, 11, 0xABCDEFC0, AA, 4.0f);
    m_pkSurface->DrawDot(12, 18, 4, 0xABCDEFC0, DAA);
    EXPECT_EQ(auLow, Snapshot());

    // A thin antialiased line on a whole row: row 5 takes the byte at weight
    // 255 (255/256 of the way), row 6 is untouched at weight 0.
    Surface(Gorv::BM_ALPHA8, 1, 16, 16, 0);
    Line(2, 5, 9, 5, 0xFF, AA);
    EXPECT_EQ(Block(2, 5, 9, 5, 0xFE), Changed());

    // The interior of an antialiased dot is the byte itself.
    Surface(Gorv::BM_ALPHA8, 1, 32, 32, 0);
    m_pkSurface->DrawDot(16.0f, 16.0f, 6.0f, 0xFF, DAA);
    EXPECT_EQ(0xFFu, Pixel(16, 16));
    m_pkSurface->DrawDot(4.0f, 4.0f, 1.0f, 0x7F, DAA);
    EXPECT_EQ(0x7Fu, Pixel(4, 4));
}

TEST_F(LineFormats, ARGB4444StoresItsLowHalfWordAndBlendsEveryAntialiasedPixel)
{
    // A plain line stores the colour's low 16 bits, alpha nibble included;
    // the upper half of the colour plays no part.
    Surface(Gorv::BM_ARGB4444, 2, 16, 16, 0xF000);
    Line(2, 5, 9, 5, 0xABCD8F40);
    EXPECT_EQ(Block(2, 5, 9, 5, 0x8F40), Changed());

    // Two colours differing only in their alpha nibble blend differently.
    Surface(Gorv::BM_ARGB4444, 2, 24, 24, 0xF000);
    Line(3, 4, 19, 11, 0x0000FFFF, AA, 4.0f);
    const std::vector<Vok_UInt> auOpaque = Snapshot();
    Reset();
    Line(3, 4, 19, 11, 0x12347FFF, AA, 4.0f);
    const std::vector<Vok_UInt> auHalf = Snapshot();
    EXPECT_NE(auOpaque, auHalf);
    Reset();
    Line(3, 4, 19, 11, 0xFFFF7FFF, AA, 4.0f);
    EXPECT_EQ(auHalf, Snapshot());

    // An antialiased dot blends its interior at 255 with the colour's alpha;
    // a plain one stores the colour.
    Surface(Gorv::BM_ARGB4444, 2, 32, 32, 0xF000);
    m_pkSurface->DrawDot(16.0f, 16.0f, 6.0f, 0x8FFF, DAA);
    EXPECT_EQ(Gorv_PixelARGB4444_Access::MixLinearSrcAlpha(0xF000, 0x8FFF, 255), Pixel(16, 16));
    m_pkSurface->DrawDot(4.0f, 4.0f, 1.0f, 0x8FFF, DAA);
    EXPECT_EQ(Gorv_PixelARGB4444_Access::MixLinearSrcAlpha(0xF000, 0x8FFF, 255), Pixel(4, 4));
    m_pkSurface->DrawDot(16.0f, 16.0f, 6.0f, 0x8FFF, 0);
    EXPECT_EQ(0x8FFFu, Pixel(16, 16));
}

TEST_F(LineFormats, EveryFormatKeepsEveryLineAndDotInsideItsPixels)
{
    const Vok_Flag aulModes[] = {0, AA, HQ, AA | HQ};
    for (const Format& f : akFormats)
        for (Vok_Flag ulMode : aulModes)
        {
            Surface(f.eFormat, f.uiBytes, 16, 16, 0);
            Line(-4, 15.9f, 20, 15.9f, 0xFFFFFFFF, ulMode);
            Line(15.9f, -3, 15.9f, 30, 0xFFFFFFFF, ulMode, 1.0f);
            Line(0, 0, 15, 15, 0xFFFFFFFF, ulMode | Gorv_LF_ROUND_START | Gorv_LF_ROUND_END, 7.0f);
            Line(-50, 3, 70, 14, 0xFFFFFFFF, ulMode, 10.0f);
            m_pkSurface->DrawDot(15.5f, 15.5f, 1.0f, 0xFFFFFFFF, ulMode);
            m_pkSurface->DrawDot(0.0f, 15.0f, 9.0f, 0xFFFFFFFF, ulMode);
            EXPECT_TRUE(GuardsIntact()) << f.eFormat << " " << std::hex << ulMode;
            EXPECT_FALSE(Covered().empty());
        }
}

TEST_F(LineFormats, AnUnclippedLineNearAnEdgeKeepsToTheSurfaceNotTheClipRectangle)
{
    // A line flagged as lying inside draws past the clip rectangle. Where its
    // fringe could leave the surface it is bound by the surface alone: it
    // draws what the same line draws moved away from the edge.
    struct Case
    {
        const char* acWhat;
        Vok_Flag ulFlags;
        Vok_Value vWidth;
        Vok_Value x1, y1, x2, y2; // near an edge
        int iDx, iDy;             // the same line this far away
    };
    const Case akCases[] = {
        {"row 1", NOCLIP, 1, 20, 1, 30, 1, 0, 19},
        {"row 38", NOCLIP, 1, 20, 38, 30, 38, 0, -18},
        {"column 1", NOCLIP, 1, 1, 20, 1, 30, 19, 0},
        {"antialiased, row 1", NOCLIP | AA, 1, 20, 1, 30, 1, 0, 19},
        {"antialiased slope at the right edge", NOCLIP | AA, 1, 38, 20, 31, 30, -13, 0},
        {"high quality, row 1 (the fringe above the surface is cut)", NOCLIP | HQ, 1, 20, 1, 30, 1, 0, 19},
        {"width 3, row 2", NOCLIP, 3, 20, 2, 30, 2, 0, 18},
    };
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
        {
            Surface(f.eFormat, f.uiBytes, 40, 40, 0);
            m_pkSurface->SetCliprect(0, 0, 9, 9);
            Line(k.x1 + k.iDx, k.y1 + k.iDy, k.x2 + k.iDx, k.y2 + k.iDy, 0xFFFFFFFF, k.ulFlags, k.vWidth);
            // The far line's pixels moved onto the near one's place, those
            // that land on the surface.
            std::string kFar;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                {
                    const int iX = x + k.iDx, iY = y + k.iDy;
                    if (iX >= 0 && iX < 40 && iY >= 0 && iY < 40 && Pixel(iX, iY) != 0)
                        kFar += Entry(x, y, Pixel(iX, iY));
                }
            ASSERT_NE("", kFar) << f.eFormat << " " << k.acWhat;
            Reset();
            Line(k.x1, k.y1, k.x2, k.y2, 0xFFFFFFFF, k.ulFlags, k.vWidth);
            EXPECT_EQ(kFar, Changed()) << f.eFormat << " " << k.acWhat;
            EXPECT_TRUE(GuardsIntact()) << f.eFormat << " " << k.acWhat;
        }
}

TEST_F(LineFormats, AWideUnclippedLineThatKeepsToTheSurfaceDrawsWhatItDrawsAwayFromTheEdges)
{
    // Wide lines whose pixels all lie on the surface, up to a pixel or two from
    // its edges: they draw what the same lines draw further in, drawn either
    // way round.
    struct Case
    {
        const char* acWhat;
        Vok_Flag ulFlags;
        Vok_Value vStartWidth, vEndWidth;
        Vok_Value x1, y1, x2, y2; // near an edge
        int iDx, iDy;             // the same line this far away
    };
    const Case akCases[] = {
        {"width 10, antialiased, along the top", NOCLIP | AA, 10, 10, 12, 6, 40, 6, 0, 20},
        {"width 6, high quality, along the left", NOCLIP | HQ, 6, 6, 4.5f, 12, 4.5f, 44, 20, 0},
        {"width 4, plain, slanting from the top left", NOCLIP, 4, 4, 3, 3, 20, 20, 16, 16},
        {"tapered from 2 to 8, antialiased, along the top", NOCLIP | AA, 2, 8, 16, 4.5f, 44, 4.5f, 0, 20},
        {"width 5, round caps, high quality, to the bottom right",
         NOCLIP | HQ | AA | Gorv_LF_ROUND_START | Gorv_LF_ROUND_END, 5, 5, 40, 50, 59.5f, 59.25f, -16, -16},
    };
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
            for (bool bReversed : {false, true})
            {
                Surface(f.eFormat, f.uiBytes, 64, 64, 0);
                const Vok_Value x1 = bReversed ? k.x2 : k.x1, y1 = bReversed ? k.y2 : k.y1;
                const Vok_Value x2 = bReversed ? k.x1 : k.x2, y2 = bReversed ? k.y1 : k.y2;
                const Vok_Value w1 = bReversed ? k.vEndWidth : k.vStartWidth;
                const Vok_Value w2 = bReversed ? k.vStartWidth : k.vEndWidth;
                const std::string kFar = MovedBack(x1, y1, x2, y2, k.ulFlags, w1, w2, k.iDx, k.iDy);
                ASSERT_NE("", kFar) << f.eFormat << " " << k.acWhat;
                m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0xFFFFFFFF, k.ulFlags, w1, w2);
                EXPECT_EQ(kFar, Changed()) << f.eFormat << " " << k.acWhat << (bReversed ? ", reversed" : "");
                EXPECT_TRUE(GuardsIntact()) << f.eFormat << " " << k.acWhat;
            }
}

TEST_F(LineFormats, AWideUnclippedLineWhoseSpansBeginBeforeTheSurfaceDrawsEachPixelInPlace)
{
    // A wide slanting line 11 pixels or more from every edge: the spans of its
    // end rows (columns) begin left of (above) the surface, though none of
    // their drawn pixels lies there. Its pixels are those of the same line
    // further in, and nothing is drawn in the first row (column).
    const Vok_Flag aulModes[] = {NOCLIP, NOCLIP | AA, NOCLIP | HQ};
    for (const Format& f : akFormats)
        for (Vok_Flag ulFlags : aulModes)
            for (bool bXMajor : {false, true})
            {
                Surface(f.eFormat, f.uiBytes, 96, 96, 0);
                const Vok_Value a = 18.171875f, b = 59.4375f, c = 32.859375f, d = 43.8125f;
                const Vok_Value x1 = bXMajor ? b : a, y1 = bXMajor ? a : b, x2 = bXMajor ? d : c, y2 = bXMajor ? c : d;
                const std::string kFar =
                    MovedBack(x1, y1, x2, y2, ulFlags, 18.75f, 18.75f, bXMajor ? 0 : 20, bXMajor ? 20 : 0);
                m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0xFFFFFFFF, ulFlags, 18.75f, 18.75f);
                EXPECT_EQ(kFar, Changed()) << f.eFormat << " " << std::hex << ulFlags << " " << bXMajor;
                for (const std::pair<int, int>& k : Covered())
                    ASSERT_GE(bXMajor ? k.first : k.second, 11) << f.eFormat << " " << std::hex << ulFlags;
                EXPECT_TRUE(GuardsIntact());
            }
}

TEST_F(LineFormats, AShortWideUnclippedLineWhoseWalkLeavesTheSurfaceIsClippedToIt)
{
    // Short antialiased lines about as long as they are wide: the first region
    // of the long-line walk, whose spans only the start cuts, runs past the
    // other end and puts a pixel beyond the surface of exactly their size
    // (and beyond the rectangle of their width). Each is drawn as the same line
    // without the flag clipped to the surface draws it, and writes nothing
    // outside; the same holds drawn from its other end.
    const Vok_Flag kCorr = Gorv_LF_AA_CLIP_END_PART_CORRECTION;
    struct Case
    {
        Vok_Value x1, y1, x2, y2, vWidth;
        Vok_Flag ulFlags;
        Vok_UInt uiWidth, uiHeight;
    };
    const Case akCases[] = {
        {1.84375f, 1.15625f, 2.625f, 1.90625f, 1.0625f, AA | HQ, 5, 4},
        {1.84375f, 1.84375f, 2.625f, 1.09375f, 1.0625f, AA | HQ, 5, 4},
        {1.5625f, 0.8125f, 2.375f, 1.625f, 1.125f, AA, 4, 4},
        {2.0f, 2.0f, 2.875f, 2.8125f, 1.0625f, AA | HQ | kCorr, 5, 5},
    };
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
            for (bool bReversed : {false, true})
            {
                const Gorv_Vector2 kA(k.x1, k.y1), kB(k.x2, k.y2);
                const Gorv_Vector2& kFrom = bReversed ? kB : kA;
                const Gorv_Vector2& kTo = bReversed ? kA : kB;
                const std::string kWhat = std::to_string(f.eFormat) + " " + std::to_string(k.x1) + "," +
                                          std::to_string(k.y1) + (bReversed ? " reversed" : "");
                Surface(f.eFormat, f.uiBytes, k.uiWidth, k.uiHeight, 0);
                m_pkSurface->DrawLine(kFrom, kTo, 0xFFFFFFFF, k.ulFlags, k.vWidth, k.vWidth);
                const std::string kClipped = Changed();
                ASSERT_NE("", kClipped) << kWhat;
                Reset();
                m_pkSurface->DrawLine(kFrom, kTo, 0xFFFFFFFF, k.ulFlags | NOCLIP, k.vWidth, k.vWidth);
                EXPECT_TRUE(GuardsIntact()) << kWhat;
                EXPECT_EQ(kClipped, Changed()) << kWhat;
            }
}

TEST_F(LineFormats, AnUnclippedLineNarrowingBelowNothingStaysNearItsSegment)
{
    // A line from 7.96 pixels wide to -50.9, and its plain and high-quality
    // forms: drawn with the flag it narrows to nothing where its width does
    // and is clipped to the surface. No pixel lies further from its segment
    // than half its start width and two pixels; the same line drawn from its
    // other end, and far from every edge, keeps to that too.
    const Vok_Flag aulModes[] = {NOCLIP, NOCLIP | AA, NOCLIP | HQ};
    for (const Format& f : akFormats)
        for (Vok_Flag ulFlags : aulModes)
            for (int iRoad = 0; iRoad < 3; ++iRoad)
            {
                const Vok_Value vShift = iRoad == 2 ? 60.0f : 0.0f;
                const Vok_Value x1 = 8.30f + vShift, y1 = 16.21f + vShift, x2 = 16.16f + vShift, y2 = 71.03f + vShift;
                Surface(f.eFormat, f.uiBytes, 160, 160, 0);
                if (iRoad == 1)
                    m_pkSurface->DrawLine(Gorv_Vector2(x2, y2), Gorv_Vector2(x1, y1), 0xFFFFFFFF, ulFlags, -50.9f,
                                          7.96f);
                else
                    m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0xFFFFFFFF, ulFlags, 7.96f,
                                          -50.9f);
                const std::string kWhat =
                    std::to_string(f.eFormat) + " " + std::to_string(ulFlags) + " road " + std::to_string(iRoad);
                EXPECT_TRUE(GuardsIntact()) << kWhat;
                const std::vector<std::pair<int, int>> akCovered = Covered();
                EXPECT_FALSE(akCovered.empty()) << kWhat;
                const float vDx = x2 - x1, vDy = y2 - y1, vLen2 = vDx * vDx + vDy * vDy;
                float vFarthest = 0.0f;
                for (const std::pair<int, int>& p : akCovered)
                {
                    const float vPx = p.first + 0.5f - x1, vPy = p.second + 0.5f - y1;
                    const float t = std::min(std::max((vPx * vDx + vPy * vDy) / vLen2, 0.0f), 1.0f);
                    vFarthest = std::max(vFarthest, std::hypot(vPx - t * vDx, vPy - t * vDy));
                }
                EXPECT_LE(vFarthest, 7.96f * 0.5f + 2.0f) << kWhat;
            }
}

TEST_F(LineFormats, AThinUnclippedLineThatKeepsToTheSurfaceDrawsWhatItDrawsAwayFromTheEdges)
{
    // Thin lines whose pixels all lie on the surface, one to three pixels from
    // its edges, with ends that are not whole pixels: they stop where the same
    // lines stop further in (at the end's whole part), drawn either way round.
    struct Case
    {
        const char* acWhat;
        Vok_Flag ulFlags;
        Vok_Value x1, y1, x2, y2; // near an edge
        int iDx, iDy;             // the same line this far away
    };
    const Case akCases[] = {
        {"plain, row 1", NOCLIP, 20, 0.5f, 30.5f, 0.5f, 0, 19},
        {"antialiased, last columns", NOCLIP | AA, 38.25f, 10.5f, 37.75f, 30.75f, -19, 0},
        {"high quality, slanting from the left", NOCLIP | HQ, 2.8125f, 24.25f, 11.8125f, 20.25f, 15, 0},
    };
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
            for (bool bReversed : {false, true})
            {
                Surface(f.eFormat, f.uiBytes, 40, 40, 0);
                const Vok_Value x1 = bReversed ? k.x2 : k.x1, y1 = bReversed ? k.y2 : k.y1;
                const Vok_Value x2 = bReversed ? k.x1 : k.x2, y2 = bReversed ? k.y1 : k.y2;
                const std::string kFar = MovedBack(x1, y1, x2, y2, k.ulFlags, 1.0f, 1.0f, k.iDx, k.iDy);
                ASSERT_NE("", kFar) << f.eFormat << " " << k.acWhat;
                m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0xFFFFFFFF, k.ulFlags, 1.0f, 1.0f);
                EXPECT_EQ(kFar, Changed()) << f.eFormat << " " << k.acWhat << (bReversed ? ", reversed" : "");
                EXPECT_TRUE(GuardsIntact()) << f.eFormat << " " << k.acWhat;
            }
}

TEST_F(LineFormats, AShortTaperedUnclippedLineStaysWithinItsLargerWidth)
{
    // Lines about a pixel long that widen from 1 to about 20 pixels, far from
    // every edge, then on a surface just large enough: each pixel they draw
    // lies within half the larger width, and two pixels of rounding, of the
    // centre line (from the start to one pixel beyond the end, the end's
    // push), and nothing is drawn outside the surface. Drawn as colour and as
    // pattern, either way round.
    Gorv_Pattern* pkPattern = nullptr;
    struct Case
    {
        const char* acWhat;
        Vok_UInt uiWidth, uiHeight;
        Vok_Value x1, y1, x2, y2, vStartWidth, vEndWidth;
    };
    const Case akCases[] = {
        {"far from the edges", 108, 105, 54.296875f, 51.390625f, 55.265625f, 50.671875f, 1.0f, 19.625f},
        {"just inside", 25, 25, 12.296875f, 12.390625f, 12.953125f, 12.421875f, 1.0f, 19.625f},
    };
    const Vok_Flag aulModes[] = {NOCLIP, NOCLIP | AA, NOCLIP | HQ, NOCLIP | AA | Gorv_LF_PATTERN};
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
            for (Vok_Flag ulFlags : aulModes)
                for (bool bReversed : {false, true})
                {
                    Surface(f.eFormat, f.uiBytes, k.uiWidth, k.uiHeight, 0);
                    if (pkPattern != nullptr)
                        pkPattern->Release();
                    const Vok_UInt auColors[] = {0xFFFFFFFF, 0xFF808080};
                    pkPattern = m_pkScreen->CreatePattern(auColors, 2, m_pkSurface);
                    m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)pkPattern);
                    const Gorv_Vector2 kA(k.x1, k.y1), kB(k.x2, k.y2);
                    m_pkSurface->DrawLine(bReversed ? kB : kA, bReversed ? kA : kB, 0xFFFFFFFF, ulFlags,
                                          bReversed ? k.vEndWidth : k.vStartWidth,
                                          bReversed ? k.vStartWidth : k.vEndWidth);
                    const std::string kWhat = std::string(k.acWhat) + " " + std::to_string(f.eFormat) + " " +
                                              std::to_string(ulFlags) + (bReversed ? " reversed" : "");
                    EXPECT_TRUE(GuardsIntact()) << kWhat;
                    const std::vector<std::pair<int, int>> akCovered = Covered();
                    EXPECT_FALSE(akCovered.empty()) << kWhat;
                    // Distance of each pixel's centre from the centre line.
                    const float vDx = k.x2 - k.x1, vDy = k.y2 - k.y1;
                    const float vLen = std::sqrt(vDx * vDx + vDy * vDy);
                    float vFarthest = 0.0f;
                    for (const std::pair<int, int>& p : akCovered)
                    {
                        const float vPx = p.first + 0.5f - k.x1, vPy = p.second + 0.5f - k.y1;
                        const float t = std::min(std::max((vPx * vDx + vPy * vDy) / vLen, 0.0f), vLen + 1.0f);
                        const float vEx = vPx - t * vDx / vLen, vEy = vPy - t * vDy / vLen;
                        vFarthest = std::max(vFarthest, std::sqrt(vEx * vEx + vEy * vEy));
                    }
                    EXPECT_LE(vFarthest, 9.75f + 2.0f) << kWhat;
                }
    m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
    pkPattern->Release();
}

TEST_F(LineFormats, ALongTaperedUnclippedLineDrawsNothingBehindItsEnds)
{
    // A slanting line 165 pixels long from width 95 to 141, and the same line
    // narrowing: where the spans stop being cut by the narrow end, they are
    // already wider than that end. No pixel lies behind the start or past the
    // end (each pushed out by a pixel at most) or further from the centre line
    // than half the larger width (with two pixels of rounding), and the line
    // draws what it draws 40 pixels away.
    const Vok_Flag aulModes[] = {NOCLIP, NOCLIP | AA, NOCLIP | HQ};
    const Vok_Value x1 = 168.375f, y1 = 170.375f, x2 = 51.90625f, y2 = 53.90625f;
    for (const Format& f : akFormats)
        for (Vok_Flag ulFlags : aulModes)
            for (bool bNarrowing : {false, true})
            {
                Surface(f.eFormat, f.uiBytes, 300, 300, 0);
                const Vok_Value w1 = bNarrowing ? 95.0f : 141.25f, w2 = bNarrowing ? 141.25f : 95.0f;
                const std::string kFar = MovedBack(x1, y1, x2, y2, ulFlags, w1, w2, 40, 40);
                m_pkSurface->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), 0xFFFFFFFF, ulFlags, w1, w2);
                const std::string kWhat =
                    std::to_string(f.eFormat) + " " + std::to_string(ulFlags) + (bNarrowing ? " narrowing" : "");
                EXPECT_EQ(kFar, Changed()) << kWhat;
                const float vLen = std::hypot(x2 - x1, y2 - y1);
                const float vUx = (x2 - x1) / vLen, vUy = (y2 - y1) / vLen;
                float vBehind = 0.0f, vPast = 0.0f, vAcross = 0.0f;
                for (const std::pair<int, int>& p : Covered())
                {
                    const float vPx = p.first + 0.5f - x1, vPy = p.second + 0.5f - y1;
                    const float t = vPx * vUx + vPy * vUy;
                    vBehind = std::max(vBehind, -t);
                    vPast = std::max(vPast, t - vLen);
                    vAcross = std::max(vAcross, std::fabs(vPx * vUy - vPy * vUx));
                }
                EXPECT_LE(vBehind, 3.0f) << kWhat;
                EXPECT_LE(vPast, 3.0f) << kWhat;
                EXPECT_LE(vAcross, 141.25f * 0.5f + 2.0f) << kWhat;
            }
}

TEST_F(LineFormats, AClippedLineWhoseSpanEdgesCrossDrawsNothingPastItsEnds)
{
    // A line about 10 pixels long that widens from 53.75 to 139.375 pixels,
    // drawn from its wide end: its half span shrinks so fast that past the
    // narrow end the spans' edges cross. Without antialiasing the clipping
    // path drew each such span as one pixel at its far edge, tested with the
    // distance of its near one: pixels up to some 97 pixels from the segment,
    // past the end. No pixel may lie further from the segment than half the
    // larger width and two pixels (the round caps are dots of half their
    // end's width). Through the clip rectangle far from the edges, in the
    // other octant, from the other end, and with the flag on a surface the
    // line leaves, which clips it to the surface.
    struct Road
    {
        const char* acWhat;
        bool bSwapAxes, bReversed;
        Vok_Flag ulFlags;
        Vok_Value vDx, vDy;
    };
    const Road akRoads[] = {
        {"clipped", false, false, 0, 118, 106},
        {"clipped, x-major", true, false, 0, 106, 118},
        {"clipped, from its other end", false, true, 0, 118, 106},
        {"unclipped, leaving the surface", false, false, NOCLIP, 118, 20},
    };
    const Vok_Flag kEnds = Gorv_LF_WIDE_2 | Gorv_LF_ROUND_START | Gorv_LF_ROUND_END;
    const Vok_Flag aulModes[] = {0, kEnds, Gorv_LF_PATTERN, Gorv_LF_PATTERN | kEnds};
    const Vok_UInt auColors[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40102030, 0xC0C0C0C0};
    Gorv_Pattern* pkPattern = nullptr;
    for (const Format& f : akFormats)
        for (const Road& k : akRoads)
            for (Vok_Flag ulMode : aulModes)
            {
                Surface(f.eFormat, f.uiBytes, 250, 252, 0);
                if (pkPattern != nullptr)
                    pkPattern->Release();
                pkPattern = m_pkScreen->CreatePattern(auColors, 6, m_pkSurface);
                m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)pkPattern);
                Gorv_Vector2 kA(3.75f, 23.984375f), kB(9.546875f, 16.1875f);
                if (k.bSwapAxes)
                {
                    kA = Gorv_Vector2(kA.y, kA.x);
                    kB = Gorv_Vector2(kB.y, kB.x);
                }
                kA = Gorv_Vector2(kA.x + k.vDx, kA.y + k.vDy);
                kB = Gorv_Vector2(kB.x + k.vDx, kB.y + k.vDy);
                const Vok_Value w1 = 53.75f, w2 = 139.375f;
                m_pkSurface->DrawLine(k.bReversed ? kB : kA, k.bReversed ? kA : kB, 0xFFFFFFFF, ulMode | k.ulFlags,
                                      k.bReversed ? w2 : w1, k.bReversed ? w1 : w2);
                const std::string kWhat = std::string(k.acWhat) + " " + std::to_string(f.eFormat) + " " +
                                          std::to_string(ulMode);
                EXPECT_TRUE(GuardsIntact()) << kWhat;
                const std::vector<std::pair<int, int>> akCovered = Covered();
                EXPECT_FALSE(akCovered.empty()) << kWhat;
                const float vDx = kB.x - kA.x, vDy = kB.y - kA.y, vLen2 = vDx * vDx + vDy * vDy;
                float vFarthest = 0.0f;
                std::pair<int, int> kFarthest;
                for (const std::pair<int, int>& p : akCovered)
                {
                    const float vPx = p.first + 0.5f - kA.x, vPy = p.second + 0.5f - kA.y;
                    const float t = std::min(std::max((vPx * vDx + vPy * vDy) / vLen2, 0.0f), 1.0f);
                    const float vDistance = std::hypot(vPx - t * vDx, vPy - t * vDy);
                    if (vDistance > vFarthest)
                    {
                        vFarthest = vDistance;
                        kFarthest = p;
                    }
                }
                EXPECT_LE(vFarthest, w2 * 0.5f + 2.0f)
                    << kWhat << " at " << kFarthest.first << "," << kFarthest.second;
            }
    m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
    pkPattern->Release();
}

TEST_F(LineFormats, AnUnclippedThinLineStopsAt2048AlongItsMajorAxisAtAnyDistanceFromTheEdge)
{
    struct Case
    {
        const char* acWhat;
        Vok_UInt uiWidth, uiHeight;
        Vok_Value x1, y1, x2, y2;
        int iX1, iY1, iX2, iY2; // the pixels drawn
    };
    const Case akCases[] = {
        {"row 4, inside", 2100, 8, 2000, 4, 2090, 4, 2000, 4, 2048, 4},
        {"row 1, near the top", 2100, 8, 2000, 1, 2090, 1, 2000, 1, 2048, 1},
        {"row 4, past the right edge", 2100, 8, 2000, 4, 2200, 4, 2000, 4, 2048, 4},
        {"drawn from its end, near the bottom", 2100, 8, 2090, 7, 2000, 7, 2000, 7, 2048, 7},
        {"column 1, near the left", 8, 2100, 1, 2000, 1, 2090, 1, 2000, 1, 2048},
        {"column 4, inside", 8, 2100, 4, 2000, 4, 2090, 4, 2000, 4, 2048},
    };
    for (const Case& k : akCases)
    {
        Surface(Gorv::BM_RGB565, 2, k.uiWidth, k.uiHeight, 0);
        Line(k.x1, k.y1, k.x2, k.y2, 0xFFFF, NOCLIP);
        EXPECT_EQ(Block(k.iX1, k.iY1, k.iX2, k.iY2, 0xFFFF), Changed()) << k.acWhat;
        EXPECT_TRUE(GuardsIntact()) << k.acWhat;
    }
}

TEST_F(LineFormats, AWideUnclippedLineThatLeavesTheSurfaceIsDrawnAsTheLineClippedToIt)
{
    // Wide lines with the flag whose walk leaves the surface: each is drawn
    // exactly as the same line without the flag, clipped to the surface (whose
    // clip rectangle is the whole surface), and writes nothing outside.
    // - Patterned lines set up unclipped from their end (drawn upwards
    //   y-major, or leftwards x-major) whose clipped part runs the other way
    //   along the other axis: the pattern ran backwards.
    // - Lines whose end lies past 32767.99 once the set-up pushes it out: the
    //   end wrapped, and the line drew 3 pixels, or nothing when patterned.
    //   Along the other axis, from the other end and antialiased too; and a
    //   slanting one whose first pixel, half its width before its start at
    //   -32768, wrapped round and drew nothing.
    struct Case
    {
        const char* acWhat;
        Vok_UInt uiWidth, uiHeight;
        Vok_Value x1, y1, x2, y2, vWidth;
        Vok_Flag ulFlags;
    };
    const Vok_Flag PATTERN = Gorv_LF_PATTERN;
    const Case akCases[] = {
        {"patterned, drawn upwards, clipped x-major", 64, 2, 1.5625f, 59.921875f, 60.65625f, 0.828125f, 2.5625f,
         PATTERN},
        {"patterned, drawn leftwards, clipped y-major", 2, 64, 59.921875f + 1.0f / 262144, 1.5625f, 0.828125f,
         60.65625f, 2.5625f, PATTERN},
        {"to 40000", 40, 8, 3.5f, 4, 40000, 4, 3, 0},
        {"to 32767.75", 40, 8, 3.5f, 4, 32767.75f, 4, 3, 0},
        {"patterned, to -40000", 40, 8, 35.5f, 4, -40000, 4, 3, PATTERN},
        {"down to 40000", 8, 40, 4, 3.5f, 4, 40000, 3, 0},
        {"from 40000", 40, 8, 40000, 4, 3.5f, 4, 3, 0},
        {"antialiased, to 32767.75", 40, 8, 3.5f, 4, 32767.75f, 4, 3, AA},
        {"antialiased, slanting from -40000", 40, 8, -40000, -20000, 10, 5, 3, AA},
    };
    const Vok_UInt auColors[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40102030, 0xC0C0C0C0};
    Gorv_Pattern* pkPattern = nullptr;
    for (const Format& f : akFormats)
        for (const Case& k : akCases)
        {
            Surface(f.eFormat, f.uiBytes, k.uiWidth, k.uiHeight, 0);
            if (pkPattern != nullptr)
                pkPattern->Release();
            pkPattern = m_pkScreen->CreatePattern(auColors, 6, m_pkSurface);
            m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)pkPattern);
            const Gorv_Vector2 kA(k.x1, k.y1), kB(k.x2, k.y2);
            const std::string kWhat = std::string(k.acWhat) + " " + std::to_string(f.eFormat);
            m_pkSurface->DrawLine(kA, kB, 0xFFFFFFFF, k.ulFlags, k.vWidth, k.vWidth);
            const std::string kClipped = Changed();
            ASSERT_NE("", kClipped) << kWhat;
            Reset();
            m_pkSurface->DrawLine(kA, kB, 0xFFFFFFFF, k.ulFlags | NOCLIP, k.vWidth, k.vWidth);
            EXPECT_TRUE(GuardsIntact()) << kWhat;
            EXPECT_EQ(kClipped, Changed()) << kWhat;
        }
    m_pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERN, (void*)nullptr);
    pkPattern->Release();
}

} // namespace
