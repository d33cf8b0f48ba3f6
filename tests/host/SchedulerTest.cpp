// Tasks: one runs at a time, in a fixed order; delays, yields, virtual time,
// deletion and the runs of the scheduler.
#include <atomic>
#include <cstring>

#include "HostTestSupport.h"
#include "r_intc.h"

namespace
{
// Resets the board before and after each test via HostKernelTest.
class SchedulerTest : public HostKernelTest
{
};

// A separate trace from the other test files, since each sits in its own anonymous namespace.
Trace g_trace;

// Passed to a task as its parameter, so it must outlive the task; the tests therefore keep their
// Sleepers static.
struct Sleeper
{
    const char* name;
    TickType_t delay;
};

void SleepThenNote(void* p)
{
    const Sleeper* s = static_cast<const Sleeper*>(p);
    vTaskDelay(s->delay);
    g_trace.At(s->name);
}

TEST_F(SchedulerTest, TasksWakeInTheOrderOfTheirDeadlines)
{
    // Equal deadlines wake in the order the tasks went to sleep; at one moment
    // the more urgent task runs first.
    static const Sleeper sleepers[] = {{"thirty", 30}, {"ten", 10}, {"twenty-a", 20}, {"twenty-b", 20}};
    g_trace.Clear();
    for (const Sleeper& s : sleepers)
    {
        // The cast only suits xTaskCreate's void* parameter; SleepThenNote only reads through it.
        xTaskCreate(SleepThenNote, s.name, 200, const_cast<Sleeper*>(&s), 1, nullptr);
    }
    static const Sleeper urgent = {"twenty-urgent", 20};
    // Priority 2 against the others' 1: at tick 20 it runs before twenty-a and twenty-b, though it
    // went to sleep last.
    xTaskCreate(SleepThenNote, urgent.name, 200, const_cast<Sleeper*>(&urgent), 2, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 ten", "20 twenty-urgent", "20 twenty-a", "20 twenty-b", "30 thirty"}), g_trace.Lines());
    // The run ends when the last task returns, so time stops at the last deadline, 30.
    EXPECT_EQ(30u, xTaskGetTickCount());
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
}

TEST_F(SchedulerTest, OnlyOneTaskRunsAtATimeAndGivesUpOnlyWhenItBlocks)
{
    static std::atomic<int> inside{0};
    static std::atomic<int> overlaps{0};
    g_trace.Clear();
    for (const char* name : {"A", "B", "C"})
    {
        xTaskCreate(
            [](void* p) {
                for (int round = 0; round < 3; ++round)
                {
                    // fetch_add returns the previous count, so a nonzero value means another task
                    // was still inside.
                    if (inside.fetch_add(1) != 0)
                    {
                        overlaps++;
                    }
                    // Busy work without a kernel call: nobody else may run.
                    volatile unsigned sum = 0;
                    for (unsigned i = 0; i < 20000; ++i)
                    {
                        sum = sum + i;
                    }
                    g_trace.Note("%s%d", pcTaskGetName(nullptr), round);
                    inside.fetch_sub(1);
                    // The only point where this task gives up the CPU; the next task of equal
                    // priority runs from here.
                    taskYIELD();
                }
                (void)p;
            },
            name, 200, nullptr, 1, nullptr);
    }
    vTaskStartScheduler();
    EXPECT_EQ(0, overlaps.load());
    // Equal priorities take turns at each yield.
    EXPECT_EQ((Lines{"A0", "B0", "C0", "A1", "B1", "C1", "A2", "B2", "C2"}), g_trace.Lines());
    EXPECT_EQ(0u, xTaskGetTickCount());  // nobody waited: no time passed
}

TEST_F(SchedulerTest, AMoreUrgentTaskRunsFirstButPreemptsNobody)
{
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            g_trace.Note("low starts");
            // Creating a higher-priority task does not switch to it. High first runs when Low
            // blocks in the delay below.
            xTaskCreate([](void*) { g_trace.Note("high runs"); }, "High", 200, nullptr, 5, nullptr);
            g_trace.Note("low goes on");
            vTaskDelay(1);
            g_trace.Note("low again");
        },
        "Low", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"low starts", "low goes on", "high runs", "low again"}), g_trace.Lines());
}

