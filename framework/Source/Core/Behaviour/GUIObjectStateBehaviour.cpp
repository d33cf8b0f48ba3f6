/*
 * Three behaviours that act on another object in the dialog when clicked. One sets or toggles four
 * state flags, one moves, resizes or fades an object, and one shows a single child of a container
 * and hides the rest. Each stores only handles and values, and resolves the handle through the GUI
 * root at click time, so an object rebuilt with the same ID is found again. The click handlers
 * hold the target through CSafeGUIObjectPtr and check it again between steps, because a setter's
 * handlers may delete the target or the behaviour itself. Each type writes its fields in the order
 * it reads them.
 */
#include "GUIObjectStateBehaviour.h"

#include "GUI.h"
#include "GUIBehaviourClassID.h"
#include "GUICompositeObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "SafeGUIObjectPtr.h"

namespace
{
// Gives null for NO_HANDLE or when no GUI root exists, so a click with an unset handle or before
// the GUI is built does nothing.
CGUIObject* FindInTree(ObjectHandle_t eID)
{
    if ((eID == NO_HANDLE) || !CGUI::IsCreated())
    {
        return nullptr;
    }
    return CGUI::GetInstance().GetObjectByID(eID, false);
}

// One of the four states, on a composite together with its descendants.
void SetState(CGUIObject* pkObject, unsigned int uiState, bool bValue)
{
    // States are numbered 0 focussable, 1 invisible, 2 grayed out, and any other value means
    // disabled. GetState uses the same numbering.
    if (pkObject->IsCompositeObject())
    {
        CGUICompositeObject* pkComposite = static_cast<CGUICompositeObject*>(pkObject);
        switch (uiState)
        {
        case 0:
            pkComposite->SetFocussable(bValue, bValue);
            break;
        case 1:
            pkComposite->SetInvisible(bValue, bValue);
            break;
        case 2:
            pkComposite->SetGrayedOut(bValue, bValue);
            break;
        default:
            pkComposite->SetDisabled(bValue, bValue);
            break;
        }
        return;
    }
    // A plain object sets only its own flag, with no second argument.
    switch (uiState)
    {
    case 0:
        pkObject->SetFocussable(bValue);
        break;
    case 1:
        pkObject->SetInvisible(bValue);
        break;
    case 2:
        pkObject->SetGrayedOut(bValue);
        break;
    default:
        pkObject->SetDisabled(bValue);
        break;
    }
}

// Toggle mode reads through this and writes through SetState, so both must keep the same
// numbering.
bool GetState(const CGUIObject* pkObject, unsigned int uiState)
{
    switch (uiState)
    {
    case 0:
        return pkObject->IsFocussable();
    case 1:
        return pkObject->IsInvisible();
    case 2:
        return pkObject->IsGrayedOut();
    default:
        return pkObject->IsDisabled();
    }
}
} // namespace

// No target, set mode and every flag false: a click does nothing until fields are streamed in.
CGUIObjectStateBehaviour::CGUIObjectStateBehaviour()
    : CGUIObjectStateBehaviour(NO_HANDLE, false, false, false, false, false)
{
}

CGUIObjectStateBehaviour::CGUIObjectStateBehaviour(ObjectHandle_t eObjID, bool bToggle, bool bFocusable,
                                                   bool bInvisible, bool bGrayedOut, bool bDisabled)
    : CGUIBehaviourDecorator(nullptr), m_eObjID(eObjID), m_bToggle(bToggle), m_bFocusable(bFocusable),
      m_bInvisible(bInvisible), m_bGrayedOut(bGrayedOut), m_bDisabled(bDisabled)
{
    m_kXMLTag = "GUIObjectStateBehaviour";
}

bool CGUIObjectStateBehaviour::DoClick(const float&, const float&)
{
    // The safe pointer turns null if the object is destroyed, which the loop checks before each
    // state.
    const CSafeGUIObjectPtr kObject(FindInTree(m_eObjID));
    // Copied first, so the loop never reads members of a behaviour that a handler may have
    // deleted.
    const bool abFlags[4] = {m_bFocusable, m_bInvisible, m_bGrayedOut, m_bDisabled};
    const bool bToggle = m_bToggle;
    for (unsigned int uiState = 0; uiState < 4; ++uiState)
    {
        // A hide handler may delete the object, and this behaviour with it.
        CGUIObject* pkObject = kObject.get();
        if (pkObject == nullptr)
        {
            break;
        }
        // Toggle mode flips only the states whose flag is set. Flags {false, true, false, false}
        // flip visibility alone. Set mode writes all four, so a false flag clears its state.
        if (bToggle)
        {
            if (abFlags[uiState])
            {
                SetState(pkObject, uiState, !GetState(pkObject, uiState));
            }
        }
        else
        {
            SetState(pkObject, uiState, abFlags[uiState]);
        }
    }
    return false;
}

