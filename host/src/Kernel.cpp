// The host kernel's scheduler: tasks are host threads, and exactly one of them
// runs at a time. The processor is handed from thread to thread under the
// kernel mutex: a task gives it up only in a blocking call (delay, a wait on a
// queue, semaphore or mutex, a yield, the spin hook), where the next task is
// chosen by priority and then in the order the tasks became ready. Interrupt
// handlers run at these switches. When no task can run, time moves on: in
// virtual time at once to the next event, right in the switch; in real time
// the thread that started the scheduler waits for the steady clock. That
// thread also decides when the run ends.
//
// Threads that are not tasks ("outside" threads, a unit test's main thread)
// may call everything. Their non-blocking calls act at once. Their waits are
// records in the same wait lists as the tasks'; while the scheduler runs, time
// moves on for them as for the tasks; while it does not, the outside thread
// moves time itself (to its deadline or the next scheduled interrupt) and
// delivers the interrupts that fall due on the way.
#include <pthread.h>

#include <algorithm>
#include <cstring>

#include "KernelState.h"
#include "zv_sim.h"

namespace zvhost
{

namespace
{
constexpr size_t kHostStackBytes = 8u << 20;

// Turns a thread that gave the processor away watches for it to come back.
constexpr int kHandBackSpins = 2000;

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

thread_local Tcb* t_task = nullptr;  // the task this thread runs
thread_local int t_isrDepth = 0;     // > 0 while this thread runs a handler
thread_local char t_outsideTag = 0;  // identity of an outside thread as a mutex holder

enum class Caller
{
    Task,
    Isr,
    Outside
};

Caller Who()
{
    if (t_isrDepth > 0)
    {
        return Caller::Isr;
    }
    return (t_task != nullptr) ? Caller::Task : Caller::Outside;
}

const void* CallerId()
{
    if (Who() == Caller::Task)
    {
        return t_task;
    }
    return &t_outsideTag;
}

std::chrono::steady_clock::time_point RealTimeOf(uint64_t tick)
{
    Kernel& k = K();
    return k.realBase + std::chrono::milliseconds(tick - k.realBaseTick);
}

void SetCurrent(Tcb* t)
{
    Kernel& k = K();
    k.current = t;
    k.currentSeen.store(t, std::memory_order_release);
}

void WakeScheduler()
{
    K().idleCv.notify_all();
}

void MakeReady(Tcb* t)
{
    Kernel& k = K();
    if (t->foreign)
    {
        t->released = true;
        t->cv.notify_all();
        return;
    }
    t->state = State::Ready;
    t->readySeq = ++k.seq;
    if (k.running && k.idleAsleep)
    {
        WakeScheduler();
    }
}

bool IsWaiting(const Tcb* t)
{
    return ((t->state == State::Delayed) || (t->state == State::Waiting)) && !(t->foreign && t->released);
}

// Tasks and outside waits whose deadline has come, in deadline order.
void WakeDue()
{
    Kernel& k = K();
    const uint64_t now = Now();
    CVector<Tcb*> due;
    for (Tcb* t : k.tasks)
    {
        if (IsWaiting(t) && (t->deadline <= now))
        {
            due.push_back(t);
        }
    }
    for (Tcb* t : k.outside)
    {
        if (IsWaiting(t) && (t->deadline <= now))
        {
            due.push_back(t);
        }
    }
    std::sort(due.begin(), due.end(), [](const Tcb* a, const Tcb* b) {
        return (a->deadline != b->deadline) ? (a->deadline < b->deadline) : (a->blockSeq < b->blockSeq);
    });
    for (Tcb* t : due)
    {
        MakeReady(t);
    }
}

// Busy-waiters see whether what they wait for has happened.
void WakeSpinners()
{
    Kernel& k = K();
    CVector<Tcb*> spinners;
    for (Tcb* t : k.tasks)
    {
        if (t->state == State::Spinning)
        {
            spinners.push_back(t);
        }
    }
    std::sort(spinners.begin(), spinners.end(),
              [](const Tcb* a, const Tcb* b) { return a->blockSeq < b->blockSeq; });
    for (Tcb* t : spinners)
    {
        MakeReady(t);
    }
    for (Tcb* t : k.outside)
    {
        if ((t->state == State::Spinning) && !t->released)
        {
            MakeReady(t);
        }
    }
}

bool AnySpinner()
{
    Kernel& k = K();
    for (const Tcb* t : k.tasks)
    {
        if (t->state == State::Spinning)
        {
            return true;
        }
    }
    for (const Tcb* t : k.outside)
    {
        if ((t->state == State::Spinning) && !t->released)
        {
            return true;
        }
    }
    return false;
}

Tcb* PickReady()
{
    Tcb* best = nullptr;
    for (Tcb* t : K().tasks)
    {
        if ((t->state == State::Ready) &&
            ((best == nullptr) || (t->priority > best->priority) ||
             ((t->priority == best->priority) && (t->readySeq < best->readySeq))))
        {
            best = t;
        }
    }
    return best;
}

// The earliest moment something happens: a deadline or a scheduled interrupt.
// Busy-waiters make time run on tick by tick when nothing else is due (and,
// in real time, always).
uint64_t NextEvent()
{
    Kernel& k = K();
    uint64_t next = NextInterruptTick();
    for (const Tcb* t : k.tasks)
    {
        if (IsWaiting(t))
        {
            next = std::min(next, t->deadline);
        }
    }
    for (const Tcb* t : k.outside)
    {
        if (IsWaiting(t))
        {
            next = std::min(next, t->deadline);
        }
    }
    if (AnySpinner() && (k.realTime || (next == kForever)))
    {
        next = std::min(next, Now() + 1);
    }
    return next;
}

// Virtual time: when no task can run, the tick moves on to the next event and
// the busy-waiters look again. False when it may not: in real time, when
// nothing is scheduled, when the run's stop tick comes first, or, for a task's
// switch, when no task is left (the scheduler thread decides these).
bool AdvanceVirtualTime(bool byScheduler)
{
    Kernel& k = K();
    if (k.realTime || (!byScheduler && k.tasks.empty()))
    {
        return false;
    }
    const uint64_t event = NextEvent();
    if ((event == kForever) || (event <= k.tick) || (k.hasStop && (event > k.stopTick)))
    {
        return false;
    }
    k.tick = event;
    WakeSpinners();
    return true;
}

// Delivers pending interrupts and due wake-ups, then hands the processor to the
// ready task that comes first. Returns that task, or null when none is ready or
// the kernel is ending (k.ending tells which).
Tcb* RunNextReady(Lock& lk)
{
    Kernel& k = K();
    if (DeliverInterrupts(lk))
    {
        WakeSpinners();
    }
    if (k.ending)
    {
        return nullptr;
    }
    WakeDue();
    Tcb* next = PickReady();
    if (next != nullptr)
    {
        next->state = State::Running;
        SetCurrent(next);
        next->cv.notify_all();
    }
    return next;
}

// Hands the processor on; the caller holds it (a task about to wait, or the
// scheduler). Interrupts that are due run first; in virtual time, when nobody
// can run, time moves on right here, so that a switch needs no detour through
// the scheduler thread.
void Dispatch(Lock& lk)
{
    Kernel& k = K();
    SetCurrent(nullptr);
    while (k.running && !k.ending)
    {
        if (RunNextReady(lk) != nullptr)
        {
            return;
        }
        if (k.ending)
        {
            break;
        }
        if (!AdvanceVirtualTime(false))
        {
            break;
        }
    }
    k.cpuBusy = false;
    WakeScheduler();
    k.cpuCv.notify_all();
}

// The thread never runs task code again; the record may be freed once it has
// said so (parked).
[[noreturn]] void ParkForever(Lock& lk, Tcb* self)
{
    Kernel& k = K();
    if (k.current == self)
    {
        Dispatch(lk);
    }
    self->parked = true;
    k.parkCv.notify_all();
    lk.unlock();
    std::mutex m;
    std::condition_variable cv;
    std::unique_lock<std::mutex> l(m);
    for (;;)
    {
        cv.wait(l);
    }
}

// Entry of every kernel call: a task deleted while it ran stops here.
void CheckParked(Lock& lk)
{
    if ((t_task != nullptr) && (t_isrDepth == 0) && t_task->park)
    {
        ParkForever(lk, t_task);
    }
}

// The calling task gives up the processor until it is picked again.
void Block(Lock& lk, Tcb* self)
{
    Kernel& k = K();
    self->blockSeq = ++k.seq;
    Dispatch(lk);
    if ((k.current != self) && k.running && !k.realTime)
    {
        // The processor often comes back within microseconds (a short
        // exchange between two tasks); watch for it briefly before sleeping.
        lk.unlock();
        for (int i = 0; (i < kHandBackSpins) && (k.currentSeen.load(std::memory_order_acquire) != self); ++i)
        {
            CpuRelax();
        }
        lk.lock();
    }
    self->cv.wait(lk, [&] { return (k.current == self) || self->park; });
    if (self->park)
    {
        ParkForever(lk, self);
    }
}

void YieldTask(Lock& lk, Tcb* self)
{
    WakeDue();
    self->state = State::Ready;
    self->readySeq = ++K().seq;
    Block(lk, self);
}

// An outside thread delivers the interrupts that are due while the scheduler
// does not run. True when a handler ran.
bool DeliverDueOutside(Lock& lk)
{
    Kernel& k = K();
    k.cpuCv.wait(lk, [&] { return !k.cpuBusy || k.running; });
    if (k.running)
    {
        return false;
    }
    k.cpuBusy = true;
    const bool delivered = DeliverInterrupts(lk);
    k.cpuBusy = false;
    k.cpuCv.notify_all();
    return delivered;
}

// An outside thread moves time while the scheduler does not run: to its own
// deadline or to the next scheduled interrupt, whichever comes first (a
// busy-waiter by one tick when nothing is scheduled). Returns false when the
// wait can never end (virtual time, nothing scheduled).
bool DriveTime(Lock& lk, Tcb& wait)
{
    Kernel& k = K();
    uint64_t next = std::min(wait.deadline, NextInterruptTick());
    if ((wait.state == State::Spinning) && (next == kForever))
    {
        next = Now() + 1;
    }
    if (!k.realTime)
    {
        if (next == kForever)
        {
            return false;
        }
        k.tick = std::max(k.tick, next);
    }
    else if (next == kForever)
    {
        wait.cv.wait(lk, [&] { return wait.released || k.running; });
    }
    else
    {
        wait.cv.wait_until(lk, RealTimeOf(next), [&] { return wait.released || k.running; });
    }
    return true;
}

// An outside wait is over; the scheduler, which may be waiting only because of
// it, looks again.
void LeaveOutsideWait(Tcb& wait)
{
    Kernel& k = K();
    k.outside.erase(std::find(k.outside.begin(), k.outside.end(), &wait));
    if (k.running)
    {
        WakeScheduler();
    }
}

// Waits until tryOp succeeds (true) or the deadline passes (false). tryOp runs
// with the mutex held and does the operation when it can.
template <class TryOp>
bool WaitUntil(Lock& lk, const char* caller, uint64_t deadline, Queue* q, WaitKind kind, State state,
               TryOp tryOp)
{
    Kernel& k = K();
    switch (Who())
    {
    case Caller::Isr:
        if (deadline > Now())
        {
            Report("%s: an interrupt handler must not wait", caller);
        }
        return tryOp();
    case Caller::Task: {
        Tcb* self = t_task;
        for (;;)
        {
            if (tryOp())
            {
                return true;
            }
            if (Now() >= deadline)
            {
                return false;
            }
            self->state = state;
            self->deadline = deadline;
            self->waitQueue = q;
            self->waitKind = kind;
            Block(lk, self);
            self->waitQueue = nullptr;
            self->waitKind = WaitKind::None;
            self->deadline = kForever;
            if (self->queueGone)
            {
                self->queueGone = false;
                return false;
            }
        }
    }
    case Caller::Outside:
        break;
    }

    // The record names the queue from the start: a handler run on the way (the
    // mutex is released then) may delete it, which the record then shows.
    Tcb wait;
    wait.foreign = true;
    wait.waitQueue = q;
    wait.waitKind = kind;
    k.outside.push_back(&wait);
    bool result = false;
    for (;;)
    {
        if (!k.running)
        {
            DeliverDueOutside(lk);
        }
        if (wait.queueGone)
        {
            break;
        }
        if (tryOp())
        {
            result = true;
            break;
        }
        if (Now() >= deadline)
        {
            break;
        }
        wait.state = state;
        wait.deadline = deadline;
        wait.blockSeq = ++k.seq;
        wait.released = false;
        bool canEnd = true;
        if (k.running)
        {
            WakeScheduler();
            wait.cv.wait(lk, [&] { return wait.released || !k.running; });
        }
        else
        {
            canEnd = DriveTime(lk, wait);
        }
        wait.state = State::Ready;  // not waiting while it looks again
        if (wait.queueGone)
        {
            break;
        }
        if (!canEnd)
        {
            Report("%s: would wait for ever: no task runs and nothing is scheduled", caller);
            break;
        }
    }
    LeaveOutsideWait(wait);
    return result;
}

// An outside thread's busy-wait turn: returns once something has happened.
void SpinOutside(Lock& lk)
{
    Kernel& k = K();
    Tcb wait;
    wait.foreign = true;
    wait.state = State::Spinning;
    wait.blockSeq = ++k.seq;
    k.outside.push_back(&wait);
    if (k.running)
    {
        WakeScheduler();
        wait.cv.wait(lk, [&] { return wait.released || !k.running; });
    }
    else if (!DeliverDueOutside(lk))
    {
        DriveTime(lk, wait);
        DeliverDueOutside(lk);
    }
    LeaveOutsideWait(wait);
}

Tcb* FindTask(void* handle)
{
    for (Tcb* t : K().tasks)
    {
        if (t->handle == handle)
        {
            return t;
        }
    }
    return nullptr;
}

Queue* FindQueue(void* handle, const char* caller)
{
    Kernel& k = K();
    if (handle == nullptr)
    {
        Report("%s: null queue handle", caller);
        return nullptr;
    }
    auto it = k.queues.find(handle);
    if (it == k.queues.end())
    {
        Report("%s: %p is no queue, semaphore or mutex", caller, handle);
        return nullptr;
    }
    return it->second;
}

// Takes a deleted task out of the kernel: its heap blocks go back, its thread
// parks when it next wakes.
void RemoveTask(Tcb* t)
{
    Kernel& k = K();
    k.tasks.erase(std::find(k.tasks.begin(), k.tasks.end(), t));
    HeapRelease(t->stack, "vTaskDelete");
    HeapRelease(t->handle, "vTaskDelete");
    t->stack = nullptr;
    t->handle = nullptr;
    t->park = true;
    t->cv.notify_all();
    k.zombies.push_back(t);
}

void* TaskMain(void* arg)
{
    Tcb* self = static_cast<Tcb*>(arg);
    t_task = self;
    Kernel& k = K();
    {
        Lock lk(k.mu);
        self->cv.wait(lk, [&] { return (k.current == self) || self->park; });
        if (self->park)
        {
            // Deleted before it ever ran: nothing of the task is on this stack.
            self->parked = true;
            k.parkCv.notify_all();
            return nullptr;
        }
    }
    self->code(self->param);
    Lock lk(k.mu);
    if (self->park)
    {
        ParkForever(lk, self);
    }
    // A task that returns is deleted.
    RemoveTask(self);
    Dispatch(lk);
    self->parked = true;
    k.parkCv.notify_all();
    return nullptr;
}

// A run of the scheduler on the calling (outside) thread.
void RunScheduler(bool hasStop, uint64_t stopTick)
{
    Kernel& k = K();
    Lock lk(k.mu);
    if (Who() != Caller::Outside)
    {
        Report("vTaskStartScheduler: called from a task or an interrupt handler");
        return;
    }
    if (k.running)
    {
        Report("vTaskStartScheduler: the scheduler already runs");
        return;
    }
    k.cpuCv.wait(lk, [&] { return !k.cpuBusy; });
    k.running = true;
    k.ending = false;
    k.hasStop = hasStop;
    k.stopTick = stopTick;
    k.cpuBusy = true;
    SetCurrent(nullptr);
    for (;;)
    {
        // The scheduler holds the processor here.
        if (k.ending || (k.tasks.empty() && !k.hasStop))
        {
            break;
        }
        if (RunNextReady(lk) != nullptr)
        {
            k.idleCv.wait(lk, [&] { return !k.cpuBusy; });
            k.cpuBusy = true;
            continue;
        }
        if (k.ending)
        {
            break;
        }
        if (AdvanceVirtualTime(true))
        {
            continue;
        }
        const uint64_t event = NextEvent();
        if (k.hasStop && ((event == kForever) || (event > k.stopTick)))
        {
            if (!k.realTime)
            {
                k.tick = std::max(k.tick, k.stopTick);
                break;
            }
            if (Now() >= k.stopTick)
            {
                break;
            }
            k.idleAsleep = true;
            k.idleCv.wait_until(lk, RealTimeOf(k.stopTick));
            k.idleAsleep = false;
            continue;
        }
        if (event == kForever)
        {
            // Nothing can happen any more unless an outside thread acts.
            if (!k.realTime && k.outside.empty())
            {
                break;
            }
            k.idleAsleep = true;
            k.idleCv.wait(lk);
            k.idleAsleep = false;
            continue;
        }
        if (k.realTime)
        {
            if (Now() < event)
            {
                k.idleAsleep = true;
                k.idleCv.wait_until(lk, RealTimeOf(event));
                k.idleAsleep = false;
            }
            if (Now() >= event)
            {
                WakeSpinners();
            }
        }
    }
    k.running = false;
    k.ending = false;
    k.hasStop = false;
    k.cpuBusy = false;
    SetCurrent(nullptr);
    for (Tcb* t : k.outside)
    {
        t->cv.notify_all();
    }
    k.cpuCv.notify_all();
}

uint64_t QueueDeadline(TickType_t ticks)
{
    return (ticks == portMAX_DELAY) ? kForever : Now() + ticks;
}

void WakeOne(Queue* q, WaitKind kind)
{
    Kernel& k = K();
    Tcb* best = nullptr;
    auto consider = [&](Tcb* t) {
        if ((t->state == State::Waiting) && !(t->foreign && t->released) && (t->waitQueue == q) &&
            (t->waitKind == kind) &&
            ((best == nullptr) || (t->priority > best->priority) ||
             ((t->priority == best->priority) && (t->blockSeq < best->blockSeq))))
        {
            best = t;
        }
    };
    for (Tcb* t : k.tasks)
    {
        consider(t);
    }
    for (Tcb* t : k.outside)
    {
        consider(t);
    }
    if (best != nullptr)
    {
        MakeReady(best);
    }
}

bool IsSemaphoreType(uint8_t type)
{
    return type != queueQUEUE_TYPE_BASE;
}

}  // namespace

Kernel& K()
{
    static Kernel* kernel = CNew<Kernel>();
    return *kernel;
}

uint64_t Now()
{
    Kernel& k = K();
    if (k.realTime)
    {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - k.realBase)
                .count();
        const uint64_t tick = k.realBaseTick + static_cast<uint64_t>(elapsed);
        if (tick > k.tick)
        {
            k.tick = tick;
        }
    }
    return k.tick;
}

