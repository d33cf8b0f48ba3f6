/*
 * A framed text input control built around one child edit, inset by border widths that are derived
 * from the edit's own position and size. The edit stays unfocusable and click-through until
 * StartEditing gives it focus and selects its text; StartEditing is reached by a click inside the
 * edit, a key in the letter range or the field gaining focus. LoseFocus undoes that, runs the
 * owned validator and reports the final text to the input-finished subject and the value
 * observers. Text coming in through SetValue and going out through GetText is cut at the edit's
 * maximum length. Streaming stores the children and the action command, then finds the edit again
 * as child 0.
 */
#include "GUIBaseInputField.h"

#include <new>

#include "GUIClipboard.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIDataPool.h"
#include "GUIEditableText.h"
#include "GUIEventHandler.h"
#include "GUIFactoryManager.h"
#include "GUIJoinedChild.h"
#include "GUIStreamWriter.h"
#include "GUIValidator.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// The XML tag that both constructors give the control.
const char* const cpcBaseInputFieldTag = "GUIBaseInputField";
} // namespace

// This constructor makes no edit; a field built this way gets its edit when it is read from a
// stream, through AdoptEditFromChildren.
CGUIBaseInputField::CGUIBaseInputField()
    : CGUICompositeObject(), m_pkEdit(nullptr), m_pkActionCmd(), m_kInputStartedSubject(),
      m_kInputFinishedSubject(), m_pkValidator(nullptr)
{
    SetXMLTag(cpcBaseInputFieldTag);
    SetFocussable(true);
    SetDisabled(false);
}

