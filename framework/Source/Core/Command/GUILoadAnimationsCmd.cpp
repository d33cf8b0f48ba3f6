/*
 * Command that loads animations from a file into the animation handler when it runs. If its flag
 * is set, which is the default, it first removes all existing animation chains and animations. An
 * empty file name only clears, or does nothing when the flag is off. Any exception from the
 * handler is caught, so Do always returns normally.
 */
#include "GUILoadAnimationsCmd.h"

#include "GUIAnimationHandler.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

const char* const CGUILoadAnimationsCmd::XMLTAG_DESTANIMATIONSFILENAME = "AnimationsFileName";

CGUILoadAnimationsCmd::CGUILoadAnimationsCmd() : CGUICommand(0, 0, true), m_bDeleteExistingAnimations(true)
{
    m_kXMLTag = "GUILoadAnimationsCommand";
}

void CGUILoadAnimationsCmd::ReadFromStream()
{
    ReadStreamingHeader(LOADANIMATIONS_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_kFileName = rkReader.ReadString(XMLTAG_DESTANIMATIONSFILENAME);
    // Fields are read in the order WriteToStream writes them, followed by the base part.
    m_bDeleteExistingAnimations = rkReader.ReadBool("DeleteExistingAnimations");
    CGUICommand::ReadFromStream();
}

void CGUILoadAnimationsCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_LOAD_ANIMATIONS, LOADANIMATIONS_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteString(m_kFileName, XMLTAG_DESTANIMATIONSFILENAME);
    rkWriter.WriteBool(m_bDeleteExistingAnimations, "DeleteExistingAnimations");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUILoadAnimationsCmd::Do()
{
    try
    {
        CGUIAnimationHandler& rkHandler = CGUIComponentManager::GetInstance().GetAnimationHandler();
        // When clearing, chains are removed before the animations.
        if (m_bDeleteExistingAnimations)
        {
            rkHandler.RemoveAllAnimationChains();
            rkHandler.RemoveAllAnimations();
        }
        if (!m_kFileName.IsEmpty())
        {
            rkHandler.ReadAnimationsFromFile(m_kFileName);
        }
    }
    catch (...)
    {
        // The handler reported what failed.
    }
}
