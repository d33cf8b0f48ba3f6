// The pixel access classes: widening, narrowing and the exact mixes of each
// format.
#include <gtest/gtest.h>

#include <vector>

#include "Gorv_PixelA5_2_Access.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "SurfaceTestScreen.h"

namespace
{
typedef Gorv_PixelRGB565_Access A565;
typedef Gorv_PixelRGB32_Access A32;
typedef Gorv_PixelARGB32_Access AA32;
typedef Gorv_PixelA8_Access A8;
typedef Gorv_PixelA5_2_Access A52;

// The fields are not masked, so the red and blue arguments must stay within 0 to 31 and the green
// within 0 to 63, or bits spill into the neighbouring field.
Vok_UShort Pack565(Vok_UInt uiR5, Vok_UInt uiG6, Vok_UInt uiB5)
{
    return (Vok_UShort)((uiR5 << 11) | (uiG6 << 5) | uiB5);
}

// Widening repeats a field's top bits into its low ones. Red 16 (10000) becomes 10000100 = 132,
// and green 32 (100000) becomes 10000010 = 130. For Pack565(1, 1, 1), red becomes 8 and green 4.
TEST(PixelRGB565, ChannelsWidenByRepeatingTheirTopBits)
{
    struct Case
    {
        Vok_UShort usPixel;
        Vok_UByte ubR, ubG, ubB;
    } const akCases[] = {
        {0xFFFF, 255, 255, 255}, {0x0000, 0, 0, 0},     {0xF800, 255, 0, 0},
        {0x07E0, 0, 255, 0},     {0x001F, 0, 0, 255},   {Pack565(16, 32, 16), 132, 130, 132},
        {Pack565(1, 1, 1), 8, 4, 8},
    };
    for (const Case& k : akCases)
    {
        EXPECT_EQ(k.ubR, A565::RedFromPixel(k.usPixel)) << Hex(k.usPixel);
        EXPECT_EQ(k.ubG, A565::GreenFromPixel(k.usPixel)) << Hex(k.usPixel);
        EXPECT_EQ(k.ubB, A565::BlueFromPixel(k.usPixel)) << Hex(k.usPixel);
        // Narrowing a widened pixel gives it back.
        EXPECT_PIXEL(k.usPixel, A565::PixelFromRGB(k.ubR, k.ubG, k.ubB));
    }
    // RGB565 has no alpha, so every pixel reads as opaque.
    EXPECT_EQ(255, A565::AlphaFromPixel(0x1234));
}

// The cases show greys widened to the green level. Pack565(16, 32, 16) gives red and blue 0x82,
// like green, instead of 0x84. Changing green to 40 (widened 0xA2) or blue to 17 (widened 0x8C)
// leaves each channel with its own replication.
TEST(PixelRGB565, ARGB32ConversionKeepsGreysOnTheGreenLevel)
{
    struct Case
    {
        Vok_UShort usPixel;
        Vok_UInt uiARGB;
    } const akCases[] = {
        {Pack565(16, 32, 16), 0xFF828282}, // grey: red and blue take the green 130
        {0xF800, 0xFFFF0000},
        {0xFFFF, 0xFFFFFFFF},
        {0x0000, 0xFF000000},
        {Pack565(16, 40, 16), 0xFF84A284}, // top bits differ: no grey rule
        {Pack565(16, 32, 17), 0xFF84828C}, // red and blue differ
    };
    for (const Case& k : akCases)
        EXPECT_PIXEL(k.uiARGB, A565::ColorARGB32FromPixel(k.usPixel));
    // Narrowing ignores the alpha byte: alpha 0x00 and 0x80 both give 0x11AA.
    EXPECT_PIXEL(0x11AA, A565::PixelFromColorARGB32(0x00123456));
    EXPECT_PIXEL(0x11AA, A565::PixelFromColorARGB32(0x80123456));
    // ColorToPixel keeps the low 16 bits of the value unchanged.
    EXPECT_PIXEL(0x5678, A565::ColorToPixel(0x12345678));
}

// Weights 1 and 2 give the same mix, and weight 255 reaches the second pixel exactly.
TEST(PixelRGB565, MixLinearRoundsTheWeightUpToEven)
{
    const Vok_UShort usBlack = 0x0000, usWhite = 0xFFFF;
    EXPECT_PIXEL(0x1234, A565::MixLinear(0x1234, 0xABCD, 0));
    EXPECT_PIXEL(0xABCD, A565::MixLinear(0x1234, 0xABCD, 255));
    EXPECT_PIXEL(A565::MixLinear(usBlack, usWhite, 1), A565::MixLinear(usBlack, usWhite, 2));
    // weight 2/256 of 255 is 1.99 -> 1 in every channel, narrowed to 0
    EXPECT_PIXEL(0x0000, A565::MixLinear(usBlack, usWhite, 2));
    // 128/256 of white: 127 -> red 15, green 31, blue 15
    EXPECT_PIXEL(Pack565(15, 31, 15), A565::MixLinear(usBlack, usWhite, 128));
    // From white towards black the negative step rounds down: 255 - 128 = 127
    EXPECT_PIXEL(Pack565(15, 31, 15), A565::MixLinear(usWhite, usBlack, 127));
}

// The span loop of the polygon filler's translucent spans must give what
// BlendPixelSrcAlpha gives pixel by pixel: every destination pixel, every
// alpha, colours at both ends and in between; and it stays inside its count.
TEST(PixelRGB565, BlendSpanEqualsThePixelMixEverywhere)
{
    // Two extra entries guard either end of the 65536-pixel span.
    std::vector<Vok_UShort> aus(65536 + 2);
    for (Vok_UShort usColor : {Vok_UShort(0x0000), Vok_UShort(0xFFFF), Vok_UShort(0xA5C3), Vok_UShort(0x0821)})
    {
        for (int iAlpha = 0; iAlpha < 256; ++iAlpha)
        {
            for (int i = 0; i < 65536; ++i)
                aus[i + 1] = (Vok_UShort)i;
            // Sentinels that the span loop must leave untouched.
            aus.front() = 0x1357;
            aus.back() = 0x2468;
            // The span holds every RGB565 value, so the span loop is compared with the
            // single-pixel blend for all destinations at this colour and alpha.
            A565::BlendSpanSrcAlpha(&aus[1], usColor, (Vok_UByte)iAlpha, 65536);
            ASSERT_EQ(0x1357, aus.front());
            ASSERT_EQ(0x2468, aus.back());
            for (int i = 0; i < 65536; ++i)
            {
                Vok_UShort usExpected = (Vok_UShort)i;
                A565::BlendPixelSrcAlpha(&usExpected, usColor, (Vok_UByte)iAlpha);
                ASSERT_EQ(usExpected, aus[i + 1]) << "dest " << Hex((Vok_UShort)i) << " colour " << Hex(usColor)
                                                  << " alpha " << iAlpha;
            }
        }
    }
    // A count of 0 must leave the pixel at the start of the span untouched.
    aus[1] = 0x0000;
    A565::BlendSpanSrcAlpha(&aus[1], 0xFFFF, 128, 0);
    EXPECT_EQ(0x0000, aus[1]);
}

// Flat areas (runs of one pixel value, as under a translucent pane) are mixed
// once per run: runs of every length at every offset, a value coming back
// after another, and spans of every length, must still give each pixel its
// own mix.
TEST(PixelRGB565, BlendSpanOverRunsOfEqualPixels)
{
    // 0x1234 comes back after 0xFFFF, and 0x8410 appears twice in a row, so two consecutive runs
    // of the same value join into one longer run.
    const Vok_UShort ausValues[] = {0x1234, 0xFFFF, 0x1234, 0x0000, 0x8410, 0x8410};
    std::vector<Vok_UShort> ausPattern;
    for (int iRun = 1; iRun <= 40; ++iRun)
        for (Vok_UShort us : ausValues)
            ausPattern.insert(ausPattern.end(), (iRun * 7 + us) % 23 + 1, us);
    for (int iStart = 0; iStart < 9; ++iStart)
        for (int iCount : {0, 1, 7, 8, 9, 15, 16, 17, 300, static_cast<int>(ausPattern.size()) - 9})
        {
            std::vector<Vok_UShort> aus(ausPattern);
            A565::BlendSpanSrcAlpha(&aus[iStart], 0x07E0, 77, iCount);
            for (size_t i = 0; i < aus.size(); ++i)
            {
                Vok_UShort usExpected = ausPattern[i];
                if ((static_cast<int>(i) >= iStart) && (static_cast<int>(i) < iStart + iCount))
                    A565::BlendPixelSrcAlpha(&usExpected, 0x07E0, 77);
                ASSERT_EQ(usExpected, aus[i]) << "pixel " << i << " of a span from " << iStart << ", " << iCount;
            }
        }
}

// Eight pixels that repeat the eight before them (a pattern under a pane)
// take the earlier result again: patterns of several periods, from every
// start, must still give each pixel its own mix.
TEST(PixelRGB565, BlendSpanOverRepeatingPatterns)
{
    for (int iPeriod : {2, 4, 8, 16, 24})
    {
        // Periods 2, 4 and 8 make every block of eight repeat the block before it, while periods
        // 16 and 24 make neighbouring blocks differ.
        std::vector<Vok_UShort> ausPattern(200);
        for (size_t i = 0; i < ausPattern.size(); ++i)
            ausPattern[i] = static_cast<Vok_UShort>(((i % iPeriod) * 0x3D1B) ^ 0x8421);
        for (int iStart = 0; iStart < 9; ++iStart)
        {
            std::vector<Vok_UShort> aus(ausPattern);
            // A span of 180 from a start of at most 8 ends within the 200 pixels, leaving
            // untouched pixels after it to check.
            A565::BlendSpanSrcAlpha(&aus[iStart], 0xF81F, 200, 180);
            for (size_t i = 0; i < aus.size(); ++i)
            {
                Vok_UShort usExpected = ausPattern[i];
                if ((static_cast<int>(i) >= iStart) && (static_cast<int>(i) < iStart + 180))
                    A565::BlendPixelSrcAlpha(&usExpected, 0xF81F, 200);
                ASSERT_EQ(usExpected, aus[i]) << "pixel " << i << ", period " << iPeriod << ", start " << iStart;
            }
        }
    }
}

// Red 25 (11001) widens to 11001110 = 206, and 412 saturates to 255, which narrows to 31. For
// Pack565(1, 1, 1), 8 + 8 = 16 gives red 2, 4 + 4 = 8 gives green 2, and the result is Pack565(2,
// 2, 2).
TEST(PixelRGB565, AdditiveSaturatesAndBilinearMixesFourCorners)
{
    // red widens to 206 each: sum over 255 saturates
    EXPECT_PIXEL(Pack565(31, 0, 0), A565::MixAdditive(Pack565(25, 0, 0), Pack565(25, 0, 0)));
    EXPECT_PIXEL(Pack565(2, 2, 2), A565::MixAdditive(Pack565(1, 1, 1), Pack565(1, 1, 1)));

    // The arguments are the four corners, then the horizontal and vertical weights. Weight 0
    // returns the first corner, and a weight of 255 reaches the right or lower corners exactly.
    EXPECT_PIXEL(0x1234, A565::MixBilinear(0x1234, 0xFFFF, 0x0000, 0xFFFF, 0, 0));
    EXPECT_PIXEL(0xFFFF, A565::MixBilinear(0x0000, 0xFFFF, 0x0000, 0xFFFF, 255, 0));
    EXPECT_PIXEL(0xFFFF, A565::MixBilinear(0x0000, 0x0000, 0xFFFF, 0xFFFF, 17, 255));
    // half way in both: top 127, bottom 127 -> 127
    EXPECT_PIXEL(Pack565(15, 31, 15), A565::MixBilinear(0x0000, 0xFFFF, 0x0000, 0xFFFF, 128, 128));
}

// The fixture provides m_pkScreen, which creates the bitmaps below over the caller's pixel arrays.
class PixelOffsets : public SurfaceTestScreen
{
};

// Either coordinate being negative sends the offset to pixel 0, even when the other coordinate is
// positive: (1, -5) gives pixel 0, not pixel 1.
TEST_F(PixelOffsets, NegativeCoordinatesGiveTheFirstPixel)
{
    Vok_UShort ausPixels[3 * 2] = {0x0000, 0xFFFF, 0x0000, 0xFFFF, 0x0000, 0xFFFF};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_RGB565, 3, 2, Gorv::BBT_RAM, ausPixels);
    Gorv_OffsetRGB565 k;
    A565::GetOffset(pk, -1, 1, k);
    EXPECT_EQ(&ausPixels[0], k);
    A565::GetOffset(pk, 1, -5, k);
    EXPECT_EQ(&ausPixels[0], k);
    // On a 3-wide bitmap, (2, 1) is pixel 1 * 3 + 2 = 5. AddOffset by (-2, -1) then returns to
    // pixel 0, and IncY followed by IncX lands on pixel 3 + 1 = 4.
    A565::GetOffset(pk, 2, 1, k);
    EXPECT_EQ(&ausPixels[5], k);
    A565::AddOffset(pk, k, -2, -1, k);
    EXPECT_EQ(&ausPixels[0], k);
    A565::IncY(pk, k);
    A565::IncX(pk, k);
    EXPECT_EQ(&ausPixels[4], k);

