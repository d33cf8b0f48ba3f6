// Parses the input as rich text markup and lays it out and draws it into a
// recording graphics wrapper. The first byte chooses the text area's width,
// single-line mode, rotation and preformatting; the rest is UTF-8 markup.
// The text, its runs and lines come from the board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FntWrap.h"
#include "FuzzHarness.h"
#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "GUIRichText.h"
#include "RecordingGfxWrap.h"
#include "Vok_String.h"

namespace
{
// Characters 7 pixels wide (bold and italic faces wider), lines 12 high.
class FuzzFont : public CFntWrap
{
public:
    FuzzFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~FuzzFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }
    void SetFont(const FontResource_t& eFontID) override { m_eCurFont = eFontID; }
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * (7.0f + static_cast<float>(m_eCurFont));
        vHeight = (uiLength == 0) ? 0.0f : 12.0f + static_cast<float>(m_eCurFont);
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 1) || (size > 0x2000)) return 0;
    const uint8_t ubMode = data[0];
    // The string reads UTF-8 up to a terminator.
    std::vector<char> acMarkup(data + 1, data + size);
    acMarkup.push_back(0);
    zvfuzz::BoardHeap kHeap;
    zvtest::RecordingGfxWrap kGfx;
    FuzzFont kFont;
    kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    {
        CGUIObject kParent;
        kParent.SetWidth(300.0f);
        kParent.SetHeight(120.0f);
        const Vok_String kMarkup(acMarkup.data(), 0, Vok_String::eUTF8);
        CGUIRichText kText(&kParent, Vok_String(""), 0.0f, 0.0f, (ubMode & 1) != 0);
        kText.SetTextWidth(static_cast<float>(((ubMode >> 1) & 7) * 40));
        kText.SetTextHeight(120.0f);
        kText.SetRichFonts(static_cast<FontResource_t>(1), static_cast<FontResource_t>(2),
                           static_cast<FontResource_t>(3), static_cast<FontResource_t>(0));
        kText.SetRotation(static_cast<CGUICommonEnums::Rotation_t>((ubMode >> 4) & 3));
        kText.SetTextString(kMarkup);
        kText.EnablePreformatting((ubMode & 0x40) != 0);
        kText.ParseTextToRich();
        kText.PrintText();
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        kText.GetRequiredTextSpace(vWidth, vHeight);
        kText.GetRequiredTextHeightForWidth(50.0f);
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasResourceManager())
    {
        rkManager.DeleteResourceManager();
    }
    return 0;
}