TEST_F(SchedulerTest, VirtualTimeJumpsOverIdleStretches)
{
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            vTaskDelay(60000);  // a minute of board time
            g_trace.At("minute");
            // The 32-bit tick wraps: 60000 + 0xFFFFFFF0 = 2^32 + 59984. The trace therefore shows
            // 59984, while ZvSim_Ticks64 keeps the full sum.
            vTaskDelay(0xFFFFFFF0u);
            g_trace.At("wrapped");
        },
        "Sleeper", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"60000 minute", "59984 wrapped"}), g_trace.Lines());
    EXPECT_EQ(60000u + 0xFFFFFFF0ull, ZvSim_Ticks64());
}

// A mixed task set: delays, a semaphore hand-off, yields and a periodic
// interrupt. Its trace must be the same on every run.
SemaphoreHandle_t g_ping = nullptr;
// Volatile because the vsync handler writes it while the Display task spins on it.
volatile int g_frames = 0;

// Resets the board itself because it is called four times within one test, and the fixture resets
// only around the test. It returns the trace of one whole run.
Lines RunMixedTaskSet()
{
    ZvSim_Reset();
    g_trace.Clear();
    g_frames = 0;
    g_ping = xSemaphoreCreateBinary();
    R_INTC_RegistIntFunc(76, [](uint32_t) {
        ++g_frames;
        g_trace.At("vsync");
    });
    R_INTC_Enable(76);
    ZvSim_SetPeriodicInterrupt(76, 16667);
    xTaskCreate(
        [](void*) {
            for (int i = 0; i < 6; ++i)
            {
                vTaskDelay(7);
                g_trace.At("producer");
                xSemaphoreGive(g_ping);
                // Yielding right after the give lets the waiting consumer note the same tick, such
                // as "7 consumer".
                taskYIELD();
            }
        },
        "Producer", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            // After the last give at 42, nothing gives again. The take with a 20-tick timeout
            // fails at 42 + 20 = 62, ending the loop.
            while (xSemaphoreTake(g_ping, 20) == pdPASS)
            {
                g_trace.At("consumer");
            }
            g_trace.At("consumer timed out");
        },
        "Consumer", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            for (int i = 0; i < 3; ++i)
            {
                const int seen = g_frames;
                // Busy-waits until the next vsync changes the count. ZvSim_Spin lets that time
                // pass.
                while (g_frames == seen)
                {
                    ZvSim_Spin();
                }
                g_trace.At("frame");
            }
        },
        "Display", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    ZvSim_SetPeriodicInterrupt(76, 0);
    vSemaphoreDelete(g_ping);
    return g_trace.Lines();
}

TEST_F(SchedulerTest, TheSameTaskSetGivesTheSameTraceEveryTime)
{
    const Lines first = RunMixedTaskSet();
    const Lines expected = {"7 producer",  "7 consumer",  "14 producer", "14 consumer", "17 vsync",
                            "17 frame",    "21 producer", "21 consumer", "28 producer", "28 consumer",
                            "34 vsync",    "34 frame",    "35 producer", "35 consumer", "42 producer",
                            "42 consumer", "51 vsync",    "51 frame",    "62 consumer timed out"};
    EXPECT_EQ(expected, first);
    // Three more runs must match the first exactly, proving the order does not depend on host
    // thread timing.
    for (int run = 0; run < 3; ++run)
    {
        EXPECT_EQ(first, RunMixedTaskSet()) << "run " << run;
    }
}

TEST_F(SchedulerTest, EndSchedulerPausesAndAStartCarriesOn)
{
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            vTaskDelay(10);
            g_trace.At("ending");
            // Pauses the run: vTaskStartScheduler returns to the test at tick 10 with both tasks
            // alive, and this call returns in the task only at the next start.
            vTaskEndScheduler();
            g_trace.At("resumed");
            vTaskDelay(5);
            g_trace.At("done");
        },
        "T", 200, nullptr, 1, nullptr);
    xTaskCreate(
        [](void*) {
            vTaskDelay(12);
            g_trace.At("other");
        },
        "U", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 ending"}), g_trace.Lines());
    EXPECT_EQ(2u, uxTaskGetNumberOfTasks());
    // Carries on from where the run paused. T continues right after its end call, still at tick
    // 10.
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 ending", "10 resumed", "12 other", "15 done"}), g_trace.Lines());
}

