// Console output and platform file functions. The board has no file system, so
// every platform file operation fails.
#ifndef VOK_PLATFORM_H
#define VOK_PLATFORM_H

#include "Vok_Types.h"

// Writes the text to the serial console as it stands.
void Vok_PlatformStringOut(const char* acMessage);

class Vok_PlatformFileIO
{
public:
    static void* Vok_PlatformFOpen(const char* acName, const char* acMode);
    static void Vok_PlatformFClose(void* pvFile);
    static bool Vok_PlatformFSeek(void* pvFile, Vok_Int iOffset, Vok_UInt uiFlag);
    static Vok_UInt Vok_PlatformFTell(void* pvFile);
    static Vok_UInt Vok_PlatformFWrite(void* pvFile, void* pvData, Vok_UInt uiSize);
    static Vok_UInt Vok_PlatformFRead(void* pvFile, void* pvData, Vok_UInt uiSize);
    static bool Vok_PlatformFindClose(void* pvFile);
};

#endif
