/*
 * Implements a single-line text field that owns a CGUIEditableText. It turns characters, keys,
 * pointer presses, drags and double clicks into edits, caret moves and selections on that text.
 * Each edit that changes the string ends in ReportChange, which sends the string, or the password
 * in password mode, to the text-changed observers and, when connected, to the data pool. Input is
 * filtered by the accepted character set and capped at the maximum length. After changes,
 * EnsureCursorVisible scrolls the text sideways inside the field. The caret blinks through a timer
 * animation callback that is started on focus and removed on focus loss when the reset flag is
 * set, and on destruction. The field streams its text, character set, maximum length and reset
 * flag, and reads older layouts in a different order.
 */
#include "GUIEdit.h"

#include <new>

#include "ArabicUTFConverter.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIEditableText.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUILocalisationHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"

namespace
{

// Serves both as the object's XML tag and as the comment tag that wraps the field's own streamed
// members.
const char* const cpcEditTag = "GUIEdit";

// A logical-order string with every Arabic presentation form turned into its
// letter and a lam-alef ligature into the lam and the alef, in that order.
Vok_String LettersOf(const Vok_String& kLogical)
{
    const unsigned int uiLength = kLogical.GetLength();
    const unsigned short* pusText = kLogical.GetInternalUTF16();
    if ((uiLength == 0) || (pusText == nullptr))
    {
        return kLogical;
    }
    // Each unit becomes at most two, when a ligature is split, so twice the length plus a
    // terminator always suffices. For example, three ligatures give six units plus the 0.
    unsigned short* pusLetters = new (std::nothrow) unsigned short[2 * uiLength + 1];
    if (pusLetters == nullptr)
    {
        // Without memory the input string is returned unchanged.
        return kLogical;
    }
    unsigned int uiOut = 0;
    for (unsigned int i = 0; i < uiLength; ++i)
    {
        const unsigned short usUnit = pusText[i];
        const unsigned short* pusPair = ArabicUTFConverter::GetCombCode(usUnit);
        if (pusPair != nullptr)
        {
            pusLetters[uiOut++] = pusPair[0];
            pusLetters[uiOut++] = pusPair[1];
        }
        else
        {
            const unsigned short usLetter = ArabicUTFConverter::GetCode(usUnit);
            // GetCode returning 0 is treated as no mapping, so the unit is kept as it is.
            pusLetters[uiOut++] = (usLetter != 0) ? usLetter : usUnit;
        }
    }
    pusLetters[uiOut] = 0;
    const Vok_String kLetters(pusLetters, uiOut);
    delete[] pusLetters;
    return kLetters;
}

bool IsAsciiLetter(unsigned int uiCode)
{
    return ((uiCode >= 'a') && (uiCode <= 'z')) || ((uiCode >= 'A') && (uiCode <= 'Z'));
}

bool IsAsciiDigit(unsigned int uiCode)
{
    return (uiCode >= '0') && (uiCode <= '9');
}

bool IsAsciiSpace(unsigned int uiCode)
{
    // '\t' through '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    return (uiCode == ' ') || ((uiCode >= '\t') && (uiCode <= '\r'));
}

Vok_String OneCharacter(unsigned int uiCode)
{
    // Only the low 16 bits survive, so any code yields exactly one UTF-16 unit; 0x1F600 becomes
    // 0xF600.
    const unsigned short ausChar[2] = {static_cast<unsigned short>(uiCode & 0xFFFFu), 0};
    return Vok_String(ausChar, 1);
}

} // namespace