    // Blend4 reads right and down neighbours.
    A565::GetOffset(pk, 0, 0, k);
    EXPECT_PIXEL(0xFFFF, A565::Blend4(pk, k, 255, 0));
    EXPECT_PIXEL(0xFFFF, A565::Blend4(pk, k, 0, 255));
    EXPECT_PIXEL(0x0000, A565::Blend4(pk, k, 255, 255));

    // The key is compared on its low 16 bits; the block is read in full when
    // no pixel matches.
    Vok_UShort p1 = 1, p2 = 1, p3 = 1, p4 = 1;
    // A true result means that no pixel of the block equals the key, and all four pixels are then
    // handed back.
    EXPECT_TRUE(A565::ColorKeyTest4(pk, k, 0x1234, p1, p2, p3, p4));
    EXPECT_EQ(0x0000, p1);
    EXPECT_EQ(0xFFFF, p2);
    EXPECT_EQ(0xFFFF, p3);
    EXPECT_EQ(0x0000, p4);
    A565::IncX(pk, k);
    // After IncX, the block holds 0x0000 pixels, and the key's low 16 bits are 0x0000, so the high
    // half is ignored and the test reports a match.
    EXPECT_FALSE(A565::ColorKeyTest4(pk, k, 0xABCD0000, p1, p2, p3, p4));

