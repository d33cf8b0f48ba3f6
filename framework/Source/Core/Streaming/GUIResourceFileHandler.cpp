/*
 * Serves files by path from three sources: the platform file system under a path prefix,
 * registered resource images, and named memory files. Registering an image reads its big-endian
 * header, checks that the directory it declares fits the image, and merges the directory's
 * entries, tagged with the image's segment index, into one table sorted by path for binary search.
 * Open tries the sources in the order m_eFileOpenOrder selects and records each handle it returns;
 * Close removes that record and deletes the handle and any buffer once no other record shares it.
 * UnloadResourceFile and ForgetMemoryFiles release everything, and the destructor also clears the
 * component manager's handler if it is this one.
 */
#include "GUIResourceFileHandler.h"

#include <algorithm>
#include <new>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFileSysWrap.h"
#include "GUITrace.h"
#include "StringOperations.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{
// Source tag passed with every error this file logs.
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIResourceFileHandler";

// The newest format version this handler reads.
const Vok_UInt cuiHandlerVersion = 2;
// Bytes of the header read before the directory is known.
const Vok_UInt cuiHeaderReadSize = 32;
// Start of the directory for versions 0 and 1, and for version 2.
const Vok_UInt cuiDirectoryStartV01 = 16;
const Vok_UInt cuiDirectoryStartV2 = 32;
// The smallest directory entry: an empty name's NUL and two words.
const Vok_UInt cuiMinEntrySize = 9;
// Segment numbers live in one byte.
const Vok_UInt cuiMaxSegments = 256;

// Logs an error tagged with this file's source tag and the caller's line number.
void LogError(const Vok_String& kMessage, int iLine)
{
    CGUITrace::Log("ERROR: ", kMessage, cpcSourceFile, Vok_String(iLine));
}
} // namespace

// By default the disk comes before the resource images; disk files are buffered into memory by
// default, resource entries are not.
CGUIResourceFileHandler::CGUIResourceFileHandler() :
    m_eFileOpenOrder(RESOURCE_FILE_LAST),
    m_kResourceFileInfo(),
    m_kListMemoryFileInfo(),
    m_pkFileSearchTable(nullptr),
    m_uiFileSearchEntryCount(0),
    m_kResourcePrefix(),
    m_kListOfOpenedFiles(),
    m_ubLoadedSegmentCount(0),
    m_bBufferFileFromDisk(true),
    m_bBufferHeader(false)
{
}

// Open handles and segment data are released first, then memory-file names; the manager's handler
// is cleared only if it still points to this object, so a different registered handler stays in
// place.
CGUIResourceFileHandler::~CGUIResourceFileHandler()
{
    UnloadResourceFile();
    ForgetMemoryFiles();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasResourceFileHandler() && (&rkManager.GetResourceFileHandler() == this))
    {
        rkManager.SetResourceFileHandler(nullptr);
    }
}

// Does nothing if a handler is registered already. The nothrow allocation can yield null; it is
// passed to KeptWhole together with the failed-allocation count taken just before it.
void CGUIResourceFileHandler::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasResourceFileHandler())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetResourceFileHandler(
            CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIResourceFileHandler(), tFailed));
    }
}

// Passes no size, so RegisterResourceData takes the image size from the file size in the image's
// own header.
bool CGUIResourceFileHandler::SetResourceData(const unsigned char* pubResourceData)
{
    return RegisterResourceData(pubResourceData, false, 0);
}

bool CGUIResourceFileHandler::SetResourceData(const unsigned char* pubResourceData, Vok_UInt uiResourceDataSize)
{
    return RegisterResourceData(pubResourceData, true, uiResourceDataSize);
}

