/*
 * Maps keys to objects inside the associated composite object, to commands, or to both. Entries
 * are checked in list order, and every matching entry acts. On key down the mapped object, or its
 * behaviour, gets a click; on key up it gets the key up. A matching entry that is not activated
 * ends the search with false. Clicks may delete the composite along with this behaviour, so the
 * walk uses a safe pointer and a safe iterator and copies what it needs. The stream stores the
 * entries but not their commands.
 */
#include "GUIHotkeysBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUICommandHandler.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "SafeGUIObjectPtr.h"

namespace
{
// Source name passed to every trace log in this file.
const char* const ckSourceFile = "framework/Source/Core/Behaviour/GUIHotkeysBehaviour";
} // namespace

const char* const CGUIHotkeysBehaviour::XMLTAG_KEY_ID = "KeyID";

CGUIHotkeysBehaviour::CGUIHotkeysBehaviour(bool bMarkAlwaysAsHandled)
    : CGUIBehaviourDecorator(nullptr), m_bMarkAlwaysAsHandled(bMarkAlwaysAsHandled)
{
    m_kXMLTag = "GUIHotkeysBehaviour";
}

void CGUIHotkeysBehaviour::AddHotKeyMap(GUIKeyIdentifier_t eKeyID, unsigned int uiModifiers, bool bCheckForModifiers,
                                        ObjectHandle_t eMappedObjID, bool bAbstractObj, CGUICommandPtr pkCommand,
                                        bool bActivated)
{
    // Entries are always appended; duplicates are kept and each one acts on a match.
    HotKeyMap_t kEntry;
    kEntry.m_eKeyID = eKeyID;
    kEntry.m_uiModifiers = uiModifiers;
    kEntry.m_bCheckForModifiers = bCheckForModifiers;
    kEntry.m_eMappedObjID = eMappedObjID;
    kEntry.m_bAbstractObj = bAbstractObj;
    kEntry.m_pkCommand = pkCommand;
    kEntry.m_bActivated = bActivated;
    m_kHotKeyMapList.AddAtEnd(kEntry);
}

void CGUIHotkeysBehaviour::CopyAttributes(CGUIHotkeysBehaviour& rkTarget) const
{
    rkTarget.m_bMarkAlwaysAsHandled = m_bMarkAlwaysAsHandled;
    // The target's list is replaced, not merged.
    rkTarget.m_kHotKeyMapList.RemoveAll();
    for (HotKeyMapList::Iterator kIter = m_kHotKeyMapList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        rkTarget.m_kHotKeyMapList.AddAtEnd(*kIter);
    }
}

CGUIBehaviourDecorator* CGUIHotkeysBehaviour::Clone() const
{
    // The clone gets the flag and the entries but is attached to nothing.
    CGUIHotkeysBehaviour* pkClone = new CGUIHotkeysBehaviour(m_bMarkAlwaysAsHandled);
    CopyAttributes(*pkClone);
    return pkClone;
}

bool CGUIHotkeysBehaviour::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers)
{
    return HandleHotKeyContent(eKeyIdentifier, uiModifiers, CS_KEYDOWN);
}

bool CGUIHotkeysBehaviour::DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers)
{
    return HandleHotKeyContent(eKeyIdentifier, uiModifiers, CS_KEYUP);
}