bool DeliverInterrupts(Lock& lk)
{
    Kernel& k = K();
    bool ran = false;
    for (;;)
    {
        const uint64_t now = Now();
        while (!k.scheduled.empty() && (k.scheduled.front().tick <= now))
        {
            const ScheduledIrq due = k.scheduled.front();
            k.scheduled.erase(k.scheduled.begin());
            Irq& irq = k.irqs[due.id];
            if (due.periodic)
            {
                if (due.generation != irq.periodGeneration)
                {
                    continue;
                }
                ++irq.periodIndex;
                const uint64_t endUs = irq.periodStartUs + (irq.periodIndex + 1) * irq.periodUs;
                const ScheduledIrq next{(endUs + 999) / 1000, ++k.seq, due.id, true, irq.periodGeneration};
                auto at = std::upper_bound(k.scheduled.begin(), k.scheduled.end(), next,
                                           [](const ScheduledIrq& a, const ScheduledIrq& b) {
                                               return (a.tick != b.tick) ? (a.tick < b.tick) : (a.seq < b.seq);
                                           });
                k.scheduled.insert(at, next);
            }
            if (!irq.pending)
            {
                irq.pending = true;
                irq.raiseSeq = ++k.seq;
                ++k.pendingCount;
            }
        }
        if ((k.pendingCount == 0) || k.masked)
        {
            break;
        }
        int best = -1;
        for (unsigned id = 0; id < INTC_ID_TOTAL; ++id)
        {
            const Irq& irq = k.irqs[id];
            if (irq.pending && irq.enabled && (irq.handler != nullptr) &&
                ((best < 0) || (irq.priority < k.irqs[best].priority) ||
                 ((irq.priority == k.irqs[best].priority) && (irq.raiseSeq < k.irqs[best].raiseSeq))))
            {
                best = static_cast<int>(id);
            }
        }
        if (best < 0)
        {
            break;
        }
        Irq& irq = k.irqs[best];
        irq.pending = false;
        --k.pendingCount;
        const r_intc_handler_t handler = irq.handler;
        ++t_isrDepth;
        lk.unlock();
        handler(INTC_LEVEL_SENSITIVE);
        lk.lock();
        --t_isrDepth;
        ran = true;
    }
    return ran;
}