TEST_F(SchedulerTest, RunForStopsAtTheTickWithEverythingDueDone)
{
    g_trace.Clear();
    xTaskCreate(
        [](void*) {
            for (;;)
            {
                vTaskDelay(10);
                g_trace.At("tick");
            }
        },
        "Ticker", 200, nullptr, 1, nullptr);
    // Stops at tick 30 only after the task due at 30 has run, giving three lines.
    ZvSim_RunFor(30);
    EXPECT_EQ((Lines{"10 tick", "20 tick", "30 tick"}), g_trace.Lines());
    EXPECT_EQ(30u, xTaskGetTickCount());
    // Runs to 45: the tick-40 wake adds a fourth line, and the ticker is left waiting for 50.
    ZvSim_RunFor(15);
    EXPECT_EQ(45u, xTaskGetTickCount());
    EXPECT_EQ(4u, g_trace.Lines().size());
    // Time passed outside a run does not run the tasks; the next run catches up.
    vTaskDelay(100);
    // A zero-length run still runs what is overdue. The ticker stamps the current tick, 145, not
    // its deadline, 50.
    ZvSim_RunFor(0);
    EXPECT_EQ("145 tick", g_trace.Lines().back());
}

TEST_F(SchedulerTest, DeletedTasksNeverRunAgainAndGiveTheirMemoryBack)
{
    static TaskHandle_t victim = nullptr;
    g_trace.Clear();
    // Sets up the heap first, since the heap reports no free space before its first use, so base
    // measures the real free size.
    pvPortMalloc(8);
    const size_t base = xPortGetFreeHeapSize();
    xTaskCreate(
        [](void*) {
            for (;;)
            {
                vTaskDelay(10);
                g_trace.At("victim");
            }
        },
        "Victim", 500, nullptr, 1, &victim);
    xTaskCreate(
        [](void*) {
            vTaskDelay(25);
            // At 25 the victim has noted 10 and 20 and waits for 30, which never comes.
            vTaskDelete(victim);
            g_trace.At("deleted");
            vTaskDelay(100);
            // Only Killer itself is left at this point, hence 1.
            g_trace.Note("self delete with %lu", static_cast<unsigned long>(uxTaskGetNumberOfTasks()));
            vTaskDelete(nullptr);
            g_trace.Note("never");
        },
        "Killer", 500, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"10 victim", "20 victim", "25 deleted", "self delete with 1"}), g_trace.Lines());
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
    // Both tasks' stacks and control blocks went back to the heap.
    EXPECT_EQ(base, xPortGetFreeHeapSize());
    EXPECT_EQ(0u, ZvSim_ErrorCount());

    // The handle is stale after the deletion, and deleting through it again counts one error.
    vTaskDelete(victim);  // gone
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    EXPECT_NE(nullptr, strstr(ZvSim_LastError(), "vTaskDelete"));
    vTaskDelete(nullptr);  // outside a task
    EXPECT_EQ(2u, ZvSim_ErrorCount());
}

TEST_F(SchedulerTest, NamesHandlesAndCounts)
{
    static TaskHandle_t seenHandle = nullptr;
    // Static so the capture-less task lambda can fill it. Zero-initialised so the strncpy below,
    // which leaves the last byte, always ends it.
    static char seenName[configMAX_TASK_NAME_LEN] = {};
    TaskHandle_t handle = nullptr;
    xTaskCreate(
        [](void*) {
            seenHandle = xTaskGetCurrentTaskHandle();
            strncpy(seenName, pcTaskGetName(nullptr), sizeof(seenName) - 1);
        },
        "A name longer than fits", 200, nullptr, 1, &handle);
    EXPECT_EQ(1u, uxTaskGetNumberOfTasks());
    // The stored name keeps only its first 15 characters.
    EXPECT_STREQ("A name longer t", pcTaskGetName(handle));
    // Outside a task there is no current task.
    EXPECT_EQ(nullptr, xTaskGetCurrentTaskHandle());
    vTaskStartScheduler();
    EXPECT_EQ(handle, seenHandle);
    EXPECT_STREQ("A name longer t", seenName);

    // A priority above the range counts one error.
    xTaskCreate([](void*) {}, "Clamped", 200, nullptr, configMAX_PRIORITIES + 4, nullptr);
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    // A null task function fails with pdFAIL and also counts an error.
    EXPECT_EQ(pdFAIL, xTaskCreate(nullptr, "None", 200, nullptr, 1, nullptr));
    EXPECT_EQ(2u, ZvSim_ErrorCount());
}