    Gorv_OffsetRGB565 kSpan = &ausPixels[0];
    // PutSpan writes count pixels from the offset and advances the offset past them: two pixels
    // from 0 leave it at 2.
    A565::PutSpan(kSpan, 0x0F0F, 2);
    EXPECT_EQ(&ausPixels[2], kSpan);
    EXPECT_EQ(0x0F0F, ausPixels[1]);
    A565::PutSpan(kSpan, 0x0F0F, 0);
    // Counts of 0 and -3 move nothing and write nothing, so pixel 2 keeps 0x0000.
    A565::PutSpan(kSpan, 0x0F0F, -3);
    EXPECT_EQ(&ausPixels[2], kSpan);
    EXPECT_EQ(0x0000, ausPixels[2]);
    pk->Release();
}

TEST_F(PixelOffsets, TwoColourCodesDecodeToLevels)
{
    struct Case
    {
        Vok_UByte ubRaw, ubLevel;
    } const akCases[] = {
        {0x00, 0}, {0xFC, 0}, {0x06, 255}, {0xFE, 255}, {0xFA, 0xFF}, {0x82, 0x86}, {0x02, 0x02}, {0x44, 0},
    };
    for (const Case& k : akCases)
    {
        // These cases fix the level that each raw code decodes to. GetRawPixel returns the stored
        // byte unchanged.
        EXPECT_EQ(k.ubLevel, A52::GetPixel(const_cast<Vok_UByte*>(&k.ubRaw))) << Hex(k.ubRaw);
        EXPECT_EQ(k.ubRaw, A52::GetRawPixel(const_cast<Vok_UByte*>(&k.ubRaw)));
    }

    // Blend4 mixes decoded levels with the weights as given.
    Vok_UByte aubCodes[2 * 2] = {0x06, 0x00, 0x00, 0x06};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ALPHA8, 2, 2, Gorv::BBT_RAM, aubCodes);
    EXPECT_EQ(255, A52::Blend4(pk, aubCodes, 0, 0));
    EXPECT_EQ(127, A52::Blend4(pk, aubCodes, 128, 0));   // 255 - 255 * 128 / 256 floors to 127
    EXPECT_EQ(0, A52::Blend4(pk, aubCodes, 255, 0));
    EXPECT_EQ(127, A52::Blend4(pk, aubCodes, 128, 128)); // top 127, bottom 127
    EXPECT_EQ(255, A52::Blend4(pk, aubCodes, 0, 0));
    pk->Release();
}

