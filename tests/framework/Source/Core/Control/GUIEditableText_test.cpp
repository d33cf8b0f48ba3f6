// The editable text on a font whose characters are 10 pixels wide and whose
// lines are 20 pixels high: the width list, caret and selection rules,
// password mode, word wrapping, the caret under a pointer, right-to-left
// strings and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ArabicUTFConverter.h"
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
        if (pkText != nullptr)
        {
            m_aMeasured.push_back(Utf8(*pkText));
        }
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
    std::vector<std::string> m_aMeasured;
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
    static Strings Lines(CGUIText& rkText)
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
    // The lines the text layout makes of the string at the width.
    Strings FullLayout(const std::string& kText, float vWidth)
    {
        CGUIText kFull(&m_kParent, U(kText.c_str()), 0.0f, 0.0f, false);
        kFull.SetTextWidth(vWidth);
        kFull.SetTextHeight(100000.0f);
        return Lines(kFull);
    }
    // The lines hold the string, every line's entries are the widths of its
    // prefixes (10 a character, 100 a "W"), and caret and selection are
    // inside the list.
    // (In a right-to-left text the entries of a left-to-right run are turned
    // round, so there each line's entries are compared in ascending order.)
    static void ExpectConsistent(CGUIEditableText& rkText)
    {
        rkText.AdaptText();
        Widths aExpected;
        Widths aActual;
        const Widths aList = List(rkText);
        std::string kJoined;
        for (unsigned int uiLine = 0; uiLine < rkText.GetLines().GetQuantity(); ++uiLine)
        {
            const Vok_String kLine = rkText.GetStrOfLine(uiLine);
            const Widths::const_iterator kFrom = aList.begin() + static_cast<std::ptrdiff_t>(aExpected.size());
            Widths aEntries(kFrom, kFrom + std::min<std::ptrdiff_t>(kLine.GetLength() + 1, aList.end() - kFrom));
            if (rkText.IsBidi())
            {
                std::sort(aEntries.begin(), aEntries.end());
            }
            aActual.insert(aActual.end(), aEntries.begin(), aEntries.end());
            float vWidth = 0.0f;
            aExpected.push_back(vWidth);
            for (unsigned int i = 0; i < kLine.GetLength(); ++i)
            {
                vWidth += (kLine.GetInternalUTF16()[i] == 'W') ? 100.0f : 10.0f;
                aExpected.push_back(vWidth);
            }
            kJoined += Utf8(kLine);
        }
        EXPECT_EQ(Utf8(rkText.GetLogicalText()), kJoined);
        EXPECT_EQ(aList.size(), aExpected.size());
        EXPECT_EQ(aExpected, aActual);
        EXPECT_EQ(static_cast<float>(rkText.GetLines().GetQuantity()) * 20.0f, rkText.GetTextHeight());
        ExpectInside(rkText);
    }
    // A fixed sequence of insertions and removals at pseudo-random places;
    // after each the lines are those of a full layout of the same string in
    // logical order, and caret and widths are consistent with them.
    void RunEdits(float vWidth, const std::vector<std::u16string>& aPieces, uint32_t uiSeed)
    {
        m_kParent.SetWidth(vWidth);
        std::unique_ptr<CGUIEditableText> pkText = Make("", true, vWidth);
        const auto Next = [&uiSeed](uint32_t uiRange) {
            uiSeed = uiSeed * 1103515245u + 12345u;
            return (uiSeed >> 8) % uiRange;
        };
        const auto V = [](const std::u16string& kText) {
            return Vok_String(reinterpret_cast<const unsigned short*>(kText.c_str()), static_cast<unsigned>(kText.size()));
        };
        std::u16string kModel;
        for (int iStep = 0; iStep < 300; ++iStep)
        {
            const unsigned int uiChar = Next(static_cast<uint32_t>(kModel.size()) + 1);
            std::string kStep;
            if ((kModel.size() < 6) || ((kModel.size() < 150) && (Next(10) < 6)))
            {
                const std::u16string kPiece = aPieces[Next(static_cast<uint32_t>(aPieces.size()))];
                pkText->SetIndexOfWidthList(pkText->LinePosToIndexOfWidthList(pkText->GetCursorPosByCharIndex(uiChar)));
                ASSERT_EQ(uiChar, CaretChar(*pkText));
                pkText->Insert(V(kPiece));
                kModel.insert(uiChar, kPiece);
                kStep = "insert \"" + Utf8(V(kPiece)) + "\" at " + std::to_string(uiChar);
                EXPECT_EQ(uiChar + kPiece.size(), CaretChar(*pkText)) << kStep;
            }
            else
            {
                const unsigned int uiCount = 1 + Next((Next(3) == 0) ? 12 : 2);
                const unsigned int uiEnd = (uiChar + uiCount < kModel.size()) ? (uiChar + uiCount) : kModel.size();
                const unsigned int uiStart = uiEnd - ((uiCount < uiEnd) ? uiCount : uiEnd);
                // The start's caret index on the line that ends there, the
                // end's on the line that starts there: both sides of a break.
                const CGUIEditableText::CursorPos_t kFrom = pkText->GetCursorPosByCharIndex(uiStart);
                const CGUIEditableText::CursorPos_t kTo = pkText->GetCursorPosByCharIndex(uiEnd);
                unsigned int uiEndIndex = pkText->LinePosToIndexOfWidthList(kTo);
                if ((kTo.m_uiCharIndex == pkText->GetStrOfLine(kTo.m_uiLineIndex).GetLength()) &&
                    (kTo.m_uiLineIndex + 1 < pkText->GetLines().GetQuantity()))
                {
                    ++uiEndIndex;
                }
                pkText->RemoveString(pkText->LinePosToIndexOfWidthList(kFrom), uiEndIndex);
                kModel.erase(uiStart, uiEnd - uiStart);
                kStep = "remove " + std::to_string(uiStart) + ".." + std::to_string(uiEnd);
                EXPECT_EQ(uiStart, CaretChar(*pkText)) << kStep;
            }
            ASSERT_EQ(Utf8(V(kModel)), Utf8(pkText->GetLogicalText())) << kStep;
            ASSERT_EQ(FullLayout(Utf8(V(kModel)), vWidth), Lines(*pkText)) << kStep << " in step " << iStep;
            ExpectConsistent(*pkText);
            if (HasFailure())
            {
                FAIL() << kStep << " in step " << iStep;
            }
        }
    }
    // The caret as a character position in the whole string.
    static unsigned int CaretChar(const CGUIEditableText& rkText)
    {
        return rkText.GetIndexOfWidthList() - rkText.GetCursorPosition().m_uiLineIndex;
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

TEST_F(EditableTextTest, EditsRewrapLikeAFullLayoutOfTheSameText)
{
    // "W" is wider than a line; the Arabic pieces make the text right to
    // left (its lines then hold the logical order).
    const std::vector<std::u16string> aLeftToRight = {u"a", u"b", u" ", u"cc", u"d e", u"  ", u"W", u"ffffffff", u"g hh ii"};
    const std::vector<std::u16string> aRightToLeft = {u"\u0628", u"\u062A\u062B", u" ", u"\u062C \u062D", u"12", u"ab",
                                                      u"  ", u"\u0633\u0633\u0633\u0633\u0633\u0633\u0633"};
    for (float vWidth : {35.0f, 60.0f, 100.0f})
    {
        RunEdits(vWidth, aLeftToRight, 12345u + static_cast<uint32_t>(vWidth));
    }
    CGUIBiDiHelper::SetActive(true);
    RunEdits(60.0f, aRightToLeft, 777u);
}

TEST_F(EditableTextTest, RemovalsRewrapFromTheLineBeforeAndPullUpOneLine)
{
    // 60 pixels: six characters a line.
    m_kParent.SetWidth(60.0f);
    struct Case
    {
        const char* pcText;
        unsigned int uiFromChar, uiFromLine, uiToChar, uiToLine;
        Strings aExpected;
        unsigned int uiCaretChar, uiCaretLine;
    };
    const Case akCases[] = {
        // Deleting in the first line pulls the second line up; the third
        // keeps its place.
        {"aaaa bb cccc dd", 0, 0, 3, 0, {"a bb ", "cccc ", "dd"}, 0, 0},
        // Deleting in the second line joins it to the first, so its first
        // word goes up.
        {"aa bbbb", 1, 1, 2, 1, {"aa bbb"}, 4, 0},
        // Deleting the whole first line removes it.
        {"aaaaa bb", 0, 0, 6, 0, {"bb"}, 0, 0},
        // A range over a line break.
        {"aa bbbb cc", 1, 0, 2, 1, {"abb cc"}, 1, 0},
        {"aa bb cbb", 5, 0, 1, 1, {"aa ", "bbbb"}, 2, 1},
    };
    for (const Case& rkCase : akCases)
    {
        std::unique_ptr<CGUIEditableText> pkText = Make(rkCase.pcText, true, 60.0f);
        pkText->Delete(rkCase.uiFromChar, rkCase.uiToChar, rkCase.uiFromLine, rkCase.uiToLine);
        EXPECT_EQ(rkCase.aExpected, Lines(*pkText)) << rkCase.pcText;
        EXPECT_EQ(FullLayout(Utf8(pkText->GetText()), 60.0f), Lines(*pkText)) << rkCase.pcText;
        ExpectConsistent(*pkText);
        EXPECT_EQ(rkCase.uiCaretChar, pkText->GetCursorPosition().m_uiCharIndex) << rkCase.pcText;
        EXPECT_EQ(rkCase.uiCaretLine, pkText->GetCursorPosition().m_uiLineIndex) << rkCase.pcText;
    }
}

TEST_F(EditableTextTest, TheCaretFollowsTypingOverLineBreaks)
{
    m_kParent.SetWidth(60.0f);
    std::unique_ptr<CGUIEditableText> pkText = Make("aa bbbb", true, 60.0f);
    ASSERT_EQ(Strings({"aa ", "bbbb"}), Lines(*pkText));
    // The end of a line and the start of the next are two caret positions.
    EXPECT_EQ(3u, pkText->LinePosToIndexOfWidthList(CGUIEditableText::CursorPos_t(9, 0)));
    EXPECT_EQ(1u, pkText->GetCursorPositionFromIndex(4).m_uiLineIndex);
    EXPECT_EQ(0u, pkText->GetCursorPositionFromIndex(4).m_uiCharIndex);
    struct Step
    {
        unsigned int uiChar, uiLine;
        const char* pcTyped;
        Strings aExpected;
        unsigned int uiCaretChar, uiCaretLine;
    };
    const Step akSteps[] = {
        // A space splits the second line's word: its first part goes up, and
        // the caret stays behind the space, at the end of the first line.
        {2, 1, " ", {"aa bb ", "bb"}, 6, 0},
        // A letter at the end of a full line goes down to the next line's
        // word, the caret with it.
        {6, 0, "c", {"aa bb ", "cbb"}, 1, 1},
        {0, 0, "x", {"xaa ", "bb cbb"}, 1, 0},
        // So it does where the line has room: the word it starts does not.
        {4, 0, "d", {"xaa ", "dbb ", "cbb"}, 1, 1},
        // Typing past the right edge.
        {3, 2, "eee", {"xaa ", "dbb ", "cbbeee"}, 6, 2},
        {6, 2, "f", {"xaa ", "dbb ", "cbbeee", "f"}, 1, 3},
    };
    for (const Step& rkStep : akSteps)
    {
        pkText->SetCursorPosition(rkStep.uiChar, rkStep.uiLine);
        pkText->Insert(rkStep.pcTyped);
        EXPECT_EQ(rkStep.aExpected, Lines(*pkText)) << rkStep.pcTyped;
        ExpectConsistent(*pkText);
        EXPECT_EQ(rkStep.uiCaretChar, pkText->GetCursorPosition().m_uiCharIndex) << rkStep.pcTyped;
        EXPECT_EQ(rkStep.uiCaretLine, pkText->GetCursorPosition().m_uiLineIndex) << rkStep.pcTyped;
    }
    // The caret is drawn in its line.
    const CGUIRect kCaret = pkText->GetCursorAbsRect();
    EXPECT_EQ(110, static_cast<int>(kCaret.GetX1()));
    EXPECT_EQ(110, static_cast<int>(kCaret.GetY1()));
}

TEST_F(EditableTextTest, AnEditMeasuresOnlyTheEditedCharacters)
{
    // Widths are read from the list: an edit in the last line measures
    // nothing of the lines before it.
    m_kParent.SetWidth(60.0f);
    std::unique_ptr<CGUIEditableText> pkText = Make("aaaaa bbbbb ccccc ddddd ee", true, 60.0f);
    ASSERT_EQ(Strings({"aaaaa ", "bbbbb ", "ccccc ", "ddddd ", "ee"}), Lines(*pkText));
    const auto MeasuredOtherLines = [this]() {
        for (const std::string& rkMeasured : m_kFont.m_aMeasured)
        {
            if (rkMeasured.find_first_of("abcd") != std::string::npos)
            {
                return rkMeasured;
            }
        }
        return std::string();
    };
    m_kFont.m_aMeasured.clear();
    pkText->SetCursorPosition(2, 4);
    pkText->Insert("e");
    pkText->RemoveString(pkText->GetIndexOfWidthList() - 1, pkText->GetIndexOfWidthList());
    EXPECT_EQ("", MeasuredOtherLines());
    // Typing into the first line re-wraps every line below from the list.
    m_kFont.m_aMeasured.clear();
    pkText->SetCursorPosition(0, 0);
    pkText->Insert("x");
    for (const std::string& rkMeasured : m_kFont.m_aMeasured)
    {
        EXPECT_EQ(std::string::npos, rkMeasured.find_first_of("bcde")) << rkMeasured;
    }
    EXPECT_EQ(Strings({"xaaaaa", " bbbbb", " ccccc", " ddddd", " ee"}), Lines(*pkText));
    EXPECT_EQ(FullLayout("xaaaaa bbbbb ccccc ddddd ee", 60.0f), Lines(*pkText));
    ExpectConsistent(*pkText);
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

TEST_F(EditableTextTest, SingleLineRightToLeftEditsKeepTheLogicalOrder)
{
    CGUIBiDiHelper::SetActive(true);
    const auto V = [](const std::u16string& kText) {
        return Vok_String(reinterpret_cast<const unsigned short*>(kText.c_str()), static_cast<unsigned>(kText.size()));
    };
    // At a character position: remove that many characters, then insert.
    struct Edit
    {
        unsigned int uiAt;
        unsigned int uiRemove;
        std::u16string kInsert;
    };
    struct Case
    {
        std::u16string kStart;
        std::vector<Edit> akEdits;
    };
    // Mixed runs whose shown order, turned back, is not the order typed:
    // Latin and digits between Arabic words, a Latin start, brackets and a
    // decimal number, and a lam-alef pair that is shown as one ligature.
    const Case akCases[] = {
        {u"\u0627\u0628 12 ab \u062B\u062C",
         {{0, 0, u"\u062A"}, {12, 0, u"\u062D"}, {5, 0, u"3"}, {8, 0, u"c"}, {6, 1, u""}, {3, 4, u""}, {2, 0, u" x"}}},
        {u"ab \u0627\u0628 12 cd",
         {{11, 0, u"\u062A"}, {0, 0, u"\u062B "}, {7, 0, u"x"}, {4, 2, u""}, {9, 3, u""}}},
        {u"\u0627 (x) 3.5 \u0628",
         {{3, 0, u"y"}, {7, 0, u"\u062A"}, {10, 2, u""}, {1, 0, u" 7"}}},
        {u"\u0644\u0627 ab 9",
         {{1, 0, u"\u0628"}, {0, 0, u"1 "}, {6, 1, u""}, {4, 2, u"cd"}}},
    };
    for (const Case& rkCase : akCases)
    {
        std::u16string kModel = rkCase.kStart;
        std::unique_ptr<CGUIEditableText> pkText = Make(Utf8(V(kModel)));
        ASSERT_TRUE(pkText->IsBidi()) << Utf8(V(kModel));
        EXPECT_EQ(Utf8(V(kModel)), Utf8(pkText->GetLogicalText()));
        for (const Edit& rkEdit : rkCase.akEdits)
        {
            const std::string kStep = "from \"" + Utf8(V(kModel)) + "\" at " + std::to_string(rkEdit.uiAt) + " remove " +
                                      std::to_string(rkEdit.uiRemove) + " insert \"" + Utf8(V(rkEdit.kInsert)) + "\"";
            if (rkEdit.uiRemove != 0)
            {
                pkText->RemoveString(rkEdit.uiAt, rkEdit.uiAt + rkEdit.uiRemove);
                kModel.erase(rkEdit.uiAt, rkEdit.uiRemove);
                EXPECT_EQ(rkEdit.uiAt, pkText->GetIndexOfWidthList()) << kStep;
            }
            if (!rkEdit.kInsert.empty())
            {
                pkText->SetIndexOfWidthList(rkEdit.uiAt);
                pkText->Insert(V(rkEdit.kInsert));
                kModel.insert(rkEdit.uiAt, rkEdit.kInsert);
                EXPECT_EQ(rkEdit.uiAt + rkEdit.kInsert.size(), pkText->GetIndexOfWidthList()) << kStep;
            }
            EXPECT_EQ(Utf8(V(kModel)), Utf8(pkText->GetLogicalText())) << kStep;
            // What is shown is the string typed, shaped and reordered.
            bool bConverted = false;
            EXPECT_EQ(Utf8(ArabicUTFConverter::ConvertArabic(V(kModel), bConverted)), Utf8(pkText->GetText())) << kStep;
            EXPECT_EQ(kModel.size() + 1, pkText->GetWidths().GetQuantity()) << kStep;
            ExpectInside(*pkText);
        }
    }
}

TEST_F(EditableTextTest, WrappedRightToLeftLinesAreShapedAndDrawnFromTheRight)
{
    CGUIBiDiHelper::SetActive(true);
    m_kParent.SetWidth(60.0f);
    // alef beh teh, space, theh jeem hah, space, 1 2: two lines in logical
    // order, each shaped and reordered on its own when drawn, right-aligned
    // at the area's right edge (160).
    std::unique_ptr<CGUIEditableText> pkText = Make("\xD8\xA7\xD8\xA8\xD8\xAA \xD8\xAB\xD8\xAC\xD8\xAD 12", true, 60.0f);
    ASSERT_TRUE(pkText->IsBidi());
    EXPECT_EQ(std::string("\xD8\xA7\xD8\xA8\xD8\xAA "), Utf8(pkText->GetStrOfLine(0)));
    EXPECT_EQ(std::string("\xD8\xAB\xD8\xAC\xD8\xAD 12"), Utf8(pkText->GetStrOfLine(1)));
    // The number's entries run the other way.
    EXPECT_EQ(Widths({0, 10, 20, 30, 40, 0, 10, 20, 30, 40, 60, 50}), List(*pkText));
    m_kFont.m_aDrawn.clear();
    pkText->PrintText();
    EXPECT_EQ(Strings({"120,50: \xEF\xBA\x96\xEF\xBA\x91\xEF\xBA\x8D",
                       "100,70:12 \xEF\xBA\xA2\xEF\xBA\xA0\xEF\xBA\x9B"}),
              m_kFont.m_aDrawn);
    // A selection over the line break paints one cell a character, from the
    // right edge; the number's digits read left to right.
    pkText->SetSelection(2, 11);
    m_kGfx.ClearCalls();
    pkText->PrintText();
    EXPECT_EQ(Strings({"FilledRect 129 50 139 70", "FilledRect 119 50 129 70", "FilledRect 149 70 159 90",
                       "FilledRect 139 70 149 90", "FilledRect 129 70 139 90", "FilledRect 119 70 129 90",
                       "FilledRect 99 70 109 90", "FilledRect 109 70 119 90"}),
              m_kGfx.CallsOf("FilledRect"));
    // Carets from the right edge: the start of the second line, after its
    // third letter, inside the number, and the end of the first line.
    struct Caret
    {
        unsigned int uiChar, uiLine;
        int iX, iY;
    };
    const Caret akCarets[] = {{0, 1, 159, 70}, {3, 1, 129, 70}, {5, 1, 109, 70}, {4, 0, 119, 50}};
    for (const Caret& rkCaret : akCarets)
    {
        pkText->SetCursorPosition(rkCaret.uiChar, rkCaret.uiLine);
        const CGUIRect kRect = pkText->GetCursorAbsRect();
        EXPECT_EQ(rkCaret.iX, static_cast<int>(kRect.GetX1())) << rkCaret.uiChar << "," << rkCaret.uiLine;
        EXPECT_EQ(rkCaret.iY, static_cast<int>(kRect.GetY1())) << rkCaret.uiChar << "," << rkCaret.uiLine;
    }
    // A press near the right edge of a line is its start; 28 pixels from the
    // edge is after the third letter.
    EXPECT_EQ(0u, pkText->GetBestCursorPosition(58, 5).m_uiCharIndex);
    const CGUIEditableText::CursorPos_t kPressed = pkText->GetBestCursorPosition(32, 25);
    EXPECT_EQ(1u, kPressed.m_uiLineIndex);
    EXPECT_EQ(3u, kPressed.m_uiCharIndex);

    // A letter typed at the end of the first word takes it past the edge:
    // the word goes down and both lines are drawn again, shaped.
    pkText->SetCursorPosition(3, 0);
    pkText->Insert(U("\xD8\xB3\xD8\xB3\xD8\xB3"));
    EXPECT_EQ(std::string("\xD8\xA7\xD8\xA8\xD8\xAA\xD8\xB3\xD8\xB3\xD8\xB3"), Utf8(pkText->GetStrOfLine(0)));
    EXPECT_EQ(std::string(" \xD8\xAB\xD8\xAC\xD8\xAD "), Utf8(pkText->GetStrOfLine(1)));
    EXPECT_EQ(std::string("12"), Utf8(pkText->GetStrOfLine(2)));
    EXPECT_EQ(0u, pkText->GetCursorPosition().m_uiLineIndex);
    EXPECT_EQ(6u, pkText->GetCursorPosition().m_uiCharIndex);
    ExpectInside(*pkText);
    m_kFont.m_aDrawn.clear();
    pkText->PrintText();
    EXPECT_EQ(Strings({"100,50:\xEF\xBA\xB2\xEF\xBA\xB4\xEF\xBA\xB4\xEF\xBA\x98\xEF\xBA\x91\xEF\xBA\x8D",
                       "110,70: \xEF\xBA\xA2\xEF\xBA\xA0\xEF\xBA\x9B ", "140,90:12"}),
              m_kFont.m_aDrawn);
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
