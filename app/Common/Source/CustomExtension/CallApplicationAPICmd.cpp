// The application's call-API command.
#include "CallApplicationAPICmd.h"

#include "CustomExtensionFactory.h"
#include "GUI.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

static const int CMD_CALLAPPLICATION_UID = 0x2712;

// Runs during static initialisation; it registers Create under the UID and creates the factory on
// the way. WriteToStream writes the same UID into the stream header.
bool CallApplicationAPICmd::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterCommand(
    CommandDescriptor(CMD_CALLAPPLICATION_UID, "CallApplicationAPI", &CallApplicationAPICmd::Create));

CallApplicationAPICmd::CallApplicationAPICmd() : CGUICommand(0, 0, true)
{
    m_kXMLTag = "CallApplicationAPICmd";
}

CallApplicationAPICmd::CallApplicationAPICmd(const Vok_String& kAPI, const Vok_String& kParam)
    : CGUICommand(0, 0, true), m_kAPI(kAPI), m_kParam(kParam)
{
    m_kXMLTag = "CallApplicationAPICmd";
}

// Makes a command with an empty API name and parameter, which ReadFromStream fills in later.
CGUICommand* CallApplicationAPICmd::Create()
{
    return new CallApplicationAPICmd();
}

void CallApplicationAPICmd::Do()
{
    CGUI::GetInstance().DoCallAPI(m_kAPI, m_kParam);
}

void CallApplicationAPICmd::ReadFromStream()
{
    // The read order mirrors WriteToStream: header, API name, parameter, then the base class
    // fields.
    ReadStreamingHeader(CALLAPPLICATIONAPI_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_kAPI = rkReader.ReadString("ApplicationAPI");
    m_kParam = rkReader.ReadString("Parameter");
    CGUICommand::ReadFromStream();
}

void CallApplicationAPICmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_CALLAPPLICATION_UID,
                         CALLAPPLICATIONAPI_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteString(m_kAPI, "ApplicationAPI");
    rkWriter.WriteString(m_kParam, "Parameter");
    // Passing false stops the base class from writing a second class ID. The footer call gets the
    // same flag as the header.
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
