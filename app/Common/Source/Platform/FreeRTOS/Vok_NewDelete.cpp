// Global new and delete over the foundation's allocator. An exhausted heap gives
// a null result instead of an exception; the firmware tests every new for null.
#include <cstddef>
#include <new>

#include "Vok_Memory.h"

void* operator new(std::size_t tSize)
{
    return Vok_Malloc(tSize, 0);
}

void* operator new[](std::size_t tSize)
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
