// The edit control and the input fields on a font whose characters are 10
// pixels wide: the character filter, the maximum length, multi-tap input, the
// keys, the caret blinking on the manual clock, the input field's editing
// states, clipboard, data pool value and records, and a dialog edited through
// keyboard events end to end.
#include <memory>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "FntWrap.h"
#include "GUIBaseInputField.h"
#include "GUIBiDiHelper.h"
#include "GUIClipboard.h"
#include "GUICommand.h"
#include "GUICommandHandler.h"
#include "GUICompositeObject.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIInputField.h"
#include "GUITimer.h"
#include "GUIValidator.h"
#include "StringText.h"
#include "ReadXmlText.h"
#include "XmlTextWriter.h"

using namespace controltest;
using zvtest::Utf8;

namespace
{

// MonoFont registers itself as the component manager's font wrapper when built and clears that
// slot when destroyed. Every character measures 10 pixels wide, and any non-empty text is 20
// pixels high, so caret and scroll positions in the tests can be worked out by hand: "abc" is 30
// pixels wide. Text() only records what would be drawn.
class MonoFont : public CFntWrap
{
public:
    MonoFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~MonoFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }
    void Text(const float&, const float&, const Vok_String* pkText) override { m_aDrawn.push_back(Utf8(*pkText)); }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        // A null text is measured as an empty one instead of being dereferenced, and an empty text
        // gets zero height as well as zero width.
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 10.0f;
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }
    Vok_Int GetInternalLeading() const override { return 0; }
    // Each string passed to Text(), converted to UTF-8, in drawing order. It is never cleared
    // while the font lives.
    std::vector<std::string> m_aDrawn;
};

// Counts its runs.
class CountingCmd : public CGUICommand
{
public:
    // Keeps a reference to the caller's counter, so that counter must outlive the command. Each
    // Do() adds exactly one, which lets a test see whether the command ran once or more.
    explicit CountingCmd(int& riRuns) : CGUICommand(0, 0, true), m_riRuns(riRuns) {}
    void Do() override { ++m_riRuns; }

private:
    int& m_riRuns;
};

// Accepts texts of at most two characters and cuts longer ones.
class ShortValidator : public CGUIValidator
{
public:
    bool IsValid(const Vok_String& kText) const override { return kText.GetLength() <= 2; }
    // Keeps the first two characters in the text itself and drops the rest, so "hello" becomes
    // "he", as the editing-state test expects.
    void MakeValid(Vok_String& rkText) const override { rkText.CutString(2, &rkText, nullptr); }
};

// Fixture that installs the monospace font and adds two kinds of helpers. MakeEdit, Text and Type
// drive an edit directly through its DoChar method. Key, Press, TypeKeys and Click go through the
// event handler, so focus decides which object receives them.
class InputFieldTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The font is created after the base set-up and released last in TearDown, so it stays
        // registered for everything the test builds or destroys.
        m_pkFont.reset(new MonoFont());
    }
    void TearDown() override
    {
        // BiDi is a global switch that some tests turn on. Turning it off here lets later tests
        // lay text out left to right again.
        CGUIBiDiHelper::SetActive(false);
        ControlTest::TearDown();
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        // The command handler and the clipboard are manager-wide instances that only some tests
        // use. Deleting them when present keeps queued commands and clipboard contents from
        // reaching the next test.
        if (rkManager.HasCommandHandler())
        {
            CGUICommandHandler::DeleteInstance();
        }
        if (rkManager.HasClipboard())
        {
            CGUIClipboard::DeleteInstance();
        }
        // Released after ControlTest::TearDown, so objects torn down there still find the font
        // registered.
        m_pkFont.reset();
    }
    CGUIEdit* MakeEdit(const std::string& kText, CGUIEdit::AcceptedChars_t eAccepted = CGUIEdit::AC_ALL)
    {
        // Places the edit at x 100 to 200 and y 50 to 70 on the root, so the ten-pixel characters
        // start at x 100. UpdateInvalidation runs once the edit is attached.
        CGUIEdit* pkEdit = new CGUIEdit(m_pkRoot, 100.0f, 50.0f, 100.0f, 20.0f, Vok_String(kText.c_str()), eAccepted);
        m_pkRoot->UpdateInvalidation();
        // Every edit made here reports its text changes to m_kChanges, which the key test counts.
        pkEdit->AddTextChangedObserver(&m_kChanges);
        return pkEdit;
    }
    static std::string Text(CGUIEdit& rkEdit) { return Utf8(rkEdit.GetLabel()->GetText()); }
    // Calls DoChar directly, bypassing focus and the handler. Each byte is widened through
    // unsigned char so that bytes above 127 do not become negative. Passing GK_INTERMIT as the key
    // makes each character provisional.
    static void Type(CGUIEdit& rkEdit, const std::string& kChars, GUIKeyIdentifier_t eKey = GK_A)
    {
        for (char c : kChars)
        {
            rkEdit.DoChar(static_cast<unsigned char>(c), eKey, 0);
        }
    }
    // Builds one keyboard event and hands it to the event handler, which routes it by focus.
    void Key(EventType_t eType, GUIKeyIdentifier_t eKey, unsigned int uiChar = 0, unsigned int uiModifiers = 0)
    {
        CGUIKeyboardEvent kEvent(eType, uiChar, eKey, uiModifiers);
        Handler().HandleEvent(&kEvent);
    }
    // A key press as a keyboard sends it: key down, the character, key up.
    void Press(GUIKeyIdentifier_t eKey, unsigned int uiChar = 0)
    {
        Key(ET_KEYDOWN, eKey);
        if (uiChar != 0)
        {
            Key(ET_CHAR, eKey, uiChar);
        }
        Key(ET_KEYUP, eKey);
    }
    void TypeKeys(const std::string& kText)
    {
        for (char c : kText)
        {
            // Digits map to GK_0 plus their value. Letters are folded to lower case with c | 0x20
            // and mapped from GK_A: 'R' (0x52) becomes 'r', giving GK_A + 17. The callers pass
            // only digits and letters.
            const GUIKeyIdentifier_t eKey = ((c >= '0') && (c <= '9'))
                                                ? static_cast<GUIKeyIdentifier_t>(GK_0 + (c - '0'))
                                                : static_cast<GUIKeyIdentifier_t>(GK_A + ((c | 0x20) - 'a'));
            Press(eKey, static_cast<unsigned char>(c));
        }
    }
    // Sends a down and then an up at the same point. The coordinates are truncated to int before
    // they go into the events.
    void Click(float vX, float vY)
    {
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, static_cast<int>(vX), static_cast<int>(vY), true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, static_cast<int>(vX), static_cast<int>(vY), false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);
    }

    std::unique_ptr<MonoFont> m_pkFont;
    // Collects the text-changed notifications of every edit made by MakeEdit.
    NoteObserver m_kChanges;
};

