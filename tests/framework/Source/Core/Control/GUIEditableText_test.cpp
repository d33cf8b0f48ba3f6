// The editable text on a font whose characters are 10 pixels wide and whose
// lines are 20 pixels high: the width list, caret and selection rules,
// password mode, word wrapping, the caret under a pointer, right-to-left
// strings and the record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FntWrap.h"
#include "GUIBiDiHelper.h"
#include "GUIComponentManager.h"
#include "GUIEditableText.h"
#include "GUILocalisationHandler.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StringText.h"
#include "XmlTextWriter.h"

namespace
{

using zvtest::Utf8;

class MonoFont : public CFntWrap
{
public:
    MonoFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~MonoFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }
    void Text(const float& vX1, const float& vY1, const Vok_String* lpString) override
    {
        m_aDrawn.push_back(std::to_string(static_cast<int>(vX1)) + "," + std::to_string(static_cast<int>(vY1)) +
                           ":" + Utf8(*lpString));
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 10.0f;
        // "W" is a very wide character.
        for (unsigned int i = 0; i < uiLength; ++i)
        {
            if (pkText->GetInternalUTF16()[i] == 'W')
            {
                vWidth += 90.0f;
            }
        }
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }
    Vok_Int GetInternalLeading() const override { return 0; }
    std::vector<std::string> m_aDrawn;
};

typedef std::vector<float> Widths;
typedef std::vector<std::string> Strings;

class EditableTextTest : public ::testing::Test
{
protected:
    EditableTextTest()
    {
        m_kParent.SetRelXPos(100.0f);
        m_kParent.SetRelYPos(50.0f);
        m_kParent.SetWidth(200.0f);
        m_kParent.SetHeight(20.0f);
        m_kParent.UpdateInvalidation();
        m_kGfx.SetInvalidatedRect(0, 0, 800, 480);
        m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    }
    ~EditableTextTest() override
    {
        CGUIBiDiHelper::SetActive(false);
        CGUIResourceManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }
    std::unique_ptr<CGUIEditableText> Make(const std::string& kText, bool bWordWrap = false, float vWidth = 0.0f)
    {
        return std::unique_ptr<CGUIEditableText>(
            new CGUIEditableText(&m_kParent, Vok_String(kText.c_str(), static_cast<unsigned>(kText.size()),
                                                        Vok_String::eUTF8),
                                 0.0f, 0.0f, vWidth, bWordWrap));
    }
    static Widths List(const CGUIEditableText& rkText)
    {
        Widths av;
        for (CGUIEditableText::WidthList::Iterator kIter = rkText.GetWidths().GetBegin(); kIter.IsValid(); ++kIter)
        {
            av.push_back(*kIter);
        }
        return av;
    }
    static Strings Lines(CGUIEditableText& rkText)
    {
        rkText.AdaptText();
        Strings a;
        for (CGUIText::ExtendedStringList_t::Iterator kIter = rkText.GetLines().GetBegin(); kIter.IsValid(); ++kIter)
        {
            a.push_back(Utf8((*kIter).GetText()));
        }
        return a;
    }
    static void ExpectInside(CGUIEditableText& rkText)
    {
        const unsigned int uiLast = rkText.GetLastCursorPos();
        EXPECT_LE(rkText.GetIndexOfWidthList(), uiLast);
        EXPECT_LE(rkText.GetSelectionStartIndex(), rkText.GetSelectionEndIndex());
        EXPECT_LE(rkText.GetSelectionEndIndex(), uiLast);
    }
    static Vok_String U(const char* pcUtf8)
    {
        return Vok_String(pcUtf8, static_cast<unsigned>(std::string(pcUtf8).size()), Vok_String::eUTF8);
    }

    zvtest::RecordingGfxWrap m_kGfx;
    MonoFont m_kFont;
    CGUIObject m_kParent;
};

TEST_F(EditableTextTest, InsertingKeepsOneEntryPerCaretPositionAndShiftsTheRest)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("");
    pkText->Insert("abc");
    EXPECT_EQ(3u, pkText->GetIndexOfWidthList());
    EXPECT_EQ(Widths({0, 10, 20, 30}), List(*pkText));

    std::unique_ptr<CGUIEditableText> pkAB = Make("ab");
    pkAB->SetCursorPosition(1, 0);
    pkAB->Insert("c");
    EXPECT_EQ("acb", Utf8(pkAB->GetText()));
    EXPECT_EQ(Widths({0, 10, 20, 30}), List(*pkAB));
    EXPECT_EQ(2u, pkAB->GetIndexOfWidthList());
    // A wide character moves the rest by its width.
    pkAB->Insert("W");
    EXPECT_EQ(Widths({0, 10, 20, 120, 130}), List(*pkAB));
}