void CGUIObjectStateBehaviour::ReadFromStream()
{
    // Version 2 added the toggle flag. Older records have none and load in set mode.
    const unsigned uiVersion = ReadStreamingHeader(OBJECTSTATE_BEHAVIOUR_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eObjID = rkReader.ReadObjectID("ObjectID");
    if (uiVersion >= 2)
    {
        m_bToggle = rkReader.ReadBool("Toggle");
        m_bFocusable = rkReader.ReadBool("Focussable");
    }
    else
    {
        m_bToggle = false;
        // Older records use this differently spelled tag, so it is read here to keep them
        // loadable.
        m_bFocusable = rkReader.ReadBool("Foccusable");
    }
    m_bInvisible = rkReader.ReadBool("Invisible");
    m_bGrayedOut = rkReader.ReadBool("GrayedOut");
    m_bDisabled = rkReader.ReadBool("Disabled");
}

void CGUIObjectStateBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_OBJECT_STATE,
                         OBJECTSTATE_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eObjID, "ObjectID");
    // Writes Toggle and the newer tag spelling, matching the version-2 branch of ReadFromStream.
    rkWriter.WriteBool(m_bToggle, "Toggle");
    rkWriter.WriteBool(m_bFocusable, "Focussable");
    rkWriter.WriteBool(m_bInvisible, "Invisible");
    rkWriter.WriteBool(m_bGrayedOut, "GrayedOut");
    rkWriter.WriteBool(m_bDisabled, "Disabled");
    WriteStreamingFooter(bWriteClassID);
}

// All three changes start inactive, so a click does nothing until loaded fields turn one on.
CGUIObjectVisualsBehaviour::CGUIObjectVisualsBehaviour()
    : CGUIBehaviourDecorator(nullptr), m_eTargetObject(NO_HANDLE), m_bChangePosition(false), m_vTargetX(0.0f),
      m_vTargetY(0.0f), m_bChangeSize(false), m_vTargetWidth(0.0f), m_vTargetHeight(0.0f), m_bChangeAlpha(false),
      m_ubTargetAlpha(0)
{
    // The element name is the object-state behaviour's.
    m_kXMLTag = "GUIObjectStateBehaviour";
}

bool CGUIObjectVisualsBehaviour::DoClick(const float&, const float&)
{
    const CSafeGUIObjectPtr kObject(FindInTree(m_eTargetObject));
    // Copies: a setter's side effects may delete this behaviour.
    const bool bChangePosition = m_bChangePosition;
    const bool bChangeSize = m_bChangeSize;
    const bool bChangeAlpha = m_bChangeAlpha;
    const float vX = m_vTargetX;
    const float vY = m_vTargetY;
    const float vWidth = m_vTargetWidth;
    const float vHeight = m_vTargetHeight;
    const unsigned char ubAlpha = m_ubTargetAlpha;
    // Position, size and alpha are applied in that order, each only if its flag is set. The safe
    // pointer is checked again before the following calls, since a setter may remove the target.
    if ((kObject.get() != nullptr) && bChangePosition)
    {
        kObject->SetRelXPos(vX);
        if (kObject.get() != nullptr)
        {
            kObject->SetRelYPos(vY);
        }
        if (kObject.get() != nullptr)
        {
            // The area is invalidated once, after both coordinates are set.
            kObject->InvalidateArea();
        }
    }
    if ((kObject.get() != nullptr) && bChangeSize)
    {
        kObject->SetWidth(vWidth);
        if (kObject.get() != nullptr)
        {
            kObject->SetHeight(vHeight);
        }
        if (kObject.get() != nullptr)
        {
            // The same single invalidation follows both size values.
            kObject->InvalidateArea();
        }
    }
    if ((kObject.get() != nullptr) && bChangeAlpha)
    {
        kObject->SetAlpha(ubAlpha);
        kObject->InvalidateArea();
    }
    return false;
}

