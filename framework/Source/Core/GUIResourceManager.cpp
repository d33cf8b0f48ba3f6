/*
 * Keeps four tables, for images, fonts, sounds and general resources, holding each ID's registered
 * path, permanence flag and request count. An entry's index is its ID plus a per-kind offset. A
 * request raises the count and loads the resource on the first request. A free lowers the count
 * and, at zero, unloads entries that are not permanent; dynamic entries also lose their path
 * unless the kind's keep flag is set. The loading itself is done by the graphics, sound and
 * general-resource wrappers reached through CGUIComponentManager, and each ID's validity is
 * limited by both the table and the wrapper's own count. RegisterResourcesFromFile reads a list
 * file for one kind, grows the tables together with their owners, and on running out of memory
 * puts back the entries it replaced.
 */
#include "GUIResourceManager.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFileSysWrap.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "SndWrap.h"
#include "Vok_File.h"

#include <cstdint>
#include <new>

// Passed as the source-file argument of every error logged through LogError.
static const char* const cpcSourceFile = "framework/Source/Core/GUIResourceManager";

// Table index = ID + offset, offset = -(start tag + 1).
static const Vok_Int ciImageOffset = -(IMG_START_TAG + 1);
static const Vok_Int ciFontOffset = -(FNT_START_TAG + 1);
static const Vok_Int ciSoundOffset = -(SND_START_TAG + 1);
static const Vok_Int ciGeneralOffset = -(RES_START_TAG + 1);

// No list file names more IDs of one kind than this; larger counts are taken
// as a damaged file.
static const int64_t clMaxListEnd = 0x10000;

// Path stored for images loaded from memory. RegisterDynamicImage treats such entries as reusable,
// and RestoreListEntry does not reload them.
static const char* const cpcMemoryPath = "MEMORY";

// Unsigned, so that an ID read from a file near the type's limit wraps to an
// index outside the table instead of overflowing.
static Vok_UInt IndexOf(Vok_Int iID, Vok_Int iOffset)
{
    // Example: an ID equal to the kind's start tag gives -1, which wraps to the largest unsigned
    // value and fails every bound check.
    return static_cast<Vok_UInt>(iID) + static_cast<Vok_UInt>(iOffset);
}

static Vok_String IDText(Vok_Int iID)
{
    return Vok_String(static_cast<int>(iID));
}

static void LogError(const Vok_String& kMessage, int iLine)
{
    CGUITrace::Log("ERROR: ", kMessage, cpcSourceFile, Vok_String(iLine));
}

// Fonts are loaded through the graphics wrapper, which forwards to the font
// wrapper; without the two, font requests are only counted.
static bool HasFontWrapper()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    return rkManager.HasFntWrap() && rkManager.HasGfxWrap();
}

static bool HasPath(const Vok_String* pkPath)
{
    // A null path and an empty path both count as having no path.
    return (pkPath != nullptr) && !pkPath->IsEmpty();
}

void CGUIResourceManager::DeletePath(Vok_String*& rpkPath)
{
    // The pointer is cleared so that repeated calls and later HasPath checks see no path.
    delete rpkPath;
    rpkPath = nullptr;
}

// Life cycle

void CGUIResourceManager::CreateInstance()
{
    if (!CGUIComponentManager::GetInstance().HasResourceManager())
    {
        // The object is not stored here. Its constructor registers it with the component manager.
        // If Init throws, the exception leaves the constructor before that registration, so
        // nothing is registered.
        new (std::nothrow) CGUIResourceManager();
    }
}

void CGUIResourceManager::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteResourceManager();
}

CGUIResourceManager::CGUIResourceManager()
    : m_bKeepDynamicImages(false),
      m_bKeepDynamicSounds(false),
      m_bKeepDynamicFonts(false),
      m_bKeepDynamicGeneralResources(false),
      m_bPredictResourceFileExtension(false),
      m_bAddResourceFilePrefix(false)
{
    Init();
    CGUIComponentManager::GetInstance().SetResourceManager(this);
}

CGUIResourceManager::~CGUIResourceManager()
{
    DeInit();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The registration is cleared only when it is this object, so destroying another instance
    // leaves the registered one in place.
    if (rkManager.HasResourceManager() && (&rkManager.GetResourceManager() == this))
    {
        rkManager.SetResourceManager(nullptr);
    }
}

void CGUIResourceManager::Init()
{
    m_bKeepDynamicImages = false;
    m_bKeepDynamicSounds = false;
    m_bKeepDynamicFonts = false;
    m_bKeepDynamicGeneralResources = false;
    m_bPredictResourceFileExtension = false;
    m_bAddResourceFilePrefix = false;

    // Paths of a table that was not de-initialised first are not lost.
    for (Vok_UInt i = 0; i < m_kaImageTable.GetQuantity(); ++i)
    {
        // Init sets the table sizes, so a repeated Init first frees the paths still held.
        DeletePath(m_kaImageTable[i].pkPath);
    }
    for (Vok_UInt i = 0; i < m_kaFontTable.GetQuantity(); ++i)
    {
        DeletePath(m_kaFontTable[i].pkFontName);
    }
    for (Vok_UInt i = 0; i < m_kaSoundTable.GetQuantity(); ++i)
    {
        DeletePath(m_kaSoundTable[i].pkPath);
    }
    for (Vok_UInt i = 0; i < m_kaGeneralResTable.GetQuantity(); ++i)
    {
        DeletePath(m_kaGeneralResTable[i].pkResourceFilePath);
    }

    // Each table is sized to its kind's fixed number of IDs. Any failure throws, and no entry is
    // reset.
    if (!m_kaImageTable.SetQuantity(cuiNOFImageResources, false) ||
        !m_kaFontTable.SetQuantity(cuiNOFFontResources, false) ||
        !m_kaSoundTable.SetQuantity(cuiNOFSoundResources, false) ||
        !m_kaGeneralResTable.SetQuantity(cuiNOFGeneralResources, false))
    {
        LogError("CGUIResourceManager: Could not initialize image, sound, font and general resource entry buffers.\n",
                 __LINE__);
        throw CGUIException();
    }
    for (Vok_UInt i = 0; i < m_kaImageTable.GetQuantity(); ++i)
    {
        m_kaImageTable[i] = ImageEntry_t{nullptr, 0, false};
    }
    for (Vok_UInt i = 0; i < m_kaFontTable.GetQuantity(); ++i)
    {
        // Fixed font entries start permanent, unlike the other kinds. GetListEntryState and
        // TakeBackListRead rely on this.
        m_kaFontTable[i] = FontEntry_t{nullptr, 0, 0, 0, true};
    }
    for (Vok_UInt i = 0; i < m_kaSoundTable.GetQuantity(); ++i)
    {
        m_kaSoundTable[i] = SoundEntry_t{nullptr, 0, false};
    }
    for (Vok_UInt i = 0; i < m_kaGeneralResTable.GetQuantity(); ++i)
    {
        m_kaGeneralResTable[i] = GeneralResourceEntry_t{nullptr, 0, false};
    }
}

