/*
 * A button built from child objects, one for each look (standard, pressed, highlighted, grayed
 * out, focused), each referenced by handle. SetButtonState shows the child for the current state
 * and hides the other named ones. Mouse, focus and gray-out handlers pick the next state from the
 * object's own flags, and a click passes the attached command to the command handler. An optional
 * text label is created in Init or loaded from the stream, and DoDraw prints it.
 */
#include "GUIPrimitiveButton.h"

#include "GUIControlClassID.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIControlLabel.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIPrimitiveButton::CGUIPrimitiveButton()
    : CGUICompositeObject(), m_eButtonState(BUTTON_STATE_STANDARD), m_eBtnStandard(NO_HANDLE),
      m_eBtnPressed(NO_HANDLE), m_eBtnHighlighted(NO_HANDLE), m_eBtnGrayedOut(NO_HANDLE), m_eBtnFocused(NO_HANDLE),
      m_pkCommandObject(), m_pkLabel(nullptr)
{
    SetXMLTag("GUIPrimitiveButton");
    Init(Vok_String());
}

CGUIPrimitiveButton::~CGUIPrimitiveButton()
{
    CGUIControlLabel::Delete(m_pkLabel);
}

void CGUIPrimitiveButton::Init(const Vok_String& kLabel)
{
    CGUIControlLabel::Delete(m_pkLabel);
    // Any previous label is deleted first; an empty text leaves the button without one, which is
    // the case after the constructor's call.
    if (!kLabel.IsEmpty())
    {
        m_pkLabel = CGUIControlLabel::Create(this, kLabel, true);
    }
}

void CGUIPrimitiveButton::DeInit()
{
    // Clears the children and the label before a stream record loads new ones.
    RemoveAllChildren();
    CGUIControlLabel::Delete(m_pkLabel);
}

void CGUIPrimitiveButton::SetHandles(ObjectHandle_t eStandard, ObjectHandle_t ePressed,
                                     ObjectHandle_t eHighlighted, ObjectHandle_t eGrayedOut,
                                     ObjectHandle_t eFocused)
{
    m_eBtnStandard = eStandard;
    m_eBtnPressed = ePressed;
    m_eBtnHighlighted = eHighlighted;
    m_eBtnGrayedOut = eGrayedOut;
    m_eBtnFocused = eFocused;
}

void CGUIPrimitiveButton::GetHandles(ObjectHandle_t& reStandard, ObjectHandle_t& rePressed,
                                     ObjectHandle_t& reHighlighted, ObjectHandle_t& reGrayedOut,
                                     ObjectHandle_t& reFocused) const
{
    reStandard = m_eBtnStandard;
    rePressed = m_eBtnPressed;
    reHighlighted = m_eBtnHighlighted;
    reGrayedOut = m_eBtnGrayedOut;
    reFocused = m_eBtnFocused;
}

void CGUIPrimitiveButton::SetButtonState(ButtonState_t eState)
{
    // Values above BUTTON_STATE_FOCUSED fall back to the standard state.
    if (eState > BUTTON_STATE_FOCUSED)
    {
        eState = BUTTON_STATE_STANDARD;
    }
    m_eButtonState = eState;
    struct StateObject
    {
        ButtonState_t eState;
        ObjectHandle_t eHandle;
    };
    // Table order matters when two states share a handle, because the later entry wins. If
    // standard and focused name one object, it ends up hidden in the standard state: the focused
    // entry hides it after the standard entry showed it.
    const StateObject akStates[] = {
        {BUTTON_STATE_PRESSED, m_eBtnPressed},     {BUTTON_STATE_HIGHLIGHTED, m_eBtnHighlighted},
        {BUTTON_STATE_STANDARD, m_eBtnStandard},   {BUTTON_STATE_GRAYEDOUT, m_eBtnGrayedOut},
        {BUTTON_STATE_FOCUSED, m_eBtnFocused},
    };
    for (const StateObject& rkState : akStates)
    {
        // States without a handle are skipped, so no lookup runs for them.
        if (rkState.eHandle == NO_HANDLE)
        {
            continue;
        }
        CGUIObject* pkObject = GetObjectByID(rkState.eHandle, false);
        // The button itself is no state look.
        if ((pkObject != nullptr) && (pkObject != this))
        {
            pkObject->SetInvisible(rkState.eState != eState);
        }
    }
}

