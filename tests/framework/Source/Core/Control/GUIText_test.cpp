#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FntWrap.h"
#include "GUIBiDiHelper.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUILocalisationHandler.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIText.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "RecordingGfxWrap.h"
#include "StringText.h"
#include "XmlTextWriter.h"

namespace
{

using zvtest::Utf8;

// A font wrapper whose every character is 10 pixels wide (plus the spacing)
// and whose lines are 20 pixels high, and that records what it draws as
// "x,y:text" with the rotation in front when the text is turned.
class MonoFont : public CFntWrap
{
public:
    MonoFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~MonoFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }

    void Text(const float& vX1, const float& vY1, const Vok_String* lpString) override
    {
        std::string kLine = (m_eRotation != CGUICommonEnums::RO_0) ? ("R" + std::to_string(m_eRotation) + " ") : "";
        kLine += std::to_string(static_cast<int>(vX1)) + "," + std::to_string(static_cast<int>(vY1)) + ":" +
                 Utf8(*lpString);
        m_aDrawn.push_back(kLine);
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * (10.0f + m_vSpacing);
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }
    Vok_Int GetInternalLeading() const override { return 4; }
    void LoadFont(const FontResource_t& eID) override { m_aLoads.push_back("Load " + std::to_string(eID)); }
    void UnloadFont(const FontResource_t& eID) override { m_aLoads.push_back("Unload " + std::to_string(eID)); }

    std::vector<std::string> m_aDrawn;
    // "Load id" and "Unload id" for each font loaded and unloaded.
    std::vector<std::string> m_aLoads;
};

// Bidirectional text on for the scope.
struct BiDiOn
{
    BiDiOn() { CGUIBiDiHelper::SetActive(true); }
    ~BiDiOn() { CGUIBiDiHelper::SetActive(false); }
};

class TextTest : public ::testing::Test
{
protected:
    TextTest()
    {
        CGUIText::SetHyphenString("-");
        CGUIText::SetEllipsisString("...");
        m_kParent.SetRelXPos(100.0f);
        m_kParent.SetRelYPos(50.0f);
        m_kParent.SetWidth(200.0f);
        m_kParent.SetHeight(100.0f);
        m_kParent.UpdateInvalidation();
        m_kGfx.SetInvalidatedRect(0, 0, 800, 480);
        m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    }
    ~TextTest() override
    {
        CGUIResourceManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }

    // A text of the string in an area of the given size at (0, 0) of the parent.
    std::unique_ptr<CGUIText> Make(const std::string& kText, float vWidth, float vHeight, bool bSingleLine)
    {
        std::unique_ptr<CGUIText> pkText(new CGUIText(&m_kParent, Vok_String(kText.c_str()), 0.0f, 0.0f, bSingleLine));
        pkText->SetTextWidth(vWidth);
        pkText->SetTextHeight(vHeight);
        return pkText;
    }
    static std::vector<std::string> Lines(CGUIText& rkText)
    {
        rkText.AdaptText();
        std::vector<std::string> aLines;
        for (CGUIText::ExtendedStringList_t::Iterator kIter = rkText.GetLines().GetBegin(); kIter.IsValid(); ++kIter)
        {
            aLines.push_back(Utf8((*kIter).GetText()));
        }
        return aLines;
    }
    std::vector<std::string> Print(CGUIText& rkText)
    {
        m_kFont.m_aDrawn.clear();
        rkText.PrintText();
        return m_kFont.m_aDrawn;
    }

    zvtest::RecordingGfxWrap m_kGfx;
    MonoFont m_kFont;
    CGUIObject m_kParent;
};

typedef std::vector<std::string> Strings;

TEST_F(TextTest, ASingleLineTooWideShowsItsStartAndAnEllipsis)
{
    std::unique_ptr<CGUIText> pkText = Make("abcdefghijkl", 75, 20, true);
    EXPECT_EQ(Strings({"abcd..."}), Lines(*pkText)) << "4 x 10 + 3 x 10 fit into 75";
    EXPECT_TRUE(pkText->IsTextCut());
    float vW = 0.0f, vH = 0.0f;
    pkText->GetRequiredTextSpace(vW, vH);
    EXPECT_EQ(70.0f, vW);
    std::unique_ptr<CGUIText> pkFits = Make("abc", 75, 20, true);
    EXPECT_EQ(Strings(), Lines(*pkFits)) << "a text that fits keeps no lines";
    EXPECT_FALSE(pkFits->IsTextCut());
    EXPECT_EQ(Strings({"100,50:abc"}), Print(*pkFits));
}

