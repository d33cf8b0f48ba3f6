/*
 * Release deletes the object when the atomic decrement returns 0; the destructor logs a warning
 * when the count is not 0.
 */
#include "RefCounted.h"

#include "Vok_Log.h"

namespace NSmartPtr
{

RefCounted::~RefCounted()
{
    if (m_iRefCount != 0)
    {
        Vok_Log("WARNING: ", nullptr, 0, "RefCounted::~RefCounted: reference count not 0.");
    }
}

void RefCounted::Release()
{
    if (Vok_Atomic_sem::decrement(&m_iRefCount) == 0)
    {
        delete this;
    }
}

} // namespace NSmartPtr