void CGUIPrimitiveButton::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(PRIMITIVEBUTTON_CLASS_VERSION, PRIMITIVEBUTTON_CLASS_VERSION);
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIPrimitiveButton");
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // The command and the label come before the five handles, matching the order in WriteToStream.
    m_pkCommandObject = rkFactories.LoadCommandFromStream();
    m_pkLabel = rkFactories.LoadTextFromStream();
    m_eBtnStandard = rkReader.ReadObjectID("Standard");
    m_eBtnPressed = rkReader.ReadObjectID("Pressed");
    m_eBtnHighlighted = rkReader.ReadObjectID("Highlighted");
    m_eBtnGrayedOut = rkReader.ReadObjectID("GrayedOut");
    m_eBtnFocused = rkReader.ReadObjectID("Focused");
    rkReader.DeleteCommentTag("/GUIPrimitiveButton");
    // The label is attached after the whole record is read; the first look depends on whether the
    // loaded object is grayed out.
    CGUIControlLabel::Adopt(m_pkLabel, this);
    SetButtonState(IsGrayedOut() ? BUTTON_STATE_GRAYEDOUT : BUTTON_STATE_STANDARD);
}

void CGUIPrimitiveButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_PRIMITIVE_BUTTON, PRIMITIVEBUTTON_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIPrimitiveButton");
    rkWriter.WriteCommandToFile(m_pkCommandObject);
    rkWriter.WriteTextToFile(m_pkLabel);
    rkWriter.WriteObjectID(m_eBtnStandard, "Standard");
    rkWriter.WriteObjectID(m_eBtnPressed, "Pressed");
    rkWriter.WriteObjectID(m_eBtnHighlighted, "Highlighted");
    rkWriter.WriteObjectID(m_eBtnGrayedOut, "GrayedOut");
    rkWriter.WriteObjectID(m_eBtnFocused, "Focused");
    rkWriter.WriteCommentTag("/GUIPrimitiveButton");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIPrimitiveButton::DoClick(const float&, const float&)
{
    // Without a command, a click does nothing.
    if (m_pkCommandObject)
    {
        CGUIComponentManager::GetInstance().GetCommandHandler().Execute(m_pkCommandObject);
    }
    return false;
}

bool CGUIPrimitiveButton::DoButtonDown(const float&, const float&)
{
    SetButtonState(BUTTON_STATE_PRESSED);
    return false;
}

bool CGUIPrimitiveButton::DoButtonUp(const float&, const float&)
{
    SetButtonState(IsHighlighted() ? BUTTON_STATE_HIGHLIGHTED : BUTTON_STATE_STANDARD);
    return false;
}

bool CGUIPrimitiveButton::DoDrag(const float&, const float&, const float&, const float&)
{
    return false;
}

bool CGUIPrimitiveButton::DoDragEnd(const float&, const float&)
{
    return false;
}

bool CGUIPrimitiveButton::DoMouseEnter(const float&, const float&)
{
    // Re-entering while pressed keeps the pressed look.
    SetButtonState(IsPressed() ? BUTTON_STATE_PRESSED : BUTTON_STATE_HIGHLIGHTED);
    return false;
}

bool CGUIPrimitiveButton::DoMouseLeave(const float&, const float&)
{
    // A focused button falls back to its focused look rather than the standard one.
    SetButtonState(IsFocussed() ? BUTTON_STATE_FOCUSED : BUTTON_STATE_STANDARD);
    return false;
}

bool CGUIPrimitiveButton::DoMouseMove(const float&, const float&)
{
    return false;
}

void CGUIPrimitiveButton::GetFocus()
{
    // Highlighting takes priority over focus.
    SetButtonState(IsHighlighted() ? BUTTON_STATE_HIGHLIGHTED : BUTTON_STATE_FOCUSED);
}

void CGUIPrimitiveButton::LoseFocus()
{
    // A grayed-out button keeps its look when focus leaves.
    if (m_eButtonState == BUTTON_STATE_GRAYEDOUT)
    {
        return;
    }
    SetButtonState(IsHighlighted() ? BUTTON_STATE_HIGHLIGHTED : BUTTON_STATE_STANDARD);
}

void CGUIPrimitiveButton::SetGrayedOut(const bool& bGrayOut)
{
    // The state is chosen before the base call. Graying out always wins; otherwise the order is
    // highlighted, then pressed, then focused, else standard.
    ButtonState_t eState = BUTTON_STATE_GRAYEDOUT;
    if (!bGrayOut)
    {
        if (IsHighlighted())
        {
            eState = BUTTON_STATE_HIGHLIGHTED;
        }
        else if (IsPressed())
        {
            eState = BUTTON_STATE_PRESSED;
        }
        else if (IsFocussed())
        {
            eState = BUTTON_STATE_FOCUSED;
        }
        else
        {
            eState = BUTTON_STATE_STANDARD;
        }
    }
    CGUICompositeObject::SetGrayedOut(bGrayOut);
    SetButtonState(eState);
}

bool CGUIPrimitiveButton::DoDraw()
{
    // Only the label is printed here; the state looks are child objects that SetButtonState shows
    // or hides.
    CGUIControlLabel::Print(m_pkLabel);
    return true;
}
