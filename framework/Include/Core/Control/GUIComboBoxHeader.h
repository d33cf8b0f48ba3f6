// The header line of a combo box: an input field (child 0) showing the
// selected text and an open button (child 1) right of it.
#ifndef GUICOMBOBOXHEADER_H
#define GUICOMBOBOXHEADER_H

#include "GUICompositeObject.h"
#include "GUIImageResource.h"
#include "Vok_String.h"

class CGUIButton;
class CGUIEditableText;
class CGUIInputField;
class CGUIObserver;
class CGUIValidator;

class CGUIComboBoxHeader : public CGUICompositeObject
{
public:
    static constexpr unsigned COMBOBOXHEADER_CLASS_VERSION = 2;
    static constexpr unsigned COMBOBOXHEADER_CLASS_MIN_VERSION = 2;

    // No children: a record brings them.
    CGUIComboBoxHeader();
    CGUIComboBoxHeader(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const Vok_String& kText, const float& vButtonWidth,
                       const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIComboBoxHeader() override;

    // The input field's text, when there is a field.
    virtual void SetText(const Vok_String& kText);
    // The field takes the width left of the button.
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    // Forgets the field or the button when it goes.
    void RemoveObject(CGUIObject* pkObject) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // The field at (0, 0) left of a button of the given width, both of the
    // header's height. Throws CGUIException, with neither made, when the heap
    // cannot hold one.
    void Init(const float& vButtonWidth, const Vok_String& kText);
    // The text of the field's label; empty without one.
    Vok_String GetText() const;
    // The field's label, or null.
    CGUIEditableText* GetLabel() const;

    void AddInputStartedObserver(CGUIObserver* pkObserver);
    void RemoveInputStartedObserver(CGUIObserver* pkObserver);
    void AddInputFinishedObserver(CGUIObserver* pkObserver);
    void RemoveInputFinishedObserver(CGUIObserver* pkObserver);

    void SetButtonWidth(const float& vWidth);
    // A header that is not editable takes no focus into its field.
    void SetEditable(const bool& bEditable);
    CGUIButton* GetButton() const { return m_pButton; }
    CGUIInputField* GetInputField() const { return m_pEdit; }
    void SetInputFieldImages(const ImageResource_t& eNormal, const ImageResource_t& eHighlighted,
                             const ImageResource_t& eFocussed, const ImageResource_t& eGrayedOut);
    void SetButtonImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                         const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                         const ImageResource_t& eFocussed);
    void SetInputFieldBorderWidths(float vLeft, float vRight, float vTop, float vBottom);
    void SetLabel(const Vok_String& kText) { SetText(kText); }
    // The colour behind selected characters of the field's text; 0 without a
    // field.
    void SetSelectedTextColor(const unsigned int& uiColor);
    unsigned int GetSelectedTextColor() const;
    // The field owns the validator.
    void SetValidator(CGUIValidator* pkValidator);

private:
    CGUIComboBoxHeader(const CGUIComboBoxHeader&);
    CGUIComboBoxHeader& operator=(const CGUIComboBoxHeader&);

    CGUIInputField* m_pEdit;
    CGUIButton* m_pButton;
};

#endif
