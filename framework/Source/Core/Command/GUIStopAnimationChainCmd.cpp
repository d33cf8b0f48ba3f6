/*
 * Command that stops either one animation chain by ID or every chain, through the component
 * manager's animation handler. Both the ID and the StopAllChains flag are always streamed, in the
 * same order by reader and writer, even when the flag makes the ID irrelevant.
 */
#include "GUIStopAnimationChainCmd.h"

#include "GUIAnimationHandler.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIStopAnimationChainCmd::CGUIStopAnimationChainCmd(AnimationHandle_t eAnimationChainID, bool bStopAllChains)
    : CGUICommand(0, 0, true), m_eAnimationChainID(eAnimationChainID), m_bStopAllChains(bStopAllChains)
{
    // The start command's tag.
    m_kXMLTag = "GUIStartAnimationChainCmd";
}

void CGUIStopAnimationChainCmd::ReadFromStream()
{
    ReadStreamingHeader(STOPCHAIN_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eAnimationChainID = rkReader.ReadAnimationChainID("AnimationChainID");
    m_bStopAllChains = rkReader.ReadBool("StopAllChains");
    CGUICommand::ReadFromStream();
}

void CGUIStopAnimationChainCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_STOP_ANIMATIONCHAIN, STOPCHAIN_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteAnimationChainID(m_eAnimationChainID, "AnimationChainID");
    rkWriter.WriteBool(m_bStopAllChains, "StopAllChains");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUIStopAnimationChainCmd::Do()
{
    CGUIAnimationHandler& rkHandler = CGUIComponentManager::GetInstance().GetAnimationHandler();
    // With the flag set, the stored ID is ignored: a command built with ID 3 and true stops all
    // chains, not just chain 3.
    if (m_bStopAllChains)
    {
        rkHandler.StopAllAnimationChains();
    }
    else
    {
        rkHandler.StopAnimationChain(static_cast<Vok_UInt>(m_eAnimationChainID));
    }
}
