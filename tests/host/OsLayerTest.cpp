// The chip maker's OS layer on the host kernel: the kernel start with the task
// "Main", task creation with the stack in bytes, sleep and the task count.
#include "HostTestSupport.h"
#include "r_os_abstraction.h"

namespace
{
Trace g_trace;
void (*g_mainBody)() = nullptr;
}  // namespace

// The board's main task, as the OS layer calls it.
extern "C" void os_main_task_t(void)
{
    if (g_mainBody != nullptr)
    {
        g_mainBody();
    }
}

namespace
{
class OsLayerTest : public HostKernelTest
{
};

TEST_F(OsLayerTest, KernelInitRunsMainAsATaskOfItsStackAndPriority)
{
    static size_t freeInMain = 0;
    static UBaseType_t tasksInMain = 0;
    static const char* nameInMain = nullptr;
    g_mainBody = [] {
        freeInMain = xPortGetFreeHeapSize();
        tasksInMain = R_OS_TasksGetNumber();
        nameInMain = pcTaskGetName(nullptr);
    };
    EXPECT_EQ(0u, xPortGetFreeHeapSize());
    R_OS_KernelInit();
    g_mainBody = nullptr;
    EXPECT_STREQ("Main", nameInMain);
    EXPECT_EQ(1u, tasksInMain);
    // The first use of the heap was the task's stack (16384 words) and control block.
    const size_t taken = 0x100000 - freeInMain;
    EXPECT_GE(taken, 16384u * 4 + 8);
    EXPECT_LT(taken, 16384u * 4 + 256);
    EXPECT_EQ(0u, R_OS_TasksGetNumber());  // Main returned and was deleted
}

TEST_F(OsLayerTest, TaskCreateTakesTheStackInBytesAndSleepCountsMilliseconds)
{
    g_trace.Clear();
    g_mainBody = [] {
        const size_t before = xPortGetFreeHeapSize();
        os_task_t* task = R_OS_TaskCreate(
            "Zelvaran",
            [](void*) {
                g_trace.At("gui starts");
                R_OS_TaskSleep(250);
                g_trace.At("gui slept");
            },
            nullptr, 32768, 1);
        const size_t taken = before - xPortGetFreeHeapSize();
        g_trace.Note("created %d, %lu tasks, stack block %s", task != nullptr,
                     static_cast<unsigned long>(R_OS_TasksGetNumber()),
                     (taken >= 32768 + 8 && taken < 32768 + 256) ? "fits" : "wrong");
        g_trace.Note("too big %d", R_OS_TaskCreate("Huge", [](void*) {}, nullptr, 0x200000, 1) != nullptr);
        g_trace.Note("bad priority %d", R_OS_TaskCreate("Neg", [](void*) {}, nullptr, 1024, -1) != nullptr);
        R_OS_TaskSleep(10000);
        g_trace.At("main woke");
        vTaskEndScheduler();
    };
    R_OS_KernelInit();
    g_mainBody = nullptr;
    EXPECT_EQ((Lines{"created 1, 2 tasks, stack block fits", "too big 0", "bad priority 0", "0 gui starts",
                     "250 gui slept", "10000 main woke"}),
              g_trace.Lines());
}
}  // namespace