TEST_F(InputFieldTest, CharactersAreFilteredByTheAcceptedSetUnlessProvisional)
{
    struct Case
    {
        CGUIEdit::AcceptedChars_t eAccepted;
        const char* pcTyped;
        const char* pcExpected;
    };
    // AC_LETTERS and AC_ALPHANUMERIC both keep the space, AC_DIGITS drops it, and no set keeps
    // '?'.
    const Case akCases[] = {
        {CGUIEdit::AC_ALL, "a1 ?", "a1 ?"},        {CGUIEdit::AC_DIGITS, "a1 ?2", "12"},
        {CGUIEdit::AC_LETTERS, "a1 ?b", "a b"},    {CGUIEdit::AC_ALPHANUMERIC, "a1 ?", "a1 "},
        {CGUIEdit::AC_NONE, "a1 ?", ""},
    };
    for (const Case& rkCase : akCases)
    {
        // Each case gets a fresh edit, which is deleted at the end of the iteration, so texts
        // never carry over between cases.
        CGUIEdit* pkEdit = MakeEdit("", rkCase.eAccepted);
        Type(*pkEdit, rkCase.pcTyped);
        // A line feed and the value 0x10009, which lies above 16 bits, are fed in every mode. None
        // of the expected texts contains them, not even for AC_ALL.
        pkEdit->DoChar(0x0A, GK_A, 0);
        pkEdit->DoChar(0x10000 + 0x09, GK_A, 0);
        EXPECT_EQ(rkCase.pcExpected, Text(*pkEdit)) << rkCase.pcTyped;
        delete pkEdit;
    }
    // A provisional character passes the filter.
    CGUIEdit* pkDigits = MakeEdit("", CGUIEdit::AC_DIGITS);
    // GK_INTERMIT marks the character as provisional. On an AC_DIGITS edit it is still inserted,
    // although 'x' is no digit.
    pkDigits->DoChar('x', GK_INTERMIT, 0);
    EXPECT_EQ("x", Text(*pkDigits));
    EXPECT_FALSE(pkDigits->DoChar('5', GK_5, 0)) << "characters travel on to the parents";
}

TEST_F(InputFieldTest, MultiTapReplacesTheProvisionalCharacter)
{
    CGUIEdit* pkEdit = MakeEdit("");
    Type(*pkEdit, "ab");
    // Each provisional character replaces the one before it: 'd' after "ab", then 'e' in its
    // place, then 'f'. Only "abf" remains.
    Type(*pkEdit, "def", GK_INTERMIT);
    EXPECT_EQ("abf", Text(*pkEdit));
    Type(*pkEdit, "g");
    EXPECT_EQ("abg", Text(*pkEdit)) << "a normal character replaces the provisional one";
    Type(*pkEdit, "h");
    EXPECT_EQ("abgh", Text(*pkEdit));
}

TEST_F(InputFieldTest, MaximumLengthCutsEveryWayIn)
{
    CGUIEdit* pkEdit = MakeEdit("");
    // With a maximum of 3, the 'd' of "abcd" finds no room and is dropped.
    pkEdit->SetMaxLength(3);
    Type(*pkEdit, "abcd");
    EXPECT_EQ("abc", Text(*pkEdit));
    // Selects the range 1 to 2, which is 'b'. Typing at full length then replaces the selection
    // instead of being refused.
    pkEdit->GetLabel()->SetSelection(1, 2);
    Type(*pkEdit, "X");
    EXPECT_EQ("aXc", Text(*pkEdit)) << "a selection makes room";
    pkEdit->SetTextString("uvwxyz");
    EXPECT_EQ("uvw", Text(*pkEdit));
    // A text cut by SetTextString leaves the caret at its end, index 3.
    EXPECT_EQ(3u, pkEdit->GetLabel()->GetLastCursorPos());
    pkEdit->SetTextString("a");
    // Inserting at index 1 of "a" leaves room for two characters, so "xy" goes in and 'z' is
    // dropped.
    pkEdit->GetLabel()->SetIndexOfWidthList(1);
    pkEdit->InsertTextString("xyz");
    EXPECT_EQ("axy", Text(*pkEdit));
    pkEdit->SetMaxLength(-5);
    pkEdit->SetTextString("abc");
    EXPECT_EQ("", Text(*pkEdit)) << "a negative maximum takes nothing";
}

