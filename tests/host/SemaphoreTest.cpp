// Binary semaphores, mutexes and queues: their rules, their waits in tasks and
// outside threads, and bad handles.
#include <cstring>
#include <functional>

#include "HostTestSupport.h"
#include "r_intc.h"

namespace
{
class SemaphoreTest : public HostKernelTest
{
};

// Task bodies are captureless lambdas passed as plain task functions, so they reach shared state
// only through globals like this one or their void* parameter. Judging by the expected lines, At
// prefixes the current tick (for example "300 give") and Note writes formatted text with no tick.
Trace g_trace;
// Shared by tasks, interrupt handlers and the test body. Each test that uses it creates it again,
// and the last test leaves it deleted.
SemaphoreHandle_t g_sem = nullptr;

TEST_F(SemaphoreTest, BinarySemaphoreStartsTakenAndHoldsOneToken)
{
    // Length 1 and item size 0 make a binary semaphore through the generic queue call. It starts
    // empty, so the first take below fails.
    SemaphoreHandle_t sem = xQueueGenericCreate(1, 0, queueQUEUE_TYPE_BINARY_SEMAPHORE);
    ASSERT_NE(nullptr, sem);
    EXPECT_EQ(pdFALSE, xQueueSemaphoreTake(sem, 0));
    EXPECT_EQ(pdPASS, xQueueGenericSend(sem, nullptr, 0, queueSEND_TO_BACK));
    // The single slot is already full, so this give fails and the count stays at 1 instead of 2.
    EXPECT_EQ(pdFALSE, xQueueGenericSend(sem, nullptr, 0, queueSEND_TO_BACK));  // second give
    EXPECT_EQ(1u, uxQueueMessagesWaiting(sem));
    EXPECT_EQ(pdPASS, xQueueSemaphoreTake(sem, 0));
    EXPECT_EQ(pdFALSE, xQueueSemaphoreTake(sem, 0));
    // A failed take or give on a valid semaphore is an ordinary result, not misuse, so no error is
    // counted.
    EXPECT_EQ(0u, ZvSim_ErrorCount());
    vQueueDelete(sem);
}

TEST_F(SemaphoreTest, TakeWithoutWaitLeavesTimeAloneAndATimeOutLetsItPass)
{
    SemaphoreHandle_t sem = xSemaphoreCreateBinary();
    // Outside any task, a delay advances the simulated tick, here from 0 to 5.
    vTaskDelay(5);
    EXPECT_EQ(pdFALSE, xSemaphoreTake(sem, 0));
    // A zero wait returns at once, so the tick is still 5.
    EXPECT_EQ(5u, xTaskGetTickCount());
    EXPECT_EQ(pdFALSE, xSemaphoreTake(sem, 50));
    // The 50-tick wait runs to its end: 5 + 50 = 55.
    EXPECT_EQ(55u, xTaskGetTickCount());
    vSemaphoreDelete(sem);
}

// A task waits for ever on the semaphore; another gives it at tick 300.
TEST_F(SemaphoreTest, WaitForEverEndsWhenGiven)
{
    g_sem = xSemaphoreCreateBinary();
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            g_trace.At("waiting");
            BaseType_t got = xSemaphoreTake(g_sem, portMAX_DELAY);
            g_trace.At(got == pdPASS ? "got" : "failed");
        },
        "Waiter", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            vTaskDelay(300);
            // The trace line is written before the give, which is why "300 give" comes before "300
            // got" at the same tick.
            g_trace.At("give");
            xSemaphoreGive(g_sem);
        },
        "Giver", 200, nullptr, 1, nullptr);
    // The test goes on after this call, so the trace is checked only after the scheduler has
    // returned.
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"0 waiting", "300 give", "300 got"}), g_trace.Lines());
    vSemaphoreDelete(g_sem);
}