CGUIEdit::CGUIEdit()
    : CGUIObject(), m_pkText(nullptr), m_bPreviousCharacterWasIntermittent(false), m_eAcceptedChars(AC_ALL),
      m_kTextChangedSubject(), m_iMaxLength(ms_iUnlimitedLength), m_bResetCursorWhenFocusLost(true)
{
    // The failed-allocation count is taken before the text is allocated, so ThrowUnlessMadeWhole
    // can compare it after construction.
    const size_t tFailed = Vok_GetFailedAllocs();
    SetXMLTag(cpcEditTag);
    // With nothrow, a failed allocation leaves m_pkText null; Init and the rest of the class
    // accept a null text.
    m_pkText = new (std::nothrow) CGUIEditableText(this, Vok_String(""), 0.0f, 0.0f, 0.0f, false);
    Init();
    ThrowUnlessMadeWhole(tFailed, nullptr);
}

CGUIEdit::CGUIEdit(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, const Vok_String& kText, const AcceptedChars_t& eAcceptedChars,
                   const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pkText(nullptr),
      m_bPreviousCharacterWasIntermittent(false), m_eAcceptedChars(eAcceptedChars), m_kTextChangedSubject(),
      m_iMaxLength(ms_iUnlimitedLength), m_bResetCursorWhenFocusLost(true)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    SetXMLTag(cpcEditTag);
    m_pkText = new (std::nothrow) CGUIEditableText(this, kText, 0.0f, 0.0f, 0.0f, false);
    Init();
    ThrowUnlessMadeWhole(tFailed, pkParent);
}

CGUIEdit::CGUIEdit(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kText,
                   const AcceptedChars_t& eAcceptedChars, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, kRect, eID), m_pkText(nullptr), m_bPreviousCharacterWasIntermittent(false),
      m_eAcceptedChars(eAcceptedChars), m_kTextChangedSubject(), m_iMaxLength(ms_iUnlimitedLength),
      m_bResetCursorWhenFocusLost(true)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    SetXMLTag(cpcEditTag);
    m_pkText = new (std::nothrow) CGUIEditableText(this, kText, 0.0f, 0.0f, 0.0f, false);
    Init();
    ThrowUnlessMadeWhole(tFailed, pkParent);
}

// Throws when the failed-allocation count moved or the base constructor did not end up under the
// expected parent. The text is deleted first because a constructor that throws does not run this
// class's destructor.
void CGUIEdit::ThrowUnlessMadeWhole(size_t tFailed, const CGUICompositeObject* pkParent)
{
    if ((Vok_GetFailedAllocs() != tFailed) || (GetParent() != pkParent))
    {
        delete m_pkText;
        m_pkText = nullptr;
        throw CGUIException();
    }
}

CGUIEdit::~CGUIEdit()
{
    // The animation callback is removed before the text goes, so the timer cannot call DoAnimate
    // on this object afterwards; HasTimer guards against a manager without a timer.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
    delete m_pkText;
    m_pkText = nullptr;
}

