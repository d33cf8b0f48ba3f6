// Hooks the board gives the foundation library. The host library supplies its
// own (host/src/BoardHooks.cpp); a program that defines them itself replaces
// those, since each sits alone in its object file.
#ifndef ZV_HOST_ZV_BOARD_H
#define ZV_HOST_ZV_BOARD_H

#ifdef __cplusplus
extern "C" {
#endif

// First byte of the RTOS heap's memory (the 1 MiB heap array).
void* GetHeapStart(void);
// One past the last byte of the RTOS heap's memory.
void* GetHeapEnd(void);
// Writes a zero-terminated text to the console (standard output) unchanged.
void PrintString(const char* acMessage);

#ifdef __cplusplus
}
#endif

#endif
