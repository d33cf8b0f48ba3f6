// The RTOS heap: first use, accounting, exhaustion, coalescing, bad frees, and
// what tasks and queues take from it.
#include <cstring>
#include <vector>

#include "HostTestSupport.h"
#include "zv_board.h"

namespace
{
constexpr size_t kHeap = 0x100000;
// Allocations are 16-byte aligned (as the host's global new needs): blocks are
// multiples of 16 bytes with an 8-byte header, the first and last 8 bytes of
// the array stay unused.
constexpr size_t kUsable = kHeap - 16;

class HeapTest : public HostKernelTest
{
};

TEST_F(HeapTest, ReportsNoFreeSpaceUntilFirstUsedThenTheWholeArray)
{
    EXPECT_EQ(0u, xPortGetFreeHeapSize());
    void* p = pvPortMalloc(1);
    ASSERT_NE(nullptr, p);
    // One byte costs one block: the 8-byte header and 8 bytes.
    EXPECT_EQ(kUsable - 16, xPortGetFreeHeapSize());
    vPortFree(p);
    EXPECT_EQ(kUsable, xPortGetFreeHeapSize());
    // 9 bytes no longer fit next to the header in 16.
    p = pvPortMalloc(9);
    EXPECT_EQ(kUsable - 32, xPortGetFreeHeapSize());
    vPortFree(p);
}

TEST_F(HeapTest, KeepsTheLowestFreeSizeAsThePeakUseUntilAReset)
{
    EXPECT_EQ(0u, xPortGetMinimumEverFreeHeapSize());
    void* a = pvPortMalloc(1000);  // 1008 bytes with the header: 1008 in blocks of 16
    void* b = pvPortMalloc(2000);  // 2016
    const size_t peak = xPortGetFreeHeapSize();
    EXPECT_EQ(kUsable - 1008 - 2016, peak);
    vPortFree(a);
    vPortFree(b);
    void* c = pvPortMalloc(100);
    EXPECT_EQ(peak, xPortGetMinimumEverFreeHeapSize());  // freeing does not raise it
    vPortFree(c);
    ZvSim_Reset();
    EXPECT_EQ(0u, xPortGetMinimumEverFreeHeapSize());
}

TEST_F(HeapTest, BlocksLieInsideTheBoardRangeAlignedAndApart)
{
    uint8_t* start = static_cast<uint8_t*>(GetHeapStart());
    EXPECT_EQ(start + kHeap, static_cast<uint8_t*>(GetHeapEnd()));
    uint8_t* a = static_cast<uint8_t*>(pvPortMalloc(13));
    uint8_t* b = static_cast<uint8_t*>(pvPortMalloc(100));
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    for (uint8_t* p : {a, b})
    {
        EXPECT_GE(p, start);
        EXPECT_LT(p, start + kHeap);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
    }
    EXPECT_GE(b, a + 13);
    memset(a, 0xAA, 13);
    memset(b, 0x55, 100);
    EXPECT_EQ(0xAA, a[12]);
    vPortFree(a);
    vPortFree(b);
}

TEST_F(HeapTest, FreeRestoresTheFreeSizeExactly)
{
    pvPortMalloc(40);  // first use
    const size_t before = xPortGetFreeHeapSize();
    for (size_t size : {1u, 7u, 8u, 9u, 4096u, 100000u})
    {
        void* p = pvPortMalloc(size);
        ASSERT_NE(nullptr, p) << size;
        EXPECT_GE(before - xPortGetFreeHeapSize(), size + 8) << size;
        vPortFree(p);
        EXPECT_EQ(before, xPortGetFreeHeapSize()) << size;
    }
}

TEST_F(HeapTest, ExhaustionAndZeroGiveNullAndLeaveTheHeapAlone)
{
    EXPECT_EQ(nullptr, pvPortMalloc(0));
    EXPECT_EQ(nullptr, pvPortMalloc(kUsable - 7));  // the header does not fit
    EXPECT_EQ(nullptr, pvPortMalloc(SIZE_MAX));
    EXPECT_EQ(kUsable, xPortGetFreeHeapSize());
    void* all = pvPortMalloc(kUsable - 8);
    ASSERT_NE(nullptr, all);
    EXPECT_EQ(0u, xPortGetFreeHeapSize());
    EXPECT_EQ(nullptr, pvPortMalloc(1));
    vPortFree(all);
    EXPECT_EQ(kUsable, xPortGetFreeHeapSize());
    EXPECT_EQ(0u, ZvSim_ErrorCount());
}

// Three blocks fill the heap; freeing them in any order must leave one free
// block large enough for the whole heap again.
TEST_F(HeapTest, FreedNeighboursCoalesceInEveryOrder)
{
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& order : orders)
    {
        const size_t third = kUsable / 3 / 16 * 16 - 8;
        void* blocks[3];
        for (void*& b : blocks)
        {
            b = pvPortMalloc(third);
            ASSERT_NE(nullptr, b);
        }
        // Nothing larger than a third fits while one neighbour is still taken.
        vPortFree(blocks[order[0]]);
        vPortFree(blocks[order[1]]);
        EXPECT_EQ(nullptr, pvPortMalloc(2 * third + 8 + 2000));
        vPortFree(blocks[order[2]]);
        void* whole = pvPortMalloc(kUsable - 8);
        EXPECT_NE(nullptr, whole) << order[0] << order[1] << order[2];
        vPortFree(whole);
    }
}

