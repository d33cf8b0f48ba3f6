/*
 * Draws and measures text with FreeType through its cache manager, which opens faces on demand via
 * FaceRequester, alongside a charmap cache and a small-bitmap glyph cache. SetFont resolves a font
 * ID to the ID whose face it shares, sets the pixel size, and stores the face's metrics in static
 * members. Text, RequiredSpace and GetGlyphMetrics rely on those members. They walk the string,
 * looking up indices, kerning and advances first in the per-font CFntGlyphCache, and draw each
 * glyph through the graphics wrapper. Every call that reaches FreeType runs inside a COperation,
 * whose outermost end discards the current face and cached glyph data if the heap refused an
 * allocation meanwhile.
 */
#include "FntWrapFreeType.h"

#include "FreeTypeEnv.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIImageData.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"
#include "Vok_String.h"

#include <cfloat>
#include <cstdint>
#include <new>

static const char* const cpcSourceFile = "framework/Source/Platform/general/FntWrapFreeType";

// FreeType's error codes the wrapper tells apart.
static const FT_Error ciErrUnknownFileFormat = 0x02;
static const FT_Error ciErrOutOfMemory = 0x40;
// FreeType's FT_LOAD_NO_BITMAP: glyphs are rendered from their outlines.
static const FT_Int32 ciGlyphLoadFlags = 8;

// Adding this to a font ID gives its table slot, so FNT_START_TAG + 1 maps to slot 0.
static const Vok_Int ciFontOffset = -(FNT_START_TAG + 1);

FTC_SBitCache CFntWrapFreeType::ms_kFTGlyphBitmapCache = nullptr;
// The scaler starts with pixel set to 1, so the width and height that SetFont puts in are pixel
// sizes.
FTC_ScalerRec CFntWrapFreeType::ms_kCurFTFontAttributes = {nullptr, 0, 0, 1, 0, 0};
FT_Size CFntWrapFreeType::ms_kCurFTFont = nullptr;
bool CFntWrapFreeType::ms_bCurFontLoaded = false;
Vok_UInt CFntWrapFreeType::ms_uiIndexOfUnicodeCharmap = 0;
Vok_Int CFntWrapFreeType::ms_iAscender = 0;
Vok_Int CFntWrapFreeType::ms_iDescender = 0;
Vok_Int CFntWrapFreeType::ms_iInternalLeading = 0;

namespace
{

// Face IDs of the cache are font IDs.
FTC_FaceID FaceIDOf(FontResource_t eFontID)
{
    return reinterpret_cast<FTC_FaceID>(static_cast<intptr_t>(eFontID));
}

FontResource_t FontIDOf(FTC_FaceID pkFaceID)
{
    return static_cast<FontResource_t>(reinterpret_cast<intptr_t>(pkFaceID));
}

Vok_String IDText(Vok_Int iID)
{
    return Vok_String(static_cast<int>(iID));
}

void LogError(const Vok_String& kMessage, int iLine)
{
    CGUITrace::Log("ERROR: ", kMessage, cpcSourceFile, Vok_String(iLine));
}

CGUIResourceManager& ResourceManager()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

} // namespace

// An operation of the wrapper that reaches FreeType: drawing or measuring,
// a glyph's metrics, selecting a font and looking up its size. From the
// start of the outermost one, FreeType gets no memory once the heap has
// refused an allocation (FreeTypeHeapWatch_t), and the operation fails as on
// an error of FreeType. A refusal may still have left its mark: FreeType's
// glyph cache keeps a glyph whose loading ran out of memory as an empty one,
// its charmap cache gives glyph index 0 for a character it could not look
// up, and the face's own objects may be left half made (a later glyph load
// can crash on them). So the end of such an operation has the current face,
// and all that was cached from it, made afresh on its next use.
class CFntWrapFreeType::COperation
{
public:
    // Nested operations share one depth counter. Only the outermost records the failed-allocation
    // count it later compares against.
    explicit COperation(CFntWrapFreeType& rkWrap) : m_rkWrap(rkWrap)
    {
        if (m_rkWrap.m_kHeapWatch.uiDepth++ == 0)
        {
            m_rkWrap.m_kHeapWatch.tFailedAllocsAtStart = Vok_GetFailedAllocs();
        }
    }
    ~COperation()
    {
        // Only the end of the outermost operation acts, so state an inner call has set up is not
        // torn down under the outer one.
        if ((--m_rkWrap.m_kHeapWatch.uiDepth == 0) && m_rkWrap.HeapRefused())
        {
            m_rkWrap.ForgetAfterRefusal();
        }
    }

private:
    COperation(const COperation&);
    COperation& operator=(const COperation&);

    CFntWrapFreeType& m_rkWrap;
};

bool CFntWrapFreeType::HeapRefused() const
{
    // Any change in the count from Vok_GetFailedAllocs since the outermost operation began counts
    // as a refusal.
    return Vok_GetFailedAllocs() != m_kHeapWatch.tFailedAllocsAtStart;
}

void CFntWrapFreeType::ForgetAfterRefusal()
{
    if ((m_pkFTCManager != nullptr) && (ms_kCurFTFontAttributes.face_id != nullptr))
    {
        // Dropping the face from the cache manager makes FaceRequester build it afresh on the next
        // lookup.
        FTC_Manager_RemoveFaceID(m_pkFTCManager, ms_kCurFTFontAttributes.face_id);
    }
    ClearGlyphCaches(false);
    for (Vok_UInt i = 0; i < m_kReferencedFonts.GetQuantity(); ++i)
    {
        // -1 marks the whitespace advance as unknown, so the next space is measured by FreeType
        // again.
        m_kReferencedFonts[i].iWhitespaceXAdvance = -1;
    }
    // A font whose size could not be looked up is not kept as the current
    // one, so that selecting it again looks it up again.
    if (!ms_bCurFontLoaded)
    {
        ResetCurrentFont();
    }
}