bool CGUIResourceFileHandler::RegisterResourceData(const unsigned char* pubResourceData, bool bSizeKnown,
                                                   Vok_UInt uiResourceDataSize)
{
    if (pubResourceData == nullptr)
    {
        return false;
    }
    // Each segment's index must fit the one-byte field, so at most 256 images can be registered.
    if (m_kResourceFileInfo.GetQuantity() >= cuiMaxSegments)
    {
        LogError("CGUIResourceFileHandler::SetResourceData: No more resource files can be registered.\n", __LINE__);
        return false;
    }

    // The header is read from a memory file over its first bytes (never more
    // than the image has, when its size is known).
    const Vok_UInt uiHeaderBytes =
        (bSizeKnown && (uiResourceDataSize < cuiHeaderReadSize)) ? uiResourceDataSize : cuiHeaderReadSize;
    // The image stays owned by the caller: unloading deletes only the handles created over it,
    // never the bytes.
    unsigned char* pubData = const_cast<unsigned char*>(pubResourceData);
    Vok_MemoryFile* pkHeaderFile = new (std::nothrow) Vok_MemoryFile(pubData, uiHeaderBytes, FS_READACCESS);
    if ((pkHeaderFile == nullptr) || !pkHeaderFile->IsOpen())
    {
        LogError("CGUIResourceFileHandler::SetResourceData: Could not open Resource data.\n", __LINE__);
        delete pkHeaderFile;
        return false;
    }

    ResourceFileInfo_t kInfo;
    // Segments are numbered in the order they register, so the first image is segment 0 and the
    // next is segment 1.
    kInfo.ubSegmentIndex = m_ubLoadedSegmentCount;
    kInfo.pubResourceData = pubResourceData;
    kInfo.pkResourceFileName = nullptr;
    kInfo.pkResourceFileHandle = nullptr;
    kInfo.bResourceDataSizeKnown = bSizeKnown;
    kInfo.uiResourceDataSize = uiResourceDataSize;
    // ReadResourceHeader throws on a version that is too new or a header cut short; the temporary
    // file is freed before the exception is passed on.
    try
    {
        kInfo.kResourceFileHeader = ReadResourceHeader(pkHeaderFile);
    }
    catch (...)
    {
        delete pkHeaderFile;
        throw;
    }
    const ResourceFileHeader_t& rkHeader = kInfo.kResourceFileHeader;

    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler::SetResourceData: Version:") +
                       Vok_String(rkHeader.uiResourceVersion) + ".\n",
                   "", "");
    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler::SetResourceData: uiHeaderLength:") +
                       Vok_String(rkHeader.uiHeaderLength) + ".\n",
                   "", "");
    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler::SetResourceData: uiFileCnt:") + Vok_String(rkHeader.uiFileCnt) +
                       ".\n",
                   "", "");
    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler::SetResourceData: uiFileSize:") +
                       Vok_String(rkHeader.uiFileSize) + ".\n",
                   "", "");
    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler::SetResourceFile: uiAlignment:") +
                       Vok_String(static_cast<unsigned>(rkHeader.uiAlignmentBytes * 8u)) + " bits.\n",
                   "", "");
    // rkHeader refers into kInfo, so it stays valid after the temporary file is deleted.
    delete pkHeaderFile;

    // The directory's size and count come from the image: they must describe a
    // directory that fits before anything is allocated or read.
    const Vok_UInt uiDirectoryStart =
        (rkHeader.uiResourceVersion == 2) ? cuiDirectoryStartV2 : cuiDirectoryStartV01;
    // For example, a version 2 header that claims a file size of 20 bytes cannot hold its own
    // 32-byte header and is refused.
    if (!bSizeKnown)
    {
        // An image handed over by address alone is bounded by the file size
        // its own header gives, so that it gets every check of a sized one.
        if (rkHeader.uiFileSize < uiDirectoryStart)
        {
            LogError(Vok_String("CGUIResourceFileHandler::SetResourceData: A file size of ") +
                         Vok_String(rkHeader.uiFileSize) + " bytes cannot hold its own header.\n",
                     __LINE__);
            return false;
        }
        bSizeKnown = true;
        uiResourceDataSize = rkHeader.uiFileSize;
        kInfo.bResourceDataSizeKnown = true;
        kInfo.uiResourceDataSize = uiResourceDataSize;
    }
    if (bSizeKnown && (rkHeader.uiHeaderLength > uiResourceDataSize))
    {
        LogError(Vok_String("CGUIResourceFileHandler::SetResourceData: Header length ") +
                     Vok_String(rkHeader.uiHeaderLength) + " exceeds the resource data of " +
                     Vok_String(uiResourceDataSize) + " bytes.\n",
                 __LINE__);
        return false;
    }
    // An entry needs at least 9 bytes, so with version 2 a header length of 50 leaves room for (50
    // - 32) / 9 = 2 entries, and a count of 3 is refused; testing the length against the start
    // first keeps the subtraction from wrapping.
    if ((rkHeader.uiFileCnt > 0) &&
        ((rkHeader.uiHeaderLength < uiDirectoryStart) ||
         (rkHeader.uiFileCnt > (rkHeader.uiHeaderLength - uiDirectoryStart) / cuiMinEntrySize)))
    {
        LogError(Vok_String("CGUIResourceFileHandler::SetResourceData: A header of ") +
                     Vok_String(rkHeader.uiHeaderLength) + " bytes cannot hold " + Vok_String(rkHeader.uiFileCnt) +
                     " directory entries.\n",
                 __LINE__);
        return false;
    }

    // The directory handle spans only the header length, so a read past the directory fails
    // instead of running into file data; the handle belongs to the segment and is deleted by
    // UnloadResourceFile.
    Vok_MemoryFile* pkHandle =
        new (std::nothrow) Vok_MemoryFile(pubData, rkHeader.uiHeaderLength, FS_READACCESS);
    if (pkHandle == nullptr)
    {
        LogError("CGUIResourceFileHandler::SetResourceData: Could not open Resource data.\n", __LINE__);
        return false;
    }
    pkHandle->SetEndian(FS_BIGENDIAN);
    kInfo.pkResourceFileHandle = pkHandle;

    // On failure the search table is left exactly as it was.
    if (!SetupSearchTable(kInfo))
    {
        delete pkHandle;
        return false;
    }
    if (!m_kResourceFileInfo.AddElement(kInfo, true))
    {
        LogError("CGUIResourceFileHandler::SetResourceData: Could not register the resource data.\n", __LINE__);
        delete pkHandle;
        return false;
    }
    // Counted only after the segment is stored, so the next image takes the next index.
    ++m_ubLoadedSegmentCount;
    return true;
}

