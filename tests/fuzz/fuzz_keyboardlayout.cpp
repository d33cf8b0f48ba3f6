// Reads the input as a keyboard layout file: the first byte chooses the form
// (bit 0: binary, else XML) and the rest is the file, read into the layout
// model through the keyboards' reading frame; the model then lays its keys out.
#include <cstddef>
#include <cstdint>

#include "GUIComponentManager.h"
#include "GUIKeyboardLayoutLoading.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "Vok_File.h"

namespace
{
class ModelRead : public KeyboardLayoutLoading::CReadAction
{
public:
    explicit ModelRead(CGUIOnscreenKeyboardLayout& rkModel) : m_rkModel(rkModel) {}
    void Read() override { m_rkModel.ReadFromStream(); }

private:
    CGUIOnscreenKeyboardLayout& m_rkModel;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 2) || (size > 0x8000)) return 0;
    const bool bBinary = (data[0] & 1) != 0;
    Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
    CGUIOnscreenKeyboardLayout kModel;
    ModelRead kRead(kModel);
    KeyboardLayoutLoading::ReadFile(&kFile, bBinary ? "bin" : "xml", "CGUIOnscreenKeyboard", kRead);
    kModel.CalcKeyRects(800.0f, 240.0f);
    kModel.CalcKeyRects(0.0f, 100.0f);
    return 0;
}