TEST_F(InputFieldTest, KeysMoveTheCaretExtendTheSelectionAndDelete)
{
    CGUIEdit* pkEdit = MakeEdit("abcd");
    CGUIEditableText& rkText = *pkEdit->GetLabel();
    // Caret at the start, so the Backspace below has nothing before it. End then moves to index 4,
    // where Delete has nothing after it.
    rkText.SetCursorPosition(0, 0);
    const int iChanges = m_kChanges.Count();
    pkEdit->DoKeyDown(GK_BACKSPACE, 0);
    pkEdit->DoKeyDown(GK_END, 0);
    pkEdit->DoKeyDown(GK_DELETE, 0);
    EXPECT_EQ("abcd", Text(*pkEdit));
    EXPECT_EQ(iChanges, m_kChanges.Count()) << "deleting at the ends reports nothing";

    pkEdit->DoKeyDown(GK_HOME, 0);
    // From index 0, Shift+Right twice extends the selection to 0..1 and then 0..2.
    pkEdit->DoKeyDown(GK_RIGHT, CGUIEvent::GKM_SHIFT);
    EXPECT_EQ("a", Utf8(rkText.GetSelectedText()));
    pkEdit->DoKeyDown(GK_RIGHT, CGUIEvent::GKM_SHIFT);
    EXPECT_EQ("ab", Utf8(rkText.GetSelectedText()));
    pkEdit->DoKeyDown(GK_LEFT, 0);
    EXPECT_FALSE(rkText.HasSelection());
    EXPECT_EQ(0u, rkText.GetIndexOfWidthList()) << "left on a selection: its start";
    // From the start, Shift+End selects the whole text.
    pkEdit->DoKeyDown(GK_END, CGUIEvent::GKM_SHIFT);
    EXPECT_EQ("abcd", Utf8(rkText.GetSelectedText()));
    pkEdit->DoKeyDown(GK_ESCAPE, 0);
    EXPECT_FALSE(rkText.HasSelection());
    // Escape cleared the selection with the caret at 4. Left moves it to 3, and Backspace removes
    // 'c' at index 2, leaving "abd" with the caret at 2.
    pkEdit->DoKeyDown(GK_LEFT, 0);
    pkEdit->DoKeyDown(GK_BACKSPACE, 0);
    EXPECT_EQ("abd", Text(*pkEdit));
    EXPECT_EQ(iChanges + 1, m_kChanges.Count());
    EXPECT_EQ("abd", Utf8(m_kChanges.LastValue().ToString()));
    // Delete at index 2 removes 'd', the character after the caret.
    pkEdit->DoKeyDown(GK_DELETE, 0);
    EXPECT_EQ("ab", Text(*pkEdit));
    // Shift+Left from index 2 selects 'b', and Delete removes the selection rather than a
    // character after the caret.
    pkEdit->DoKeyDown(GK_LEFT, CGUIEvent::GKM_SHIFT);
    pkEdit->DoKeyDown(GK_DELETE, 0);
    EXPECT_EQ("a", Text(*pkEdit));
}

TEST_F(InputFieldTest, ArabicAndMixedTypingPlacesTheCaretByTheEmbeddingLevels)
{
    CGUIBiDiHelper::SetActive(true);
    // The field spans x 98 to 202, and its edit is inset by 2 pixels, giving x 100 to 200.
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 98, 48, 104, 24, "");
    m_pkRoot->UpdateInvalidation();
    CGUIEdit& rkEdit = *pkField->GetEdit();
    CGUIEditableText& rkText = *rkEdit.GetLabel();
    // The edit spans 100 to 200; right-to-left text runs from its right edge.
    struct Step
    {
        unsigned int uiChar;
        GUIKeyIdentifier_t eKey;
        unsigned int uiIndex;
        int iCaretX;
    };
    // The expected caret X is one less than the boundary it stands on. After three letters the
    // text covers x 170 to 200, and the caret reads 169, one before 170.
    const Step akSteps[] = {
        {0x0627, GK_A, 1, 189}, {0x0628, GK_A, 2, 179}, {0x062A, GK_A, 3, 169},
        // A number is written left to right: the caret stays right of it.
        {'1', GK_1, 4, 169},    {'2', GK_2, 5, 169},
        // Left arrow: between the digits; again: before the number.
        {0, GK_LEFT, 4, 159},   {0, GK_LEFT, 3, 169},
        // Back to the end, then an Arabic letter after the number.
        {0, GK_END, 5, 169},    {0x062B, GK_A, 6, 139},
        {0, GK_BACKSPACE, 5, 169},
    };
    for (const Step& rkStep : akSteps)
    {
        if (rkStep.uiChar != 0)
        {
            rkEdit.DoChar(rkStep.uiChar, rkStep.eKey, 0);
        }
        else
        {
            rkEdit.DoKeyDown(rkStep.eKey, 0);
        }
        EXPECT_EQ(rkStep.uiIndex, rkText.GetIndexOfWidthList()) << "after " << rkStep.uiChar << "/" << rkStep.eKey;
        EXPECT_EQ(rkStep.iCaretX, static_cast<int>(rkText.GetCursorAbsRect().GetX1()))
            << "after " << rkStep.uiChar << "/" << rkStep.eKey;
    }
    EXPECT_EQ(std::string("\xD8\xA7\xD8\xA8\xD8\xAA" "12"), Utf8(pkField->GetText())) << "logical order";
}

