// Host stand-in for the chip maker's OS layer over the RTOS (our own
// declarations). Tasks created here are ordinary RTOS tasks of the host kernel.
#ifndef ZV_HOST_R_OS_ABSTRACTION_H
#define ZV_HOST_R_OS_ABSTRACTION_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// A task handle of the OS layer (the RTOS task handle).
typedef void os_task_t;
typedef void (*os_task_code_t)(void* p_params);

// Stack depth of the task "Main" in words, and its priority.
#define R_OS_MAIN_TASK_STACK_WORDS 16384u
#define R_OS_MAIN_TASK_PRIORITY 1

// The body of the task "Main"; the board supplies it.
void os_main_task_t(void);

// Creates the task "Main" (16384 words, priority 1) running os_main_task_t and
// starts the scheduler. On the board it never returns; on the host it returns
// when the scheduler's run ends (see vTaskStartScheduler).
void R_OS_KernelInit(void);

// Creates a task; the stack size is in bytes. Null when it cannot be created.
os_task_t* R_OS_TaskCreate(const char* p_name, os_task_code_t task_code, void* p_params,
                           size_t stack_size, int priority);

// Sleeps the calling task for the given milliseconds (1 ms per tick).
void R_OS_TaskSleep(uint32_t sleep_ms);

// The number of tasks that exist.
uint32_t R_OS_TasksGetNumber(void);

#ifdef __cplusplus
}
#endif

#endif
