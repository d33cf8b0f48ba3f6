/*
 * Serves fonts for tests. The installed DejaVu Sans is read once and served, together with any
 * extra files, from a resource image built in memory; the FreeType font wrapper is created over it
 * and the requested fonts are registered. GlyphCanvasWrap keeps each glyph image blitted to it and
 * merges its coverage into a byte canvas by taking the maximum. It also counts the working-memory
 * blocks it hands out and can refuse them.
 */
#include "FontFixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "FntWrapFreeType.h"
#include "GUIComponentManager.h"
#include "GUIImageData.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "ResourceImageBuilder.h"

namespace zvtest
{

const char* const cpcDejaVuSans = "fonts/DejaVuSans.ttf";

const std::vector<uint8_t>& DejaVuSansBytes()
{
    // A throw leaves the static uninitialised, so the next call tries to read the file again.
    static const std::vector<uint8_t> aBytes = [] {
        std::ifstream kFile(ZV_DEJAVU_SANS, std::ios::binary);
        if (!kFile)
        {
            throw std::runtime_error(std::string("cannot read ") + ZV_DEJAVU_SANS);
        }
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
    }();
    return aBytes;
}

// The recording base always gets 800 by 480, whatever canvas size is asked for; the canvas is
// row-major and starts with zero coverage.
GlyphCanvasWrap::GlyphCanvasWrap(unsigned int uiWidth, unsigned int uiHeight)
    : RecordingGfxWrap(800, 480), m_uiCanvasWidth(uiWidth), m_uiCanvasHeight(uiHeight),
      m_aCanvas(uiWidth * uiHeight, 0)
{
}

uint8_t GlyphCanvasWrap::At(int iX, int iY) const
{
    if ((iX < 0) || (iY < 0) || (static_cast<unsigned>(iX) >= m_uiCanvasWidth) ||
        (static_cast<unsigned>(iY) >= m_uiCanvasHeight))
    {
        return 0;
    }
    return m_aCanvas[static_cast<size_t>(iY) * m_uiCanvasWidth + static_cast<size_t>(iX)];
}

std::vector<int> GlyphCanvasWrap::InkBox() const
{
    // The bounds start inverted so the first covered pixel sets all four; a single pixel at (3, 5)
    // gives {3, 5, 4, 6}. iX2 stays 0 only when no pixel is covered.
    int iX1 = static_cast<int>(m_uiCanvasWidth), iY1 = static_cast<int>(m_uiCanvasHeight), iX2 = 0, iY2 = 0;
    for (unsigned int y = 0; y < m_uiCanvasHeight; ++y)
    {
        for (unsigned int x = 0; x < m_uiCanvasWidth; ++x)
        {
            if (m_aCanvas[y * m_uiCanvasWidth + x] != 0)
            {
                iX1 = std::min(iX1, static_cast<int>(x));
                iY1 = std::min(iY1, static_cast<int>(y));
                iX2 = std::max(iX2, static_cast<int>(x) + 1);
                iY2 = std::max(iY2, static_cast<int>(y) + 1);
            }
        }
    }
    if (iX2 == 0)
    {
        return {0, 0, 0, 0};
    }
    return {iX1, iY1, iX2, iY2};
}

void GlyphCanvasWrap::ClearCanvas()
{
    std::fill(m_aCanvas.begin(), m_aCanvas.end(), 0);
    m_aGlyphs.clear();
}

unsigned char* GlyphCanvasWrap::GetWorkingMemory(const unsigned int& uiSize)
{
    if (m_bRefuseWorkingMemory)
    {
        return nullptr;
    }
    ++m_uiWorkingMemoryOut;
    return RecordingGfxWrap::GetWorkingMemory(uiSize);
}

void GlyphCanvasWrap::ReleaseWorkingMemory(unsigned char* pkMemory)
{
    if (pkMemory != nullptr)
    {
        --m_uiWorkingMemoryOut;
    }
    RecordingGfxWrap::ReleaseWorkingMemory(pkMemory);
}

void GlyphCanvasWrap::BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY)
{
    // The base records the blit first; the glyph's coverage is then taken as one byte per pixel,
    // width times height bytes.
    RecordingGfxWrap::BlitImgExtImpl(kImageData, vAbsX, vAbsY);
    Glyph kGlyph{kImageData.GetWidth(), kImageData.GetHeight(), vAbsX, vAbsY, {}};
    const uint8_t* pubData = kImageData.GetData();
    kGlyph.aCoverage.assign(pubData, pubData + kGlyph.uiWidth * kGlyph.uiHeight);
    // Positions are truncated toward zero, so a glyph at x 2.7 starts on column 2. Pixels off the
    // canvas are dropped here but kept in the glyph's own coverage.
    const int iX0 = static_cast<int>(vAbsX);
    const int iY0 = static_cast<int>(vAbsY);
    for (unsigned int r = 0; r < kGlyph.uiHeight; ++r)
    {
        for (unsigned int c = 0; c < kGlyph.uiWidth; ++c)
        {
            const int iX = iX0 + static_cast<int>(c);
            const int iY = iY0 + static_cast<int>(r);
            if ((iX >= 0) && (iY >= 0) && (static_cast<unsigned>(iX) < m_uiCanvasWidth) &&
                (static_cast<unsigned>(iY) < m_uiCanvasHeight))
            {
                uint8_t& rubPixel = m_aCanvas[static_cast<size_t>(iY) * m_uiCanvasWidth + static_cast<size_t>(iX)];
                // Overlapping glyphs keep the larger coverage: 120 over 200 stays 200.
                rubPixel = std::max(rubPixel, pubData[r * kGlyph.uiWidth + c]);
            }
        }
    }
    m_aGlyphs.push_back(kGlyph);
}

FontFixture::FontFixture(const std::vector<Font>& akFonts,
                         const std::vector<std::pair<std::string, std::vector<uint8_t>>>& akExtraFiles)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Any earlier resource manager is dropped, and the manager is fetched again only after the
    // resource data is set on the new file handler.
    CGUIResourceManager::DeleteInstance();
    CGUIResourceFileHandler::CreateInstance();
    m_pkFiles = &rkManager.GetResourceFileHandler();
    ResourceImageBuilder kBuilder;
    kBuilder.Add(cpcDejaVuSans, DejaVuSansBytes());
    for (const auto& rkFile : akExtraFiles)
    {
        kBuilder.Add(rkFile.first, rkFile.second);
    }
    // The image lives in a member for the fixture's lifetime, and only its data pointer is passed
    // on.
    m_aImage = kBuilder.Build();
    m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size()));
    m_pkResources = &rkManager.GetResourceManager();
    CFntWrapFreeType::CreateInstance(16384, 10, 10);
    m_pkFont = static_cast<CFntWrapFreeType*>(&rkManager.GetFntWrap());
    for (const Font& rkFont : akFonts)
    {
        m_pkResources->RegisterFontResource(cpcDejaVuSans, rkFont.eID, rkFont.uiSize, rkFont.ubStyle, false);
    }
}

FontFixture::~FontFixture()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The resource manager goes first, then the font wrapper, then the file handler the fixture
    // created; m_kGfx is destroyed after this body.
    CGUIResourceManager::DeleteInstance();
    rkManager.DeleteFntWrap();
    delete m_pkFiles;
}

} // namespace zvtest