TEST_F(InputFieldTest, MixedRightToLeftTextIsGivenBackInTheOrderTyped)
{
    CGUIBiDiHelper::SetActive(true);
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 98, 48, 104, 24, "");
    m_pkRoot->UpdateInvalidation();
    CGUIEdit& rkEdit = *pkField->GetEdit();
    // The eleven typed units exceed no limit of 40, so none is dropped.
    rkEdit.SetMaxLength(40);
    rkEdit.AddTextChangedObserver(&m_kChanges);
    // Alef, beh, " 12 ab ", theh, jeem: typed one key after the other, the
    // number and the Latin word between the Arabic words.
    const std::u16string kTyped = u"\u0627\u0628 12 ab \u062B\u062C";
    // Each UTF-16 unit goes in as a separate character, one DoChar call per unit.
    for (char16_t cKey : kTyped)
    {
        rkEdit.DoChar(cKey, GK_A, 0);
    }
    // Builds the expected string from the same UTF-16 units, read as unsigned short.
    const Vok_String kExpected(reinterpret_cast<const unsigned short*>(kTyped.c_str()),
                               static_cast<unsigned>(kTyped.size()));
    EXPECT_EQ(Utf8(kExpected), Utf8(pkField->GetText()));
    // Set as a whole, it comes back the same, and setting it again changes
    // nothing.
    pkField->SetText(Vok_String("x"));
    pkField->SetText(kExpected);
    EXPECT_EQ(Utf8(kExpected), Utf8(pkField->GetText()));
    const int iChanges = m_kChanges.Count();
    pkField->SetText(kExpected);
    EXPECT_EQ(iChanges, m_kChanges.Count());
}

TEST_F(InputFieldTest, RightToLeftTextGivenBackKeepsTheMaximum)
{
    // U+FEFA is the lam-alef ligature: one character in the field, two (lam,
    // alef) in the text it gives back.
    CGUIBiDiHelper::SetActive(true);
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 98, 48, 104, 24, "");
    m_pkRoot->UpdateInvalidation();
    pkField->SetMaxLength(4);
    CGUIEdit& rkEdit = *pkField->GetEdit();
    // Each pair of bytes or triple of bytes is one character. kLetters is the two characters that
    // kLamAlef is given back as.
    const std::string kHamza = "\xD8\xA1";
    const std::string kLamAlef = "\xEF\xBB\xBA";
    const std::string kLetters = "\xD9\x84\xD8\xA5";
    struct Case
    {
        std::string kSet;
        std::string kGivenBack;
    };
    // With a maximum of 4, a ligature is given back only when both of its letters fit. In case 2,
    // three hamzas leave one place, so the ligature is dropped whole. In case 3, the two hamzas
    // after the ligature fall beyond 4 and are dropped. In case 4, the third ligature would make 6
    // and is dropped.
    const Case akCases[] = {
        {kHamza + kLamAlef + kHamza, kHamza + kLetters + kHamza},
        {kHamza + kHamza + kHamza + kLamAlef, kHamza + kHamza + kHamza},
        {kHamza + kHamza + kLamAlef + kHamza + kHamza, kHamza + kHamza + kLetters},
        {kLamAlef + kLamAlef + kLamAlef, kLetters + kLetters},
    };
    // Converts the UTF-8 bytes of a case into a Vok_String.
    const auto fnString = [](const std::string& kUtf8) {
        Vok_String kText;
        kText.FromUTF8(reinterpret_cast<const unsigned char*>(kUtf8.c_str()));
        return kText;
    };
    for (const Case& rkCase : akCases)
    {
        rkEdit.SetTextString(fnString(rkCase.kSet));
        EXPECT_EQ(rkCase.kGivenBack, Utf8(pkField->GetText())) << rkCase.kSet;
    }

    // Typed at the last free place, the ligature fills it; what is given back
    // still stops at the maximum.
    rkEdit.SetTextString(fnString(kHamza + kHamza + kHamza));
    rkEdit.GetLabel()->SetIndexOfWidthList(3);
    rkEdit.DoChar(0xFEFA, GK_A, 0);
    // Three hamzas plus the expanded ligature would make 5 characters, but the text given back has
    // 4.
    EXPECT_EQ(4u, pkField->GetText().GetLength());
}

