// The simulated board's 1 MiB heap behind global new for the fuzz targets, so
// that a file asking for more than the board holds meets the firmware's error
// path here too.
//
// Every fuzz program (and its replay) is linked with the global new and delete
// of BoardHeap.cpp. Outside a BoardHeap scope they are the C library's malloc
// and free; inside a scope, new on the thread that opened it takes its memory
// through Vok_Malloc from the RTOS heap, as the firmware's global new does on
// the board (app/Common/Source/Platform/FreeRTOS/Vok_NewDelete.cpp); an
// exhausted heap gives null. Delete looks at the address: a block of the RTOS
// heap goes back there, anything else to free, so a block may be made inside a
// scope and freed outside it or the reverse.
//
// Each target opens a scope for each input, and everything the firmware code
// under test allocates is made inside it. On the host's heap, never draining
// the board's, stay:
// - libFuzzer and the sanitizers' bookkeeping;
// - the input's bytes, which stand for the board's flash, and the copies a
//   target makes of them before it opens its scope to serve them as a file or
//   an image (a resource file image of up to 1 MiB in the resource and
//   run-length image targets), and the gallery's resource image, which the
//   drawing targets read before their warm-up and keep for all inputs;
// - what a target makes before its scope as the caller's own data handed to
//   the code under test: vertices, texts, level and output buffers, file names;
// - the test doubles kept for all inputs that a target makes before its
//   warm-up (the input field target's font and clock);
// - the whole of the dialog converter's target: the converter is a host tool,
//   not firmware, and runs without a scope.
//
// The RTOS heap is a static array, which LeakSanitizer takes for a root: a block
// forgotten there would never be reported. The scope therefore checks, when it
// closes, that the heap holds no more than when it opened, and ends the program
// with a report when it does (with ZV_FUZZ_HEAP_TRACE set in the environment,
// the report lists the blocks and where they were made). What the framework
// makes once on its first use and keeps for the program's life (its log,
// profiler, component manager and components, reader stacks, texts every root
// sets) and what a target keeps as the board keeps its screen (the raster
// engine's screen and surfaces) a target makes in LLVMFuzzerInitialize, which
// the check leaves out: by warm-up runs of inputs, and, for what any input may
// be the first to reach, whichever paths the warm-up inputs took, by asking for
// it directly (WarmUpFirstUse in FuzzHarness.h, for the targets that run
// framework code). It lies in the board heap, as on the board.
//
// The firmware is built by GCC with -fcheck-new, which keeps every test of a
// new-expression's result for null. Clang before 17 has no such option: it
// takes the result of a plain (throwing) new as never null and constructs into
// it. Under clang (the libFuzzer build) a plain new that the board heap cannot
// serve therefore falls back to the C library's heap, where the replay's
// growth check sees it; the nothrow forms and Vok_Malloc itself, the firmware's
// declared paths for an exhausted heap, give null on every compiler. The GCC
// replay gives null on every form, as the board does.
#ifndef BOARDHEAP_H
#define BOARDHEAP_H

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zvfuzz
{

class BoardHeap
{
public:
    // From now on new on this thread takes the board's heap.
    BoardHeap();
    // Back to the C library's heap; ends the program when the heap holds more
    // than it did when the scope opened.
    ~BoardHeap();

    // Bytes of the board heap in use (block headers included).
    static size_t Used();

    // A function told of every block new hands out inside a scope (its address
    // and the size asked for), so that a target that remembers freed addresses
    // can tell when one is in use again; null for none.
    typedef void (*AllocationObserver_t)(const void* pvBlock, size_t tSize);
    static void SetAllocationObserver(AllocationObserver_t fnObserver);

    // Runs the target once on the input without the check, so that what the
    // framework makes on its first use and keeps is there before the first
    // checked input.
    static void WarmUp(const std::vector<uint8_t>& aInput);
    // The same twice, with bit 0 of the first byte clear and set: through the
    // XML and the binary reader, for what each keeps once it has been used.
    static void WarmUpBothReaders(std::vector<uint8_t> aInput);
    // The same with up to uiCount seeds of a corpus folder, spread over their
    // names, so that the paths the seeds take have been used.
    static void WarmUpWithSeeds(const char* acFolder, size_t uiCount);
    // Runs fnMake once in a scope without the check: for what a target has
    // made in its warm-up without running an input (see WarmUpFirstUse in
    // FuzzHarness.h).
    static void WarmUpWith(void (*fnMake)());

    BoardHeap(const BoardHeap&) = delete;
    BoardHeap& operator=(const BoardHeap&) = delete;

private:
    size_t m_tUsedBefore;
};

} // namespace zvfuzz

#endif
