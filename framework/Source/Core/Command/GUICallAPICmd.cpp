/*
 * Command that hands an API name and a parameter string to the GUI root's DoCallAPI when it runs.
 * It is built finished, with priority 0 and no delay, so a single Do completes it. Its own strings
 * are streamed before the base command part, which carries the additional commands.
 */
#include "GUICallAPICmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUICallAPICmd::CGUICallAPICmd() : CGUICommand(0, 0, true)
{
    m_kXMLTag = "GUICallAPICmd";
}

CGUICallAPICmd::CGUICallAPICmd(const Vok_String& kAPI, const Vok_String& kParam)
    : CGUICommand(0, 0, true), m_kAPI(kAPI), m_kParam(kParam)
{
    m_kXMLTag = "GUICallAPICmd";
}

void CGUICallAPICmd::ReadFromStream()
{
    ReadStreamingHeader(CALLAPI_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_kAPI = rkReader.ReadString("ApplicationAPI");
    m_kParam = rkReader.ReadString("Parameter");
    // The base part comes after the strings, in the same order WriteToStream uses.
    CGUICommand::ReadFromStream();
}

void CGUICallAPICmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_CALLAPI, CALLAPI_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteString(m_kAPI, "ApplicationAPI");
    rkWriter.WriteString(m_kParam, "Parameter");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUICallAPICmd::Do()
{
    CGUI::GetInstance().DoCallAPI(m_kAPI, m_kParam);
}
