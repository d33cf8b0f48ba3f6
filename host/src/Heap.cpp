// The RTOS heap: a static 1 MiB array managed first-fit. Each block starts with
// an 8-byte header (its size, header included, and either the offset of the
// next free block or a mark for an allocated one); free blocks form a list in
// address order, and a freed block merges with free neighbours on both sides.
// Blocks are whole multiples of 16 bytes and start 8 bytes before a 16-byte
// boundary, so every allocation is 16-byte aligned: what the 64-bit host's
// global new must give (the board's 32-bit heap aligns to 8). The first and
// the last 8 bytes of the array stay unused for it.
//
// A bitmap with one bit per 16-byte granule marks where allocated blocks start,
// so a free of anything else (a double free, a pointer into a block or outside
// the heap) is recognised and reported instead of corrupting the lists.
//
// Under AddressSanitizer, everything but the bytes of allocated blocks is
// poisoned, so the firmware's overruns and uses after free inside the heap are
// caught as they would be on the C library's heap.
#include <cstring>

#include "KernelState.h"
#include "zv_sim.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_HEAP_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_HEAP_POISON 1
#endif

#ifdef ZV_HEAP_POISON
#include <sanitizer/asan_interface.h>
#define ZV_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define ZV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ZV_POISON(p, n) ((void)(p), (void)(n))
#define ZV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace
{
constexpr uint32_t kHeapSize = static_cast<uint32_t>(configTOTAL_HEAP_SIZE);
constexpr uint32_t kAlign = 16;
constexpr uint32_t kHeaderSize = 8;
constexpr uint32_t kMinBlock = kAlign;
constexpr uint32_t kFirstBlock = kAlign - kHeaderSize;
constexpr uint32_t kUsable = (kHeapSize - kFirstBlock) / kAlign * kAlign;
constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr uint32_t kAllocatedMark = 0xA110CA7Eu;
constexpr uint32_t kGranules = kHeapSize / kAlign;

struct Header
{
    uint32_t size;
    uint32_t link;  // next free block, or kAllocatedMark
};

alignas(16) uint8_t g_heap[kHeapSize];
uint64_t g_startBits[kGranules / 64];
bool g_initialised = false;
uint32_t g_freeHead = kNone;
size_t g_freeBytes = 0;
size_t g_minimumFreeBytes = 0;  // the lowest free size since the first use
uint64_t g_allocationCount = 0;  // allocations asked for since the reset
uint64_t g_refusedAllocation = ZVSIM_NO_REFUSAL;

Header ReadHeader(uint32_t offset)
{
    Header h;
    ZV_UNPOISON(g_heap + offset, kHeaderSize);
    memcpy(&h, g_heap + offset, sizeof(h));
    ZV_POISON(g_heap + offset, kHeaderSize);
    return h;
}

void WriteHeader(uint32_t offset, Header h)
{
    ZV_UNPOISON(g_heap + offset, kHeaderSize);
    memcpy(g_heap + offset, &h, sizeof(h));
    ZV_POISON(g_heap + offset, kHeaderSize);
}

bool StartBit(uint32_t granule)
{
    return ((g_startBits[granule / 64] >> (granule % 64)) & 1u) != 0;
}

void SetStartBit(uint32_t granule, bool value)
{
    const uint64_t mask = uint64_t(1) << (granule % 64);
    if (value)
    {
        g_startBits[granule / 64] |= mask;
    }
    else
    {
        g_startBits[granule / 64] &= ~mask;
    }
}

void Initialise()
{
    memset(g_startBits, 0, sizeof(g_startBits));
    ZV_POISON(g_heap, kHeapSize);
    WriteHeader(kFirstBlock, Header{kUsable, kNone});
    g_freeHead = kFirstBlock;
    g_freeBytes = kUsable;
    g_minimumFreeBytes = kUsable;
    g_initialised = true;
}
}  // namespace