void CGUIEdit::Init()
{
    if (m_pkText != nullptr)
    {
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        if (CGUIComponentManager::GetInstance().HasFntWrap())
        {
            // The text is measured only when a font wrapper exists; otherwise only the caret width
            // counts.
            m_pkText->GetRequiredOrgTextSpace(vWidth, vHeight);
        }
        // The caret after the last character is part of the text's width.
        vWidth += m_pkText->GetCursorWidth();
        m_pkText->SetAligned(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        m_pkText->SetTextHeight(GetHeight());
        // The text is at least as wide as the field. For example, field 100 with text 60 plus
        // caret 2 gives 100, while text 120 plus caret 2 gives 122, and that excess is what
        // EnsureCursorVisible scrolls.
        m_pkText->SetTextWidth((vWidth > GetWidth()) ? vWidth : GetWidth());
    }
    m_bPreviousCharacterWasIntermittent = false;
    // Every constructor ends here, so a new field always starts with an unlimited maximum length.
    m_iMaxLength = ms_iUnlimitedLength;
    SetStopFocus(true);
}

void CGUIEdit::SetLabel(CGUIEditableText* pkText)
{
    // A null or identical pointer is ignored, so the current text is never deleted while still in
    // use; otherwise the field takes ownership of pkText.
    if ((pkText == nullptr) || (pkText == m_pkText))
    {
        return;
    }
    delete m_pkText;
    m_pkText = pkText;
    m_pkText->SetContainingObject(this);
    InvalidateArea();
}

unsigned int CGUIEdit::TextLength() const
{
    // The length is taken as the last caret position, with 0 when there is no text.
    return (m_pkText != nullptr) ? m_pkText->GetLastCursorPos() : 0;
}

void CGUIEdit::ReportChange()
{
    if (m_pkText == nullptr)
    {
        return;
    }
    // Observers get the password in password mode, and the logical, typed-order string otherwise.
    const Vok_String kText = m_pkText->IsPasswordMode() ? m_pkText->GetPassword() : m_pkText->GetLogicalText();
    const CGUIValue kValue(kText, CGUIValue::VOK_STRING);
    // The text-changed observers are notified on each call, even when the string did not change;
    // the data pool only when a connector exists.
    m_kTextChangedSubject.NotifyObservers(kValue, GetParent(), 0, 0);
    if (DataPoolConnectorExists())
    {
        NotifyValueObservers(CGUIValue(kText, CGUIValue::VOK_STRING), 0, 0);
    }
}

// The string

void CGUIEdit::SetTextString(const Vok_String& kText)
{
    if (m_pkText == nullptr)
    {
        return;
    }
    Vok_String kCut(kText);
    // A negative maximum counts as 0, which empties the string.
    const Vok_UInt uiMax = (m_iMaxLength < 0) ? 0 : static_cast<Vok_UInt>(m_iMaxLength);
    if (kCut.GetLength() > uiMax)
    {
        kCut.CutString(uiMax, &kCut, nullptr);
    }
    m_pkText->SetTextString(kCut);
    // The given-back text can be longer than the string itself, for example when LettersOf splits
    // ligatures. So a string cut to the maximum may still produce too long a result.
    if (GetGivenBackText().GetLength() > uiMax)
    {
        // The longest start of the string whose given-back text fits (that
        // text grows with the string), found by halving.
        Vok_UInt uiFits = 0;
        Vok_UInt uiTooLong = kCut.GetLength();
        // uiFits always names a length whose given-back text fits and uiTooLong one whose text
        // does not. For example, maximum 4 with a 4-unit string giving back 5: try 2 fits, try 3
        // gives back 4 and fits, and the string is cut to 3.
        while (uiTooLong - uiFits > 1)
        {
            const Vok_UInt uiTry = uiFits + (uiTooLong - uiFits) / 2;
            Vok_String kTry;
            kCut.CutString(uiTry, &kTry, nullptr);
            m_pkText->SetTextString(kTry);
            if (GetGivenBackText().GetLength() > uiMax)
            {
                uiTooLong = uiTry;
            }
            else
            {
                uiFits = uiTry;
            }
        }
        kCut.CutString(uiFits, &kCut, nullptr);
        m_pkText->SetTextString(kCut);
    }
    // Observers are notified even when nothing was cut or changed.
    ReportChange();
    InvalidateArea();
}

void CGUIEdit::SetTextID(const TextResource_t& eTextID)
{
    // An unknown text ID leaves the field as it is.
    const Vok_String* pkText = CGUIComponentManager::GetInstance().GetLocalisationHandler().GetText(eTextID);
    if (pkText != nullptr)
    {
        SetTextString(*pkText);
    }
}

void CGUIEdit::InsertTextString(const Vok_String& kText)
{
    if (m_pkText == nullptr)
    {
        return;
    }
    // The selection is deleted first so that its characters free room under the maximum.
    m_pkText->DeleteSelection();
    const Vok_Int iMax = (m_iMaxLength < 0) ? 0 : m_iMaxLength;
    const Vok_UInt uiLength = TextLength();
    // For example, maximum 10 and length 7 leave room for 3, so only the first three characters of
    // kText are inserted; a full field inserts nothing but still reports a change.
    const Vok_UInt uiRoom = (uiLength < static_cast<Vok_UInt>(iMax)) ? (static_cast<Vok_UInt>(iMax) - uiLength) : 0;
    Vok_String kCut(kText);
    if (kCut.GetLength() > uiRoom)
    {
        kCut.CutString(uiRoom, &kCut, nullptr);
    }
    m_pkText->Insert(kCut);
    EnsureCursorVisible();
    ReportChange();
    InvalidateArea();
}

Vok_String CGUIEdit::GetGivenBackText() const
{
    if (m_pkText == nullptr)
    {
        return Vok_String("");
    }
    if (m_pkText->IsPasswordMode())
    {
        return m_pkText->GetPassword();
    }
    // Bidi text is given back as the logical string with presentation forms turned back into
    // letters, instead of the shown string.
    if (m_pkText->IsBidi())
    {
        // The string as it was typed: turning the shown string back would
        // reorder mixed runs.
        return LettersOf(m_pkText->GetLogicalText());
    }
    return m_pkText->GetText();
}

Vok_String CGUIEdit::GetSelectedTextString() const
{
    return (m_pkText != nullptr) ? m_pkText->GetSelectedText() : Vok_String("");
}

Vok_String CGUIEdit::DeleteSelectedTextString()
{
    if (m_pkText == nullptr)
    {
        return Vok_String("");
    }
    // The selected text is read before the deletion, so the removed string can be returned.
    const Vok_String kSelected = m_pkText->GetSelectedText();
    m_pkText->DeleteSelection();
    EnsureCursorVisible();
    ReportChange();
    InvalidateArea();
    return kSelected;
}

// Characters and keys

bool CGUIEdit::IsCharAllowed(unsigned int uiCode) const
{
    // The letter and digit sets are ASCII only, so accented or non-Latin characters pass only with
    // AC_ALL. Letters and alphanumerics also accept ASCII whitespace, while digits do not.
    switch (m_eAcceptedChars)
    {
    case AC_ALL:
        return true;
    case AC_LETTERS:
        return IsAsciiLetter(uiCode) || IsAsciiSpace(uiCode);
    case AC_DIGITS:
        return IsAsciiDigit(uiCode);
    case AC_ALPHANUMERIC:
        return IsAsciiLetter(uiCode) || IsAsciiDigit(uiCode) || IsAsciiSpace(uiCode);
    case AC_NONE:
    default:
        return false;
    }
}

bool CGUIEdit::DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int&)
{
    // Only the low 16 bits are used, and codes 0 to 31, the control characters, are never
    // inserted.
    const unsigned int uiCode = uiKey & 0xFFFFu;
    if ((m_pkText == nullptr) || (uiCode <= 31))
    {
        return false;
    }
    // An intermittent key bypasses the character filter.
    if (!IsCharAllowed(uiCode) && (eKeyIdentifier != GK_INTERMIT))
    {
        return false;
    }
    const Vok_Int iMax = (m_iMaxLength < 0) ? 0 : m_iMaxLength;
    // A full field accepts a character only when a selection exists, because the character
    // replaces it. For example, maximum 5 with length 5 and no selection rejects the character.
    if (!(TextLength() < static_cast<Vok_UInt>(iMax)) && !m_pkText->HasSelection())
    {
        return false;
    }
    if (m_pkText->HasSelection())
    {
        m_pkText->DeleteSelection();
    }
    const unsigned int uiCaret = m_pkText->GetIndexOfWidthList();
    // An intermittent character that follows another intermittent one first removes the character
    // before the caret. An ordinary character that follows an intermittent one does the same
    // before it is inserted.
    if (eKeyIdentifier == GK_INTERMIT)
    {
        if (m_bPreviousCharacterWasIntermittent && (uiCaret > 0))
        {
            m_pkText->RemoveString(uiCaret - 1, uiCaret);
        }
        m_bPreviousCharacterWasIntermittent = true;
    }
    else if (m_bPreviousCharacterWasIntermittent)
    {
        if (uiCaret > 0)
        {
            m_pkText->RemoveString(uiCaret - 1, uiCaret);
        }
        m_bPreviousCharacterWasIntermittent = false;
    }
    m_pkText->Insert(OneCharacter(uiCode));
    EnsureCursorVisible();
    ReportChange();
    InvalidateArea();
    // The result is false in every case, including after an insert.
    return false;
}