void CGUIResourceManager::DeInit()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();

    for (Vok_UInt i = 0; i < m_kaImageTable.GetQuantity(); ++i)
    {
        ImageEntry_t& rkEntry = m_kaImageTable[i];
        const ImageResource_t eID = static_cast<ImageResource_t>(static_cast<Vok_Int>(i) - ciImageOffset);
        // Only entries that can be loaded (permanent, or still requested) are unloaded, and only
        // when the owning wrapper exists.
        if ((rkEntry.bPermanent || (rkEntry.iRequestCount != 0)) && rkManager.HasGfxWrap())
        {
            rkManager.GetGfxWrap().UnloadImg(eID);
        }
        if (rkEntry.iRequestCount != 0)
        {
            CGUITrace::Log("DEBUG: ",
                           "CGUIResourceManager::DeInit: RequestCount for non-permanent image with ID " + IDText(eID) +
                               " (path = '" + ((rkEntry.pkPath != nullptr) ? *rkEntry.pkPath : Vok_String("NULL")) +
                               "')" + " should be 0 but is " + Vok_String(static_cast<int>(rkEntry.iRequestCount)) +
                               ". Forgot to free the resource?\n",
                           "", "");
        }
        DeletePath(rkEntry.pkPath);
    }

    for (Vok_UInt i = 0; i < m_kaFontTable.GetQuantity(); ++i)
    {
        FontEntry_t& rkEntry = m_kaFontTable[i];
        const Vok_Int iID = static_cast<Vok_Int>(i) - ciFontOffset;
        if ((rkEntry.bPermanent || (rkEntry.iRequestCount != 0)) && HasFontWrapper())
        {
            rkManager.GetGfxWrap().UnloadFont(static_cast<FontResource_t>(iID));
        }
        if (rkEntry.iRequestCount != 0)
        {
            CGUITrace::Log("DEBUG: ",
                           "CGUIResourceManager::DeInit: RequestCount for non-permanent font with ID " + IDText(iID) +
                               " ('" + ((rkEntry.pkFontName != nullptr) ? *rkEntry.pkFontName : Vok_String("NULL")) +
                               "')" + " is not 0. Forgot to free the resource?\n",
                           "", "");
        }
        DeletePath(rkEntry.pkFontName);
        rkEntry.uiFontSize = 0;
        rkEntry.eFontStyle = 0;
        // Font entries return to the state Init gives them.
        rkEntry.bPermanent = true;
    }

    for (Vok_UInt i = 0; i < m_kaSoundTable.GetQuantity(); ++i)
    {
        SoundEntry_t& rkEntry = m_kaSoundTable[i];
        const SoundResource_t eID = static_cast<SoundResource_t>(static_cast<Vok_Int>(i) - ciSoundOffset);
        if ((rkEntry.bPermanent || (rkEntry.iRequestCount != 0)) && rkManager.HasSndWrap())
        {
            rkManager.GetSndWrap().UnloadSnd(eID);
        }
        if (rkEntry.iRequestCount != 0)
        {
            CGUITrace::Log("DEBUG: ",
                           "CGUIResourceManager::DeInit: RequestCount for non-permanent sound with ID " + IDText(eID) +
                               " (path = '" + ((rkEntry.pkPath != nullptr) ? *rkEntry.pkPath : Vok_String("NULL")) +
                               "')" + " is not 0. Forgot to free the resource?\n",
                           "", "");
        }
        DeletePath(rkEntry.pkPath);
    }

    for (Vok_UInt i = 0; i < m_kaGeneralResTable.GetQuantity(); ++i)
    {
        GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[i];
        const GeneralResource_t eID = static_cast<GeneralResource_t>(static_cast<Vok_Int>(i) - ciGeneralOffset);
        if ((rkEntry.bPermanent || (rkEntry.iRequestCount != 0)) && rkManager.HasGeneralResourceManager())
        {
            CGUIGeneralResourceManager& rkGeneral = rkManager.GetGeneralResourceManager();
            // The general-resource manager is asked only about indices it counts.
            if (i < rkGeneral.GetNOFResources())
            {
                rkGeneral.UnloadResource(eID);
            }
        }
        if (rkEntry.iRequestCount != 0)
        {
            CGUITrace::Log("DEBUG: ",
                           "CGUIResourceManager::DeInit: Request count for non-permanent general resource with ID " +
                               IDText(eID) + " (path = '" +
                               ((rkEntry.pkResourceFilePath != nullptr) ? *rkEntry.pkResourceFilePath
                                                                    : Vok_String("NULL")) +
                               "')" + " is not 0. Forgot to free the resource?\n",
                           "", "");
        }
        DeletePath(rkEntry.pkResourceFilePath);
    }

    // Deleted after every general entry has been unloaded through it.
    CGUIGeneralResourceManager::DeleteInstance();

    m_kaImageTable.SetQuantity(0, false);
    m_kaFontTable.SetQuantity(0, false);
    m_kaSoundTable.SetQuantity(0, false);
    m_kaGeneralResTable.SetQuantity(0, false);
}

// Owners' counts and validity

unsigned CGUIResourceManager::GetNOFImages() const
{
    // The graphics wrapper owns the count of image IDs. The table may be larger or smaller, so
    // validity needs both.
    return CGUIComponentManager::GetInstance().GetGfxWrap().GetNOFImages();
}

unsigned CGUIResourceManager::GetNOFFonts() const
{
    // Without a font wrapper, which owns the count of font IDs, the table's
    // own size stands for it.
    return HasFontWrapper() ? CGUIComponentManager::GetInstance().GetGfxWrap().GetNOFFonts()
                            : m_kaFontTable.GetQuantity();
}

unsigned CGUIResourceManager::GetNOFSounds() const
{
    return CGUIComponentManager::GetInstance().GetSndWrap().GetNOFSounds();
}

unsigned CGUIResourceManager::GetNOFGeneralResources() const
{
    return CGUIComponentManager::GetInstance().GetGeneralResourceManager().GetNOFResources();
}

bool CGUIResourceManager::IsValidImageIndex(Vok_UInt uiIndex) const
{
    // Example: a table of 50 entries and an owner count of 40 make index 45 invalid.
    return (uiIndex < m_kaImageTable.GetQuantity()) && (uiIndex < GetNOFImages());
}

bool CGUIResourceManager::IsValidFontIndex(Vok_UInt uiIndex) const
{
    return (uiIndex < m_kaFontTable.GetQuantity()) && (uiIndex < GetNOFFonts());
}

bool CGUIResourceManager::IsValidSoundIndex(Vok_UInt uiIndex) const
{
    return (uiIndex < m_kaSoundTable.GetQuantity()) && (uiIndex < GetNOFSounds());
}

bool CGUIResourceManager::IsValidGeneralResourceIndex(Vok_UInt uiIndex) const
{
    return (uiIndex < m_kaGeneralResTable.GetQuantity()) && (uiIndex < GetNOFGeneralResources());
}

bool CGUIResourceManager::IsDynamicImage(ImageResource_t eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    // Dynamic IDs lie beyond the fixed table part but inside the owner's count.
    return (uiIndex >= cuiNOFImageResources) && (uiIndex < GetNOFImages());
}

bool CGUIResourceManager::IsDynamicSound(SoundResource_t eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciSoundOffset);
    return (uiIndex >= cuiNOFSoundResources) && (uiIndex < GetNOFSounds());
}

bool CGUIResourceManager::IsDynamicGeneralResource(GeneralResource_t eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciGeneralOffset);
    return (uiIndex >= cuiNOFGeneralResources) && (uiIndex < GetNOFGeneralResources());
}

// Requests

void CGUIResourceManager::RequestImageResource(ImageResource_t eID)
{
    if (eID == DUMMY_IMAGE)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    if (!IsValidImageIndex(uiIndex))
    {
        LogError("CGUIResourceManager::RequestImageResource: Invalid image ID " + IDText(eID) + ".\n", __LINE__);
        return;
    }
    ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
    // Only the first request loads. The count still rises when there is no path, so each request
    // needs a matching free.
    if (rkEntry.iRequestCount == 0)
    {
        if (!HasPath(rkEntry.pkPath))
        {
            // A dynamic ID without a path is accepted without a message. Only fixed IDs log the
            // missing path.
            if (!IsDynamicImage(eID))
            {
                LogError("CGUIResourceManager::RequestImageResource: No path is set for image ID " + IDText(eID) +
                             ".\nCGUIResourceManager::RequestImageResource: Could not load image.\n",
                         __LINE__);
            }
        }
        else
        {
            CGUIComponentManager::GetInstance().GetGfxWrap().LoadImg(*rkEntry.pkPath, eID);
        }
    }
    ++rkEntry.iRequestCount;
}

void CGUIResourceManager::RequestFontResource(FontResource_t eID)
{
    if (eID == DUMMY_FONT)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if (!IsValidFontIndex(uiIndex))
    {
        LogError("CGUIResourceManager::RequestFontResource: Invalid font ID " + IDText(eID) + ".\n", __LINE__);
        return;
    }
    FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    // Fonts are loaded by ID through the graphics wrapper, with no path check here.
    if ((rkEntry.iRequestCount == 0) && HasFontWrapper())
    {
        CGUIComponentManager::GetInstance().GetGfxWrap().LoadFont(eID);
    }
    ++rkEntry.iRequestCount;
}