// A long random mix of sizes, allocations and frees: blocks never overlap
// (each keeps its fill pattern), the free size always matches the blocks
// taken, and once all are freed the heap is one block again.
TEST_F(HeapTest, RandomMixKeepsBlocksApartAndTheAccountingExact)
{
    struct Block
    {
        uint8_t* p;
        size_t size;
        uint8_t fill;
    };
    std::vector<Block> live;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto cost = [](size_t size) { return (size + 8 + 15) / 16 * 16; };
    pvPortMalloc(8);
    const size_t base = xPortGetFreeHeapSize();
    size_t taken = 0;
    for (int step = 0; step < 20000; ++step)
    {
        if (live.empty() || (next() % 100 < 55))
        {
            const size_t size = (next() % 8 == 0) ? 1 + next() % 60000 : 1 + next() % 300;
            uint8_t* p = static_cast<uint8_t*>(pvPortMalloc(size));
            if (p == nullptr)
            {
                continue;  // full or fragmented; the checks below still hold
            }
            const uint8_t fill = static_cast<uint8_t>(next());
            memset(p, fill, size);
            live.push_back(Block{p, size, fill});
            const size_t before = base - taken;
            taken += before - xPortGetFreeHeapSize();
            EXPECT_GE(before - xPortGetFreeHeapSize(), cost(size)) << step;
            EXPECT_LT(before - xPortGetFreeHeapSize(), cost(size) + 16) << step;
        }
        else
        {
            const size_t index = next() % live.size();
            const Block b = live[index];
            for (size_t i = 0; i < b.size; ++i)
            {
                ASSERT_EQ(b.fill, b.p[i]) << "step " << step << " byte " << i;
            }
            const size_t before = xPortGetFreeHeapSize();
            vPortFree(b.p);
            taken -= xPortGetFreeHeapSize() - before;
            live.erase(live.begin() + static_cast<long>(index));
        }
        ASSERT_EQ(base - taken, xPortGetFreeHeapSize()) << step;
    }
    for (const Block& b : live)
    {
        vPortFree(b.p);
    }
    EXPECT_EQ(base, xPortGetFreeHeapSize());
    EXPECT_NE(nullptr, pvPortMalloc(base - 8));
    EXPECT_EQ(0u, ZvSim_ErrorCount());
}

TEST_F(HeapTest, FirstFitReusesTheLowestHoleThatFits)
{
    void* a = pvPortMalloc(64);
    void* b = pvPortMalloc(64);
    void* c = pvPortMalloc(256);
    void* d = pvPortMalloc(64);
    vPortFree(a);
    vPortFree(c);
    EXPECT_EQ(c, pvPortMalloc(200));  // a's hole is too small
    EXPECT_EQ(a, pvPortMalloc(64));
    vPortFree(b);
    vPortFree(d);
}

TEST_F(HeapTest, BadFreesAreReportedAndHarmless)
{
    uint8_t* a = static_cast<uint8_t*>(pvPortMalloc(64));
    uint8_t* b = static_cast<uint8_t*>(pvPortMalloc(64));
    const size_t before = xPortGetFreeHeapSize();
    int onStack = 0;
    struct Case
    {
        const char* what;
        void* pointer;
    } cases[] = {
        {"inside a block", a + 16},
        {"unaligned", a + 3},
        {"outside the heap", &onStack},
        {"heap end", GetHeapEnd()},
        {"heap start (a header)", GetHeapStart()},
    };
    for (const Case& c : cases)
    {
        ZvSim_ClearErrors();
        vPortFree(c.pointer);
        EXPECT_EQ(1u, ZvSim_ErrorCount()) << c.what;
        EXPECT_NE(nullptr, strstr(ZvSim_LastError(), "vPortFree")) << c.what;
        EXPECT_EQ(before, xPortGetFreeHeapSize()) << c.what;
    }
    vPortFree(a);
    ZvSim_ClearErrors();
    vPortFree(a);  // freed twice
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    vPortFree(nullptr);  // ignored, like the RTOS does
    EXPECT_EQ(1u, ZvSim_ErrorCount());
    vPortFree(b);
    EXPECT_EQ(kUsable, xPortGetFreeHeapSize());
}

