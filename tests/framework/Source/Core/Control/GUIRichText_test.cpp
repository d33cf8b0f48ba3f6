// The rich text: markup parsing (also of malformed markup), the layout into
// lines with lists, breaks and ellipses, drawing, and the text record.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FntWrap.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUILocalisationHandler.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIRichText.h"
#include "GUIStandardFactory.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "RecordingGfxWrap.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "XmlTextWriter.h"

namespace
{

using zvtest::Utf8;
// Expected and actual outputs are compared whole with EXPECT_EQ, so both the count and the order
// of the lines matter.
typedef std::vector<std::string> Strings;

// Every character 10 pixels wide and 20 high in every font; drawing is
// recorded as "F<font> x,y:text".
class FaceFont : public CFntWrap
{
public:
    // The constructor registers this object as the component manager's font wrapper, and the
    // destructor removes it again. Every measurement and draw call made during a test therefore
    // lands here.
    FaceFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~FaceFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }

    void SetFont(const FontResource_t& eFontID) override { m_eCurFont = eFontID; }
    void Text(const float& vX1, const float& vY1, const Vok_String* lpString) override
    {
        // Positions are cut to whole numbers. For example, a bold run drawn at x 110, y 50 is
        // recorded as "F2 110,50:bb".
        m_aDrawn.push_back("F" + std::to_string(static_cast<int>(m_eCurFont)) + " " +
                           std::to_string(static_cast<int>(vX1)) + "," + std::to_string(static_cast<int>(vY1)) +
                           ":" + Utf8(*lpString));
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        // A null string measures like an empty one. An empty run takes no height, and any other
        // run is 10 pixels per character by 20 high, so "abc" gives 30 x 20.
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 10.0f;
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }
    Vok_Int GetInternalLeading() const override { return 0; }

    std::vector<std::string> m_aDrawn;
};

// Four distinct IDs make the "f" field of Describe show the face a run got: 1 normal, 2 bold, 3
// italic, 4 bold-italic.
const FontResource_t eNormal = static_cast<FontResource_t>(1);
const FontResource_t eBold = static_cast<FontResource_t>(2);
const FontResource_t eItalic = static_cast<FontResource_t>(3);
const FontResource_t eBoldItalic = static_cast<FontResource_t>(4);

class RichTextTest : public ::testing::Test
{
protected:
    RichTextTest()
    {
        // The three-character ellipsis is 30 pixels wide under FaceFont. The cut expectations rely
        // on this: "abcdefg..." fills exactly 100 pixels.
        CGUIText::SetEllipsisString("...");
        // Drawn positions are offset by the parent's place, so the first run of a text lands at
        // "100,50".
        m_kParent.SetRelXPos(100.0f);
        m_kParent.SetRelYPos(50.0f);
        m_kParent.SetWidth(200.0f);
        m_kParent.SetHeight(100.0f);
        m_kParent.UpdateInvalidation();
        // The invalidated area and the clip cover the whole 800 x 480 screen, so nothing is
        // clipped unless a test narrows the clip.
        m_kGfx.SetInvalidatedRect(0, 0, 800, 480);
        m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    }
    ~RichTextTest() override
    {
        // The singletons are deleted after each test, so state set through them does not carry
        // over into the next test.
        CGUIResourceManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }

    std::unique_ptr<CGUIRichText> Make(const std::string& kText, float vWidth = 200, float vHeight = 100,
                                       bool bSingleLine = false)
    {
        // The markup is set last, after size, colours and faces. Runs without a colour tag show
        // the first colour given here, FF000001.
        std::unique_ptr<CGUIRichText> pkText(
            new CGUIRichText(&m_kParent, Vok_String(""), 0.0f, 0.0f, bSingleLine));
        pkText->SetTextWidth(vWidth);
        pkText->SetTextHeight(vHeight);
        pkText->SetTextColor(0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u);
        pkText->SetRichFonts(eNormal, eBold, eItalic, eBoldItalic);
        // The string is handed over as UTF-8 with its explicit byte length.
        pkText->SetTextString(Vok_String(kText.c_str(), static_cast<unsigned>(kText.size()), Vok_String::eUTF8));
        return pkText;
    }

