/*
 * Command whose Do calls CGUI::Quit; its stream holds only the version header and the base command
 * fields.
 */
#include "GUIQuitCmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"

CGUIQuitCmd::CGUIQuitCmd() : CGUICommand(0, 0, true)
{
    m_kXMLTag = "GUIQuitCommand";
}

void CGUIQuitCmd::ReadFromStream()
{
    ReadStreamingHeader(QUIT_CMD_CLASS_VERSION, 0);
    CGUICommand::ReadFromStream();
}

void CGUIQuitCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_QUIT, QUIT_CMD_CLASS_VERSION);
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUIQuitCmd::Do()
{
    CGUI::GetInstance().Quit();
}