CGUIBaseInputField::CGUIBaseInputField(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                       const float& vWidth, const float& vHeight, const Vok_String& kText,
                                       const CGUIEdit::AcceptedChars_t& eAcceptedChars, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pkEdit(nullptr), m_pkActionCmd(),
      m_kInputStartedSubject(), m_kInputFinishedSubject(), m_pkValidator(nullptr)
{
    SetXMLTag(cpcBaseInputFieldTag);
    SetDisabled(false);
    Init(kText, eAcceptedChars);
}

CGUIBaseInputField::~CGUIBaseInputField()
{
    // The edit is a child: the composite deletes it.
    m_pkEdit = nullptr;
    // The field owns its validator (see SetValidator), so it is deleted here. The edit is not,
    // since the composite owns it.
    delete m_pkValidator;
    m_pkValidator = nullptr;
    m_pkActionCmd = CGUICommandPtr();
}

// Clears the action command. The edit is inset 2 units on each side, so a 100x30 field gets an
// edit at (2,2) of 96x26. The edit starts unfocusable and click-through, so clicks reach the field
// until StartEditing hands the edit the focus.
void CGUIBaseInputField::Init(const Vok_String& kText, const CGUIEdit::AcceptedChars_t& eAcceptedChars)
{
    SetFocussable(true);
    m_pkActionCmd = CGUICommandPtr();
    // An edit that cannot be made is an exception.
    m_pkEdit = HeldChild(new (std::nothrow) CGUIEdit(this, 2.0f, 2.0f, GetWidth() - 4.0f, GetHeight() - 4.0f, kText,
                                                     eAcceptedChars, NO_HANDLE),
                         this);
    m_pkEdit->SetFocussable(false);
    m_pkEdit->SetClickThrough(true);
}

CGUIEditableText* CGUIBaseInputField::GetLabel() const
{
    return (m_pkEdit != nullptr) ? m_pkEdit->GetLabel() : nullptr;
}

Vok_String CGUIBaseInputField::GetText() const
{
    if (m_pkEdit == nullptr)
    {
        return Vok_String("");
    }
    // A ligature typed into the last free place fits the edit's string but
    // gives back two letters: what is given back stops at the maximum too.
    Vok_String kText = m_pkEdit->GetGivenBackText();
    // A negative maximum counts as 0 and yields empty text. With a maximum of 5, a given-back text
    // of 6 letters is cut to its first 5.
    const Vok_UInt uiMax = (m_pkEdit->GetMaxLength() < 0) ? 0 : static_cast<Vok_UInt>(m_pkEdit->GetMaxLength());
    if (kText.GetLength() > uiMax)
    {
        kText.CutString(uiMax, &kText, nullptr);
    }
    return kText;
}

void CGUIBaseInputField::SetText(const Vok_String& kText)
{
    // Text equal to the current text is not set again, so the edit is not rewritten for a value it
    // already shows.
    if ((m_pkEdit != nullptr) && (kText != GetText()))
    {
        m_pkEdit->SetTextString(kText);
    }
}

bool CGUIBaseInputField::SetValue(const CGUIValue& kValue)
{
    // A non-null label means m_pkEdit is non-null, since GetLabel goes through the edit; that is
    // what makes the m_pkEdit dereference below valid.
    CGUIEditableText* pkText = GetLabel();
    if (pkText != nullptr)
    {
        // The data pool's string is cut at the edit's maximum length, as
        // every other way into the edit is.
        Vok_String kString = kValue.ToString();
        const Vok_Int iMax = (m_pkEdit->GetMaxLength() < 0) ? 0 : m_pkEdit->GetMaxLength();
        if (kString.GetLength() > static_cast<Vok_UInt>(iMax))
        {
            kString.CutString(static_cast<Vok_UInt>(iMax), &kString, nullptr);
        }
        pkText->SetTextString(kString);
        m_pkEdit->EnsureCursorVisible();
    }
    // The area is redrawn and the observers are told even when there is no label, and the call
    // always reports success.
    InvalidateArea();
    NotifyValueObservers(kValue, 0, 0);
    return true;
}

// Takes ownership of pkValidator and deletes the one held before it. Passing the held validator
// again does nothing, so it is never deleted out from under the field. Passing null removes
// validation.
void CGUIBaseInputField::SetValidator(CGUIValidator* pkValidator)
{
    if (pkValidator != m_pkValidator)
    {
        delete m_pkValidator;
        m_pkValidator = pkValidator;
    }
}

void CGUIBaseInputField::SetMaxLength(Vok_Int iMaxLength)
{
    if (m_pkEdit != nullptr)
    {
        m_pkEdit->SetMaxLength(iMaxLength);
    }
}

void CGUIBaseInputField::SetAcceptedChars(CGUIEdit::AcceptedChars_t eAcceptedChars)
{
    if (m_pkEdit != nullptr)
    {
        m_pkEdit->SetAcceptedChars(eAcceptedChars);
    }
}

void CGUIBaseInputField::AddTextChangedObserver(CGUIObserver* pkObserver)
{
    if (m_pkEdit != nullptr)
    {
        m_pkEdit->AddTextChangedObserver(pkObserver);
    }
}

void CGUIBaseInputField::RemoveTextChangedObserver(CGUIObserver* pkObserver)
{
    if (m_pkEdit != nullptr)
    {
        m_pkEdit->RemoveTextChangedObserver(pkObserver);
    }
}

void CGUIBaseInputField::Validate()
{
    // Text the validator accepts is left untouched. Otherwise the validator's MakeValid rewrites a
    // copy, and the copy goes back through SetText.
    if ((m_pkValidator == nullptr) || m_pkValidator->IsValid(GetText()))
    {
        return;
    }
    Vok_String kText = GetText();
    m_pkValidator->MakeValid(kText);
    SetText(kText);
}

// Geometry

void CGUIBaseInputField::SetBorderWidths(float vLeft, float vRight, float vTop, float vBottom)
{
    if (m_pkEdit == nullptr)
    {
        return;
    }
    // The edit's position carries the left and top borders, and its size is the rest. For a
    // 100-wide field with left 2 and right 3, the edit sits at x 2 with width 95, and
    // GetBorderWidthRight reads back 100 - (2 + 95) = 3.
    m_pkEdit->SetRelXPos(vLeft);
    m_pkEdit->SetRelYPos(vTop);
    m_pkEdit->SetWidth(GetWidth() - (vRight + vLeft));
    m_pkEdit->SetHeight(GetHeight() - (vBottom + vTop));
}

float CGUIBaseInputField::GetBorderWidthLeft() const
{
    return (m_pkEdit != nullptr) ? m_pkEdit->GetRelXPos() : 0.0f;
}

float CGUIBaseInputField::GetBorderWidthTop() const
{
    return (m_pkEdit != nullptr) ? m_pkEdit->GetRelYPos() : 0.0f;
}

float CGUIBaseInputField::GetBorderWidthRight() const
{
    // The right border is whatever lies between the edit's right edge and the field's width; it is
    // not stored anywhere.
    return (m_pkEdit != nullptr) ? (GetWidth() - (m_pkEdit->GetRelXPos() + m_pkEdit->GetWidth())) : 0.0f;
}

float CGUIBaseInputField::GetBorderWidthBottom() const
{
    return (m_pkEdit != nullptr) ? (GetHeight() - (m_pkEdit->GetRelYPos() + m_pkEdit->GetHeight())) : 0.0f;
}

void CGUIBaseInputField::SetWidth(const float& vWidth)
{
    if (m_pkEdit != nullptr)
    {
        // The edit must be resized before the field. The borders are read from the old field
        // width: a 100-wide field with an edit at 2 of width 96 has a right border of 2, so
        // SetWidth(150) gives the edit 150 - 4 = 146. Resizing the field first would read a right
        // border of 52 and leave the edit at 96.
        m_pkEdit->SetWidth(vWidth - (GetBorderWidthLeft() + GetBorderWidthRight()));
    }
    CGUICompositeObject::SetWidth(vWidth);
}

void CGUIBaseInputField::SetHeight(const float& vHeight)
{
    if (m_pkEdit != nullptr)
    {
        // Same order as SetWidth, for the same reason: the top and bottom borders are measured
        // against the old height.
        m_pkEdit->SetHeight(vHeight - (GetBorderWidthTop() + GetBorderWidthBottom()));
    }
    CGUICompositeObject::SetHeight(vHeight);
}

void CGUIBaseInputField::RemoveObject(CGUIObject* pkObject)
{
    // Forgets the edit when it is removed, so every method that checks m_pkEdit then treats the
    // field as having none.
    if ((pkObject != nullptr) && (pkObject == m_pkEdit))
    {
        m_pkEdit = nullptr;
    }
    CGUICompositeObject::RemoveObject(pkObject);
}

// Editing

void CGUIBaseInputField::StartEditing()
{
    CGUIEventHandler& rkHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    // If the edit already has focus, editing is under way. Returning here keeps a second call from
    // selecting the text again and from notifying input-started twice.
    if ((m_pkEdit == nullptr) || (rkHandler.GetFocussedObject() == m_pkEdit))
    {
        return;
    }
    // While editing, the edit takes clicks and focus itself instead of passing them through to the
    // field.
    m_pkEdit->SetClickThrough(false);
    m_pkEdit->SetFocussable(true);
    m_pkEdit->RequestFocus();
    // Checked again because the focus request may have led to the edit being removed; RemoveObject
    // clears m_pkEdit.
    if (m_pkEdit == nullptr)
    {
        return;
    }
    m_pkEdit->GetLabel()->SelectAll();
    m_pkEdit->EnsureCursorVisible();
    // Observers of input-started receive the text as it stood when editing began.
    m_kInputStartedSubject.NotifyObservers(CGUIValue(GetText(), CGUIValue::VOK_STRING), this, 0, 0);
}

void CGUIBaseInputField::GetFocus()
{
    CGUIEventHandler& rkHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    // The field taking focus hands it on to its edit, but only when the edit has a label to select
    // in.
    if ((m_pkEdit != nullptr) && (rkHandler.GetFocussedObject() != m_pkEdit) && (m_pkEdit->GetLabel() != nullptr))
    {
        m_pkEdit->GetLabel()->SelectAll();
        StartEditing();
        InvalidateArea();
    }
}

bool CGUIBaseInputField::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    if (!IsFocussable() || (m_pkEdit == nullptr))
    {
        return false;
    }
    const CGUIRect kRect = m_pkEdit->GetAbsRect();
    // An edit with no area cannot be hit, so the press is left to others.
    if ((kRect.GetWidth() <= 0.0f) || (kRect.GetHeight() <= 0.0f))
    {
        return false;
    }
    // The bounds are half-open. For an edit spanning x 10 to 110, a press at 110 misses and one at
    // 109.9 starts editing.
    if ((vAbsX < kRect.GetX1()) || (vAbsX >= kRect.GetX2()) || (vAbsY < kRect.GetY1()) || (vAbsY >= kRect.GetY2()))
    {
        return false;
    }
    StartEditing();
    return true;
}