TEST_F(SchedulerTest, StartingTwiceOrFromATaskAndResettingInARunAreReported)
{
    static size_t errorsInTask = 0;
    xTaskCreate(
        [](void*) {
            // Starting the scheduler from inside a task is reported. The reset next to it, inside
            // a run, is reported too, giving two errors.
            vTaskStartScheduler();
            ZvSim_Reset();
            errorsInTask = ZvSim_ErrorCount();
        },
        "T", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ(2u, errorsInTask);
    // Ending when no run is going counts the third error.
    vTaskEndScheduler();  // no run to end
    EXPECT_EQ(3u, ZvSim_ErrorCount());
}

// The functions registered for resets run at the end of every reset, in the
// order of registration, and what they make lives in the new kernel; a pair
// registered twice runs once, one taken back never.
TEST_F(SchedulerTest, ResetEndsWithTheRegisteredFunctionsInTheNewKernel)
{
    // Statics because the lambdas below must be capture-less to pass as plain function pointers.
    static Lines calls;
    static SemaphoreHandle_t made = nullptr;
    calls.clear();
    auto note = [](void* pv) { calls.push_back(static_cast<const char*>(pv)); };
    auto make = [](void* pv) {
        calls.push_back(static_cast<const char*>(pv));
        made = xSemaphoreCreateBinary();
    };
    char first[] = "first", second[] = "second", gone[] = "gone";
    ZvSim_AtReset(note, first);
    ZvSim_AtReset(note, gone);
    ZvSim_AtReset(make, second);
    // A second registration of the same function and argument adds nothing: "first" appears once
    // in the calls.
    ZvSim_AtReset(note, first);
    // Cancelled before any reset, so "gone" never runs.
    ZvSim_CancelAtReset(note, gone);

    ZvSim_Reset();
    EXPECT_EQ((Lines{"first", "second"}), calls);
    // The semaphore made during the reset lives in the new kernel and works after it.
    EXPECT_EQ(pdTRUE, xSemaphoreGive(made));
    EXPECT_EQ(pdTRUE, xSemaphoreTake(made, 0));
    EXPECT_EQ(0u, ZvSim_ErrorCount()) << ZvSim_LastError();

    ZvSim_CancelAtReset(note, first);
    ZvSim_CancelAtReset(make, second);
    ZvSim_Reset();
    // With both pairs cancelled, the reset calls nothing and the list stays at two.
    EXPECT_EQ(2u, calls.size());
}

TEST_F(SchedulerTest, ResetParksTasksThatWaitOrNeverRan)
{
    g_trace.Clear();
    static SemaphoreHandle_t never = nullptr;
    never = xSemaphoreCreateBinary();
    xTaskCreate(
        [](void*) {
            g_trace.Note("stuck waits");
            xSemaphoreTake(never, portMAX_DELAY);
            g_trace.Note("stuck woke");
        },
        "Stuck", 200, nullptr, 1, nullptr);
    // Stuck runs once and then waits forever. Fresh, created after this run, never runs at all.
    ZvSim_RunFor(10);
    xTaskCreate([](void*) { g_trace.Note("fresh ran"); }, "Fresh", 200, nullptr, 1, nullptr);
    // Both the waiting task and the one that never ran are removed: the count drops to 0, and
    // neither runs in the next run.
    ZvSim_Reset();
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
    xTaskCreate([](void*) { g_trace.Note("new session"); }, "New", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ((Lines{"stuck waits", "new session"}), g_trace.Lines());
}
}  // namespace
