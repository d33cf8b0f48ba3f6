// Hooks the board gives the foundation library. The host library supplies its
// own (host/src/BoardHeapRange.cpp, BoardConsole.cpp); a program that defines
// them itself replaces those: the range and the console each sit in an object
// file of their own.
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