TEST_F(InputFieldTest, CaretBlinksEveryHalfSecondAndStopsWhenTheFocusGoes)
{
    CGUIEdit* pkEdit = MakeEdit("ab");
    pkEdit->SetFocussable(true);
    // The edit must be focusable before RequestFocus can succeed. Focus starts the caret blinking
    // with the caret shown.
    ASSERT_TRUE(pkEdit->RequestFocus());
    CGUIEditableText& rkText = *pkEdit->GetLabel();
    EXPECT_TRUE(rkText.IsCursorVisible());
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    // Redrawing first empties the invalidated list, so the single rectangle checked below comes
    // from the blink alone.
    m_pkGfx->RedrawGUI();
    // 499 ms leave the caret unchanged. The toggle happens at the 500th millisecond, and 500 ms
    // later the caret shows again.
    m_pkTimer->Advance(499);
    rkTimer.Process();
    EXPECT_TRUE(rkText.IsCursorVisible());
    m_pkTimer->Advance(1);
    rkTimer.Process();
    EXPECT_FALSE(rkText.IsCursorVisible());
    // Only the caret's rectangle is redrawn.
    const CGUIRect kCaret = rkText.GetCursorAbsRect();
    const Vok_TListDoubleLinked<CGUIRect>& rkRects = m_pkGfx->GetInvalidatedRectList();
    ASSERT_EQ(1u, rkRects.GetQuantity());
    EXPECT_EQ(kCaret.GetX1(), (*rkRects.GetBegin()).GetX1());
    EXPECT_EQ(kCaret.GetX2(), (*rkRects.GetBegin()).GetX2());
    m_pkTimer->Advance(500);
    rkTimer.Process();
    EXPECT_TRUE(rkText.IsCursorVisible());

    // Losing the focus with the reset flag stops blinking and homes the
    // caret; without it the caret stays and keeps blinking.
    rkText.SetIndexOfWidthList(2);
    pkEdit->SetResetCursorWhenFocusLost(false);
    // Handler().FocusLost() with the reset flag off leaves both the caret position and the blink
    // timer untouched.
    Handler().FocusLost();
    EXPECT_EQ(2u, rkText.GetIndexOfWidthList());
    EXPECT_TRUE(rkTimer.IsAnimating(pkEdit));
    pkEdit->SetResetCursorWhenFocusLost(true);
    // LoseFocus with the flag set homes the caret, stops the timer and hides the caret.
    pkEdit->LoseFocus();
    EXPECT_EQ(0u, rkText.GetIndexOfWidthList());
    EXPECT_FALSE(rkTimer.IsAnimating(pkEdit));
    EXPECT_FALSE(rkText.IsCursorVisible());
}

TEST_F(InputFieldTest, LongTextScrollsSoThatTheCaretStaysVisible)
{
    // 100 pixels of edit, 30 characters of 10 pixels.
    CGUIEdit* pkEdit = MakeEdit("abcdefghijklmnopqrstuvwxyz0123");
    CGUIEditableText& rkText = *pkEdit->GetLabel();
    // The text is 300 pixels wide in a 100-pixel edit. End scrolls the label left, so its relative
    // X turns negative, until the caret lies within x 100 to 200.
    pkEdit->DoKeyDown(GK_END, 0);
    const CGUIRect kCaret = rkText.GetCursorAbsRect();
    EXPECT_GE(kCaret.GetX1(), 100.0f);
    EXPECT_LE(kCaret.GetX2(), 200.0f);
    EXPECT_LT(rkText.GetRelXPos(), 0.0f);
    pkEdit->DoKeyDown(GK_HOME, 0);
    EXPECT_EQ(0.0f, rkText.GetRelXPos());
    // A press at the edit's right part lands on the caret under it.
    rkText.SetRelXPos(0.0f);
    pkEdit->SetFocussable(true);
    // At 34 pixels, the boundary at 30 is nearer than the one at 40, so the caret goes to index 3.
    EXPECT_TRUE(pkEdit->DoButtonDown(134.0f, 60.0f));
    EXPECT_EQ(3u, rkText.GetIndexOfWidthList());
    // Dragging to x 156 is 56 pixels into the text, nearest to the boundary at 60, index 6. The
    // selection 3..6 is "def".
    EXPECT_TRUE(pkEdit->DoDrag(0.0f, 0.0f, 156.0f, 60.0f));
    EXPECT_EQ("def", Utf8(rkText.GetSelectedText()));
}

