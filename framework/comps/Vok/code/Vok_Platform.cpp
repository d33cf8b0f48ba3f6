// Console output through the board's hook, and the platform file functions: the
// board has no file system, so every file operation fails.
#include "Vok_Platform.h"

#include "zv_board.h"

void Vok_PlatformStringOut(const char* acMessage)
{
    PrintString(acMessage);
}

void* Vok_PlatformFileIO::Vok_PlatformFOpen(const char* /*acName*/, const char* /*acMode*/)
{
    return nullptr;
}

void Vok_PlatformFileIO::Vok_PlatformFClose(void* /*pvFile*/)
{
}

bool Vok_PlatformFileIO::Vok_PlatformFSeek(void* /*pvFile*/, Vok_Int /*iOffset*/, Vok_UInt /*uiFlag*/)
{
    return false;
}

Vok_UInt Vok_PlatformFileIO::Vok_PlatformFTell(void* /*pvFile*/)
{
    return 0;
}

Vok_UInt Vok_PlatformFileIO::Vok_PlatformFWrite(void* /*pvFile*/, void* /*pvData*/, Vok_UInt /*uiSize*/)
{
    return 0;
}

Vok_UInt Vok_PlatformFileIO::Vok_PlatformFRead(void* /*pvFile*/, void* /*pvData*/, Vok_UInt /*uiSize*/)
{
    return 0;
}

bool Vok_PlatformFileIO::Vok_PlatformFindClose(void* /*pvFile*/)
{
    return false;
}
