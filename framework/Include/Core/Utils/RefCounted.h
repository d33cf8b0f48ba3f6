// Intrusive reference count under NSmartPtr::SharedPtr. The count changes only
// through Vok_Atomic_sem, so it may be raised and lowered on any task.
#ifndef REFCOUNTED_H
#define REFCOUNTED_H

#include "Vok_Semaphore.h"
#include "Vok_Types.h"

namespace NSmartPtr
{

class RefCounted
{
public:
    RefCounted() : m_iRefCount(0) {}

    // Logs a warning when holders still count the object; it is destroyed
    // all the same.
    virtual ~RefCounted();

    void AddRef() { Vok_Atomic_sem::increment(&m_iRefCount); }

    // Lowers the count; the holder whose release brings it to 0 deletes the
    // object. The decision uses the value the locked decrement returned.
    void Release();

private:
    RefCounted(const RefCounted&);
    RefCounted& operator=(const RefCounted&);

    volatile Vok_Int m_iRefCount;
};

} // namespace NSmartPtr

#endif