bool CFntWrapFreeType::CreateInstance(const unsigned int& uiCacheSize, const unsigned int& uiMaxNumFaces,
                                      const unsigned int& uiMaxNumSizeObjects)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Only one font wrapper may exist. A second call fails without building anything.
    if (rkManager.HasFntWrap())
    {
        return false;
    }
    // FreeType goes on without a driver whose module it could not add.
    const size_t tFailed = Vok_GetFailedAllocs();
    // The failed-allocation count from before construction goes to KeptWhole along with the new
    // wrapper. A constructor failure throws CGUIException, which std::nothrow does not suppress,
    // so the exception leaves this call.
    rkManager.SetFntWrap(CGUIComponentManager::KeptWhole(
        new (std::nothrow) CFntWrapFreeType(uiCacheSize, uiMaxNumFaces, uiMaxNumSizeObjects), tFailed));
    // Reports whether the manager holds a font wrapper afterwards.
    return rkManager.HasFntWrap();
}

CFntWrapFreeType::CFntWrapFreeType(const unsigned int& uiCacheSize, const unsigned int& uiMaxNumFaces,
                                   const unsigned int& uiMaxNumSizeObjects)
    : CFntWrap(),
      m_uiCacheSize(uiCacheSize),
      m_uiMaxNumFaces(uiMaxNumFaces),
      m_uiMaxNumSizeObjects(uiMaxNumSizeObjects),
      m_pkFreeTypeLibrary(nullptr),
      m_bUseCache(false),
      m_pkFTCManager(nullptr),
      m_pkFTMapChache(nullptr),
      m_kReferencedFonts(),
      m_hFreetypeMemoryManager(nullptr),
      m_kGlyphCaches(),
      m_kHeapWatch{0, 0, true}
{
    // Clearing the static current-font state first keeps a leftover from an earlier wrapper from
    // being used.
    ResetCurrentFont();
    ms_kFTGlyphBitmapCache = nullptr;

    // FreeType allocates through the CFreeTypeEnv functions, which get m_kHeapWatch, the record
    // COperation keeps, as their user data.
    m_hFreetypeMemoryManager = new (std::nothrow) FT_MemoryRec_;
    if (m_hFreetypeMemoryManager != nullptr)
    {
        m_hFreetypeMemoryManager->user = &m_kHeapWatch;
        m_hFreetypeMemoryManager->alloc = &CFreeTypeEnv::FreeType_AllocFunc;
        m_hFreetypeMemoryManager->free = &CFreeTypeEnv::FreeType_FreeFunc;
        m_hFreetypeMemoryManager->realloc = &CFreeTypeEnv::FreeType_ReAllocFunc;
    }
    // Each failed step releases what was made so far through ReleaseFreeType and then throws, so
    // no half-built wrapper leaves the constructor.
    if ((m_hFreetypeMemoryManager == nullptr) ||
        (FT_New_Library(m_hFreetypeMemoryManager, &m_pkFreeTypeLibrary) != 0))
    {
        m_pkFreeTypeLibrary = nullptr;
        ReleaseFreeType();
        LogError("CFntWrapFreeType::CFntWrapFreeType: Error while initialization!\n", __LINE__);
        throw CGUIException();
    }
    FT_Add_Default_Modules(m_pkFreeTypeLibrary);

    // FaceRequester opens faces on demand. The three limits bound how many faces and sizes, and
    // how many cached bytes, the manager keeps.
    if (FTC_Manager_New(m_pkFreeTypeLibrary, uiMaxNumFaces, uiMaxNumSizeObjects, uiCacheSize,
                        &CFntWrapFreeType::FaceRequester, nullptr, &m_pkFTCManager) != 0)
    {
        m_pkFTCManager = nullptr;
        ReleaseFreeType();
        LogError("CFntWrapFreeType::CFntWrapFreeType: Error while initialization of cache manager!\n", __LINE__);
        throw CGUIException();
    }
    if (FTC_CMapCache_New(m_pkFTCManager, &m_pkFTMapChache) != 0)
    {
        ReleaseFreeType();
        LogError("CFntWrapFreeType::CFntWrapFreeType: Error while initialization of charmap cache!\n", __LINE__);
        throw CGUIException();
    }
    if (FTC_SBitCache_New(m_pkFTCManager, &ms_kFTGlyphBitmapCache) != 0)
    {
        ms_kFTGlyphBitmapCache = nullptr;
        ReleaseFreeType();
        LogError("CFntWrapFreeType::CFntWrapFreeType: Error while initialization of small bitmap cache!\n",
                 __LINE__);
        throw CGUIException();
    }

    // These fields are static, so they are set again for each new wrapper: no face yet, and sizes
    // in pixels.
    ms_kCurFTFontAttributes.face_id = nullptr;
    ms_kCurFTFontAttributes.pixel = 1;
    ms_kCurFTFontAttributes.width = 0;
    ms_kCurFTFontAttributes.height = 0;
    ms_kCurFTFontAttributes.x_res = 0;
    ms_kCurFTFontAttributes.y_res = 0;
    // Every slot starts unresolved (DUMMY_FONT) with an unknown whitespace advance.
    if (m_kReferencedFonts.SetQuantity(m_uiNOFFonts, false))
    {
        for (Vok_UInt i = 0; i < m_uiNOFFonts; ++i)
        {
            m_kReferencedFonts[i] = FreeTypeFontEntry_t{DUMMY_FONT, -1};
        }
    }
    else
    {
        // Without the table no font can be selected.
        m_uiNOFFonts = 0;
    }
    // There is one glyph-cache slot per font ID. If the table cannot grow, text is still drawn,
    // only without the cache.
    SizeGlyphCaches();
    // bClearBlocks is true only while the wrapper is being built.
    m_kHeapWatch.bClearBlocks = false;
    CGUITrace::Log("DEBUG: ", "CFntWrapFreeType:Init OK!\n", "", "");
}