void CGUIBaseInputField::LoseFocus()
{
    CGUIEventHandler& rkHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    // Focus moving from the field to its own edit (as StartEditing causes) does not end editing.
    // Only focus going elsewhere does.
    if ((m_pkEdit == nullptr) || (rkHandler.GetFocussedObject() == m_pkEdit))
    {
        return;
    }
    m_pkEdit->SetFocussable(false);
    m_pkEdit->SetClickThrough(true);
    if (m_pkEdit->GetLabel() != nullptr)
    {
        m_pkEdit->GetLabel()->ResetSelection();
    }
    // Validation runs before the text is read, so both the input-finished subject and the value
    // observers get the corrected text.
    Validate();
    const Vok_String kText = GetText();
    m_kInputFinishedSubject.NotifyObservers(CGUIValue(kText, CGUIValue::VOK_STRING), this, 0, 0);
    NotifyValueObservers(CGUIValue(kText, CGUIValue::VOK_STRING), 0, 0);
    InvalidateArea();
}

bool CGUIBaseInputField::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int&)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    switch (eKeyIdentifier)
    {
    case GK_ACTION:
        // The action key is consumed even when no command is set.
        if (m_pkActionCmd)
        {
            rkManager.GetCommandHandler().Execute(m_pkActionCmd);
        }
        return true;
    case GK_DELETE:
        // Delete is reported as handled whenever there is an edit, without anything being done at
        // this level.
        return m_pkEdit != nullptr;
    case GK_SELECT_ALL:
        if (m_pkEdit != nullptr)
        {
            m_pkEdit->GetLabel()->SelectAll();
            m_pkEdit->InvalidateArea();
        }
        return m_pkEdit != nullptr;
    case GK_COPY:
        if (m_pkEdit != nullptr)
        {
            // Copy takes only the selection. Cut below also removes it from the edit, and paste
            // inserts the clipboard string at the edit's cursor.
            rkManager.GetClipboard().PutString(m_pkEdit->GetSelectedTextString());
        }
        return m_pkEdit != nullptr;
    case GK_PASTE:
        if (m_pkEdit != nullptr)
        {
            m_pkEdit->InsertTextString(rkManager.GetClipboard().GetString());
        }
        return m_pkEdit != nullptr;
    case GK_CUT:
        if (m_pkEdit != nullptr)
        {
            rkManager.GetClipboard().PutString(m_pkEdit->DeleteSelectedTextString());
        }
        return m_pkEdit != nullptr;
    default:
        break;
    }
    // Keys whose identifiers lie from GK_A to GK_DIVIDE start editing but return false, so the key
    // is not treated as consumed here.
    if ((eKeyIdentifier >= GK_A) && (eKeyIdentifier <= GK_DIVIDE))
    {
        StartEditing();
    }
    return false;
}