// The weight works in steps of two: alpha >> 1 out of 128. At 255 the weight is 127/128, so 0
// rises to floor(255 * 127 / 128) = 253 (0xFD), and alpha 1 acts as 0. At alpha 64, red gives 255
// - 63.75, which floors to 191 (0xBF), and green gives 63 (0x3F). The top byte of the result is
// always cleared.
TEST(PixelRGB32, MixesWorkInHalfWeightSteps)
{
    struct Case
    {
        Vok_UInt uiP1, uiP2;
        Vok_UByte ubAlpha;
        Vok_UInt uiResult;
    } const akCases[] = {
        {0x00000000, 0x00FFFFFF, 255, 0x00FDFDFD},
        {0x00FFFFFF, 0x00000000, 255, 0x00010101},
        {0x00000000, 0x00FFFFFF, 128, 0x007F7F7F},
        {0x00FFFFFF, 0x00000000, 128, 0x007F7F7F},
        {0xFF123456, 0xFF654321, 0, 0x00123456},
        {0xFF123456, 0xFF654321, 1, 0x00123456},
        {0x00FF0000, 0x0000FF00, 64, 0x00BF3F00},
        // red falls while blue rises: the packed lanes stay apart
        {0x00FF0000, 0x000000FF, 128, 0x007F007F},
    };
    for (const Case& k : akCases)
        EXPECT_PIXEL(k.uiResult, A32::MixLinear(k.uiP1, k.uiP2, k.ubAlpha))
            << Hex(k.uiP1) << " -> " << Hex(k.uiP2) << " by " << (int)k.ubAlpha;

    EXPECT_PIXEL(0x007F7F7F, A32::MixBilinear(0, 0x00FFFFFF, 0, 0x00FFFFFF, 128, 128));
    // Each channel saturates (0x80 + 0x80 gives 0xFF), and the top bytes are dropped rather than
    // added.
    EXPECT_PIXEL(0x00FFFFFF, A32::MixAdditive(0x00808080, 0x00808080));
    EXPECT_PIXEL(0x00122334, A32::MixAdditive(0xFF102030, 0x01020304));
    // Reading a pixel sets alpha to 0xFF; PixelToColor clears the top byte.
    EXPECT_PIXEL(0xFF000001, A32::ColorARGB32FromPixel(0x00000001));
    EXPECT_PIXEL(0x00123456, A32::PixelToColor(0xAB123456));

    // The source's top byte does not change the weight.
    Vok_UInt uiPixel = 0x00000000;
    A32::BlendPixelSrcAlpha(&uiPixel, 0x00FFFFFF, 128);
    EXPECT_PIXEL(0x007F7F7F, uiPixel);
}