void CGUIResourceManager::RequestSoundResource(SoundResource_t eID)
{
    if (eID == DUMMY_SOUND)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciSoundOffset);
    if (!IsValidSoundIndex(uiIndex))
    {
        LogError("CGUIResourceManager::RequestSoundResource: Invalid sound ID.\n", __LINE__);
        return;
    }
    SoundEntry_t& rkEntry = m_kaSoundTable[uiIndex];
    if (rkEntry.iRequestCount == 0)
    {
        if (!HasPath(rkEntry.pkPath))
        {
            if (!IsDynamicSound(eID))
            {
                LogError("CGUIResourceManager::RequestSoundResource: No path is set for sound ID " + IDText(eID) +
                             ".\nCGUIResourceManager::RequestSoundResource: Could not load image.\n",
                         __LINE__);
            }
        }
        else
        {
            CSndWrap& rkSndWrap = CGUIComponentManager::GetInstance().GetSndWrap();
            // Any previous load of this ID is dropped before the registered path is loaded.
            rkSndWrap.UnloadSnd(eID);
            rkSndWrap.LoadSnd(*rkEntry.pkPath, eID, 0);
        }
    }
    ++rkEntry.iRequestCount;
}

void CGUIResourceManager::RequestGeneralResource(GeneralResource_t eID)
{
    if (eID == DUMMY_RESOURCE)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciGeneralOffset);
    if (!IsValidGeneralResourceIndex(uiIndex))
    {
        LogError("CGUIResourceManager::RequestGeneralResource: Invalid resource ID.\n", __LINE__);
        return;
    }
    GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[uiIndex];
    if (rkEntry.iRequestCount == 0)
    {
        if (!HasPath(rkEntry.pkResourceFilePath))
        {
            if (!IsDynamicGeneralResource(eID))
            {
                LogError("CGUIResourceManager::RequestGeneralResource: No path is set for resource ID " +
                             IDText(eID) + ". Could not load resource.\n",
                         __LINE__);
            }
        }
        else
        {
            CGUIGeneralResourceManager& rkGeneral = CGUIComponentManager::GetInstance().GetGeneralResourceManager();
            // As with sounds, the ID is unloaded before it is loaded from the registered path.
            rkGeneral.UnloadResource(eID);
            rkGeneral.LoadResource(*rkEntry.pkResourceFilePath, eID);
        }
    }
    ++rkEntry.iRequestCount;
}

// Frees

void CGUIResourceManager::FreeImageResource(ImageResource_t eID)
{
    if (eID == DUMMY_IMAGE)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    if (!IsValidImageIndex(uiIndex))
    {
        LogError("CGUIResourceManager::FreeImageResource: Invalid image ID " + IDText(eID) + ".\n", __LINE__);
        return;
    }
    ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
    // The count never goes below zero. An extra free on an entry already at zero reaches
    // UnloadImage again.
    if (rkEntry.iRequestCount > 0)
    {
        --rkEntry.iRequestCount;
    }
    // Permanence is decided in UnloadImage, unlike the other kinds' Free methods, which return
    // early for permanent entries.
    if (rkEntry.iRequestCount == 0)
    {
        UnloadImage(eID);
    }
}

void CGUIResourceManager::UnloadImage(ImageResource_t eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    if ((eID == DUMMY_IMAGE) || !IsValidImageIndex(uiIndex))
    {
        return;
    }
    ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
    // A permanent image stays loaded. Only non-permanent images are unloaded from the graphics
    // wrapper.
    if (!rkEntry.bPermanent)
    {
        CGUIComponentManager::GetInstance().GetGfxWrap().UnloadImg(eID);
    }
    // A dynamic entry gives its ID back, also when permanent (it then stays
    // loaded without a path).
    if ((uiIndex >= cuiNOFImageResources) && !m_bKeepDynamicImages)
    {
        DeletePath(rkEntry.pkPath);
    }
}

void CGUIResourceManager::FreeFontResource(FontResource_t eID)
{
    if (eID == DUMMY_FONT)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if (!IsValidFontIndex(uiIndex))
    {
        LogError("CGUIResourceManager::FreeFontResource: Invalid font ID " + IDText(eID) + ".\n", __LINE__);
        return;
    }
    FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    if (rkEntry.iRequestCount > 0)
    {
        --rkEntry.iRequestCount;
    }
    // Permanent fonts and fonts still requested keep their load and their registration.
    if ((rkEntry.iRequestCount != 0) || rkEntry.bPermanent)
    {
        return;
    }
    if (HasFontWrapper())
    {
        CGUIComponentManager::GetInstance().GetGfxWrap().UnloadFont(eID);
    }
    // A dynamic font gives up its name, size and style so that GetListEntryState sees the entry as
    // fresh.
    if ((uiIndex >= cuiNOFFontResources) && !m_bKeepDynamicFonts)
    {
        DeletePath(rkEntry.pkFontName);
        rkEntry.uiFontSize = 0;
        rkEntry.eFontStyle = 0;
    }
}

void CGUIResourceManager::FreeSoundResource(SoundResource_t eID)
{
    if (eID == DUMMY_SOUND)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciSoundOffset);
    if (!IsValidSoundIndex(uiIndex))
    {
        LogError("CGUIResourceManager::FreeSoundResource: Invalid sound ID " + IDText(eID) + ".\n", __LINE__);
        return;
    }
    SoundEntry_t& rkEntry = m_kaSoundTable[uiIndex];
    if (rkEntry.iRequestCount > 0)
    {
        --rkEntry.iRequestCount;
    }
    // Sound follows the font rule: only a non-permanent entry whose count reached zero is
    // unloaded.
    if ((rkEntry.iRequestCount != 0) || rkEntry.bPermanent)
    {
        return;
    }
    CGUIComponentManager::GetInstance().GetSndWrap().UnloadSnd(eID);
    if ((uiIndex >= cuiNOFSoundResources) && !m_bKeepDynamicSounds)
    {
        DeletePath(rkEntry.pkPath);
    }
}

void CGUIResourceManager::FreeGeneralResource(GeneralResource_t eID)
{
    if (eID == DUMMY_RESOURCE)
    {
        return;
    }
    const Vok_UInt uiIndex = IndexOf(eID, ciGeneralOffset);
    if (!IsValidGeneralResourceIndex(uiIndex))
    {
        LogError("CGUIResourceManager::FreeGeneralResource: Invalid general resource ID " + IDText(eID) + ".\n",
                 __LINE__);
        return;
    }
    GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[uiIndex];
    if (rkEntry.iRequestCount > 0)
    {
        --rkEntry.iRequestCount;
    }
    // General resources follow the same rule as sounds and fonts.
    if ((rkEntry.iRequestCount != 0) || rkEntry.bPermanent)
    {
        return;
    }
    CGUIComponentManager::GetInstance().GetGeneralResourceManager().UnloadResource(eID);
    if ((uiIndex >= cuiNOFGeneralResources) && !m_bKeepDynamicGeneralResources)
    {
        DeletePath(rkEntry.pkResourceFilePath);
    }
}

// Registration

bool CGUIResourceManager::StorePath(Vok_String*& rpkPath, const Vok_String& kPath, bool bDeleteReplaced)
{
    // With bDeleteReplaced false the old pointer is overwritten without being freed. The caller
    // must hold it elsewhere, as the list read's records do.
    if (bDeleteReplaced)
    {
        DeletePath(rpkPath);
    }
    // Null in every build when the heap cannot hold the string; a copy without
    // a buffer of a text that has one is a copy the heap could not hold.
    rpkPath = new (std::nothrow) Vok_String(kPath);
    return (rpkPath != nullptr) && ((kPath.GetArray() == nullptr) || (rpkPath->GetArray() != nullptr));
}

void CGUIResourceManager::RegisterImageResource(const Vok_String& kPath, ImageResource_t eID, bool bPermanent)
{
    StoreImageResource(kPath, eID, bPermanent, true);
}