TEST_F(InputFieldTest, FieldStartsEditingOnAPressAndEndsWhenTheFocusGoes)
{
    CGUIInputField* pkField = new CGUIInputField(m_pkRoot, 100, 100, 200, 40, "hello");
    CGUIObject* pkOther = new CGUIObject(m_pkRoot, 400, 100, 50, 50);
    pkOther->SetFocussable(true);
    m_pkRoot->UpdateInvalidation();
    NoteObserver kStarted;
    NoteObserver kFinished;
    NoteObserver kValues;
    pkField->AddInputStartedObserver(&kStarted);
    pkField->AddInputFinishedObserver(&kFinished);
    pkField->AddValueObserver(&kValues);
    pkField->SetValidator(new ShortValidator());
    CGUIEdit* pkEdit = pkField->GetEdit();
    ASSERT_NE(nullptr, pkEdit);
    // The edit is inset by 2 pixels on each side of the 200-pixel field: it starts at x 102 and is
    // 196 pixels wide.
    EXPECT_EQ(102.0f, pkEdit->GetAbsXPos());
    EXPECT_EQ(196.0f, pkEdit->GetWidth());
    // While the field is not being edited, the edit cannot take focus and lets presses through, so
    // they reach the field.
    EXPECT_FALSE(pkEdit->IsFocussable());
    EXPECT_TRUE(pkEdit->IsClickThrough());

    // The press at (150, 120) lies inside the field. It starts editing: the edit takes the focus,
    // stops letting presses through, and the started observer receives the current text.
    Click(150, 120);
    EXPECT_EQ(pkEdit, Handler().GetFocussedObject());
    EXPECT_TRUE(pkEdit->IsFocussable());
    EXPECT_FALSE(pkEdit->IsClickThrough());
    EXPECT_EQ(1, kStarted.Count());
    EXPECT_EQ("hello", Utf8(kStarted.LastValue().ToString()));

    // Moving focus to another object ends editing. The validator cuts "hello" to "he" before the
    // finished and value observers are told.
    ASSERT_TRUE(pkOther->RequestFocus());
    EXPECT_FALSE(pkEdit->IsFocussable());
    EXPECT_TRUE(pkEdit->IsClickThrough());
    EXPECT_EQ(1, kFinished.Count());
    EXPECT_EQ("he", Utf8(pkField->GetText())) << "the validator corrected the text";
    EXPECT_EQ("he", Utf8(kFinished.LastValue().ToString()));
    EXPECT_EQ("he", Utf8(kValues.LastValue().ToString()));
}

TEST_F(InputFieldTest, ActionKeyEndsEditingAndRunsTheCommandOnce)
{
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 100, 100, 200, 40, "x");
    m_pkRoot->UpdateInvalidation();
    int iRuns = 0;
    // CountingCmd adds one to iRuns each time it runs.
    pkField->SetActionCommand(CGUICommandPtr(new CountingCmd(iRuns)));
    ASSERT_TRUE(pkField->RequestFocus());
    EXPECT_EQ(pkField->GetEdit(), Handler().GetFocussedObject());
    // The command runs only when the command handler's queue is processed, so the count is checked
    // after Process(). Editing has already ended by then, and the edit is no longer focusable.
    Key(ET_KEYDOWN, GK_ACTION);
    CGUIComponentManager::GetInstance().GetCommandHandler().Process();
    EXPECT_EQ(1, iRuns);
    EXPECT_FALSE(pkField->GetEdit()->IsFocussable());
    EXPECT_NE(pkField->GetEdit(), Handler().GetFocussedObject());
}

TEST_F(InputFieldTest, ClipboardKeysCopyCutAndPaste)
{
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 100, 100, 200, 40, "abcd");
    m_pkRoot->UpdateInvalidation();
    ASSERT_TRUE(pkField->RequestFocus());
    CGUIEditableText& rkText = *pkField->GetLabel();
    // The selection 1..3 covers "bc". It is set again after the caret is placed at index 3.
    rkText.SetSelection(1, 3);
    rkText.SetIndexOfWidthList(3);
    rkText.SetSelection(1, 3);
    EXPECT_TRUE(pkField->DoKeyDown(GK_COPY, 0));
    EXPECT_EQ("bc", Utf8(CGUIComponentManager::GetInstance().GetClipboard().GetString()));
    // Cut removes "bc" and leaves "ad". The caret is set to 2, the end, before pasting.
    EXPECT_TRUE(pkField->DoKeyDown(GK_CUT, 0));
    EXPECT_EQ("ad", Utf8(pkField->GetText()));
    rkText.SetIndexOfWidthList(2);
    EXPECT_TRUE(pkField->DoKeyDown(GK_PASTE, 0));
    EXPECT_EQ("adbc", Utf8(pkField->GetText()));
    // SELECT_ALL selects the whole pasted text.
    EXPECT_TRUE(pkField->DoKeyDown(GK_SELECT_ALL, 0));
    EXPECT_EQ("adbc", Utf8(rkText.GetSelectedText()));
}

TEST_F(InputFieldTest, DataPoolValueIsCutAtTheMaximumAndKeepsTheCaretInside)
{
    CGUIBaseInputField* pkField = new CGUIBaseInputField(m_pkRoot, 100, 100, 200, 40, "abcdef");
    m_pkRoot->UpdateInvalidation();
    pkField->SetMaxLength(4);
    CGUIEditableText& rkText = *pkField->GetLabel();
    // The selection 2..6 and the caret lie beyond the 4 characters that SetValue leaves, so both
    // must be pulled back inside the new text.
    rkText.SetSelection(2, 6);
    NoteObserver kValues;
    pkField->AddValueObserver(&kValues);
    // "0123456789" is cut to "0123". The value observer hears about the change once.
    EXPECT_TRUE(pkField->SetValue(CGUIValue("0123456789")));
    EXPECT_EQ("0123", Utf8(pkField->GetText()));
    EXPECT_EQ(1, kValues.Count());
    EXPECT_LE(rkText.GetSelectionEndIndex(), rkText.GetLastCursorPos());
    EXPECT_LE(rkText.GetIndexOfWidthList(), rkText.GetLastCursorPos());
    pkField->SetValue(CGUIValue(""));
    EXPECT_EQ(0u, rkText.GetIndexOfWidthList());
    // Backspace on an empty text with the caret at 0 leaves it empty.
    pkField->GetEdit()->DoKeyDown(GK_BACKSPACE, 0);
    EXPECT_EQ("", Utf8(pkField->GetText()));
}

