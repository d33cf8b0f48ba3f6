/*
 * Runs the per-font record of glyph indices, advances and kerning that FntGlyphCache.h declares.
 * Records live in memory from Vok_Malloc, so Create and Destroy must be paired. Select is called
 * before each use and empties the record when the font settings change. The Store calls reject
 * values that the compact fields cannot hold.
 */
#include "FntGlyphCache.h"

#include <new>

#include "Vok_Memory.h"

// The slot of a pair is the top 7 bits of its hashed key.
static_assert(CFntGlyphCache::KERNING_PAIRS == (1u << 7), "Slot() takes 7 bits");

CFntGlyphCache* CFntGlyphCache::Create()
{
    void* pvMemory = Vok_Malloc(sizeof(CFntGlyphCache));
    if (pvMemory == nullptr)
    {
        return nullptr;
    }
    // The constructor sets nothing, so every field is given a value here before first use.
    CFntGlyphCache* pkCache = new (pvMemory) CFntGlyphCache();
    pkCache->m_pkFaceID = nullptr;
    pkCache->m_uiWidth = 0;
    pkCache->m_uiHeight = 0;
    pkCache->m_uiCharmap = 0;
    pkCache->m_bSynthesised = false;
    pkCache->Clear();
    return pkCache;
}

void CFntGlyphCache::Destroy(CFntGlyphCache* pkCache)
{
    if (pkCache != nullptr)
    {
        pkCache->~CFntGlyphCache();
        // The destructor is run by hand because the memory came from Vok_Malloc, not from new.
        Vok_Free(pkCache);
    }
}

void CFntGlyphCache::Select(FTC_FaceID pkFaceID, FT_UInt uiWidth, FT_UInt uiHeight, Vok_UInt uiCharmap,
                            bool bSynthesised)
{
    if ((pkFaceID == m_pkFaceID) && (uiWidth == m_uiWidth) && (uiHeight == m_uiHeight) &&
        (uiCharmap == m_uiCharmap) && (bSynthesised == m_bSynthesised))
    {
        return;
    }
    Clear();
    m_pkFaceID = pkFaceID;
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
    m_uiCharmap = uiCharmap;
    m_bSynthesised = bSynthesised;
}

void CFntGlyphCache::Clear()
{
    for (Vok_UInt i = 0; i < CHARACTERS; ++i)
    {
        m_akGlyphs[i].iIndex = -1;
        m_akGlyphs[i].sAdvance = NO_ADVANCE;
    }
    for (Vok_UInt i = 0; i < KERNING_PAIRS; ++i)
    {
        m_akPairs[i].uiKey = 0;
        m_akPairs[i].iKerning = 0;
    }
}

void CFntGlyphCache::StoreIndex(unsigned short usChar, FT_UInt uiIndex)
{
    // An index above 0x7FFFFFFF would turn negative in iIndex and read back as unknown, so it is
    // not kept.
    if ((usChar < CHARACTERS) && (uiIndex <= 0x7FFFFFFFu))
    {
        m_akGlyphs[usChar].iIndex = static_cast<Vok_Int>(uiIndex);
    }
}

void CFntGlyphCache::StoreAdvance(unsigned short usChar, Vok_Int iAdvance)
{
    // Advances outside the short range, or equal to the sentinel NO_ADVANCE, are dropped and asked
    // of FreeType again next time.
    if ((usChar < CHARACTERS) && (iAdvance > NO_ADVANCE) && (iAdvance <= 32767))
    {
        m_akGlyphs[usChar].sAdvance = static_cast<Vok_Short>(iAdvance);
    }
}

void CFntGlyphCache::StoreKerning(FT_UInt uiLeft, FT_UInt uiRight, Vok_Int iKerning)
{
    const Vok_UInt uiKey = PairKey(uiLeft, uiRight);
    // A pair whose indices need more than 16 bits is never cached. A new pair simply overwrites
    // whatever held its slot.
    if (uiKey == 0)
    {
        return;
    }
    Pair_t& rkPair = m_akPairs[Slot(uiKey)];
    rkPair.uiKey = uiKey;
    rkPair.iKerning = iKerning;
}
