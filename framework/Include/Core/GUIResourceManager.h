// The request-counted registry of images, fonts, sounds and general resources.
// Controls name resources by ID and request and free them in pairs: the first
// request loads the resource through the wrapper that owns it, the free that
// brings the count back to 0 unloads it unless the entry is permanent. Paths
// are registered by ID, mostly from the four resource list files.
//
// Each kind has a flat table indexed by ID minus (start tag + 1); the first
// cuiNOF...Resources entries belong to the IDs the build knows, entries from
// there on are dynamic.
#ifndef GUIRESOURCEMANAGER_H
#define GUIRESOURCEMANAGER_H

#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIImageResource.h"
#include "GUISoundResource.h"
#include "Vok_String.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

#include <cstdint>

class CGUIResourceManager
{
public:
    // Font style bits: normal 0, italic 1, underlined 2, bold 4.
    typedef Vok_UByte FontStyle_t;

    struct ImageEntry_t
    {
        Vok_String* pkPath;
        Vok_Int iRequestCount;
        bool bPermanent;
    };

    struct FontEntry_t
    {
        Vok_String* pkFontName;
        Vok_UInt uiFontSize;
        FontStyle_t eFontStyle;
        Vok_Int iRequestCount;
        bool bPermanent;
    };

    struct SoundEntry_t
    {
        Vok_String* pkPath;
        Vok_Int iRequestCount;
        bool bPermanent;
    };

    struct GeneralResourceEntry_t
    {
        Vok_String* pkResourceFilePath;
        Vok_Int iRequestCount;
        bool bPermanent;
    };

    // Creates the manager unless the component manager has one; it registers
    // itself.
    static void CreateInstance();
    // Has the component manager delete the manager.
    static void DeleteInstance();

    virtual ~CGUIResourceManager();

    // Count up, loading on the first request. ID 0 does nothing; an invalid ID
    // is logged and ignored.
    void RequestImageResource(ImageResource_t eID);
    void RequestFontResource(FontResource_t eID);
    void RequestSoundResource(SoundResource_t eID);
    void RequestGeneralResource(GeneralResource_t eID);

    // Count down, unloading at 0 unless permanent.
    void FreeImageResource(ImageResource_t eID);
    void FreeFontResource(FontResource_t eID);
    void FreeSoundResource(SoundResource_t eID);
    void FreeGeneralResource(GeneralResource_t eID);

    // The image part of a free.
    void UnloadImage(ImageResource_t eID);

    // Sets an image's path; an image in use is reloaded from it at once.
    void RegisterImageResource(const Vok_String& kPath, ImageResource_t eID, bool bPermanent);
    // Makes the image of the ID from pixel memory (path "MEMORY").
    void RegisterImageResource(void* pkMemory, const unsigned& uiWidth, const unsigned& uiHeight,
                               const unsigned& eImageType, ImageResource_t eID, bool bPermanent);
    // A free dynamic image ID (reused or made by growing the table by ten)
    // holding the pixel memory; 0 when the table cannot grow.
    ImageResource_t RegisterDynamicImage(void* pkMemory, const unsigned& uiWidth, const unsigned& uiHeight,
                                         const unsigned& eImageType, bool bPermanent);
    void RefreshImageResource(const ImageResource_t& eID, void* pkMemory);

    void RegisterFontResource(const Vok_String& kPath, FontResource_t eID, unsigned uiFontSize,
                              FontStyle_t eFontStyle, bool bPermanent);
    void RegisterSoundResource(const Vok_String& kPath, SoundResource_t eID, bool bPermanent);
    void RegisterGeneralResource(const Vok_String& rkPath, GeneralResource_t eID, bool bPermanent);

    // The registered values: size and style 0 and paths "" while no path is
    // set; an ID outside the table logs an ERROR.
    unsigned GetFontSize(const FontResource_t& eID);
    Vok_String GetFontPath(const FontResource_t& eID);
    FontStyle_t GetFontStyle(const FontResource_t& eID);
    Vok_String GetGeneralResourcePath(const GeneralResource_t& eID);