TEST_F(TextTest, MultiLineTextBreaksAtSpacesLineFeedsAndKeepsEmptyParagraphs)
{
    struct Case
    {
        const char* pcText;
        float vWidth;
        Strings aExpected;
    };
    const Case akCases[] = {
        {"aa bb cc dd", 60, {"aa bb ", "cc dd"}},
        {"a\n\nb", 60, {"a", "", "b"}},
        {"a\n", 60, {"a", ""}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        // A character wider than the line still makes a line of its own.
        {"WWW", 5, {"W", "W", "W"}},
    };
    for (const Case& rkCase : akCases)
    {
        std::unique_ptr<CGUIText> pkText = Make(rkCase.pcText, rkCase.vWidth, 1000, false);
        EXPECT_EQ(rkCase.aExpected, Lines(*pkText)) << rkCase.pcText;
        EXPECT_FALSE(pkText->IsTextCut()) << rkCase.pcText;
    }
}

TEST_F(TextTest, HyphenationMarksBreakLongWordsAndAreNeverShown)
{
    std::unique_ptr<CGUIText> pkText = Make("ab\\-cd\\-efgh", 55, 1000, false);
    EXPECT_EQ(Strings({"abcd-", "efgh"}), Lines(*pkText)) << "the last mark whose part and hyphen fit";
    std::unique_ptr<CGUIText> pkEscaped = Make("x\\\\-y", 200, 1000, false);
    EXPECT_EQ(Strings({"x\\\\-y"}), Lines(*pkEscaped)) << "an escaped mark is shown as written";
    // The record keeps the marks.
    zvtest::XmlTextWriter kWriter;
    pkText->WriteToStream(true);
    EXPECT_NE(std::string::npos, kWriter.Text().find("ab\\-cd\\-efgh")) << kWriter.Text();
}

TEST_F(TextTest, RightToLeftWordsAreHyphenatedAtTheirMarks)
{
    // Arabic words with marks, in logical order. The text holds them shaped
    // and in display order, where a mark reads backwards (hyphen, backslash);
    // a line is cut from the end of the string and its hyphen stands on its
    // left.
    BiDiOn kBiDi;
    struct Case
    {
        const char* pcText;
        float vWidth;
        Strings aExpected;
    };
    const Case akCases[] = {
        // alef beh teh \- theh jeem hah
        {"\xD8\xA7\xD8\xA8\xD8\xAA\\-\xD8\xAB\xD8\xAC\xD8\xAD", 45,
         {"-\xEF\xBA\x96\xEF\xBA\x91\xEF\xBA\x8D", "\xEF\xBA\xA2\xEF\xBA\xA0\xEF\xBA\x9B"}},
        // alef beh \- teh theh \- jeem hah: the first mark whose part and
        // hyphen fit, so the longest part.
        {"\xD8\xA7\xD8\xA8\\-\xD8\xAA\xD8\xAB\\-\xD8\xAC\xD8\xAD", 55,
         {"-\xEF\xBA\x9A\xEF\xBA\x97\xEF\xBA\x8F\xEF\xBA\x8D", "\xEF\xBA\xA2\xEF\xBA\x9F"}},
        {"\xD8\xA7\xD8\xA8\\-\xD8\xAA\xD8\xAB\\-\xD8\xAC\xD8\xAD", 45,
         {"-\xEF\xBA\x8F\xEF\xBA\x8D", "\xEF\xBA\xA2\xEF\xBA\x9F\xEF\xBA\x9A\xEF\xBA\x97"}},
        // An escaped mark is shown as written.
        {"\xD8\xA7\xD8\xA8\\\\-\xD8\xAA", 200, {"\xEF\xBA\x95-\\\\\xEF\xBA\x8F\xEF\xBA\x8D"}},
    };
    for (const Case& rkCase : akCases)
    {
        const std::string kUtf8(rkCase.pcText);
        CGUIText kText(&m_kParent, Vok_String(""), 0.0f, 0.0f, false);
        kText.SetTextString(Vok_String(kUtf8.c_str(), static_cast<unsigned>(kUtf8.size()), Vok_String::eUTF8));
        kText.SetTextWidth(rkCase.vWidth);
        kText.SetTextHeight(1000);
        ASSERT_TRUE(kText.IsBidi());
        EXPECT_EQ(rkCase.aExpected, Lines(kText)) << rkCase.vWidth;
    }
}

TEST_F(TextTest, OnlyRightToLeftRunsReadAReversedMark)
{
    // A hyphen and a backslash in a left-to-right run are written text, also
    // when the string holds Arabic; in a right-to-left word they are the mark
    // read backwards.
    BiDiOn kBiDi;
    struct Case
    {
        const char* pcText;
        const char* pcShown;
        bool bMarked;
    };
    const Case akCases[] = {
        // alef space beh space a-\b
        {"\xD8\xA7 \xD8\xA8 a-\\b", "a-\\b", false},
        {"a-\\b \xD8\xA7", "a-\\b", false},
        // alef beh \- teh, after a left-to-right word with a literal -\ .
        {"x-\\y \xD8\xA7\xD8\xA8\\-\xD8\xAA", "x-\\y", true},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcText);
        const std::string kUtf8(rkCase.pcText);
        CGUIText kText(&m_kParent, Vok_String(""), 0.0f, 0.0f, false);
        kText.SetTextString(Vok_String(kUtf8.c_str(), static_cast<unsigned>(kUtf8.size()), Vok_String::eUTF8));
        kText.SetTextWidth(200);
        kText.SetTextHeight(100);
        ASSERT_TRUE(kText.IsBidi());
        EXPECT_EQ(rkCase.bMarked, kText.ContainsHyphenationMarks(kText.GetText()));
        const Strings aDrawn = Print(kText);
        ASSERT_EQ(1u, aDrawn.size());
        EXPECT_NE(std::string::npos, aDrawn[0].find(rkCase.pcShown)) << aDrawn[0];
        EXPECT_EQ(std::string::npos, aDrawn[0].find("-\\\xEF")) << "the Arabic word's mark is taken out";
    }
}