// A null file yields a header of zeros without any read. Version 0 and 1 headers hold four words
// and get a fixed 4-byte alignment; version 2 adds the alignment as a fifth word.
CGUIResourceFileHandler::ResourceFileHeader_t CGUIResourceFileHandler::ReadResourceHeader(Vok_File* pkFile)
{
    ResourceFileHeader_t kHeader = ResourceFileHeader_t();
    if (pkFile == nullptr)
    {
        return kHeader;
    }
    pkFile->SetEndian(FS_BIGENDIAN);
    pkFile->Read32(&kHeader.uiResourceVersion, 1);
    // Checked before the other words are read, so a newer image throws at once.
    if (kHeader.uiResourceVersion > cuiHandlerVersion)
    {
        LogError(Vok_String("CGUIResourceFileHandler::ReadResourceHeader: HandlerVersion (") +
                     Vok_String(cuiHandlerVersion) + ") < ResourceFileVersion (" +
                     Vok_String(kHeader.uiResourceVersion) + ").\n",
                 __LINE__);
        throw CGUIException();
    }
    // Every word must arrive whole: a header cut short is a read error, not a
    // header of zeros.
    bool bComplete = pkFile->Read32(&kHeader.uiHeaderLength, 1) == 4;
    bComplete = (pkFile->Read32(&kHeader.uiFileCnt, 1) == 4) && bComplete;
    bComplete = (pkFile->Read32(&kHeader.uiFileSize, 1) == 4) && bComplete;
    if (kHeader.uiResourceVersion == 2)
    {
        bComplete = (pkFile->Read32(&kHeader.uiAlignmentBytes, 1) == 4) && bComplete;
    }
    else
    {
        kHeader.uiAlignmentBytes = 4;
    }
    const Vok_File_Errors eError = pkFile->GetError();
    // An end-of-file state alone is accepted, since a header read from a short image can end at
    // its last word; any word that did not arrive still fails through bComplete.
    if (!bComplete || ((eError != ERR_NONE) && (eError != ERR_ENDOFFILE)))
    {
        LogError("CGUIResourceFileHandler::ReadResourceHeader: Resource file read error.\n", __LINE__);
        throw CGUIException();
    }
    pkFile->Reset();
    return kHeader;
}

