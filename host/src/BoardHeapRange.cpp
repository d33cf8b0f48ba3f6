// The board's heap-range hooks on the host: the stand-in's heap array.
#include "KernelState.h"
#include "zv_board.h"

extern "C" void* GetHeapStart(void)
{
    return zvhost::HeapBase();
}

extern "C" void* GetHeapEnd(void)
{
    return zvhost::HeapBase() + configTOTAL_HEAP_SIZE;
}