TEST_F(HeapTest, TasksAndQueuesTakeTheirBlocksAndGiveThemBack)
{
    pvPortMalloc(8);
    const size_t base = xPortGetFreeHeapSize();

    TaskHandle_t task = nullptr;
    ASSERT_EQ(pdPASS, xTaskCreate([](void*) {}, "T", 2000, nullptr, 1, &task));
    const size_t taskCost = base - xPortGetFreeHeapSize();
    EXPECT_GE(taskCost, 2000u * 4 + 2 * 8);
    EXPECT_LT(taskCost, 2000u * 4 + 256);
    EXPECT_GE(static_cast<uint8_t*>(task), static_cast<uint8_t*>(GetHeapStart()));
    EXPECT_LT(static_cast<uint8_t*>(task), static_cast<uint8_t*>(GetHeapEnd()));
    vTaskDelete(task);
    EXPECT_EQ(base, xPortGetFreeHeapSize());

    QueueHandle_t queue = xQueueCreate(10, 12);
    ASSERT_NE(nullptr, queue);
    EXPECT_GE(base - xPortGetFreeHeapSize(), 120u + 8);
    vQueueDelete(queue);
    SemaphoreHandle_t sem = xSemaphoreCreateBinary();
    SemaphoreHandle_t mutex = xSemaphoreCreateMutex();
    EXPECT_LT(base - xPortGetFreeHeapSize(), 2u * 128);
    vSemaphoreDelete(sem);
    vSemaphoreDelete(mutex);
    EXPECT_EQ(base, xPortGetFreeHeapSize());
}

TEST_F(HeapTest, TaskCreationFailsCleanlyWhenTheStackDoesNotFit)
{
    pvPortMalloc(8);
    const size_t base = xPortGetFreeHeapSize();
    EXPECT_EQ(errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY, xTaskCreate([](void*) {}, "Big", 300000, nullptr, 1, nullptr));
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
    // The stack fits (a 4016-byte block) but the control block does not (16
    // bytes are left): the stack goes back.
    void* filler = pvPortMalloc(base - (4016 + 16) - 8);
    ASSERT_NE(nullptr, filler);
    EXPECT_EQ(errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY, xTaskCreate([](void*) {}, "T", 1000, nullptr, 1, nullptr));
    vPortFree(filler);
    EXPECT_EQ(base, xPortGetFreeHeapSize());
}

TEST_F(HeapTest, ResetReturnsToPowerUp)
{
    pvPortMalloc(1000);
    ZvSim_Reset();
    EXPECT_EQ(0u, xPortGetFreeHeapSize());
    void* p = pvPortMalloc(16);
    EXPECT_EQ(static_cast<uint8_t*>(GetHeapStart()) + 16, p);
}

TEST(BoardConsole, PrintStringWritesTheTextUnchanged)
{
    testing::internal::CaptureStdout();
    PrintString("line one\r\n");
    PrintString("no newline");
    PrintString("");
    EXPECT_EQ("line one\r\nno newline", testing::internal::GetCapturedStdout());
}
}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_TEST_ASAN 1
#endif

#ifdef ZV_TEST_ASAN
namespace
{
// Under AddressSanitizer the heap's own bookkeeping and free space are
// poisoned: the firmware's overruns inside the heap are caught.
TEST(HeapSanitizerDeathTest, OverrunAndUseAfterFreeInsideTheHeapAreCaught)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZvSim_Reset();
    volatile uint8_t* p = static_cast<uint8_t*>(pvPortMalloc(13));
    pvPortMalloc(13);
    p[12] = 1;
    EXPECT_DEATH(p[13] = 1, "AddressSanitizer");
    vPortFree(const_cast<uint8_t*>(p));
    EXPECT_DEATH(p[0] = 1, "AddressSanitizer");
    ZvSim_Reset();
}
}  // namespace
#endif