    // True for an index at or above the kind's static count and below the
    // owner's count.
    bool IsDynamicImage(ImageResource_t eID);
    bool IsDynamicSound(SoundResource_t eID);
    bool IsDynamicGeneralResource(GeneralResource_t eID);

    // Keep the paths of dynamic entries when they are unloaded. Clearing a flag
    // drops the paths of the dynamic entries not in use.
    void KeepDynamicImages(bool bKeep);
    void KeepDynamicSounds(bool bKeep);
    void KeepDynamicFonts(bool bKeep);
    void KeepDynamicGeneralResources(bool bKeep);

    // Naming of list files: append the active reader's suffix; put the kind's
    // prefix in front.
    void SetPredictResourceFileExtension(const bool& bPredict) { m_bPredictResourceFileExtension = bPredict; }
    bool GetPredictResourceFileExtension() const { return m_bPredictResourceFileExtension; }
    void SetAddResourceFilePrefix(const bool& bAdd) { m_bAddResourceFilePrefix = bAdd; }
    bool GetAddResourceFilePrefix() const { return m_bAddResourceFilePrefix; }

    // Read one resource list file with the active stream reader. A reader
    // error is logged and the entries read so far stay registered (true); so
    // is a list whose tables cannot grow (the heap cannot hold them, or the
    // owner's count is fixed), with nothing registered. A read that ends
    // because the heap cannot hold an entry (its value text, the read buffer
    // grown for it, its path, the data of a general resource in use) takes
    // back every entry it registered, restoring the ones they replaced, and
    // is logged (true). A file that cannot be opened, and any other failure,
    // is thrown on after an ERROR line.
    bool RegisterImageResourcesFromFile(const Vok_String& rkPath);
    bool RegisterFontResourcesFromFile(const Vok_String& rkPath);
    bool RegisterSoundResourcesFromFile(const Vok_String& rkPath);
    bool RegisterGeneralResourcesFromFile(const Vok_String& rkPath);

    // Once per main-loop pass; nothing is ever queued for prefetching.
    void PrefetchNow() {}

    // Static table sizes, every entry empty (fonts permanent).
    void Init();
    // Unloads what is loaded, deletes the paths, deletes the general resource
    // manager and empties the tables.
    void DeInit();

    // How a list file's growth of a table and its owner's count ended.
    enum ListGrowth_t
    {
        LIST_GROWTH_DONE = 0,      // both hold the list's IDs
        LIST_GROWTH_REFUSED = 1,   // the owner kept its count
        LIST_GROWTH_NO_MEMORY = 2  // the heap cannot hold the tables
    };

private:
    // Runs Init and registers with the component manager.
    CGUIResourceManager();
    CGUIResourceManager(const CGUIResourceManager&);
    CGUIResourceManager& operator=(const CGUIResourceManager&);

    // The owners' counts of IDs.
    unsigned GetNOFImages() const;
    unsigned GetNOFFonts() const;
    unsigned GetNOFSounds() const;
    unsigned GetNOFGeneralResources() const;

    bool IsValidImageIndex(Vok_UInt uiIndex) const;
    bool IsValidFontIndex(Vok_UInt uiIndex) const;
    bool IsValidSoundIndex(Vok_UInt uiIndex) const;
    bool IsValidGeneralResourceIndex(Vok_UInt uiIndex) const;

    enum ResourceKind_t
    {
        KIND_IMAGE = 0,
        KIND_FONT = 1,
        KIND_SOUND = 2,
        KIND_GENERAL = 3
    };

