/*
 * Turns a click on an on-screen key into keyboard input for a dialog object. A click, or a press
 * that began on another object and is released on this key, calls HandleKey with the stored code.
 * HandleKey sends the code to the object named by the stored handle, or to the focussed object
 * when no handle is set. A few codes become key-down events and every other code is passed on as a
 * character. Only the key code is streamed; the target handle comes from the constructor alone.
 */
#include "GUIKeyboardBehaviour.h"

#include "GUI.h"
#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIEdit.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"

namespace
{
// Source name passed to the trace log with each warning from this file.
const char* const ckSourceFile = "framework/Source/Core/Behaviour/GUIKeyboardBehaviour";
} // namespace

CGUIKeyboardBehaviour::CGUIKeyboardBehaviour(unsigned int uiKeyCode, ObjectHandle_t eTargetObject)
    : CGUIBehaviourDecorator(nullptr), m_eTargetObject(eTargetObject), m_uiKeyCode(uiKeyCode)
{
    m_kXMLTag = "GUIKeyboardBehaviour";
}

bool CGUIKeyboardBehaviour::DoClick(const float&, const float&)
{
    HandleKey(m_uiKeyCode);
    return false;
}

bool CGUIKeyboardBehaviour::DoButtonUp(const float&, const float&)
{
    // A press that began on another key and ends on this one.
    if (CGUIComponentManager::GetInstance().GetEventHandler().GetPressedObject() != GetAssociatedObject())
    {
        HandleKey(m_uiKeyCode);
    }
    return false;
}

void CGUIKeyboardBehaviour::HandleKey(unsigned int uiKeyCode)
{
    CGUIObject* pkTarget = nullptr;
    // With a handle set, the lookup goes through the GUI root, which may not exist yet; in that
    // case no target is found and the warning below is logged.
    if (m_eTargetObject != NO_HANDLE)
    {
        pkTarget = CGUI::IsCreated() ? CGUI::GetInstance().GetObjectByID(m_eTargetObject, false) : nullptr;
    }
    else
    {
        // Without a handle the key follows focus, so one keyboard can serve several edit fields.
        pkTarget = CGUIComponentManager::GetInstance().GetEventHandler().GetFocussedObject();
    }
    if (pkTarget == nullptr)
    {
        // A missing target drops the key. When the focus path found nothing, the logged ID is the
        // value of NO_HANDLE.
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUIKeyboard::HandleKey: No target object found with ID ") +
                           Vok_String(static_cast<int>(m_eTargetObject)) + "\n",
                       ckSourceFile, Vok_String(__LINE__));
        return;
    }
    if (dynamic_cast<CGUIEdit*>(pkTarget) == nullptr)
    {
        // Any object may take keys; the warning only points at a likely
        // mistake in the dialog.
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUIKeyboard::HandleKey: Target object (ID: ") +
                           Vok_String(static_cast<int>(pkTarget->GetID())) + ") is not of type CGUIEdit \n",
                       ckSourceFile, Vok_String(__LINE__));
    }
    // Codes 8, 13 and 127 and the two arrow code points become key-down events with a zero second
    // argument. Any other code, say 65, goes to DoChar as a character with GK_NONE as its key.
    switch (uiKeyCode)
    {
    case 8:
        pkTarget->DoKeyDown(GK_BACKSPACE, 0);
        break;
    case 13:
        pkTarget->DoKeyDown(GK_ACTION, 0);
        break;
    case 127:
        pkTarget->DoKeyDown(GK_DELETE, 0);
        break;
    case 0x2190:
        pkTarget->DoKeyDown(GK_LEFT, 0);
        break;
    case 0x2192:
        pkTarget->DoKeyDown(GK_RIGHT, 0);
        break;
    default:
        pkTarget->DoChar(uiKeyCode, GK_NONE, 0);
        break;
    }
}

void CGUIKeyboardBehaviour::ReadFromStream()
{
    // The target handle is not in the stream, so a loaded behaviour keeps whatever handle the
    // constructor set.
    ReadStreamingHeader(KEYBOARD_BEHAVIOUR_CLASS_VERSION, 0);
    // Stored as hex text, matching WriteHex in WriteToStream.
    m_uiKeyCode = CGUIStreamReader::GetInstance().ReadHex("KeyCode");
}

void CGUIKeyboardBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_KEYBOARD, KEYBOARD_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteHex(m_uiKeyCode, "KeyCode");
    WriteStreamingFooter(bWriteClassID);
}
