// Loads the input as the font file of a font through the FreeType font
// wrapper, measures and draws a few texts (upright and turned) into a
// recording graphics wrapper, and unloads it again.
#include <cstddef>
#include <cstdint>

#include "FntWrapFreeType.h"
#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIResourceManager.h"
#include "RecordingGfxWrap.h"
#include "Vok_String.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 256 KiB are skipped; an empty input still runs, as a zero-length font file.
    if (size > 0x40000) return 0;
    // The input is served under the name "f.ttf", the file name registered for the font below.
    const std::vector<uint8_t> aImage = zvfuzz::InputSegment("f.ttf", data, size);
    // The heap scope is made before the server and the graphics wrapper, so it outlives both,
    // while the image above stays on the host's heap.
    zvfuzz::BoardHeap kHeap;
    zvfuzz::ResourceFileServer kServer(aImage);
    zvtest::RecordingGfxWrap kGfx;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceManager& rkResources = rkManager.GetResourceManager();
    CFntWrapFreeType::CreateInstance(16384, 10, 10);
    // Resource 1 is registered, requested, set, measured and freed, all under this one ID.
    const FontResource_t eFont = static_cast<FontResource_t>(1);
    rkResources.RegisterFontResource("f.ttf", eFont, 16, 0, false);
    rkResources.RequestFontResource(eFont);

    CFntWrap& rkFont = rkManager.GetFntWrap();
    rkFont.SetFont(eFont);
    // The zero-terminated text mixes Latin, an umlaut, an Arabic letter and ligature and the euro
    // sign, glyphs a damaged font may lack.
    const unsigned short ausText[] = {'A', 'V', ' ', 'g', 0x00C4, 0x0628, 0xFEFB, 0x20AC, 0};
    const Vok_String kText(ausText, 0);
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    rkFont.RequiredSpace(&kText, vWidth, vHeight);
    unsigned int uiFit = 0;
    rkFont.FittingNumChars(&kText, 20.0f, uiFit, false);
    // Rotation values 0 to 3 are each drawn once.
    for (int iRotation = 0; iRotation < 4; ++iRotation)
    {
        rkFont.SetRotation(static_cast<CGUICommonEnums::Rotation_t>(iRotation));
        rkFont.Text(10.0f, 10.0f, &kText);
    }
    CFntWrap::GlyphMetrics_t kMetrics = {0.0f, 0.0f};
    rkFont.GetGlyphMetrics('A', kMetrics);

    // The font is freed before the resource manager and the font wrapper are deleted, so the next
    // input registers and creates them anew.
    rkResources.FreeFontResource(eFont);
    CGUIResourceManager::DeleteInstance();
    rkManager.DeleteFntWrap();
    return 0;
}
