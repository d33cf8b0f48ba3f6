// What FreeType gave for one font at one size, kept so that measuring a string
// needs no FreeType call once its characters have been seen: for the
// characters 0 to 255 the glyph index of the charmap and the glyph's advance,
// and the kerning of the glyph pairs met last (a small table, an entry
// replaced by a newer pair that falls on it). The font wrapper keeps one per
// font; the record names the face, size, charmap and synthesised styles it
// was filled for, and is emptied when any of them changes.
#ifndef FNTGLYPHCACHE_H
#define FNTGLYPHCACHE_H

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H

#include "Vok_Types.h"

class CFntGlyphCache
{
public:
    // The characters with an entry: 0 to CHARACTERS - 1.
    static const Vok_UInt CHARACTERS = 256;
    // Entries of the kerning table; a power of two.
    static const Vok_UInt KERNING_PAIRS = 128;

    // A new record, from the framework's allocator; null without memory.
    static CFntGlyphCache* Create();
    static void Destroy(CFntGlyphCache* pkCache);

    // Empties the record unless it was filled for this face, size, charmap
    // index and synthesised styles.
    void Select(FTC_FaceID pkFaceID, FT_UInt uiWidth, FT_UInt uiHeight, Vok_UInt uiCharmap, bool bSynthesised);
    // Forgets everything.
    void Clear();

    // The glyph index of the character; false when it is not known.
    bool FindIndex(unsigned short usChar, FT_UInt& ruiIndex) const
    {
        if ((usChar >= CHARACTERS) || (m_akGlyphs[usChar].iIndex < 0))
        {
            return false;
        }
        ruiIndex = static_cast<FT_UInt>(m_akGlyphs[usChar].iIndex);
        return true;
    }
    void StoreIndex(unsigned short usChar, FT_UInt uiIndex);
    // The advance of the character's glyph in pixels; false when not known.
    bool FindAdvance(unsigned short usChar, Vok_Int& riAdvance) const
    {
        if ((usChar >= CHARACTERS) || (m_akGlyphs[usChar].sAdvance == NO_ADVANCE))
        {
            return false;
        }
        riAdvance = m_akGlyphs[usChar].sAdvance;
        return true;
    }
    void StoreAdvance(unsigned short usChar, Vok_Int iAdvance);
    // The kerning of the pair in whole pixels; false when not known.
    bool FindKerning(FT_UInt uiLeft, FT_UInt uiRight, Vok_Int& riKerning) const
    {
        const Vok_UInt uiKey = PairKey(uiLeft, uiRight);
        const Pair_t& rkPair = m_akPairs[Slot(uiKey)];
        if ((uiKey == 0) || (rkPair.uiKey != uiKey))
        {
            return false;
        }
        riKerning = rkPair.iKerning;
        return true;
    }
    void StoreKerning(FT_UInt uiLeft, FT_UInt uiRight, Vok_Int iKerning);

private:
    static const Vok_Short NO_ADVANCE = -32768;

    struct Glyph_t
    {
        Vok_Int iIndex;      // -1 while not known
        Vok_Short sAdvance;  // NO_ADVANCE while not known
    };
    struct Pair_t
    {
        Vok_UInt uiKey;  // 0: empty
        Vok_Int iKerning;
    };

    // Both indices in 16 bits: left << 16 | right; 0 (no pair is cached with
    // a left glyph 0) for a pair that does not fit.
    static Vok_UInt PairKey(FT_UInt uiLeft, FT_UInt uiRight)
    {
        return ((uiLeft > 0xFFFF) || (uiRight > 0xFFFF)) ? 0 : ((uiLeft << 16) | uiRight);
    }
    static Vok_UInt Slot(Vok_UInt uiKey) { return (uiKey * 2654435761u) >> 25; }

    CFntGlyphCache() {}

    FTC_FaceID m_pkFaceID;
    FT_UInt m_uiWidth;
    FT_UInt m_uiHeight;
    Vok_UInt m_uiCharmap;
    bool m_bSynthesised;
    Glyph_t m_akGlyphs[CHARACTERS];
    Pair_t m_akPairs[KERNING_PAIRS];
};

#endif