void DeliverSoon(Lock& lk)
{
    Kernel& k = K();
    if (k.running)
    {
        WakeScheduler();
        return;
    }
    if ((Who() == Caller::Outside) && !k.cpuBusy)
    {
        k.cpuBusy = true;
        DeliverInterrupts(lk);
        k.cpuBusy = false;
        k.cpuCv.notify_all();
    }
}

}  // namespace zvhost

using namespace zvhost;

extern "C" BaseType_t xTaskCreate(TaskFunction_t pxTaskCode, const char* pcName, uint32_t usStackDepth,
                                  void* pvParameters, UBaseType_t uxPriority, TaskHandle_t* pxCreatedTask)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    if (pxTaskCode == nullptr)
    {
        Report("xTaskCreate: null task function");
        return pdFAIL;
    }
    if (uxPriority >= configMAX_PRIORITIES)
    {
        Report("xTaskCreate: priority %lu above the highest; %d used", static_cast<unsigned long>(uxPriority),
               configMAX_PRIORITIES - 1);
        uxPriority = configMAX_PRIORITIES - 1;
    }
    void* stack = HeapAlloc(static_cast<size_t>(usStackDepth) * 4u);
    if (stack == nullptr)
    {
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    void* control = HeapAlloc(kTaskControlBytes);
    if (control == nullptr)
    {
        HeapRelease(stack, "xTaskCreate");
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    Tcb* t = CNew<Tcb>();
    t->handle = control;
    t->stack = stack;
    if (pcName != nullptr)
    {
        strncpy(t->name, pcName, sizeof(t->name) - 1);
    }
    t->priority = uxPriority;
    t->code = pxTaskCode;
    t->param = pvParameters;

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // The host's own code needs far more stack than the board's task does
    // (64-bit, sanitizers): every task gets the same roomy host stack.
    pthread_attr_setstacksize(&attr, kHostStackBytes);
    pthread_t thread;
    const int error = pthread_create(&thread, &attr, TaskMain, t);
    pthread_attr_destroy(&attr);
    if (error != 0)
    {
        Report("xTaskCreate: no host thread for \"%s\" (error %d)", t->name, error);
        HeapRelease(control, "xTaskCreate");
        HeapRelease(stack, "xTaskCreate");
        CDelete(t);
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    k.tasks.push_back(t);
    MakeReady(t);
    if (pxCreatedTask != nullptr)
    {
        *pxCreatedTask = control;
    }
    return pdPASS;
}

extern "C" void vTaskDelete(TaskHandle_t xTask)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    Tcb* t = nullptr;
    if (xTask == nullptr)
    {
        if (Who() != Caller::Task)
        {
            Report("vTaskDelete: null handle outside a task");
            return;
        }
        t = t_task;
    }
    else
    {
        t = FindTask(xTask);
        if (t == nullptr)
        {
            Report("vTaskDelete: %p is no task", xTask);
            return;
        }
    }
    RemoveTask(t);
    if ((t == t_task) && (Who() == Caller::Task))
    {
        ParkForever(lk, t);
    }
    // A task that holds the processor (deleted by an outside thread or by a
    // handler) stops at its next kernel call.
}

extern "C" void vTaskDelay(TickType_t xTicksToDelay)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    if (Who() == Caller::Isr)
    {
        Report("vTaskDelay: called from an interrupt handler");
        return;
    }
    if (xTicksToDelay == 0)
    {
        if (Who() == Caller::Task)
        {
            YieldTask(lk, t_task);
        }
        return;
    }
    WaitUntil(lk, "vTaskDelay", Now() + xTicksToDelay, nullptr, WaitKind::None, State::Delayed,
              [] { return false; });
}

