// Calls the application's API with a name and a parameter text.
#ifndef GUICALLAPICMD_H
#define GUICALLAPICMD_H

#include "GUICommand.h"

class CGUICallAPICmd : public CGUICommand
{
public:
    // Version of this class's own stream record, kept apart from the base command's
    // COMMAND_CLASS_VERSION.
    static constexpr unsigned CALLAPI_CMD_CLASS_VERSION = 1;

    CGUICallAPICmd();
    // Stores the API name and its parameter text for Do and the stream record.
    CGUICallAPICmd(const Vok_String& kAPI, const Vok_String& kParam);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    const Vok_String& GetAPI() const { return m_kAPI; }
    const Vok_String& GetParam() const { return m_kParam; }

private:
    // Name of the API; m_kParam is the text that goes with it.
    Vok_String m_kAPI;
    Vok_String m_kParam;
};

#endif