bool CGUIEdit::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers)
{
    if (m_pkText == nullptr)
    {
        return false;
    }
    const bool bShift = (uiModifiers & CGUIEvent::GKM_SHIFT) != 0;
    CGUIEditableText& rkText = *m_pkText;
    const unsigned int uiLength = TextLength();
    const unsigned int uiCaret = rkText.GetCursorPosition().m_uiCharIndex;
    const unsigned int uiSelStart = rkText.GetSelectionStart().m_uiCharIndex;
    const unsigned int uiSelEnd = rkText.GetSelectionEnd().m_uiCharIndex;
    const bool bSelection = rkText.HasSelection();
    bool bChanged = false;
    switch (eKeyIdentifier)
    {
    case GK_ACTION:
        SetFocussable(false);
        break;
    case GK_RIGHT:
    case GK_DOWN:
        if (!bSelection)
        {
            // Moves one step to the right, clamped at the end. For example, with length 4, caret 3
            // goes to 4 and caret 4 stays at 4.
            const unsigned int uiTarget = (uiCaret + 1 < uiLength) ? (uiCaret + 1) : uiLength;
            if (bShift)
            {
                rkText.ExtendSelection(uiTarget, 0);
            }
            else
            {
                rkText.SetCursorPosition(uiTarget, 0);
            }
        }
        else if (!bShift)
        {
            // Without Shift, an existing selection makes the caret jump to its end instead of
            // moving one step.
            rkText.SetIndexOfWidthList(rkText.GetSelectionEndIndex());
        }
        else
        {
            // With Shift, the selection grows or shrinks at whichever end holds the caret.
            const unsigned int uiFrom = (uiCaret == uiSelEnd) ? uiSelEnd : uiSelStart;
            const unsigned int uiTarget = (uiFrom + 1 < uiLength) ? (uiFrom + 1) : uiLength;
            rkText.ExtendSelection(uiTarget, 0);
        }
        StartCursorBlinking();
        break;
    case GK_LEFT:
    case GK_UP:
        if (!bSelection)
        {
            // Steps back from the selection start and stops at 0.
            const unsigned int uiTarget = (uiSelStart > 0) ? (uiSelStart - 1) : 0;
            if (bShift)
            {
                rkText.ExtendSelection(uiTarget, 0);
            }
            else
            {
                rkText.SetCursorPosition(uiTarget, 0);
            }
        }
        else if (!bShift)
        {
            const CGUIEditableText::CursorPos_t kStart = rkText.GetSelectionStart();
            rkText.SetCursorPosition(kStart.m_uiCharIndex, kStart.m_uiLineIndex);
        }
        else
        {
            // Mirrors the right-arrow case, moving whichever end holds the caret one step left.
            const unsigned int uiFrom = (uiCaret == uiSelStart) ? uiCaret : uiSelEnd;
            rkText.ExtendSelection((uiFrom > 0) ? (uiFrom - 1) : 0, 0);
        }
        StartCursorBlinking();
        break;
    case GK_HOME:
        if (bShift)
        {
            rkText.ExtendSelection(0, 0);
        }
        else
        {
            rkText.SetCursorPosition(0, 0);
        }
        break;
    case GK_END:
        // End on empty text does nothing.
        if (!rkText.GetText().IsEmpty())
        {
            if (bShift)
            {
                rkText.ExtendSelection(uiLength, 0);
            }
            else
            {
                rkText.SetCursorPosition(uiLength, 0);
            }
        }
        break;
    case GK_ESCAPE:
        if (bSelection)
        {
            rkText.ResetSelection();
        }
        break;
    case GK_DELETE:
        if (bSelection)
        {
            rkText.DeleteSelection();
            bChanged = true;
        }
        else if (uiCaret < uiLength)
        {
            // Delete removes the character after the caret and Backspace the one before it; at the
            // end or start of the text respectively, nothing happens.
            rkText.Delete(uiCaret, uiCaret + 1, 0, 0);
            bChanged = true;
        }
        break;
    case GK_BACKSPACE:
        if (bSelection)
        {
            rkText.DeleteSelection();
            bChanged = true;
        }
        else if (uiCaret > 0)
        {
            rkText.Delete(uiCaret - 1, uiCaret, 0, 0);
            bChanged = true;
        }
        break;
    default:
        break;
    }
    // Only edits notify observers; caret and selection moves just scroll and redraw.
    if (bChanged)
    {
        ReportChange();
    }
    EnsureCursorVisible();
    InvalidateArea();
    return false;
}

