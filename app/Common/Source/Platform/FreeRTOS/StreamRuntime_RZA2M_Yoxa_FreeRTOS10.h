// Start-up of the board: program entry, bring-up task, GUI task.
#ifndef STREAMRUNTIME_RZA2M_YOXA_FREERTOS10_H
#define STREAMRUNTIME_RZA2M_YOXA_FREERTOS10_H

#include "FreeRTOS.h"

// The mutex "Touch Task" holds around each read of the touch controller.
extern SemaphoreHandle_t i2c3_event;

// True once the GUI task's start function has returned (the GUI has shut down
// or never started).
extern volatile bool g_bZelvaranFinished;

extern "C" {
// Program entry after the chip maker's reset code (the simulator's front-ends
// call it): device link, clock check, RTOS start with the task "Main". On the
// host it returns when the scheduler's run ends.
int zv_board_main(void);
}

void prvZelvaranTask(void* pvParameters);
void ZelvaranStart();

#endif
