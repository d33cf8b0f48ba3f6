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

    // A copy is a new object: no holder counts it yet. Assignment changes the
    // values, not who holds the object.
    RefCounted(const RefCounted&) : m_iRefCount(0) {}
    RefCounted& operator=(const RefCounted&) { return *this; }

    // Logs a warning when holders still count the object; it is destroyed
    // all the same.
    virtual ~RefCounted();

    void AddRef() { Vok_Atomic_sem::increment(&m_iRefCount); }

    // Lowers the count; the holder whose release brings it to 0 deletes the
    // object. The decision uses the value the locked decrement returned.
    void Release();

private:
    volatile Vok_Int m_iRefCount;
};

} // namespace NSmartPtr

#endif