// Builds a new table from the current entries plus this segment's entries, and replaces the old
// table only when the whole directory reads correctly, so a damaged image leaves the earlier
// entries usable.
bool CGUIResourceFileHandler::SetupSearchTable(const ResourceFileInfo_t& rkInfo)
{
    Vok_File* pkFile = rkInfo.pkResourceFileHandle;
    if (pkFile == nullptr)
    {
        // A segment without a handle has nothing to read and counts as success.
        return true;
    }
    const ResourceFileHeader_t& rkHeader = rkInfo.kResourceFileHeader;
    // With no old entries and an empty directory the count is 0 and no table is allocated; the old
    // table is then replaced by null below.
    const Vok_UInt uiNewCount = m_uiFileSearchEntryCount + rkHeader.uiFileCnt;
    FileSearchEntry_t* pkNewTable = nullptr;
    if (uiNewCount > 0)
    {
        pkNewTable = new (std::nothrow) FileSearchEntry_t[uiNewCount];
        if (pkNewTable == nullptr)
        {
            LogError(Vok_String("CGUIResourceFileHandler::SetupSearchTable: Could not allocate ") +
                         Vok_String(uiNewCount) + " directory entries.\n",
                     __LINE__);
            return false;
        }
    }
    for (Vok_UInt i = 0; i < m_uiFileSearchEntryCount; ++i)
    {
        pkNewTable[i] = m_pkFileSearchTable[i];
    }

    const Vok_UInt uiDirectoryStart =
        (rkHeader.uiResourceVersion == 2) ? cuiDirectoryStartV2 : cuiDirectoryStartV01;
    const Vok_UInt uiAlignment = rkHeader.uiAlignmentBytes;
    // An empty directory needs no seek; otherwise reading starts right after this version's header
    // words.
    bool bValid = (rkHeader.uiFileCnt == 0) || pkFile->Seek(uiDirectoryStart, 0);
    char acName[RESOURCE_READ_BUFFER_SIZE];
    for (Vok_UInt i = 0; bValid && (i < rkHeader.uiFileCnt); ++i)
    {
        FileSearchEntry_t& rkEntry = pkNewTable[m_uiFileSearchEntryCount + i];
        // One byte of the buffer is kept spare for the terminator.
        pkFile->ReadString(acName, RESOURCE_READ_BUFFER_SIZE - 1);
        // A name must end with its NUL inside the directory; a name that runs
        // on (too long, a line break in it, or cut off by the end of the
        // directory) would make the rest of the directory misread.
        const Vok_UInt uiPosition = pkFile->GetPosition();
        // The memory file covers the image from its first byte, so the read position also indexes
        // pubResourceData, and the byte just before it must be the name's NUL.
        if ((pkFile->GetError() != ERR_NONE) || (uiPosition == 0) ||
            (rkInfo.pubResourceData[uiPosition - 1] != 0))
        {
            bValid = false;
            break;
        }
        rkEntry.kPath.FromUTF8(reinterpret_cast<const unsigned char*>(acName));
        if (uiAlignment > 1)
        {
            const Vok_UInt uiLength = rkEntry.kPath.GetLength();
            // Name, NUL and padding fill whole alignment units: with 4-byte alignment a
            // 5-character name is followed by its NUL and 2 padding bytes, 8 bytes in all, while a
            // 3-character name needs no padding.
            const Vok_UInt uiPadding = uiAlignment - 1 - (uiLength % uiAlignment);
            if ((uiPadding > 0) && !pkFile->Seek(uiPadding, 1))
            {
                bValid = false;
                break;
            }
        }
        // Each entry ends with the file's size and its offset into the image, both as big-endian
        // words.
        if ((pkFile->Read32(&rkEntry.uiFileSize, 1) != 4) || (pkFile->Read32(&rkEntry.uiArrayOffset, 1) != 4))
        {
            bValid = false;
            break;
        }
        rkEntry.ubSegmentIndex = m_ubLoadedSegmentCount;
    }
    if (!bValid)
    {
        LogError("CGUIResourceFileHandler::SetupSearchTable: The directory of the resource data is damaged.\n",
                 __LINE__);
        delete[] pkNewTable;
        return false;
    }

    // The old table is released only here, once the new one is complete.
    delete[] m_pkFileSearchTable;
    m_pkFileSearchTable = pkNewTable;
    m_uiFileSearchEntryCount = uiNewCount;
    // Sorting the merged table by path keeps the binary search in SearchForFile valid; std::sort
    // is not stable, so for a path present in two segments, which entry is found is not fixed.
    std::sort(m_pkFileSearchTable, m_pkFileSearchTable + m_uiFileSearchEntryCount,
              [](const FileSearchEntry_t& rkFirst, const FileSearchEntry_t& rkSecond) {
                  return FileSearchEntryComparator(&rkFirst, &rkSecond) < 0;
              });
    return true;
}

// Returns -1, 0 or 1 by path order, in the form of a qsort comparator; the sort above wraps it as
// a less-than test.
int CGUIResourceFileHandler::FileSearchEntryComparator(const void* pvFirst, const void* pvSecond)
{
    const FileSearchEntry_t* pkFirst = static_cast<const FileSearchEntry_t*>(pvFirst);
    const FileSearchEntry_t* pkSecond = static_cast<const FileSearchEntry_t*>(pvSecond);
    if (pkFirst->kPath < pkSecond->kPath)
    {
        return -1;
    }
    if (pkFirst->kPath > pkSecond->kPath)
    {
        return 1;
    }
    return 0;
}

