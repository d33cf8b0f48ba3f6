// Control of the simulated board: time, interrupts, runs of the scheduler and
// the stand-in's own error reports. Test code and the board simulator use it;
// firmware code never does, except ZvSim_Spin in busy-wait loops and the
// start-up's report of a GUI that failed.
#ifndef ZV_HOST_ZV_SIM_H
#define ZV_HOST_ZV_SIM_H

#include <stddef.h>
#include <stdint.h>

#include "FreeRTOS.h"

#ifdef __cplusplus
extern "C" {
#endif

// Back to power-up: no tasks, queues or interrupt registrations, tick 0,
// virtual time, the heap unused (free size 0 until its first allocation), the
// error record and the firmware's failure cleared. Not allowed while the
// scheduler runs (reported and ignored). Threads of tasks that existed are
// parked for good. Last, the functions registered with ZvSim_AtReset run.
void ZvSim_Reset(void);

// Registers a function that every later ZvSim_Reset calls with pvContext, in
// the order of registration, once the kernel is back at power-up. Code that
// keeps a kernel object for the life of the process (a lock made once) makes
// it again there: a handle of the old kernel names nothing in the new one, or
// another object. A pair registered again is kept once.
void ZvSim_AtReset(void (*pfHook)(void*), void* pvContext);
// Takes a registration back; nothing when the pair is not registered.
void ZvSim_CancelAtReset(void (*pfHook)(void*), void* pvContext);

// Chooses virtual time (0, the default: the tick jumps to the next event when
// no task can run) or real time (1: the tick follows the host's steady clock).
// Only while the scheduler does not run; the tick goes on from its value.
void ZvSim_SetRealTime(int bRealTime);
int ZvSim_IsRealTime(void);

// The tick count without its wrap at 2^32.
uint64_t ZvSim_Ticks64(void);

// Runs the scheduler like vTaskStartScheduler, but also ends the run when the
// tick would pass now + xTicks: everything due up to that tick has happened and
// the tick stands at it. The tasks keep their state for the next run.
void ZvSim_RunFor(TickType_t xTicks);

// Raises an interrupt now. It is delivered at the next task switch (or at once
// when no task holds the processor); it stays pending while it is disabled or
// has no handler. Several raises before delivery give one delivery.
void ZvSim_RaiseInterrupt(uint16_t uiId);
// Raises an interrupt when the tick reaches the given absolute tick.
void ZvSim_RaiseInterruptAt(uint16_t uiId, uint64_t ulTick);
// Raises an interrupt every uiPeriodUs microseconds from now on, on the first
// tick at or after the end of each period; 0 stops it.
void ZvSim_SetPeriodicInterrupt(uint16_t uiId, uint32_t uiPeriodUs);

// Busy-wait hook: a loop that waits for a flag that an interrupt sets calls it
// on each turn. The caller gives up the processor until something happens (an
// interrupt is delivered or time moves on); when no other task can run, time
// moves on to the next scheduled event (or by one tick when none is).
void ZvSim_Spin(void);

// Misuse the stand-in detected since the last reset (bad handles, double free,
// blocking calls in an interrupt handler, ...). Each is also written to
// standard error as "zv_host: <text>".
size_t ZvSim_ErrorCount(void);
const char* ZvSim_LastError(void);
void ZvSim_ClearErrors(void);

// The firmware's own failure: the start-up reports here that its GUI did not
// run or ended on an unrecoverable error (it could not read its configuration,
// or an exception ended the GUI), and the GUI root that it runs without its
// start dialog, after their console lines. A front-end ends a run with a
// failure code then. The first report since the last reset is kept;
// ZvSim_FirmwareFailure gives its text, null when there was none.
void ZvSim_ReportFirmwareFailure(const char* pcWhat);
const char* ZvSim_FirmwareFailure(void);

// The ERROR lines of the firmware's log: the start-up tells the simulator of
// each one its log writes, at any time of the run (a list, a dialog loaded at
// start or later, the shutdown), and a front-end ends a run that had any with
// a failure code. The count and the first line (up to 1023 bytes, without its
// line break and with the breaks inside its message as spaces) since the last
// reset are kept; the first is null when there was none.
void ZvSim_ReportFirmwareErrorLine(const char* pcLine);
size_t ZvSim_FirmwareErrorLineCount(void);
const char* ZvSim_FirstFirmwareErrorLine(void);

// Heap fault injection for tests that cut one allocation at a time. The heap
// counts the allocations asked of it (pvPortMalloc) since the last reset; an
// armed refusal makes the allocation with that number give null once, as an
// exhausted heap does, and is then spent. ZVSIM_NO_REFUSAL disarms it.
#define ZVSIM_NO_REFUSAL ((uint64_t)-1)
uint64_t ZvSim_HeapAllocationCount(void);
void ZvSim_RefuseHeapAllocation(uint64_t ulNumber);

#ifdef __cplusplus
}
#endif

#endif
