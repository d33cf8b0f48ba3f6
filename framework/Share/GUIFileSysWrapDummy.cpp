/*
 * Serves the file system singleton with a dummy that does no file access. Queries report absence
 * or failure, directory allocation yields nullptr, and the root, home, executable path and
 * separator come back as fixed values. Every query method ignores its arguments, and no method
 * changes any state.
 */
#include "GUIFileSysWrapDummy.h"

namespace
{
// Lives at namespace scope, so the reference GetRootPath returns stays valid for the whole
// program.
const Vok_String sckRootPath;
}

CGUIFileSysWrap& CGUIFileSysWrap::GetInstance()
{
    // Made once, on the first call, and destroyed at program exit.
    static CGUIFileSysWrapDummy s_kInstance;
    return s_kInstance;
}

CGUIFileSysWrapDummy::CGUIFileSysWrapDummy() : CGUIFileSysWrap()
{
}

CGUIFileSysWrapDummy::~CGUIFileSysWrapDummy()
{
}

Vok_String CGUIFileSysWrapDummy::GetExecutablePath()
{
    return Vok_String();
}

CGUIFileSysWrap::DirInfoPtrList_t& CGUIFileSysWrapDummy::GetDrives()
{
    // Nothing here adds drives, so callers see whatever the member list holds, and the returned
    // reference lets a caller change it.
    return m_kDrivesList;
}

Vok_String CGUIFileSysWrapDummy::GetHomePath() const
{
    return Vok_String();
}

const Vok_String& CGUIFileSysWrapDummy::GetRootPath() const
{
    return sckRootPath;
}

const Vok_String& CGUIFileSysWrapDummy::GetDirSeparator() const
{
    return ms_DirSepPOSIX;
}

bool CGUIFileSysWrapDummy::SetCurrentPath(const Vok_String& kPath)
{
    (void)kPath;
    // Reports success although no directory changes, so a caller that checks the result goes on as
    // if it had.
    return true;
}

CGUIDirectory* CGUIFileSysWrapDummy::DirAlloc(const Vok_String& kPath, const Vok_String& kNameFilter) const
{
    (void)kPath;
    (void)kNameFilter;
    // Callers must check for nullptr before they use the directory.
    return nullptr;
}

CGUIDirectory* CGUIFileSysWrapDummy::DirAlloc(const Vok_String& kPath, const StringList_t& kNameFilters,
                                              Vok_UInt uiFilter, CGUIDirectory::SortFlag_t eSort,
                                              bool bCaseInsensitive) const
{
    (void)kPath;
    (void)kNameFilters;
    (void)uiFilter;
    (void)eSort;
    (void)bCaseInsensitive;
    return nullptr;
}

Vok_String CGUIFileSysWrapDummy::MakePlatformPath(const Vok_String& kOrgPath) const
{
    return kOrgPath;
}

bool CGUIFileSysWrapDummy::IsStrAbsolute(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}

bool CGUIFileSysWrapDummy::IsDrive(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}

bool CGUIFileSysWrapDummy::CpFile(Vok_String kSource, Vok_String kDest, bool bOverwrite, bool bOverwriteExportFiles)
{
    (void)kSource;
    (void)kDest;
    (void)bOverwrite;
    (void)bOverwriteExportFiles;
    return false;
}

bool CGUIFileSysWrapDummy::CheckIfFileOrDirectoryExists(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}

bool CGUIFileSysWrapDummy::CheckIfFileExists(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}

bool CGUIFileSysWrapDummy::CheckIfDirectoryExists(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}

bool CGUIFileSysWrapDummy::RemoveFile(const Vok_String& kPath) const
{
    (void)kPath;
    return false;
}