// Dummy and invalid IDs report success, so a list read does not mistake them for a memory failure.
// The permanence flag is set even when the path copy failed.
bool CGUIResourceManager::StoreImageResource(const Vok_String& kPath, ImageResource_t eID, bool bPermanent,
                                             bool bDeleteReplaced)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    if ((eID == DUMMY_IMAGE) || !IsValidImageIndex(uiIndex))
    {
        return true;
    }
    ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
    const bool bStored = StorePath(rkEntry.pkPath, kPath, bDeleteReplaced);
    rkEntry.bPermanent = bPermanent;

    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    // Always unloaded. It is reloaded only when the new path is not empty and the entry is
    // currently requested.
    rkGfxWrap.UnloadImg(eID);
    if (!kPath.IsEmpty() && (rkEntry.iRequestCount > 0))
    {
        rkGfxWrap.LoadImg(kPath, eID);
    }
    return bStored;
}

// The entry gets the memory marker as its path, and the pixels load at once, whatever the request
// count.
void CGUIResourceManager::RegisterImageResource(void* pkMemory, const unsigned& uiWidth, const unsigned& uiHeight,
                                                const unsigned& eImageType, ImageResource_t eID, bool bPermanent)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciImageOffset);
    if ((eID == DUMMY_IMAGE) || !IsValidImageIndex(uiIndex))
    {
        return;
    }
    ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
    DeletePath(rkEntry.pkPath);
    rkEntry.pkPath = new (std::nothrow) Vok_String(cpcMemoryPath);
    rkEntry.bPermanent = bPermanent;

    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    rkGfxWrap.UnloadImg(eID);
    rkGfxWrap.LoadImg(pkMemory, uiWidth, uiHeight, eImageType, eID);
}

ImageResource_t CGUIResourceManager::RegisterDynamicImage(void* pkMemory, const unsigned& uiWidth,
                                                          const unsigned& uiHeight, const unsigned& eImageType,
                                                          bool bPermanent)
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    ImageResource_t eID = DUMMY_IMAGE;

    const Vok_UInt uiNOFImages = rkGfxWrap.GetNOFImages();
    if (uiNOFImages > cuiNOFImageResources)
    {
        const Vok_String kMemoryPath(cpcMemoryPath);
        for (Vok_UInt i = cuiNOFImageResources; (i < uiNOFImages) && (i < m_kaImageTable.GetQuantity()); ++i)
        {
            const ImageEntry_t& rkEntry = m_kaImageTable[i];
            // Reusable: no request and either no path or the memory marker. The search covers only
            // indices that both the table and the wrapper hold.
            if ((rkEntry.iRequestCount == 0) && ((rkEntry.pkPath == nullptr) || (*rkEntry.pkPath == kMemoryPath)))
            {
                eID = static_cast<ImageResource_t>(static_cast<Vok_Int>(i) - ciImageOffset);
                break;
            }
        }
    }

    if (eID == DUMMY_IMAGE)
    {
        // When nothing is free, both counts grow by ten. Example: with 40 images the counts become
        // 50 and the new ID takes index 40.
        const Vok_UInt uiNewCount = uiNOFImages + 10;
        const Vok_UInt uiOldTable = m_kaImageTable.GetQuantity();
        if (rkGfxWrap.SetNOFImages(uiNewCount) && m_kaImageTable.SetQuantity(uiNewCount, true))
        {
            // Entries are reset from the table's old size, which may differ from the wrapper's old
            // count.
            for (Vok_UInt i = uiOldTable; i < uiNewCount; ++i)
            {
                m_kaImageTable[i] = ImageEntry_t{nullptr, 0, false};
            }
            eID = static_cast<ImageResource_t>(static_cast<Vok_Int>(uiNOFImages) - ciImageOffset);
        }
    }

    if (eID != DUMMY_IMAGE)
    {
        RegisterImageResource(pkMemory, uiWidth, uiHeight, eImageType, eID, bPermanent);
    }
    // DUMMY_IMAGE tells the caller that no ID could be found or made.
    return eID;
}

// Passes new pixels for an ID already loaded. The table entry is not touched.
void CGUIResourceManager::RefreshImageResource(const ImageResource_t& eID, void* pkMemory)
{
    if ((eID == DUMMY_IMAGE) || !IsValidImageIndex(IndexOf(eID, ciImageOffset)))
    {
        return;
    }
    CGUIComponentManager::GetInstance().GetGfxWrap().RefreshImage(eID, pkMemory);
}

void CGUIResourceManager::RegisterFontResource(const Vok_String& kPath, FontResource_t eID, unsigned uiFontSize,
                                               FontStyle_t eFontStyle, bool bPermanent)
{
    StoreFontResource(kPath, eID, uiFontSize, eFontStyle, bPermanent, true);
}

bool CGUIResourceManager::StoreFontResource(const Vok_String& kPath, FontResource_t eID, unsigned uiFontSize,
                                            FontStyle_t eFontStyle, bool bPermanent, bool bDeleteReplaced)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if ((eID == DUMMY_FONT) || !IsValidFontIndex(uiIndex))
    {
        return true;
    }
    FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    const bool bWrapper = HasFontWrapper();
    // The old font is unloaded only if a name was stored for it before.
    if ((rkEntry.pkFontName != nullptr) && bWrapper)
    {
        CGUIComponentManager::GetInstance().GetGfxWrap().UnloadFont(eID);
    }
    const bool bStored = StorePath(rkEntry.pkFontName, kPath, bDeleteReplaced);
    rkEntry.uiFontSize = uiFontSize;
    rkEntry.eFontStyle = eFontStyle;
    rkEntry.bPermanent = bPermanent;
    if ((rkEntry.iRequestCount > 0) && bWrapper)
    {
        // Reloaded by ID after name, size and style are stored, so the wrapper sees the new
        // values.
        CGUIComponentManager::GetInstance().GetGfxWrap().LoadFont(eID);
    }
    return bStored;
}

void CGUIResourceManager::RegisterSoundResource(const Vok_String& kPath, SoundResource_t eID, bool bPermanent)
{
    StoreSoundResource(kPath, eID, bPermanent, true);
}

bool CGUIResourceManager::StoreSoundResource(const Vok_String& kPath, SoundResource_t eID, bool bPermanent,
                                             bool bDeleteReplaced)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciSoundOffset);
    if ((eID == DUMMY_SOUND) || !IsValidSoundIndex(uiIndex))
    {
        return true;
    }
    SoundEntry_t& rkEntry = m_kaSoundTable[uiIndex];
    const bool bStored = StorePath(rkEntry.pkPath, kPath, bDeleteReplaced);
    rkEntry.bPermanent = bPermanent;

    CSndWrap& rkSndWrap = CGUIComponentManager::GetInstance().GetSndWrap();
    rkSndWrap.UnloadSnd(eID);
    // The sound is reloaded only while the entry is requested.
    if (rkEntry.iRequestCount > 0)
    {
        rkSndWrap.LoadSnd(kPath, eID, 0);
    }
    return bStored;
}

void CGUIResourceManager::RegisterGeneralResource(const Vok_String& rkPath, GeneralResource_t eID, bool bPermanent)
{
    StoreGeneralResource(rkPath, eID, bPermanent, true);
}

bool CGUIResourceManager::StoreGeneralResource(const Vok_String& rkPath, GeneralResource_t eID, bool bPermanent,
                                               bool bDeleteReplaced)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciGeneralOffset);
    if ((eID == DUMMY_RESOURCE) || !IsValidGeneralResourceIndex(uiIndex))
    {
        return true;
    }
    GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[uiIndex];
    const bool bStored = StorePath(rkEntry.pkResourceFilePath, rkPath, bDeleteReplaced);
    rkEntry.bPermanent = bPermanent;

    CGUIGeneralResourceManager& rkGeneral = CGUIComponentManager::GetInstance().GetGeneralResourceManager();
    rkGeneral.UnloadResource(eID);
    bool bLoaded = true;
    if (rkEntry.iRequestCount > 0)
    {
        bLoaded = rkGeneral.LoadResource(rkPath, eID);
    }
    // A failed reload also returns false. ReadListEntry's caller turns that into an out-of-memory
    // end of the read.
    return bStored && bLoaded;
}

// Getters

unsigned CGUIResourceManager::GetFontSize(const FontResource_t& eID)
{
    // Only the table size is checked, not the wrapper's count. An entry without a name reports
    // size 0.
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if (uiIndex >= m_kaFontTable.GetQuantity())
    {
        LogError("CGUIResourceManager::GetFontSize: font ID " + IDText(eID) + " is out of range.\n", __LINE__);
        return 0;
    }
    const FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    return (rkEntry.pkFontName != nullptr) ? rkEntry.uiFontSize : 0;
}

