/*
 * Builds a combo box header as a composite of two children: an input field on the left and a
 * button taking the remaining width on the right. The header keeps raw pointers to both parts, and
 * every method that forwards to a part checks its pointer for null first, so a header whose part
 * is missing or removed ignores text, color, image, observer and validator calls. Width changes
 * re-split the space: the button keeps its width and the field gets the rest. After streaming in,
 * the parts are found again by child position rather than created anew.
 */
#include "GUIComboBoxHeader.h"

#include <new>

#include "GUIButton.h"
#include "GUIControlClassID.h"
#include "GUIEditableText.h"
#include "GUIInputField.h"
#include "GUIJoinedChild.h"

// Creates no parts: both pointers stay null until ReadFromStream binds them to streamed children.
CGUIComboBoxHeader::CGUIComboBoxHeader() : CGUICompositeObject(), m_pEdit(nullptr), m_pButton(nullptr)
{
    // Runs after the base constructor's Init has set the composite's own tag, so the header's tag
    // replaces it; the other constructor keeps the same order.
    SetXMLTag("GUIComboBoxHeader");
}

CGUIComboBoxHeader::CGUIComboBoxHeader(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                       const float& vWidth, const float& vHeight, const Vok_String& kText,
                                       const float& vButtonWidth, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pEdit(nullptr), m_pButton(nullptr)
{
    Init(vButtonWidth, kText);
    SetXMLTag("GUIComboBoxHeader");
}

CGUIComboBoxHeader::~CGUIComboBoxHeader()
{
}

void CGUIComboBoxHeader::Init(const float& vButtonWidth, const Vok_String& kText)
{
    // Both parts or neither: a part that cannot be made takes the other one
    // made here with it, and the header throws.
    CGUIInputField* pkEdit = HeldChild(
        new (std::nothrow) CGUIInputField(this, 0.0f, 0.0f, GetWidth() - vButtonWidth, GetHeight(), kText), this);
    try
    {
        // The button starts where the field ends: a 200-wide header with a 24-wide button gets a
        // field 176 wide at x 0 and the button at x 176.
        m_pButton = HeldChild(new (std::nothrow) CGUIButton(this, pkEdit->GetRelXPos() + pkEdit->GetWidth(), 0.0f,
                                                            vButtonWidth, GetHeight(), Vok_String(), CGUICommandPtr()),
                              this);
    }
    catch (...)
    {
        delete pkEdit;
        throw;
    }
    // m_pEdit is set only once the button exists, so a throw leaves no member pointing at the
    // deleted field.
    m_pEdit = pkEdit;
}

void CGUIComboBoxHeader::SetText(const Vok_String& kText)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetText(kText);
    }
}

Vok_String CGUIComboBoxHeader::GetText() const
{
    // Reads through the field's label; with no field or no label the result is an empty string.
    const CGUIEditableText* pkLabel = GetLabel();
    return (pkLabel != nullptr) ? pkLabel->GetText() : Vok_String();
}

CGUIEditableText* CGUIComboBoxHeader::GetLabel() const
{
    return (m_pEdit != nullptr) ? m_pEdit->GetLabel() : nullptr;
}

void CGUIComboBoxHeader::SetSelectedTextColor(const unsigned int& uiColor)
{
    CGUIEditableText* pkLabel = GetLabel();
    if (pkLabel != nullptr)
    {
        pkLabel->SetSelectionColor(uiColor);
    }
}

unsigned int CGUIComboBoxHeader::GetSelectedTextColor() const
{
    // With no field or no label the color reads as 0.
    const CGUIEditableText* pkLabel = GetLabel();
    return (pkLabel != nullptr) ? pkLabel->GetSelectionColor() : 0u;
}

void CGUIComboBoxHeader::SetWidth(const float& vWidth)
{
    // A missing button counts as 0 wide, so the field takes the whole width. Example: 200 with a
    // 24-wide button gives a field 176 wide and the button at x 176. The parts are moved before
    // the base setter, which lays the children out again only when the width really changed.
    const float vButtonWidth = (m_pButton != nullptr) ? m_pButton->GetWidth() : 0.0f;
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetWidth(vWidth - vButtonWidth);
    }
    if (m_pButton != nullptr)
    {
        m_pButton->SetRelXPos(vWidth - vButtonWidth);
    }
    CGUICompositeObject::SetWidth(vWidth);
}