bool CGUIHotkeysBehaviour::HandleHotKeyContent(GUIKeyIdentifier_t eKey, unsigned int uiModifiers, CallSlot eSlot)
{
    // For a member of a composite behaviour, this is the composite's object.
    CGUIObject* pkAssociated = GetAssociatedObject();
    if (pkAssociated == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object does not exist.\n",
                       ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    // Mapped IDs are looked up only inside a composite object, so any other object ends the call.
    if (!pkAssociated->IsCompositeObject())
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object is not a composite object.\n",
                       ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    // A click may delete the composite and with it this behaviour: the walk
    // holds the composite safely and stops when it is gone.
    const CSafeGUIObjectPtr kComposite(pkAssociated);
    // Copied because a click may delete this behaviour, after which its members can no longer be
    // read.
    const bool bMarkAlwaysAsHandled = m_bMarkAlwaysAsHandled;
    bool bResult = false;
    for (HotKeyMapList::SafeIterator kIter = m_kHotKeyMapList.GetBeginSafe();; ++kIter)
    {
        // Checked every round, so nothing happens once the composite is gone.
        if (kComposite.get() == nullptr)
        {
            break;
        }
        if (kIter.IsValid())
        {
            // The entry is copied so its fields stay usable even if the list changes during the
            // click.
            const HotKeyMap_t kEntry = *kIter;
            const bool bMatch =
                (kEntry.m_eKeyID == eKey) && (!kEntry.m_bCheckForModifiers || (kEntry.m_uiModifiers == uiModifiers));
            if (bMatch)
            {
                if (!kEntry.m_bActivated)
                {
                    // Returns false at once, dropping any result from earlier matches and skipping
                    // later entries.
                    return false;
                }
                CGUIObject* pkMapped =
                    static_cast<CGUICompositeObject*>(kComposite.get())->GetObjectByID(kEntry.m_eMappedObjID, false);
                if (pkMapped != nullptr)
                {
                    CGUIBehaviour* pkTarget = nullptr;
                    // An abstract entry targets the object itself. Otherwise only a clickable
                    // object is targeted, through its behaviour when it has one.
                    if (kEntry.m_bAbstractObj)
                    {
                        pkTarget = pkMapped;
                    }
                    else if (pkMapped->IsClickable())
                    {
                        pkTarget = (pkMapped->GetBehaviour() != nullptr)
                                       ? static_cast<CGUIBehaviour*>(pkMapped->GetBehaviour())
                                       : static_cast<CGUIBehaviour*>(pkMapped);
                    }
                    bool bAnswer = false;
                    if (pkTarget != nullptr)
                    {
                        // Key down becomes a click at fixed coordinates; key up is passed on as a
                        // key up.
                        bAnswer = (eSlot == CS_KEYDOWN) ? pkTarget->DoClick(-1.0f, -1.0f)
                                                        : pkTarget->DoKeyUp(eKey, uiModifiers);
                    }
                    // This is an assignment, not an OR, so each match replaces the answer of the
                    // one before. With mark-always set, the key counts as handled even when there
                    // is no target or the target refuses.
                    bResult = bMarkAlwaysAsHandled || bAnswer;
                }
                if (kEntry.m_pkCommand)
                {
                    // A command runs even when the mapped object is missing, and its run always
                    // counts as handled.
                    CGUIComponentManager::GetInstance().GetCommandHandler().Execute(kEntry.m_pkCommand);
                    bResult = true;
                }
                else if (pkMapped == nullptr)
                {
                    // An error is logged only when the entry has neither a found object nor a
                    // command.
                    CGUITrace::Log("ERROR: ",
                                   Vok_String("CGUIHotkeysBehaviour::HandleHotKeyContent: The mapped object with ID ") +
                                       Vok_String(static_cast<int>(kEntry.m_eMappedObjID)) + " for the key content " +
                                       Vok_String(static_cast<int>(eKey)) +
                                       " does not exist in the associated object.\n",
                                   ckSourceFile, Vok_String(__LINE__));
                }
            }
        }
        // The loop ends after the last entry; an empty list returns false.
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    return bResult;
}

void CGUIHotkeysBehaviour::ReadFromStream()
{
    ReadStreamingHeader(HOTKEYS_BEHAVIOUR_CLASS_VERSION, HOTKEYS_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_bMarkAlwaysAsHandled = rkReader.ReadBool("MarkEventAlwaysHandled");
    // Loaded entries are appended to whatever the list already holds.
    const int iCount = rkReader.ReadInt("NumberOfKeyMappings");
    for (int i = 0; i < iCount; ++i)
    {
        const GUIKeyIdentifier_t eKey = static_cast<GUIKeyIdentifier_t>(rkReader.ReadInt(XMLTAG_KEY_ID));
        const unsigned int uiModifiers = static_cast<unsigned int>(rkReader.ReadInt("KeyModifiers"));
        const bool bCheck = rkReader.ReadBool("CheckForModifiers");
        const bool bActivated = rkReader.ReadBool("IsActivated");
        const ObjectHandle_t eMapped = rkReader.ReadObjectID("MappedObjectID");
        const bool bAbstract = rkReader.ReadBool("ObjectIsAbstract");
        // Commands are not in the stream, so loaded entries act only through their mapped object.
        AddHotKeyMap(eKey, uiModifiers, bCheck, eMapped, bAbstract, CGUICommandPtr(), bActivated);
    }
}

void CGUIHotkeysBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_HOTKEY, HOTKEYS_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteBool(m_bMarkAlwaysAsHandled, "MarkEventAlwaysHandled");
    // The count comes first, then each entry's fields in the order ReadFromStream reads them;
    // commands are not written.
    rkWriter.WriteInt(static_cast<int>(m_kHotKeyMapList.GetQuantity()), "NumberOfKeyMappings");
    for (HotKeyMapList::Iterator kIter = m_kHotKeyMapList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const HotKeyMap_t& rkEntry = *kIter;
        rkWriter.WriteInt(rkEntry.m_eKeyID, XMLTAG_KEY_ID);
        rkWriter.WriteInt(static_cast<int>(rkEntry.m_uiModifiers), "KeyModifiers");
        rkWriter.WriteBool(rkEntry.m_bCheckForModifiers, "CheckForModifiers");
        rkWriter.WriteBool(rkEntry.m_bActivated, "IsActivated");
        rkWriter.WriteObjectID(rkEntry.m_eMappedObjID, "MappedObjectID");
        rkWriter.WriteBool(rkEntry.m_bAbstractObj, "ObjectIsAbstract");
    }
    WriteStreamingFooter(bWriteClassID);
}
