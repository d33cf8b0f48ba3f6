// Cuts one allocation of the board's heap at a time, for tests of code that
// must survive any single refusal: the simulator's heap refuses the allocation
// of a given number, counted from the call, once.
#ifndef ALLOCATIONCUT_H
#define ALLOCATIONCUT_H

#include <cstdint>

#include "zv_sim.h"

namespace zvtest
{

// The allocations of the board heap that rkRun asks for.
template <class Fn>
uint64_t AllocationsOf(const Fn& rkRun)
{
    const uint64_t ulStart = ZvSim_HeapAllocationCount();
    rkRun();
    return ZvSim_HeapAllocationCount() - ulStart;
}

// Runs rkRun with its allocation of number ulNumber (from 0) refused; true
// when rkRun reached that allocation.
template <class Fn>
bool WithAllocationRefused(uint64_t ulNumber, const Fn& rkRun)
{
    const uint64_t ulStart = ZvSim_HeapAllocationCount();
    ZvSim_RefuseHeapAllocation(ulStart + ulNumber);
    rkRun();
    ZvSim_RefuseHeapAllocation(ZVSIM_NO_REFUSAL);
    return ZvSim_HeapAllocationCount() - ulStart > ulNumber;
}

} // namespace zvtest

#endif
