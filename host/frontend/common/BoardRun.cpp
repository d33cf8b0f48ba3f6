// Running the firmware on the simulated board.
#include "BoardRun.h"

#include <cstdio>

#include "FreeRTOS.h"
#include "GUI.h"
#include "StreamRuntime_RZA2M_Yoxa_FreeRTOS10.h"
#include "r_intc.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace zvfront
{

namespace
{
// A spare interrupt line the front-end uses to end the first run of the
// scheduler that the firmware's entry starts.
constexpr uint16_t kRunControlIrq = 511;

// Interrupt handler for kRunControlIrq; the argument is ignored. Stopping the scheduler here ends
// the scheduler run that the firmware's entry started, which hands control back to PowerUp.
void EndRun(uint32_t)
{
    vTaskEndScheduler();
}
}  // namespace

// The simulator is reset before the board. A null path is not an error: the board gets an empty
// resource image and the call succeeds.
bool PrepareBoard(const char* pcImagePath)
{
    ZvSim_Reset();
    ZvBoard_Reset();
    if (pcImagePath == nullptr)
    {
        ZvBoard_SetResourceImage(nullptr, 0);
        return true;
    }
    // On a failed load, the image is cleared so the board starts with no image rather than with a
    // partial one.
    if (!ZvBoard_LoadResourceImage(pcImagePath))
    {
        std::fprintf(stderr, "zv_board: cannot read the resource image %s\n", pcImagePath);
        ZvBoard_SetResourceImage(nullptr, 0);
        return false;
    }
    return true;
}

void PowerUp()
{
    // The handler is registered and enabled before the interrupt is scheduled at one tick past
    // now. The first scheduler step therefore runs, and then the scheduler is ended. The line is
    // disabled once the entry returns, so it stays off during later RunUntil calls.
    R_INTC_RegistIntFunc(kRunControlIrq, EndRun);
    R_INTC_SetPriority(kRunControlIrq, 0);
    R_INTC_Enable(kRunControlIrq);
    ZvSim_RaiseInterruptAt(kRunControlIrq, ZvSim_Ticks64() + 1);
    zv_board_main();
    R_INTC_Disable(kRunControlIrq);
}

void RunUntil(uint64_t ulTick)
{
    // Nothing runs when ulTick is at or before the current tick, so board time never goes back.
    // For example, now = 1000 and ulTick = 1500 runs 500 ticks.
    const uint64_t ulNow = ZvSim_Ticks64();
    if (ulTick > ulNow)
    {
        ZvSim_RunFor(static_cast<TickType_t>(ulTick - ulNow));
    }
}

bool GuiFinished()
{
    return g_bZelvaranFinished;
}

bool QuitGui()
{
    if (CGUI::IsCreated() && !GuiFinished())
    {
        CGUI::GetInstance().Quit();
        // The loop allows up to 100 rounds of 20 ticks (2000 ticks in all), checking after each
        // round whether the GUI task has ended.
        for (int i = 0; i < 100 && !GuiFinished(); ++i)
        {
            RunUntil(ZvSim_Ticks64() + 20);
        }
    }
    // Also returns true when no GUI was ever created, since there is then nothing to quit.
    return GuiFinished() || !CGUI::IsCreated();
}

bool ReportFirmwareTrouble(const char* pcProgram)
{
    // The failure report and the ERROR-line count are checked and printed independently, so both
    // can appear. Either one makes the result true.
    const char* pcFailure = ZvSim_FirmwareFailure();
    if (pcFailure != nullptr)
    {
        std::fprintf(stderr, "ERROR: %s: the firmware failed: %s\n", pcProgram, pcFailure);
    }
    const size_t uiErrorLines = ZvSim_FirmwareErrorLineCount();
    if (uiErrorLines > 0)
    {
        const char* pcFirst = ZvSim_FirstFirmwareErrorLine();
        std::fprintf(stderr, "ERROR: %s: the firmware logged %zu ERROR line%s, the first: %s\n", pcProgram,
                     uiErrorLines, (uiErrorLines == 1) ? "" : "s", (pcFirst != nullptr) ? pcFirst : "");
    }
    return (pcFailure != nullptr) || (uiErrorLines > 0);
}

}  // namespace zvfront
