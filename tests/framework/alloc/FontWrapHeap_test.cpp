// The FreeType font wrapper when the board's heap refuses one allocation of an
// operation: a measure gives no size, a drawing stops, a glyph's metrics stay
// as they were, and nothing of the refusal stays behind: the same operation
// on a heap with room again gives what it gives on a heap that never refused.
// Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCut.h"
#include "FntWrapFreeType.h"
#include "FontFixture.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIImageData.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUITrace.h"
#include "HeapExhaustion.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "Vok_Memory.h"
#include "Vok_String.h"

namespace
{

const FontResource_t F1 = static_cast<FontResource_t>(1);

// The resource image with DejaVu Sans, made during static initialisation so
// that it stays outside the board's heap (the font alone would take most of
// it).
const std::vector<uint8_t> g_aImage = [] {
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add(zvtest::cpcDejaVuSans, zvtest::DejaVuSansBytes());
    return kBuilder.Build();
}();

// The wrapper, with every glyph it draws kept in plain members: nothing of
// the test allocates while a cut is armed.
class GlyphCountingFont : public CFntWrapFreeType
{
public:
    struct Glyph_t
    {
        float vX;
        float vY;
        unsigned int uiWidth;
        unsigned int uiHeight;
        unsigned long ulCoverage;
        bool operator==(const Glyph_t& rkOther) const
        {
            return (vX == rkOther.vX) && (vY == rkOther.vY) && (uiWidth == rkOther.uiWidth) &&
                   (uiHeight == rkOther.uiHeight) && (ulCoverage == rkOther.ulCoverage);
        }
    };
    static const unsigned int MAX_GLYPHS = 32;

    GlyphCountingFont() : CFntWrapFreeType(16384, 10, 10) {}

    unsigned int m_uiGlyphs = 0;
    Glyph_t m_akGlyphs[MAX_GLYPHS] = {};

protected:
    void RenderGlyphToScreen(const float& vX1, const float& vY1, CGUIImageData& kGlyphImage) override
    {
        if (m_uiGlyphs == MAX_GLYPHS)
        {
            return;
        }
        Glyph_t& rkGlyph = m_akGlyphs[m_uiGlyphs++];
        rkGlyph = Glyph_t{vX1, vY1, kGlyphImage.GetWidth(), kGlyphImage.GetHeight(), 0};
        const unsigned char* pubData = kGlyphImage.GetData();
        for (unsigned int i = 0; i < rkGlyph.uiWidth * rkGlyph.uiHeight; ++i)
        {
            rkGlyph.ulCoverage += pubData[i];
        }
    }
};

enum Operation_t
{
    MEASURE,
    DRAW,
    GLYPH_METRICS
};

// What one operation gave, in plain members as well.
struct Outcome_t
{
    float vWidth = -1.0f;
    float vHeight = -1.0f;
    unsigned int uiGlyphs = 0;
    GlyphCountingFont::Glyph_t akGlyphs[GlyphCountingFont::MAX_GLYPHS] = {};

