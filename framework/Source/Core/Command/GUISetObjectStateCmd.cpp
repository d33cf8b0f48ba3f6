/*
 * Command that sets or toggles four states of one GUI object, looked up by handle when Do runs:
 * focussable, invisible, grayed out and disabled. ReadFromStream and WriteToStream share one fixed
 * field order. Do applies the states one at a time through a safe pointer and invalidates the
 * object's area once at the end.
 */
#include "GUISetObjectStateCmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"
#include "GUICompositeObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "SafeGUIObjectPtr.h"

CGUISetObjectStateCmd::CGUISetObjectStateCmd()
    : CGUICommand(0, 0, true), m_eTargetObject(NO_HANDLE), m_bToggle(false), m_bFocussable(false),
      m_bInvisible(false), m_bGrayedOut(false), m_bDisabled(false)
{
    m_kXMLTag = "GUISetObjectStateCmd";
}

CGUISetObjectStateCmd::CGUISetObjectStateCmd(ObjectHandle_t eTargetObject, bool bToggle, bool bFocussable,
                                             bool bInvisible, bool bGrayedOut, bool bDisabled)
    : CGUICommand(0, 0, true), m_eTargetObject(eTargetObject), m_bToggle(bToggle), m_bFocussable(bFocussable),
      m_bInvisible(bInvisible), m_bGrayedOut(bGrayedOut), m_bDisabled(bDisabled)
{
    m_kXMLTag = "GUISetObjectStateCmd";
}

void CGUISetObjectStateCmd::ReadFromStream()
{
    // The other commands pass 0 here; this one passes the current class version as the second
    // header argument as well.
    ReadStreamingHeader(SETOBJECTSTATE_CMD_CLASS_VERSION, SETOBJECTSTATE_CMD_CLASS_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eTargetObject = rkReader.ReadObjectID("TargetObjectID");
    m_bToggle = rkReader.ReadBool("Toggle");
    m_bFocussable = rkReader.ReadBool("Focussable");
    m_bInvisible = rkReader.ReadBool("Invisible");
    m_bGrayedOut = rkReader.ReadBool("GrayedOut");
    m_bDisabled = rkReader.ReadBool("Disabled");
    CGUICommand::ReadFromStream();
}

void CGUISetObjectStateCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_SETOBJECTSTATE, SETOBJECTSTATE_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObjectID");
    rkWriter.WriteBool(m_bToggle, "Toggle");
    rkWriter.WriteBool(m_bFocussable, "Focussable");
    rkWriter.WriteBool(m_bInvisible, "Invisible");
    rkWriter.WriteBool(m_bGrayedOut, "GrayedOut");
    rkWriter.WriteBool(m_bDisabled, "Disabled");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUISetObjectStateCmd::Do()
{
    // Without a target handle or a created GUI there is no object to look up.
    if ((m_eTargetObject == NO_HANDLE) || !CGUI::IsCreated())
    {
        return;
    }
    // A setter may end in code that deletes the object (a hide handler):
    // the command then stops without touching it again.
    const CSafeGUIObjectPtr kObject(CGUI::GetInstance().GetObjectByID(m_eTargetObject, false));
    if (kObject.get() == nullptr)
    {
        return;
    }
    // Checked once; the static_casts below rely on it to pick the composite setters, which receive
    // the new value twice.
    const bool bComposite = kObject->IsCompositeObject();
    // The index order matches the switch cases: 0 focussable, 1 invisible, 2 grayed out, 3
    // disabled.
    const bool abFlags[4] = {m_bFocussable, m_bInvisible, m_bGrayedOut, m_bDisabled};
    for (unsigned int uiState = 0; uiState < 4; ++uiState)
    {
        // Read again every round; a null here returns at once and skips both the remaining states
        // and the final invalidation.
        CGUIObject* pkObject = kObject.get();
        if (pkObject == nullptr)
        {
            return;
        }
        // In toggle mode a flag only selects a state to invert, so unset flags leave their state
        // alone; for example, Toggle with only Invisible set flips visibility and touches nothing
        // else.
        if (m_bToggle && !abFlags[uiState])
        {
            continue;
        }
        // Without toggle every state is set, false flags included: all flags false makes the
        // object non-focussable, visible, not grayed out and enabled.
        bool bValue = abFlags[uiState];
        switch (uiState)
        {
        case 0:
            // Toggle inverts the object's current state rather than copying the flag, so a
            // focussable object becomes non-focussable.
            bValue = m_bToggle ? !pkObject->IsFocussable() : bValue;
            if (bComposite)
            {
                static_cast<CGUICompositeObject*>(pkObject)->SetFocussable(bValue, bValue);
            }
            else
            {
                pkObject->SetFocussable(bValue);
            }
            break;
        case 1:
            bValue = m_bToggle ? !pkObject->IsInvisible() : bValue;
            if (bComposite)
            {
                static_cast<CGUICompositeObject*>(pkObject)->SetInvisible(bValue, bValue);
            }
            else
            {
                pkObject->SetInvisible(bValue);
            }
            break;
        case 2:
            bValue = m_bToggle ? !pkObject->IsGrayedOut() : bValue;
            if (bComposite)
            {
                static_cast<CGUICompositeObject*>(pkObject)->SetGrayedOut(bValue, bValue);
            }
            else
            {
                pkObject->SetGrayedOut(bValue);
            }
            break;
        default:
            bValue = m_bToggle ? !pkObject->IsDisabled() : bValue;
            if (bComposite)
            {
                static_cast<CGUICompositeObject*>(pkObject)->SetDisabled(bValue, bValue);
            }
            else
            {
                pkObject->SetDisabled(bValue);
            }
            break;
        }
    }
    // The object is redrawn once, after all four states, and only if the last setter left it
    // alive.
    if (kObject.get() != nullptr)
    {
        kObject->InvalidateArea();
    }
}
