// Takes every byte of the RTOS heap, so that the next allocation fails, for
// tests of a binary linked with the firmware's global new over Vok_Malloc.
// Between Exhaust and Release a test keeps what it sees in plain variables:
// GoogleTest itself cannot allocate then.
#ifndef HEAPEXHAUSTION_H
#define HEAPEXHAUSTION_H

#include <new>
#include <vector>

#include "FreeRTOS.h"
#include "Vok_Memory.h"

namespace zvtest
{

class HeapExhaustion
{
public:
    // Room for the blocks is made now, while the heap still has memory.
    HeapExhaustion() { m_apBlocks.reserve(4096); }
    ~HeapExhaustion() { Release(); }

    // Has the allocator use the RTOS heap from now on, as after the kernel's
    // start; false when it did not switch.
    static bool UseRTOSHeap()
    {
        vPortFree(pvPortMalloc(16));
        Vok_Free(Vok_Malloc(16));
        return Vok_GetAvailableMemory() != 0;
    }

    // Takes the heap's memory; false, with nothing kept, when new does not
    // reach the exhausted heap (then nothing can be shown).
    bool Exhaust()
    {
        size_t tSize = Vok_GetFreeMemory();
        while ((tSize > 0) && (m_apBlocks.size() < m_apBlocks.capacity()))
        {
            void* p = Vok_Malloc(tSize);
            if (p != nullptr)
            {
                m_apBlocks.push_back(p);
            }
            else
            {
                tSize /= 2;
            }
        }
        // A direct call: a new-expression whose result is only tested may be
        // optimised away.
        void* pProbe = ::operator new(1, std::nothrow);
        if (pProbe != nullptr)
        {
            ::operator delete(pProbe);
            Release();
            return false;
        }
        return true;
    }

    // Gives the memory back.
    void Release()
    {
        for (void* p : m_apBlocks)
        {
            Vok_Free(p);
        }
        m_apBlocks.clear();
    }

private:
    HeapExhaustion(const HeapExhaustion&) = delete;
    HeapExhaustion& operator=(const HeapExhaustion&) = delete;

    std::vector<void*> m_apBlocks;
};

} // namespace zvtest

#endif