// Pointer

bool CGUIEdit::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    if (m_pkText == nullptr)
    {
        return false;
    }
    // The press is turned into coordinates relative to the field before the nearest caret position
    // is looked up.
    const CGUIEditableText::CursorPos_t kPos =
        m_pkText->GetBestCursorPosition(vAbsX - GetAbsXPos(), vAbsY - GetAbsYPos());
    EnsureCursorVisible();
    // A field that cannot take focus returns false without moving the caret, though it has already
    // been scrolled.
    if (!IsFocussable())
    {
        return false;
    }
    const CGUIEvent* pkEvent = CGUIComponentManager::GetInstance().GetEventHandler().GetCurrentEvent();
    // The handler receives no modifiers, so Shift is read from the event being handled;
    // Shift-click extends the selection.
    if ((pkEvent != nullptr) && ((pkEvent->GetModifiers() & CGUIEvent::GKM_SHIFT) != 0))
    {
        m_pkText->ExtendSelection(kPos.m_uiCharIndex, 0);
    }
    else
    {
        m_pkText->SetCursorPosition(kPos.m_uiCharIndex, 0);
    }
    StartCursorBlinking();
    EnsureCursorVisible();
    InvalidateArea();
    return true;
}

bool CGUIEdit::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    if (m_pkText == nullptr)
    {
        return false;
    }
    const CGUIEditableText::CursorPos_t kPos =
        m_pkText->GetBestCursorPosition(vAbsX - GetAbsXPos(), vAbsY - GetAbsYPos());
    // A focusable field turns dragging into a selection from the caret; otherwise the caret just
    // follows the pointer.
    if (IsFocussable())
    {
        m_pkText->ExtendSelection(kPos.m_uiCharIndex, 0);
    }
    else
    {
        m_pkText->SetCursorPosition(kPos.m_uiCharIndex, 0);
    }
    EnsureCursorVisible();
    InvalidateArea();
    return true;
}