Vok_String CGUIResourceManager::GetFontPath(const FontResource_t& eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if (uiIndex >= m_kaFontTable.GetQuantity())
    {
        LogError("CGUIResourceManager::GetFontPath: font ID " + IDText(eID) + " is out of range.\n", __LINE__);
        return Vok_String("");
    }
    const FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    return (rkEntry.pkFontName != nullptr) ? *rkEntry.pkFontName : Vok_String("");
}

CGUIResourceManager::FontStyle_t CGUIResourceManager::GetFontStyle(const FontResource_t& eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciFontOffset);
    if (uiIndex >= m_kaFontTable.GetQuantity())
    {
        LogError("CGUIResourceManager::GetFontStyle: font ID " + IDText(eID) + " is out of range.\n", __LINE__);
        return 0;
    }
    const FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
    return (rkEntry.pkFontName != nullptr) ? rkEntry.eFontStyle : 0;
}

Vok_String CGUIResourceManager::GetGeneralResourcePath(const GeneralResource_t& eID)
{
    const Vok_UInt uiIndex = IndexOf(eID, ciGeneralOffset);
    if (uiIndex >= m_kaGeneralResTable.GetQuantity())
    {
        LogError("CGUIResourceManager::GetGeneralResourcePath: resource ID " + IDText(eID) + " is out of range.\n",
                 __LINE__);
        return Vok_String("");
    }
    const GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[uiIndex];
    return (rkEntry.pkResourceFilePath != nullptr) ? *rkEntry.pkResourceFilePath : Vok_String("");
}

// Keep flags

void CGUIResourceManager::KeepDynamicImages(bool bKeep)
{
    if (m_bKeepDynamicImages == bKeep)
    {
        return;
    }
    m_bKeepDynamicImages = bKeep;
    // Turning the flag on changes nothing else. Turning it off drops the paths of unrequested
    // dynamic images at once, but does not unload them.
    if (bKeep)
    {
        return;
    }
    const Vok_UInt uiEnd = GetNOFImages();
    for (Vok_UInt i = cuiNOFImageResources; (i < uiEnd) && (i < m_kaImageTable.GetQuantity()); ++i)
    {
        ImageEntry_t& rkEntry = m_kaImageTable[i];
        if (rkEntry.iRequestCount == 0)
        {
            DeletePath(rkEntry.pkPath);
            // Unlike the other kinds, images also lose their permanence here.
            rkEntry.bPermanent = false;
        }
    }
}

void CGUIResourceManager::KeepDynamicSounds(bool bKeep)
{
    if (m_bKeepDynamicSounds == bKeep)
    {
        return;
    }
    m_bKeepDynamicSounds = bKeep;
    if (bKeep)
    {
        return;
    }
    const Vok_UInt uiEnd = GetNOFSounds();
    for (Vok_UInt i = cuiNOFSoundResources; (i < uiEnd) && (i < m_kaSoundTable.GetQuantity()); ++i)
    {
        if (m_kaSoundTable[i].iRequestCount == 0)
        {
            DeletePath(m_kaSoundTable[i].pkPath);
        }
    }
}

void CGUIResourceManager::KeepDynamicFonts(bool bKeep)
{
    if (m_bKeepDynamicFonts == bKeep)
    {
        return;
    }
    m_bKeepDynamicFonts = bKeep;
    if (bKeep)
    {
        return;
    }
    // Bounded by the table alone, since there may be no font wrapper to give a count.
    for (Vok_UInt i = cuiNOFFontResources; i < m_kaFontTable.GetQuantity(); ++i)
    {
        FontEntry_t& rkEntry = m_kaFontTable[i];
        if (rkEntry.iRequestCount == 0)
        {
            DeletePath(rkEntry.pkFontName);
            rkEntry.uiFontSize = 0;
            rkEntry.eFontStyle = 0;
        }
    }
}

void CGUIResourceManager::KeepDynamicGeneralResources(bool bKeep)
{
    if (m_bKeepDynamicGeneralResources == bKeep)
    {
        return;
    }
    m_bKeepDynamicGeneralResources = bKeep;
    if (bKeep)
    {
        return;
    }
    const Vok_UInt uiEnd = GetNOFGeneralResources();
    for (Vok_UInt i = cuiNOFGeneralResources; (i < uiEnd) && (i < m_kaGeneralResTable.GetQuantity()); ++i)
    {
        if (m_kaGeneralResTable[i].iRequestCount == 0)
        {
            DeletePath(m_kaGeneralResTable[i].pkResourceFilePath);
        }
    }
}

// Resource list files

namespace
{
// What differs between the four list files.
struct ListFileKind_t
{
    const char* pcFunction;
    const char* pcPrefix;
    const char* pcRootTag;
    const char* pcRootEndTag;
    const char* pcFirstIDTag;
    const char* pcCountTag;
    const char* pcNameEnd;
    const char* pcStreamingText;
    const char* pcOtherText;
    Vok_Int iOffset;
    bool bVersionIsStreamingError;
    bool bVersionUnsigned;
};

// Indexed by ResourceKind_t, so the order must be image, font, sound, general, matching KIND_IMAGE
// through KIND_GENERAL.
const ListFileKind_t cakListFileKinds[] = {
    {"CGUIResourceManager::RegisterImageResourcesFromFile: ", "images_", "Images", "/Images", "IDofFirstImage",
     "ImageCount", "'.\n", "Caught a streaming exception.", "Error while reading images from file.\n", ciImageOffset,
     true, false},
    {"CGUIResourceManager::RegisterFontResourcesFromFile: ", "fonts_", "Fonts", "/Fonts", "IDofFirstFont",
     "FontCount", "'\n", "Caught a streaming exception.", "Could not read font resources.\n", ciFontOffset, true,
     true},
    {"CGUIResourceManager::RegisterSoundResourcesFromFile: ", "sounds_", "Sounds", "/Sounds", "IDofFirstSound",
     "SoundCount", "'.\n", "Caught a streaming exception.", "Could not read sound resources.\n", ciSoundOffset, false,
     false},
    {"CGUIResourceManager::RegisterGeneralResourcesFromFile: ", "other_resources_", "GeneralResources",
     "/GeneralResources", "IDofFirstResource", "ResourceCount", "'.\n", "Caught a streaming exception. ",
     "Could not read general resources.\n", ciGeneralOffset, false, false},
};
} // namespace

Vok_String CGUIResourceManager::MakeListFileName(const Vok_String& rkPath, const char* pcPrefix) const
{
    // The reader's suffix is appended first and the kind prefix is put in front last. For path
    // "ui" with both flags set, the image list is "images_ui" followed by the suffix.
    Vok_String kName(rkPath);
    if (m_bPredictResourceFileExtension)
    {
        kName += CGUIStreamReader::GetInstance().GetFileSuffix();
    }
    if (m_bAddResourceFilePrefix)
    {
        kName = Vok_String(pcPrefix) + kName;
    }
    return kName;
}

bool CGUIResourceManager::RegisterImageResourcesFromFile(const Vok_String& rkPath)
{
    return RegisterResourcesFromFile(rkPath, KIND_IMAGE);
}

bool CGUIResourceManager::RegisterFontResourcesFromFile(const Vok_String& rkPath)
{
    return RegisterResourcesFromFile(rkPath, KIND_FONT);
}

bool CGUIResourceManager::RegisterSoundResourcesFromFile(const Vok_String& rkPath)
{
    return RegisterResourcesFromFile(rkPath, KIND_SOUND);
}

bool CGUIResourceManager::RegisterGeneralResourcesFromFile(const Vok_String& rkPath)
{
    return RegisterResourcesFromFile(rkPath, KIND_GENERAL);
}

