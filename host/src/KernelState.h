// Inside of the host kernel: the state shared by the scheduler, the queues, the
// heap and the interrupt controller. One mutex guards all of it; a thread runs
// task code only while it holds the processor (Kernel::current), which is
// handed from thread to thread under that mutex.
//
// All bookkeeping here uses the C library's allocator (never global
// new, which the firmware routes into the RTOS heap), so the heap figures show
// the firmware's own use only.
#ifndef ZV_HOST_KERNELSTATE_H
#define ZV_HOST_KERNELSTATE_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "FreeRTOS.h"
#include "r_intc.h"

namespace zvhost
{

// Allocator of the stand-in's own containers: the C library's heap.
template <class T>
struct CAllocator
{
    using value_type = T;
    CAllocator() = default;
    template <class U>
    CAllocator(const CAllocator<U>&)
    {
    }
    T* allocate(size_t n)
    {
        void* p = std::malloc(n * sizeof(T));
        if (p == nullptr)
        {
            std::abort();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t)
    {
        std::free(p);
    }
    template <class U>
    bool operator==(const CAllocator<U>&) const
    {
        return true;
    }
    template <class U>
    bool operator!=(const CAllocator<U>&) const
    {
        return false;
    }
};

template <class T>
using CVector = std::vector<T, CAllocator<T>>;

template <class T, class... A>
T* CNew(A&&... args)
{
    void* p = std::malloc(sizeof(T));
    if (p == nullptr)
    {
        std::abort();
    }
    return new (p) T(std::forward<A>(args)...);
}

template <class T>
void CDelete(T* p)
{
    if (p != nullptr)
    {
        p->~T();
        std::free(p);
    }
}

constexpr uint64_t kForever = UINT64_MAX;

// Bytes a task's and a queue's control block take from the RTOS heap, about
// what the kernel's structures take on the 32-bit board.
constexpr size_t kTaskControlBytes = 96;
constexpr size_t kQueueControlBytes = 80;

enum class State : uint8_t
{
    Ready,     // may run, waits for the processor
    Running,   // holds the processor
    Delayed,   // sleeps until its deadline
    Waiting,   // waits on a queue, until data/space or its deadline
    Spinning,  // busy-waits until something happens
};

enum class WaitKind : uint8_t
{
    None,
    Receive,  // for an item or a token
    Send,     // for space
};

struct Queue;

// A task, or an outside thread's wait (foreign): the same record so that both
// sit in the wait lists and the time-outs alike.
struct Tcb
{
    void* handle = nullptr;  // control block in the RTOS heap (the task handle)
    void* stack = nullptr;   // stack block in the RTOS heap
    char name[configMAX_TASK_NAME_LEN] = {};
    UBaseType_t priority = 0;
    TaskFunction_t code = nullptr;
    void* param = nullptr;
    State state = State::Ready;
    bool foreign = false;   // an outside thread's wait
    bool released = false;  // foreign: the wait is over (retry)
    bool park = false;      // the thread must never run task code again
    bool parked = false;    // ... and no longer touches this record
    uint64_t readySeq = 0;  // order among ready tasks of one priority
    uint64_t blockSeq = 0;  // order among waiters
    uint64_t deadline = kForever;
    Queue* waitQueue = nullptr;
    WaitKind waitKind = WaitKind::None;
    bool queueGone = false;  // the queue waited on was deleted
    std::condition_variable cv;
};

struct Queue
{
    void* handle = nullptr;  // control block (and item storage) in the RTOS heap
    uint8_t type = queueQUEUE_TYPE_BASE;
    UBaseType_t length = 0;
    UBaseType_t itemSize = 0;
    UBaseType_t count = 0;
    UBaseType_t readIndex = 0;
    uint8_t* storage = nullptr;
    const void* owner = nullptr;  // mutex holder
};

struct Irq
{
    r_intc_handler_t handler = nullptr;
    uint8_t priority = INTC_PRIORITY_LOWEST;
    bool enabled = false;
    bool pending = false;
    uint64_t raiseSeq = 0;
    uint32_t periodUs = 0;     // periodic raising, 0 none
    uint64_t periodStartUs = 0;
    uint64_t periodIndex = 0;
    uint64_t periodGeneration = 0;
};

struct ScheduledIrq
{
    uint64_t tick;
    uint64_t seq;
    uint16_t id;
    bool periodic;
    uint64_t generation;
};

using Lock = std::unique_lock<std::mutex>;

struct Kernel
{
    std::mutex mu;
    std::condition_variable idleCv;  // the scheduler thread's wake-up
    std::condition_variable parkCv;  // parked threads acknowledge
    std::condition_variable cpuCv;   // outside threads wait for the processor

    bool running = false;  // a run of the scheduler is on
    bool ending = false;   // the run ends at the next switch
    bool cpuBusy = false;  // a task, the scheduler or a handler holds the processor
    bool idleAsleep = false;  // the scheduler waits for time or for an outside call
    Tcb* current = nullptr;
    // A copy of current that a thread about to sleep may watch without the
    // mutex for a moment: a quick hand-back then needs no wake-up by the system.
    std::atomic<Tcb*> currentSeen{nullptr};

    uint64_t tick = 0;
    bool realTime = false;
    std::chrono::steady_clock::time_point realBase;
    uint64_t realBaseTick = 0;
    bool hasStop = false;
    uint64_t stopTick = 0;

    uint64_t seq = 0;
    CVector<Tcb*> tasks;    // live tasks in creation order
    CVector<Tcb*> outside;  // outside threads' waits
    CVector<Tcb*> zombies;  // deleted tasks whose threads may still wait
    std::unordered_map<void*, Queue*, std::hash<void*>, std::equal_to<void*>,
                       CAllocator<std::pair<void* const, Queue*>>>
        queues;

    Irq irqs[INTC_ID_TOTAL];
    bool masked = false;              // all interrupts masked
    unsigned pendingCount = 0;        // irqs with pending set
    CVector<ScheduledIrq> scheduled;  // by tick, then order of raising

    // What every reset calls at its end (ZvSim_AtReset), in registration order.
    // The reset itself keeps them.
    struct ResetHook
    {
        void (*fn)(void*);
        void* context;
    };
    CVector<ResetHook> resetHooks;
};

Kernel& K();

// The tick now (in real time read from the clock).
uint64_t Now();

// Interrupts, with K().mu held. DeliverInterrupts is called by the holder of
// the processor: it makes scheduled interrupts that are due pending and runs
// every deliverable one, most urgent first; the mutex is released while a
// handler runs. True when a handler ran.
bool DeliverInterrupts(Lock& lk);
// The earliest tick at which a scheduled interrupt falls due, kForever if none.
uint64_t NextInterruptTick();
// After an interrupt became deliverable: an outside thread delivers it at once
// when the scheduler does not run; otherwise the scheduler is woken.
void DeliverSoon(Lock& lk);
void ResetInterrupts();

// The RTOS heap, with K().mu held.
void* HeapAlloc(size_t size);
// False (and reported) when p is no allocated block of the heap.
bool HeapRelease(void* p, const char* caller);
size_t HeapFreeBytes();
size_t HeapMinimumFreeBytes();
void HeapReset();
uint8_t* HeapBase();

// Records and prints misuse of the stand-in ("zv_host: ..." on standard error).
void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ResetReports();

}  // namespace zvhost

#endif