    // The list file's name after the extension and prefix rules.
    Vok_String MakeListFileName(const Vok_String& rkPath, const char* pcPrefix) const;
    // The reader of the four list files.
    bool RegisterResourcesFromFile(const Vok_String& rkPath, ResourceKind_t eKind);
    // Makes the owner's count and the table at least uiEnd long. Both stay as
    // they were when the owner refuses (its count is fixed, or its own table
    // could not grow) or when the heap cannot hold the manager's table.
    ListGrowth_t GrowForList(ResourceKind_t eKind, Vok_UInt uiEnd);
    // Reads one entry of a list file and registers it: false when the
    // registration was made but the heap could not hold the entry's path or
    // the data of a general resource in use. A value the heap could not hold
    // throws the streaming exception marked out of memory, with nothing
    // registered.
    bool ReadListEntry(ResourceKind_t eKind, Vok_Int iID, const Vok_String& rkListFileName);

    // An entry as a list read found it, kept so that a read the heap cannot
    // finish can put it back; the path belongs to the record meanwhile.
    struct ListEntryState_t
    {
        Vok_UInt uiIndex;
        Vok_String* pkPath;
        Vok_UInt uiFontSize;
        FontStyle_t eFontStyle;
        bool bPermanent;
    };
    // True when a list read registers the index (a valid index, not the
    // kind's dummy ID).
    bool IsListIndexRegistered(ResourceKind_t eKind, Vok_UInt uiIndex) const;
    // False for an entry as its table made it (no path, nothing set);
    // otherwise its state.
    bool GetListEntryState(ResourceKind_t eKind, Vok_UInt uiIndex, ListEntryState_t& rkState) const;
    // Puts an entry a list read registered back to rkState (its path
    // included), unloading what the read's entry loaded and loading the
    // earlier one where it is in use.
    void RestoreListEntry(ResourceKind_t eKind, const ListEntryState_t& rkState);
    // The end of a list read that registered the indices lFirst..lEnd-1: the
    // paths the read replaced are deleted (keep), or its entries are put
    // back as the records and the tables' making give them (take back).
    // Either empties the records.
    void KeepListRead(ResourceKind_t eKind, int64_t lFirst, int64_t lEnd, Vok_TArray<ListEntryState_t>& rakReplaced);
    void TakeBackListRead(ResourceKind_t eKind, int64_t lFirst, int64_t lEnd,
                          Vok_TArray<ListEntryState_t>& rakReplaced);

    // The registrations; the public ones delete the path they replace. False
    // when the heap could not hold the new path (the entry is set all the
    // same, with no or an empty path, as the public ones always did), or the
    // data of a general resource in use (which is then not loaded).
    bool StoreImageResource(const Vok_String& kPath, ImageResource_t eID, bool bPermanent, bool bDeleteReplaced);
    bool StoreFontResource(const Vok_String& kPath, FontResource_t eID, unsigned uiFontSize, FontStyle_t eFontStyle,
                           bool bPermanent, bool bDeleteReplaced);
    bool StoreSoundResource(const Vok_String& kPath, SoundResource_t eID, bool bPermanent, bool bDeleteReplaced);
    bool StoreGeneralResource(const Vok_String& rkPath, GeneralResource_t eID, bool bPermanent,
                              bool bDeleteReplaced);
    // Puts a copy of kPath into rpkPath, deleting the one there first when
    // bDeleteReplaced; false when the heap could not hold the copy.
    static bool StorePath(Vok_String*& rpkPath, const Vok_String& kPath, bool bDeleteReplaced);
    // Deletes a path and nulls the pointer.
    static void DeletePath(Vok_String*& rpkPath);

    Vok_TArray<ImageEntry_t> m_kaImageTable;
    Vok_TArray<FontEntry_t> m_kaFontTable;
    Vok_TArray<SoundEntry_t> m_kaSoundTable;
    Vok_TArray<GeneralResourceEntry_t> m_kaGeneralResTable;
    bool m_bKeepDynamicImages;
    bool m_bKeepDynamicSounds;
    bool m_bKeepDynamicFonts;
    bool m_bKeepDynamicGeneralResources;
    bool m_bPredictResourceFileExtension;
    bool m_bAddResourceFilePrefix;
};

#endif