// Returns FILE_NOT_FOUND_INDEX and segment 0 when nothing matches; a found index points into the
// merged table, not into a segment's own directory.
CGUIResourceFileHandler::FileSearchResult_t CGUIResourceFileHandler::SearchForFile(const Vok_String& kPath)
{
    FileSearchResult_t kResult;
    kResult.iFileIndex = FILE_NOT_FOUND_INDEX;
    kResult.ubSegmentIndex = 0;
    if ((m_pkFileSearchTable == nullptr) || (m_uiFileSearchEntryCount == 0))
    {
        return kResult;
    }

    Vok_String kKey(kPath);
    const Vok_String& rkSeparator = CGUIFileSysWrap::GetInstance().GetDirSeparator();
    const Vok_String kSlash("/");
    // Platform separators become '/', so on a system using backslashes img\a.png is looked up as
    // img/a.png.
    if (!(rkSeparator == kSlash))
    {
        StringOperations::ReplaceAll(kKey, rkSeparator, kSlash);
    }

    Vok_Int iFirst = 0;
    Vok_Int iLast = static_cast<Vok_Int>(m_uiFileSearchEntryCount) - 1;
    while (iFirst <= iLast)
    {
        // The midpoint is taken as an offset from iFirst; with 5 entries the first probe is index
        // 2.
        const Vok_Int iMid = iFirst + (iLast - iFirst) / 2;
        const FileSearchEntry_t& rkEntry = m_pkFileSearchTable[iMid];
        if (rkEntry.kPath < kKey)
        {
            iFirst = iMid + 1;
        }
        else if (rkEntry.kPath > kKey)
        {
            iLast = iMid - 1;
        }
        else
        {
            kResult.iFileIndex = iMid;
            kResult.ubSegmentIndex = rkEntry.ubSegmentIndex;
            break;
        }
    }
    return kResult;
}

// The entry starts empty with segment 255 as a placeholder, and the source that succeeds fills it
// in.
Vok_File* CGUIResourceFileHandler::Open(const Vok_String& kPath, BufferingStrategy_t eBufferingStrategy)
{
    FileHandleEntry_t kEntry;
    kEntry.pkFileHandle = nullptr;
    kEntry.pubFileBuffer = nullptr;
    kEntry.iIndexInAvailableFiles = FILE_NOT_FOUND_INDEX;
    kEntry.ubSegmentIndex = 255;

    if (kPath.IsEmpty())
    {
        LogError("CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n", __LINE__);
        return nullptr;
    }

    bool bOpened = false;
    // Short-circuiting stops at the first source that opens the file. By default the disk comes
    // first, then the resource images, then memory files; an unknown order tries memory files
    // only.
    switch (m_eFileOpenOrder)
    {
        case RESOURCE_FILE_LAST:
            bOpened = (OpenFileFromDisk(kPath, kEntry, eBufferingStrategy) == FILE_OPEN_SUCCESS) ||
                      (OpenFileFromResourceFile(kPath, kEntry, eBufferingStrategy) == FILE_OPEN_SUCCESS) ||
                      (OpenFileFromMemory(kPath, kEntry) == FILE_OPEN_SUCCESS);
            break;
        case RESOURCE_FILE_FIRST:
            bOpened = (OpenFileFromResourceFile(kPath, kEntry, eBufferingStrategy) == FILE_OPEN_SUCCESS) ||
                      (OpenFileFromDisk(kPath, kEntry, eBufferingStrategy) == FILE_OPEN_SUCCESS) ||
                      (OpenFileFromMemory(kPath, kEntry) == FILE_OPEN_SUCCESS);
            break;
        default:
            CGUITrace::Log("WARNING: ", "CGUIResourceFileHandler::Open: File open order uninitialized.\n", "", "");
            bOpened = OpenFileFromMemory(kPath, kEntry) == FILE_OPEN_SUCCESS;
            break;
    }

    if (!bOpened)
    {
        CGUITrace::Log("WARNING: ", Vok_String("CGUIResourceFileHandler::Open: Could not open file ") + kPath + ".\n",
                       "", "");
        return nullptr;
    }
    if ((kEntry.pkFileHandle != nullptr) && !m_kListOfOpenedFiles.Add(kEntry))
    {
        // An exhausted heap: a file the list cannot hold could never be
        // closed, so it is not handed out. One that other openers share stays
        // with them.
        if (!m_kListOfOpenedFiles.Contains(kEntry))
        {
            delete kEntry.pkFileHandle;
            delete[] kEntry.pubFileBuffer;
        }
        CGUITrace::Log("WARNING: ", Vok_String("CGUIResourceFileHandler::Open: Could not open file ") + kPath + ".\n",
                       "", "");
        return nullptr;
    }
    // The handle is released through Close, which also frees any buffer recorded with it.
    return kEntry.pkFileHandle;
}

// Checks the same sources as Open without opening anything: disk and resource images only when the
// order is one of the two known ones, and memory files always.
bool CGUIResourceFileHandler::HasFile(const Vok_String& kPath)
{
    if (kPath.IsEmpty())
    {
        return false;
    }
    // Open tries the platform file system and the resource file in either of
    // its orders, and the memory files in any case.
    const bool bOrdered = (m_eFileOpenOrder == RESOURCE_FILE_LAST) || (m_eFileOpenOrder == RESOURCE_FILE_FIRST);
    if (bOrdered && (CGUIFileSysWrap::GetInstance().CheckIfFileExists(m_kResourcePrefix + kPath) ||
                     (SearchForFile(kPath).iFileIndex != FILE_NOT_FOUND_INDEX)))
    {
        return true;
    }
    for (MemoryFileList_t::Iterator kIter = m_kListMemoryFileInfo.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if (((*kIter).pkMemoryFileName != nullptr) && (*(*kIter).pkMemoryFileName == kPath))
        {
            return true;
        }
    }
    return false;
}