bool CGUIEdit::DoDoubleClick(const float&, const float&)
{
    // Returns whether the field can take focus; only then is all the text selected.
    const bool bFocussable = IsFocussable();
    if (bFocussable && (m_pkText != nullptr))
    {
        m_pkText->SelectAll();
        EnsureCursorVisible();
        InvalidateArea();
    }
    return bFocussable;
}

void CGUIEdit::EnsureCursorVisible()
{
    if (m_pkText == nullptr)
    {
        return;
    }
    // For example, with the field at x 100, a drawn width of 200 and a caret width of 2, a caret
    // at 90 moves the text right by 100 - 90 + 2 = 12. A caret at 320 moves it left by 320 - 100 -
    // 200 + 2 = 22, leaving the caret at 298.
    const float vA = GetAbsXPos();
    const float vDrawnWidth = m_vWidthVisible;
    const float vWidth = GetWidth();
    const float vC = m_pkText->GetCursorWidth();
    const CGUIRect kCursor = m_pkText->GetCursorAbsRect();
    const float vLeft = kCursor.GetX1();
    if (vLeft < vA)
    {
        m_pkText->SetRelXPos(m_pkText->GetRelXPos() + (vA - vLeft + vC));
    }
    else if (vLeft > vA + vDrawnWidth)
    {
        m_pkText->SetRelXPos(m_pkText->GetRelXPos() - vLeft + vA + vDrawnWidth - vC);
    }
    const float vT = m_pkText->GetTextWidth();
    const float vRelX = m_pkText->GetRelXPos();
    // Text wider than the field whose right end has come inside it is aligned to the right edge.
    // For example, width 200, text 300 and x -150 give an end at 150, so x becomes -100.
    if ((vWidth < vT) && (vRelX + vT <= vWidth))
    {
        m_pkText->SetRelXPos(vWidth - vT);
        return;
    }
    // Text that fits the field, or that was pushed right of its origin, starts at 0.
    if ((vRelX > 0.0f) || (vT <= vWidth))
    {
        m_pkText->SetRelXPos(0.0f);
    }
}