TEST_F(EditableTextTest, RemovingShrinksTheListAndTheWholeTextLeavesOneEntry)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("abcdW");
    pkText->RemoveString(1, 3);
    EXPECT_EQ("adW", Utf8(pkText->GetText()));
    EXPECT_EQ(Widths({0, 10, 20, 120}), List(*pkText));
    EXPECT_EQ(1u, pkText->GetIndexOfWidthList());
    pkText->RemoveString(0, 3);
    EXPECT_EQ(Widths({0}), List(*pkText));
    EXPECT_EQ(200.0f, pkText->GetTextWidth()) << "at least the containing object's width";

    zvtest::LogCapture kLog;
    std::unique_ptr<CGUIEditableText> pkAbc = Make("abc");
    pkAbc->RemoveString(2, 1);
    pkAbc->RemoveString(1, 9);
    EXPECT_EQ("abc", Utf8(pkAbc->GetText()));
    EXPECT_EQ(2u, kLog.Count("CGUIEditableText::RemoveString: Invalid parameters.\n"));
}

TEST_F(EditableTextTest, SelectionRules)
{
    zvtest::LogCapture kLog;
    std::unique_ptr<CGUIEditableText> pkText = Make("abcdef");
    pkText->SetSelection(1, 4);
    pkText->SetSelection(5, 3);
    pkText->SetSelection(2, 9);
    EXPECT_EQ(1u, pkText->GetSelectionStartIndex());
    EXPECT_EQ(4u, pkText->GetSelectionEndIndex());
    EXPECT_EQ(2u, kLog.Count("CGUIEditableText::SetSelection: Invalid parameters.\n"));
    EXPECT_EQ("bcd", Utf8(pkText->GetSelectedText()));

    // Caret at the end of the selection 2..4: extending leftwards to 1 makes
    // the old start the new end.
    pkText->SetCursorPosition(2, 0);
    pkText->ExtendSelection(4, 0);
    pkText->ExtendSelection(1, 0);
    EXPECT_EQ(1u, pkText->GetSelectionStartIndex());
    EXPECT_EQ(2u, pkText->GetSelectionEndIndex());
    EXPECT_EQ(1u, pkText->GetIndexOfWidthList());

    pkText->DeleteSelection();
    EXPECT_EQ("acdef", Utf8(pkText->GetText()));

    std::unique_ptr<CGUIEditableText> pkEmpty = Make("");
    pkEmpty->SelectAll();
    EXPECT_FALSE(pkEmpty->HasSelection());
}

TEST_F(EditableTextTest, PasswordModeShowsTheMaskAndKeepsTheClearString)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("abc");
    pkText->SetPasswordMode(true);
    EXPECT_EQ("***", Utf8(pkText->GetText()));
    EXPECT_EQ("abc", Utf8(pkText->GetPassword()));
    pkText->SelectAll();
    EXPECT_EQ("***", Utf8(pkText->GetSelectedText()));
    pkText->SetCursorPosition(1, 0);
    pkText->Insert("X");
    pkText->RemoveString(2, 3);
    EXPECT_EQ("aXc", Utf8(pkText->GetPassword()));
    pkText->SetTextString("other");
    EXPECT_EQ("other", Utf8(pkText->GetPassword()));
    EXPECT_EQ("*****", Utf8(pkText->GetText()));

    zvtest::LogCapture kLog;
    Vok_String kChar("#+");
    pkText->SetPasswordCharacter(kChar);
    EXPECT_EQ("#", Utf8(kChar));
    EXPECT_TRUE(kLog.Contains("WARNING: CGUIEditableText::SetPasswordMode: password obfuscation string is "
                              "truncated to one character.\n"));
    pkText->SetPasswordMode(false);
    EXPECT_EQ("other", Utf8(pkText->GetText()));

    // The record stores the clear string.
    pkText->SetPasswordMode(true);
    zvtest::XmlTextWriter kWriter;
    pkText->WriteToStream(true);
    EXPECT_NE(std::string::npos, kWriter.Text().find("other")) << kWriter.Text();
    EXPECT_EQ("#####", Utf8(pkText->GetText()));
}