TEST_F(TextTest, AFullAreaEndsItsLastLineInAnEllipsis)
{
    // Two lines of 20 pixels fit into 45.
    std::unique_ptr<CGUIText> pkText = Make("aa bb cc\nzz", 60, 45, false);
    EXPECT_EQ(Strings({"aa bb ", "cc..."}), Lines(*pkText)) << "a paragraph follows";
    EXPECT_TRUE(pkText->IsTextCut());
    // Less than two lines: only the first paragraph, cut when another follows.
    std::unique_ptr<CGUIText> pkLow = Make("ab\ncd", 60, 30, false);
    EXPECT_EQ(Strings({"ab"}), Lines(*pkLow));
    EXPECT_TRUE(pkLow->IsTextCut());
    std::unique_ptr<CGUIText> pkWide = Make("abcdefgh", 60, 30, false);
    EXPECT_EQ(Strings({"abc..."}), Lines(*pkWide));
}

TEST_F(TextTest, HeightForAWidthLeavesTheTextAsItWas)
{
    std::unique_ptr<CGUIText> pkText = Make("aa bb cc dd", 60, 30, false);
    EXPECT_EQ(Strings({"aa ..."}), Lines(*pkText));
    // Four lines of 20 pixels at width 30.
    EXPECT_EQ(80.0f, pkText->GetRequiredTextHeightForWidth(30.0f));
    EXPECT_EQ(60.0f, pkText->GetTextWidth());
    EXPECT_EQ(30.0f, pkText->GetTextHeight());
    EXPECT_EQ(Strings({"aa ..."}), Lines(*pkText));
    EXPECT_EQ(40.0f, pkText->GetRequiredTextHeightForWidth(0.0f)) << "0 means the current width";
}

TEST_F(TextTest, LinesArePlacedByAlignmentAndRotation)
{
    struct Case
    {
        CGUIText::VerAligned_t eVer;
        CGUIText::HorAligned_t eHor;
        CGUICommonEnums::Rotation_t eRotation;
        Strings aExpected;
    };
    // The area is 200 x 100 at (100, 50); "ab" is 20 x 20.
    const Case akCases[] = {
        {CGUIText::V_TOP, CGUIText::H_LEFT, CGUICommonEnums::RO_0, {"100,50:ab"}},
        {CGUIText::V_BOTTOM, CGUIText::H_RIGHT, CGUICommonEnums::RO_0, {"280,130:ab"}},
        // Centred: the internal leading of 4 moves the text up.
        {CGUIText::V_CENTERED, CGUIText::H_CENTERED, CGUICommonEnums::RO_0, {"190,88:ab"}},
        {CGUIText::V_TOP, CGUIText::H_LEFT, CGUICommonEnums::RO_180, {"R2 120,70:ab"}},
        {CGUIText::V_TOP, CGUIText::H_LEFT, CGUICommonEnums::RO_90, {"R1 120,50:ab"}},
        {CGUIText::V_TOP, CGUIText::H_LEFT, CGUICommonEnums::RO_270, {"R3 100,70:ab"}},
    };
    for (const Case& rkCase : akCases)
    {
        std::unique_ptr<CGUIText> pkText = Make("ab", 200, 100, true);
        pkText->SetAligned(rkCase.eVer, rkCase.eHor);
        pkText->SetRotation(rkCase.eRotation);
        EXPECT_EQ(rkCase.aExpected, Print(*pkText)) << rkCase.eVer << " " << rkCase.eHor << " " << rkCase.eRotation;
        EXPECT_EQ(CGUICommonEnums::RO_0, m_kFont.GetRotation()) << "printing resets the rotation";
    }
}

