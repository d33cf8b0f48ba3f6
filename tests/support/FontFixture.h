// Text for tests: a resource file that holds DejaVu Sans (taken from the
// installed fonts-dejavu-core package), the resource manager with fonts
// registered on it, the FreeType font wrapper and a graphics wrapper that
// records every glyph and composes its coverage into a canvas, so tests can
// look at measures as numbers and at drawn pixels.
#ifndef FONTFIXTURE_H
#define FONTFIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "GUIFontResource.h"
#include "RecordingGfxWrap.h"

class CGUIResourceFileHandler;
class CGUIResourceManager;
class CFntWrapFreeType;

namespace zvtest
{

// Path of DejaVu Sans in the resource file the fixture serves.
extern const char* const cpcDejaVuSans;

// The bytes of the installed DejaVu Sans.
const std::vector<uint8_t>& DejaVuSansBytes();

class GlyphCanvasWrap : public RecordingGfxWrap
{
public:
    struct Glyph
    {
        unsigned int uiWidth;
        unsigned int uiHeight;
        float vX;
        float vY;
        std::vector<uint8_t> aCoverage;
    };

    GlyphCanvasWrap(unsigned int uiWidth = 200, unsigned int uiHeight = 100);

    // Coverage drawn at the pixel (the largest of all glyphs covering it).
    uint8_t At(int iX, int iY) const;
    // The bounding box of every covered pixel: x1 y1 x2 y2 (x2, y2 outside);
    // all 0 when nothing was drawn.
    std::vector<int> InkBox() const;
    void ClearCanvas();
    const std::vector<Glyph>& Glyphs() const { return m_aGlyphs; }

    unsigned int m_uiWorkingMemoryOut = 0;
    bool m_bRefuseWorkingMemory = false;

    unsigned char* GetWorkingMemory(const unsigned int& uiSize) override;
    void ReleaseWorkingMemory(unsigned char* pkMemory) override;

protected:
    void BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY) override;
    using RecordingGfxWrap::BlitImgExtImpl;

private:
    unsigned int m_uiCanvasWidth;
    unsigned int m_uiCanvasHeight;
    std::vector<uint8_t> m_aCanvas;
    std::vector<Glyph> m_aGlyphs;
};

class FontFixture
{
public:
    // Serves DejaVu Sans and the extra files, registers the fonts given as
    // (ID, size, style) on cpcDejaVuSans and creates the font wrapper.
    struct Font
    {
        FontResource_t eID;
        unsigned int uiSize;
        uint8_t ubStyle;
    };
    explicit FontFixture(const std::vector<Font>& akFonts = {{static_cast<FontResource_t>(1), 16, 0}},
                         const std::vector<std::pair<std::string, std::vector<uint8_t>>>& akExtraFiles = {});
    ~FontFixture();

    GlyphCanvasWrap m_kGfx;
    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUIResourceManager* m_pkResources = nullptr;
    CFntWrapFreeType* m_pkFont = nullptr;

private:
    std::vector<uint8_t> m_aImage;
};

} // namespace zvtest

#endif