TEST_F(EditableTextTest, WordWrapMovesWordsBetweenLinesAsTheyAreTypedAndDeleted)
{
    // 60 pixels: six characters a line.
    m_kParent.SetWidth(60.0f);
    std::unique_ptr<CGUIEditableText> pkText = Make("aa bb", true, 60.0f);
    EXPECT_EQ(Strings({"aa bb"}), Lines(*pkText));
    pkText->SetCursorPosition(5, 0);
    pkText->Insert("b");
    pkText->Insert("b");
    EXPECT_EQ(Strings({"aa ", "bbbb"}), Lines(*pkText)) << "the last word moves down";
    EXPECT_EQ(CGUIEditableText::CursorPos_t(4, 1).m_uiCharIndex, pkText->GetCursorPosition().m_uiCharIndex);
    EXPECT_EQ(1u, pkText->GetCursorPosition().m_uiLineIndex);
    EXPECT_EQ(Widths({0, 10, 20, 30, 0, 10, 20, 30, 40}), List(*pkText));
    EXPECT_EQ(40.0f, pkText->GetTextHeight());
    // Deleting in the second line lets the word move back up.
    pkText->Delete(1, 3, 1, 1);
    EXPECT_EQ(Strings({"aa bb"}), Lines(*pkText));
    EXPECT_EQ(4u, pkText->GetIndexOfWidthList());
    pkText->RemoveString(0, 5);
    EXPECT_EQ(Strings({""}), Lines(*pkText));
    EXPECT_EQ(Widths({0}), List(*pkText));
}

TEST_F(EditableTextTest, ACharacterWiderThanAWrappedLineStillMovesTheLayoutOn)
{
    // "W" is 100 pixels wide in a 30-pixel text: one line each, no endless
    // re-wrap.
    m_kParent.SetWidth(30.0f);
    std::unique_ptr<CGUIEditableText> pkText = Make("", true, 30.0f);
    pkText->Insert("WW");
    pkText->Insert("a W");
    EXPECT_EQ(Strings({"W", "W", "a ", "W"}), Lines(*pkText));
    ExpectInside(*pkText);
    EXPECT_EQ(pkText->GetLastCursorPos(), pkText->GetIndexOfWidthList());
}

TEST_F(EditableTextTest, PointerPositionsMapToTheNearestCaret)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("abcd");
    struct Case
    {
        float vX;
        float vY;
        unsigned int uiChar;
    };
    // The text starts at the object's left edge; boundaries every 10 pixels.
    const Case akCases[] = {{-5, 5, 0}, {4, 5, 0}, {6, 5, 1}, {24, 5, 2}, {38, 5, 4}, {150, 5, 4}, {16, 300, 2}};
    for (const Case& rkCase : akCases)
    {
        const CGUIEditableText::CursorPos_t kPos = pkText->GetBestCursorPosition(rkCase.vX, rkCase.vY);
        EXPECT_EQ(rkCase.uiChar, kPos.m_uiCharIndex) << rkCase.vX;
        EXPECT_EQ(0u, kPos.m_uiLineIndex);
    }
    m_kParent.SetWidth(30.0f);
    std::unique_ptr<CGUIEditableText> pkWrapped = Make("aa bb cc", true, 30.0f);
    ASSERT_EQ(Strings({"aa ", "bb ", "cc"}), Lines(*pkWrapped));
    const CGUIEditableText::CursorPos_t kBelow = pkWrapped->GetBestCursorPosition(12, 500);
    EXPECT_EQ(2u, kBelow.m_uiLineIndex) << "below the text: the last line";
    EXPECT_EQ(1u, kBelow.m_uiCharIndex);
    const CGUIEditableText::CursorPos_t kSecond = pkWrapped->GetBestCursorPosition(100, 25);
    EXPECT_EQ(1u, kSecond.m_uiLineIndex);
    EXPECT_EQ(3u, kSecond.m_uiCharIndex) << "right of a line: its length";
}

