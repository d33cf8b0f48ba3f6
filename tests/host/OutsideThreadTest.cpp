// Calls from threads that are not tasks: a test's main thread between runs,
// and other host threads while the scheduler runs.
#include <atomic>
#include <thread>

#include "HostTestSupport.h"
#include "r_intc.h"

namespace
{
class OutsideThreadTest : public HostKernelTest
{
};

Trace g_trace;

TEST_F(OutsideThreadTest, DelayMovesVirtualTimeAndDeliversDueInterruptsInOrder)
{
    g_trace.Clear();
    R_INTC_RegistIntFunc(1, [](uint32_t) { g_trace.At("one"); });
    R_INTC_RegistIntFunc(2, [](uint32_t) { g_trace.At("two"); });
    R_INTC_Enable(1);
    R_INTC_Enable(2);
    ZvSim_RaiseInterruptAt(2, 40);
    ZvSim_RaiseInterruptAt(1, 15);
    ZvSim_RaiseInterruptAt(1, 100);
    vTaskDelay(40);
    g_trace.At("main");
    vTaskDelay(59);
    EXPECT_EQ((Lines{"15 one", "40 two", "40 main"}), g_trace.Lines());
    EXPECT_EQ(99u, xTaskGetTickCount());
    vTaskDelay(0);
    vPortYield();  // nothing to give up outside a task
    EXPECT_EQ(99u, xTaskGetTickCount());
}

// The main thread prepares, runs a while, gives from outside, runs again: the
// waiting task sees the outside give in the next run at the current tick.
SemaphoreHandle_t g_sem = nullptr;

TEST_F(OutsideThreadTest, MainThreadDrivesTasksBetweenRuns)
{
    g_trace.Clear();
    g_sem = xSemaphoreCreateBinary();
    xTaskCreate(
        [](void*) {
            for (;;)
            {
                if (xSemaphoreTake(g_sem, 1000) == pdPASS)
                {
                    g_trace.At("got");
                }
                else
                {
                    g_trace.At("timed out");
                }
            }
        },
        "Waiter", 200, nullptr, 1, nullptr);
    ZvSim_RunFor(50);
    EXPECT_TRUE(g_trace.Lines().empty());
    EXPECT_EQ(pdPASS, xSemaphoreGive(g_sem));
    vTaskDelay(25);
    ZvSim_RunFor(0);
    ZvSim_RunFor(2000);
    EXPECT_EQ((Lines{"75 got", "1075 timed out", "2075 timed out"}), g_trace.Lines());
    vSemaphoreDelete(g_sem);
}

// Another host thread waits on a semaphore while the scheduler runs; a task
// gives it. Whichever comes first, the thread gets the token and ends the run.
TEST_F(OutsideThreadTest, AnotherThreadWaitsWhileTasksRun)
{
    g_sem = xSemaphoreCreateBinary();
    static std::atomic<bool> threadStarted{false};
    static std::atomic<long> threadResult{-1};
    static std::thread* outsider = nullptr;
    threadStarted = false;
    threadResult = -1;
    xTaskCreate(
        [](void*) {
            outsider = new std::thread([] {
                threadStarted = true;
                threadResult = xSemaphoreTake(g_sem, portMAX_DELAY);
                vTaskEndScheduler();
            });
            while (!threadStarted)
            {
                vTaskDelay(1);
            }
            vTaskDelay(10);
            xSemaphoreGive(g_sem);
            for (;;)
            {
                vTaskDelay(100);
            }
        },
        "Giver", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    outsider->join();
    delete outsider;
    EXPECT_EQ(pdPASS, threadResult.load());
    EXPECT_EQ(0u, ZvSim_ErrorCount());
    vSemaphoreDelete(g_sem);
}

// A host thread (like the window's event loop) raises an interrupt while a
// task busy-waits for it.
TEST_F(OutsideThreadTest, AnotherThreadRaisesAnInterruptWhileATaskSpins)
{
    static std::atomic<bool> spinning{false};
    static volatile bool touched = false;
    spinning = false;
    touched = false;
    R_INTC_RegistIntFunc(37, [](uint32_t) { touched = true; });
    R_INTC_Enable(37);
    xTaskCreate(
        [](void*) {
            spinning = true;
            while (!touched)
            {
                ZvSim_Spin();
            }
            vTaskEndScheduler();
        },
        "Spinner", 200, nullptr, 1, nullptr);
    std::thread window([] {
        while (!spinning)
        {
            std::this_thread::yield();
        }
        ZvSim_RaiseInterrupt(37);
    });
    vTaskStartScheduler();
    window.join();
    EXPECT_TRUE(touched);
}

// In real time an idle scheduler sleeps until another thread's interrupt (a
// touch from the window) gives the semaphore a task waits on.
TEST_F(OutsideThreadTest, InRealTimeAnotherThreadsInterruptWakesTheIdleScheduler)
{
    static std::atomic<bool> waiting{false};
    waiting = false;
    g_sem = xSemaphoreCreateBinary();
    R_INTC_RegistIntFunc(37, [](uint32_t) { xSemaphoreGive(g_sem); });
    R_INTC_Enable(37);
    ZvSim_SetRealTime(1);
    xTaskCreate(
        [](void*) {
            waiting = true;
            if (xSemaphoreTake(g_sem, portMAX_DELAY) == pdPASS)
            {
                vTaskEndScheduler();
            }
        },
        "Touch Task", 200, nullptr, 1, nullptr);
    std::thread window([] {
        while (!waiting)
        {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ZvSim_RaiseInterrupt(37);
    });
    vTaskStartScheduler();
    window.join();
    EXPECT_EQ(0u, uxQueueMessagesWaiting(g_sem));
    EXPECT_EQ(0u, ZvSim_ErrorCount());
    vSemaphoreDelete(g_sem);
}

TEST_F(OutsideThreadTest, RealTimeFollowsTheClock)
{
    ZvSim_SetRealTime(1);
    EXPECT_EQ(1, ZvSim_IsRealTime());
    const TickType_t start = xTaskGetTickCount();
    static TickType_t woke = 0;
    xTaskCreate(
        [](void*) {
            const TickType_t before = xTaskGetTickCount();
            vTaskDelay(20);
            woke = xTaskGetTickCount() - before;
        },
        "T", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_GE(woke, 20u);
    vTaskDelay(5);
    EXPECT_GE(xTaskGetTickCount() - start, 25u);
    ZvSim_SetRealTime(0);
    const TickType_t frozen = xTaskGetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    EXPECT_EQ(frozen, xTaskGetTickCount());  // virtual time stands still
}
}  // namespace
