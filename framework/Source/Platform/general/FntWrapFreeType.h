// The font wrapper on FreeType 2 and its cache subsystem. Faces are loaded by
// the cache manager when first needed, through CFreeTypeEnv's stream over the
// resource file; glyph bitmaps come from the small-bitmap cache and character
// lookups from the charmap cache. Fonts that use the same file in the same
// style share the face of the first such font (their referenced font). Glyphs
// are handed to the graphics wrapper as alpha-only images.
#ifndef FNTWRAPFREETYPE_H
#define FNTWRAPFREETYPE_H

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H
#include FT_MODULE_H

#include "FntGlyphCache.h"
#include "FntWrap.h"
#include "FreeTypeEnv.h"
#include "Vok_TArray.h"

class CGUIImageData;

class CFntWrapFreeType : public CFntWrap
{
public:
    struct FreeTypeFontEntry_t
    {
        // The font whose face this font uses; DUMMY_FONT while not known.
        FontResource_t eFontID;
        // Advance of the space character in pixels; -1 while not known.
        Vok_Int iWhitespaceXAdvance;
    };

    // False when the component manager already has a font wrapper; otherwise
    // makes one, registers it and returns true. A wrapper the heap could not
    // make whole is not kept: nothing is registered and the result is false.
    static bool CreateInstance(const unsigned int& uiCacheSize, const unsigned int& uiMaxNumFaces,
                               const unsigned int& uiMaxNumSizeObjects);

    void Text(const float& vX1, const float& vY1, const Vok_String* lpString) override;
    void SetFont(const FontResource_t& eFontID) override;
    void GetGlyphMetrics(char cChar, GlyphMetrics_t& kMetrics) override;
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override;
    Vok_Int GetAscender() const override;
    Vok_Int GetDescender() const override;
    Vok_Int GetInternalLeading() const override;
    void LoadFont(const FontResource_t& eFontID) override;
    void UnloadFont(const FontResource_t& eFontID) override;
    bool SetNOFFonts(unsigned int uiNOFFonts) override;
    ~CFntWrapFreeType() override;

    FontResource_t GetReferencedFontID(const FontResource_t& eFontID) const;
    // Finds the font whose face eFontID can share and records it (see the
    // source); true when another font's face is shared.
    bool FindFontIDWithSameFont(FontResource_t& eFontID, const FontResource_t& eExcludedFontID);
    // Looks the current font's size up in the cache and takes its metrics.
    bool LookupFont();

protected:
    // Throws CGUIException when FreeType or its caches cannot be set up.
    CFntWrapFreeType(const unsigned int& uiCacheSize, const unsigned int& uiMaxNumFaces,
                     const unsigned int& uiMaxNumSizeObjects);

    // The one walk that draws (RENDER_TEXT) and measures.
    virtual void RenderTextInternal(const Vok_String* lpString, TextOperation_t eOperation, const float& vX1,
                                    const float& vY1, float& vWidth, float& vHeight, float vWidthMax,
                                    unsigned int& uiNumChars);
    virtual void RenderGlyphToScreen(const float& vX1, const float& vY1, CGUIImageData& kGlyphImage);

    unsigned int m_uiCacheSize;
    unsigned int m_uiMaxNumFaces;
    unsigned int m_uiMaxNumSizeObjects;
    FT_Library m_pkFreeTypeLibrary;
    bool m_bUseCache;
    FTC_Manager m_pkFTCManager;
    FTC_CMapCache m_pkFTMapChache;
    Vok_TArray<FreeTypeFontEntry_t> m_kReferencedFonts;
    FT_Memory m_hFreetypeMemoryManager;
    // Per font ID (index ID + 2): what FreeType gave for measuring, made on
    // first need; null entries have none yet.
    Vok_TArray<CFntGlyphCache*> m_kGlyphCaches;

    static FTC_SBitCache ms_kFTGlyphBitmapCache;
    static FTC_ScalerRec ms_kCurFTFontAttributes;
    static FT_Size ms_kCurFTFont;
    static bool ms_bCurFontLoaded;
    static Vok_UInt ms_uiIndexOfUnicodeCharmap;
    static Vok_Int ms_iAscender;
    static Vok_Int ms_iDescender;
    static Vok_Int ms_iInternalLeading;

private:
    static FT_Error FaceRequester(FTC_FaceID pkFaceID, FT_Library pkLibrary, FT_Pointer pkRequestData,
                                  FT_Face* ppkFace);
    // Ends what the constructor had set up, before it throws.
    void ReleaseFreeType();
    void ResetCurrentFont();
    FreeTypeFontEntry_t* EntryOf(FontResource_t eFontID) const;
    // The glyph cache of the current font, filled for the glyphs of rkType
    // (made when missing); null without memory.
    CFntGlyphCache* GlyphCacheOf(const FTC_ImageTypeRec& rkType);
    // Sizes the table of glyph caches to the font table, keeping its entries.
    void SizeGlyphCaches();
    // Forgets what every glyph cache holds; bFree gives their memory back.
    void ClearGlyphCaches(bool bFree);
    // Draws one glyph bitmap turned by the current rotation.
    void DrawGlyph(const FTC_SBitRec& rkGlyph, const float& vX1, const float& vY1, float vPenX, bool bBold);

    // One operation that reaches FreeType, from its start to its end (see the
    // source).
    class COperation;
    // True when the heap refused an allocation since the outermost operation
    // began.
    bool HeapRefused() const;
    // At the end of an operation that met a refusal: forgets what the
    // operation may have left in FreeType's caches and in the wrapper's own.
    void ForgetAfterRefusal();

    FreeTypeHeapWatch_t m_kHeapWatch;
};

#endif