void CGUIComboBoxHeader::SetHeight(const float& vHeight)
{
    // Both parts always take the full header height.
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetHeight(vHeight);
    }
    if (m_pButton != nullptr)
    {
        m_pButton->SetHeight(vHeight);
    }
    CGUICompositeObject::SetHeight(vHeight);
}

void CGUIComboBoxHeader::RemoveObject(CGUIObject* pkObject)
{
    // Both pointers are cleared before the base detaches the child, so later calls find null and
    // skip that part instead of reaching an object the header no longer holds.
    if ((pkObject != nullptr) && (pkObject == m_pEdit))
    {
        m_pEdit = nullptr;
    }
    if ((pkObject != nullptr) && (pkObject == m_pButton))
    {
        m_pButton = nullptr;
    }
    CGUICompositeObject::RemoveObject(pkObject);
}

void CGUIComboBoxHeader::AddInputStartedObserver(CGUIObserver* pkObserver)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->AddInputStartedObserver(pkObserver);
    }
}

void CGUIComboBoxHeader::RemoveInputStartedObserver(CGUIObserver* pkObserver)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->RemoveInputStartedObserver(pkObserver);
    }
}

void CGUIComboBoxHeader::AddInputFinishedObserver(CGUIObserver* pkObserver)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->AddInputFinishedObserver(pkObserver);
    }
}

void CGUIComboBoxHeader::RemoveInputFinishedObserver(CGUIObserver* pkObserver)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->RemoveInputFinishedObserver(pkObserver);
    }
}

void CGUIComboBoxHeader::SetButtonWidth(const float& vWidth)
{
    if (m_pButton != nullptr)
    {
        m_pButton->SetWidth(vWidth);
    }
    // Re-splits with the unchanged header width: the base setter sees no change and runs no layout
    // pass, but the field is resized and the button moved. Example: header 200, button 24 changed
    // to 30 gives a field 170 wide and the button at x 170.
    SetWidth(GetWidth());
}

void CGUIComboBoxHeader::SetEditable(const bool& bEditable)
{
    if (m_pEdit != nullptr)
    {
        // Editing is switched on or off only through the field's focussability, passed for the
        // field and what it holds alike.
        m_pEdit->SetFocussable(bEditable, bEditable);
    }
}

void CGUIComboBoxHeader::SetInputFieldImages(const ImageResource_t& eNormal, const ImageResource_t& eHighlighted,
                                             const ImageResource_t& eFocussed, const ImageResource_t& eGrayedOut)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetImages(eNormal, eHighlighted, eFocussed, eGrayedOut);
    }
}

void CGUIComboBoxHeader::SetButtonImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                                         const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                                         const ImageResource_t& eFocussed)
{
    if (m_pButton != nullptr)
    {
        m_pButton->SetImages(eNormal, ePressed, eHighlighted, eGrayedOut, eFocussed);
    }
}

void CGUIComboBoxHeader::SetInputFieldBorderWidths(float vLeft, float vRight, float vTop, float vBottom)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetBorderWidths(vLeft, vRight, vTop, vBottom);
    }
}

void CGUIComboBoxHeader::SetValidator(CGUIValidator* pkValidator)
{
    if (m_pEdit != nullptr)
    {
        m_pEdit->SetValidator(pkValidator);
    }
}

void CGUIComboBoxHeader::ReadFromStream()
{
    ReadStreamingHeader(COMBOBOXHEADER_CLASS_VERSION, COMBOBOXHEADER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    // The parts are bound by position: child 0 must be the input field and child 1 the button, the
    // order Init creates them in; dynamic_cast leaves a pointer null when the stream put another
    // type there.
    m_pEdit = dynamic_cast<CGUIInputField*>(GetChild(0));
    m_pButton = dynamic_cast<CGUIButton*>(GetChild(1));
}

void CGUIComboBoxHeader::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_COMBOBOXHEADER, COMBOBOXHEADER_CLASS_VERSION);
    // The base writes its data without a class ID, since the header's own ID already opens the
    // record; ReadFromStream reads the same two layers in the same order.
    CGUICompositeObject::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