// Several waiters: the token goes to the most urgent, then the longest waiting.
TEST_F(SemaphoreTest, GiveWakesTheMostUrgentThenTheLongestWaiter)
{
    g_sem = xSemaphoreCreateBinary();
    g_trace.Clear();
    // The arrays are static so the name pointers passed as task parameters stay valid after the
    // loop. Each name serves as both the task name and its parameter.
    static const char* names[] = {"low-first", "high", "low-second"};
    static const UBaseType_t priorities[] = {1, 3, 1};
    for (int i = 0; i < 3; ++i)
    {
        xTaskCreate(
            [](void* p) {
                const char* name = static_cast<const char*>(p);
                if (xSemaphoreTake(g_sem, portMAX_DELAY) == pdPASS)
                {
                    g_trace.At(name);
                }
            },
            names[i], 200, const_cast<char*>(names[i]), priorities[i], nullptr);
    }
    // At priority 0 the giver runs only after all three waiters have blocked on the take. Its
    // gives come at ticks 10, 20 and 30: "high" (priority 3) is served first, then "low-first",
    // which has waited longer than "low-second" because it was created earlier.
    xTaskCreate(
        [](void*) {
            for (int i = 0; i < 3; ++i)
            {
                vTaskDelay(10);
                xSemaphoreGive(g_sem);
            }
        },
        "Giver", 200, nullptr, 0, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 high", "20 low-first", "30 low-second"}), g_trace.Lines());
    vSemaphoreDelete(g_sem);
}

TEST_F(SemaphoreTest, TimedWaitInATaskGivesUpAtItsDeadline)
{
    g_sem = xSemaphoreCreateBinary();
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            // The first take waits from tick 0 to its deadline at 40 and fails. The second starts
            // at 40 with a deadline of 80, and the give at 60 ends it.
            g_trace.At(xSemaphoreTake(g_sem, 40) == pdPASS ? "got" : "timed out");
            g_trace.At(xSemaphoreTake(g_sem, 40) == pdPASS ? "got" : "timed out");
        },
        "Waiter", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            vTaskDelay(60);
            xSemaphoreGive(g_sem);
        },
        "Giver", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"40 timed out", "60 got"}), g_trace.Lines());
    vSemaphoreDelete(g_sem);
}

// An outside thread's timed take ends when an interrupt handler gives the
// semaphore on the way.
TEST_F(SemaphoreTest, OutsideTakeIsServedByAnInterruptOnTheWay)
{
    g_sem = xSemaphoreCreateBinary();
    R_INTC_RegistIntFunc(40, [](uint32_t) { xSemaphoreGive(g_sem); });
    R_INTC_Enable(40);
    ZvSim_RaiseInterruptAt(40, 20);
    // The test body itself, not a task, waits here for up to 100 ticks. The interrupt raised at
    // tick 20 ends the wait early, so the tick below is 20 rather than 100.
    EXPECT_EQ(pdPASS, xSemaphoreTake(g_sem, 100));
    EXPECT_EQ(20u, xTaskGetTickCount());
    vSemaphoreDelete(g_sem);
}

TEST_F(SemaphoreTest, OutsideWaitForEverWithNothingScheduledIsReportedNotHung)
{
    SemaphoreHandle_t sem = xSemaphoreCreateBinary();
    // With nothing scheduled that could give, an endless wait outside a task returns failure at
    // once and records an error mentioning "for ever" instead of hanging.
    EXPECT_EQ(pdFALSE, xSemaphoreTake(sem, portMAX_DELAY));
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    EXPECT_NE(nullptr, strstr(ZvSim_LastError(), "for ever"));
    vSemaphoreDelete(sem);
}

SemaphoreHandle_t g_mutex = nullptr;

// A runs first and takes the free mutex, then sleeps. B's give fails because B does not hold the
// mutex, and B's zero-wait take fails because A holds it. B's endless take then blocks. At tick 10
// A gives it back (1), A's second give fails (0), and B wakes holding it.
TEST_F(SemaphoreTest, MutexStartsFreeAndOnlyItsHolderGivesIt)
{
    g_mutex = xSemaphoreCreateMutex();
    ASSERT_NE(nullptr, g_mutex);
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            g_trace.Note("A take %ld", xSemaphoreTake(g_mutex, 0));
            vTaskDelay(10);
            g_trace.Note("A give %ld", xSemaphoreGive(g_mutex));
            g_trace.Note("A give again %ld", xSemaphoreGive(g_mutex));
        },
        "A", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            g_trace.Note("B give %ld", xSemaphoreGive(g_mutex));
            g_trace.Note("B take %ld", xSemaphoreTake(g_mutex, 0));
            g_trace.Note("B take waiting %ld", xSemaphoreTake(g_mutex, portMAX_DELAY));
            g_trace.At("B holds");
            xSemaphoreGive(g_mutex);
        },
        "B", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"A take 1", "B give 0", "B take 0", "A give 1", "A give again 0", "B take waiting 1",
                     "10 B holds"}),
              g_trace.Lines());
    // A's repeated give fails too, but only B's give is counted as an error.
    EXPECT_EQ(1u, ZvSim_ErrorCount());  // B's give of a mutex it did not hold
    vSemaphoreDelete(g_mutex);
}

