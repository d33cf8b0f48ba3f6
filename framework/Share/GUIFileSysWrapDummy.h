// The null file system of a board without one: no drives, finds nothing, "/" as
// separator, paths unchanged. Every file is then served from the resource file.
#ifndef GUIFILESYSWRAPDUMMY_H
#define GUIFILESYSWRAPDUMMY_H

#include "GUIFileSysWrap.h"

class CGUIFileSysWrapDummy : public CGUIFileSysWrap
{
public:
    CGUIFileSysWrapDummy();
    virtual ~CGUIFileSysWrapDummy();

    virtual Vok_String GetExecutablePath();
    virtual DirInfoPtrList_t& GetDrives();
    virtual Vok_String GetHomePath() const;
    virtual const Vok_String& GetRootPath() const;
    virtual const Vok_String& GetDirSeparator() const;
    virtual bool SetCurrentPath(const Vok_String& kPath);
    virtual CGUIDirectory* DirAlloc(const Vok_String& kPath, const Vok_String& kNameFilter) const;
    virtual CGUIDirectory* DirAlloc(const Vok_String& kPath, const StringList_t& kNameFilters, Vok_UInt uiFilter,
                                    CGUIDirectory::SortFlag_t eSort, bool bCaseInsensitive) const;
    virtual Vok_String MakePlatformPath(const Vok_String& kOrgPath) const;
    virtual bool IsStrAbsolute(const Vok_String& kPath) const;
    virtual bool IsDrive(const Vok_String& kPath) const;
    virtual bool CpFile(Vok_String kSource, Vok_String kDest, bool bOverwrite, bool bOverwriteExportFiles);
    virtual bool CheckIfFileOrDirectoryExists(const Vok_String& kPath) const;
    virtual bool CheckIfFileExists(const Vok_String& kPath) const;
    virtual bool CheckIfDirectoryExists(const Vok_String& kPath) const;
    virtual bool RemoveFile(const Vok_String& kPath) const;
};

#endif
