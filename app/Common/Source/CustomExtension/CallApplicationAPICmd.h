// The command the game's dialogs use to reach the application: calls
// CGUI::DoCallAPI with its API name and parameter.
#ifndef CALLAPPLICATIONAPICMD_H
#define CALLAPPLICATIONAPICMD_H

#include "GUICommand.h"
#include "Vok_String.h"

class CallApplicationAPICmd : public CGUICommand
{
public:
    static constexpr unsigned CALLAPPLICATIONAPI_CMD_CLASS_VERSION = 1;
    static bool ms_bInitialized;

    CallApplicationAPICmd();
    CallApplicationAPICmd(const Vok_String& kAPI, const Vok_String& kParam);
    static CGUICommand* Create();

    void Do() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    const Vok_String& GetAPI() const { return m_kAPI; }
    const Vok_String& GetParam() const { return m_kParam; }

private:
    Vok_String m_kAPI;
    Vok_String m_kParam;
};

#endif
