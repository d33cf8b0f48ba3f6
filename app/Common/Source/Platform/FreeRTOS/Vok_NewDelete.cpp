// Global new and delete over the foundation's allocator. An exhausted heap gives
// a null result instead of an exception; the firmware tests every new for null.
//
// The language lets a compiler take the result of the throwing forms as never
// null and drop the caller's test. Code that relies on the null result is built
// so that the test stays (GCC: -fcheck-new) or uses the nothrow forms.
#include <cstddef>
#include <new>

#include "Vok_Memory.h"

#if defined(__clang__)
#define VOK_NULL_ON_EXHAUSTION __attribute__((no_sanitize("returns-nonnull-attribute")))
#else
#define VOK_NULL_ON_EXHAUSTION
#endif

VOK_NULL_ON_EXHAUSTION void* operator new(std::size_t tSize)
{
    return Vok_Malloc(tSize, 0);
}

VOK_NULL_ON_EXHAUSTION void* operator new[](std::size_t tSize)
{
    return Vok_Malloc(tSize, 0);
}

void* operator new(std::size_t tSize, const std::nothrow_t&) noexcept
{
    return Vok_Malloc(tSize, 0);
}

void* operator new[](std::size_t tSize, const std::nothrow_t&) noexcept
{
    return Vok_Malloc(tSize, 0);
}

void operator delete(void* pkData) noexcept
{
    Vok_Free(pkData, 0);
}

void operator delete[](void* pkData) noexcept
{
    Vok_Free(pkData, 0);
}

void operator delete(void* pkData, std::size_t) noexcept
{
    operator delete(pkData);
}

void operator delete[](void* pkData, std::size_t) noexcept
{
    operator delete[](pkData);
}

void operator delete(void* pkData, const std::nothrow_t&) noexcept
{
    operator delete(pkData);
}

void operator delete[](void* pkData, const std::nothrow_t&) noexcept
{
    operator delete[](pkData);
}