CFntWrapFreeType::~CFntWrapFreeType()
{
    CGUITrace::Log("DEBUG: ", "CFntWrapFreeType::~CFntWrapFreeType\n", "", "");
    // FreeType is shut down before the tables go, and the glyph-cache records are freed rather
    // than emptied.
    ReleaseFreeType();
    m_kReferencedFonts.SetQuantity(0, false);
    ClearGlyphCaches(true);
    m_kGlyphCaches.SetQuantity(0, false);
}

void CFntWrapFreeType::ReleaseFreeType()
{
    // The cache manager closes the faces and their streams.
    if (m_pkFTCManager != nullptr)
    {
        // The charmap and bitmap caches belong to the manager and go with it, so their handles are
        // only nulled. The manager must end before the library it was made from.
        FTC_Manager_Done(m_pkFTCManager);
        m_pkFTCManager = nullptr;
    }
    m_pkFTMapChache = nullptr;
    ms_kFTGlyphBitmapCache = nullptr;
    if (m_pkFreeTypeLibrary != nullptr)
    {
        FT_Done_Library(m_pkFreeTypeLibrary);
        m_pkFreeTypeLibrary = nullptr;
    }
    // The memory record is deleted only after the library that allocated through it is done.
    delete m_hFreetypeMemoryManager;
    m_hFreetypeMemoryManager = nullptr;
    ResetCurrentFont();
}

// Forgetting m_eCurFont as well makes the next SetFont of the same ID look the font up again
// instead of returning early.
void CFntWrapFreeType::ResetCurrentFont()
{
    m_eCurFont = DUMMY_FONT;
    ms_kCurFTFontAttributes.face_id = nullptr;
    ms_kCurFTFont = nullptr;
    ms_bCurFontLoaded = false;
    ms_uiIndexOfUnicodeCharmap = 0;
    ms_iAscender = 0;
    ms_iDescender = 0;
    ms_iInternalLeading = 0;
}

FT_Error CFntWrapFreeType::FaceRequester(FTC_FaceID pkFaceID, FT_Library pkLibrary, FT_Pointer, FT_Face* ppkFace)
{
    // The face ID is the font ID itself (see FaceIDOf), which CFreeTypeEnv turns into an open
    // face.
    return CFreeTypeEnv::LoadRequestedFont(FontIDOf(pkFaceID), ppkFace, pkLibrary);
}

void CFntWrapFreeType::SizeGlyphCaches()
{
    const Vok_UInt uiOld = m_kGlyphCaches.GetQuantity();
    // Only grows. New slots start empty and get a record on first use in GlyphCacheOf.
    if ((m_uiNOFFonts > uiOld) && m_kGlyphCaches.SetQuantity(m_uiNOFFonts, true))
    {
        for (Vok_UInt i = uiOld; i < m_uiNOFFonts; ++i)
        {
            m_kGlyphCaches[i] = nullptr;
        }
    }
}

void CFntWrapFreeType::ClearGlyphCaches(bool bFree)
{
    for (Vok_UInt i = 0; i < m_kGlyphCaches.GetQuantity(); ++i)
    {
        if (m_kGlyphCaches[i] == nullptr)
        {
            continue;
        }
        // With bFree the records are destroyed; otherwise they are only emptied and refilled on
        // later use.
        if (bFree)
        {
            CFntGlyphCache::Destroy(m_kGlyphCaches[i]);
            m_kGlyphCaches[i] = nullptr;
        }
        else
        {
            m_kGlyphCaches[i]->Clear();
        }
    }
}

CFntGlyphCache* CFntWrapFreeType::GlyphCacheOf(const FTC_ImageTypeRec& rkType)
{
    // Records are kept per selected font ID, not per shared face.
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(m_eCurFont + ciFontOffset);
    if (uiIndex >= m_kGlyphCaches.GetQuantity())
    {
        return nullptr;
    }
    CFntGlyphCache*& rpkCache = m_kGlyphCaches[uiIndex];
    if (rpkCache == nullptr)
    {
        rpkCache = CFntGlyphCache::Create();
        if (rpkCache == nullptr)
        {
            return nullptr;
        }
    }
    // Select empties the record when the face, size, charmap index or faked styles differ from
    // those it was filled for.
    rpkCache->Select(rkType.face_id, rkType.width, rkType.height, ms_uiIndexOfUnicodeCharmap,
                     CFreeTypeEnv::GetFakeBoldAndItalic());
    return rpkCache;
}

CFntWrapFreeType::FreeTypeFontEntry_t* CFntWrapFreeType::EntryOf(FontResource_t eFontID) const
{
    // Uses the same slot mapping as IsValidFontID, also bounded by the table's real size in case
    // growing it failed.
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(eFontID + ciFontOffset);
    if ((uiIndex >= m_uiNOFFonts) || (uiIndex >= m_kReferencedFonts.GetQuantity()))
    {
        return nullptr;
    }
    return &m_kReferencedFonts[uiIndex];
}