TEST_F(SemaphoreTest, QueueKeepsOrderFrontAndBackAndBlocksWhenFull)
{
    QueueHandle_t q = xQueueCreate(3, sizeof(uint32_t));
    ASSERT_NE(nullptr, q);
    const uint32_t values[] = {1, 2, 3};
    EXPECT_EQ(pdPASS, xQueueSend(q, &values[0], 0));
    EXPECT_EQ(pdPASS, xQueueSend(q, &values[1], 0));
    // Sending to the front puts 3 ahead of 1 and 2, so the items are received as 3, 1, 2.
    EXPECT_EQ(pdPASS, xQueueSendToFront(q, &values[2], 0));
    EXPECT_EQ(errQUEUE_FULL, xQueueSend(q, &values[0], 0));
    EXPECT_EQ(errQUEUE_FULL, xQueueSend(q, &values[0], 7));  // waits 7 ticks in vain
    // Outside a task, the 7-tick wait on a full queue advances time from 0 to 7 and still fails.
    EXPECT_EQ(7u, xTaskGetTickCount());
    uint32_t out[3] = {};
    for (uint32_t& v : out)
    {
        EXPECT_EQ(pdPASS, xQueueReceive(q, &v, 0));
    }
    EXPECT_EQ(3u, out[0]);
    EXPECT_EQ(1u, out[1]);
    EXPECT_EQ(2u, out[2]);
    EXPECT_EQ(errQUEUE_EMPTY, xQueueReceive(q, &out[0], 0));
    vQueueDelete(q);

    QueueHandle_t mailbox = xQueueCreate(1, sizeof(uint32_t));
    // On a one-item queue an overwrite always succeeds: the second send replaces 1 with 2.
    EXPECT_EQ(pdPASS, xQueueGenericSend(mailbox, &values[0], 0, queueOVERWRITE));
    EXPECT_EQ(pdPASS, xQueueGenericSend(mailbox, &values[1], 0, queueOVERWRITE));
    EXPECT_EQ(pdPASS, xQueueReceive(mailbox, &out[0], 0));
    EXPECT_EQ(2u, out[0]);
    vQueueDelete(mailbox);
}

