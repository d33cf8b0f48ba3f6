/*
 * Command that starts one animation chain, given by ID, through the component manager's animation
 * handler. The stream now holds only the chain ID. Streams older than version 2 also carry a flag,
 * which is read and discarded.
 */
#include "GUIStartAnimationChainCmd.h"

#include "GUIAnimationHandler.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIStartAnimationChainCmd::CGUIStartAnimationChainCmd(AnimationHandle_t eAnimationChainID)
    : CGUICommand(0, 0, true), m_eAnimationChainID(eAnimationChainID)
{
    m_kXMLTag = "GUIStartAnimationChainCmd";
}

void CGUIStartAnimationChainCmd::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(STARTCHAIN_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eAnimationChainID = rkReader.ReadAnimationChainID("AnimationChainID");
    // The old flag must still be consumed so that the base fields that follow are read from the
    // right place.
    if (uiVersion < 2)
    {
        (void)rkReader.ReadBool("StartSingleAnimationChain");
    }
    CGUICommand::ReadFromStream();
}

void CGUIStartAnimationChainCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_START_ANIMATIONCHAIN, STARTCHAIN_CMD_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteAnimationChainID(m_eAnimationChainID, "AnimationChainID");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUIStartAnimationChainCmd::Do()
{
    const Vok_UInt uiID = static_cast<Vok_UInt>(m_eAnimationChainID);
    CGUIComponentManager::GetInstance().GetAnimationHandler().StartAnimationChain(uiID);
    // Among these commands only this one calls SetToBeFinished(true), right after the chain has
    // been started.
    SetToBeFinished(true);
}
