// The foundation's allocator and memory functions. Global new and delete go to
// Vok_Malloc and Vok_Free; the allocator counts what it takes from the RTOS heap.
#ifndef VOK_MEMORY_H
#define VOK_MEMORY_H

#include "Vok_Types.h"

// Allocates tSize bytes. Before the RTOS heap is in use the request goes to the C
// library's heap; afterwards to the RTOS heap with usage accounting. A size of 0,
// or more than the RTOS heap has free, gives null. ubID is not used.
void* Vok_Malloc(size_t tSize, Vok_UByte ubID = 0);

// Gives a block back to the heap it came from; null is allowed. ubID is not used.
void Vok_Free(void* pkData, Vok_UByte ubID = 0);

void* Vok_Memcpy(void* pDest, const void* pSrc, size_t tCount);
void* Vok_Memmove(void* pDest, const void* pSrc, size_t tCount);
void* Vok_Memset(void* pDest, Vok_Int iValue, size_t tCount);

// Bytes taken from the RTOS heap and not given back, block headers included.
size_t Vok_GetUsedMemory();
// The highest value Vok_GetUsedMemory has had.
size_t Vok_GetUsedMemoryMax();
// Calls of Vok_Malloc minus calls of Vok_Free.
size_t Vok_GetNumAllocs();
// Calls of Vok_Malloc for a non-zero size that gave null (the heap had no block
// of that size), since the program started. Read inline: code that must tell
// whether an operation met a refusal reads it on its hot paths.
struct VokMemoryCounts
{
    static volatile size_t tFailedAllocs;
};
inline size_t Vok_GetFailedAllocs()
{
    return VokMemoryCounts::tFailedAllocs;
}
// The RTOS heap's free size when the allocator switched to it.
size_t Vok_GetAvailableMemory();
// The RTOS heap's current free size.
size_t Vok_GetFreeMemory();
// Always 0: the heap does not report its largest block.
size_t Vok_GetUsedMemoryLargestBlock();
// No effect.
void Vok_SetAvailableMemory(size_t& uiAvailable);
// No effect.
void Vok_MathInitTable();

#endif