// Focus and blinking

void CGUIEdit::StartCursorBlinking()
{
    if (m_pkText == nullptr)
    {
        return;
    }
    // The caret is shown at once. The callback is removed before it is added so repeated starts
    // never register it twice.
    m_pkText->SetCursorVisible(true);
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    rkTimer.RemoveAnimationCallback(this);
    rkTimer.AddAnimationCallback(ms_uiBlinkPeriod, this);
}

void CGUIEdit::StopCursorBlinking()
{
    if (m_pkText != nullptr)
    {
        m_pkText->SetCursorVisible(false);
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Unlike StartCursorBlinking, this checks HasTimer, so it does nothing to a missing timer.
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
}

void CGUIEdit::DoAnimate(const float&)
{
    if (m_pkText != nullptr)
    {
        // Showing or hiding the caret invalidates only its rectangle.
        m_pkText->ToggleCursor();
    }
}

void CGUIEdit::GetFocus()
{
    StartCursorBlinking();
}

void CGUIEdit::LoseFocus()
{
    if (m_pkText == nullptr)
    {
        return;
    }
    // The selection is always cleared. Only with the reset flag does the caret go back to the
    // start and stop blinking; without it, it keeps blinking where it was.
    m_pkText->ResetSelection();
    if (m_bResetCursorWhenFocusLost)
    {
        m_pkText->SetCursorPosition(0, 0);
        EnsureCursorVisible();
        StopCursorBlinking();
    }
    InvalidateArea();
}

// Geometry and drawing

void CGUIEdit::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    if (m_pkText != nullptr)
    {
        float vW = 0.0f;
        float vH = 0.0f;
        if (CGUIComponentManager::GetInstance().HasFntWrap())
        {
            // As in Init, the width needed by the text plus the caret is kept, but never below the
            // new field width.
            m_pkText->GetRequiredTextSpace(vW, vH);
        }
        vW += m_pkText->GetCursorWidth();
        m_pkText->SetTextWidth((vW > GetWidth()) ? vW : GetWidth());
    }
}

void CGUIEdit::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    if (m_pkText != nullptr)
    {
        m_pkText->SetTextHeight(GetHeight());
    }
}

bool CGUIEdit::DoDraw()
{
    if (m_pkText != nullptr)
    {
        // The return is true whether or not there is text to print.
        m_pkText->PrintText();
    }
    return true;
}

bool CGUIEdit::IsHighlightable() const
{
    return false;
}

// Streaming

