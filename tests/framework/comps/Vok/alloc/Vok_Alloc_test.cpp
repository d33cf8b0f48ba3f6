// The allocator under the firmware's global new and delete, over the RTOS
// stand-in's heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "FreeRTOS.h"
#include "zv_board.h"
#include "Vok_Memory.h"

namespace
{
// Made during static initialisation, before the RTOS heap has memory: it comes
// from the C library's heap and must go back there.
int* g_piEarly = new int(7);

bool InRTOSHeap(const void* pkData)
{
    const uintptr_t uiAddress = reinterpret_cast<uintptr_t>(pkData);
    return (uiAddress >= reinterpret_cast<uintptr_t>(GetHeapStart())) &&
           (uiAddress < reinterpret_cast<uintptr_t>(GetHeapEnd()));
}

class VokAlloc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The RTOS heap reports its memory from its first use on, as after the
        // kernel's start; the next allocation then switches to it.
        void* pvFirst = pvPortMalloc(16);
        vPortFree(pvFirst);
        ASSERT_NE(xPortGetFreeHeapSize(), 0u);
        void* pvSwitch = Vok_Malloc(8, 0);
        ASSERT_TRUE(InRTOSHeap(pvSwitch));
        Vok_Free(pvSwitch, 0);
    }
};
}  // namespace

TEST_F(VokAlloc, CountsExactlyWhatTheHeapGivesAndTakesBack)
{
    const size_t tUsed = Vok_GetUsedMemory();
    const size_t tFree = xPortGetFreeHeapSize();
    const size_t tAllocs = Vok_GetNumAllocs();

    void* pvBlock = Vok_Malloc(100, 0);
    ASSERT_NE(pvBlock, nullptr);
    EXPECT_TRUE(InRTOSHeap(pvBlock));
    const size_t tTaken = tFree - xPortGetFreeHeapSize();
    EXPECT_GT(tTaken, 100u) << "the heap's own header is counted";
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed + tTaken);
    EXPECT_GE(Vok_GetUsedMemoryMax(), tUsed + tTaken);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs + 1);
    EXPECT_EQ(Vok_GetFreeMemory(), xPortGetFreeHeapSize());

    Vok_Free(pvBlock, 0);
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);
    EXPECT_EQ(xPortGetFreeHeapSize(), tFree);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs);
    EXPECT_GE(Vok_GetUsedMemoryMax(), tUsed + tTaken);

    EXPECT_NE(Vok_GetAvailableMemory(), 0u);
    EXPECT_EQ(Vok_GetUsedMemoryLargestBlock(), 0u);
}

TEST_F(VokAlloc, ZeroBytesAndNullPointersStillCount)
{
    const size_t tAllocs = Vok_GetNumAllocs();
    const size_t tUsed = Vok_GetUsedMemory();
    const size_t tFailed = Vok_GetFailedAllocs();
    EXPECT_EQ(Vok_Malloc(0, 0), nullptr);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs + 1);
    EXPECT_EQ(Vok_GetFailedAllocs(), tFailed) << "no memory asked for, none refused";
    ::operator delete(nullptr);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs);
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);
}

TEST_F(VokAlloc, ARequestBeyondTheFreeSizeGivesNullAndLeavesTheHeap)
{
    const size_t tAllocs = Vok_GetNumAllocs();
    const size_t tUsed = Vok_GetUsedMemory();
    const size_t tFree = xPortGetFreeHeapSize();
    const size_t tFailed = Vok_GetFailedAllocs();

    EXPECT_EQ(Vok_Malloc(tFree + 1, 0), nullptr);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs + 1);
    EXPECT_EQ(Vok_GetFailedAllocs(), tFailed + 1);
    EXPECT_EQ(xPortGetFreeHeapSize(), tFree);
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);

    // new reports the failure to the caller as null, without an exception.
    // Called through opaque pointers: a compiler may take the result of the
    // throwing forms as never null at a direct call.
    void* (*volatile pfNew)(std::size_t) = &::operator new;
    void* (*volatile pfNewArray)(std::size_t) = &::operator new[];
    void* pvNew = nullptr;
    EXPECT_NO_THROW(pvNew = pfNew(tFree + 1));
    EXPECT_EQ(pvNew, nullptr);
    EXPECT_EQ(pfNewArray(tFree + 1), nullptr);
    EXPECT_EQ(::operator new(tFree + 1, std::nothrow), nullptr);
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);
    EXPECT_EQ(Vok_GetFailedAllocs(), tFailed + 4);
    Vok_Free(Vok_Malloc(16, 0), 0);
    EXPECT_EQ(Vok_GetFailedAllocs(), tFailed + 4) << "a block that is given counts as no failure";
    Vok_Free(nullptr, 0);
    Vok_Free(nullptr, 0);
    Vok_Free(nullptr, 0);
    Vok_Free(nullptr, 0);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs);
}

TEST_F(VokAlloc, NewAndDeleteGoThroughTheCountedHeap)
{
    const size_t tUsed = Vok_GetUsedMemory();
    const size_t tAllocs = Vok_GetNumAllocs();
    int* piValue = new int(5);
    char* pcArray = new char[64];
    EXPECT_TRUE(InRTOSHeap(piValue));
    EXPECT_TRUE(InRTOSHeap(pcArray));
    EXPECT_GT(Vok_GetUsedMemory(), tUsed + 64);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs + 2);
    delete piValue;
    delete[] pcArray;
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs);
}

TEST_F(VokAlloc, BlocksSuitAnyType)
{
    // new hands the blocks to objects of every type without further alignment.
    const size_t atSizes[] = {1, 3, 8, 13, 24, 100};
    void* apvBlocks[sizeof(atSizes) / sizeof(atSizes[0])];
    for (size_t i = 0; i < sizeof(atSizes) / sizeof(atSizes[0]); ++i)
    {
        apvBlocks[i] = Vok_Malloc(atSizes[i], 0);
        ASSERT_NE(apvBlocks[i], nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(apvBlocks[i]) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u)
            << "size " << atSizes[i];
    }
    for (void* pvBlock : apvBlocks)
    {
        Vok_Free(pvBlock, 0);
    }
}

TEST_F(VokAlloc, MemoryFromBeforeTheSwitchGoesBackToTheCLibrary)
{
    ASSERT_NE(g_piEarly, nullptr);
    EXPECT_FALSE(InRTOSHeap(g_piEarly));
    EXPECT_EQ(*g_piEarly, 7);
    const size_t tUsed = Vok_GetUsedMemory();
    const size_t tFree = xPortGetFreeHeapSize();
    const size_t tAllocs = Vok_GetNumAllocs();
    delete g_piEarly;
    g_piEarly = nullptr;
    EXPECT_EQ(Vok_GetUsedMemory(), tUsed);
    EXPECT_EQ(xPortGetFreeHeapSize(), tFree);
    EXPECT_EQ(Vok_GetNumAllocs(), tAllocs - 1);
}