namespace
{
// Grows a table to uiEnd entries, the new ones set to rkEmpty, together with
// its owner's count (fnGrowOwner): the table's new storage is made first and
// put in place only when the owner has grown as well, so that both grow or
// neither does and nothing made is kept.
template <typename Entry, typename GrowOwner>
CGUIResourceManager::ListGrowth_t GrowTableWithOwner(Vok_TArray<Entry>& rkTable, Vok_UInt uiEnd,
                                                     const Entry& rkEmpty, GrowOwner fnGrowOwner)
{
    const Vok_UInt uiOld = rkTable.GetQuantity();
    Entry* akGrown = nullptr;
    // A table that is already large enough is not replaced. Only its owner is asked to grow.
    if (uiOld < uiEnd)
    {
        akGrown = new (std::nothrow) Entry[uiEnd];
        if (akGrown == nullptr)
        {
            return CGUIResourceManager::LIST_GROWTH_NO_MEMORY;
        }
    }
    // The owner is grown only after the new storage exists. A refusal frees that storage and
    // leaves the table untouched.
    if (!fnGrowOwner())
    {
        delete[] akGrown;
        return CGUIResourceManager::LIST_GROWTH_REFUSED;
    }
    if (akGrown != nullptr)
    {
        for (Vok_UInt i = 0; i < uiOld; ++i)
        {
            akGrown[i] = rkTable[i];
        }
        for (Vok_UInt i = uiOld; i < uiEnd; ++i)
        {
            akGrown[i] = rkEmpty;
        }
        rkTable.AssignBuffer(akGrown, uiEnd);
    }
    return CGUIResourceManager::LIST_GROWTH_DONE;
}
} // namespace

CGUIResourceManager::ListGrowth_t CGUIResourceManager::GrowForList(ResourceKind_t eKind, Vok_UInt uiEnd)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    switch (eKind)
    {
    case KIND_IMAGE:
        // An owner that already counts enough IDs is not resized.
        if (GetNOFImages() >= uiEnd)
        {
            return LIST_GROWTH_DONE;
        }
        // A refusal by the graphics or sound wrapper lets the read go on. IDs beyond the owner's
        // count then fail IsValid…Index and are skipped as invalid.
        return GrowTableWithOwner(m_kaImageTable, uiEnd, ImageEntry_t{nullptr, 0, false},
                                  [&rkManager, uiEnd] { return rkManager.GetGfxWrap().SetNOFImages(uiEnd); });
    case KIND_FONT:
        // Without a font wrapper the table itself is the count of font IDs.
        return GrowTableWithOwner(m_kaFontTable, uiEnd, FontEntry_t{nullptr, 0, 0, 0, false},
                                  [this, &rkManager, uiEnd] {
                                      // The owner is asked to grow only when a font wrapper exists
                                      // and its count is too small. Without a wrapper the growth
                                      // always succeeds.
                                      return !HasFontWrapper() || (GetNOFFonts() >= uiEnd) ||
                                             rkManager.GetGfxWrap().SetNOFFonts(uiEnd);
                                  });
    case KIND_SOUND:
        if (GetNOFSounds() >= uiEnd)
        {
            return LIST_GROWTH_DONE;
        }
        return GrowTableWithOwner(m_kaSoundTable, uiEnd, SoundEntry_t{nullptr, 0, false},
                                  [&rkManager, uiEnd] { return rkManager.GetSndWrap().SetNOFSounds(uiEnd); });
    case KIND_GENERAL:
    {
        if (GetNOFGeneralResources() >= uiEnd)
        {
            return LIST_GROWTH_DONE;
        }
        // The general resource manager always grows when it has the memory.
        const ListGrowth_t eGrowth = GrowTableWithOwner(
            m_kaGeneralResTable, uiEnd, GeneralResourceEntry_t{nullptr, 0, false},
            [&rkManager, uiEnd] { return rkManager.GetGeneralResourceManager().SetNOFResources(uiEnd); });
        return (eGrowth == LIST_GROWTH_REFUSED) ? LIST_GROWTH_NO_MEMORY : eGrowth;
    }
    }
    return LIST_GROWTH_REFUSED;
}

namespace
{
// A decoded text always has a buffer (an empty one its terminator), and so has
// its platform path: none means the heap could not hold it, which ends the read
// as the XML reader's ReadString ends it.
void CheckListPath(const Vok_String& rkPath)
{
    // Turning a missing buffer into an out-of-memory streaming exception makes the list read take
    // back what it registered.
    if (rkPath.GetArray() == nullptr)
    {
        CGUIStreamingException kException("", CGUIStreamReader::GetInstance().GetCurLine(), "", "");
        kException.SetOutOfMemory(true);
        throw kException;
    }
}
} // namespace

bool CGUIResourceManager::ReadListEntry(ResourceKind_t eKind, Vok_Int iID, const Vok_String& rkListFileName)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIFileSysWrap& rkFileSys = CGUIFileSysWrap::GetInstance();
    // The paths an entry replaces stay with the list read's records.
    const bool bDeleteReplaced = false;

    switch (eKind)
    {
    case KIND_IMAGE:
    {
        rkReader.DeleteCommentTag("Image");
        // The fields are read in the file's fixed order. The path is checked before any further
        // field is read.
        const Vok_String kPath = rkFileSys.MakePlatformPath(rkReader.ReadString("ImagePath"));
        CheckListPath(kPath);
        const bool bPermanent = rkReader.ReadBool("Permanent");
        rkReader.ReadString("Comment");
        rkReader.DeleteCommentTag("/Image");
        return StoreImageResource(kPath, static_cast<ImageResource_t>(iID), bPermanent, bDeleteReplaced);
    }
    case KIND_FONT:
    {
        rkReader.DeleteCommentTag("Font");
        const Vok_String kPath = rkFileSys.MakePlatformPath(rkReader.ReadString("FontPath"));
        CheckListPath(kPath);
        const Vok_Int iSize = rkReader.ReadInt("FontSize");
        const Vok_Int iStyle = rkReader.ReadInt("FontStyle");
        const bool bPermanent = rkReader.ReadBool("Permanent");
        rkReader.ReadString("Comment");
        rkReader.DeleteCommentTag("/Font");
        // The dummy font's fields are still read, so the reader stays at the next entry.
        if (iID == DUMMY_FONT)
        {
            return true;
        }
        // An empty font path is only warned about. The entry is still stored.
        if (kPath.IsEmpty())
        {
            CGUITrace::Log("WARNING: ",
                           "CGUIResourceManager::RegisterFontResourcesFromFile " + rkListFileName +
                               ": Could not register font " + IDText(iID) + ". Uninitialized font path.\n",
                           "", "");
        }
        // Only the style's low byte is kept.
        return StoreFontResource(kPath, static_cast<FontResource_t>(iID), static_cast<unsigned>(iSize),
                                 static_cast<FontStyle_t>(iStyle & 0xFF), bPermanent, bDeleteReplaced);
    }
    case KIND_SOUND:
    {
        rkReader.DeleteCommentTag("Sound");
        const Vok_String kPath = rkFileSys.MakePlatformPath(rkReader.ReadString("SoundPath"));
        CheckListPath(kPath);
        const bool bPermanent = rkReader.ReadBool("Permanent");
        rkReader.ReadString("Comment");
        rkReader.DeleteCommentTag("/Sound");
        return StoreSoundResource(kPath, static_cast<SoundResource_t>(iID), bPermanent, bDeleteReplaced);
    }
    case KIND_GENERAL:
    {
        rkReader.DeleteCommentTag("Resource");
        const Vok_String kPath = rkFileSys.MakePlatformPath(rkReader.ReadString("ResourcePath"));
        CheckListPath(kPath);
        const bool bPermanent = rkReader.ReadBool("Permanent");
        rkReader.ReadString("Comment");
        rkReader.DeleteCommentTag("/Resource");
        return StoreGeneralResource(kPath, static_cast<GeneralResource_t>(iID), bPermanent, bDeleteReplaced);
    }
    }
    return true;
}

bool CGUIResourceManager::IsListIndexRegistered(ResourceKind_t eKind, Vok_UInt uiIndex) const
{
    // True exactly when a Store… call for this index would reach the table, that is, when the read
    // may have changed the entry.
    const Vok_Int iID = static_cast<Vok_Int>(uiIndex) - cakListFileKinds[eKind].iOffset;
    switch (eKind)
    {
    case KIND_IMAGE:
        return (iID != DUMMY_IMAGE) && IsValidImageIndex(uiIndex);
    case KIND_FONT:
        return (iID != DUMMY_FONT) && IsValidFontIndex(uiIndex);
    case KIND_SOUND:
        return (iID != DUMMY_SOUND) && IsValidSoundIndex(uiIndex);
    case KIND_GENERAL:
        return (iID != DUMMY_RESOURCE) && IsValidGeneralResourceIndex(uiIndex);
    }
    return false;
}

