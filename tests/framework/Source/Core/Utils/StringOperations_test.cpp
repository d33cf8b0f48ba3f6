/*
 * Table tests for the string helpers: position-and-length replacement, replace-all, XML entity
 * decoding and splitting on a separator. Each case builds a Vok_String, applies one operation in
 * place and compares the ASCII text of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StringOperations.h"
#include "StringText.h"
#include "Vok_String.h"

namespace
{

// Turns a result into a std::string for comparison; the cases hold only ASCII text.
std::string Text(const Vok_String& rkText) { return zvtest::AsciiText(rkText); }

struct ReplaceCharactersCase
{
    const char* pcText;
    unsigned int uiPos;
    unsigned int uiLen;
    const char* pcReplacement;
    const char* pcExpected;
};

TEST(StringOperationsTest, ReplaceCharacters)
{
    // Position and length are clamped to the text: a length past the end stops at the end, and a
    // position at or past the end leaves the text unchanged.
    const ReplaceCharactersCase akCases[] = {
        {"hello", 1, 3, "EY", "hEYo"},
        {"hello", 0, 1, "J", "Jello"},
        {"hello", 3, 10, "p!", "help!"},       // a length past the end replaces up to the end
        {"hello", 3, 0xFFFFFFFFu, "p", "help"}, // no wrap-around of position + length
        {"hello", 5, 0, "x", "hello"},         // a position at the end changes nothing
        {"hello", 9, 1, "x", "hello"},
        {"", 0, 0, "x", ""},
        {"abc", 1, 1, "", "ac"},
    };
    for (const ReplaceCharactersCase& rkCase : akCases)
    {
        Vok_String kText(rkCase.pcText);
        StringOperations::ReplaceCharacters(kText, rkCase.uiPos, rkCase.uiLen, rkCase.pcReplacement);
        EXPECT_EQ(Text(kText), rkCase.pcExpected) << rkCase.pcText << " @" << rkCase.uiPos;
    }
}

struct ReplaceAllCase
{
    const char* pcText;
    const char* pcSearch;
    const char* pcReplacement;
    const char* pcExpected;
};

TEST(StringOperationsTest, ReplaceAllNeverSearchesItsReplacements)
{
    // The scan resumes after each inserted replacement, so "aaa" with "a" to "aa" becomes six a's
    // rather than looping forever.
    const ReplaceAllCase akCases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a.b.c", ".", "/", "a/b/c"},
        {"xx", "x", "", ""},
        {"abcabc", "bc", "B", "aBaB"},
        {"abc", "", "z", "abc"}, // an empty search text finds nothing
        {"abc", "d", "z", "abc"},
    };
    for (const ReplaceAllCase& rkCase : akCases)
    {
        Vok_String kText(rkCase.pcText);
        StringOperations::ReplaceAll(kText, rkCase.pcSearch, rkCase.pcReplacement);
        EXPECT_EQ(Text(kText), rkCase.pcExpected) << rkCase.pcText;
    }
}

TEST(StringOperationsTest, UnescapeXMLDecodesEachEntityOnce)
{
    // Decoding is one pass: "&amp;amp;" yields "&amp;", not "&". The entity for code 10 becomes
    // the two characters backslash and n, not a line break, and code 1 is not decoded.
    const std::pair<const char*, const char*> akCases[] = {
        {"&lt;b&gt; &amp;amp;", "<b> &amp;"},
        {"&quot;q&quot; &apos;s&apos;", "\"q\" 's'"},
        {"line&#10;break", "line\\nbreak"},
        {"&amp;#10;", "&#10;"},
        {"&amp;lt;", "&lt;"},
        {"& &am &#1; &lt", "& &am &#1; &lt"}, // incomplete entities stay
        {"", ""},
        {"&", "&"},
    };
    for (const auto& rkCase : akCases)
    {
        Vok_String kText(rkCase.first);
        StringOperations::UnescapeXML(kText);
        EXPECT_EQ(Text(kText), rkCase.second) << rkCase.first;
    }
}

TEST(StringOperationsTest, UnescapeXMLKeepsCharactersBeyondLatin1)
{
    // UTF-16 text with characters outside Latin-1 on both sides of an entity; after decoding, the
    // five-character entity is one character, so 7 units less the terminator shrink to 3.
    const unsigned short ausText[] = {0x4E2D, '&', 'g', 't', ';', 0x20AC, 0};
    Vok_String kText(ausText);
    StringOperations::UnescapeXML(kText);
    ASSERT_EQ(kText.GetLength(), 3u);
    EXPECT_EQ(kText.GetInternalUTF16()[0], 0x4E2D);
    EXPECT_EQ(kText.GetInternalUTF16()[1], '>');
    EXPECT_EQ(kText.GetInternalUTF16()[2], 0x20AC);
}

TEST(StringOperationsTest, TokenizeKeepsEmptyPieces)
{
    // Every separator splits, so n separators always give n + 1 pieces, empty ones included: ""
    // gives one empty piece and "," gives two.
    const std::pair<const char*, std::vector<std::string>> akCases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"abc", {"abc"}},
        {"", {""}},
        {",", {"", ""}},
    };
    for (const auto& rkCase : akCases)
    {
        StringOperations::StringList kList = StringOperations::TokenizeString(rkCase.first, ',');
        std::vector<std::string> kPieces;
        Vok_String kPiece;
        // The list is read through GetFirst and GetNext, each returning false when no piece is
        // left.
        for (bool b = kList.GetFirst(kPiece); b; b = kList.GetNext(kPiece))
        {
            kPieces.push_back(Text(kPiece));
        }
        EXPECT_EQ(kPieces, rkCase.second) << rkCase.first;
    }
}

} // namespace