// A text that counts the changes of properties and language it is told of.
class NotedText : public CGUIText
{
public:
    using CGUIText::CGUIText;
    void OnNotification() override
    {
        ++m_iNotes;
        CGUIText::OnNotification();
    }
    int m_iNotes = 0;
};

// A text aligned by a property follows the property set last, hears of its
// changes and of no other's, and neither property tells it anything once it
// is gone.
TEST_F(TextTest, PropertyAlignmentFollowsTheAlignmentPropertySetLast)
{
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    const GlobalProperty_t eFirst = GUI_PROP_DEFAULT_TEXT_ALIGNMENT;
    rkProperties.SetGlobalProperty(eFirst, CGUIValue(static_cast<int>(CGUIText::H_LEFT)));
    const GlobalProperty_t eSecond =
        rkProperties.AddDynamicProperty(CGUIValue(static_cast<int>(CGUIText::H_RIGHT)));
    {
        NotedText kText(&m_kParent, Vok_String("ab"), 0.0f, 0.0f, true);
        kText.SetAlignedHorizontal(CGUIText::H_PROPERTY);
        EXPECT_EQ(Strings({"100,50:ab"}), Print(kText));
        kText.SetTextAlignmentProperty(eSecond);
        kText.SetAlignedHorizontal(CGUIText::H_PROPERTY);
        EXPECT_EQ(Strings({"280,50:ab"}), Print(kText));

        rkProperties.SetGlobalProperty(eSecond, CGUIValue(static_cast<int>(CGUIText::H_CENTERED)));
        EXPECT_EQ(1, kText.m_iNotes) << "a change of the property it follows";
        rkProperties.SetGlobalProperty(eFirst, CGUIValue(static_cast<int>(CGUIText::H_RIGHT)));
        EXPECT_EQ(1, kText.m_iNotes) << "the property it followed before";
        EXPECT_EQ(Strings({"190,50:ab"}), Print(kText));

        kText.SetAlignedHorizontal(CGUIText::H_LEFT);
        rkProperties.SetGlobalProperty(eSecond, CGUIValue(static_cast<int>(CGUIText::H_RIGHT)));
        EXPECT_EQ(1, kText.m_iNotes) << "left aligned it follows no property";
        kText.SetAlignedHorizontal(CGUIText::H_PROPERTY);
    }
    // Nothing is told to the text that is gone (the sanitizer sees any use).
    rkProperties.SetGlobalProperty(eFirst, CGUIValue(static_cast<int>(CGUIText::H_LEFT)));
    rkProperties.SetGlobalProperty(eSecond, CGUIValue(static_cast<int>(CGUIText::H_LEFT)));
}

TEST_F(TextTest, TurnedLinesAdvanceAwayFromTheFirst)
{
    struct Case
    {
        CGUICommonEnums::Rotation_t eRotation;
        Strings aExpected;
    };
    const Case akCases[] = {
        {CGUICommonEnums::RO_0, {"100,50:aa ", "100,70:bb"}},
        {CGUICommonEnums::RO_90, {"R1 140,50:aa ", "R1 120,50:bb"}},
        {CGUICommonEnums::RO_270, {"R3 100,80:aa ", "R3 120,70:bb"}},
        {CGUICommonEnums::RO_180, {"R2 130,90:aa ", "R2 120,70:bb"}},
    };
    for (const Case& rkCase : akCases)
    {
        std::unique_ptr<CGUIText> pkText = Make("aa bb", 30, 100, false);
        if ((rkCase.eRotation == CGUICommonEnums::RO_90) || (rkCase.eRotation == CGUICommonEnums::RO_270))
        {
            pkText->SetTextWidth(100);
            pkText->SetTextHeight(30);
        }
        pkText->SetRotation(rkCase.eRotation);
        EXPECT_EQ(rkCase.aExpected, Print(*pkText)) << rkCase.eRotation;
    }
}