    // "text|font|style|colour|breaks|item|list" of every fragment.
    static Strings Describe(const CGUIRichText::RichTextFragmentList& rkList)
    {
        // A plain bold run reads "b|f2|s4|FF000001|br0|li0|lt2". The cases show style 4 for bold,
        // 5 for bold-italic and 2 for underlined. They also show list type 0 for ordered lists, 1
        // for unordered lists and 2 outside any list.
        Strings aOut;
        for (CGUIRichText::RichTextFragmentList::Iterator kIter = rkList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            const CGUIRichText::CRichTextFragment& rkFragment = *kIter;
            // snprintf cuts a longer line at the buffer's size instead of writing past it.
            char acLine[160];
            std::snprintf(acLine, sizeof(acLine), "%s|f%d|s%d|%08X|br%u|li%u|lt%d", Utf8(rkFragment.m_kText).c_str(),
                          static_cast<int>(rkFragment.m_eFontID), rkFragment.m_eFontStyle,
                          rkFragment.m_uiColorStandard, rkFragment.m_uiForcedLineBreaks,
                          rkFragment.m_uiPartOfListItem, static_cast<int>(rkFragment.m_eListType));
            aOut.push_back(acLine);
        }
        return aOut;
    }
    // "line:text" of every laid-out fragment.
    static Strings Lines(CGUIRichText& rkText)
    {
        // The layout is run first, so m_uiLine reflects the current width, height and single-line
        // setting.
        rkText.AdaptText();
        Strings aOut;
        for (CGUIRichText::RichTextFragmentList::Iterator kIter = rkText.GetFragments().GetBegin(); kIter.IsValid();
             ++kIter)
        {
            aOut.push_back(std::to_string((*kIter).m_uiLine) + ":" + Utf8((*kIter).m_kText));
        }
        return aOut;
    }
    Strings Print(CGUIRichText& rkText)
    {
        // The record is cleared first, so only the draws of this PrintText call are returned.
        m_kFont.m_aDrawn.clear();
        rkText.PrintText();
        return m_kFont.m_aDrawn;
    }

    // Members are built in this order and destroyed in reverse, so the parent object goes before
    // the font wrapper is unregistered.
    zvtest::RecordingGfxWrap m_kGfx;
    FaceFont m_kFont;
    CGUIObject m_kParent;
};

TEST_F(RichTextTest, MarkupGivesRunsWithTheirAttributes)
{
    struct Case
    {
        const char* pcMarkup;
        Strings aExpected;
    };
    // Some of the malformed cases, worked: "a<b" ends in an empty bold run. An over-long colour
    // keeps its last eight hex digits, 89ABCDEF. "<<<>>>" leaves only ">>" as text.
    const Case akCases[] = {
        {"a<b>b</b>c", {"a|f1|s0|FF000001|br0|li0|lt2", "b|f2|s4|FF000001|br0|li0|lt2", "c|f1|s0|FF000001|br0|li0|lt2"}},
        // Bold inside italic and italic inside bold both take the bold-italic face.
        {"<i><b>x</b></i>", {"x|f4|s5|FF000001|br0|li0|lt2"}},
        {"<b><i>x</i></b>", {"x|f4|s5|FF000001|br0|li0|lt2"}},
        {"<u>x</u><nobr>y</nobr>", {"x|f1|s2|FF000001|br0|li0|lt2", "y|f1|s0|FF000001|br0|li0|lt2"}},
        // The outer colour wins, also for the inner text.
        {"<color 0xFF00FF00>a<color 0xFFFF0000>b</color 0xFFFF0000>c</color 0xFF00FF00>d",
         {"a|f1|s0|FF00FF00|br0|li0|lt2", "b|f1|s0|FF00FF00|br0|li0|lt2", "c|f1|s0|FF00FF00|br0|li0|lt2",
          "d|f1|s0|FF000001|br0|li0|lt2"}},
        {"a<br>b", {"a|f1|s0|FF000001|br0|li0|lt2", "b|f1|s0|FF000001|br1|li0|lt2"}},
        // Malformed markup: unknown tags change nothing, a bad or missing colour
        // keeps the colour, an unclosed tag runs to the end of the string.
        {"<foo>x</foo>", {"x|f1|s0|FF000001|br0|li0|lt2"}},
        {"<color zz>x<color>y", {"x|f1|s0|FF000001|br0|li0|lt2", "y|f1|s0|FF000001|br0|li0|lt2"}},
        {"<color 123456789abcdef>x", {"x|f1|s0|89ABCDEF|br0|li0|lt2"}},
        {"a<b", {"a|f1|s0|FF000001|br0|li0|lt2", "|f2|s4|FF000001|br0|li0|lt2"}},
        {"<<<>>>", {">>|f1|s0|FF000001|br0|li0|lt2"}},
        {"T<ol><li>one</li><li>two</li></ol>end",
         {"T|f1|s0|FF000001|br0|li0|lt2", "1. one|f1|s0|FF000001|br1|li1|lt0", "2. two|f1|s0|FF000001|br1|li2|lt0",
          "end|f1|s0|FF000001|br1|li2|lt0"}},
        // An item at the very start opens no line break; closing the list
        // opens one, which the empty run after it carries.
        {"<ul><li>x</li></ul>", {"* x|f1|s0|FF000001|br0|li1|lt1", "|f1|s0|FF000001|br1|li1|lt1"}},
    };
    // The capture spans every case, so the final check requires that no message naming
    // CGUIRichText was logged for any of them, malformed markup included.
    zvtest::LogCapture kLog;
    for (const Case& rkCase : akCases)
    {
        // Each case parses into a fresh text, so no state carries over from the case before.
        std::unique_ptr<CGUIRichText> pkText = Make(rkCase.pcMarkup);
        EXPECT_EQ(rkCase.aExpected, Describe(pkText->GetParsedFragments())) << rkCase.pcMarkup;
    }
    EXPECT_EQ(0u, kLog.Count("CGUIRichText")) << kLog.All();
}