TEST_F(InputFieldTest, DrawingFollowsTheFieldsState)
{
    CGUIBaseInputField* pkBase = new CGUIBaseInputField(m_pkRoot, 10, 10, 100, 30, "");
    m_pkRoot->UpdateInvalidation();
    std::vector<std::string> aCalls = Draw(*pkBase);
    ASSERT_GE(aCalls.size(), 4u);
    // The base field draws an outer rectangle matching its bounds, 10,10 to 110,40. Entry 3 is
    // that rectangle inset by one pixel on each side.
    EXPECT_EQ("Color FF101010", aCalls[0]);
    EXPECT_EQ("FilledRect 10 10 110 40", aCalls[1]);
    EXPECT_EQ("FilledRect 11 11 109 39", aCalls[3]);

    // Registers images 5 and 6 at 30 by 30 pixels with the graphics stub, so the field can draw
    // them as nine-patches.
    m_pkGfx->AddImage(static_cast<ImageResource_t>(5), 30, 30);
    m_pkGfx->AddImage(static_cast<ImageResource_t>(6), 30, 30);
    CGUIInputField* pkField = new CGUIInputField(m_pkRoot, 10, 50, 100, 30, "");
    m_pkRoot->UpdateInvalidation();
    // The first image is drawn while the field is enabled, and the fourth once it is grayed out.
    pkField->SetImages(static_cast<ImageResource_t>(5), DUMMY_IMAGE, DUMMY_IMAGE, static_cast<ImageResource_t>(6));
    EXPECT_EQ(std::vector<std::string>({"NinePatch 5 10 50 110 80 10 10 10 10 255"}),
              Only(Draw(*pkField), "NinePatch"));
    pkField->SetGrayedOut(true);
    EXPECT_EQ(std::vector<std::string>({"NinePatch 6 10 50 110 80 10 10 10 10 255"}),
              Only(Draw(*pkField), "NinePatch"));
}

TEST_F(InputFieldTest, RecordsRoundTripInBothFormsAndAFieldWithoutEditGetsOne)
{
    CGUIInputField kField(m_pkRoot, 10, 10, 120, 30, "kept", CGUIEdit::AC_DIGITS, static_cast<ObjectHandle_t>(7));
    kField.SetMaxLength(9);
    kField.GetLabel()->SetPasswordMode(true);
    zvtest::XmlTextWriter kWriter;
    // The record holds the maximum length, the password mode and the accepted set, and must
    // contain a GUIEdit part.
    kField.WriteToStream(true);
    const std::string kRecord = kWriter.Text();
    EXPECT_NE(std::string::npos, kRecord.find("<GUIEdit>")) << kRecord;

    CGUIInputField kRead;
    // Reading starts at the first <ClassVersion> and so skips the text written before it.
    zvtest::ReadXmlText(kRecord.substr(kRecord.find("<ClassVersion>")), [&kRead]() { kRead.ReadFromStream(); });
    ASSERT_NE(nullptr, kRead.GetEdit());
    EXPECT_EQ("kept", Utf8(kRead.GetText()));
    EXPECT_EQ(CGUIEdit::AC_DIGITS, kRead.GetEdit()->GetAcceptedChars());
    EXPECT_EQ(9, kRead.GetEdit()->GetMaxLength());
    EXPECT_TRUE(kRead.GetLabel()->IsPasswordMode());
    // A field read from a record is not being edited, so its edit lets presses through again.
    EXPECT_TRUE(kRead.GetEdit()->IsClickThrough());

    // A base field record, version 2, whose composite holds no child.
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            // With zero children in its composite part, the read field has no edit from the stream
            // and builds one. For an 80 by 24 field, that edit sits at x 2 and is 76 by 20.
            rkB.ClassVersion(2).ClassVersion(1);
            ObjectRecord(rkB, 0, 0, 80, 24);
            rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
            NoCommand(rkB);
        },
        [this](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIBaseInputField kEmpty;
            fnRead([&kEmpty]() { kEmpty.ReadFromStream(); });
            ASSERT_NE(nullptr, kEmpty.GetEdit()) << m_kLog.All();
            EXPECT_EQ(2.0f, kEmpty.GetEdit()->GetRelXPos());
            EXPECT_EQ(76.0f, kEmpty.GetEdit()->GetWidth());
            EXPECT_EQ(20.0f, kEmpty.GetEdit()->GetHeight());
        });
}

