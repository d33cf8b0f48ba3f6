// The simulator's account of the ERROR lines the firmware logs.
#include "ErrorLineReport.h"

#include <cstdio>

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "LogLineLevel.h"
#include "Vok_String.h"
#include "zv_sim.h"

namespace NStreamRuntime
{

void CErrorLineReport::Observe()
{
    // The log outlives every run of the firmware, so its observer does too.
    static CErrorLineReport* s_pkReport = new CErrorLineReport();
    CGUITrace::CreateInstance();
    CGUIComponentManager::GetInstance().GetTrace().AddObserver(s_pkReport);
}

void CErrorLineReport::OnNotification(const Vok_String& kLine)
{
    if (ErrorLevelAt(kLine) == Vok_String::npos)
    {
        return;
    }
    unsigned char* pubLine = kLine.ToUTF8_Alloc();
    if (pubLine != nullptr)
    {
        ZvSim_ReportFirmwareErrorLine(reinterpret_cast<const char*>(pubLine));
        delete[] pubLine;
        return;
    }
    // An exhausted heap: the line converted on the stack, when it fits there.
    char acLine[768];
    if ((kLine.GetLength() * 3u + 1u) <= sizeof(acLine))
    {
        kLine.ToUTF8(reinterpret_cast<unsigned char*>(acLine));
    }
    else
    {
        snprintf(acLine, sizeof(acLine), "ERROR: (a line of %u characters that the exhausted heap could not copy)",
                 kLine.GetLength());
    }
    ZvSim_ReportFirmwareErrorLine(acLine);
}

}  // namespace NStreamRuntime