extern "C" TickType_t xTaskGetTickCount(void)
{
    Lock lk(K().mu);
    return static_cast<TickType_t>(Now());
}

extern "C" void vTaskStartScheduler(void)
{
    RunScheduler(false, 0);
}

extern "C" void vTaskEndScheduler(void)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    if (!k.running)
    {
        Report("vTaskEndScheduler: the scheduler does not run");
        return;
    }
    k.ending = true;
    if (Who() == Caller::Task)
    {
        YieldTask(lk, t_task);
    }
    else
    {
        WakeScheduler();
    }
}

extern "C" void vPortYield(void)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    if (Who() == Caller::Task)
    {
        YieldTask(lk, t_task);
    }
}

extern "C" UBaseType_t uxTaskGetNumberOfTasks(void)
{
    Lock lk(K().mu);
    return static_cast<UBaseType_t>(K().tasks.size());
}

extern "C" TaskHandle_t xTaskGetCurrentTaskHandle(void)
{
    Lock lk(K().mu);
    return (t_task != nullptr) ? t_task->handle : nullptr;
}

extern "C" const char* pcTaskGetName(TaskHandle_t xTask)
{
    Lock lk(K().mu);
    Tcb* t = (xTask == nullptr) ? t_task : FindTask(xTask);
    if (t == nullptr)
    {
        Report("pcTaskGetName: %p is no task", xTask);
        return nullptr;
    }
    return t->name;
}