    bool SameGlyphs(const Outcome_t& rkOther) const
    {
        return (uiGlyphs == rkOther.uiGlyphs) && std::equal(akGlyphs, akGlyphs + uiGlyphs, rkOther.akGlyphs);
    }
    // The glyphs drawn are the first ones of the other's.
    bool GlyphsBegin(const Outcome_t& rkOther) const
    {
        return (uiGlyphs <= rkOther.uiGlyphs) && std::equal(akGlyphs, akGlyphs + uiGlyphs, rkOther.akGlyphs);
    }
};

class FontWrapHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        ASSERT_TRUE(m_pkFiles->SetResourceData(g_aImage.data(), static_cast<Vok_UInt>(g_aImage.size())));
        // The log is made on its first line and kept.
        CGUITrace::Log("DEBUG: ", "ready\n", "", "");
    }

    void TearDown() override
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        DeleteFont();
        delete m_pkFiles;
        if (m_pkGfx != nullptr)
        {
            rkManager.DeleteGfxWrap();
        }
    }

    // A wrapper that has not met the font yet, with the font registered.
    void MakeFont()
    {
        m_pkFont = new GlyphCountingFont();
        CGUIComponentManager::GetInstance().SetFntWrap(m_pkFont);
        CGUIComponentManager::GetInstance().GetResourceManager().RegisterFontResource(zvtest::cpcDejaVuSans, F1,
                                                                                      16, 0, false);
    }

    void DeleteFont()
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUIResourceManager::DeleteInstance();
        if (m_pkFont != nullptr)
        {
            rkManager.DeleteFntWrap();
            m_pkFont = nullptr;
        }
    }

    // Selects the font and runs the operation on a text.
    void Run(Operation_t eOperation, const Vok_String& rkText, Outcome_t& rkOutcome)
    {
        m_pkFont->m_uiGlyphs = 0;
        m_pkFont->SetFont(F1);
        if (eOperation == MEASURE)
        {
            m_pkFont->RequiredSpace(&rkText, rkOutcome.vWidth, rkOutcome.vHeight);
        }
        else if (eOperation == DRAW)
        {
            m_pkFont->Text(10.0f, 20.0f, &rkText);
        }
        else
        {
            CFntWrap::GlyphMetrics_t kMetrics = {-1.0f, -1.0f};
            m_pkFont->GetGlyphMetrics('W', kMetrics);
            rkOutcome.vWidth = kMetrics.vWidth;
            rkOutcome.vHeight = kMetrics.vHeight;
        }
    }

    void TakeGlyphs(Outcome_t& rkOutcome) const
    {
        rkOutcome.uiGlyphs = m_pkFont->m_uiGlyphs;
        std::copy(m_pkFont->m_akGlyphs, m_pkFont->m_akGlyphs + m_pkFont->m_uiGlyphs, rkOutcome.akGlyphs);
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    CGUIResourceFileHandler* m_pkFiles = nullptr;
    GlyphCountingFont* m_pkFont = nullptr;
};

std::string Describe(const Outcome_t& rkOutcome)
{
    return std::to_string(rkOutcome.vWidth) + " x " + std::to_string(rkOutcome.vHeight) + ", " +
           std::to_string(rkOutcome.uiGlyphs) + " glyphs";
}

// Each allocation of the operation refused in turn, on a wrapper that meets
// the font for the first time (its face, size and hinting program are made
// within the operation) and on one that has measured with it before. A
// refusal gives the operation's failure (no size, the glyph's metrics
// untouched, a drawing that stops); the same operation afterwards gives the
// whole heap's result, and the wrapper gives all its memory back.
TEST_F(FontWrapHeapTest, AnOperationThatMeetsARefusalFailsAndLeavesNothingBehind)
{
    struct Case
    {
        const char* pcName;
        Operation_t eOperation;
        bool bInUse;
    };
    const Case akCases[] = {
        {"measure, font new", MEASURE, false}, {"measure, font in use", MEASURE, true},
        {"draw, font new", DRAW, false},       {"draw, font in use", DRAW, true},
        {"glyph metrics, font new", GLYPH_METRICS, false},
    };
    const Vok_String kText("Hello, World");
    const Vok_String kFirst("A");
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        MakeFont();
        Outcome_t kWhole;
        Run(rkCase.eOperation, kText, kWhole);
        TakeGlyphs(kWhole);
        DeleteFont();
        ASSERT_TRUE((rkCase.eOperation == DRAW) ? (kWhole.uiGlyphs > 0) : (kWhole.vWidth > 0.0f));
        // What stays after the wrapper went (the graphics wrapper keeps the
        // working memory a glyph was copied into).
        const size_t tUsedBefore = Vok_GetUsedMemory();

        std::vector<std::string> akWrong;
        uint64_t ulCut = 0;
        bool bReached = true;
        for (; bReached; ++ulCut)
        {
            MakeFont();
            if (rkCase.bInUse)
            {
                Outcome_t kEarlier;
                Run(MEASURE, kFirst, kEarlier);
            }
            Outcome_t kCut;
            bReached = zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    Run(rkCase.eOperation, kText, kCut);
                }
                catch (const CGUIException&)
                {
                    // A log line the heap could not hold.
                }
            });
            TakeGlyphs(kCut);
            Outcome_t kAfter;
            Run(rkCase.eOperation, kText, kAfter);
            TakeGlyphs(kAfter);
            DeleteFont();
            const size_t tUsed = Vok_GetUsedMemory();

            const bool bSame = (kCut.vWidth == kWhole.vWidth) && (kCut.vHeight == kWhole.vHeight);
            bool bCutRight = false;
            if (rkCase.eOperation == DRAW)
            {
                bCutRight = kCut.GlyphsBegin(kWhole);
            }
            else if (rkCase.eOperation == MEASURE)
            {
                bCutRight = bSame || ((kCut.vWidth == 0.0f) && (kCut.vHeight == 0.0f));
            }
            else
            {
                bCutRight = bSame || ((kCut.vWidth == -1.0f) && (kCut.vHeight == -1.0f));
            }
            const std::string kAt = "cut " + std::to_string(ulCut) + ": ";
            if (!bCutRight)
            {
                akWrong.push_back(kAt + "gave " + Describe(kCut) + " for " + Describe(kWhole));
            }
            if ((kAfter.vWidth != kWhole.vWidth) || (kAfter.vHeight != kWhole.vHeight) || !kAfter.SameGlyphs(kWhole))
            {
                akWrong.push_back(kAt + "then " + Describe(kAfter) + " for " + Describe(kWhole));
            }
            if (tUsed != tUsedBefore)
            {
                akWrong.push_back(kAt + std::to_string(tUsed - tUsedBefore) + " bytes kept");
            }
        }
        EXPECT_GT(ulCut, 10u);
        EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong cuts of " << ulCut << ", the first "
                                     << akWrong[0];
    }
}