// Selecting fonts

void CFntWrapFreeType::SetFont(const FontResource_t& eFontID)
{
    COperation kOperation(*this);
    const FreeTypeFontEntry_t* pkEntry = EntryOf(eFontID);
    // The early return needs an already resolved entry. After UnloadFont or ResetCurrentFont,
    // m_eCurFont no longer matches, so the font is looked up again.
    if ((eFontID == m_eCurFont) && (pkEntry != nullptr) && (pkEntry->eFontID != DUMMY_FONT))
    {
        return;
    }
    // An unresolved entry is first pointed at the font whose face it will share. eFind only
    // receives the result.
    if ((eFontID != DUMMY_FONT) && (pkEntry != nullptr) && (pkEntry->eFontID == DUMMY_FONT))
    {
        FontResource_t eFind = eFontID;
        FindFontIDWithSameFont(eFind, DUMMY_FONT);
    }
    // The base class checks the ID and throws CGUIException for an invalid one, before any
    // FreeType state changes.
    CFntWrap::SetFont(eFontID);

    if (m_eCurFont != DUMMY_FONT)
    {
        // The font size serves as both width and height, in pixels. The face comes from the
        // resolved font, so IDs that share a file use one face.
        const unsigned int uiSize = ResourceManager().GetFontSize(m_eCurFont);
        ms_kCurFTFontAttributes.face_id = FaceIDOf(GetReferencedFontID(m_eCurFont));
        ms_kCurFTFontAttributes.width = uiSize;
        ms_kCurFTFontAttributes.height = uiSize;
        // A failed lookup leaves m_eCurFont set but ms_bCurFontLoaded false, so drawing and
        // measuring give nothing until a lookup succeeds.
        if (!LookupFont())
        {
            CGUITrace::Log("WARNING: ", "CFntWrapFreeType::SetFont: font " + IDText(eFontID) + " not loaded.\n", "",
                           "");
        }
    }
}

bool CFntWrapFreeType::LookupFont()
{
    // Returns false with no face selected or no cache manager.
    if ((ms_kCurFTFontAttributes.face_id == nullptr) || (m_pkFTCManager == nullptr))
    {
        return false;
    }
    COperation kOperation(*this);
    FT_Size pkSize = nullptr;
    const FT_Error iError = FTC_Manager_LookupSize(m_pkFTCManager, &ms_kCurFTFontAttributes, &pkSize);
    if ((iError == 0) && HeapRefused())
    {
        // A face made while the heap refused may lack part of it.
        ms_bCurFontLoaded = false;
        return false;
    }
    if (iError == 0)
    {
        ms_kCurFTFont = pkSize;
        ms_bCurFontLoaded = true;
        FT_Face pkFace = pkSize->face;
        const FT_Fixed lScale = pkSize->metrics.y_scale;
        // Metrics are 26.6 fixed point, and adding 63 before the shift rounds up to whole pixels:
        // a scaled ascender of 650 gives (650 + 63) >> 6 = 11.
        ms_iAscender = static_cast<Vok_Int>((FT_MulFix(pkFace->ascender, lScale) + 63) >> 6);
        ms_iDescender = static_cast<Vok_Int>((FT_MulFix(pkFace->descender, lScale) + 63) >> 6);
        // Internal leading is the line height minus the em size in pixels: ascender 11, descender
        // -3 and em 12 give 2.
        ms_iInternalLeading = ms_iAscender - ms_iDescender -
                              static_cast<Vok_Int>((FT_MulFix(pkFace->units_per_EM, lScale) + 63) >> 6);
        // When the face's ascender scales to 0, the size object's own metrics are used instead,
        // shifted without rounding.
        if (ms_iAscender == 0)
        {
            ms_iAscender = static_cast<Vok_Int>(pkSize->metrics.ascender >> 6);
            ms_iDescender = static_cast<Vok_Int>(pkSize->metrics.descender >> 6);
        }
        // Without a Unicode charmap the face's first charmap is used, so character codes are then
        // read in that map's encoding.
        if (FT_Select_Charmap(pkFace, FT_ENCODING_UNICODE) != 0)
        {
            if (pkFace->num_charmaps <= 0)
            {
                LogError("CFntWrapFreeType::LookupFont: Could not select Unicode Charmap for font with id " +
                             IDText(m_eCurFont) + "\n",
                         __LINE__);
                return false;
            }
            FT_Set_Charmap(pkFace, pkFace->charmaps[0]);
        }
        const FT_Int iIndex = (pkFace->charmap != nullptr) ? FT_Get_Charmap_Index(pkFace->charmap) : 0;
        // This is the index of the charmap in use, Unicode or not. A negative index becomes 0.
        ms_uiIndexOfUnicodeCharmap = (iIndex > 0) ? static_cast<Vok_UInt>(iIndex) : 0;
        return true;
    }

    // Only FreeType's out-of-memory and unknown-format errors get their own message. Any other
    // error is logged with its code.
    if (iError == ciErrOutOfMemory)
    {
        LogError("CFntWrapFreeType::LookupFont: Out of memory.\n", __LINE__);
    }
    else if (iError == ciErrUnknownFileFormat)
    {
        LogError("CFntWrapFreeType::LookupFont: Unknown format for font-file. Maybe bitmap-font?\n", __LINE__);
    }
    else
    {
        LogError("CFntWrapFreeType::LookupFont: Could not look up font with ID " + IDText(m_eCurFont) +
                     " in freetype cache. Freetype error " + Vok_String(static_cast<int>(iError)) + ".\n",
                 __LINE__);
    }
    ms_kCurFTFont = nullptr;
    ms_bCurFontLoaded = false;
    return false;
}

