// The framework's door to the platform's file system: path utilities that know
// the platform's directory separator, opening of platform files, existence
// checks, directory listings and drives. The platform supplies the concrete
// wrapper and GetInstance.
#ifndef GUIFILESYSWRAP_H
#define GUIFILESYSWRAP_H

#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_Types.h"

class Vok_File;

// A drive or directory entry of a real file system (none exists here).
class CGUIDirInfo
{
public:
    virtual ~CGUIDirInfo() {}
};

// A directory listing of a real file system (none exists here).
class CGUIDirectory
{
public:
    enum SortFlag_t
    {
        NAME = 0,
        TIME = 1,
        SIZE = 2,
        TYPE = 4
    };

    enum Filter_t
    {
        DIRECTORIES = 1,
        FILES = 2,
        NOSYMLINK = 4,
        READABLE = 8,
        WRITABLE = 16,
        EXECUTABLE = 32,
        HIDDEN = 64,
        SYSTEM = 128,
        SYMLINK = 256,
        ALL = 512
    };

    virtual ~CGUIDirectory() {}
};

class CGUIFileSysWrap
{
public:
    typedef Vok_TListDoubleLinked<Vok_String> StringList_t;
    typedef Vok_TListDoubleLinked<CGUIDirInfo*> DirInfoPtrList_t;

    // The platform's wrapper, made on the first call and kept to the end of the
    // program. Nobody deletes it.
    static CGUIFileSysWrap& GetInstance();

    virtual ~CGUIFileSysWrap();

    virtual Vok_String GetExecutablePath() = 0;
    virtual DirInfoPtrList_t& GetDrives() = 0;
    virtual Vok_String GetHomePath() const = 0;
    virtual const Vok_String& GetRootPath() const = 0;
    virtual const Vok_String& GetDirSeparator() const = 0;
    virtual bool SetCurrentPath(const Vok_String& kPath) = 0;
    virtual CGUIDirectory* DirAlloc(const Vok_String& kPath, const Vok_String& kNameFilter) const = 0;
    virtual CGUIDirectory* DirAlloc(const Vok_String& kPath, const StringList_t& kNameFilters, Vok_UInt uiFilter,
                                    CGUIDirectory::SortFlag_t eSort, bool bCaseInsensitive) const = 0;
    virtual Vok_String MakePlatformPath(const Vok_String& kOrgPath) const = 0;

    // Resolves "." and ".." steps (leading ".." steps stay). False when the
    // separator is not a single ASCII byte.
    virtual bool MakeNormalizedPlatformPath(const Vok_String& kOrgPath, Vok_String& kResultPath) const;
    // The path that leads from kFromPath to kToPath; false when there is none.
    virtual bool CreateRelativePath(const Vok_String& kFromPath, const Vok_String& kToPath,
                                    Vok_String& kResultPath) const;
    // The path with one separator at its end (an empty path stays empty).
    virtual Vok_String MakeDirectoryPath(const Vok_String& kPath) const;

    virtual bool IsStrAbsolute(const Vok_String& kPath) const = 0;
    virtual bool IsDrive(const Vok_String& kPath) const = 0;
    virtual bool CpFile(Vok_String kSource, Vok_String kDest, bool bOverwrite, bool bOverwriteExportFiles) = 0;

    // A new platform file on the path, open or not, or null when the heap cannot
    // hold it; the caller checks its error code and deletes it.
    virtual Vok_File* OpenPlatformFile(const Vok_String& kPath, unsigned uiMode) const;

    virtual bool CheckIfFileOrDirectoryExists(const Vok_String& kPath) const = 0;
    virtual bool CheckIfFileExists(const Vok_String& kPath) const = 0;
    virtual bool CheckIfDirectoryExists(const Vok_String& kPath) const = 0;
    // -1: unknown.
    virtual Vok_Int GetFileDateTime(const Vok_String& kPath) const;
    // -1: unknown.
    virtual Vok_Int GetFileSize(const Vok_String& kPath) const;
    virtual bool RemoveFile(const Vok_String& kPath) const = 0;

    // Splits kOrgStr at the first occurrence of kSeparator (bFromLeftMost) or at
    // the last occurrence of its first character; without a match the whole text
    // is the left part.
    static void SeparateString(const Vok_String& kOrgStr, Vok_String& kLeftStr, Vok_String& kRightStr,
                               const Vok_String& kSeparator, bool bFromLeftMost);
    // The part after the last separator; the name itself when there is none.
    Vok_String GetFileName(const Vok_String& rkFileName) const;
    // The part of the file name after its last ".", without the dot.
    Vok_String GetFileSuffix(const Vok_String& rkFileName) const;
    // Separator bytes in the NUL-terminated UTF-8 path; -1 when the separator is
    // not a single ASCII byte.
    int CountNumberOfSeparators(const unsigned char* pPath) const;
    // Deletes the drive entries.
    void DeInit();

    static const Vok_String& GetWinDirSeparator() { return ms_DirSepWin; }
    static const Vok_String& GetPOSIXDirSeparator() { return ms_DirSepPOSIX; }

protected:
    CGUIFileSysWrap();

    Vok_String m_kCurrentPath;
    DirInfoPtrList_t m_kDrivesList;

    static const Vok_String ms_DirSepWin;
    static const Vok_String ms_DirSepPOSIX;

private:
    CGUIFileSysWrap(const CGUIFileSysWrap&);
    CGUIFileSysWrap& operator=(const CGUIFileSysWrap&);

    // The separator as one ASCII byte; false when it is not one.
    bool GetSeparatorByte(char& rcSeparator) const;
};

#endif
