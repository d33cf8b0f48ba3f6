// Opens every file of the user interface by name: from the platform file
// system, from registered resource file images (served in place, without
// copying) and from named memory files. Every file handed out by Open is given
// back through Close.
#ifndef GUIRESOURCEFILEHANDLER_H
#define GUIRESOURCEFILEHANDLER_H

#include "Vok_TArray.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_String.h"
#include "Vok_Types.h"

class Vok_File;

class CGUIResourceFileHandler
{
public:
    enum FileOpenOrder_t
    {
        RESOURCE_FILE_FIRST = 0,
        RESOURCE_FILE_LAST = 1
    };

    enum BufferingStrategy_t
    {
        BUFFERING_OFF = 0,
        BUFFERING_ALWAYS = 1,
        BUFFERING_DEFAULT = 2
    };

    // The header of a resource file image (all words big-endian).
    struct ResourceFileHeader_t
    {
        Vok_UInt uiResourceVersion;
        Vok_UInt uiHeaderLength;
        Vok_UInt uiFileCnt;
        Vok_UInt uiFileSize;
        Vok_UInt uiAlignmentBytes;
        Vok_UInt uiReserved1;
        Vok_UInt uiReserved2;
        Vok_UInt uiReserved3;
    };

    // One registered resource file (segment).
    struct ResourceFileInfo_t
    {
        ResourceFileHeader_t kResourceFileHeader;
        Vok_File* pkResourceFileHandle;
        const Vok_String* pkResourceFileName;
        const unsigned char* pubResourceData;
        Vok_UByte ubSegmentIndex;
        // The image's size when the caller gave it: nothing outside it is read.
        bool bResourceDataSizeKnown;
        Vok_UInt uiResourceDataSize;
    };

    // One entry of the merged, sorted directory of all segments.
    struct FileSearchEntry_t
    {
        Vok_String kPath;
        Vok_UInt uiFileSize;
        Vok_UInt uiArrayOffset;
        Vok_UByte ubSegmentIndex;
    };

    struct FileSearchResult_t
    {
        Vok_Int iFileIndex;
        Vok_UByte ubSegmentIndex;
    };

    // One file handed out by Open and not yet closed.
    struct FileHandleEntry_t
    {
        Vok_File* pkFileHandle;
        unsigned char* pubFileBuffer;
        Vok_Int iIndexInAvailableFiles;
        Vok_UByte ubSegmentIndex;

        bool operator==(const FileHandleEntry_t& rkOther) const
        {
            return pkFileHandle == rkOther.pkFileHandle;
        }
    };

    struct MemoryFileInfo_t
    {
        const Vok_String* pkMemoryFileName;
        Vok_UInt uiMemoryFileSize;
        unsigned char* pubMemoryFileLocation;

        bool operator==(const MemoryFileInfo_t& rkOther) const
        {
            return pkMemoryFileName == rkOther.pkMemoryFileName;
        }
    };

    static const Vok_Int FILE_NOT_FOUND_INDEX = -1;
    static const Vok_Int FILE_OPEN_SUCCESS = 0;
    static const Vok_Int FILE_OPEN_FAILURE = -1;
    static const Vok_UInt RESOURCE_READ_BUFFER_SIZE = 256;

    // Creates and registers the handler unless the component manager has one.
    static void CreateInstance();

    // Registers the resource file image at pubResourceData as a new segment.
    // False for a null pointer or an image whose header or directory cannot be
    // read; a version above 2 throws CGUIException. The image must stay in place
    // while the handler is alive.
    bool SetResourceData(const unsigned char* pubResourceData);
    // The same for an image of known size: nothing outside the uiResourceDataSize
    // bytes is read, and entries that lie outside them cannot be opened.
    bool SetResourceData(const unsigned char* pubResourceData, Vok_UInt uiResourceDataSize);

    void SetResourcePathPrefix(const Vok_String& kResourcePrefix);
    const Vok_String& GetResourcePathPrefix() const { return m_kResourcePrefix; }

    // The opened file, or null. The file belongs to the handler: give it back
    // with Close, never delete it.
    Vok_File* Open(const Vok_String& kPath, BufferingStrategy_t eBufferingStrategy);
    // True when the file was open through the handler.
    bool Close(Vok_File* pkFile);
    // Whether the file is where Open looks for it (the platform file system,
    // the resource file, the memory files), asked without a line in the log.
    // An empty entry of the resource file is there, though Open opens none.
    bool HasFile(const Vok_String& kPath);

    // Closes every open file and forgets every segment.
    void UnloadResourceFile();
    // Shutdown: warns about files not closed, unloads, forgets the memory files.
    void DeInit();

    ~CGUIResourceFileHandler();

private:
    CGUIResourceFileHandler();
    CGUIResourceFileHandler(const CGUIResourceFileHandler&) = delete;
    CGUIResourceFileHandler& operator=(const CGUIResourceFileHandler&) = delete;

    typedef Vok_TListDoubleLinked<FileHandleEntry_t> FileHandleList_t;
    typedef Vok_TListDoubleLinked<MemoryFileInfo_t> MemoryFileList_t;

    bool RegisterResourceData(const unsigned char* pubResourceData, bool bSizeKnown,
                              Vok_UInt uiResourceDataSize);
    ResourceFileHeader_t ReadResourceHeader(Vok_File* pkFile);
    // Adds the segment's directory to the search table; false (table
    // unchanged) when the directory is damaged.
    bool SetupSearchTable(const ResourceFileInfo_t& rkInfo);
    static int FileSearchEntryComparator(const void* pvFirst, const void* pvSecond);
    FileSearchResult_t SearchForFile(const Vok_String& kPath);
    Vok_Int OpenFileFromDisk(const Vok_String& kPath, FileHandleEntry_t& rkEntry,
                             BufferingStrategy_t eBufferingStrategy);
    Vok_Int OpenFileFromResourceFile(const Vok_String& kPath, FileHandleEntry_t& rkEntry,
                                     BufferingStrategy_t eBufferingStrategy);
    Vok_Int OpenFileFromMemory(const Vok_String& kPath, FileHandleEntry_t& rkEntry);
    Vok_File* GetMemoryResource(const Vok_String& kPath);
    void ForgetMemoryFiles();

    FileOpenOrder_t m_eFileOpenOrder;
    Vok_TArray<ResourceFileInfo_t> m_kResourceFileInfo;
    MemoryFileList_t m_kListMemoryFileInfo;
    FileSearchEntry_t* m_pkFileSearchTable;
    Vok_UInt m_uiFileSearchEntryCount;
    Vok_String m_kResourcePrefix;
    FileHandleList_t m_kListOfOpenedFiles;
    Vok_UByte m_ubLoadedSegmentCount;
    bool m_bBufferFileFromDisk;
    bool m_bBufferHeader;
};

#endif