TEST_F(EditableTextTest, CaretOfARightToLeftStringRunsLeftwardsAndThroughANumberRightwards)
{
    CGUIBiDiHelper::SetActive(true);
    // Three Arabic letters, a space and the number 12, in logical order.
    std::unique_ptr<CGUIEditableText> pkText = Make("\xD8\xA7\xD8\xA8\xD8\xAA 12");
    ASSERT_TRUE(pkText->IsBidi());
    EXPECT_EQ(std::string("\xD8\xA7\xD8\xA8\xD8\xAA 12"), Utf8(pkText->GetLogicalText()));
    // The area's right edge is at 300; a caret is 1 pixel wide.
    const std::vector<int> aiExpected = {299, 289, 279, 269, 259, 249, 259};
    for (unsigned int i = 0; i < aiExpected.size(); ++i)
    {
        pkText->SetIndexOfWidthList(i);
        EXPECT_EQ(aiExpected[i], static_cast<int>(pkText->GetCursorAbsRect().GetX1())) << "caret " << i;
    }
    // A press just left of a letter boundary gives that caret.
    EXPECT_EQ(1u, pkText->GetBestCursorPosition(188, 5).m_uiCharIndex);
    EXPECT_EQ(2u, pkText->GetBestCursorPosition(180, 5).m_uiCharIndex);

    // Typing at the start (the right edge) puts the letter first in logical
    // order; the caret follows it.
    pkText->SetIndexOfWidthList(0);
    pkText->Insert(U("\xD8\xAB"));
    EXPECT_EQ(std::string("\xD8\xAB\xD8\xA7\xD8\xA8\xD8\xAA 12"), Utf8(pkText->GetLogicalText()));
    EXPECT_EQ(1u, pkText->GetIndexOfWidthList());
    EXPECT_EQ(8u, pkText->GetWidths().GetQuantity());
    // Deleting everything Arabic leaves a left-to-right text with plain widths.
    pkText->RemoveString(0, 5);
    EXPECT_FALSE(pkText->IsBidi());
    EXPECT_EQ("12", Utf8(pkText->GetText()));
    EXPECT_EQ(Widths({0, 10, 20}), List(*pkText));
    ExpectInside(*pkText);
}

TEST_F(EditableTextTest, CaretStaysInsideWhenTheStringChangesBehindItsBack)
{
    // A text ID whose string shrinks with a language switch.
    CGUIResourceFileHandler::CreateInstance();
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("long.lng", std::string("\xEF\xBB\xBF") + "a long text");
    kBuilder.Add("short.lng", std::string("\xEF\xBB\xBF") + "ab");
    std::vector<uint8_t> aImage = kBuilder.Build();
    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(rkFiles.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUILocalisationHandler& rkLanguages = CGUIComponentManager::GetInstance().GetLocalisationHandler();
    rkLanguages.LoadLocalisationFile("long.lng");
    {
        CGUIEditableText kText(&m_kParent, static_cast<TextResource_t>(1), 0.0f, 0.0f, 0.0f, false);
        kText.SelectAll();
        EXPECT_EQ(11u, kText.GetIndexOfWidthList());
        rkLanguages.LoadLocalisationFile("short.lng");
        EXPECT_EQ("ab", Utf8(kText.GetText()));
        ExpectInside(kText);
        EXPECT_EQ(Widths({0, 10, 20}), List(kText));
        kText.Insert("c");
        EXPECT_EQ("abc", Utf8(kText.GetText()));
        ExpectInside(kText);
    }
    CGUILocalisationHandler::DeleteInstance();
    delete &rkFiles;
}

TEST_F(EditableTextTest, DrawingPaintsSelectionThenTextThenCaret)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("abcd");
    pkText->SetSelection(1, 3);
    pkText->SetCursorVisible(true);
    m_kGfx.ClearCalls();
    pkText->PrintText();
    EXPECT_EQ(Strings({"FilledRect 110 50 130 70", "FilledRect 100 50 101 70"}), m_kGfx.CallsOf("FilledRect"));
    EXPECT_EQ(Strings({"100,50:abcd"}), m_kFont.m_aDrawn);
}

TEST_F(EditableTextTest, RecordRoundTripKeepsTheEditableFields)
{
    std::unique_ptr<CGUIEditableText> pkText = Make("secret");
    pkText->SetCursorWidth(2.0f);
    Vok_String kChar("#");
    pkText->SetPasswordCharacter(kChar);
    pkText->SetPasswordMode(true);
    zvtest::XmlTextWriter kWriter;
    pkText->WriteToStream(false);
    const std::string kRecord = kWriter.Text();
    EXPECT_NE(std::string::npos, kRecord.find("GUIEditableText")) << kRecord;

    CGUIEditableText kRead(&m_kParent, Vok_String(""), 0.0f, 0.0f, 0.0f, false);
    zvtest::ReadXmlText(kRecord, [&kRead]() { kRead.ReadFromStream(); });
    EXPECT_TRUE(kRead.IsPasswordMode());
    EXPECT_EQ("######", Utf8(kRead.GetText()));
    EXPECT_EQ("secret", Utf8(kRead.GetPassword()));
    EXPECT_EQ(2.0f, kRead.GetCursorWidth());
    EXPECT_EQ(7u, kRead.GetWidths().GetQuantity());
}

} // namespace