TEST_F(RichTextTest, ClosingTagsThatWereNotOpenedAreReported)
{
    zvtest::LogCapture kLog;
    // The stray closing tag leaves the two runs plain and is logged exactly once.
    std::unique_ptr<CGUIRichText> pkText = Make("x</b>y");
    EXPECT_EQ(Strings({"x|f1|s0|FF000001|br0|li0|lt2", "y|f1|s0|FF000001|br0|li0|lt2"}),
              Describe(pkText->GetParsedFragments()));
    // The whole message is matched, including its trailing newline.
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIRichText::ParseTextToRich: Closing tag /b found. But it wasn't opened "
                             "before!\n"));
    // "br" followed by the finishing mark closes "r/" and breaks no line.
    kLog.Clear();
    pkText = Make("a<br/>b");
    EXPECT_EQ(1u, kLog.Count("Closing tag /r/ found."));
    EXPECT_EQ(Strings({"0:a", "0:b"}), Lines(*pkText));
}

TEST_F(RichTextTest, PreformattingFoldsWhiteSpaceAndDummyFontsKeepTheRuns)
{
    // Leading and trailing spaces are dropped and the inner run of newlines folds to one space: "
    // a\n\nb  " becomes "a b".
    std::unique_ptr<CGUIRichText> pkText = Make("  a\n\nb  ");
    EXPECT_EQ("a b", Utf8(pkText->GetText()));
    EXPECT_EQ(Strings({"a b|f1|s0|FF000001|br0|li0|lt2"}), Describe(pkText->GetParsedFragments()));

    // With only dummy faces, setting "other" leaves the earlier parse in place; the runs still
    // read "a b".
    pkText->SetRichFonts(DUMMY_FONT, DUMMY_FONT, DUMMY_FONT, DUMMY_FONT);
    pkText->SetTextString("other");
    EXPECT_EQ(Strings({"a b|f1|s0|FF000001|br0|li0|lt2"}), Describe(pkText->GetParsedFragments()));

    // SetFont puts one face everywhere.
    pkText->SetFont(eItalic);
    // After SetFont, bold markup still sets style 4 but keeps face 3.
    pkText->SetTextString("<b>x</b>");
    EXPECT_EQ(Strings({"x|f3|s4|FF000001|br0|li0|lt2"}), Describe(pkText->GetParsedFragments()));
}