// Opens kPath under the resource prefix. When buffering applies, the whole file is read into a
// heap buffer, the disk file is closed, and a memory file over that buffer is returned; the buffer
// is then owned by the entry and freed by Close.
Vok_Int CGUIResourceFileHandler::OpenFileFromDisk(const Vok_String& kPath, FileHandleEntry_t& rkEntry,
                                                  BufferingStrategy_t eBufferingStrategy)
{
    const Vok_String kFullName = m_kResourcePrefix + kPath;
    Vok_File* pkFile = CGUIFileSysWrap::GetInstance().OpenPlatformFile(kFullName, FS_READACCESS);
    if ((pkFile == nullptr) || (pkFile->GetError() != ERR_NONE))
    {
        delete pkFile;
        return FILE_OPEN_FAILURE;
    }

    unsigned char* pubBuffer = nullptr;
    const bool bBuffer = (eBufferingStrategy == BUFFERING_ALWAYS) ||
                         ((eBufferingStrategy == BUFFERING_DEFAULT) && m_bBufferFileFromDisk);
    if (bBuffer)
    {
        const Vok_UInt uiSize = pkFile->GetFilesize();
        // An empty file still gets a one-byte buffer, so a null result means only that the
        // allocation failed.
        pubBuffer = new (std::nothrow) unsigned char[(uiSize > 0) ? uiSize : 1];
        if (pubBuffer != nullptr)
        {
            const Vok_UInt uiRead = (uiSize > 0) ? pkFile->Read8(pubBuffer, uiSize) : 0;
            delete pkFile;
            pkFile = nullptr;
            if (uiRead != uiSize)
            {
                LogError(Vok_String("CGUIResourceFileHandler::Open: Could not read '") + kFullName + "' from disk.\n",
                         __LINE__);
                delete[] pubBuffer;
                return FILE_OPEN_FAILURE;
            }
            pkFile = new (std::nothrow) Vok_MemoryFile(pubBuffer, uiSize, FS_READACCESS);
            if (pkFile == nullptr)
            {
                delete[] pubBuffer;
                return FILE_OPEN_FAILURE;
            }
        }
        else
        {
            // Without memory for the buffer, the disk file stays open and is read directly.
            CGUITrace::Log("DEBUG: ",
                           Vok_String("Could not buffer file ") + kPath + " into memory. Memory allocation (" +
                               Vok_String(uiSize) + " Byte) failed. \n",
                           "", "");
            CGUITrace::Log("DEBUG: ", "Reading bytewise from disk instead. \n", "", "");
        }
    }
    // Checks whichever file is now held, either the memory file or the unbuffered disk file.
    if (pkFile->GetError() != ERR_NONE)
    {
        LogError(Vok_String("CGUIResourceFileHandler::Open: Could not create Memoryfile '") + kFullName +
                     "' from disk. Reason: " + Vok_String(static_cast<int>(pkFile->GetError())) + ".\n",
                 __LINE__);
        delete pkFile;
        delete[] pubBuffer;
        return FILE_OPEN_FAILURE;
    }
    rkEntry.pkFileHandle = pkFile;
    rkEntry.pubFileBuffer = pubBuffer;
    // Disk files carry no table index, so they are never shared with a later Open.
    rkEntry.iIndexInAvailableFiles = FILE_NOT_FOUND_INDEX;
    return FILE_OPEN_SUCCESS;
}