// Records the entry's current path pointer, not a copy. The return value tells whether the entry
// differs from a fresh one and so must be kept aside.
bool CGUIResourceManager::GetListEntryState(ResourceKind_t eKind, Vok_UInt uiIndex, ListEntryState_t& rkState) const
{
    rkState = ListEntryState_t{uiIndex, nullptr, 0, 0, false};
    switch (eKind)
    {
    case KIND_IMAGE:
        if (uiIndex < m_kaImageTable.GetQuantity())
        {
            rkState.pkPath = m_kaImageTable[uiIndex].pkPath;
            rkState.bPermanent = m_kaImageTable[uiIndex].bPermanent;
        }
        return (rkState.pkPath != nullptr) || rkState.bPermanent;
    case KIND_FONT:
    {
        // Init makes the built-in font entries permanent, a list's growth
        // makes the further ones not permanent.
        const bool bMadePermanent = (uiIndex < cuiNOFFontResources);
        rkState.bPermanent = bMadePermanent;
        if (uiIndex < m_kaFontTable.GetQuantity())
        {
            const FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
            rkState.pkPath = rkEntry.pkFontName;
            rkState.uiFontSize = rkEntry.uiFontSize;
            rkState.eFontStyle = rkEntry.eFontStyle;
            rkState.bPermanent = rkEntry.bPermanent;
        }
        // Example: a fixed font with no name, size 0, style 0 and permanent holds nothing to keep,
        // so the method returns false.
        return (rkState.pkPath != nullptr) || (rkState.uiFontSize != 0) || (rkState.eFontStyle != 0) ||
               (rkState.bPermanent != bMadePermanent);
    }
    case KIND_SOUND:
        if (uiIndex < m_kaSoundTable.GetQuantity())
        {
            rkState.pkPath = m_kaSoundTable[uiIndex].pkPath;
            rkState.bPermanent = m_kaSoundTable[uiIndex].bPermanent;
        }
        return (rkState.pkPath != nullptr) || rkState.bPermanent;
    case KIND_GENERAL:
        if (uiIndex < m_kaGeneralResTable.GetQuantity())
        {
            rkState.pkPath = m_kaGeneralResTable[uiIndex].pkResourceFilePath;
            rkState.bPermanent = m_kaGeneralResTable[uiIndex].bPermanent;
        }
        return (rkState.pkPath != nullptr) || rkState.bPermanent;
    }
    return false;
}

// The path the read stored is freed and the recorded pointer goes back into the table, which owns
// it again. uiIndex must lie inside the table, as IsListIndexRegistered ensures for each caller.
void CGUIResourceManager::RestoreListEntry(ResourceKind_t eKind, const ListEntryState_t& rkState)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    const Vok_UInt uiIndex = rkState.uiIndex;
    const Vok_Int iID = static_cast<Vok_Int>(uiIndex) - cakListFileKinds[eKind].iOffset;
    switch (eKind)
    {
    case KIND_IMAGE:
    {
        ImageEntry_t& rkEntry = m_kaImageTable[uiIndex];
        const ImageResource_t eID = static_cast<ImageResource_t>(iID);
        DeletePath(rkEntry.pkPath);
        rkEntry.pkPath = rkState.pkPath;
        rkEntry.bPermanent = rkState.bPermanent;
        CGfxWrap& rkGfxWrap = rkManager.GetGfxWrap();
        rkGfxWrap.UnloadImg(eID);
        // Pixels made from memory cannot be made again: their entry comes back
        // without its image.
        if (HasPath(rkEntry.pkPath) && (rkEntry.iRequestCount > 0) && (*rkEntry.pkPath != Vok_String(cpcMemoryPath)))
        {
            rkGfxWrap.LoadImg(*rkEntry.pkPath, eID);
        }
        break;
    }
    case KIND_FONT:
    {
        FontEntry_t& rkEntry = m_kaFontTable[uiIndex];
        const FontResource_t eID = static_cast<FontResource_t>(iID);
        const bool bWrapper = HasFontWrapper();
        // The font loaded from the read's entry is unloaded before that entry is replaced.
        if ((rkEntry.pkFontName != nullptr) && bWrapper)
        {
            rkManager.GetGfxWrap().UnloadFont(eID);
        }
        DeletePath(rkEntry.pkFontName);
        rkEntry.pkFontName = rkState.pkPath;
        rkEntry.uiFontSize = rkState.uiFontSize;
        rkEntry.eFontStyle = rkState.eFontStyle;
        rkEntry.bPermanent = rkState.bPermanent;
        if ((rkEntry.iRequestCount > 0) && bWrapper)
        {
            rkManager.GetGfxWrap().LoadFont(eID);
        }
        break;
    }
    case KIND_SOUND:
    {
        SoundEntry_t& rkEntry = m_kaSoundTable[uiIndex];
        const SoundResource_t eID = static_cast<SoundResource_t>(iID);
        DeletePath(rkEntry.pkPath);
        rkEntry.pkPath = rkState.pkPath;
        rkEntry.bPermanent = rkState.bPermanent;
        CSndWrap& rkSndWrap = rkManager.GetSndWrap();
        rkSndWrap.UnloadSnd(eID);
        if (HasPath(rkEntry.pkPath) && (rkEntry.iRequestCount > 0))
        {
            rkSndWrap.LoadSnd(*rkEntry.pkPath, eID, 0);
        }
        break;
    }
    case KIND_GENERAL:
    {
        GeneralResourceEntry_t& rkEntry = m_kaGeneralResTable[uiIndex];
        const GeneralResource_t eID = static_cast<GeneralResource_t>(iID);
        DeletePath(rkEntry.pkResourceFilePath);
        rkEntry.pkResourceFilePath = rkState.pkPath;
        rkEntry.bPermanent = rkState.bPermanent;
        CGUIGeneralResourceManager& rkGeneral = rkManager.GetGeneralResourceManager();
        rkGeneral.UnloadResource(eID);
        if (HasPath(rkEntry.pkResourceFilePath) && (rkEntry.iRequestCount > 0))
        {
            rkGeneral.LoadResource(*rkEntry.pkResourceFilePath, eID);
        }
        break;
    }
    }
}