// Referenced fonts

FontResource_t CFntWrapFreeType::GetReferencedFontID(const FontResource_t& eFontID) const
{
    // Returns DUMMY_FONT and logs for an ID outside the table. For a valid ID the result may still
    // be DUMMY_FONT while its entry is unresolved.
    const FreeTypeFontEntry_t* pkEntry = EntryOf(eFontID);
    if (pkEntry == nullptr)
    {
        LogError("CFntWrapFreeType::GetReferencedFontID: The font id " + IDText(eFontID) +
                     " is invalid. Returning DUMMY_FONT. \n",
                 __LINE__);
        return DUMMY_FONT;
    }
    return pkEntry->eFontID;
}

bool CFntWrapFreeType::FindFontIDWithSameFont(FontResource_t& eFontID, const FontResource_t& eExcludedFontID)
{
    FreeTypeFontEntry_t* pkEntry = EntryOf(eFontID);
    if (pkEntry == nullptr)
    {
        return false;
    }
    // An entry that is already resolved returns its font at once, whatever eExcludedFontID says.
    if (pkEntry->eFontID != DUMMY_FONT)
    {
        eFontID = pkEntry->eFontID;
        return true;
    }
    CGUIResourceManager& rkResources = ResourceManager();
    const Vok_String kPath = rkResources.GetFontPath(eFontID);
    if (kPath.IsEmpty())
    {
        LogError("CFntWrapFreeType::FindFontIDWithSameFont: The font for ID " + IDText(eFontID) +
                     " was not registered. \n",
                 __LINE__);
        return false;
    }
    const Vok_UInt uiTable = (m_uiNOFFonts < m_kReferencedFonts.GetQuantity()) ? m_uiNOFFonts
                                                                              : m_kReferencedFonts.GetQuantity();
    // Only the first other ID registered with the same path is considered. If its entry points at
    // a font of the same style that is not excluded, eFontID shares it; if not, the search stops.
    // Example: IDs A and B name one file and one style, and A is resolved to itself. Resolving B
    // points B at A, and both use A's face.
    for (Vok_UInt i = 0; i < uiTable; ++i)
    {
        const FontResource_t eOther = static_cast<FontResource_t>(static_cast<Vok_Int>(i) - ciFontOffset);
        if ((eOther == eExcludedFontID) || (eOther == eFontID) || (eOther == DUMMY_FONT) ||
            (rkResources.GetFontPath(eOther) != kPath))
        {
            continue;
        }
        const FontResource_t eShared = m_kReferencedFonts[i].eFontID;
        if ((eShared != DUMMY_FONT) && (eShared != eExcludedFontID) &&
            (rkResources.GetFontStyle(eShared) == rkResources.GetFontStyle(eFontID)))
        {
            pkEntry->eFontID = eShared;
            return true;
        }
        break;
    }
    // Otherwise the entry points at the font itself, which then gets its own face, and the call
    // returns false.
    pkEntry->eFontID = eFontID;
    return false;
}

void CFntWrapFreeType::LoadFont(const FontResource_t& eFontID)
{
    if (EntryOf(eFontID) == nullptr)
    {
        return;
    }
    const Vok_String kPath = ResourceManager().GetFontPath(eFontID);
    if (kPath.IsEmpty())
    {
        LogError("CFntWrapFreeType::LoadFont: Could not load font. No font registered for ID " + IDText(eFontID) +
                     "\n",
                 __LINE__);
        return;
    }
    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    // The file is only opened to prove it exists and is closed at once. The face itself is opened
    // later through FaceRequester.
    Vok_File* pkFile = rkFiles.Open(kPath, CGUIResourceFileHandler::BUFFERING_OFF);
    if (pkFile == nullptr)
    {
        CGUITrace::Log("WARNING: ", "CFreeTypeEnv::LoadRequestedFont: Could not load font with id " +
                                        IDText(eFontID) + "\n",
                       "", "");
        return;
    }
    rkFiles.Close(pkFile);
    // The file behind a font ID may be another one now.
    ClearGlyphCaches(false);
    FontResource_t eFind = eFontID;
    FindFontIDWithSameFont(eFind, DUMMY_FONT);
}

void CFntWrapFreeType::UnloadFont(const FontResource_t& eFontID)
{
    FreeTypeFontEntry_t* pkEntry = EntryOf(eFontID);
    if ((eFontID == DUMMY_FONT) || (pkEntry == nullptr))
    {
        return;
    }
    // Every entry that shared this font's face becomes unresolved and is resolved again on its
    // next SetFont.
    for (Vok_UInt i = 0; (i < m_uiNOFFonts) && (i < m_kReferencedFonts.GetQuantity()); ++i)
    {
        if (m_kReferencedFonts[i].eFontID == eFontID)
        {
            m_kReferencedFonts[i].eFontID = DUMMY_FONT;
        }
    }
    *pkEntry = FreeTypeFontEntry_t{DUMMY_FONT, -1};
    // Cached glyph data of every font is dropped, since the records of fonts that shared this face
    // were filled from it.
    ClearGlyphCaches(false);
    if (m_pkFTCManager != nullptr)
    {
        // Drops the face from the cache manager, so the next lookup for it goes through
        // FaceRequester again.
        FTC_Manager_RemoveFaceID(m_pkFTCManager, FaceIDOf(eFontID));
    }
    if ((eFontID == m_eCurFont) || (FaceIDOf(eFontID) == ms_kCurFTFontAttributes.face_id))
    {
        ResetCurrentFont();
    }
}

