// The interrupt controller stand-in: handlers run between task switches, in
// order of urgency, at scheduled ticks; busy-waits let time reach them.
#include <cstring>

#include "HostTestSupport.h"
#include "r_intc.h"

namespace
{
// Through HostKernelTest the board is reset before and after each test, so handlers, priorities
// and schedules set here never carry into the next test.
class InterruptTest : public HostKernelTest
{
};

// Shared by every test in this file and kept across tests, so each test that reads it clears it
// first.
Trace g_trace;
// Volatile because handlers write it while tasks and the test thread read it.
volatile int g_count = 0;

void NoteHandler(uint32_t)
{
    ++g_count;
    g_trace.At("isr");
}

// Registers, prioritises and enables in that order. A failing ASSERT here returns only from this
// helper, and the calling test goes on.
void Install(uint16_t id, r_intc_handler_t handler, uint8_t priority)
{
    ASSERT_EQ(INTC_SUCCESS, R_INTC_RegistIntFunc(id, handler));
    ASSERT_EQ(INTC_SUCCESS, R_INTC_SetPriority(id, priority));
    ASSERT_EQ(INTC_SUCCESS, R_INTC_Enable(id));
}

TEST_F(InterruptTest, RaisedInATaskRunsAtItsNextSwitchBeforeTheNextTask)
{
    g_trace.Clear();
    g_count = 0;
    Install(37, NoteHandler, 8);
    xTaskCreate(
        [](void*) {
            // Raising from inside a task does not run the handler there and then. The count stays
            // 0 until the task switches.
            ZvSim_RaiseInterrupt(37);
            g_trace.Note("A after raise, count %d", g_count);
            xSemaphoreGive(nullptr);  // a kernel call that does not block: no switch
            g_trace.Note("A still, count %d", g_count);
            // The yield is the switch: the pending handler runs here, stamped tick 0, before B is
            // picked. A resumes only after B, since equal priorities take turns.
            taskYIELD();
            g_trace.Note("A back, count %d", g_count);
        },
        "A", 200, nullptr, 1, nullptr);
    xTaskCreate([](void*) { g_trace.Note("B, count %d", g_count); }, "B", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"A after raise, count 0", "A still, count 0", "0 isr", "B, count 1", "A back, count 1"}),
              g_trace.Lines());
}

TEST_F(InterruptTest, ScheduledInterruptsRunAtTheirTickMostUrgentFirst)
{
    g_trace.Clear();
    Install(10, [](uint32_t) { g_trace.At("ten"); }, 12);
    Install(11, [](uint32_t) { g_trace.At("eleven"); }, 3);
    Install(12, [](uint32_t) { g_trace.At("twelve"); }, 12);
    ZvSim_RaiseInterruptAt(10, 50);
    ZvSim_RaiseInterruptAt(12, 50);
    // At tick 50 the order is raised 10, 12, 11. Priority 3 puts 11 first, then 10 before 12
    // because it was raised earlier.
    ZvSim_RaiseInterruptAt(11, 50);
    // Id 10 is scheduled a second time. Each schedule fires on its own, at 20 and again at 50.
    ZvSim_RaiseInterruptAt(10, 20);
    xTaskCreate(
        [](void*) {
            // Wakes at tick 50, but after all three handlers due at that tick.
            vTaskDelay(50);
            g_trace.At("task");
        },
        "T", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    // At one tick: the lower priority value first, equal ones in raising
    // order; handlers before the tasks that wake at that tick.
    EXPECT_EQ((Lines{"20 ten", "50 eleven", "50 ten", "50 twelve", "50 task"}), g_trace.Lines());
}

TEST_F(InterruptTest, PendingUntilEnabledAndHandledAndMergedWhenRaisedTwice)
{
    g_trace.Clear();
    g_count = 0;
    ZvSim_RaiseInterrupt(5);  // no handler, not enabled
    ZvSim_RaiseInterrupt(5);
    ASSERT_EQ(INTC_SUCCESS, R_INTC_RegistIntFunc(5, NoteHandler));
    EXPECT_EQ(0, g_count);
    ASSERT_EQ(INTC_SUCCESS, R_INTC_Enable(5));
    EXPECT_EQ(1, g_count);  // outside a run: delivered at once, once
    ASSERT_EQ(INTC_SUCCESS, R_INTC_Disable(5));
    ZvSim_RaiseInterrupt(5);
    // Moving time outside a run delivers only enabled interrupts. The disabled raise stays pending
    // until the Enable below.
    vTaskDelay(10);
    EXPECT_EQ(1, g_count);
    ASSERT_EQ(INTC_SUCCESS, R_INTC_Enable(5));
    EXPECT_EQ(2, g_count);
}

TEST_F(InterruptTest, PeriodicInterruptFallsOnTheTickWhereEachPeriodEnds)
{
    g_trace.Clear();
    Install(76, NoteHandler, 5);
    // The expected ticks are n × 16.667 rounded up: 16.667→17, 33.334→34, 50.001→51, 66.668→67.
    ZvSim_SetPeriodicInterrupt(76, 16667);
    vTaskDelay(70);
    EXPECT_EQ((Lines{"17 isr", "34 isr", "51 isr", "67 isr"}), g_trace.Lines());
    // A period of 0 stops the interrupt, so the next 100 ticks add no line.
    ZvSim_SetPeriodicInterrupt(76, 0);
    vTaskDelay(100);
    EXPECT_EQ(4u, g_trace.Lines().size());
}

// The display task waits for vsync by busy-waiting on a counter that the line
// interrupt clears; the spin hook lets time reach the interrupt.
volatile int g_vsyncCount = 0;

TEST_F(InterruptTest, BusyWaitWithTheSpinHookReachesTheInterrupt)
{
    g_trace.Clear();
    // Decrements only while a frame waits, so firings between frames are dropped instead of
    // driving the counter negative.
    Install(76, [](uint32_t) {
        if (g_vsyncCount > 0)
        {
            --g_vsyncCount;
        }
    }, 5);
    ZvSim_SetPeriodicInterrupt(76, 16667);
    xTaskCreate(
        [](void*) {
            for (int frame = 0; frame < 3; ++frame)
            {
                g_vsyncCount = 1;
                while (g_vsyncCount != 0)
                {
                    // The loop makes no blocking call. Each spin lets the Touch task run and time
                    // move on to the next periodic tick, so "10 touch" lands before "17 swapped".
                    ZvSim_Spin();
                }
                g_trace.At("swapped");
            }
        },
        "Display", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            for (int i = 0; i < 5; ++i)
            {
                vTaskDelay(10);
                g_trace.At("touch");
            }
        },
        "Touch", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 touch", "17 swapped", "20 touch", "30 touch", "34 swapped", "40 touch", "50 touch",
                     "51 swapped"}),
              g_trace.Lines());
}