// Opens an entry of the merged table. A file that is open already is shared; otherwise the file is
// read in place through a ROM file or, when buffering applies, copied into a heap buffer that the
// entry owns.
Vok_Int CGUIResourceFileHandler::OpenFileFromResourceFile(const Vok_String& kPath, FileHandleEntry_t& rkEntry,
                                                          BufferingStrategy_t eBufferingStrategy)
{
    const FileSearchResult_t kFound = SearchForFile(kPath);
    if (kFound.iFileIndex == FILE_NOT_FOUND_INDEX)
    {
        // A miss is logged as an error even when a later source will still find the file.
        LogError(Vok_String("CGUIResourceFileHandler::Open: Could not find file '") + kPath + "'.\n", __LINE__);
        return FILE_OPEN_FAILURE;
    }
    const bool bBuffer =
        (eBufferingStrategy == BUFFERING_ALWAYS) || ((eBufferingStrategy == BUFFERING_DEFAULT) && m_bBufferHeader);

    // An entry that is open already is shared: both callers get the same file.
    for (FileHandleList_t::Iterator kIter = m_kListOfOpenedFiles.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const FileHandleEntry_t& rkOpen = *kIter;
        if (rkOpen.iIndexInAvailableFiles == kFound.iFileIndex)
        {
            rkEntry.pkFileHandle = rkOpen.pkFileHandle;
            rkEntry.ubSegmentIndex = rkOpen.ubSegmentIndex;
            rkEntry.iIndexInAvailableFiles = kFound.iFileIndex;
            // Only the first opener's entry owns a buffer, so the shared entry gets none.
            rkEntry.pubFileBuffer = nullptr;
            return FILE_OPEN_SUCCESS;
        }
    }

    const FileSearchEntry_t& rkFile = m_pkFileSearchTable[kFound.iFileIndex];
    // Guards against an entry whose segment is no longer registered.
    if (rkFile.ubSegmentIndex >= m_kResourceFileInfo.GetQuantity())
    {
        return FILE_OPEN_FAILURE;
    }
    // For an image of 100 bytes, an entry at offset 90 with size 20 fails the check below, since
    // only 10 bytes remain; the offset is tested first so the subtraction cannot wrap.
    const ResourceFileInfo_t& rkSegment = m_kResourceFileInfo[rkFile.ubSegmentIndex];
    // Offset and size come from the image: with a known image size the file
    // must lie inside it.
    if (rkSegment.bResourceDataSizeKnown &&
        ((rkFile.uiArrayOffset > rkSegment.uiResourceDataSize) ||
         (rkFile.uiFileSize > rkSegment.uiResourceDataSize - rkFile.uiArrayOffset)))
    {
        LogError(Vok_String("CGUIResourceFileHandler::Open: File '") + kPath +
                     "' lies outside the resource data.\n",
                 __LINE__);
        return FILE_OPEN_FAILURE;
    }
    const unsigned char* pubFileData = rkSegment.pubResourceData + rkFile.uiArrayOffset;
    rkEntry.ubSegmentIndex = rkFile.ubSegmentIndex;
    rkEntry.iIndexInAvailableFiles = kFound.iFileIndex;

    if (!bBuffer)
    {
        // Without buffering, the file reads the image directly and no copy is made.
        Vok_ROMFile* pkFile = new (std::nothrow) Vok_ROMFile(pubFileData, rkFile.uiFileSize);
        if ((pkFile == nullptr) || !pkFile->IsOpen())
        {
            delete pkFile;
            return FILE_OPEN_FAILURE;
        }
        rkEntry.pkFileHandle = pkFile;
        rkEntry.pubFileBuffer = nullptr;
        return FILE_OPEN_SUCCESS;
    }

    // An empty entry still allocates one byte, so a null result means only that the allocation
    // failed.
    unsigned char* pubBuffer = new (std::nothrow) unsigned char[(rkFile.uiFileSize > 0) ? rkFile.uiFileSize : 1];
    if (pubBuffer == nullptr)
    {
        LogError(Vok_String("Could not buffer file ") + kPath + " into memory. Memory allocation (" +
                     Vok_String(rkFile.uiFileSize) + " Byte) failed. \n",
                 __LINE__);
        LogError("Aborting load operation. \n", __LINE__);
        return FILE_OPEN_FAILURE;
    }
    Vok_Memcpy(pubBuffer, pubFileData, rkFile.uiFileSize);
    Vok_MemoryFile* pkFile = new (std::nothrow) Vok_MemoryFile(pubBuffer, rkFile.uiFileSize, FS_READACCESS);
    if ((pkFile == nullptr) || !pkFile->IsOpen())
    {
        delete pkFile;
        delete[] pubBuffer;
        return FILE_OPEN_FAILURE;
    }
    rkEntry.pkFileHandle = pkFile;
    rkEntry.pubFileBuffer = pubBuffer;
    return FILE_OPEN_SUCCESS;
}

// Memory-file handles carry no buffer and no table index, so Close deletes only the handle.
Vok_Int CGUIResourceFileHandler::OpenFileFromMemory(const Vok_String& kPath, FileHandleEntry_t& rkEntry)
{
    Vok_File* pkFile = GetMemoryResource(kPath);
    if (pkFile == nullptr)
    {
        return FILE_OPEN_FAILURE;
    }
    rkEntry.pkFileHandle = pkFile;
    rkEntry.pubFileBuffer = nullptr;
    rkEntry.iIndexInAvailableFiles = FILE_NOT_FOUND_INDEX;
    return FILE_OPEN_SUCCESS;
}

