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

#include <cstddef>

// What the font wrapper hangs on FreeType's memory record as its user data:
// while one of its operations runs, FreeType gets no further block once the
// heap has refused any allocation since the operation began. FreeType 2.12
// does not check the execution context it makes for a size's hinting
// program; when the heap refuses that context and gives the blocks after it,
// FreeType runs the program on a null context. With every later block refused
// as well, the size's set-up ends on a path FreeType checks, and the
// operation fails as a whole.
//
// While the wrapper sets FreeType up, the blocks FreeType gets come cleared:
// FreeType 2.12 takes a glyph cache whose set-up ran out of memory down by
// walking a list of the cache's block that it never set up.
struct FreeTypeHeapWatch_t
{
    // Vok_GetFailedAllocs() when the outermost operation began.
    size_t tFailedAllocsAtStart;
    // Operations under way, nested ones included; 0 outside any.
    unsigned int uiDepth;
    bool bClearBlocks;
};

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