void CGUIEdit::ReadText()
{
    // The old text is freed before loading. A loaded text that is not a CGUIEditableText is
    // deleted and replaced by an empty default one.
    delete m_pkText;
    m_pkText = nullptr;
    CGUIText* pkText = CGUIComponentManager::GetInstance().GetFactoryManager().LoadTextFromStream();
    m_pkText = dynamic_cast<CGUIEditableText*>(pkText);
    if (m_pkText == nullptr)
    {
        delete pkText;
        CGUITrace::Log("WARNING: ", "CGUIEdit: Failed to load CGUIEditableText from Stream. Creating a default one. \n",
                       "", "");
        // Without the memory the field goes on without its text.
        m_pkText = new (std::nothrow) CGUIEditableText(this, Vok_String(""), 0.0f, 0.0f, 0.0f, false);
    }
    if (m_pkText != nullptr)
    {
        // The text is always attached to this field, whether it came from the stream or is the
        // default.
        m_pkText->SetContainingObject(this);
    }
}

void CGUIEdit::ReadFromStream()
{
    const unsigned int uiVersion = ReadStreamingHeader(EDIT_CLASS_VERSION, EDIT_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // From version 4 on, the base object comes first, then the text, then the field's members,
    // wrapped in comment tags from version 5. Older streams hold the text, then the members, with
    // the reset flag only from version 3, and the base object last.
    if (uiVersion >= 4)
    {
        CGUIObject::ReadFromStream();
        ReadText();
        if (uiVersion >= 5)
        {
            rkReader.DeleteCommentTag(cpcEditTag);
        }
        // Only the low 8 bits of the stored value select the character set.
        m_eAcceptedChars = static_cast<AcceptedChars_t>(rkReader.ReadInt("AcceptedCharSet") & 0xFF);
        m_iMaxLength = rkReader.ReadInt("MaxLength");
        m_bResetCursorWhenFocusLost = rkReader.ReadBool("ResetCursorWhenFocusLost");
        if (uiVersion >= 5)
        {
            rkReader.DeleteCommentTag(Vok_String("/") + cpcEditTag);
        }
    }
    else
    {
        ReadText();
        m_eAcceptedChars = static_cast<AcceptedChars_t>(rkReader.ReadInt("AcceptedCharSet") & 0xFF);
        m_iMaxLength = rkReader.ReadInt("MaxLength");
        if (uiVersion >= 3)
        {
            m_bResetCursorWhenFocusLost = rkReader.ReadBool("ResetCursorWhenFocusLost");
        }
        CGUIObject::ReadFromStream();
    }
    // A string longer than the maximum is cut to it.
    const Vok_Int iMax = (m_iMaxLength < 0) ? 0 : m_iMaxLength;
    // The raw string is compared with the maximum, where a negative maximum counts as 0, and cut
    // to fit it.
    if (m_pkText->GetPassword().GetLength() > static_cast<Vok_UInt>(iMax))
    {
        Vok_String kCut(m_pkText->GetPassword());
        kCut.CutString(static_cast<Vok_UInt>(iMax), &kCut, nullptr);
        m_pkText->SetTextString(kCut);
    }
    // Text narrower than the field is stretched to the field's full rectangle at its origin.
    if (m_pkText->GetTextWidth() < GetWidth())
    {
        m_pkText->SetRelRect(CGUIRect(0.0f, 0.0f, GetWidth(), GetHeight()));
    }
}

void CGUIEdit::WriteToStream(bool bWriteClassID)
{
    // The write order matches the version 5 read path: header, base object, text, opening tag,
    // character set, maximum length, reset flag, closing tag and footer.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_EDIT, EDIT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteTextToFile(m_pkText);
    rkWriter.WriteCommentTag(cpcEditTag);
    rkWriter.WriteInt(static_cast<int>(m_eAcceptedChars), "AcceptedCharSet");
    rkWriter.WriteInt(m_iMaxLength, "MaxLength");
    rkWriter.WriteBool(m_bResetCursorWhenFocusLost, "ResetCursorWhenFocusLost");
    rkWriter.WriteCommentTag(Vok_String("/") + cpcEditTag);
    WriteStreamingFooter(bWriteClassID);
}