extern "C" QueueHandle_t xQueueGenericCreate(UBaseType_t uxQueueLength, UBaseType_t uxItemSize,
                                             uint8_t ucQueueType)
{
    if ((ucQueueType != queueQUEUE_TYPE_BASE) && (ucQueueType != queueQUEUE_TYPE_BINARY_SEMAPHORE) &&
        (ucQueueType != queueQUEUE_TYPE_COUNTING_SEMAPHORE))
    {
        Report("xQueueGenericCreate: queue type %u is not made here", ucQueueType);
        return nullptr;
    }
    if ((uxQueueLength == 0) || (IsSemaphoreType(ucQueueType) && (uxItemSize != 0)))
    {
        Report("xQueueGenericCreate: length %lu with item size %lu does not fit type %u",
               static_cast<unsigned long>(uxQueueLength), static_cast<unsigned long>(uxItemSize), ucQueueType);
        return nullptr;
    }
    if ((uxItemSize != 0) && (uxQueueLength > configTOTAL_HEAP_SIZE / uxItemSize))
    {
        return nullptr;
    }
    const size_t storageBytes = static_cast<size_t>(uxQueueLength) * uxItemSize;
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    void* block = HeapAlloc(kQueueControlBytes + storageBytes);
    if (block == nullptr)
    {
        return nullptr;
    }
    Queue* q = CNew<Queue>();
    q->handle = block;
    q->type = ucQueueType;
    q->length = uxQueueLength;
    q->itemSize = uxItemSize;
    q->storage = (storageBytes != 0) ? static_cast<uint8_t*>(block) + kQueueControlBytes : nullptr;
    k.queues[block] = q;
    return block;
}