bool CFntWrapFreeType::SetNOFFonts(unsigned int uiNOFFonts)
{
    CGUITrace::Log("DEBUG: ",
                   "CFntWrapFreeType::SetNOFFonts:Resizing m_aReferencedFontIDs to " + Vok_String(uiNOFFonts) + "\n",
                   "", "");
    // Only grows. A smaller or equal count, or a table that cannot grow, returns false and leaves
    // the count as it was.
    if (uiNOFFonts <= m_uiNOFFonts)
    {
        return false;
    }
    const Vok_UInt uiOld = m_kReferencedFonts.GetQuantity();
    if (!m_kReferencedFonts.SetQuantity(uiNOFFonts, true))
    {
        return false;
    }
    for (Vok_UInt i = uiOld; i < uiNOFFonts; ++i)
    {
        m_kReferencedFonts[i] = FreeTypeFontEntry_t{DUMMY_FONT, -1};
    }
    m_uiNOFFonts = uiNOFFonts;
    SizeGlyphCaches();
    return true;
}

Vok_Int CFntWrapFreeType::GetAscender() const
{
    // The current font's values from LookupFont, or 0 after ResetCurrentFont.
    return ms_iAscender;
}

Vok_Int CFntWrapFreeType::GetDescender() const
{
    return ms_iDescender;
}

Vok_Int CFntWrapFreeType::GetInternalLeading() const
{
    return ms_iInternalLeading;
}

// Drawing and measuring

void CFntWrapFreeType::Text(const float& vX1, const float& vY1, const Vok_String* lpString)
{
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    unsigned int uiNumChars = 0;
    // FLT_MAX as the width limit means every character is taken; only the drawing matters.
    RenderTextInternal(lpString, RENDER_TEXT, vX1, vY1, vWidth, vHeight, FLT_MAX, uiNumChars);
}

void CFntWrapFreeType::RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight)
{
    unsigned int uiNumChars = 0;
    RenderTextInternal(pkText, GET_REQUIRED_SPACE, 0.0f, 0.0f, vWidth, vHeight, FLT_MAX, uiNumChars);
}

void CFntWrapFreeType::GetGlyphMetrics(char cChar, GlyphMetrics_t& kMetrics)
{
    COperation kOperation(*this);
    if ((ms_kFTGlyphBitmapCache == nullptr) || (ms_kCurFTFontAttributes.face_id == nullptr) || !ms_bCurFontLoaded)
    {
        return;
    }
    // The char is read as unsigned, so codes 128 to 255 are looked up as 128 to 255 and not as
    // negative numbers.
    const FT_UInt uiGlyph = FTC_CMapCache_Lookup(m_pkFTMapChache, ms_kCurFTFontAttributes.face_id,
                                                 static_cast<FT_Int>(ms_uiIndexOfUnicodeCharmap),
                                                 static_cast<unsigned char>(cChar));
    FTC_ImageTypeRec kType;
    kType.face_id = ms_kCurFTFontAttributes.face_id;
    kType.width = ms_kCurFTFontAttributes.width;
    kType.height = ms_kCurFTFontAttributes.height;
    kType.flags = ciGlyphLoadFlags;
    FTC_SBit pkGlyph = nullptr;
    // kMetrics is written only when the lookup succeeded and no allocation was refused; otherwise
    // it keeps what the caller put in.
    if ((FTC_SBitCache_Lookup(ms_kFTGlyphBitmapCache, &kType, uiGlyph, &pkGlyph, nullptr) == 0) && !HeapRefused())
    {
        kMetrics.vWidth = static_cast<float>(pkGlyph->width);
        kMetrics.vHeight = static_cast<float>(pkGlyph->height);
    }
}

