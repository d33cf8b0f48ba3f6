/*
 * Tests the bidirectional reordering (BidiResolve, GetEmbeddingLevels) and the Arabic shaping in
 * ArabicUTFConverter. It runs fixed cases first, then compares letter by letter and line by line
 * against GNU FriBidi. Small helpers move text between plain vectors of UTF-16 units and
 * Vok_String. Resolve gives BidiResolve one spare unit behind the text. The FriBidi helpers run
 * the library's steps in the order each step's inputs require.
 */
#include <gtest/gtest.h>

#include <fribidi.h>

#include <random>
#include <string>
#include <vector>

#include "ArabicUTFConverter.h"
#include "GUIBiDiHelper.h"
#include "Vok_String.h"

namespace
{

typedef std::vector<unsigned short> Units;

// Works on a copy so the zero terminator can be appended without changing the caller's units.
Vok_String Text(const Units& aUnits)
{
    Units aCopy(aUnits);
    aCopy.push_back(0);
    return Vok_String(aCopy.data(), 0);
}

Units UnitsOf(const Vok_String& kText)
{
    // Copies exactly GetLength units, so no terminator ends up in the result.
    const unsigned short* pusText = kText.GetInternalUTF16();
    return Units(pusText, pusText + kText.GetLength());
}

Units Ascii(const char* pcText)
{
    Units aUnits;
    for (; *pcText != 0; ++pcText)
    {
        aUnits.push_back(static_cast<unsigned char>(*pcText));
    }
    return aUnits;
}

// Reorders a copy in place and optionally reports how many units BidiResolve processed.
Units Resolve(const Units& aUnits, int* piProcessed = nullptr)
{
    Units aBuffer(aUnits);
    aBuffer.push_back(0xFFFF);
    const int iProcessed = BidiResolve(aBuffer.data(), static_cast<int>(aUnits.size()));
    if (piProcessed != nullptr)
    {
        *piProcessed = iProcessed;
    }
    // Dropping the extra unit leaves a vector as long as the input, so it compares directly with
    // the expected visual order.
    aBuffer.pop_back();
    return aBuffer;
}

TEST(BidiTest, ReorderingCasesOfTheRules)
{
    struct Case
    {
        const char* pcWhat;
        Units aLogical;
        Units aVisual;
        int iProcessed;
    };
    // The paragraph case processes 3 units, 'a', 'b' and the carriage return, and leaves the units
    // after it as they were.
    const Case akCases[] = {
        {"left to right stays", Ascii("abc"), Ascii("abc"), 3},
        {"digits after Arabic keep their order",
         {0x0627, 0x0628, ' ', '1', '2'},
         {'1', '2', ' ', 0x0628, 0x0627},
         5},
        {"parentheses at an odd level are mirrored",
         {0x0628, '(', 0x0629, ')'},
         {'(', 0x0629, ')', 0x0628},
         4},
        {"only the first paragraph is processed", {'a', 'b', 0x0D, 'c', 'd'}, {'a', 'b', 0x0D, 'c', 'd'}, 3},
        {"a Latin word inside Arabic keeps its order",
         {0x0628, ' ', 'a', 'b', ' ', 0x0629},
         {0x0629, ' ', 'a', 'b', ' ', 0x0628},
         6},
    };
    for (const Case& rkCase : akCases)
    {
        int iProcessed = 0;
        EXPECT_EQ(rkCase.aVisual, Resolve(rkCase.aLogical, &iProcessed)) << rkCase.pcWhat;
        EXPECT_EQ(rkCase.iProcessed, iProcessed) << rkCase.pcWhat;
    }
}

TEST(BidiTest, LongParagraphsAreCutAtTheLimitWithoutWritingPastIt)
{
    // 1500 Arabic letters in a buffer with one unit of room and a guard behind.
    Units aBuffer(1500, 0x0628);
    aBuffer.push_back(0xAAAA);
    aBuffer.push_back(0x5555);
    // The result is capped at 1024 units, and the zero goes to index 1024 rather than behind all
    // 1500 units.
    EXPECT_EQ(1024, BidiResolve(aBuffer.data(), 1500));
    EXPECT_EQ(0, aBuffer[1024]);
    EXPECT_EQ(0x0628, aBuffer[1025]) << "units after the limit are left alone";
    EXPECT_EQ(0xAAAA, aBuffer[1500]);
    EXPECT_EQ(0x5555, aBuffer[1501]);
    // A short count writes its zero right behind the text.
    Units aShort = {0x0628, 'a', 0xBBBB};
    EXPECT_EQ(2, BidiResolve(aShort.data(), 2));
    EXPECT_EQ(0, aShort[2]);

    bool bConverted = false;
    // ConvertArabic shows the same 1024-unit cap on its output length.
    const Vok_String kShaped = ArabicUTFConverter::ConvertArabic(Text(Units(1500, 0x0628)), bConverted);
    EXPECT_TRUE(bConverted);
    EXPECT_EQ(1024u, kShaped.GetLength());
}

TEST(BidiTest, EmbeddingLevels)
{
    // Pre-filling with -1 shows that only one level per character of the string is written.
    std::vector<int> aiLevels(8, -1);
    GetEmbeddingLevels(Vok_String("abc"), aiLevels.data());
    EXPECT_EQ(std::vector<int>({0, 0, 0, -1, -1, -1, -1, -1}), aiLevels);
    GetEmbeddingLevels(Text({0x0627, 0x0628, ' ', '1', '2'}), aiLevels.data());
    // European digits after Arabic letters get level 2, one above the right-to-left letters at
    // level 1.
    EXPECT_EQ(std::vector<int>({1, 1, 1, 2, 2, -1, -1, -1}), aiLevels);
    GetEmbeddingLevels(Vok_String(), aiLevels.data());
}

TEST(ArabicShapingTest, ContextualFormsLigaturesAndTransparentMarks)
{
    struct Case
    {
        const char* pcWhat;
        Units aSource;
        Units aExpected;
        bool bConverted;
    };
    // ConvertArabic returns shaped text already in visual order; the three behs come out as final,
    // medial, initial.
    const Case akCases[] = {
        {"lam alef", {0x0644, 0x0627}, {0xFEFB}, true},
        {"beh lam alef", {0x0628, 0x0644, 0x0627}, {0xFEFC, 0xFE91}, true},
        {"three behs", {0x0628, 0x0628, 0x0628}, {0xFE90, 0xFE92, 0xFE91}, true},
        {"a mark between joining letters", {0x0628, 0x064E, 0x0628}, {0xFE90, 0x064E, 0xFE91}, true},
        {"Latin text", Ascii("Hello 12"), Ascii("Hello 12"), false},
    };
    for (const Case& rkCase : akCases)
    {
        // Starting with the opposite of the expected flag proves ConvertArabic sets it in both
        // directions.
        bool bConverted = !rkCase.bConverted;
        EXPECT_EQ(rkCase.aExpected, UnitsOf(ArabicUTFConverter::ConvertArabic(Text(rkCase.aSource), bConverted)))
            << rkCase.pcWhat;
        EXPECT_EQ(rkCase.bConverted, bConverted) << rkCase.pcWhat;
    }
    Units aShaped(3, 0);
    bool bConverted = false;
    const Units aThree = {0x0628, 0x0628, 0x0628};
    // ShapeArabic writes into a caller buffer and returns the number of units written.
    EXPECT_EQ(3u, ArabicUTFConverter::ShapeArabic(aThree.data(), 3, aShaped.data(), bConverted));
    EXPECT_EQ(Units({0xFE91, 0xFE92, 0xFE90}), aShaped) << "in logical order before reordering";
}

TEST(ArabicShapingTest, InternalFormTurnsLigaturesBackIntoTwoLetters)
{
    // With true, the lam-alef ligature is split back into its two nominal letters; with false, the
    // two letters come back as presentation forms.
    EXPECT_EQ(Units({0x0644, 0x0627}), UnitsOf(ArabicUTFConverter::GetInternTextData(Text({0xFEFB}), true)));
    unsigned uiLength = 0;
    // The length out-parameter reports 2 units for the single ligature unit.
    ArabicUTFConverter::GetTextInUTF16(Text({0xFEFB}), uiLength);
    EXPECT_EQ(2u, uiLength);
    EXPECT_EQ(Units({0xFEDF, 0xFE8E}), UnitsOf(ArabicUTFConverter::GetInternTextData(Text({0xFEFB}), false)))
        << "initial lam, final alef";
    EXPECT_EQ(Units(), UnitsOf(ArabicUTFConverter::GetInternTextData(Vok_String(""), true)));
}

// GNU FriBidi's contextual forms of the same logical text.
Units FriBidiShape(const Units& aSource)
{
    // The steps run in dependency order: character types, then bracket types, then embedding
    // levels from both, then joining types. Joining uses the levels, and shaping uses the levels
    // and joining.
    const FriBidiStrIndex iLength = static_cast<FriBidiStrIndex>(aSource.size());
    std::vector<FriBidiChar> aText(aSource.begin(), aSource.end());
    std::vector<FriBidiCharType> aTypes(aText.size());
    std::vector<FriBidiBracketType> aBrackets(aText.size());
    std::vector<FriBidiLevel> aLevels(aText.size());
    std::vector<FriBidiArabicProp> aJoining(aText.size());
    fribidi_get_bidi_types(aText.data(), iLength, aTypes.data());
    fribidi_get_bracket_types(aText.data(), iLength, aTypes.data(), aBrackets.data());
    // FRIBIDI_PAR_ON lets FriBidi choose the paragraph direction from the text.
    FriBidiParType eBase = FRIBIDI_PAR_ON;
    EXPECT_NE(0, fribidi_get_par_embedding_levels_ex(aTypes.data(), aBrackets.data(), iLength, &eBase, aLevels.data()));
    fribidi_get_joining_types(aText.data(), iLength, aJoining.data());
    fribidi_join_arabic(aTypes.data(), iLength, aLevels.data(), aJoining.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, aLevels.data(), iLength, aJoining.data(), aText.data());
    Units aShaped;
    for (FriBidiChar uiChar : aText)
    {
        // FriBidi leaves the non-joining hamza in its nominal code where the
        // shaping writes its isolated presentation form (the same glyph), and
        // marks the place a ligature took over.
        if (uiChar == 0x0621)
        {
            aShaped.push_back(0xFE80);
        }
        else if (uiChar != 0xFEFF)
        {
            aShaped.push_back(static_cast<unsigned short>(uiChar));
        }
    }
    return aShaped;
}

Units OwnShape(const Units& aSource)
{
    // The result vector is trimmed to the count ShapeArabic returns, because a ligature writes
    // fewer units than it reads, for example 1 for lam plus alef.
    Units aShaped(aSource.size() + 1, 0);
    bool bConverted = false;
    const unsigned uiWritten = ArabicUTFConverter::ShapeArabic(aSource.data(), static_cast<unsigned>(aSource.size()),
                                                              aShaped.data(), bConverted);
    aShaped.resize(uiWritten);
    return aShaped;
}

TEST(ArabicShapingTest, EveryLetterTakesFriBidisFormInEveryPosition)
{
    std::vector<unsigned short> ausLetters;
    // Covers 0x0621 to 0x063A (26 letters) and, below, 0x0640 to 0x064A without 0x0649 (10 more),
    // giving 36 letters.
    for (unsigned short c = 0x0621; c <= 0x063A; ++c)
    {
        ausLetters.push_back(c);
    }
    for (unsigned short c = 0x0640; c <= 0x064A; ++c)
    {
        // Alef maksura joins on one side only here (isolated and final forms
        // of Presentation Forms-B); Unicode joins it on both sides, with the
        // initial and medial forms of Presentation Forms-A.
        if (c != 0x0649)
        {
            ausLetters.push_back(c);
        }
    }
    // Alef maksura is checked against fixed forms here, since FriBidi would give it different
    // contextual forms.
    EXPECT_EQ(Units({0xFE91, 0xFEF0, 0xFE8F}), OwnShape({0x0628, 0x0649, 0x0628}));
    EXPECT_EQ(Units({0xFEEF, 0xFE8F}), OwnShape({0x0649, 0x0628}));
    const unsigned short usBeh = 0x0628;
    int iCompared = 0;
    for (unsigned short c : ausLetters)
    {
        // Each letter is shaped in six contexts: alone, before beh, between behs, after beh,
        // tripled, and between tatweels.
        const Units akContexts[] = {{c}, {c, usBeh}, {usBeh, c, usBeh}, {usBeh, c}, {c, c, c}, {0x0640, c, 0x0640}};
        for (const Units& rkSource : akContexts)
        {
            EXPECT_EQ(FriBidiShape(rkSource), OwnShape(rkSource)) << std::hex << "letter 0x" << c;
            ++iCompared;
        }
    }
    // Each of the four alefs is checked after lam, alone, after a beh and between behs, so the
    // lam-alef ligature's isolated and final forms are covered.
    for (unsigned short usAlef : {0x0622, 0x0623, 0x0625, 0x0627})
    {
        for (const Units& rkSource : {Units{0x0644, usAlef}, Units{usBeh, 0x0644, usAlef}, Units{usBeh, 0x0644, usAlef, usBeh}})
        {
            EXPECT_EQ(FriBidiShape(rkSource), OwnShape(rkSource)) << std::hex << "lam with 0x" << usAlef;
        }
    }
    // 36 letters times 6 contexts gives 216.
    EXPECT_EQ(216, iCompared);
}

// GNU FriBidi's visual order of one line, without shaping or mirroring.
Units FriBidiReorder(const Units& aSource)
{
    // Follows the same level steps as FriBidiShape but only reorders the line, so neither side
    // shapes or mirrors.
    const FriBidiStrIndex iLength = static_cast<FriBidiStrIndex>(aSource.size());
    std::vector<FriBidiChar> aText(aSource.begin(), aSource.end());
    std::vector<FriBidiCharType> aTypes(aText.size());
    std::vector<FriBidiBracketType> aBrackets(aText.size());
    std::vector<FriBidiLevel> aLevels(aText.size());
    fribidi_get_bidi_types(aText.data(), iLength, aTypes.data());
    fribidi_get_bracket_types(aText.data(), iLength, aTypes.data(), aBrackets.data());
    FriBidiParType eBase = FRIBIDI_PAR_ON;
    EXPECT_NE(0, fribidi_get_par_embedding_levels_ex(aTypes.data(), aBrackets.data(), iLength, &eBase, aLevels.data()));
    // A null map argument means only the text is reordered.
    EXPECT_NE(0, fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, aTypes.data(), iLength, 0, eBase, aLevels.data(),
                                      aText.data(), nullptr));
    return Units(aText.begin(), aText.end());
}