namespace zvhost
{

uint8_t* HeapBase()
{
    return g_heap;
}

void* HeapAlloc(size_t size)
{
    if (!g_initialised)
    {
        Initialise();
    }
    if ((size == 0) || (size > kUsable - kHeaderSize))
    {
        return nullptr;
    }
    uint32_t need = static_cast<uint32_t>((size + kHeaderSize + kAlign - 1) / kAlign * kAlign);
    uint32_t previous = kNone;
    uint32_t block = g_freeHead;
    while (block != kNone)
    {
        Header h = ReadHeader(block);
        if (h.size >= need)
        {
            uint32_t next = h.link;
            if (h.size - need >= kMinBlock)
            {
                const uint32_t rest = block + need;
                WriteHeader(rest, Header{h.size - need, h.link});
                next = rest;
            }
            else
            {
                need = h.size;
            }
            if (previous == kNone)
            {
                g_freeHead = next;
            }
            else
            {
                Header p = ReadHeader(previous);
                p.link = next;
                WriteHeader(previous, p);
            }
            WriteHeader(block, Header{need, kAllocatedMark});
            SetStartBit((block + kHeaderSize) / kAlign, true);
            g_freeBytes -= need;
            g_minimumFreeBytes = g_freeBytes < g_minimumFreeBytes ? g_freeBytes : g_minimumFreeBytes;
            uint8_t* user = g_heap + block + kHeaderSize;
            ZV_UNPOISON(user, size);
            return user;
        }
        previous = block;
        block = h.link;
    }
    return nullptr;
}

bool HeapRelease(void* p, const char* caller)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    const uintptr_t base = reinterpret_cast<uintptr_t>(g_heap);
    if (!g_initialised || (address < base + kAlign) || (address >= base + kHeapSize) ||
        ((address - base) % kAlign != 0) || !StartBit(static_cast<uint32_t>((address - base) / kAlign)))
    {
        Report("%s: %p is no allocated block of the heap (freed twice, or not from the heap)", caller, p);
        return false;
    }
    const uint32_t userOffset = static_cast<uint32_t>(address - base);
    const uint32_t block = userOffset - kHeaderSize;
    SetStartBit(userOffset / kAlign, false);
    const Header freed = ReadHeader(block);
    g_freeBytes += freed.size;
    ZV_POISON(g_heap + userOffset, freed.size - kHeaderSize);

    // Find the free neighbours in address order.
    uint32_t previous = kNone;
    uint32_t next = g_freeHead;
    while ((next != kNone) && (next < block))
    {
        previous = next;
        next = ReadHeader(next).link;
    }
    Header merged{freed.size, next};
    if ((next != kNone) && (block + freed.size == next))
    {
        const Header n = ReadHeader(next);
        merged.size += n.size;
        merged.link = n.link;
    }
    if (previous == kNone)
    {
        g_freeHead = block;
    }
    else
    {
        Header prev = ReadHeader(previous);
        if (previous + prev.size == block)
        {
            prev.size += merged.size;
            prev.link = merged.link;
            WriteHeader(previous, prev);
            return true;
        }
        prev.link = block;
        WriteHeader(previous, prev);
    }
    WriteHeader(block, merged);
    return true;
}

size_t HeapFreeBytes()
{
    return g_initialised ? g_freeBytes : 0;
}

size_t HeapMinimumFreeBytes()
{
    return g_initialised ? g_minimumFreeBytes : 0;
}

void HeapReset()
{
    memset(g_startBits, 0, sizeof(g_startBits));
    g_initialised = false;
    g_freeHead = kNone;
    g_freeBytes = 0;
    g_minimumFreeBytes = 0;
    g_allocationCount = 0;
    g_refusedAllocation = ZVSIM_NO_REFUSAL;
    // Until its next first use nothing may touch the heap's memory.
    ZV_POISON(g_heap, kHeapSize);
}

}  // namespace zvhost

extern "C" void* pvPortMalloc(size_t xWantedSize)
{
    zvhost::Lock lk(zvhost::K().mu);
    const uint64_t ulNumber = g_allocationCount++;
    if (ulNumber == g_refusedAllocation)
    {
        g_refusedAllocation = ZVSIM_NO_REFUSAL;
        return nullptr;
    }
    return zvhost::HeapAlloc(xWantedSize);
}

extern "C" uint64_t ZvSim_HeapAllocationCount(void)
{
    zvhost::Lock lk(zvhost::K().mu);
    return g_allocationCount;
}

extern "C" void ZvSim_RefuseHeapAllocation(uint64_t ulNumber)
{
    zvhost::Lock lk(zvhost::K().mu);
    g_refusedAllocation = ulNumber;
}

extern "C" void vPortFree(void* pv)
{
    if (pv == nullptr)
    {
        return;
    }
    zvhost::Lock lk(zvhost::K().mu);
    zvhost::HeapRelease(pv, "vPortFree");
}

extern "C" size_t xPortGetFreeHeapSize(void)
{
    zvhost::Lock lk(zvhost::K().mu);
    return zvhost::HeapFreeBytes();
}

extern "C" size_t xPortGetMinimumEverFreeHeapSize(void)
{
    zvhost::Lock lk(zvhost::K().mu);
    return zvhost::HeapMinimumFreeBytes();
}
