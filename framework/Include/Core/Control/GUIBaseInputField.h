// A composite that holds one edit control as its child and draws a framed
// background. It decides when editing starts (a press on the edit, the focus,
// a typed key) and ends (the focus going elsewhere), validates the result,
// runs an action command on the action key, offers the clipboard keys and
// tells observers when input starts and ends.
#ifndef GUIBASEINPUTFIELD_H
#define GUIBASEINPUTFIELD_H

#include "GUICommand.h"
#include "GUICompositeObject.h"
#include "GUIEdit.h"
#include "GUISubject.h"

class CGUIEditableText;
class CGUIValidator;

class CGUIBaseInputField : public CGUICompositeObject
{
public:
    CGUIBaseInputField();
    CGUIBaseInputField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const Vok_String& kText,
                       const CGUIEdit::AcceptedChars_t& eAcceptedChars = CGUIEdit::AC_ALL,
                       const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseInputField() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    // Shows the value's string; a string longer than the edit's maximum
    // length is cut to it.
    bool SetValue(const CGUIValue& kValue) override;
    using CGUICompositeObject::SetValue;
    void RemoveObject(CGUIObject* pkObject) override;
    virtual void SetText(const Vok_String& kText);
    virtual void StartEditing();

    // Makes the edit; throws CGUIException when the heap cannot hold it.
    void Init(const Vok_String& kText, const CGUIEdit::AcceptedChars_t& eAcceptedChars);
    CGUIEdit* GetEdit() const { return m_pkEdit; }
    CGUIEditableText* GetLabel() const;
    // The edit's string (in clear in password mode, in logical order when
    // right to left); empty without an edit.
    Vok_String GetText() const;
    void SetActionCommand(CGUICommandPtr pkCommand) { m_pkActionCmd = pkCommand; }
    CGUICommandPtr GetActionCommand() const { return m_pkActionCmd; }
    // The field owns the validator.
    void SetValidator(CGUIValidator* pkValidator);
    CGUIValidator* GetValidator() const { return m_pkValidator; }
    void SetMaxLength(Vok_Int iMaxLength);
    void SetAcceptedChars(CGUIEdit::AcceptedChars_t eAcceptedChars);
    void Validate();

    void SetBorderWidths(float vLeft, float vRight, float vTop, float vBottom);
    void SetBorderWidth(float vWidth) { SetBorderWidths(vWidth, vWidth, vWidth, vWidth); }
    float GetBorderWidthLeft() const;
    float GetBorderWidthRight() const;
    float GetBorderWidthTop() const;
    float GetBorderWidthBottom() const;

    void AddInputStartedObserver(CGUIObserver* pkObserver) { m_kInputStartedSubject.AddObserver(pkObserver); }
    void RemoveInputStartedObserver(CGUIObserver* pkObserver) { m_kInputStartedSubject.RemoveObserver(pkObserver); }
    void AddInputFinishedObserver(CGUIObserver* pkObserver) { m_kInputFinishedSubject.AddObserver(pkObserver); }
    void RemoveInputFinishedObserver(CGUIObserver* pkObserver)
    {
        m_kInputFinishedSubject.RemoveObserver(pkObserver);
    }
    void AddTextChangedObserver(CGUIObserver* pkObserver);
    void RemoveTextChangedObserver(CGUIObserver* pkObserver);

protected:
    static constexpr Vok_UInt BASEINPUTFIELD_CLASS_VERSION = 2;
    static constexpr Vok_UInt BASEINPUTFIELD_CLASS_MIN_VERSION = 0;

    void AdoptEditFromChildren();

    CGUIEdit* m_pkEdit;
    CGUICommandPtr m_pkActionCmd;
    CGUISubject m_kInputStartedSubject;
    CGUISubject m_kInputFinishedSubject;
    CGUIValidator* m_pkValidator;
};

#endif