bool CGUIBaseInputField::DoKeyUp(const GUIKeyIdentifier_t&, const unsigned int&)
{
    // Every key release is consumed.
    return true;
}

bool CGUIBaseInputField::DoDraw()
{
    const CGUIRect kRect = GetAbsRect();
    CGfxWrap& rkGfxWrap = CGUIControlHelper::Gfx();
    // The outer fill is left as a 1-unit frame by the inner fill drawn on top of it. The frame
    // uses the highlight colour while the field is highlighted or focussed.
    CGUIControlHelper::SetColor((IsHighlighted() || IsFocussed()) ? GUI_PROP_DEFAULT_HIGHLIGHT_COLOR
                                                                  : GUI_PROP_DEFAULT_COLOR);
    rkGfxWrap.FilledRect(kRect);
    CGUIControlHelper::SetColor(IsGrayedOut() ? GUI_PROP_DEFAULT_BG_LIGHT_COLOR : GUI_PROP_DEFAULT_FOREGROUND_COLOR);
    rkGfxWrap.FilledRect(
        CGUIRect(kRect.GetX1() + 1.0f, kRect.GetY1() + 1.0f, kRect.GetX2() - 1.0f, kRect.GetY2() - 1.0f));
    return true;
}

// Streaming

void CGUIBaseInputField::AdoptEditFromChildren()
{
    // The stream must hold the edit as the first child. Any other kind of child 0 makes the cast
    // yield null, and the default edit is made below instead.
    m_pkEdit = dynamic_cast<CGUIEdit*>(GetChild(0));
    if (m_pkEdit != nullptr)
    {
        m_pkEdit->SetClickThrough(true);
        // A field tied to the data pool pulls its current value into the freshly read edit.
        if (DataPoolConnectorExists())
        {
            CGUIDataPool::GetUpdate(GetDataPoolConnector());
        }
        return;
    }
    // A record without an edit gets the default one; the action command
    // read with the record stays. An edit the heap cannot hold is left out.
    const CGUICommandPtr pkCommand = m_pkActionCmd;
    // Init clears m_pkActionCmd as well, which is why the command is saved before the call and put
    // back after it.
    try
    {
        Init(Vok_String(""), CGUIEdit::AC_ALL);
    }
    catch (const CGUIException&)
    {
    }
    m_pkActionCmd = pkCommand;
}

void CGUIBaseInputField::ReadFromStream()
{
    // The children are about to be rebuilt from the stream, so the old edit pointer must not
    // survive the read.
    m_pkEdit = nullptr;
    const unsigned int uiVersion = ReadStreamingHeader(BASEINPUTFIELD_CLASS_VERSION, BASEINPUTFIELD_CLASS_MIN_VERSION);
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // Records of version 1 or lower hold the command before the composite data; later ones hold it
    // after. WriteToStream always writes the later order.
    if (uiVersion <= 1)
    {
        m_pkActionCmd = rkFactories.LoadCommandFromStream();
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
        m_pkActionCmd = rkFactories.LoadCommandFromStream();
    }
    AdoptEditFromChildren();
}

void CGUIBaseInputField::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASEINPUTFIELD, BASEINPUTFIELD_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter::GetInstance().WriteCommandToFile(m_pkActionCmd);
    WriteStreamingFooter(bWriteClassID);
}