TEST_F(RichTextTest, LayoutBreaksLinesAndIndentsLists)
{
    struct Case
    {
        const char* pcMarkup;
        float vWidth;
        Strings aExpected;
    };
    // Worked wrap: at width 75, "aaa " takes 40 pixels and adding "bbb " would make 80. So the
    // second line starts at "bbb ccc", which is 70 wide.
    const Case akCases[] = {
        {"aa<br>bb", 200, {"0:aa", "1:bb"}},
        {"aaa bbb ccc", 75, {"0:aaa ", "1:bbb ccc"}},
        {"T<ol><li>one</li><li>two</li></ol>end", 200, {"0:T", "1:1. one", "2:2. two", "3:end"}},
        // An item wider than the line wraps; the item's first line is indented
        // by 5, its continuation by 5 plus its sign.
        {"<ol><li>aaaa bbbb</li></ol>", 90, {"0:1. aaaa ", "1:bbbb"}},
        {"<nobr>abcdefghijklmnopqrstuvwxyz</nobr>", 100, {"1:abcdefg..."}},
    };
    for (const Case& rkCase : akCases)
    {
        // The height of 1000 keeps every case free of vertical cuts.
        std::unique_ptr<CGUIRichText> pkText = Make(rkCase.pcMarkup, rkCase.vWidth, 1000);
        EXPECT_EQ(rkCase.aExpected, Lines(*pkText)) << rkCase.pcMarkup;
    }

    std::unique_ptr<CGUIRichText> pkList = Make("<ol><li>aaaa bbbb</li></ol>", 90, 1000);
    // The first line starts at 100 + 5 = 105. The continuation adds the 30-pixel sign "1. " and
    // starts at 135, one 20-pixel line lower.
    EXPECT_EQ(Strings({"F1 105,50:1. aaaa ", "F1 135,70:bbbb"}), Print(*pkList));

    // A break at the very end adds an empty line that counts in the height.
    std::unique_ptr<CGUIRichText> pkBreak = Make("aa<br>", 200, 1000);
    // "aa" is 20 wide, and two 20-pixel lines give a height of 40.
    float vW = 0.0f, vH = 0.0f;
    pkBreak->GetRequiredTextSpace(vW, vH);
    EXPECT_EQ(20.0f, vW);
    EXPECT_EQ(40.0f, vH);
}

TEST_F(RichTextTest, FullAreaCutsWithAnEllipsis)
{
    // Worked cut: "aaa " takes 40 of the 90 pixels. The six-letter bold run needs 60, so it is
    // shortened to "bb..." and fills the remaining 50.
    std::unique_ptr<CGUIRichText> pkSingle = Make("aaa <b>bbbbbb</b> ccc", 90, 100, true);
    EXPECT_EQ(Strings({"0:aaa ", "0:bb..."}), Lines(*pkSingle));
    EXPECT_TRUE(pkSingle->IsTextCut());

    // Two lines of room: the third line's runs are dropped.
    std::unique_ptr<CGUIRichText> pkTwo = Make("a<br>b<br>c<br>d", 100, 40);
    EXPECT_EQ(Strings({"0:a", "1:b"}), Lines(*pkTwo));
    EXPECT_TRUE(pkTwo->IsTextCut());

    // "a " and "b" together take 30 of the 100 pixels, so nothing is cut.
    std::unique_ptr<CGUIRichText> pkFits = Make("a <b>b</b>", 100, 40, true);
    EXPECT_EQ(Strings({"0:a ", "0:b"}), Lines(*pkFits));
    EXPECT_FALSE(pkFits->IsTextCut());
}

TEST_F(RichTextTest, DrawsEachRunInItsFaceAndUnderlines)
{
    // "a" is 10 wide, so "bb" starts at 110 and "c" at 130. The underline runs under "c" from 130
    // to 140 at y 70, the run's top plus its 20-pixel height.
    std::unique_ptr<CGUIRichText> pkText = Make("a<b>bb</b><u>c</u>");
    m_kGfx.ClearCalls();
    EXPECT_EQ(Strings({"F1 100,50:a", "F2 110,50:bb", "F1 130,50:c"}), Print(*pkText));
    EXPECT_EQ(Strings({"Line 130 70 140 70"}), m_kGfx.CallsOf("Line"));
    EXPECT_EQ(CGUICommonEnums::RO_0, m_kFont.GetRotation());

    // Runs whose line lies below the clip are not drawn.
    std::unique_ptr<CGUIRichText> pkTall = Make("a<br>b<br>c", 100, 1000);
    // The third line would start at y 90, below the clip's bottom at 75. The second line starts at
    // 70 and is still drawn.
    m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 75));
    EXPECT_EQ(Strings({"F1 100,50:a", "F1 100,70:b"}), Print(*pkTall));

    // Without a containing object nothing is drawn.
    CGUIRichText kLoose(nullptr, Vok_String("x"), 0.0f, 0.0f, true);
    EXPECT_EQ(Strings(), Print(kLoose));
}

