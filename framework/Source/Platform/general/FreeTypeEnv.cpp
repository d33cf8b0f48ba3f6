/*
 * Binds FreeType to the framework's heap and resource files. The memory callbacks take every
 * FreeType block from the Vok allocator. The allocation and reallocation callbacks read the
 * FreeTypeHeapWatch_t hung on the memory record: both refuse blocks once the heap has failed
 * during a watched operation, and the allocation callback clears new blocks when the watch asks
 * for it. LoadRequestedFont opens a resource file, wraps it in a heap-allocated FT_StreamRec whose
 * read callback seeks and reads that file, and hands the stream to FT_Open_Face. The close
 * callback later returns the file to the resource file handler and frees the path string and the
 * record. Of the two static switches, only the italic one is read here.
 */
#include "FreeTypeEnv.h"

#include "FntWrap.h"
#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUITrace.h"
#include "Vok_File.h"
#include "Vok_Memory.h"
#include "Vok_Platform.h"
#include "Vok_String.h"

#include <cstring>
#include <new>

// Source name passed to the error traces together with __LINE__.
static const char* const cpcSourceFile = "framework/Source/Platform/general/FreeTypeEnv";

// FreeType's error codes the loader returns itself.
static const FT_Error ciErrCannotOpenStream = 0x51;
// Returned both when the loader cannot allocate its stream record or path, and when FT_Open_Face
// itself reports this same code, which LoadRequestedFont then logs as out of memory.
static const FT_Error ciErrOutOfMemory = 0x40;

// Both switches start off, and the setters in the header change them for every font opened
// afterwards. The italic switch is read only when a face is opened, so faces already open keep
// their transform.
bool CFreeTypeEnv::ms_bFakeBoldAndItalic = false;
bool CFreeTypeEnv::ms_bDisableKerning = false;

// Memory: every block FreeType asks for comes from the framework's allocator.

namespace
{

// False once the heap has refused an allocation during the font wrapper's
// current operation (see FreeTypeHeapWatch_t).
bool MayAllocate(FT_Memory pkMemory)
{
    // A memory record without user data never blocks, and neither does user data outside any
    // operation (depth 0). Inside an operation, allocation is allowed only while the global
    // failed-allocation count still equals the count stored when the outermost operation began. A
    // single refusal in between therefore blocks every later request until the depth returns to 0.
    const FreeTypeHeapWatch_t* pkWatch =
        (pkMemory != nullptr) ? static_cast<const FreeTypeHeapWatch_t*>(pkMemory->user) : nullptr;
    return (pkWatch == nullptr) || (pkWatch->uiDepth == 0) ||
           (Vok_GetFailedAllocs() == pkWatch->tFailedAllocsAtStart);
}

} // namespace

void* CFreeTypeEnv::FreeType_AllocFunc(FT_Memory pkMemory, long lSize)
{
    // Zero and negative sizes yield null without touching the heap. The watch is read here on its
    // own because bClearBlocks applies whatever the depth is.
    void* pvBlock = ((lSize > 0) && MayAllocate(pkMemory)) ? Vok_Malloc(static_cast<size_t>(lSize)) : nullptr;
    const FreeTypeHeapWatch_t* pkWatch =
        (pkMemory != nullptr) ? static_cast<const FreeTypeHeapWatch_t*>(pkMemory->user) : nullptr;
    if ((pvBlock != nullptr) && (pkWatch != nullptr) && pkWatch->bClearBlocks)
    {
        memset(pvBlock, 0, static_cast<size_t>(lSize));
    }
    return pvBlock;
}

// Blocks arrive here only from the two callbacks that take them from Vok_Malloc, so Vok_Free is
// the matching release.
void CFreeTypeEnv::FreeType_FreeFunc(FT_Memory, void* pvBlock)
{
    if (pvBlock != nullptr)
    {
        Vok_Free(pvBlock);
    }
}

void* CFreeTypeEnv::FreeType_ReAllocFunc(FT_Memory pkMemory, long lCurSize, long lNewSize, void* pvBlock)
{
    // Reallocation is done as allocate, copy, free, not in place. On refusal the old block is left
    // untouched and stays with FreeType. Only the smaller of the two sizes is copied: growing 16
    // bytes to 40 copies 16, and shrinking 40 to 16 also copies 16.
    void* pvNew = ((lNewSize > 0) && MayAllocate(pkMemory)) ? Vok_Malloc(static_cast<size_t>(lNewSize)) : nullptr;
    if (pvNew == nullptr)
    {
        Vok_PlatformStringOut("FreeType_ReAllocFunc:: Failed to allocate shared memory. \n");
        return nullptr;
    }
    if (pvBlock != nullptr)
    {
        const long lCopy = (lCurSize < lNewSize) ? lCurSize : lNewSize;
        if (lCopy > 0)
        {
            memcpy(pvNew, pvBlock, static_cast<size_t>(lCopy));
        }
        Vok_Free(pvBlock);
    }
    return pvNew;
}

// Stream over a file of the resource file handler.

unsigned long CFreeTypeEnv::FreeType_Stream_IoFunc(FT_Stream pkStream, unsigned long ulOffset,
                                                   unsigned char* pubBuffer, unsigned long ulCount)
{
    // descriptor.pointer holds the Vok_File that LoadRequestedFont attached; a stream without it
    // reads nothing.
    Vok_File* pkFile = static_cast<Vok_File*>(pkStream->descriptor.pointer);
    if (pkFile == nullptr)
    {
        return 0;
    }
    // A position outside the file reads nothing (FreeType then reports the
    // short read), never bytes of another position.
    if ((ulOffset > pkFile->GetFilesize()) || !pkFile->Seek(static_cast<Vok_UInt>(ulOffset), 0))
    {
        return 0;
    }
    // With no buffer or a zero count, the call has done nothing but move the file position through
    // the seek above.
    if ((pubBuffer == nullptr) || (ulCount == 0))
    {
        return 0;
    }
    // The read is clipped to the bytes left after the offset. With a 1000-byte file, offset 990
    // and count 64, only 10 bytes are requested; an offset equal to the size gives 0.
    const unsigned long ulLeft = pkFile->GetFilesize() - ulOffset;
    const unsigned long ulRead = (ulCount < ulLeft) ? ulCount : ulLeft;
    return (ulRead > 0) ? pkFile->Read8(pubBuffer, static_cast<Vok_UInt>(ulRead)) : 0;
}

