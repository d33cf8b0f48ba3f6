/*
 * Command that waits a set duration between runs. Loading sets the wait to the stored duration.
 * Each Do marks the command finished and sets the same wait again.
 */
#include "GUIDelayCmd.h"

#include "GUICommandClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIDelayCmd::CGUIDelayCmd() : CGUICommand(0, 0, true), m_uiDuration(0), m_bTimerStarted(false)
{
    m_kXMLTag = "GUIDelayCmd";
}

void CGUIDelayCmd::ReadFromStream()
{
    ReadStreamingHeader(DELAY_CMD_CLASS_VERSION, 0);
    m_uiDuration = CGUIStreamReader::GetInstance().ReadUInt("Duration");
    // Set before the base part is read, so a loaded delay waits its full duration before its first
    // Do; a default-built one has duration 0.
    SetTimeUntilNextExecution(m_uiDuration);
    CGUICommand::ReadFromStream();
}

void CGUIDelayCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_DELAY, DELAY_CMD_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteUInt(m_uiDuration, "Duration");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUIDelayCmd::Do()
{
    SetToBeFinished(true);
    // The next queuing waits the whole duration again.
    SetTimeUntilNextExecution(m_uiDuration);
}
