/*
 * Replaces global new and delete for the fuzz programs. While a BoardHeap scope is open on the
 * calling thread, new takes memory through Vok_Malloc; otherwise it takes it through malloc.
 * Delete returns a block according to where its address lies, not which scope made it. The
 * constructor forces the allocator onto the RTOS heap once, records the bytes in use and opens the
 * scope; the destructor closes it and aborts if usage grew, unless a warm-up is under way. With
 * tracing on, Allocate and Release keep an open-addressed table of live board blocks, tagged by
 * scope number, for the leak report.
 */
#include "BoardHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

#include "FreeRTOS.h"
#include "Vok_Memory.h"
#include "zv_board.h"

#if defined(__clang__)
// Keeps the sanitizer from flagging a null result of the throwing new forms, which are declared
// never to return null.
#define ZV_NULL_ON_EXHAUSTION __attribute__((no_sanitize("returns-nonnull-attribute")))
#else
#define ZV_NULL_ON_EXHAUSTION
#endif

namespace
{

// Open scopes on this thread.
thread_local int t_iScopes = 0;
// Set during a warm-up run: scopes do not check.
bool g_bWarmingUp = false;

// Half-open range: a block goes to Vok_Free only when it starts in [GetHeapStart(), GetHeapEnd()).
bool InBoardHeap(const void* pvData)
{
    const char* pcData = static_cast<const char*>(pvData);
    return (pcData >= static_cast<const char*>(GetHeapStart())) && (pcData < static_cast<const char*>(GetHeapEnd()));
}

// With ZV_FUZZ_HEAP_TRACE set in the environment, the blocks made in the board
// heap are recorded with the calls that made them, and those left when a scope
// closes are listed. The record is a fixed table: it allocates nothing.
struct Record_t
{
    // Null marks a free slot; Forget's shifting relies on each run of used slots ending at a null.
    void* pvBlock;
    std::size_t tSize;
    void* apvFrames[12];
    int iFrames;
    // The g_uiScope value at allocation, so a report lists only the blocks of the scope that is
    // closing.
    unsigned int uiScope;
};
// 65536 slots; when all are taken, Remember stores nothing and the block goes unlisted.
const std::size_t ctRecords = 1u << 16;
Record_t g_akRecords[ctRecords];
// Read once at static initialisation, so setting the variable later in the run has no effect.
const bool g_bTrace = std::getenv("ZV_FUZZ_HEAP_TRACE") != nullptr;
// Counts the scopes opened, so that a list names only the blocks of its own.
unsigned int g_uiScope = 0;
zvfuzz::BoardHeap::AllocationObserver_t g_fnObserver = nullptr;

// Home slot from the address with its low 4 bits dropped, modulo the table size: 0x1230 gives
// 0x123, slot 291, and 0x101230 also gives 291, so the second probes onward.
std::size_t Slot(const void* pvBlock)
{
    return (reinterpret_cast<std::uintptr_t>(pvBlock) >> 4) % ctRecords;
}

// Linear probing to the first free slot from the home slot; n bounds the search to one lap.
void Remember(void* pvBlock, std::size_t tSize)
{
    for (std::size_t i = Slot(pvBlock), n = 0; n < ctRecords; i = (i + 1) % ctRecords, ++n)
    {
        if (g_akRecords[i].pvBlock == nullptr)
        {
            g_akRecords[i].pvBlock = pvBlock;
            g_akRecords[i].tSize = tSize;
            g_akRecords[i].iFrames = backtrace(g_akRecords[i].apvFrames, 12);
            g_akRecords[i].uiScope = g_uiScope;
            return;
        }
    }
}

void Forget(void* pvBlock)
{
    for (std::size_t i = Slot(pvBlock), n = 0; n < ctRecords; i = (i + 1) % ctRecords, ++n)
    {
        if (g_akRecords[i].pvBlock == pvBlock)
        {
            // Later entries of the same run move up, so that no search stops early.
            std::size_t j = i;
            for (std::size_t k = (i + 1) % ctRecords; g_akRecords[k].pvBlock != nullptr; k = (k + 1) % ctRecords)
            {
                const std::size_t tHome = Slot(g_akRecords[k].pvBlock);
                // Entry k may fill the hole at j only if its home slot is outside the cyclic range
                // (j, k]; otherwise a probe from its home would meet the hole first. With a hole
                // at 5 and an entry at 7, home 6 stays and home 4 moves to 5.
                const bool bMove = (j <= k) ? ((tHome <= j) || (tHome > k)) : ((tHome <= j) && (tHome > k));
                if (bMove)
                {
                    g_akRecords[j] = g_akRecords[k];
                    j = k;
                }
            }
            // The last slot vacated by the shifting becomes the free one.
            g_akRecords[j].pvBlock = nullptr;
            return;
        }
    }
}

// Scans all 65536 slots and writes each current-scope block's size, address and stored frames to
// file descriptor 2.
void ListRemembered()
{
    for (Record_t& rkRecord : g_akRecords)
    {
        if ((rkRecord.pvBlock != nullptr) && (rkRecord.uiScope == g_uiScope))
        {
            std::fprintf(stderr, "BoardHeap: %zu bytes at %p not freed, made at\n", rkRecord.tSize, rkRecord.pvBlock);
            backtrace_symbols_fd(rkRecord.apvFrames, rkRecord.iFrames, 2);
        }
    }
}

void* HostAllocate(std::size_t tSize)
{
    // A zero-byte request asks malloc for one byte.
    return std::malloc((tSize != 0) ? tSize : 1);
}

void* Allocate(std::size_t tSize, bool bThrowingForm)
{
    // Outside any scope on this thread, new goes straight to malloc and is neither recorded nor
    // reported to the observer.
    if (t_iScopes == 0)
    {
        return HostAllocate(tSize);
    }
    void* pvResult = Vok_Malloc(tSize, 0);
    // Recording comes before the clang fallback, so only board blocks enter the table, matching
    // Release, which calls Forget only for board addresses.
    if (g_bTrace && (pvResult != nullptr))
    {
        Remember(pvResult, tSize);
    }
#if defined(__clang__)
    // Only the throwing forms fall back to malloc; the nothrow forms keep the null.
    if ((pvResult == nullptr) && bThrowingForm)
    {
        pvResult = HostAllocate(tSize);
    }
#else
    (void)bThrowingForm;
#endif
    if ((g_fnObserver != nullptr) && (pvResult != nullptr))
    {
        g_fnObserver(pvResult, tSize);
    }
    return pvResult;
}

void Release(void* pvData)
{
    if (pvData == nullptr)
    {
        return;
    }
    // The address decides where a block goes back, so a block may be made inside a scope and freed
    // outside it.
    if (InBoardHeap(pvData))
    {
        if (g_bTrace)
        {
            Forget(pvData);
        }
        Vok_Free(pvData, 0);
    }
    else
    {
        std::free(pvData);
    }
}

// Has Vok_Malloc switch to the RTOS heap, as it does once the kernel has
// started on the board.
void SwitchToBoardHeap()
{
    // Once per process; later scopes skip the extra allocations.
    static bool s_bSwitched = false;
    if (!s_bSwitched)
    {
        vPortFree(pvPortMalloc(16));
        Vok_Free(Vok_Malloc(16, 0), 0);
        // After one allocate-and-free through each allocator, zero available memory means
        // Vok_Malloc is not on the RTOS heap.
        if (Vok_GetAvailableMemory() == 0)
        {
            std::fprintf(stderr, "BoardHeap: the allocator did not switch to the board's heap\n");
            std::abort();
        }
        s_bSwitched = true;
    }
}

} // namespace

