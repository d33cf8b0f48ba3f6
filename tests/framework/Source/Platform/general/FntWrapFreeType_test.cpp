/*
 * Tests of the FreeType font wrapper, checked against a second FreeType face opened on the same
 * font bytes. The tests cover metrics, widths with spacing and kerning, font sharing, fitting
 * counts, drawing in four rotations, synthesised bold and unusable font files. The fixture builds
 * a FontFixture whose graphics canvas records every drawn glyph, and tests read that back as glyph
 * lists, ink boxes and pixel values. Width and Draw wrap a C string in a Vok_String and call
 * RequiredSpace or Text on the wrapper. The destructor resets the two global CFreeTypeEnv
 * switches, so a test that sets them doesn't change the tests after it.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

#include "FntWrapFreeType.h"
#include "FontFixture.h"
#include "FreeTypeEnv.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceManager.h"
#include "LogCapture.h"
#include "Vok_String.h"

namespace
{

// Font IDs used by every test; the fixture constructor registers F1 and F2 at 16 px plain and F3
// at 16 px bold.
const FontResource_t F1 = static_cast<FontResource_t>(1);
const FontResource_t F2 = static_cast<FontResource_t>(2);
const FontResource_t F3 = static_cast<FontResource_t>(3);

// Advances and kerning of DejaVu Sans at 16 px read straight from FreeType,
// without the wrapper and its caches: what the wrapper measures must agree.
class ReferenceFace
{
public:
    // Opens its own FreeType library and face over the DejaVu Sans bytes at 16 px, so the expected
    // values never pass through the wrapper's caches.
    ReferenceFace()
    {
        FT_Init_FreeType(&m_pkLibrary);
        const std::vector<uint8_t>& rkBytes = zvtest::DejaVuSansBytes();
        FT_New_Memory_Face(m_pkLibrary, rkBytes.data(), static_cast<FT_Long>(rkBytes.size()), 0, &m_pkFace);
        FT_Set_Pixel_Sizes(m_pkFace, 16, 16);
    }
    ~ReferenceFace()
    {
        FT_Done_Face(m_pkFace);
        FT_Done_FreeType(m_pkLibrary);
    }
    int Advance(unsigned long ulChar)
    {
        FT_Load_Char(m_pkFace, ulChar, FT_LOAD_NO_BITMAP | FT_LOAD_RENDER);
        // advance.x is 26.6 fixed point, and adding 32 before the shift rounds to the nearest
        // pixel: 614 (9.59 px) gives 646 >> 6 = 10.
        return static_cast<int>((m_pkFace->glyph->advance.x + 32) >> 6);
    }
    int Kerning(unsigned long ulLeft, unsigned long ulRight)
    {
        FT_Vector kKerning = {0, 0};
        FT_Get_Kerning(m_pkFace, FT_Get_Char_Index(m_pkFace, ulLeft), FT_Get_Char_Index(m_pkFace, ulRight),
                       FT_KERNING_DEFAULT, &kKerning);
        // Kerning rounds up instead: adding 63 before the arithmetic shift is a ceiling, so -70
        // (-1.09 px) gives -7 >> 6 = -1, and -1 on a 64 boundary stays -1.
        return static_cast<int>((kKerning.x + 63) >> 6);
    }
    bool HasKerning() const { return FT_HAS_KERNING(m_pkFace); }

private:
    FT_Library m_pkLibrary = nullptr;
    FT_Face m_pkFace = nullptr;
};

class FntWrapFreeTypeTest : public ::testing::Test
{
protected:
    // Each font entry is an ID, a pixel size and style flags. The extra file is 3000 identical
    // bytes that FreeType cannot parse, used by the unusable-file test.
    FntWrapFreeTypeTest()
        : m_kFonts({{F1, 16, 0}, {F2, 16, 0}, {F3, 16, CFntWrap::FNT_BOLD}},
                   {{"fonts/broken.ttf", std::vector<uint8_t>(3000, 0x5A)}})
    {
    }
    ~FntWrapFreeTypeTest() override
    {
        CFreeTypeEnv::SetDisableKerning(false);
        CFreeTypeEnv::SetFakeBoldAndItalic(false);
    }

    CFntWrapFreeType& Font() { return *m_kFonts.m_pkFont; }
    // Width starts at -1, so a call that leaves it unset shows up in the result instead of passing
    // as zero.
    float Width(const char* pcText)
    {
        const Vok_String kText(pcText);
        float vWidth = -1.0f;
        float vHeight = -1.0f;
        Font().RequiredSpace(&kText, vWidth, vHeight);
        return vWidth;
    }
    void Draw(float vX, float vY, const char* pcText)
    {
        const Vok_String kText(pcText);
        Font().Text(vX, vY, &kText);
    }

    zvtest::FontFixture m_kFonts;
    ReferenceFace m_kReference;
};

TEST_F(FntWrapFreeTypeTest, MetricsOfTheSelectedSizeFollowTheFaceDesignRoundedUp)
{
    Font().SetFont(F1);
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483; at 16 px
    // the scale is one half: ascender 951 -> 15, descender -242 -> -3.
    EXPECT_EQ(15, Font().GetAscender());
    EXPECT_EQ(-3, Font().GetDescender());
    // The line height is ascender 15 plus descender 3, which makes 18; the leading is that height
    // less the 16 px size.
    EXPECT_EQ(2, Font().GetInternalLeading());
    const Vok_String kText("Hg");
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    Font().RequiredSpace(&kText, vWidth, vHeight);
    EXPECT_EQ(18.0f, vHeight);
}

TEST_F(FntWrapFreeTypeTest, WidthIsTheSumOfAdvancesPlusSpacingAfterEveryCharacter)
{
    Font().SetFont(F1);
    const float vAB = static_cast<float>(m_kReference.Advance('a') + m_kReference.Advance('b'));
    EXPECT_EQ(vAB, Width("ab"));
    // Spacing is added after every character, so two characters with spacing 2 measure 4 more.
    Font().SetFontSpacing(2.0f);
    EXPECT_EQ(vAB + 4.0f, Width("ab"));
    Font().SetFontSpacing(0.0f);
    // Spaces take the remembered advance after the first one.
    const float vSpace = static_cast<float>(m_kReference.Advance(' '));
    EXPECT_EQ(3.0f * vSpace, Width("   "));
    EXPECT_EQ(vAB + 2.0f * vSpace, Width("a b "));
}

TEST_F(FntWrapFreeTypeTest, KerningNarrowsPairsUnlessSwitchedOff)
{
    ASSERT_TRUE(m_kReference.HasKerning());
    Font().SetFont(F1);
    const float vSum = static_cast<float>(m_kReference.Advance('A') + m_kReference.Advance('V'));
    const int iKerning = m_kReference.Kerning('A', 'V');
    // Requires a real negative kern for this pair, so the test can't pass with kerning doing
    // nothing.
    ASSERT_LT(iKerning, 0);
    EXPECT_EQ(vSum + static_cast<float>(iKerning), Width("AV"));
    // The switch is global in CFreeTypeEnv; the fixture destructor switches kerning back on.
    CFreeTypeEnv::SetDisableKerning(true);
    EXPECT_EQ(vSum, Width("AV"));
}

TEST_F(FntWrapFreeTypeTest, NothingIsMeasuredOrDrawnWithoutTextOrFont)
{
    const Vok_String kEmpty("");
    // A default-constructed string, as well as the empty one and a null pointer, must all give
    // zero. At this point no font has been set, so DUMMY_FONT is current.
    const Vok_String kNone;
    float vWidth = 1.0f;
    float vHeight = 1.0f;
    Font().RequiredSpace(&kEmpty, vWidth, vHeight);
    EXPECT_EQ(0.0f, vWidth);
    EXPECT_EQ(0.0f, vHeight);
    Font().RequiredSpace(&kNone, vWidth, vHeight);
    Font().RequiredSpace(nullptr, vWidth, vHeight);
    EXPECT_EQ(0.0f, vWidth);
    Draw(10, 10, "abc");
    EXPECT_TRUE(m_kFonts.m_kGfx.Glyphs().empty()) << "DUMMY_FONT is current";
    Font().SetFont(F1);
    // Even with a real font, empty text has no height.
    Font().RequiredSpace(&kEmpty, vWidth, vHeight);
    EXPECT_EQ(0.0f, vHeight);
}

// Advances, glyph indices and kerning are kept after the first walk: a long
// text with many different pairs (more than the kerning table holds, so that
// pairs fall on each other's entries) must measure what FreeType gives, the
// first time and every time after.
TEST_F(FntWrapFreeTypeTest, KeptAdvancesAndKerningMeasureWhatFreeTypeGives)
{
    // Every ordered pair of letters that kern in DejaVu Sans, and the pairs
    // between them.
    const std::string kLetters = "ATVWYLPFKRavoewy.,-";
    // Writes all 19 × 19 = 361 ordered pairs back to back, 722 characters. Each boundary between
    // two pairs is another pair, so the same letters meet in many orders.
    std::string kText;
    for (char cLeft : kLetters)
        for (char cRight : kLetters)
            kText += std::string(1, cLeft) + cRight;
    float vExpected = 0.0f;
    int iKerned = 0;
    // The expected width is the reference advance of each character plus the reference kerning of
    // each adjacent pair. It uses the same rounding as ReferenceFace.
    for (size_t i = 0; i < kText.size(); ++i)
    {
        if (i > 0)
        {
            const int iKerning = m_kReference.Kerning(static_cast<unsigned char>(kText[i - 1]),
                                                      static_cast<unsigned char>(kText[i]));
            iKerned += (iKerning != 0) ? 1 : 0;
            vExpected += static_cast<float>(iKerning);
        }
        vExpected += static_cast<float>(m_kReference.Advance(static_cast<unsigned char>(kText[i])));
    }
    // More than 40 kerned pairs are needed so that the pairs overflow and collide in the wrapper's
    // kerning table.
    ASSERT_GT(iKerned, 40);
    Font().SetFont(F1);
    EXPECT_EQ(vExpected, Width(kText.c_str()));
    // The first call fills the kept advances and kerning, and the second reads them back; both
    // must give the same sum.
    EXPECT_EQ(vExpected, Width(kText.c_str()));
    // Drawing between measures changes nothing.
    Draw(0, 0, kText.c_str());
    EXPECT_EQ(vExpected, Width(kText.c_str()));
}

// Fonts of one file and style share a face, each at its own size: what is
// kept for one must not measure the other.
TEST_F(FntWrapFreeTypeTest, FontsSharingAFaceMeasureAtTheirOwnSizes)
{
    // Registers F2 again from the same file at 32 px, so F1 and F2 share one face at two sizes.
    m_kFonts.m_pkResources->RegisterFontResource(zvtest::cpcDejaVuSans, F2, 32, 0, false);
    Font().LoadFont(F1);
    Font().LoadFont(F2);
    ASSERT_EQ(F1, Font().GetReferencedFontID(F2));
    Font().SetFont(F1);
    const float v16 = Width("Wave AV");
    EXPECT_EQ(v16, Width("Wave AV"));
    Font().SetFont(F2);
    const float v32 = Width("Wave AV");
    // Twice the size gives close to twice the width; 1.8 leaves room for each advance and kern
    // being rounded on its own.
    EXPECT_GT(v32, 1.8f * v16);
    EXPECT_EQ(v32, Width("Wave AV"));
    Font().SetFont(F1);
    // Measuring at 32 px must not leave its kept values behind for F1.
    EXPECT_EQ(v16, Width("Wave AV"));
}

TEST_F(FntWrapFreeTypeTest, AnInvalidFontIDIsLoggedAndThrown)
{
    zvtest::LogCapture kLog;
    // -3 is below the table and 6 is one past its six entries. Both throw, and the log check shows
    // the first is logged exactly once, with no other error.
    EXPECT_THROW(Font().SetFont(static_cast<FontResource_t>(-3)), CGUIException);
    EXPECT_EQ(1u, kLog.Count("ERROR: CFntWrap::SetFont: Invalid font ID -3.\n"));
    EXPECT_EQ(1u, kLog.CountLevel("ERROR: "));
    EXPECT_THROW(Font().SetFont(static_cast<FontResource_t>(6)), CGUIException);
}

TEST_F(FntWrapFreeTypeTest, TheFontTableOnlyGrows)
{
    // SetNOFFonts only accepts a count larger than the current six; both 6 and 3 return false and
    // leave the size as it was.
    EXPECT_FALSE(Font().SetNOFFonts(6));
    EXPECT_FALSE(Font().SetNOFFonts(3));
    EXPECT_EQ(6u, Font().GetNOFFonts());
    EXPECT_TRUE(Font().SetNOFFonts(9));
    EXPECT_EQ(9u, Font().GetNOFFonts());
    // A slot added by growing references no face.
    EXPECT_EQ(DUMMY_FONT, Font().GetReferencedFontID(static_cast<FontResource_t>(6)));
}

TEST_F(FntWrapFreeTypeTest, FontsOfOneFileAndStyleShareTheFirstFontsFace)
{
    Font().LoadFont(F1);
    Font().LoadFont(F2);
    Font().LoadFont(F3);
    EXPECT_EQ(F1, Font().GetReferencedFontID(F1));
    EXPECT_EQ(F1, Font().GetReferencedFontID(F2)) << "same file, same style";
    // Bold makes a different style, so F3 gets its own face even though it comes from the same
    // file.
    EXPECT_EQ(F3, Font().GetReferencedFontID(F3)) << "same file, bold";
    // The shared face measures alike.
    Font().SetFont(F2);
    const float vShared = Width("Text");
    Font().SetFont(F1);
    EXPECT_EQ(vShared, Width("Text"));
}

TEST_F(FntWrapFreeTypeTest, UnloadingTheCurrentFontStopsDrawingUntilAnotherIsSet)
{
    Font().SetFont(F1);
    // Unloading the current font falls back to DUMMY_FONT. Width, drawing and ascender then all
    // give nothing until SetFont picks another loaded font.
    Font().UnloadFont(F1);
    EXPECT_EQ(DUMMY_FONT, Font().GetCurrentFont());
    EXPECT_EQ(0.0f, Width("abc"));
    Draw(5, 5, "abc");
    EXPECT_TRUE(m_kFonts.m_kGfx.Glyphs().empty());
    EXPECT_EQ(0, Font().GetAscender());
    Font().SetFont(F2);
    EXPECT_GT(Width("abc"), 0.0f);
}

TEST_F(FntWrapFreeTypeTest, FittingCountIsTheLongestPartThatFits)
{
    Font().SetFont(F1);
    const float vDigit = Width("0");
    // Every digit has the same advance, so each limit below is an exact multiple of vDigit.
    ASSERT_EQ(vDigit * 10.0f, Width("0000000000")) << "digits share one advance";
    const Vok_String kText("0000000000");
    struct Case
    {
        float vMax;
        bool bStartAtEnd;
        unsigned int uiExpected;
    };
    // Counting from the start gives how many digits fit. From the end it gives where the fitting
    // part starts, which is 10 less the fitting count: 3 digits fit, so 7. A limit of 6.99 digits
    // still gives 6, not 7.
    const Case akCases[] = {
        {vDigit * 9.5f, false, 9},  {vDigit * 9.5f, true, 1},  {vDigit * 10.0f, false, 10},
        {vDigit * 10.0f, true, 0},  {vDigit * 0.5f, false, 0}, {vDigit * 0.5f, true, 10},
        {vDigit * 3.0f, false, 3},  {vDigit * 3.0f, true, 7},  {vDigit * 6.99f, false, 6},
    };
    for (const Case& rkCase : akCases)
    {
        unsigned int uiCount = 99;
        Font().FittingNumChars(&kText, rkCase.vMax, uiCount, rkCase.bStartAtEnd);
        EXPECT_EQ(rkCase.uiExpected, uiCount) << rkCase.vMax << (rkCase.bStartAtEnd ? " from the end" : "");
    }
    unsigned int uiCount = 99;
    // A null text reports zero characters.
    Font().FittingNumChars(nullptr, 100.0f, uiCount, false);
    EXPECT_EQ(0u, uiCount);
}

TEST_F(FntWrapFreeTypeTest, GlyphsSitOnTheBaselineOneAscenderBelowTheOrigin)
{
    Font().SetFont(F1);
    Draw(10, 20, "I");
    // The ink box is read as left, top, right and bottom, with right and bottom exclusive, as the
    // loop below and the 35 - 23 = 12 px stem show.
    const std::vector<int> aBox = m_kFonts.m_kGfx.InkBox();
    // The stem of "I" ends on the baseline at y = 20 + 15 and stands 12
    // pixels high (cap height 1493 units); it is fully covered inside.
    EXPECT_EQ(35, aBox[3]);
    EXPECT_EQ(23, aBox[1]);
    EXPECT_GE(aBox[0], 10);
    EXPECT_LE(aBox[2], 10 + m_kReference.Advance('I'));
    int iMost = 0;
    for (int x = aBox[0]; x < aBox[2]; ++x)
    {
        // Row 30 lies inside the stem, so at least one pixel there must be fully covered.
        iMost = std::max(iMost, static_cast<int>(m_kFonts.m_kGfx.At(x, 30)));
    }
    EXPECT_EQ(255, iMost);
    // Row 36 is below the baseline and must be empty.
    EXPECT_EQ(0, m_kFonts.m_kGfx.At(aBox[0], 36));
    ASSERT_EQ(1u, m_kFonts.m_kGfx.Glyphs().size()) << "no image for nothing";
    Draw(10, 50, "I I");
    // The single glyph from the first draw plus two for "I I" makes three.
    EXPECT_EQ(3u, m_kFonts.m_kGfx.Glyphs().size()) << "the space draws no glyph";
    // No scratch memory is left handed out after upright drawing.
    EXPECT_EQ(0u, m_kFonts.m_kGfx.m_uiWorkingMemoryOut);
}

TEST_F(FntWrapFreeTypeTest, HalfTurnedTextIsThePointReflectionAboutItsOrigin)
{
    Font().SetFont(F1);
    Draw(40, 40, "Ag,");
    std::vector<uint8_t> aUpright;
    for (int y = 0; y < 100; ++y)
    {
        for (int x = 0; x < 200; ++x)
        {
            aUpright.push_back(m_kFonts.m_kGfx.At(x, y));
        }
    }
    m_kFonts.m_kGfx.ClearCanvas();
    Font().SetRotation(CGUICommonEnums::RO_180);
    // Drawn half turned about (100, 70), the text must land as a point reflection of the upright
    // text drawn from (40, 40).
    Draw(100, 70, "Ag,");
    Font().SetRotation(CGUICommonEnums::RO_0);
    int iCovered = 0;
    for (int y = 0; y < 100; ++y)
    {
        for (int x = 0; x < 200; ++x)
        {
            const uint8_t ubValue = aUpright[static_cast<size_t>(y * 200 + x)];
            iCovered += (ubValue != 0) ? 1 : 0;
            // (40 + d) maps to (100 - 1 - d), (40 + e) to (70 - 1 - e).
            ASSERT_EQ(ubValue, m_kFonts.m_kGfx.At(139 - x, 109 - y)) << x << "," << y;
        }
    }
    // Requires real ink, so the comparison can't pass with two empty canvases.
    EXPECT_GT(iCovered, 50);
    EXPECT_EQ(0u, m_kFonts.m_kGfx.m_uiWorkingMemoryOut);
}

TEST_F(FntWrapFreeTypeTest, QuarterTurnsRunDownAndUpFromTheOrigin)
{
    Font().SetFont(F1);
    Draw(20, 10, "WWW");
    const std::vector<int> aUp = m_kFonts.m_kGfx.InkBox();
    struct Case
    {
        CGUICommonEnums::Rotation_t eRotation;
        float vX;
        float vY;
    };
    // RO_90 is drawn from (100, 10) and RO_270 from (100, 90); the direction checks below are
    // measured from these origins.
    for (const Case& rkCase : {Case{CGUICommonEnums::RO_90, 100, 10}, Case{CGUICommonEnums::RO_270, 100, 90}})
    {
        m_kFonts.m_kGfx.ClearCanvas();
        Font().SetRotation(rkCase.eRotation);
        Draw(rkCase.vX, rkCase.vY, "WWW");
        const std::vector<int> aBox = m_kFonts.m_kGfx.InkBox();
        EXPECT_EQ(aUp[3] - aUp[1], aBox[2] - aBox[0]) << "line height becomes width";
        // Exact for the line height; the length is allowed 2 px for rounding as the glyphs are
        // turned.
        EXPECT_NEAR(aUp[2] - aUp[0], aBox[3] - aBox[1], 2) << "line length becomes height";
        if (rkCase.eRotation == CGUICommonEnums::RO_90)
        {
            EXPECT_LE(aBox[2], 100) << "runs down, left of the origin";
            EXPECT_GE(aBox[1], 10);
        }
        else
        {
            EXPECT_GE(aBox[0], 100) << "runs up, right of the origin";
            EXPECT_LE(aBox[3], 90);
        }
    }
    Font().SetRotation(CGUICommonEnums::RO_0);
    EXPECT_EQ(0u, m_kFonts.m_kGfx.m_uiWorkingMemoryOut);
}

TEST_F(FntWrapFreeTypeTest, ATurnedGlyphWithoutScratchMemoryIsSkipped)
{
    Font().SetFont(F1);
    // While the canvas refuses scratch memory, each turned glyph is dropped whole.
    m_kFonts.m_kGfx.m_bRefuseWorkingMemory = true;
    Font().SetRotation(CGUICommonEnums::RO_90);
    Draw(50, 10, "abc");
    Font().SetRotation(CGUICommonEnums::RO_0);
    EXPECT_TRUE(m_kFonts.m_kGfx.Glyphs().empty());
    Draw(50, 10, "abc");
    EXPECT_EQ(3u, m_kFonts.m_kGfx.Glyphs().size()) << "upright glyphs need no scratch memory";
}

TEST_F(FntWrapFreeTypeTest, SynthesisedBoldDrawsEveryGlyphTwiceOnePixelApart)
{
    CFreeTypeEnv::SetFakeBoldAndItalic(true);
    Font().SetFont(F3);
    Draw(10, 10, "ab");
    const std::vector<zvtest::GlyphCanvasWrap::Glyph>& akGlyphs = m_kFonts.m_kGfx.Glyphs();
    ASSERT_EQ(4u, akGlyphs.size());
    // Each bold glyph is drawn twice, with the first copy one pixel right of the second and on the
    // same row.
    EXPECT_EQ(akGlyphs[0].vX, akGlyphs[1].vX + 1.0f);
    EXPECT_EQ(akGlyphs[0].vY, akGlyphs[1].vY);
    EXPECT_EQ(akGlyphs[2].vX, akGlyphs[3].vX + 1.0f);
    m_kFonts.m_kGfx.ClearCanvas();
    Font().SetFont(F1);
    Draw(10, 10, "ab");
    EXPECT_EQ(2u, m_kFonts.m_kGfx.Glyphs().size()) << "a normal font is drawn once";
}

TEST_F(FntWrapFreeTypeTest, FontFilesThatCannotBeUsedAreErrorsAndDrawNothing)
{
    struct Case
    {
        const char* pcWhat;
        const char* pcPath;
        const char* pcExpected;
    };
    const Case akCases[] = {
        {"bytes FreeType refuses", "fonts/broken.ttf", "CFreeTypeEnv::LoadRequestedFont: FreeType returned error code 2."},
        {"a missing file", "fonts/missing.ttf", "CFntWrapFreeType::LookupFont: Could not look up font with ID 1"},
    };
    for (const Case& rkCase : akCases)
    {
        // Registering F1 again with the case's path replaces the fixture's F1. UnloadFont at the
        // end of each case clears it before the next case.
        m_kFonts.m_pkResources->RegisterFontResource(rkCase.pcPath, F1, 16, 0, false);
        zvtest::LogCapture kLog;
        Font().LoadFont(F1);
        Font().SetFont(F1);
        EXPECT_TRUE(kLog.Contains(rkCase.pcExpected)) << rkCase.pcWhat << "\n" << kLog.All();
        EXPECT_TRUE(kLog.Contains("WARNING: CFntWrapFreeType::SetFont: font 1 not loaded.\n")) << rkCase.pcWhat;
        // A font that failed to load measures and draws nothing.
        EXPECT_EQ(0.0f, Width("abc")) << rkCase.pcWhat;
        Draw(10, 10, "abc");
        EXPECT_TRUE(m_kFonts.m_kGfx.Glyphs().empty()) << rkCase.pcWhat;
        Font().UnloadFont(F1);
    }
    // A good font still works afterwards.
    Font().SetFont(F2);
    EXPECT_GT(Width("abc"), 0.0f);
}

TEST_F(FntWrapFreeTypeTest, TheResourceManagerLoadsOnFirstRequestAndUnloadsOnLastFree)
{
    // Requesting F2 first loads its face. F1, requested next, comes from the same file and style,
    // so it references F2.
    m_kFonts.m_pkResources->RequestFontResource(F2);
    EXPECT_EQ(F2, Font().GetReferencedFontID(F2));
    m_kFonts.m_pkResources->RequestFontResource(F1);
    EXPECT_EQ(F2, Font().GetReferencedFontID(F1)) << "F1 shares the face F2 loaded first";
    // Freeing the last request for F2 unloads the face, and every font that referenced it drops
    // back to DUMMY_FONT.
    m_kFonts.m_pkResources->FreeFontResource(F2);
    EXPECT_EQ(DUMMY_FONT, Font().GetReferencedFontID(F2));
    EXPECT_EQ(DUMMY_FONT, Font().GetReferencedFontID(F1)) << "fonts sharing the face forget it";
    // A list that names more fonts grows the wrapper's table.
    EXPECT_EQ(6u, m_kFonts.m_kGfx.GetNOFFonts());
}

} // namespace
