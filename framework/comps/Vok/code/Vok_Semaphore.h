// Binary semaphore over the RTOS and the one process-wide lock that makes
// reference counts atomic.
#ifndef VOK_SEMAPHORE_H
#define VOK_SEMAPHORE_H

#include "Vok_Types.h"

// A binary semaphore (no owner, no priority inheritance). Usable after Create
// returned true; it starts free.
class Vok_Semaphore
{
public:
    Vok_Semaphore();
    ~Vok_Semaphore();

    // Creates the semaphore and gives it once so that it starts free. pcName is
    // not used. False when the RTOS cannot create it.
    Vok_Bool Create(const Vok_Char* pcName);

    // Whether it was created (false before Create and after a failed one).
    Vok_Bool IsCreated() const { return pHandle != nullptr; }

    // Takes it, waiting at most uiMs milliseconds (0xFFFFFFFF waits for ever,
    // 0 does not wait). False on time-out or without a semaphore.
    Vok_Bool Enter(Vok_UInt uiMs);

    // Gives it back. False when it was already free or without a semaphore.
    Vok_Bool Leave();

    // For a semaphore kept for the life of the process. The simulated board's
    // kernel can be reset (the tests do it between runs of the firmware), and a
    // handle of the old kernel names nothing in the new one, or another object:
    // every later reset makes this semaphore again, free, in the new kernel.
    // The destructor takes this back. The board itself never resets.
    void MakeAgainAtKernelReset();

private:
    Vok_Semaphore(const Vok_Semaphore&) = delete;
    Vok_Semaphore& operator=(const Vok_Semaphore&) = delete;

    // The reset's call: the old handle is dropped, not deleted (the reset has
    // taken every queue of the old kernel).
    static void MakeAgain(void* pvSemaphore);

    void* pHandle;
};

// Serialises every reference-count change of the system through one semaphore
// ("atomic_operations"), created on first use and never deleted (a reset of the
// simulated board's kernel makes it again).
class Vok_Atomic_sem
{
public:
    static Vok_Atomic_sem& getInstance();

    static void increment(volatile Vok_Int* piValue);

    // Returns the new value, read inside the lock.
    static Vok_Int decrement(volatile Vok_Int* piValue);

private:
    Vok_Atomic_sem();
    Vok_Atomic_sem(const Vok_Atomic_sem&) = delete;
    Vok_Atomic_sem& operator=(const Vok_Atomic_sem&) = delete;

    Vok_Semaphore m_kSem;
};

#endif