void CGUIObjectVisualsBehaviour::ReadFromStream()
{
    ReadStreamingHeader(OBJECTVISUALS_BEHAVIOUR_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The comment tags around each group are consumed in the order WriteToStream writes them. All
    // three groups use the tag name Active, so only their order tells them apart.
    m_eTargetObject = rkReader.ReadObjectID("TargetObjectID");
    rkReader.DeleteCommentTag("Position");
    m_bChangePosition = rkReader.ReadBool("Active");
    m_vTargetX = rkReader.ReadFloat("TargetX");
    m_vTargetY = rkReader.ReadFloat("TargetY");
    rkReader.DeleteCommentTag("/Position");
    rkReader.DeleteCommentTag("Size");
    m_bChangeSize = rkReader.ReadBool("Active");
    m_vTargetWidth = rkReader.ReadFloat("TargetWidth");
    m_vTargetHeight = rkReader.ReadFloat("TargetHeight");
    rkReader.DeleteCommentTag("/Size");
    rkReader.DeleteCommentTag("Alpha");
    m_bChangeAlpha = rkReader.ReadBool("Active");
    m_ubTargetAlpha = rkReader.ReadUByte("TargetAlpha");
    rkReader.DeleteCommentTag("/Alpha");
}

void CGUIObjectVisualsBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_OBJECT_VISUALS,
                         OBJECTVISUALS_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObjectID");
    rkWriter.WriteCommentTag("Position");
    rkWriter.WriteBool(m_bChangePosition, "Active");
    rkWriter.WriteFloat(m_vTargetX, "TargetX");
    rkWriter.WriteFloat(m_vTargetY, "TargetY");
    rkWriter.WriteCommentTag("/Position");
    rkWriter.WriteCommentTag("Size");
    rkWriter.WriteBool(m_bChangeSize, "Active");
    rkWriter.WriteFloat(m_vTargetWidth, "TargetWidth");
    rkWriter.WriteFloat(m_vTargetHeight, "TargetHeight");
    rkWriter.WriteCommentTag("/Size");
    rkWriter.WriteCommentTag("Alpha");
    rkWriter.WriteBool(m_bChangeAlpha, "Active");
    rkWriter.WriteUByte(m_ubTargetAlpha, "TargetAlpha");
    rkWriter.WriteCommentTag("/Alpha");
    WriteStreamingFooter(bWriteClassID);
}

// Both handles start unset, so DoClick returns at once.
CGUITabSwitchBehaviour::CGUITabSwitchBehaviour() : CGUITabSwitchBehaviour(NO_HANDLE, NO_HANDLE)
{
}

CGUITabSwitchBehaviour::CGUITabSwitchBehaviour(ObjectHandle_t eContainer, ObjectHandle_t eTargetObject)
    : CGUIBehaviourDecorator(nullptr), m_eContainer(eContainer), m_eTargetObject(eTargetObject)
{
    m_kXMLTag = "GUITabSwitchBehaviour";
}

bool CGUITabSwitchBehaviour::DoClick(const float&, const float&)
{
    if ((m_eContainer == NO_HANDLE) || (m_eTargetObject == NO_HANDLE))
    {
        return false;
    }
    // Handles are resolved at each click, and a container that is not composite does nothing.
    CGUIObject* pkContainer = FindInTree(m_eContainer);
    if ((pkContainer == nullptr) || !pkContainer->IsCompositeObject())
    {
        return false;
    }
    // The target ID is copied because hiding a child may delete this behaviour.
    const ObjectHandle_t eTarget = m_eTargetObject;
    const CSafeGUIObjectPtr kContainer(pkContainer);
    for (unsigned int i = 0;; ++i)
    {
        // The container and the child count are fetched again on every pass, since a visibility
        // handler may delete the container or change its children.
        CGUICompositeObject* pkComposite = static_cast<CGUICompositeObject*>(kContainer.get());
        if ((pkComposite == nullptr) || (i >= pkComposite->GetNumberOfChildren()))
        {
            break;
        }
        CGUIObject* pkChild = pkComposite->GetChild(i);
        // A child is shown only if its ID equals the target; if no child matches, all are hidden.
        pkChild->SetInvisible(pkChild->GetID() != eTarget);
    }
    return false;
}

void CGUITabSwitchBehaviour::ReadFromStream()
{
    ReadStreamingHeader(TABSWITCH_BEHAVIOUR_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eContainer = rkReader.ReadObjectID("Container");
    m_eTargetObject = rkReader.ReadObjectID("TargetObject");
}

void CGUITabSwitchBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_TABSWITCH, TABSWITCH_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eContainer, "Container");
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObject");
    WriteStreamingFooter(bWriteClassID);
}