// The wrapper made by CreateInstance with each allocation of its making
// refused in turn: no wrapper is registered, with the heap as it was (or the
// exception of a FreeType set-up that failed), or the wrapper registered
// measures as one made on a whole heap. FreeType adds the modules it could
// make without a word, so a wrapper without its TrueType driver would read
// no font.
TEST_F(FontWrapHeapTest, AWrapperTheHeapCannotMakeWholeIsNotRegistered)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    const Vok_String kText("Hello, World");
    const auto fnMeasure = [&] {
        rkManager.GetResourceManager().RegisterFontResource(zvtest::cpcDejaVuSans, F1, 16, 0, false);
        rkManager.GetFntWrap().SetFont(F1);
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        rkManager.GetFntWrap().RequiredSpace(&kText, vWidth, vHeight);
        CGUIResourceManager::DeleteInstance();
        rkManager.DeleteFntWrap();
        return vWidth;
    };
    ASSERT_TRUE(CFntWrapFreeType::CreateInstance(16384, 10, 10));
    const float vWhole = fnMeasure();
    ASSERT_GT(vWhole, 0.0f);
    const size_t tUsedBefore = Vok_GetUsedMemory();

    std::vector<std::string> akWrong;
    unsigned int uiRefused = 0;
    uint64_t ulCut = 0;
    for (bool bReached = true; bReached; ++ulCut)
    {
        bool bMade = false;
        bool bThrown = false;
        bReached = zvtest::WithAllocationRefused(ulCut, [&] {
            try
            {
                bMade = CFntWrapFreeType::CreateInstance(16384, 10, 10);
            }
            catch (const CGUIException&)
            {
                bThrown = true;
            }
        });
        const std::string kAt = "cut " + std::to_string(ulCut) + ": ";
        if (bMade != rkManager.HasFntWrap())
        {
            akWrong.push_back(kAt + (bMade ? "true without a wrapper" : "false with a wrapper"));
        }
        if (!rkManager.HasFntWrap())
        {
            ++uiRefused;
            const size_t tUsed = Vok_GetUsedMemory();
            if (tUsed != tUsedBefore)
            {
                akWrong.push_back(kAt + std::to_string(tUsed - tUsedBefore) + " bytes kept" +
                                  (bThrown ? " after the exception" : ""));
            }
            continue;
        }
        const float vWidth = fnMeasure();
        if (vWidth != vWhole)
        {
            akWrong.push_back(kAt + "measures " + std::to_string(vWidth) + " for " + std::to_string(vWhole));
        }
    }
    EXPECT_GT(uiRefused, 0u);
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong cuts of " << ulCut << ", the first " << akWrong[0];
}

} // namespace
