// Host stand-in for the RTOS kernel interface the firmware calls. Our own
// declarations of the names the board code uses; the implementation lives in
// host/src and runs tasks as host threads, exactly one at a time (see
// host/README.md for the scheduling and time model).
#ifndef ZV_HOST_FREERTOS_H
#define ZV_HOST_FREERTOS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t TickType_t;
typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef void* TaskHandle_t;
typedef void* QueueHandle_t;
typedef QueueHandle_t SemaphoreHandle_t;
typedef void (*TaskFunction_t)(void*);

#define pdFALSE ((BaseType_t)0)
#define pdTRUE ((BaseType_t)1)
#define pdFAIL pdFALSE
#define pdPASS pdTRUE
#define errQUEUE_EMPTY ((BaseType_t)0)
#define errQUEUE_FULL ((BaseType_t)0)
#define errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY ((BaseType_t)-1)
#define portMAX_DELAY ((TickType_t)0xFFFFFFFFUL)
#define configTICK_RATE_HZ 1000
#define configMAX_PRIORITIES 32
#define configMAX_TASK_NAME_LEN 16
#define configTOTAL_HEAP_SIZE ((size_t)0x100000)
#define portTICK_PERIOD_MS ((TickType_t)1)
#define pdMS_TO_TICKS(ms) ((TickType_t)(ms))

#define queueSEND_TO_BACK ((BaseType_t)0)
#define queueSEND_TO_FRONT ((BaseType_t)1)
#define queueOVERWRITE ((BaseType_t)2)

#define queueQUEUE_TYPE_BASE ((uint8_t)0)
#define queueQUEUE_TYPE_MUTEX ((uint8_t)1)
#define queueQUEUE_TYPE_COUNTING_SEMAPHORE ((uint8_t)2)
#define queueQUEUE_TYPE_BINARY_SEMAPHORE ((uint8_t)3)
#define queueQUEUE_TYPE_RECURSIVE_MUTEX ((uint8_t)4)

// Tasks (stack depth in words of 4 bytes). Priorities run from 0 (lowest) to
// configMAX_PRIORITIES - 1.
BaseType_t xTaskCreate(TaskFunction_t pxTaskCode, const char* pcName, uint32_t usStackDepth,
                       void* pvParameters, UBaseType_t uxPriority, TaskHandle_t* pxCreatedTask);
// Deletes a task; null deletes the calling task, which then never returns.
void vTaskDelete(TaskHandle_t xTask);
void vTaskDelay(TickType_t xTicksToDelay);
TickType_t xTaskGetTickCount(void);
// Runs the tasks on the calling thread until vTaskEndScheduler, until no task
// is left or, in virtual time, until nothing can happen any more.
void vTaskStartScheduler(void);
// Ends the current run of the scheduler at the next task switch; the tasks
// keep their state, and a later vTaskStartScheduler carries on with them.
void vTaskEndScheduler(void);
void vPortYield(void);
#define taskYIELD() vPortYield()
#define portYIELD() vPortYield()
// Masks and unmasks all interrupts: while masked, none is delivered (raised
// ones stay pending). Tasks switch only in blocking calls and handlers run only
// at switches, so a critical section needs nothing more on the host.
void vPortDisableInterrupts(void);
void vPortEnableInterrupts(void);
#define taskDISABLE_INTERRUPTS() vPortDisableInterrupts()
#define taskENABLE_INTERRUPTS() vPortEnableInterrupts()
#define taskENTER_CRITICAL() ((void)0)
#define taskEXIT_CRITICAL() ((void)0)
UBaseType_t uxTaskGetNumberOfTasks(void);
// The calling task, null on a thread that is not a task.
TaskHandle_t xTaskGetCurrentTaskHandle(void);
// The task's name; null names the calling task.
const char* pcTaskGetName(TaskHandle_t xTask);

// Queues, semaphores and mutexes.
QueueHandle_t xQueueGenericCreate(UBaseType_t uxQueueLength, UBaseType_t uxItemSize, uint8_t ucQueueType);
BaseType_t xQueueGenericSend(QueueHandle_t xQueue, const void* pvItemToQueue, TickType_t xTicksToWait,
                             BaseType_t xCopyPosition);
BaseType_t xQueueReceive(QueueHandle_t xQueue, void* pvBuffer, TickType_t xTicksToWait);
BaseType_t xQueueSemaphoreTake(QueueHandle_t xQueue, TickType_t xTicksToWait);
UBaseType_t uxQueueMessagesWaiting(QueueHandle_t xQueue);
void vQueueDelete(QueueHandle_t xQueue);
QueueHandle_t xQueueCreateMutex(uint8_t ucQueueType);

#define xQueueCreate(uxQueueLength, uxItemSize) \
    xQueueGenericCreate((uxQueueLength), (uxItemSize), queueQUEUE_TYPE_BASE)
#define xQueueSend(xQueue, pvItemToQueue, xTicksToWait) \
    xQueueGenericSend((xQueue), (pvItemToQueue), (xTicksToWait), queueSEND_TO_BACK)
#define xQueueSendToBack(xQueue, pvItemToQueue, xTicksToWait) \
    xQueueGenericSend((xQueue), (pvItemToQueue), (xTicksToWait), queueSEND_TO_BACK)
#define xQueueSendToFront(xQueue, pvItemToQueue, xTicksToWait) \
    xQueueGenericSend((xQueue), (pvItemToQueue), (xTicksToWait), queueSEND_TO_FRONT)
#define xSemaphoreCreateBinary() xQueueGenericCreate(1, 0, queueQUEUE_TYPE_BINARY_SEMAPHORE)
#define xSemaphoreCreateMutex() xQueueCreateMutex(queueQUEUE_TYPE_MUTEX)
#define xSemaphoreTake(xSemaphore, xBlockTime) xQueueSemaphoreTake((xSemaphore), (xBlockTime))
#define xSemaphoreGive(xSemaphore) xQueueGenericSend((xSemaphore), NULL, 0, queueSEND_TO_BACK)
#define vSemaphoreDelete(xSemaphore) vQueueDelete(xSemaphore)

// Heap: the 1 MiB RTOS heap. The free size is 0 until the first allocation.
void* pvPortMalloc(size_t xWantedSize);
void vPortFree(void* pv);
size_t xPortGetFreeHeapSize(void);
// The lowest free size since the first allocation (0 before it): the peak use.
size_t xPortGetMinimumEverFreeHeapSize(void);

// Hook the kernel calls on a detected stack overflow. The board supplies it;
// the host never calls it (host threads have their own guarded stacks).
void vApplicationStackOverflowHook(TaskHandle_t xTask, char* pcTaskName);

#ifdef __cplusplus
}
#endif

#endif