TEST_F(RichTextTest, RecordRoundTripAndOldVersions)
{
    // The bold tag is changed after the markup was parsed, so the record carries both the markup
    // "<bold>x</bold>" and the tag word "bold".
    std::unique_ptr<CGUIRichText> pkText = Make("<bold>x</bold>");
    pkText->SetFormatTagBold("bold");
    zvtest::XmlTextWriter kWriter;
    pkText->WriteToStream(false);
    EXPECT_NE(std::string::npos, kWriter.Text().find("<TagBold>bold</TagBold>"));

    // The reader has no parent; its faces, tags and markup come only from the record.
    CGUIRichText kRead(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    zvtest::ReadXmlText(kWriter.Text(), [&] { kRead.ReadFromStream(); });
    EXPECT_EQ("bold", Utf8(kRead.GetFormatTagBold()));
    EXPECT_EQ(eBold, kRead.GetFontBold());
    EXPECT_EQ(eBoldItalic, kRead.GetFontBoldItalic());
    // The stored markup is parsed again with the tag read back, giving one bold run.
    EXPECT_EQ(Strings({"x|f2|s4|FF000001|br0|li0|lt2"}), Describe(kRead.GetParsedFragments()));

    // Version 1: the rich part comes before the base text's record, without
    // comment tags.
    zvtest::XmlTextWriter kBase;
    // The plain text's own record is taken from kBase and appended after the rich fields built
    // below.
    CGUIText kPlain(nullptr, Vok_String("<i>y</i>"), 0.0f, 0.0f, true);
    kPlain.SetFont(eNormal);
    kPlain.WriteToStream(false);
    zvtest::XmlStreamBuilder kOld;
    kOld.ClassVersion(1);
    // The bold-italic ID is written as 0.
    kOld.Int("BoldFontID", 7).Int("ItalicFontID", 8).Int("Bold-ItalicFontID", 0);
    // Each of the twelve tag names is paired with the markup word at the same index of apcWords.
    const char* apcTags[12] = {"TagBold",        "TagItalic",        "TagUnderlined", "TagColor",
                               "TagNoBreak",     "TagLineBreak",     "TagOrderedList", "TagUnorderedList",
                               "TagListItem",    "TagOpening",       "TagClosing",    "TagFinished"};
    const char* apcWords[12] = {"b", "i", "u", "color", "nobr", "br", "ol", "ul", "li", "<", ">", "/"};
    for (int i = 0; i < 12; ++i)
    {
        kOld.String(apcTags[i], apcWords[i]);
    }
    kOld.Raw(kBase.Text());
    CGUIRichText kOldRead(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    zvtest::ReadXmlText(kOld.Text(), [&] { kOldRead.ReadFromStream(); });
    // Only the number of runs is compared, one for "<i>y</i>".
    EXPECT_EQ(Strings({"y|f8|s1|FF000000|br0|li0|lt2"}).size(), Describe(kOldRead.GetParsedFragments()).size());
    EXPECT_EQ(8, kOldRead.GetFontItalic());
    // A DUMMY_FONT read stays DUMMY_FONT.
    EXPECT_EQ(DUMMY_FONT, kOldRead.GetFontBoldItalic());

    // The factory makes a rich text for its type ID.
    class OpenFactory : public CGUIStandardFactory
    {
    public:
        using CGUIStandardFactory::CreateText;
    } kFactory;
    // The using-declaration in OpenFactory makes CreateText public for this call, and the
    // unique_ptr owns the result.
    std::unique_ptr<CGUIText> pkMade(kFactory.CreateText(TT_RICH_TEXT));
    ASSERT_NE(nullptr, dynamic_cast<CGUIRichText*>(pkMade.get()));
}

} // namespace
