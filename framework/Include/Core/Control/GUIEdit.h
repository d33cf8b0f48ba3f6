// Single-line text entry: a control that owns an editable text and turns key,
// character, press, drag and double-click events into edits of it. It filters
// characters by an accepted set and a maximum length, replaces provisional
// characters of multi-tap input, scrolls the text so that the caret stays
// visible, blinks the caret and reports every change of the string.
#ifndef GUIEDIT_H
#define GUIEDIT_H

#include "GUIObject.h"
#include "GUISubject.h"
#include "GUITextResource.h"
#include "Vok_String.h"

class CGUIEditableText;

class CGUIEdit : public CGUIObject
{
public:
    enum AcceptedChars_t : Vok_UByte
    {
        AC_ALL = 0,
        AC_LETTERS = 1,
        AC_DIGITS = 2,
        AC_ALPHANUMERIC = 3,
        AC_NONE = 4
    };

    static constexpr Vok_Int ms_iUnlimitedLength = 2147483647;
    static constexpr unsigned int ms_uiBlinkPeriod = 500;

    // The constructors throw CGUIException, with what they made given back,
    // when the heap refuses any allocation of the making (the parent's record
    // of the field among them).
    CGUIEdit();
    CGUIEdit(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
             const float& vHeight, const Vok_String& kText, const AcceptedChars_t& eAcceptedChars = AC_ALL,
             const ObjectHandle_t& eID = NO_HANDLE);
    CGUIEdit(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kText,
             const AcceptedChars_t& eAcceptedChars = AC_ALL, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIEdit() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    // A string longer than the maximum length is cut to it, and so far again
    // as its given-back text (below) needs to fit the maximum too; the change
    // is reported.
    virtual void SetTextString(const Vok_String& kText);
    // The localised string of the ID, kept as a string.
    virtual void SetTextID(const TextResource_t& eTextID);

    // Replaces the selection by the string at the caret, cut to what still
    // fits under the maximum length.
    void InsertTextString(const Vok_String& kText);
    Vok_String GetSelectedTextString() const;
    // The text as an input field gives it back: the password in password mode,
    // right-to-left text converted back from its shaped form (where a ligature
    // becomes its letters, so it may be longer), any other text as it is.
    Vok_String GetGivenBackText() const;
    Vok_String DeleteSelectedTextString();

    void SetMaxLength(Vok_Int iMaxLength) { m_iMaxLength = iMaxLength; }
    Vok_Int GetMaxLength() const { return m_iMaxLength; }
    void SetAcceptedChars(AcceptedChars_t eAcceptedChars) { m_eAcceptedChars = eAcceptedChars; }
    AcceptedChars_t GetAcceptedChars() const { return m_eAcceptedChars; }
    void SetResetCursorWhenFocusLost(bool bReset) { m_bResetCursorWhenFocusLost = bReset; }
    bool GetResetCursorWhenFocusLost() const { return m_bResetCursorWhenFocusLost; }
    CGUIEditableText* GetLabel() const { return m_pkText; }
    // Takes the text over (a null text is refused).
    void SetLabel(CGUIEditableText* pkText);
    void AddTextChangedObserver(CGUIObserver* pkObserver) { m_kTextChangedSubject.AddObserver(pkObserver); }
    void RemoveTextChangedObserver(CGUIObserver* pkObserver) { m_kTextChangedSubject.RemoveObserver(pkObserver); }

    bool IsCharAllowed(unsigned int uiCode) const;
    void StartCursorBlinking();
    void StopCursorBlinking();
    // Scrolls the text horizontally so that the caret is inside the edit.
    void EnsureCursorVisible();

protected:
    static constexpr Vok_UInt EDIT_CLASS_VERSION = 5;
    static constexpr Vok_UInt EDIT_CLASS_MIN_VERSION = 2;

    void Init();
    // For a constructor: throws CGUIException, with the text deleted, when the
    // heap refused an allocation since Vok_GetFailedAllocs() was tFailed or
    // the parent could not record the field.
    void ThrowUnlessMadeWhole(size_t tFailed, const CGUICompositeObject* pkParent);
    void ReportChange();
    void ReadText();
    unsigned int TextLength() const;

    CGUIEditableText* m_pkText;
    bool m_bPreviousCharacterWasIntermittent;
    AcceptedChars_t m_eAcceptedChars;
    CGUISubject m_kTextChangedSubject;
    Vok_Int m_iMaxLength;
    bool m_bResetCursorWhenFocusLost;
};

#endif
