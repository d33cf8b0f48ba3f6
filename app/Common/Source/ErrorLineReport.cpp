// The simulator's account of the ERROR lines the firmware logs.
#include "ErrorLineReport.h"

#include "GUIComponentManager.h"
#include "GUITrace.h"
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
    static const Vok_String ckLevel("ERROR: ");
    const unsigned uiAt = kLine.Find(ckLevel);
    if ((uiAt == Vok_String::npos) ||
        ((uiAt != 0) && ((uiAt < 3) || (kLine.SubString(uiAt - 3, 3) != Vok_String("): ")))))
    {
        return;
    }
    unsigned char* pubLine = kLine.ToUTF8_Alloc();
    ZvSim_ReportFirmwareErrorLine(reinterpret_cast<const char*>(pubLine));
    delete[] pubLine;
}

}  // namespace NStreamRuntime
