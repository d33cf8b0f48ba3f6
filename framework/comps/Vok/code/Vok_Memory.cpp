// The allocator behind global new and delete. It starts on the C library's heap
// (the RTOS heap has no memory before the kernel starts, as during static
// initialisation) and switches once, for good, to the RTOS heap at the first
// allocation after that heap reports free space. Only RTOS-heap memory is
// counted; the counts are what the heap itself measures, block headers included.
#include "Vok_Memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FreeRTOS.h"
#include "zv_board.h"

namespace
{
// 0: allocations go to the C library's heap; 1: to the RTOS heap.
volatile int heap_manager = 0;
// The RTOS heap's address range [start, end), recorded at the switch.
void* volatile heapStart = nullptr;
void* volatile heapEnd = nullptr;
volatile size_t tAvailableBytes = 0;
volatile size_t tUsedMemory = 0;
volatile size_t tUsedMemoryMax = 0;
volatile size_t tNumAllocs = 0;

bool IsInRTOSHeap(const void* pkData)
{
    const uintptr_t uiAddress = reinterpret_cast<uintptr_t>(pkData);
    return (uiAddress >= reinterpret_cast<uintptr_t>(heapStart)) &&
           (uiAddress < reinterpret_cast<uintptr_t>(heapEnd));
}
}  // namespace

volatile size_t VokMemoryCounts::tFailedAllocs = 0;

void* Vok_Malloc(size_t tSize, Vok_UByte /*ubID*/)
{
    void* pResult = nullptr;
    if (tSize != 0)
    {
        if ((heap_manager == 0) && (xPortGetFreeHeapSize() != 0))
        {
            heap_manager = 1;
            heapStart = GetHeapStart();
            heapEnd = GetHeapEnd();
            tAvailableBytes = xPortGetFreeHeapSize();
        }

        if (heap_manager == 1)
        {
            const size_t tFreeBefore = xPortGetFreeHeapSize();
            if (tFreeBefore >= tSize)
            {
                pResult = pvPortMalloc(tSize);
                const size_t tFreeAfter = xPortGetFreeHeapSize();
                tUsedMemory = tUsedMemory + (tFreeBefore - tFreeAfter);
                if (tUsedMemory > tUsedMemoryMax)
                {
                    tUsedMemoryMax = tUsedMemory;
                }
            }
        }
        else
        {
            pResult = malloc(tSize);
        }
    }
    if ((pResult == nullptr) && (tSize != 0))
    {
        VokMemoryCounts::tFailedAllocs = VokMemoryCounts::tFailedAllocs + 1;
    }
    tNumAllocs = tNumAllocs + 1;
    return pResult;
}

void Vok_Free(void* pkData, Vok_UByte /*ubID*/)
{
    if ((heap_manager == 1) && IsInRTOSHeap(pkData))
    {
        const size_t tFreeBefore = xPortGetFreeHeapSize();
        vPortFree(pkData);
        const size_t tFreeAfter = xPortGetFreeHeapSize();
        tUsedMemory = tUsedMemory - (tFreeAfter - tFreeBefore);
    }
    else
    {
        free(pkData);
    }
    tNumAllocs = tNumAllocs - 1;
}

// A count of 0 touches nothing, so null pointers are allowed with it.
void* Vok_Memcpy(void* pDest, const void* pSrc, size_t tCount)
{
    return (tCount != 0) ? memcpy(pDest, pSrc, tCount) : pDest;
}

void* Vok_Memmove(void* pDest, const void* pSrc, size_t tCount)
{
    return (tCount != 0) ? memmove(pDest, pSrc, tCount) : pDest;
}

void* Vok_Memset(void* pDest, Vok_Int iValue, size_t tCount)
{
    return (tCount != 0) ? memset(pDest, iValue, tCount) : pDest;
}

size_t Vok_GetUsedMemory()
{
    return tUsedMemory;
}

size_t Vok_GetUsedMemoryMax()
{
    return tUsedMemoryMax;
}

size_t Vok_GetNumAllocs()
{
    return tNumAllocs;
}


size_t Vok_GetAvailableMemory()
{
    return tAvailableBytes;
}

size_t Vok_GetFreeMemory()
{
    return xPortGetFreeHeapSize();
}

size_t Vok_GetUsedMemoryLargestBlock()
{
    return 0;
}

void Vok_SetAvailableMemory(size_t& /*uiAvailable*/)
{
}

void Vok_MathInitTable()
{
}
