/*
 * Binds one command to one behaviour type and queues it only when that type fires. The type starts
 * as BT_DUMMY with an empty command until SetCmdForBehaviour or the stream sets both. A clone
 * shares the same command through the copied pointer. The stream stores the type as an int,
 * followed by the command record.
 */
#include "GUISingleCmdBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUISingleCmdBehaviour::CGUISingleCmdBehaviour() : CGUICmdBehaviour(), m_eBehaviourType(BT_DUMMY), m_pkCommand()
{
    m_kXMLTag = "GUISingleCmdBehaviour";
}

void CGUISingleCmdBehaviour::ExecuteCommand(const BehaviourType_t& eFromBehaviour)
{
    // Any other type is ignored.
    if (eFromBehaviour == m_eBehaviourType)
    {
        Queue(m_pkCommand);
    }
}

void CGUISingleCmdBehaviour::SetCmdForBehaviour(CGUICommandPtr pkCommand, const BehaviourType_t& eBehaviourType)
{
    // Setting again replaces both the command and the type; only one binding exists.
    m_pkCommand = pkCommand;
    m_eBehaviourType = eBehaviourType;
}

CGUIBehaviourDecorator* CGUISingleCmdBehaviour::Clone() const
{
    CGUISingleCmdBehaviour* pkClone = new CGUISingleCmdBehaviour();
    pkClone->SetCmdForBehaviour(m_pkCommand, m_eBehaviourType);
    return pkClone;
}

void CGUISingleCmdBehaviour::ReadFromStream()
{
    ReadStreamingHeader(SINGLE_CMD_BEHAVIOUR_CLASS_VERSION, 0);
    m_eBehaviourType = static_cast<BehaviourType_t>(CGUIStreamReader::GetInstance().ReadInt("BehaviourType"));
    m_pkCommand = CGUIComponentManager::GetInstance().GetFactoryManager().LoadCommandFromStream();
}

void CGUISingleCmdBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_SINGLE_CMD,
                         SINGLE_CMD_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(m_eBehaviourType, "BehaviourType");
    rkWriter.WriteCommandToFile(m_pkCommand);
    WriteStreamingFooter(bWriteClassID);
}