extern "C" QueueHandle_t xQueueCreateMutex(uint8_t ucQueueType)
{
    if (ucQueueType != queueQUEUE_TYPE_MUTEX)
    {
        Report("xQueueCreateMutex: mutex type %u is not made here", ucQueueType);
        return nullptr;
    }
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    void* block = HeapAlloc(kQueueControlBytes);
    if (block == nullptr)
    {
        return nullptr;
    }
    Queue* q = CNew<Queue>();
    q->handle = block;
    q->type = queueQUEUE_TYPE_MUTEX;
    q->length = 1;
    q->count = 1;  // a new mutex is free
    k.queues[block] = q;
    return block;
}

extern "C" BaseType_t xQueueGenericSend(QueueHandle_t xQueue, const void* pvItemToQueue, TickType_t xTicksToWait,
                                        BaseType_t xCopyPosition)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    Queue* q = FindQueue(xQueue, "xQueueGenericSend");
    if (q == nullptr)
    {
        return pdFAIL;
    }
    if ((q->itemSize != 0) && (pvItemToQueue == nullptr))
    {
        Report("xQueueGenericSend: null item for a queue of %lu-byte items", static_cast<unsigned long>(q->itemSize));
        return pdFAIL;
    }
    if ((xCopyPosition == queueOVERWRITE) && (q->length != 1))
    {
        Report("xQueueGenericSend: overwrite on a queue of length %lu", static_cast<unsigned long>(q->length));
        return pdFAIL;
    }
    if (q->type == queueQUEUE_TYPE_MUTEX)
    {
        if (q->count == q->length)
        {
            return pdFAIL;
        }
        if (q->owner != CallerId())
        {
            Report("xQueueGenericSend: mutex %p given by a task that does not hold it", xQueue);
            return pdFAIL;
        }
        q->owner = nullptr;
        q->count = 1;
        WakeOne(q, WaitKind::Receive);
        return pdPASS;
    }
    auto trySend = [&] {
        if ((q->count >= q->length) && (xCopyPosition != queueOVERWRITE))
        {
            return false;
        }
        if (q->itemSize != 0)
        {
            size_t slot;
            if (xCopyPosition == queueSEND_TO_FRONT)
            {
                q->readIndex = (q->readIndex + q->length - 1) % q->length;
                slot = q->readIndex;
            }
            else if (xCopyPosition == queueOVERWRITE)
            {
                slot = q->readIndex;
            }
            else
            {
                slot = (q->readIndex + q->count) % q->length;
            }
            memcpy(q->storage + slot * q->itemSize, pvItemToQueue, q->itemSize);
        }
        if (q->count < q->length)
        {
            ++q->count;
        }
        WakeOne(q, WaitKind::Receive);
        return true;
    };
    return WaitUntil(lk, "xQueueGenericSend", QueueDeadline(xTicksToWait), q, WaitKind::Send, State::Waiting,
                     trySend)
               ? pdPASS
               : errQUEUE_FULL;
}

