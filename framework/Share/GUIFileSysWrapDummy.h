// The null file system of a board without one: no drives, finds nothing, "/" as
// separator, paths unchanged. Every file is then served from the resource file.
#ifndef GUIFILESYSWRAPDUMMY_H
#define GUIFILESYSWRAPDUMMY_H

#include "GUIFileSysWrap.h"

// Overrides every virtual it declares from CGUIFileSysWrap with a fixed answer; the instance comes
// from CGUIFileSysWrap::GetInstance.
class CGUIFileSysWrapDummy : public CGUIFileSysWrap
{
public:
    CGUIFileSysWrapDummy();
    ~CGUIFileSysWrapDummy() override;

    Vok_String GetExecutablePath() override;
    DirInfoPtrList_t& GetDrives() override;
    Vok_String GetHomePath() const override;
    const Vok_String& GetRootPath() const override;
    const Vok_String& GetDirSeparator() const override;
    bool SetCurrentPath(const Vok_String& kPath) override;
    // Both overloads ignore their filters and return nullptr, so no directory is ever allocated or
    // owned.
    CGUIDirectory* DirAlloc(const Vok_String& kPath, const Vok_String& kNameFilter) const override;
    CGUIDirectory* DirAlloc(const Vok_String& kPath, const StringList_t& kNameFilters, Vok_UInt uiFilter,
                                    CGUIDirectory::SortFlag_t eSort, bool bCaseInsensitive) const override;
    // Returns its argument as it is: platform and original paths are the same here.
    Vok_String MakePlatformPath(const Vok_String& kOrgPath) const override;
    // False for every path, so no path is treated as absolute.
    bool IsStrAbsolute(const Vok_String& kPath) const override;
    bool IsDrive(const Vok_String& kPath) const override;
    // Takes both paths by value, unlike the other methods; it copies nothing and returns false.
    bool CpFile(Vok_String kSource, Vok_String kDest, bool bOverwrite, bool bOverwriteExportFiles) override;
    bool CheckIfFileOrDirectoryExists(const Vok_String& kPath) const override;
    bool CheckIfFileExists(const Vok_String& kPath) const override;
    bool CheckIfDirectoryExists(const Vok_String& kPath) const override;
    bool RemoveFile(const Vok_String& kPath) const override;
};

#endif