TEST_F(TextTest, TextIDZeroDrawsNothingAndInvalidIDsFallBackToIt)
{
    zvtest::LogCapture kLog;
    CGUIText kText(&m_kParent, static_cast<TextResource_t>(57), 0.0f, 0.0f, true);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIText::CGUIText: The text ID 57 is out of range. Using DUMMY_TEXT instead.\n"))
        << kLog.All();
    EXPECT_EQ(0, kText.GetTextID());
    EXPECT_EQ(Strings(), Print(kText));
}

TEST_F(TextTest, RecordRoundTripKeepsTheAttributes)
{
    std::unique_ptr<CGUIText> pkText = Make("Hello", 120, 40, false);
    pkText->SetAligned(CGUIText::V_BOTTOM, CGUIText::H_RIGHT);
    pkText->SetRotation(CGUICommonEnums::RO_270);
    pkText->SetLineSpacing(1.5f);
    pkText->SetTextColor(0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu);
    zvtest::XmlTextWriter kWriter;
    pkText->WriteToStream(false);

    CGUIText kRead(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    zvtest::ReadXmlText(kWriter.Text(), [&] { kRead.ReadFromStream(); });
    EXPECT_EQ("Hello", Utf8(kRead.GetText()));
    EXPECT_EQ(CGUIText::V_BOTTOM, kRead.GetAlignedVertical());
    EXPECT_EQ(CGUIText::H_RIGHT, kRead.GetAlignedHorizontal());
    EXPECT_EQ(CGUICommonEnums::RO_270, kRead.GetRotation());
    EXPECT_EQ(1.5f, kRead.GetLineSpacing());
    EXPECT_FALSE(kRead.IsTextSingleLine());
    EXPECT_EQ(120.0f, kRead.GetTextWidth());
    EXPECT_EQ(0xFF778899u, kRead.GetTextColorGrayedOut());
}

// A text made without a containing object (as the factory makes the texts it
// reads) holds no request on its font: it gives back no font it never
// requested, at its end, when it is given another font or when its record
// breaks off after the font, so the font other texts show stays loaded.
TEST_F(TextTest, ATextWithoutContainingObjectGivesBackOnlyWhatItRequested)
{
    typedef std::vector<std::string> Strings;
    const FontResource_t eShared = static_cast<FontResource_t>(1);
    const FontResource_t eOther = static_cast<FontResource_t>(2);
    CGUIComponentManager::GetInstance().GetProperties().SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(1));
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.RegisterFontResource("font.ttf", eShared, 12, 0, false);
    rkResources.RegisterFontResource("font.ttf", eOther, 12, 0, false);
    // A record of a text in the font, cut after its font ID.
    const auto fnBrokenRecord = [this](FontResource_t eFont) {
        std::unique_ptr<CGUIText> pkText = Make("Hello", 120, 40, true);
        pkText->SetFont(eFont);
        zvtest::XmlTextWriter kWriter;
        pkText->WriteToStream(false);
        const std::string kAll = kWriter.Text();
        return kAll.substr(0, kAll.find("</TextFontID>") + 13);
    };
    const std::string kBrokenShared = fnBrokenRecord(eShared);
    const std::string kBrokenOther = fnBrokenRecord(eOther);
    const struct
    {
        const char* pcName;
        std::function<void(CGUIText&)> fnDo;
        Strings aLoads;
    } akCases[] = {
        {"its end", [](CGUIText&) {}, {"Load 1"}},
        {"another font", [=](CGUIText& rkText) { rkText.SetFont(eOther); }, {"Load 1", "Load 2", "Unload 2"}},
        {"a record broken off after the same font",
         [&](CGUIText& rkText) {
             EXPECT_ANY_THROW(zvtest::ReadXmlText(kBrokenShared, [&] { rkText.ReadFromStream(); }));
         },
         {"Load 1"}},
        {"a record broken off after another font",
         [&](CGUIText& rkText) {
             EXPECT_ANY_THROW(zvtest::ReadXmlText(kBrokenOther, [&] { rkText.ReadFromStream(); }));
         },
         {"Load 1"}},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        m_kFont.m_aLoads.clear();
        rkResources.RequestFontResource(eShared);
        {
            CGUIText kText(nullptr, Vok_String("x"), 0.0f, 0.0f, true);
            EXPECT_EQ(eShared, kText.GetFont());
            rkCase.fnDo(kText);
        }
        EXPECT_EQ(rkCase.aLoads, m_kFont.m_aLoads);
        rkResources.FreeFontResource(eShared);
        EXPECT_EQ("Unload 1", m_kFont.m_aLoads.back());
    }
}

} // namespace
