// Base of the font wrapper: the current font, the extra spacing after every
// character, the size of the font table, the direction of text and a search
// for how many characters fit into a width. Controls never call it directly:
// the graphics wrapper forwards its text operations here.
#ifndef FNTWRAP_H
#define FNTWRAP_H

#include "GUICommonEnums.h"
#include "GUIFontResource.h"
#include "GUIText.h"
#include "Vok_Types.h"

class Vok_String;

class CFntWrap
{
    friend class CGUIComponentManager;

public:
    // Style bits a font is registered with.
    enum GUIFont_t : Vok_UByte
    {
        FNT_NORMAL = 0,
        FNT_ITALIC = 1,
        FNT_UNDERLINED = 2,
        FNT_BOLD = 4
    };

    enum TextOperation_t : Vok_UByte
    {
        RENDER_TEXT = 0,
        GET_REQUIRED_SPACE = 1
    };

    // The size of a glyph's bitmap.
    struct GlyphMetrics_t
    {
        float vWidth;
        float vHeight;
    };

    // Has the component manager delete the font wrapper.
    static void DeleteInstance();

    // Draws the string with its origin at (vX1, vY1).
    virtual void Text(const float& vX1, const float& vY1, const Vok_String* lpString) = 0;
    // Makes the font current; an ID outside the table logs an ERROR and throws
    // CGUIException.
    virtual void SetFont(const FontResource_t& eFontID);
    virtual void SetFontSpacing(const float& fSpacing);
    virtual void GetGlyphMetrics(char cChar, GlyphMetrics_t& kMetrics);
    virtual void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) = 0;
    // Without bStartAtEnd: how many leading characters fit into vWidthMax.
    // With it: the index from which the rest of the text fits. The longest
    // fitting part is found.
    virtual void FittingNumChars(const Vok_String* pkText, float vWidthMax, unsigned int& uiNumChars,
                                 const bool& bStartAtEnd);
    virtual Vok_Int GetAscender() const;
    virtual Vok_Int GetDescender() const;
    virtual Vok_Int GetInternalLeading() const;
    virtual void LoadFont(const FontResource_t& eFontID);
    virtual void UnloadFont(const FontResource_t& eFontID);
    // The base's table is fixed: two WARNING lines and false.
    virtual bool SetNOFFonts(unsigned int uiNOFFonts);
    virtual unsigned int GetNOFFonts();
    virtual float GetTextXPosAdjustment(CGUIText::HorAligned_t eAlignment);
    virtual float GetTextYPosAdjustment(CGUIText::VerAligned_t eAlignment);
    virtual ~CFntWrap();

    void SetRotation(CGUICommonEnums::Rotation_t eRotation) { m_eRotation = eRotation; }
    CGUICommonEnums::Rotation_t GetRotation() const { return m_eRotation; }
    FontResource_t GetCurrentFont() const { return m_eCurFont; }
    float GetFontSpacing() const { return m_vSpacing; }

protected:
    CFntWrap();

    // True when the ID indexes the font table.
    bool IsValidFontID(const FontResource_t& eFontID) const;

    FontResource_t m_eCurFont;
    float m_vSpacing;
    unsigned int m_uiNOFFonts;
    CGUICommonEnums::Rotation_t m_eRotation;

private:
    CFntWrap(const CFntWrap&);
    CFntWrap& operator=(const CFntWrap&);
};

#endif