TEST_F(PixelOffsets, RGB32KeyTestAndTextureOffset)
{
    Vok_UInt auiBlock[2 * 2] = {0x00000001, 0x00000002, 0x00000003, 0xAB123456};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_RGB32, 2, 2, Gorv::BBT_RAM, auiBlock);
    Vok_UInt p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    // True means no pixel matches. The key 0x123456 matches the last pixel 0xAB123456, while the
    // key 0xAB123456 matches nothing, so the key's top byte counts.
    EXPECT_FALSE(A32::ColorKeyTest4(pk, auiBlock, 0x123456, p1, p2, p3, p4));
    EXPECT_TRUE(A32::ColorKeyTest4(pk, auiBlock, 0xAB123456, p1, p2, p3, p4));
    EXPECT_EQ(0xAB123456u, p4);
    // All four pixels are fetched before the test: a key on the first still
    // hands back the other three.
    p2 = p3 = p4 = 99;
    EXPECT_FALSE(A32::ColorKeyTest4(pk, auiBlock, 0x000001, p1, p2, p3, p4));
    EXPECT_EQ(0x00000001u, p1);
    EXPECT_EQ(0x00000002u, p2);
    EXPECT_EQ(0x00000003u, p3);
    EXPECT_EQ(0xAB123456u, p4);

    // A texture 4 texels wide: a column beyond 20000 falls back to column 0.
    static Vok_UInt s_auiTexture[20000 + 16];
    Gorv_OffsetRGB32 kTexel;
    A32::TextureOffset(s_auiTexture, 20001 << 16, 3 << 16, 2, kTexel);
    EXPECT_EQ(s_auiTexture + 12, kTexel);
    A32::TextureOffset(s_auiTexture, 20000 << 16, 3 << 16, 2, kTexel);
    EXPECT_EQ(s_auiTexture + 20012, kTexel);
    pk->Release();
}

