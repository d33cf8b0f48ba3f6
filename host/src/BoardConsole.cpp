// The board's console hook on the host: standard output, text unchanged.
#include <cstdio>

#include "zv_board.h"

extern "C" void PrintString(const char* acMessage)
{
    if (acMessage != nullptr)
    {
        fputs(acMessage, stdout);
    }
}