namespace zvfuzz
{

BoardHeap::BoardHeap()
{
    SwitchToBoardHeap();
    // The baseline is read before the scope count rises, so no allocation of this scope is in it.
    m_tUsedBefore = Used();
    ++t_iScopes;
    ++g_uiScope;
}

BoardHeap::~BoardHeap()
{
    // The scope closes first, so any new made during the report takes the host heap.
    --t_iScopes;
    const size_t tUsedAfter = Used();
    // Only growth counts: 4096 bytes in use before and 4160 after reports 64 bytes and aborts,
    // while a scope that freed older blocks passes.
    if ((tUsedAfter > m_tUsedBefore) && !g_bWarmingUp)
    {
        std::fprintf(stderr,
                     "BoardHeap: %zu bytes of the board heap allocated during the input were not freed "
                     "(%zu in use before, %zu after)\n",
                     tUsedAfter - m_tUsedBefore, m_tUsedBefore, tUsedAfter);
        if (g_bTrace)
        {
            ListRemembered();
        }
        else
        {
            std::fprintf(stderr, "BoardHeap: set ZV_FUZZ_HEAP_TRACE=1 to see where they were made\n");
        }
        std::abort();
    }
}

size_t BoardHeap::Used()
{
    return Vok_GetUsedMemory();
}

void BoardHeap::SetAllocationObserver(AllocationObserver_t fnObserver)
{
    g_fnObserver = fnObserver;
}

void BoardHeap::WarmUp(const std::vector<uint8_t>& aInput)
{
    g_bWarmingUp = true;
    LLVMFuzzerTestOneInput(aInput.data(), aInput.size());
    g_bWarmingUp = false;
}

void BoardHeap::WarmUpWith(void (*fnMake)())
{
    g_bWarmingUp = true;
    {
        // The scope has its own block so its destructor runs while g_bWarmingUp is still set.
        BoardHeap kHeap;
        fnMake();
    }
    g_bWarmingUp = false;
}

void BoardHeap::WarmUpBothReaders(std::vector<uint8_t> aInput)
{
    // Needs at least one byte: the first byte is indexed without a size check.
    aInput[0] = static_cast<uint8_t>(aInput[0] & ~1u);
    WarmUp(aInput);
    aInput[0] = static_cast<uint8_t>(aInput[0] | 1u);
    WarmUp(aInput);
}

void BoardHeap::WarmUpWithSeeds(const char* acFolder, size_t uiCount)
{
    std::vector<std::string> akNames;
    if (DIR* pkDir = opendir(acFolder))
    {
        while (const dirent* pkEntry = readdir(pkDir))
        {
            // Skips '.', '..' and hidden files.
            if (pkEntry->d_name[0] != '.')
            {
                akNames.push_back(pkEntry->d_name);
            }
        }
        closedir(pkDir);
    }
    // Sorting makes the chosen seeds the same whatever order readdir gives.
    std::sort(akNames.begin(), akNames.end());
    // Spread over the names, which begin with the form they are in.
    const size_t uiStep = (akNames.size() + uiCount - 1) / ((uiCount != 0) ? uiCount : 1);
    for (size_t i = 0; i < akNames.size(); i += (uiStep != 0) ? uiStep : 1)
    {
        const std::string& rkName = akNames[i];
        std::ifstream kFile(std::string(acFolder) + "/" + rkName, std::ios::binary);
        // A file that cannot be opened reads as no bytes, and that empty input still runs.
        WarmUp(std::vector<uint8_t>((std::istreambuf_iterator<char>(kFile)), std::istreambuf_iterator<char>()));
    }
}

} // namespace zvfuzz

ZV_NULL_ON_EXHAUSTION void* operator new(std::size_t tSize)
{
    return Allocate(tSize, true);
}

ZV_NULL_ON_EXHAUSTION void* operator new[](std::size_t tSize)
{
    return Allocate(tSize, true);
}

void* operator new(std::size_t tSize, const std::nothrow_t&) noexcept
{
    return Allocate(tSize, false);
}

void* operator new[](std::size_t tSize, const std::nothrow_t&) noexcept
{
    return Allocate(tSize, false);
}

void operator delete(void* pvData) noexcept
{
    Release(pvData);
}

void operator delete[](void* pvData) noexcept
{
    Release(pvData);
}

void operator delete(void* pvData, std::size_t) noexcept
{
    Release(pvData);
}

void operator delete[](void* pvData, std::size_t) noexcept
{
    Release(pvData);
}

void operator delete(void* pvData, const std::nothrow_t&) noexcept
{
    Release(pvData);
}

void operator delete[](void* pvData, const std::nothrow_t&) noexcept
{
    Release(pvData);
}