TEST_F(InputFieldTest, EditWithoutAnEditableTextInItsRecordGetsAnEmptyOne)
{
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            // An edit record with no editable text. The accepted set, maximum length and reset
            // flag that follow must still be read.
            rkB.ClassVersion(5);
            ObjectRecord(rkB, 0, 0, 80, 24);
            NoText(rkB);
            rkB.CommentTag("GUIEdit").Int("AcceptedCharSet", 2).Int("MaxLength", 3);
            rkB.Bool("ResetCursorWhenFocusLost", false).CommentTag("/GUIEdit");
        },
        [this](const std::function<void(const std::function<void()>&)>& fnRead) {
            // Cleared for each form, so the warning from the first read cannot satisfy the check
            // on the second.
            m_kLog.Clear();
            CGUIEdit kEdit;
            fnRead([&kEdit]() { kEdit.ReadFromStream(); });
            ASSERT_NE(nullptr, kEdit.GetLabel());
            EXPECT_TRUE(m_kLog.Contains(
                "WARNING: CGUIEdit: Failed to load CGUIEditableText from Stream. Creating a default one. \n"))
                << m_kLog.All();
            EXPECT_EQ(3, kEdit.GetMaxLength());
            EXPECT_FALSE(kEdit.GetResetCursorWhenFocusLost());
            // The default label created after the warning takes input: '7' goes in under a maximum
            // of 3.
            kEdit.DoChar('7', GK_7, 0);
            EXPECT_EQ("7", Utf8(kEdit.GetLabel()->GetText()));
        });
}

// A dialog of two input fields, written and read back as a dialog file, then
// edited through keyboard and pointer events as a user would.
TEST_F(InputFieldTest, DialogWithInputFieldsIsEditedThroughKeyboardEvents)
{
    std::string kFile;
    {
        // The dialog and its fields live only in this block. They are destroyed before loading, so
        // the loaded objects are new ones found by their handles 2 and 3.
        CGUICompositeObject kDialog(nullptr, 0, 0, 400, 200, static_cast<ObjectHandle_t>(1));
        CGUIInputField* pkName = new CGUIInputField(&kDialog, 10, 10, 200, 30, "Name", CGUIEdit::AC_ALL,
                                                    static_cast<ObjectHandle_t>(2));
        CGUIInputField* pkPin = new CGUIInputField(&kDialog, 10, 60, 200, 30, "", CGUIEdit::AC_DIGITS,
                                                   static_cast<ObjectHandle_t>(3));
        pkName->SetBorderWidth(5);
        pkPin->SetMaxLength(4);
        zvtest::XmlTextWriter kWriter;
        kDialog.WriteToStream(true);
        kFile = "<Dialog>\n<FileVersion>1</FileVersion>\n" + kWriter.Text();
    }
    // The bytes get a trailing zero, but the file's size excludes it.
    std::vector<uint8_t> aBytes(kFile.begin(), kFile.end());
    aBytes.push_back(0);
    Vok_ROMFile kFileOverBytes(aBytes.data(), static_cast<Vok_UInt>(kFile.size()));
    CGUIObject* pkLoaded = nullptr;
    {
        // The XML reader exists only for the duration of the load.
        CGUIStreamReaderXML kReader;
        pkLoaded = Factories().LoadDialogFromFile(&kFileOverBytes);
    }
    ASSERT_NE(nullptr, pkLoaded) << m_kLog.All();
    m_pkRoot->AddObject(pkLoaded);
    m_pkRoot->UpdateInvalidation();
    CGUIBaseInputField* pkName =
        dynamic_cast<CGUIBaseInputField*>(pkLoaded->GetObjectByID(static_cast<ObjectHandle_t>(2), false));
    CGUIBaseInputField* pkPin =
        dynamic_cast<CGUIBaseInputField*>(pkLoaded->GetObjectByID(static_cast<ObjectHandle_t>(3), false));
    ASSERT_NE(nullptr, pkName);
    ASSERT_NE(nullptr, pkPin);
    EXPECT_EQ(5.0f, pkName->GetBorderWidthLeft());
    NoteObserver kFinished;
    pkPin->AddInputFinishedObserver(&kFinished);

    // A typed key starts editing with all selected: typing replaces the text.
    ASSERT_TRUE(pkName->RequestFocus());
    TypeKeys("Bob");
    EXPECT_EQ("Bob", Utf8(pkName->GetText()));
    // From the end of "Bob", two Lefts put the caret at 1. Backspace removes 'B', and typing "R"
    // gives "Rob".
    Press(GK_LEFT);
    Press(GK_LEFT);
    Press(GK_BACKSPACE);
    TypeKeys("R");
    EXPECT_EQ("Rob", Utf8(pkName->GetText()));
    // End and Left put the caret at 2. Shift+Home, sent as a key down alone, selects 0..2, "Ro",
    // and Delete leaves "b".
    Press(GK_END);
    Press(GK_LEFT, 0);
    Key(ET_KEYDOWN, GK_HOME, 0, CGUIEvent::GKM_SHIFT);
    Press(GK_DELETE);
    EXPECT_EQ("b", Utf8(pkName->GetText()));

    // A press into the second field moves the editing there.
    Click(100, 75);
    EXPECT_EQ(pkPin->GetEdit(), Handler().GetFocussedObject());
    // The AC_DIGITS set drops 'a', and the maximum of 4 drops '5'.
    TypeKeys("12a345");
    EXPECT_EQ("1234", Utf8(pkPin->GetText())) << "digits only, four at most";
    // The action key ends editing in the second field. Its finished observer gets "1234", and the
    // first field keeps "b".
    Press(GK_ACTION);
    EXPECT_EQ(1, kFinished.Count());
    EXPECT_EQ("1234", Utf8(kFinished.LastValue().ToString()));
    EXPECT_EQ("b", Utf8(pkName->GetText()));
}

} // namespace
