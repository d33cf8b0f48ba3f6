// The interrupt controller stand-in and the simulator's interrupt sources.
// An interrupt is raised now, at a given tick or periodically; it stays
// pending until it is enabled and has a handler, and the kernel delivers it at
// the next task switch (Kernel.cpp, DeliverInterrupts).
#include <algorithm>

#include "KernelState.h"
#include "r_intc.h"
#include "zv_sim.h"

namespace zvhost
{

namespace
{
// Sorts by tick first and, for equal ticks, by seq; seq comes from the kernel's ++k.seq and is
// unique, so entries due on the same tick keep the order they were scheduled in.
bool ScheduledBefore(const ScheduledIrq& a, const ScheduledIrq& b)
{
    return (a.tick != b.tick) ? (a.tick < b.tick) : (a.seq < b.seq);
}

void Schedule(const ScheduledIrq& entry)
{
    Kernel& k = K();
    // upper_bound keeps k.scheduled sorted, so its front is always the earliest entry that
    // NextInterruptTick and DeliverInterrupts read.
    k.scheduled.insert(std::upper_bound(k.scheduled.begin(), k.scheduled.end(), entry, ScheduledBefore), entry);
}

void MarkPending(uint16_t id)
{
    Kernel& k = K();
    Irq& irq = k.irqs[id];
    // Only the first raise counts: later raises before delivery change nothing, so they yield a
    // single delivery; raiseSeq breaks ties between equal priorities.
    if (!irq.pending)
    {
        irq.pending = true;
        irq.raiseSeq = ++k.seq;
        ++k.pendingCount;
    }
}

bool CheckId(uint16_t id, const char* caller)
{
    if (id >= INTC_ID_TOTAL)
    {
        Report("%s: interrupt %u out of range", caller, id);
        return false;
    }
    return true;
}
}  // namespace

uint64_t NextInterruptTick()
{
    const Kernel& k = K();
    return k.scheduled.empty() ? kForever : k.scheduled.front().tick;
}

void ResetInterrupts()
{
    Kernel& k = K();
    for (Irq& irq : k.irqs)
    {
        irq = Irq();
    }
    k.pendingCount = 0;
    k.masked = false;
    k.scheduled.clear();
}

}  // namespace zvhost

using namespace zvhost;

extern "C" e_r_drv_intc_err_t R_INTC_RegistIntFunc(uint16_t int_id, r_intc_handler_t func)
{
    Lock lk(K().mu);
    if (!CheckId(int_id, "R_INTC_RegistIntFunc"))
    {
        return INTC_ERR_INVALID;
    }
    // Registering a handler can release an interrupt that was already pending without one, so
    // delivery is attempted right away.
    K().irqs[int_id].handler = func;
    if (func != nullptr)
    {
        DeliverSoon(lk);
    }
    return INTC_SUCCESS;
}

extern "C" e_r_drv_intc_err_t R_INTC_SetPriority(uint16_t int_id, uint8_t priority)
{
    Lock lk(K().mu);
    if (!CheckId(int_id, "R_INTC_SetPriority"))
    {
        return INTC_ERR_INVALID;
    }
    // A lower number is delivered first (DeliverInterrupts prefers the smaller priority);
    // INTC_PRIORITY_LOWEST is the largest number allowed.
    if (priority > INTC_PRIORITY_LOWEST)
    {
        Report("R_INTC_SetPriority: priority %u out of range", priority);
        return INTC_ERR_INVALID;
    }
    K().irqs[int_id].priority = priority;
    return INTC_SUCCESS;
}

extern "C" e_r_drv_intc_err_t R_INTC_Enable(uint16_t int_id)
{
    Lock lk(K().mu);
    if (!CheckId(int_id, "R_INTC_Enable"))
    {
        return INTC_ERR_INVALID;
    }
    K().irqs[int_id].enabled = true;
    DeliverSoon(lk);
    return INTC_SUCCESS;
}

extern "C" e_r_drv_intc_err_t R_INTC_Disable(uint16_t int_id)
{
    Lock lk(K().mu);
    if (!CheckId(int_id, "R_INTC_Disable"))
    {
        return INTC_ERR_INVALID;
    }
    // Disabling leaves the pending flag set; the interrupt is delivered once it is enabled again.
    K().irqs[int_id].enabled = false;
    return INTC_SUCCESS;
}

extern "C" void ZvSim_RaiseInterrupt(uint16_t uiId)
{
    Lock lk(K().mu);
    if (!CheckId(uiId, "ZvSim_RaiseInterrupt"))
    {
        return;
    }
    MarkPending(uiId);
    DeliverSoon(lk);
}

extern "C" void ZvSim_RaiseInterruptAt(uint16_t uiId, uint64_t ulTick)
{
    Kernel& k = K();
    Lock lk(k.mu);
    if (!CheckId(uiId, "ZvSim_RaiseInterruptAt"))
    {
        return;
    }
    // A tick already reached is raised at once rather than scheduled in the past.
    if (ulTick <= Now())
    {
        MarkPending(uiId);
        DeliverSoon(lk);
        return;
    }
    Schedule(ScheduledIrq{ulTick, ++k.seq, uiId, false, 0});
    // The scheduler may be asleep waiting for a later event; waking it makes it take the new,
    // possibly earlier, tick into account.
    if (k.running)
    {
        k.idleCv.notify_all();
    }
}

extern "C" void ZvSim_SetPeriodicInterrupt(uint16_t uiId, uint32_t uiPeriodUs)
{
    Kernel& k = K();
    Lock lk(k.mu);
    if (!CheckId(uiId, "ZvSim_SetPeriodicInterrupt"))
    {
        return;
    }
    Irq& irq = k.irqs[uiId];
    // The new generation makes DeliverInterrupts drop any periodic entry of an earlier setting.
    ++irq.periodGeneration;
    k.scheduled.erase(std::remove_if(k.scheduled.begin(), k.scheduled.end(),
                                     [&](const ScheduledIrq& e) { return e.periodic && (e.id == uiId); }),
                      k.scheduled.end());
    irq.periodUs = uiPeriodUs;
    if (uiPeriodUs == 0)
    {
        return;
    }
    // Ticks are milliseconds, so the period is counted in microseconds from the current tick.
    // Example: 16667 us from tick 10 gives 26667 us, first due at tick 27; DeliverInterrupts then
    // computes each next end from this start (43334 us gives tick 44), so rounding never piles up.
    irq.periodStartUs = Now() * 1000u;
    irq.periodIndex = 0;
    const uint64_t endUs = irq.periodStartUs + uiPeriodUs;
    Schedule(ScheduledIrq{(endUs + 999) / 1000, ++k.seq, uiId, true, irq.periodGeneration});
    if (k.running)
    {
        k.idleCv.notify_all();
    }
}

extern "C" void vPortDisableInterrupts(void)
{
    Lock lk(K().mu);
    // While masked, DeliverInterrupts still marks due interrupts pending but runs no handler.
    K().masked = true;
}

extern "C" void vPortEnableInterrupts(void)
{
    Lock lk(K().mu);
    K().masked = false;
    // Unmasking delivers what became pending during the masked time.
    DeliverSoon(lk);
}