void CFntWrapFreeType::RenderTextInternal(const Vok_String* lpString, TextOperation_t eOperation, const float& vX1,
                                          const float& vY1, float& vWidth, float& vHeight, float vWidthMax,
                                          unsigned int& uiNumChars)
{
    COperation kOperation(*this);
    vWidth = 0.0f;
    vHeight = 0.0f;
    uiNumChars = 0;
    // On any early return the outputs stay 0.
    if ((lpString == nullptr) || lpString->IsEmpty() || (m_eCurFont == DUMMY_FONT) ||
        (ms_kCurFTFontAttributes.face_id == nullptr) || !ms_bCurFontLoaded || (ms_kCurFTFont == nullptr) ||
        (ms_kFTGlyphBitmapCache == nullptr))
    {
        return;
    }
    // The size object of the current font, looked up again: the cache may have
    // dropped the one found when the font was selected.
    FT_Size pkSize = nullptr;
    if ((FTC_Manager_LookupSize(m_pkFTCManager, &ms_kCurFTFontAttributes, &pkSize) != 0) || HeapRefused())
    {
        return;
    }
    ms_kCurFTFont = pkSize;
    FT_Face pkFace = pkSize->face;

    FreeTypeFontEntry_t* pkEntry = EntryOf(m_eCurFont);
    // Kerning applies only when CFreeTypeEnv allows it and the face has kerning. Bold is faked by
    // a second draw only when fake styles are on and the font's style has FNT_BOLD.
    const bool bKerning = !CFreeTypeEnv::GetDisableKerning() && FT_HAS_KERNING(pkFace);
    const bool bBold = CFreeTypeEnv::GetFakeBoldAndItalic() &&
                       ((ResourceManager().GetFontStyle(m_eCurFont) & FNT_BOLD) != 0);
    const bool bDraw = (eOperation == RENDER_TEXT);

    FTC_ImageTypeRec kType;
    kType.face_id = ms_kCurFTFontAttributes.face_id;
    kType.width = ms_kCurFTFontAttributes.width;
    kType.height = ms_kCurFTFontAttributes.height;
    kType.flags = ciGlyphLoadFlags;

    // Glyph indices, kerning and (for measuring) advances come from the
    // font's glyph cache once FreeType has given them.
    CFntGlyphCache* pkCache = GlyphCacheOf(kType);

    // The string is read as UTF-16 code units, each looked up as one character.
    const unsigned short* pusText = lpString->GetInternalUTF16();
    const unsigned int uiLength = lpString->GetLength();
    float vX = 0.0f;
    // uiPrevious is the last counted glyph and 0 at the start, so the first glyph gets no kerning.
    FT_UInt uiPrevious = 0;
    for (unsigned int i = 0; i < uiLength; ++i)
    {
        const unsigned short usChar = pusText[i];
        FT_UInt uiGlyph = 0;
        if ((pkCache == nullptr) || !pkCache->FindIndex(usChar, uiGlyph))
        {
            uiGlyph = FTC_CMapCache_Lookup(m_pkFTMapChache, kType.face_id,
                                           static_cast<FT_Int>(ms_uiIndexOfUnicodeCharmap), usChar);
            if (HeapRefused())
            {
                // Glyph index 0 may stand for a lookup that ran out of memory.
                return;
            }
            if (pkCache != nullptr)
            {
                pkCache->StoreIndex(usChar, uiGlyph);
            }
        }
        if (bKerning && (uiPrevious != 0) && (uiGlyph != 0))
        {
            Vok_Int iKerning = 0;
            if ((pkCache == nullptr) || !pkCache->FindKerning(uiPrevious, uiGlyph, iKerning))
            {
                FT_Vector kKerning = {0, 0};
                const FT_Error iError = FT_Get_Kerning(pkFace, uiPrevious, uiGlyph, FT_KERNING_DEFAULT, &kKerning);
                // Kerning is rounded up to whole pixels like the metrics. A failed call is logged
                // and not cached, so the pair is asked of FreeType again next time.
                iKerning = static_cast<Vok_Int>((kKerning.x + 63) >> 6);
                if (iError != 0)
                {
                    CGUITrace::Log("DEBUG: ",
                                   "CFntWrapFreeType::RenderText: Error while get kerning! Error code #" +
                                       Vok_String(static_cast<int>(iError)) + ".\n",
                                   "", "");
                }
                else if (pkCache != nullptr)
                {
                    pkCache->StoreKerning(uiPrevious, uiGlyph, iKerning);
                }
            }
            vX += static_cast<float>(iKerning);
        }

        Vok_Int iAdvance = 0;
        // A space uses the advance remembered in the font's entry, even when drawing, so once that
        // advance is known no glyph is fetched for a space.
        if ((usChar == 32) && (pkEntry != nullptr) && (pkEntry->iWhitespaceXAdvance >= 0))
        {
            vX += static_cast<float>(pkEntry->iWhitespaceXAdvance);
        }
        else if (!bDraw && (pkCache != nullptr) && pkCache->FindAdvance(usChar, iAdvance))
        {
            // Measuring takes a cached advance without fetching a bitmap. Drawing always fetches
            // the bitmap, since its pixels are needed.
            vX += static_cast<float>(iAdvance);
        }
        else
        {
            FTC_SBit pkGlyph = nullptr;
            const FT_Error iError = FTC_SBitCache_Lookup(ms_kFTGlyphBitmapCache, &kType, uiGlyph, &pkGlyph, nullptr);
            // A glyph FreeType cannot give ends the whole call, leaving width and height at 0
            // while uiNumChars keeps the characters counted so far.
            if ((iError != 0) || (pkGlyph == nullptr))
            {
                CGUITrace::Log("DEBUG: ",
                               "CFntWrapFreeType::RenderText: Error while getting image! Error code #" +
                                   Vok_String(static_cast<int>(iError)) + ".\n",
                               "", "");
                return;
            }
            if (HeapRefused())
            {
                // The glyph may be one whose loading ran out of memory.
                return;
            }
            if ((usChar == 32) && (pkEntry != nullptr))
            {
                pkEntry->iWhitespaceXAdvance = pkGlyph->xadvance;
            }
            if (pkCache != nullptr)
            {
                pkCache->StoreAdvance(usChar, pkGlyph->xadvance);
            }
            if (bDraw)
            {
                DrawGlyph(*pkGlyph, vX1, vY1, vX, bBold);
            }
            vX += static_cast<float>(pkGlyph->xadvance);
        }

        // A character that pushes the pen past vWidthMax is not counted, and the loop stops.
        if (vX > vWidthMax)
        {
            break;
        }
        ++uiNumChars;
        // Spacing follows every counted character, the last one included, so it is part of the
        // width: advances 7 and 8 with spacing 1 give 17.
        vX += m_vSpacing;
        uiPrevious = uiGlyph;
    }
    if (HeapRefused())
    {
        return;
    }
    // The height is the same for any text: the distance between ascender and descender.
    vHeight = static_cast<float>(ms_iAscender - ms_iDescender);
    vWidth = vX;
}

