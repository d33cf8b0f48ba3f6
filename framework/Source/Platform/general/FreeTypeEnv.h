// What connects FreeType to the framework: memory callbacks on the framework's
// allocator, a FreeType stream over a file of the resource file handler, the
// loader of a face the cache manager asks for, and two switches for all fonts
// (synthesised bold and italic, kerning off).
#ifndef FREETYPEENV_H
#define FREETYPEENV_H

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYSTEM_H

#include "GUIFontResource.h"

class CFreeTypeEnv
{
public:
    static void* FreeType_AllocFunc(FT_Memory pkMemory, long lSize);
    static void FreeType_FreeFunc(FT_Memory pkMemory, void* pvBlock);
    static void* FreeType_ReAllocFunc(FT_Memory pkMemory, long lCurSize, long lNewSize, void* pvBlock);
    static unsigned long FreeType_Stream_IoFunc(FT_Stream pkStream, unsigned long ulOffset, unsigned char* pubBuffer,
                                                unsigned long ulCount);
    static void FreeType_CloseStreamFunc(FT_Stream pkStream);

    // Opens the face of the font's file (face index 0) on a stream over the
    // resource file handler; the FreeType error code, 0 on success.
    static FT_Error LoadRequestedFont(FontResource_t eFontID, FT_Face* ppkFace, FT_Library pkLibrary);

    static void SetFakeBoldAndItalic(bool bFake) { ms_bFakeBoldAndItalic = bFake; }
    static bool GetFakeBoldAndItalic() { return ms_bFakeBoldAndItalic; }
    static void SetDisableKerning(bool bDisable) { ms_bDisableKerning = bDisable; }
    static bool GetDisableKerning() { return ms_bDisableKerning; }

private:
    static bool ms_bFakeBoldAndItalic;
    static bool ms_bDisableKerning;
};

#endif