TEST(PixelARGB32, MixesComposeTheAlphaOverTheDestination)
{
    // The alpha blends as well: from 0 to 0xFF at 128 it becomes 0x80, while the colour channels
    // floor to 0x7F.
    EXPECT_PIXEL(0x807F7F7F, AA32::MixLinear(0x00000000, 0xFFFFFFFF, 128));
    EXPECT_PIXEL(0xFFFDFDFD, AA32::MixLinear(0xFF000000, 0xFFFFFFFF, 255));
    EXPECT_PIXEL(0x12345678, AA32::MixLinear(0x12345678, 0xFFFFFFFF, 0));

    struct Case
    {
        Vok_UInt uiDst, uiSrc;
        Vok_UByte ubAlpha;
        Vok_UInt uiResult;
    } const akCases[] = {
        {0xFF000000, 0x80FFFFFF, 255, 0xFF7F7F7F},
        {0x00000000, 0x80FFFFFF, 255, 0x80FDFDFD},
        {0xFF000000, 0x00FFFFFF, 128, 0xFF000000},
        {0x80000000, 0x00FFFFFF, 128, 0x807F7F7F},
    };
    for (const Case& k : akCases)
        EXPECT_PIXEL(k.uiResult, AA32::MixLinearSrcAlpha(k.uiDst, k.uiSrc, k.ubAlpha))
            << Hex(k.uiSrc) << " over " << Hex(k.uiDst) << " at " << (int)k.ubAlpha;

    EXPECT_PIXEL(0xFF7F7F7F, AA32::MixBilinear(0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 128, 0));
    // The alpha channel mixes bilinearly with the others: 0x00 to 0xFF at 128 gives 0x7F.
    EXPECT_PIXEL(0x7F000000, AA32::MixBilinear(0x00000000, 0xFF000000, 0x00000000, 0xFF000000, 128, 0));
    // Red 0xF0 + 0x20 saturates to 0xFF, and the result is opaque.
    EXPECT_PIXEL(0xFFFF0010, AA32::MixAdditive(0x00F00000, 0x00200010));
    // ColorAndAlphaToPixel replaces the colour's alpha with the given one.
    EXPECT_PIXEL(0x80123456, AA32::ColorAndAlphaToPixel(0xFF123456, 0x80));
    EXPECT_PIXEL(0xFF010203, AA32::PixelFromRGB(1, 2, 3));
}

