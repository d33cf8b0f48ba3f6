// The chip maker's OS layer over the host kernel: task creation with the stack
// size in bytes, sleep and the task count.
#include "FreeRTOS.h"
#include "r_os_abstraction.h"

extern "C" os_task_t* R_OS_TaskCreate(const char* p_name, os_task_code_t task_code, void* p_params,
                                      size_t stack_size, int priority)
{
    // The RTOS counts the stack in 4-byte words.
    const size_t words = (stack_size + 3u) / 4u;
    if ((priority < 0) || (words > UINT32_MAX))
    {
        return nullptr;
    }
    TaskHandle_t handle = nullptr;
    if (xTaskCreate(task_code, p_name, static_cast<uint32_t>(words), p_params, static_cast<UBaseType_t>(priority),
                    &handle) != pdPASS)
    {
        return nullptr;
    }
    return handle;
}

extern "C" void R_OS_TaskSleep(uint32_t sleep_ms)
{
    vTaskDelay(pdMS_TO_TICKS(sleep_ms));
}

extern "C" uint32_t R_OS_TasksGetNumber(void)
{
    return static_cast<uint32_t>(uxTaskGetNumberOfTasks());
}
