// Binary semaphore over an RTOS queue of length 1 and item size 0.
#include "Vok_Semaphore.h"

#include "FreeRTOS.h"
#include "zv_sim.h" // the simulated board's kernel reset

// The handle stays null until Create succeeds, so Enter and Leave return false on a semaphore that
// was never created.
Vok_Semaphore::Vok_Semaphore() : pHandle(nullptr)
{
}

Vok_Semaphore::~Vok_Semaphore()
{
    // The reset callback is withdrawn before anything else, so a later kernel reset cannot call
    // MakeAgain on an object that no longer exists.
    ZvSim_CancelAtReset(&Vok_Semaphore::MakeAgain, this);
    if (pHandle != nullptr)
    {
        vQueueDelete(static_cast<QueueHandle_t>(pHandle));
        pHandle = nullptr;
    }
}

Vok_Bool Vok_Semaphore::Create(const Vok_Char* /*pcName*/)
{
    // A queue of length 1 with items of size 0 holds one token at most, which makes it a binary
    // semaphore.
    pHandle = xQueueGenericCreate(1, 0, queueQUEUE_TYPE_BINARY_SEMAPHORE);
    if (pHandle == nullptr)
    {
        return false;
    }
    // A new binary semaphore is taken; give it once so that it starts free.
    xQueueGenericSend(static_cast<QueueHandle_t>(pHandle), nullptr, 0, queueSEND_TO_BACK);
    return true;
}

Vok_Bool Vok_Semaphore::Enter(Vok_UInt uiMs)
{
    if (pHandle == nullptr)
    {
        return false;
    }
    // The result is true only when the take returns pdTRUE; a time-out gives false.
    return xQueueSemaphoreTake(static_cast<QueueHandle_t>(pHandle), static_cast<TickType_t>(uiMs)) ==
           pdTRUE;
}

Vok_Bool Vok_Semaphore::Leave()
{
    if (pHandle == nullptr)
    {
        return false;
    }
    // A second give on a queue of length 1 that already holds its token fails, so Leave on a free
    // semaphore returns false.
    return xQueueGenericSend(static_cast<QueueHandle_t>(pHandle), nullptr, 0, queueSEND_TO_BACK) ==
           pdTRUE;
}

void Vok_Semaphore::MakeAgainAtKernelReset()
{
    ZvSim_AtReset(&Vok_Semaphore::MakeAgain, this);
}

void Vok_Semaphore::MakeAgain(void* pvSemaphore)
{
    Vok_Semaphore* pkSemaphore = static_cast<Vok_Semaphore*>(pvSemaphore);
    pkSemaphore->pHandle = nullptr;
    // The result of Create is not checked; if it fails, the handle stays null and Enter and Leave
    // return false.
    pkSemaphore->Create(nullptr);
}

Vok_Atomic_sem::Vok_Atomic_sem()
{
    m_kSem.Create("atomic_operations");
    m_kSem.MakeAgainAtKernelReset();
}

Vok_Atomic_sem& Vok_Atomic_sem::getInstance()
{
    static Vok_Atomic_sem kInstance;
    return kInstance;
}

void Vok_Atomic_sem::increment(volatile Vok_Int* piValue)
{
    // The reference is bound once per function, on the first call; getInstance's function-local
    // static creates the semaphore on first use.
    static Vok_Atomic_sem& rkInstance = getInstance();
    rkInstance.m_kSem.Enter(0xFFFFFFFFu);
    *piValue = *piValue + 1;
    rkInstance.m_kSem.Leave();
}

Vok_Int Vok_Atomic_sem::decrement(volatile Vok_Int* piValue)
{
    static Vok_Atomic_sem& rkInstance = getInstance();
    rkInstance.m_kSem.Enter(0xFFFFFFFFu);
    *piValue = *piValue - 1;
    // The value is read before Leave, so the caller gets the value this call produced and not one
    // changed by another task after the release.
    const Vok_Int iResult = *piValue;
    rkInstance.m_kSem.Leave();
    return iResult;
}