TEST(BidiTest, VisualOrderMatchesFriBidiOnMixedLines)
{
    // Words of Arabic letters, Latin letters, European and Arabic-Indic digits,
    // separated by spaces and the punctuation both algorithms class alike.
    std::mt19937 kRandom(20261214);
    const std::vector<Units> aaPunctuation = {Ascii(" "), Ascii(", "), Ascii(". "), Ascii(": "), Ascii("! "),
                                              Ascii("? "), Ascii(" % "), Ascii("  ")};
    int iLines = 0;
    for (int iLine = 0; iLine < 400; ++iLine)
    {
        Units aLine;
        // Each line has 1 to 8 words, each 1 to 6 units long, and one of four kinds.
        const int iWords = 1 + static_cast<int>(kRandom() % 8);
        for (int iWord = 0; iWord < iWords; ++iWord)
        {
            const int iKind = static_cast<int>(kRandom() % 4);
            const int iLength = 1 + static_cast<int>(kRandom() % 6);
            for (int i = 0; i < iLength; ++i)
            {
                switch (iKind)
                {
                // Arabic letters from 0x0627 to 0x063A.
                case 0: aLine.push_back(static_cast<unsigned short>(0x0627 + kRandom() % 20)); break;
                case 1: aLine.push_back(static_cast<unsigned short>('a' + kRandom() % 26)); break;
                case 2: aLine.push_back(static_cast<unsigned short>('0' + kRandom() % 10)); break;
                // Arabic-Indic digits from 0x0660 to 0x0669.
                default: aLine.push_back(static_cast<unsigned short>(0x0660 + kRandom() % 10)); break;
                }
            }
            // Separators go only between words, so no line starts or ends with punctuation.
            if (iWord + 1 < iWords)
            {
                const Units& rkGap = aaPunctuation[kRandom() % aaPunctuation.size()];
                aLine.insert(aLine.end(), rkGap.begin(), rkGap.end());
            }
        }
        // Resolve runs BidiResolve over the whole line, which contains no paragraph separator, so
        // both sides reorder the same units.
        EXPECT_EQ(FriBidiReorder(aLine), Resolve(aLine)) << "line " << iLine;
        ++iLines;
    }
    EXPECT_EQ(400, iLines);
}

} // namespace
