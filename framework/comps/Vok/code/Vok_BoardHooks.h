// Hooks the board supplies to the foundation: the RTOS heap's address range and
// the console output.
#ifndef VOK_BOARDHOOKS_H
#define VOK_BOARDHOOKS_H

extern "C" {
// First byte of the RTOS heap's memory.
void* GetHeapStart(void);
// One past the last byte of the RTOS heap's memory.
void* GetHeapEnd(void);
// Writes a zero-terminated text to the serial console as it stands.
void PrintString(const char* acMessage);
}

#endif