TEST_F(SemaphoreTest, BadHandlesAndMisuseAreReportedWithFailure)
{
    SemaphoreHandle_t sem = xSemaphoreCreateBinary();
    QueueHandle_t q = xQueueCreate(2, 4);
    // The address of a plain int acts as a handle the kernel never created.
    int notAQueue = 0;
    struct Case
    {
        const char* what;
        std::function<BaseType_t()> call;
        const char* function;
    } cases[] = {
        {"give null", [] { return xSemaphoreGive(nullptr); }, "xQueueGenericSend"},
        {"give unknown", [&] { return xSemaphoreGive(&notAQueue); }, "xQueueGenericSend"},
        {"take null", [] { return xSemaphoreTake(nullptr, 0); }, "xQueueSemaphoreTake"},
        {"take unknown", [&] { return xSemaphoreTake(&notAQueue, 10); }, "xQueueSemaphoreTake"},
        {"receive null", [] { return xQueueReceive(nullptr, nullptr, 0); }, "xQueueReceive"},
        {"take a queue of items", [&] { return xSemaphoreTake(q, 0); }, "xQueueSemaphoreTake"},
        {"send a null item", [&] { return xQueueSend(q, nullptr, 0); }, "xQueueGenericSend"},
        {"overwrite a long queue", [&] { return xQueueGenericSend(q, &notAQueue, 0, queueOVERWRITE); },
         "xQueueGenericSend"},
    };
    for (const Case& c : cases)
    {
        // Errors are cleared before each case, so each case must add exactly one error and name
        // its own API function in the message.
        ZvSim_ClearErrors();
        EXPECT_EQ(pdFAIL, c.call()) << c.what;
        EXPECT_EQ(1u, ZvSim_ErrorCount()) << c.what;
        EXPECT_NE(nullptr, strstr(ZvSim_LastError(), c.function)) << c.what << ": " << ZvSim_LastError();
    }
    // "take unknown" asked for 10 ticks, yet the clock has not moved, so it failed without
    // waiting.
    EXPECT_EQ(0u, xTaskGetTickCount());  // no bad call waited

    struct CreateCase
    {
        const char* what;
        UBaseType_t length;
        UBaseType_t itemSize;
        uint8_t type;
    } creates[] = {
        {"length 0", 0, 4, queueQUEUE_TYPE_BASE},
        {"semaphore with items", 1, 4, queueQUEUE_TYPE_BINARY_SEMAPHORE},
        {"mutex through the queue call", 1, 0, queueQUEUE_TYPE_MUTEX},
        {"unknown type", 1, 0, 9},
    };
    for (const CreateCase& c : creates)
    {
        ZvSim_ClearErrors();
        EXPECT_EQ(nullptr, xQueueGenericCreate(c.length, c.itemSize, c.type)) << c.what;
        EXPECT_EQ(1u, ZvSim_ErrorCount()) << c.what;
    }
    ZvSim_ClearErrors();
    // This create fails without counting an error. The one error counted below comes from the
    // recursive mutex request alone.
    EXPECT_EQ(nullptr, xQueueGenericCreate(0x10000, 0x10000, queueQUEUE_TYPE_BASE));  // too large, not misuse
    EXPECT_EQ(nullptr, xQueueCreateMutex(queueQUEUE_TYPE_RECURSIVE_MUTEX));
    EXPECT_EQ(1u, ZvSim_ErrorCount());

    ZvSim_ClearErrors();
    vQueueDelete(&notAQueue);
    vQueueDelete(nullptr);
    // Deleting an unknown handle and deleting null each count one error.
    EXPECT_EQ(2u, ZvSim_ErrorCount());
    vQueueDelete(sem);
    vQueueDelete(q);
    ZvSim_ClearErrors();
    // After deletion the handle is unknown, so the give fails like any other bad handle.
    EXPECT_EQ(pdFAIL, xSemaphoreGive(sem));  // deleted
    EXPECT_EQ(1u, ZvSim_ErrorCount());
}

TEST_F(SemaphoreTest, DeletingAQueueSomeoneWaitsOnFailsTheWait)
{
    g_sem = xSemaphoreCreateBinary();
    g_trace.Clear();
    // The waiter blocks with no deadline. Only the deletion at tick 5 ends its take, which returns
    // 0.
    xTaskCreate(
        [](void*) { g_trace.Note("take %ld", xSemaphoreTake(g_sem, portMAX_DELAY)); }, "Waiter", 200, nullptr, 1,
        nullptr);
    xTaskCreate(
        [](void*) {
            vTaskDelay(5);
            vSemaphoreDelete(g_sem);
        },
        "Deleter", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"take 0"}), g_trace.Lines());
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    // Deleting a queue that a task is waiting on is reported as one error against vQueueDelete,
    // while the wait itself still ends.
    EXPECT_NE(nullptr, strstr(ZvSim_LastError(), "vQueueDelete"));

    // An outside thread's wait, ended by a handler that deletes the queue.
    g_sem = xSemaphoreCreateBinary();
    // The handler deletes the semaphore that the test body is about to wait on.
    R_INTC_RegistIntFunc(41, [](uint32_t) { vSemaphoreDelete(g_sem); });
    R_INTC_Enable(41);
    // The scheduler run above has already moved time forward (at least to 5), so the deadline is
    // taken relative to the current tick.
    const TickType_t start = xTaskGetTickCount();
    ZvSim_RaiseInterruptAt(41, start + 10);
    // The deletion at start + 10 ends the 100-tick wait early, and the take fails.
    EXPECT_EQ(pdFAIL, xSemaphoreTake(g_sem, 100));
    EXPECT_EQ(start + 10, xTaskGetTickCount());
}
}  // namespace