TEST_F(PixelOffsets, ARGB32KeyIgnoresAlphaOfPixelsButNotOfTheKey)
{
    Vok_UInt auiBlock[2 * 2] = {0x00000001, 0x00000002, 0x00000003, 0x7F123456};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ARGB32, 2, 2, Gorv::BBT_RAM, auiBlock);
    Vok_UInt p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    EXPECT_FALSE(AA32::ColorKeyTest4(pk, auiBlock, 0x123456, p1, p2, p3, p4));
    EXPECT_TRUE(AA32::ColorKeyTest4(pk, auiBlock, 0xFF123456, p1, p2, p3, p4));
    pk->Release();
}

// Grey weights green about twice as heavily as red or blue: pure red or blue gives 63, and pure
// green gives 127. Alpha 0x80 in the ARGB32 form does not change the grey.
TEST(PixelA8, GreyAndMixes)
{
    struct Case
    {
        Vok_UByte ubR, ubG, ubB, ubGrey;
    } const akCases[] = {
        {255, 255, 255, 255}, {255, 0, 0, 63}, {0, 255, 0, 127}, {0, 0, 255, 63}, {1, 1, 1, 1}, {0, 0, 0, 0},
    };
    for (const Case& k : akCases)
    {
        EXPECT_EQ(k.ubGrey, A8::PixelFromRGB(k.ubR, k.ubG, k.ubB));
        EXPECT_EQ(k.ubGrey,
                  A8::PixelFromColorARGB32(0x80000000u | (k.ubR << 16) | (k.ubG << 8) | (Vok_UInt)k.ubB));
    }
    // The grey level is repeated into all three channels, with alpha 0xFF.
    EXPECT_PIXEL(0xFF3C3C3C, A8::ColorARGB32FromPixel(0x3C));
    // ColorToPixel keeps the low byte.
    EXPECT_EQ(0x34, A8::ColorToPixel(0x1234));
    // Like the other formats' mixes, 0 towards 255 stops at 254 under full weight, and weight 1
    // does not move it.
    EXPECT_EQ(0, A8::MixLinear(0, 255, 1));
    EXPECT_EQ(254, A8::MixLinear(0, 255, 255));
    EXPECT_EQ(127, A8::MixLinear(255, 0, 128)); // 255 + floor(-255 * 128 / 256) = 255 - 128
    // The sum saturates at 255.
    EXPECT_EQ(255, A8::MixAdditive(200, 100));
    EXPECT_EQ(150, A8::MixAdditive(50, 100));
}

TEST_F(PixelOffsets, A8BlockReadsAndSpans)
{
    Vok_UByte aubPixels[3 * 2] = {0, 255, 9, 255, 7, 8};
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(Gorv::BM_ALPHA8, 3, 2, Gorv::BBT_RAM, aubPixels);
    // From pixel 0, the right and lower neighbours are 255 and the diagonal neighbour is 7. Full
    // weight in one direction gives 254, not 255.
    EXPECT_EQ(254, A8::Blend4(pk, aubPixels, 255, 0));
    EXPECT_EQ(254, A8::Blend4(pk, aubPixels, 0, 255));
    EXPECT_EQ(127, A8::Blend4(pk, aubPixels, 128, 0));
    Vok_UByte p1, p2, p3, p4;
    // The lower-right pixel counts too.
    EXPECT_FALSE(A8::ColorKeyTest4(pk, aubPixels + 1, 0x508, p1, p2, p3, p4));
    EXPECT_TRUE(A8::ColorKeyTest4(pk, aubPixels + 1, 0x506, p1, p2, p3, p4));
    EXPECT_EQ(8, p4);

    Gorv_OffsetA8 k = aubPixels;
    // Count 0 leaves the offset in place. Count 3 fills pixels 0 to 2 and leaves the offset at 3,
    // whose pixel keeps 255.
    A8::PutSpan(k, 0x11, 0);
    EXPECT_EQ(aubPixels, k);
    A8::PutSpan(k, 0x11, 3);
    EXPECT_EQ(aubPixels + 3, k);
    EXPECT_EQ(0x11, aubPixels[2]);
    EXPECT_EQ(255, aubPixels[3]);
    // A negative x maps to the first pixel.
    A8::GetOffset(pk, -1, 0, k);
    EXPECT_EQ(aubPixels, k);
    pk->Release();
}
} // namespace
