#include "RefCounted.h"

#include "GUITrace.h"
#include "Vok_String.h"

namespace NSmartPtr
{

RefCounted::~RefCounted()
{
    if (m_iRefCount != 0)
    {
        CGUITrace::Log("WARNING: ", "RefCounted::~RefCounted: reference count not 0.", "", "");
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
