// Reads the input as a keyboard layout file into the button keyboard, which
// builds its pages and key buttons while it reads: the first byte chooses the
// form (bit 0: binary, else XML) and the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FntWrap.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIKeyboard.h"
#include "RecordingGfxWrap.h"
#include "Vok_File.h"

namespace
{
class QuietFont : public CFntWrap
{
public:
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = 8.0f * static_cast<float>(uiLength);
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 2) || (size > 0x8000))
    {
        return 0;
    }
    static zvtest::RecordingGfxWrap* s_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    static QuietFont* s_pkFont = nullptr;
    if (s_pkFont == nullptr)
    {
        s_pkFont = new QuietFont();
        CGUIComponentManager::GetInstance().SetFntWrap(s_pkFont);
    }
    (void)s_pkGfx;
    const bool bBinary = (data[0] & 1) != 0;
    Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
    std::unique_ptr<Root> pkRoot(new Root());
    CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
    pkKeyboard->SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkKeyboard->SetFont(DUMMY_FONT);
    pkKeyboard->SetParent(pkRoot.get());
    pkKeyboard->SetWidth(400.0f);
    pkKeyboard->SetHeight(200.0f);
    pkKeyboard->LoadLayout(&kFile, bBinary ? "bin" : "xml");
    pkKeyboard->UpdateButtons();
    pkRoot->UpdateInvalidation();
    return 0;
}
