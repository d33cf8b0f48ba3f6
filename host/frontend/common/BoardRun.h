// Running the firmware on the simulated board: power-up, then runs of the
// scheduler for given board times with the board's inputs changed in between.
#ifndef ZV_FRONTEND_BOARDRUN_H
#define ZV_FRONTEND_BOARDRUN_H

#include <cstddef>
#include <cstdint>

namespace zvfront
{

// Resets the simulated board and puts the resource image into its flash.
// False (message on standard error) when the image cannot be read; the board
// then starts without one, as a board with an empty flash would.
bool PrepareBoard(const char* pcImagePath);

// Powers the board up: runs the firmware's entry until the scheduler has made
// its first step (tick 1). Virtual or real time as chosen before.
void PowerUp();

// Runs the scheduler until the tick reaches ulTick (virtual time).
void RunUntil(uint64_t ulTick);

// Whether the GUI task has ended (the firmware shut its GUI down).
bool GuiFinished();

// Has the GUI quit through its main loop and lets the firmware tear it down
// (virtual time, up to 2 s of board time). The board's other tasks never end
// on their own; they stay where they wait. False when the GUI task did not end.
bool QuitGui();

// Says on standard error, for the program named, how the firmware failed
// (its failure report) and how many ERROR lines its log wrote with the first
// of them. False when there was neither: the run was a good one.
bool ReportFirmwareTrouble(const char* pcProgram);

}  // namespace zvfront

#endif