extern "C" BaseType_t xQueueReceive(QueueHandle_t xQueue, void* pvBuffer, TickType_t xTicksToWait)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    Queue* q = FindQueue(xQueue, "xQueueReceive");
    if (q == nullptr)
    {
        return pdFAIL;
    }
    if (q->type == queueQUEUE_TYPE_MUTEX)
    {
        Report("xQueueReceive: %p is a mutex", xQueue);
        return pdFAIL;
    }
    if ((q->itemSize != 0) && (pvBuffer == nullptr))
    {
        Report("xQueueReceive: null buffer for %lu-byte items", static_cast<unsigned long>(q->itemSize));
        return pdFAIL;
    }
    auto tryReceive = [&] {
        if (q->count == 0)
        {
            return false;
        }
        if (q->itemSize != 0)
        {
            memcpy(pvBuffer, q->storage + q->readIndex * q->itemSize, q->itemSize);
            q->readIndex = (q->readIndex + 1) % q->length;
        }
        --q->count;
        WakeOne(q, WaitKind::Send);
        return true;
    };
    return WaitUntil(lk, "xQueueReceive", QueueDeadline(xTicksToWait), q, WaitKind::Receive, State::Waiting,
                     tryReceive)
               ? pdPASS
               : errQUEUE_EMPTY;
}

extern "C" BaseType_t xQueueSemaphoreTake(QueueHandle_t xQueue, TickType_t xTicksToWait)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    Queue* q = FindQueue(xQueue, "xQueueSemaphoreTake");
    if (q == nullptr)
    {
        return pdFAIL;
    }
    if (q->itemSize != 0)
    {
        Report("xQueueSemaphoreTake: %p is a queue of %lu-byte items", xQueue, static_cast<unsigned long>(q->itemSize));
        return pdFAIL;
    }
    if ((q->type == queueQUEUE_TYPE_MUTEX) && (Who() == Caller::Isr))
    {
        Report("xQueueSemaphoreTake: mutex %p taken in an interrupt handler", xQueue);
        return pdFAIL;
    }
    auto tryTake = [&] {
        if (q->count == 0)
        {
            return false;
        }
        --q->count;
        if (q->type == queueQUEUE_TYPE_MUTEX)
        {
            q->owner = CallerId();
        }
        WakeOne(q, WaitKind::Send);
        return true;
    };
    return WaitUntil(lk, "xQueueSemaphoreTake", QueueDeadline(xTicksToWait), q, WaitKind::Receive,
                     State::Waiting, tryTake)
               ? pdPASS
               : pdFAIL;
}

extern "C" UBaseType_t uxQueueMessagesWaiting(QueueHandle_t xQueue)
{
    Lock lk(K().mu);
    Queue* q = FindQueue(xQueue, "uxQueueMessagesWaiting");
    return (q != nullptr) ? q->count : 0;
}