void CFntWrapFreeType::DrawGlyph(const FTC_SBitRec& rkGlyph, const float& vX1, const float& vY1, float vPenX,
                                 bool bBold)
{
    const unsigned int uiW = rkGlyph.width;
    const unsigned int uiH = rkGlyph.height;
    // Empty glyphs (the space) and bitmaps the cache could not hold draw
    // nothing; only 8-bit coverage is drawn.
    if ((rkGlyph.buffer == nullptr) || (uiW == 0) || (uiH == 0) || (rkGlyph.format != FT_PIXEL_MODE_GRAY) ||
        (rkGlyph.pitch < static_cast<FT_Short>(uiW)))
    {
        return;
    }
    const unsigned int uiPitch = static_cast<unsigned int>(rkGlyph.pitch);
    const float vL = static_cast<float>(rkGlyph.left);
    // vD is how far the glyph's top lies below the line's top: ascender 11 and glyph top 9 put it
    // 2 pixels down.
    const float vD = static_cast<float>(ms_iAscender - rkGlyph.top);
    const float vW = static_cast<float>(uiW);
    const float vH = static_cast<float>(uiH);
    const CGUICommonEnums::Rotation_t eRotation = m_eRotation;

    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    unsigned char* pubScratch = nullptr;
    const unsigned char* pubSource = rkGlyph.buffer;
    float vX = 0.0f;
    float vY = 0.0f;
    unsigned int uiImageW = uiW;
    unsigned int uiImageH = uiH;
    // A scratch buffer is needed to turn the glyph, or to pack rows whose pitch is wider than the
    // glyph, since the blit takes rows of exactly the image width.
    if ((eRotation != CGUICommonEnums::RO_0) || (uiPitch != uiW))
    {
        pubScratch = rkGfxWrap.GetWorkingMemory(uiW * uiH);
        if (pubScratch == nullptr)
        {
            // Without its scratch buffer a turned glyph is not drawn.
            return;
        }
        pubSource = pubScratch;
    }
    switch (eRotation)
    {
    case CGUICommonEnums::RO_90:
        // Turned a quarter clockwise: source row r becomes column uiH - 1 - r, and the image is
        // uiH wide and uiW high. Text runs downward from vY1 and is placed left of vX1.
        vX = vX1 - vD - vH;
        vY = vY1 + vPenX;
        uiImageW = uiH;
        uiImageH = uiW;
        for (unsigned int r = 0; r < uiH; ++r)
        {
            for (unsigned int c = 0; c < uiW; ++c)
            {
                pubScratch[c * uiH + (uiH - 1 - r)] = rkGlyph.buffer[r * uiPitch + c];
            }
        }
        break;
    case CGUICommonEnums::RO_180:
        // Upside down: both axes are mirrored. Text runs leftward from vX1 and hangs above vY1.
        vX = vX1 - vPenX - (vL + vW);
        vY = vY1 - vH - vD;
        for (unsigned int r = 0; r < uiH; ++r)
        {
            for (unsigned int c = 0; c < uiW; ++c)
            {
                pubScratch[(uiH - 1 - r) * uiW + (uiW - 1 - c)] = rkGlyph.buffer[r * uiPitch + c];
            }
        }
        break;
    case CGUICommonEnums::RO_270:
        // Turned a quarter the other way: column c becomes row uiW - 1 - c. Text runs upward from
        // vY1 and is placed right of vX1.
        vX = vX1 + vD;
        vY = vY1 - vPenX - vW;
        uiImageW = uiH;
        uiImageH = uiW;
        for (unsigned int r = 0; r < uiH; ++r)
        {
            for (unsigned int c = 0; c < uiW; ++c)
            {
                pubScratch[(uiW - 1 - c) * uiH + r] = rkGlyph.buffer[r * uiPitch + c];
            }
        }
        break;
    case CGUICommonEnums::RO_0:
    default:
        // An unturned glyph sits at the pen plus its left bearing, vD below vY1. The scratch copy
        // only removes row padding.
        vX = vX1 + vPenX + vL;
        vY = vY1 + vD;
        if (pubScratch != nullptr)
        {
            for (unsigned int r = 0; r < uiH; ++r)
            {
                for (unsigned int c = 0; c < uiW; ++c)
                {
                    pubScratch[r * uiW + c] = rkGlyph.buffer[r * uiPitch + c];
                }
            }
        }
        break;
    }

    // The image only borrows the pixels, from the glyph cache or the scratch buffer, as alpha-8
    // coverage. Its data pointer is cleared again before it goes out of scope.
    CGUIImageData kGlyphImage;
    kGlyphImage.SetMemoryType(CGUIImageData::MT_MANAGED_EXTERNAL);
    kGlyphImage.SetImageType(CGUICommonEnums::ALPHA_8);
    kGlyphImage.SetWidth(uiImageW);
    kGlyphImage.SetHeight(uiImageH);
    kGlyphImage.SetData(const_cast<unsigned char*>(pubSource));
    if (bBold)
    {
        // Faked bold draws the glyph a second time, one pixel to the right.
        RenderGlyphToScreen(vX + 1.0f, vY, kGlyphImage);
    }
    RenderGlyphToScreen(vX, vY, kGlyphImage);
    kGlyphImage.SetData(nullptr);
    if (pubScratch != nullptr)
    {
        rkGfxWrap.ReleaseWorkingMemory(pubScratch);
    }
}

void CFntWrapFreeType::RenderGlyphToScreen(const float& vX1, const float& vY1, CGUIImageData& kGlyphImage)
{
    // Each glyph goes to the graphics wrapper's blit for image data at the given position.
    CGUIComponentManager::GetInstance().GetGfxWrap().BlitImgExtImpl(kGlyphImage, vX1, vY1);
}