TEST_F(InterruptTest, SpinWithNothingScheduledLetsTimeRunTickByTick)
{
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            for (;;)
            {
                // Never blocks. With nothing else due, each spin moves time one tick, so RunFor
                // still stops at 25.
                ZvSim_Spin();
            }
        },
        "Spinner", 200, nullptr, 1, nullptr);
    ZvSim_RunFor(25);
    EXPECT_EQ(25u, xTaskGetTickCount());
    // An outside thread's spin with nothing scheduled moves one tick.
    ZvSim_Spin();
    EXPECT_EQ(26u, xTaskGetTickCount());
}

TEST_F(InterruptTest, HandlerMayGiveButMustNotWait)
{
    // Static so the capture-less handler and task lambdas can reach it.
    static SemaphoreHandle_t sem = nullptr;
    sem = xSemaphoreCreateBinary();
    g_trace.Clear();
    Install(40, [](uint32_t) {
        // This delay and the timed take below are both refused inside a handler. Each counts one
        // error, the take fails at once with 0, and no time passes, so the task still wakes at
        // tick 30.
        vTaskDelay(5);
        g_trace.Note("take in isr %ld", xSemaphoreTake(sem, 10));
        xSemaphoreGive(sem);
    }, 5);
    ZvSim_RaiseInterruptAt(40, 30);
    xTaskCreate(
        [](void*) {
            g_trace.Note("take %ld", xSemaphoreTake(sem, portMAX_DELAY));
            g_trace.At("woken by the handler");
        },
        "T", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"take in isr 0", "take 1", "30 woken by the handler"}), g_trace.Lines());
    EXPECT_EQ(2u, ZvSim_ErrorCount());
    EXPECT_NE(nullptr, strstr(ZvSim_LastError(), "interrupt handler"));
    vSemaphoreDelete(sem);
}

TEST_F(InterruptTest, MaskedInterruptsWaitUntilUnmasked)
{
    g_trace.Clear();
    Install(37, NoteHandler, 8);
    ZvSim_RaiseInterruptAt(37, 10);
    xTaskCreate(
        [](void*) {
            // With interrupts masked, the tick-10 raise is held, while the delay still lets time
            // reach 20.
            taskDISABLE_INTERRUPTS();
            vTaskDelay(20);
            g_trace.At("unmasking");
            taskENABLE_INTERRUPTS();
            // The held handler runs at this switch, still at tick 20, before the task continues.
            taskYIELD();
            g_trace.At("after");
        },
        "T", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"20 unmasking", "20 isr", "20 after"}), g_trace.Lines());
}

TEST_F(InterruptTest, BadIdsAndPrioritiesAreRefused)
{
    EXPECT_EQ(INTC_ERR_INVALID, R_INTC_RegistIntFunc(INTC_ID_TOTAL, NoteHandler));
    EXPECT_EQ(INTC_ERR_INVALID, R_INTC_SetPriority(INTC_ID_TOTAL, 1));
    EXPECT_EQ(INTC_ERR_INVALID, R_INTC_SetPriority(3, INTC_PRIORITY_LOWEST + 1));
    EXPECT_EQ(INTC_ERR_INVALID, R_INTC_Enable(0xFFFF));
    EXPECT_EQ(INTC_ERR_INVALID, R_INTC_Disable(0xFFFF));
    ZvSim_RaiseInterrupt(INTC_ID_TOTAL);
    // Each refused call counts one error: five refused intc calls plus the raise of an invalid id.
    EXPECT_EQ(6u, ZvSim_ErrorCount());
    // The lowest priority value itself is accepted, so the valid range includes it.
    EXPECT_EQ(INTC_SUCCESS, R_INTC_SetPriority(3, INTC_PRIORITY_LOWEST));
}

TEST_F(InterruptTest, ResetForgetsHandlersAndSchedules)
{
    g_count = 0;
    Install(9, NoteHandler, 5);
    ZvSim_RaiseInterruptAt(9, 10);
    ZvSim_SetPeriodicInterrupt(9, 1000);
    ZvSim_Reset();
    // Neither the tick-10 schedule nor the periodic one fires after the reset.
    vTaskDelay(100);
    EXPECT_EQ(0, g_count);
    ZvSim_RaiseInterrupt(9);
    EXPECT_EQ(0, g_count);  // no handler after the reset
}
}  // namespace