// Returns true whenever it returns at all, because streaming errors are logged and swallowed.
// Other exceptions, such as a missing file or an image or font version error, propagate after
// cleanup.
bool CGUIResourceManager::RegisterResourcesFromFile(const Vok_String& rkPath, ResourceKind_t eKind)
{
    const ListFileKind_t& rkKind = cakListFileKinds[eKind];
    const Vok_String kFunction(rkKind.pcFunction);
    const Vok_String kName = MakeListFileName(rkPath, rkKind.pcPrefix);

    CGUITrace::Log("DEBUG: ", kFunction + "Opening file '" + kName + rkKind.pcNameEnd, "", "");

    CGUIResourceFileHandler& rkFileHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = rkFileHandler.Open(kName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    CGUIStreamReader* pkReader = nullptr;
    // The entries of the list's IDs that held something before the read, in
    // the order of their indices, and the indices the read has registered.
    Vok_TArray<ListEntryState_t> akReplaced;
    int64_t lRegisteredFirst = 0;
    int64_t lRegisteredEnd = 0;
    int64_t lIndex = 0;
    try
    {
        if (pkFile == nullptr)
        {
            LogError(kFunction + "Could not load file '" + kName + rkKind.pcNameEnd, __LINE__);
            throw CGUIException();
        }

        pkReader = &CGUIStreamReader::GetInstance();
        pkReader->SetStreamingFile(pkFile);
        pkReader->DeleteCommentTag(rkKind.pcRootTag);
        const Vok_Int iVersion = pkReader->ReadStreamingFileHeader();
        if (iVersion != 1)
        {
            const Vok_String kVersion = rkKind.bVersionUnsigned ? Vok_String(static_cast<unsigned>(iVersion))
                                                                : Vok_String(static_cast<int>(iVersion));
            LogError(kFunction + "Invalid file version " + kVersion + ".\n", __LINE__);
            if (rkKind.bVersionIsStreamingError)
            {
                throw CGUIStreamingException(kName, pkReader->GetCurLine(), "", "");
            }
            throw CGUIException();
        }

        const Vok_Int iFirstID = pkReader->ReadInt(rkKind.pcFirstIDTag);
        const Vok_Int iCount = pkReader->ReadInt(rkKind.pcCountTag);

        // Every entry takes bytes of the file, so a count above the bytes that
        // remain, or one that names absurdly many IDs, is a damaged file; it is
        // refused before anything grows.
        const int64_t lFirstIndex = static_cast<int64_t>(iFirstID) + rkKind.iOffset;
        const int64_t lEnd = lFirstIndex + iCount;
        if ((iCount < 0) || (static_cast<int64_t>(iCount) > static_cast<int64_t>(pkFile->GetRemainingBytes())) ||
            (lEnd > clMaxListEnd))
        {
            throw CGUIStreamingException(kName, pkReader->GetCurLine(), rkKind.pcCountTag,
                                         Vok_String(static_cast<int>(iCount)));
        }

        // The entries the list replaces are kept aside until the read ends,
        // so that a read the heap cannot finish can put them back. Their
        // records are a table of the read as well: when the heap cannot hold
        // them, the read ends before anything changes.
        const int64_t lKeptFirst = (lFirstIndex > 0) ? lFirstIndex : 0;
        Vok_UInt uiReplaced = 0;
        ListEntryState_t kState;
        // The first pass only counts, so the records array is allocated once at its exact size.
        for (int64_t lKept = lKeptFirst; lKept < lEnd; ++lKept)
        {
            if (GetListEntryState(eKind, static_cast<Vok_UInt>(lKept), kState))
            {
                ++uiReplaced;
            }
        }
        if ((uiReplaced > 0) && !akReplaced.SetQuantity(uiReplaced, false))
        {
            LogError(kFunction + "Could not keep the " + Vok_String(static_cast<unsigned>(uiReplaced)) +
                         " entries the list replaces.\n",
                     __LINE__);
            throw CGUIStreamingException(kName, pkReader->GetCurLine(), rkKind.pcCountTag,
                                         Vok_String(static_cast<int>(iCount)));
        }
        Vok_UInt uiRecord = 0;
        // The second pass fills records in ascending index order, which TakeBackListRead relies
        // on.
        for (int64_t lKept = lKeptFirst; (lKept < lEnd) && (uiRecord < uiReplaced); ++lKept)
        {
            if (GetListEntryState(eKind, static_cast<Vok_UInt>(lKept), kState))
            {
                akReplaced[uiRecord++] = kState;
            }
        }

        // Tables the heap cannot hold end the read before anything is
        // registered: the lists stay as they were. An owner whose count is
        // fixed keeps it, and the entries beyond it are ignored.
        if ((lEnd > 0) && (GrowForList(eKind, static_cast<Vok_UInt>(lEnd)) == LIST_GROWTH_NO_MEMORY))
        {
            LogError(kFunction + "Could not grow the tables to " + Vok_String(static_cast<int>(lEnd)) + " entries.\n",
                     __LINE__);
            throw CGUIStreamingException(kName, pkReader->GetCurLine(), rkKind.pcCountTag,
                                         Vok_String(static_cast<int>(iCount)));
        }
        lRegisteredFirst = lFirstIndex;
        lRegisteredEnd = lFirstIndex;
        for (lIndex = lFirstIndex; lIndex < lEnd; ++lIndex)
        {
            const bool bStored = ReadListEntry(eKind, static_cast<Vok_Int>(lIndex - rkKind.iOffset), kName);
            // Advanced before the check, so that an entry whose store failed is also taken back.
            lRegisteredEnd = lIndex + 1;
            if (!bStored)
            {
                CGUIStreamingException kException(kName, pkReader->GetCurLine(), "", "");
                kException.SetOutOfMemory(true);
                throw kException;
            }
        }
        pkReader->DeleteCommentTag(rkKind.pcRootEndTag);
    }
    catch (CGUIStreamingException& rkException)
    {
        // A read the heap could not finish gives back what it registered,
        // and so the heap; one that failed on the file keeps it.
        if (rkException.IsOutOfMemory())
        {
            // Entries outside the registered range stay with the table. Records of the replaced
            // entries go back into their slots.
            TakeBackListRead(eKind, lRegisteredFirst, lRegisteredEnd, akReplaced);
            LogError(kFunction + "Not enough memory for the entry of ID " +
                         IDText(static_cast<Vok_Int>(lIndex - rkKind.iOffset)) +
                         "; the entries of this read are taken back.\n",
                     __LINE__);
        }
        else
        {
            // A file error keeps what was registered and frees only the records those entries
            // replaced.
            KeepListRead(eKind, lRegisteredFirst, lRegisteredEnd, akReplaced);
        }
        rkException.SetStreamingFilePath(kName);
        LogError(kFunction + rkKind.pcStreamingText + rkException.Report() + "\n", __LINE__);
    }
    catch (...)
    {
        KeepListRead(eKind, lRegisteredFirst, lRegisteredEnd, akReplaced);
        if (pkReader != nullptr)
        {
            pkReader->ResetStreamingFile();
        }
        rkFileHandler.Close(pkFile);
        LogError(kFunction + rkKind.pcOtherText, __LINE__);
        throw;
    }

    // After a handled streaming exception the records are already settled and empty, so this call
    // only matters when the read succeeds.
    KeepListRead(eKind, lRegisteredFirst, lRegisteredEnd, akReplaced);
    if (pkReader != nullptr)
    {
        pkReader->ResetStreamingFile();
    }
    rkFileHandler.Close(pkFile);
    return true;
}

// Records inside the read range whose index was registered are no longer held by the table,
// because Store… replaced them without freeing, so they are freed here. Example: a list over
// indices 5 to 9 that stops on a file error after index 6 has lEnd 7, so a record for index 7 is
// not freed, since the table still holds it.
void CGUIResourceManager::KeepListRead(ResourceKind_t eKind, int64_t lFirst, int64_t lEnd,
                                       Vok_TArray<ListEntryState_t>& rakReplaced)
{
    for (Vok_UInt i = 0; i < rakReplaced.GetQuantity(); ++i)
    {
        const ListEntryState_t& rkState = rakReplaced[i];
        if ((static_cast<int64_t>(rkState.uiIndex) >= lFirst) && (static_cast<int64_t>(rkState.uiIndex) < lEnd) &&
            IsListIndexRegistered(eKind, rkState.uiIndex))
        {
            delete rkState.pkPath;
        }
    }
    rakReplaced.SetQuantity(0, false);
}

// Walks the indices in order, alongside the ascending records. Recorded entries are restored and
// other registered ones are reset. Records of indices that were not registered are dropped from
// the array without being freed.
void CGUIResourceManager::TakeBackListRead(ResourceKind_t eKind, int64_t lFirst, int64_t lEnd,
                                           Vok_TArray<ListEntryState_t>& rakReplaced)
{
    Vok_UInt uiRecord = 0;
    for (int64_t lTaken = (lFirst > 0) ? lFirst : 0; lTaken < lEnd; ++lTaken)
    {
        const Vok_UInt uiIndex = static_cast<Vok_UInt>(lTaken);
        while ((uiRecord < rakReplaced.GetQuantity()) && (rakReplaced[uiRecord].uiIndex < uiIndex))
        {
            ++uiRecord;
        }
        if (!IsListIndexRegistered(eKind, uiIndex))
        {
            continue;
        }
        if ((uiRecord < rakReplaced.GetQuantity()) && (rakReplaced[uiRecord].uiIndex == uiIndex))
        {
            RestoreListEntry(eKind, rakReplaced[uiRecord]);
        }
        else
        {
            // An entry as its table made it.
            RestoreListEntry(eKind, ListEntryState_t{uiIndex, nullptr, 0, 0,
                                                     (eKind == KIND_FONT) && (uiIndex < cuiNOFFontResources)});
        }
    }
    rakReplaced.SetQuantity(0, false);
}
