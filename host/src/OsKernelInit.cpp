// Start of the OS layer: the task "Main" runs the board's os_main_task_t. Kept
// in a file of its own so that only programs that start the OS layer need the
// board's main task.
#include "FreeRTOS.h"
#include "r_os_abstraction.h"

namespace
{
void MainTask(void* /*params*/)
{
    os_main_task_t();
}
}  // namespace

extern "C" void R_OS_KernelInit(void)
{
    if (xTaskCreate(MainTask, "Main", R_OS_MAIN_TASK_STACK_WORDS, nullptr, R_OS_MAIN_TASK_PRIORITY, nullptr) !=
        pdPASS)
    {
        return;
    }
    vTaskStartScheduler();
}
