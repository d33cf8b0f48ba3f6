/*
 * Holds one command per behaviour slot and queues the command whose slot matches the behaviour
 * that fired. Slots are indexed by behaviour type, and a type at or past SLOT_COUNT is ignored by
 * the setter, the executor and the getter alike. A clone shares its command objects with the
 * original. The stream holds one type and command pair for each slot, in slot order.
 */
#include "GUIMultiCmdBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIMultiCmdBehaviour::CGUIMultiCmdBehaviour() : CGUICmdBehaviour()
{
    m_kXMLTag = "GUIMultiCmdBehaviour";
}

void CGUIMultiCmdBehaviour::ExecuteCommand(const BehaviourType_t& eFromBehaviour)
{
    // An out-of-range type queues nothing instead of indexing past the array.
    if (eFromBehaviour < SLOT_COUNT)
    {
        Queue(m_apkCommands[eFromBehaviour]);
    }
}

void CGUIMultiCmdBehaviour::SetCmdForBehaviour(CGUICommandPtr pkCommand, const BehaviourType_t& eBehaviourType)
{
    if (eBehaviourType < SLOT_COUNT)
    {
        m_apkCommands[eBehaviourType] = pkCommand;
    }
}

CGUICommandPtr CGUIMultiCmdBehaviour::GetCommand(const BehaviourType_t& eBehaviourType) const
{
    // An out-of-range type gives an empty command pointer.
    return (eBehaviourType < SLOT_COUNT) ? m_apkCommands[eBehaviourType] : CGUICommandPtr();
}

CGUIBehaviourDecorator* CGUIMultiCmdBehaviour::Clone() const
{
    CGUIMultiCmdBehaviour* pkClone = new CGUIMultiCmdBehaviour();
    // Pointer assignment, so the clone and the original refer to the same command objects.
    for (unsigned int i = 0; i < SLOT_COUNT; ++i)
    {
        pkClone->m_apkCommands[i] = m_apkCommands[i];
    }
    return pkClone;
}

void CGUIMultiCmdBehaviour::ReadFromStream()
{
    ReadStreamingHeader(MULTI_CMD_BEHAVIOUR_CLASS_VERSION, MULTI_CMD_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // The slot is the entry's position; the stored type is not used.
    for (unsigned int i = 0; i < SLOT_COUNT; ++i)
    {
        (void)rkReader.ReadInt("MultiBehaviourType");
        m_apkCommands[i] = rkFactories.LoadCommandFromStream();
    }
}

void CGUIMultiCmdBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_MULTI_CMD, MULTI_CMD_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    for (unsigned int i = 0; i < SLOT_COUNT; ++i)
    {
        // The slot index is written as the type; the reader skips it and relies on the entry's
        // position.
        rkWriter.WriteInt(static_cast<int>(i), "MultiBehaviourType");
        rkWriter.WriteCommandToFile(m_apkCommands[i]);
    }
    WriteStreamingFooter(bWriteClassID);
}