// The first registered name that matches wins; each call builds a new memory file over the same
// bytes, so several opens of one memory file get separate handles.
Vok_File* CGUIResourceFileHandler::GetMemoryResource(const Vok_String& kPath)
{
    for (MemoryFileList_t::Iterator kIter = m_kListMemoryFileInfo.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const MemoryFileInfo_t& rkInfo = *kIter;
        if ((rkInfo.pkMemoryFileName != nullptr) && (*rkInfo.pkMemoryFileName == kPath))
        {
            return new (std::nothrow)
                Vok_MemoryFile(rkInfo.pubMemoryFileLocation, rkInfo.uiMemoryFileSize, FS_READACCESS);
        }
    }
    return nullptr;
}

// Returns false for null or for a handle the list does not hold, and such a handle is not deleted.
bool CGUIResourceFileHandler::Close(Vok_File* pkFile)
{
    if (pkFile == nullptr)
    {
        return false;
    }
    FileHandleEntry_t kKey;
    kKey.pkFileHandle = pkFile;
    kKey.pubFileBuffer = nullptr;
    kKey.iIndexInAvailableFiles = FILE_NOT_FOUND_INDEX;
    kKey.ubSegmentIndex = 255;

    FileHandleList_t::Iterator kIter = m_kListOfOpenedFiles.GetFind(kKey);
    if (!kIter.IsValid())
    {
        return false;
    }
    // Taken before the removal, because the entry that holds it is gone afterwards.
    unsigned char* pubBuffer = (*kIter).pubFileBuffer;
    m_kListOfOpenedFiles.Remove(kKey);

    // A shared file goes with its last Close; only the first opener's entry
    // holds the buffer, and that entry is the oldest, so it is closed last.
    if (!m_kListOfOpenedFiles.Contains(kKey))
    {
        delete pkFile;
        delete[] pubBuffer;
    }
    else if (pubBuffer != nullptr)
    {
        // Hand the buffer on to an entry that still uses the file.
        FileHandleList_t::Iterator kOther = m_kListOfOpenedFiles.GetFind(kKey);
        (*kOther).pubFileBuffer = pubBuffer;
    }
    return true;
}

// Each recorded handle goes through Close, so shared files and their buffers are freed once.
void CGUIResourceFileHandler::UnloadResourceFile()
{
    for (FileHandleList_t::SafeIterator kIter = m_kListOfOpenedFiles.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        Close((*kIter).pkFileHandle);
    }
    m_kListOfOpenedFiles.RemoveAll();

    // The merged table goes with the segments, so lookups find nothing until an image is
    // registered again.
    delete[] m_pkFileSearchTable;
    m_pkFileSearchTable = nullptr;
    m_uiFileSearchEntryCount = 0;

    for (Vok_UInt i = 0; i < m_kResourceFileInfo.GetQuantity(); ++i)
    {
        ResourceFileInfo_t& rkInfo = m_kResourceFileInfo[i];
        delete rkInfo.pkResourceFileHandle;
        rkInfo.pkResourceFileHandle = nullptr;
        delete rkInfo.pkResourceFileName;
        rkInfo.pkResourceFileName = nullptr;
    }
    // Resetting the count makes the next registered image segment 0 again.
    m_kResourceFileInfo.SetQuantity(0, false);
    m_ubLoadedSegmentCount = 0;
}

// Only the names are owned here; the bytes of a memory file are not freed.
void CGUIResourceFileHandler::ForgetMemoryFiles()
{
    for (MemoryFileList_t::Iterator kIter = m_kListMemoryFileInfo.GetBegin(); kIter.IsValid(); ++kIter)
    {
        delete (*kIter).pkMemoryFileName;
    }
    m_kListMemoryFileInfo.RemoveAll();
}

// Warns with the count of handles still open, then releases them along with the segments and
// memory-file names.
void CGUIResourceFileHandler::DeInit()
{
    if (!m_kListOfOpenedFiles.IsEmpty())
    {
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUIResourceFileHandler::DeInit: There were ") +
                           Vok_String(m_kListOfOpenedFiles.GetQuantity()) + " file handles not closed! \n",
                       "", "");
    }
    UnloadResourceFile();
    ForgetMemoryFiles();
}

// The prefix is converted to a platform path and gets the separator appended unless it is empty,
// so an empty prefix leaves disk paths unchanged; OpenFileFromDisk and HasFile put it before every
// path.
void CGUIResourceFileHandler::SetResourcePathPrefix(const Vok_String& kResourcePrefix)
{
    CGUIFileSysWrap& rkFileSystem = CGUIFileSysWrap::GetInstance();
    m_kResourcePrefix = rkFileSystem.MakePlatformPath(kResourcePrefix);
    if (!m_kResourcePrefix.IsEmpty())
    {
        m_kResourcePrefix += rkFileSystem.GetDirSeparator();
    }
    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIResourceFileHandler: ResourcePathPrefix set to: '") + m_kResourcePrefix + "'.\n",
                   "", "");
}