void CFreeTypeEnv::FreeType_CloseStreamFunc(FT_Stream pkStream)
{
    // Releases all three things LoadRequestedFont attached: the file goes back to the handler that
    // opened it, then the path string and the record itself are deleted.
    Vok_File* pkFile = static_cast<Vok_File*>(pkStream->descriptor.pointer);
    if (pkFile != nullptr)
    {
        CGUIComponentManager::GetInstance().GetResourceFileHandler().Close(pkFile);
    }
    delete static_cast<Vok_String*>(pkStream->pathname.pointer);
    delete pkStream;
}

// The face requested by the cache manager.

FT_Error CFreeTypeEnv::LoadRequestedFont(FontResource_t eFontID, FT_Face* ppkFace, FT_Library pkLibrary)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The font ID in decimal, used only in log text.
    const Vok_String kID(static_cast<int>(eFontID));
    const Vok_String kPath = rkManager.GetResourceManager().GetFontPath(eFontID);
    // An unconfigured font fails as if its file could not be opened, before any file or memory is
    // taken.
    if (kPath.IsEmpty())
    {
        CGUITrace::Log("WARNING: ", "CFreeTypeEnv::LoadRequestedFont: FontPath for FontID " + kID + " is empty.\n", "",
                       "");
        return ciErrCannotOpenStream;
    }

    CGUIResourceFileHandler& rkFiles = rkManager.GetResourceFileHandler();
    // Opened unbuffered, so every FreeType read becomes a seek and a read on this file.
    Vok_File* pkFile = rkFiles.Open(kPath, CGUIResourceFileHandler::BUFFERING_OFF);
    if (pkFile == nullptr)
    {
        CGUITrace::Log("WARNING: ", "CFreeTypeEnv::LoadRequestedFont: Could not load font with id " + kID + "\n", "",
                       "");
        return ciErrCannotOpenStream;
    }

    FT_Stream pkStream = new (std::nothrow) FT_StreamRec;
    // The path string is made only when the record exists, so one null test covers both
    // allocations. On failure the record (possibly null) is deleted and the file closed here,
    // because no stream owns them yet.
    Vok_String* pkPathName = (pkStream != nullptr) ? new (std::nothrow) Vok_String(kPath) : nullptr;
    if (pkPathName == nullptr)
    {
        delete pkStream;
        rkFiles.Close(pkFile);
        CGUITrace::Log("ERROR: ",
                       "CFreeTypeEnv::LoadRequestedFont: Could not load font with id " + kID + ". not enough memory\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return ciErrOutOfMemory;
    }
    // Zeroing first leaves every field not set below at zero, including those FreeType manages
    // itself. A null base makes FreeType read through the read callback rather than from a memory
    // block.
    memset(pkStream, 0, sizeof(*pkStream));
    pkStream->base = nullptr;
    pkStream->size = pkFile->GetFilesize();
    pkStream->pos = 0;
    pkStream->descriptor.pointer = pkFile;
    // The path is kept only so that the close callback can free it.
    pkStream->pathname.pointer = pkPathName;
    pkStream->read = &CFreeTypeEnv::FreeType_Stream_IoFunc;
    pkStream->close = &CFreeTypeEnv::FreeType_CloseStreamFunc;

    FT_Open_Args kArgs;
    memset(&kArgs, 0, sizeof(kArgs));
    // FT_OPEN_STREAM alone makes FreeType use the record exactly as built, opening face index 0.
    kArgs.flags = FT_OPEN_STREAM;
    kArgs.stream = pkStream;
    // On failure FreeType closes the stream, which frees the record.
    const FT_Error iError = FT_Open_Face(pkLibrary, &kArgs, 0, ppkFace);
    // The out-of-memory code is logged without its number; any other nonzero code is logged with
    // it. Both are returned unchanged to the cache manager.
    if (iError == ciErrOutOfMemory)
    {
        CGUITrace::Log("ERROR: ", "out of memory id: " + kID + "!!\n", cpcSourceFile, Vok_String(__LINE__));
        return iError;
    }
    if (iError != 0)
    {
        CGUITrace::Log("ERROR: ",
                       "CFreeTypeEnv::LoadRequestedFont: FreeType returned error code " +
                           Vok_String(static_cast<int>(iError)) + ". Could not load font with id " + kID + "\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return iError;
    }

    // The synthetic slant applies only while the global switch is on and the font's configured
    // style has the FNT_ITALIC bit. The matrix is 16.16 fixed point: xx and yy at 0x10000 keep the
    // scale, yx at 0 adds no vertical shift, and the xy term shears x by y. That slants every
    // glyph later loaded from this face; the null delta adds no translation.
    if (ms_bFakeBoldAndItalic &&
        ((rkManager.GetResourceManager().GetFontStyle(eFontID) & CFntWrap::FNT_ITALIC) != 0))
    {
        FT_Matrix kSlant;
        kSlant.xx = 0x10000;
        kSlant.xy = 0x1EB8;
        kSlant.yx = 0;
        kSlant.yy = 0x10000;
        FT_Set_Transform(*ppkFace, &kSlant, nullptr);
    }
    return 0;
}