extern "C" void vQueueDelete(QueueHandle_t xQueue)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    Queue* q = FindQueue(xQueue, "vQueueDelete");
    if (q == nullptr)
    {
        return;
    }
    bool waiters = false;
    auto release = [&](Tcb* t) {
        if (t->waitQueue == q)
        {
            waiters = true;
            t->queueGone = true;
            t->waitQueue = nullptr;
            MakeReady(t);
        }
    };
    for (Tcb* t : k.tasks)
    {
        release(t);
    }
    for (Tcb* t : k.outside)
    {
        release(t);
    }
    if (waiters)
    {
        Report("vQueueDelete: %p deleted while tasks wait on it; their waits fail", xQueue);
    }
    k.queues.erase(xQueue);
    HeapRelease(q->handle, "vQueueDelete");
    CDelete(q);
}

namespace
{
// A registration of ZvSim_AtReset, with K().mu held.
CVector<Kernel::ResetHook>::iterator FindResetHook(Kernel& k, void (*fn)(void*), void* context)
{
    return std::find_if(k.resetHooks.begin(), k.resetHooks.end(), [&](const Kernel::ResetHook& hook) {
        return (hook.fn == fn) && (hook.context == context);
    });
}
}  // namespace

extern "C" void ZvSim_Reset(void)
{
    Kernel& k = K();
    Lock lk(k.mu);
    if (k.running || k.cpuBusy || !k.outside.empty())
    {
        Report("ZvSim_Reset: not while the scheduler runs or a thread waits in the kernel");
        return;
    }
    for (Tcb* t : k.tasks)
    {
        k.zombies.push_back(t);
    }
    k.tasks.clear();
    for (Tcb* t : k.zombies)
    {
        t->park = true;
        t->cv.notify_all();
    }
    k.parkCv.wait(lk, [&] {
        return std::all_of(k.zombies.begin(), k.zombies.end(), [](const Tcb* t) { return t->parked; });
    });
    for (Tcb* t : k.zombies)
    {
        CDelete(t);
    }
    k.zombies.clear();
    for (auto& entry : k.queues)
    {
        CDelete(entry.second);
    }
    k.queues.clear();
    ResetInterrupts();
    HeapReset();
    k.tick = 0;
    k.realTime = false;
    k.seq = 0;
    SetCurrent(nullptr);
    k.ending = false;
    k.hasStop = false;
    ResetReports();

    // The registered functions make their kernel objects again: they call the
    // kernel, so the mutex is free meanwhile. One that an earlier one takes
    // back is not called.
    const CVector<Kernel::ResetHook> hooks = k.resetHooks;
    for (const Kernel::ResetHook& hook : hooks)
    {
        if (FindResetHook(k, hook.fn, hook.context) != k.resetHooks.end())
        {
            lk.unlock();
            hook.fn(hook.context);
            lk.lock();
        }
    }
}

extern "C" void ZvSim_AtReset(void (*pfHook)(void*), void* pvContext)
{
    if (pfHook == nullptr)
    {
        return;
    }
    Kernel& k = K();
    Lock lk(k.mu);
    if (FindResetHook(k, pfHook, pvContext) == k.resetHooks.end())
    {
        k.resetHooks.push_back(Kernel::ResetHook{pfHook, pvContext});
    }
}

extern "C" void ZvSim_CancelAtReset(void (*pfHook)(void*), void* pvContext)
{
    Kernel& k = K();
    Lock lk(k.mu);
    const auto it = FindResetHook(k, pfHook, pvContext);
    if (it != k.resetHooks.end())
    {
        k.resetHooks.erase(it);
    }
}

extern "C" void ZvSim_SetRealTime(int bRealTime)
{
    Kernel& k = K();
    Lock lk(k.mu);
    if (k.running)
    {
        Report("ZvSim_SetRealTime: not while the scheduler runs");
        return;
    }
    Now();
    k.realTime = (bRealTime != 0);
    k.realBase = std::chrono::steady_clock::now();
    k.realBaseTick = k.tick;
}

extern "C" int ZvSim_IsRealTime(void)
{
    Lock lk(K().mu);
    return K().realTime ? 1 : 0;
}

extern "C" uint64_t ZvSim_Ticks64(void)
{
    Lock lk(K().mu);
    return Now();
}

extern "C" void ZvSim_RunFor(TickType_t xTicks)
{
    uint64_t stop;
    {
        Lock lk(K().mu);
        stop = Now() + xTicks;
    }
    RunScheduler(true, stop);
}

extern "C" void ZvSim_Spin(void)
{
    Kernel& k = K();
    Lock lk(k.mu);
    CheckParked(lk);
    switch (Who())
    {
    case Caller::Task:
        t_task->state = State::Spinning;
        Block(lk, t_task);
        break;
    case Caller::Outside:
        SpinOutside(lk);
        break;
    case Caller::Isr:
        Report("ZvSim_Spin: called from an interrupt handler");
        break;
    }
}
