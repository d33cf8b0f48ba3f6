// Reads the input as a keyboard layout file: the first byte chooses the form
// (bit 0: binary, else XML) and the rest is the file. It is read into the
// layout model through the keyboards' reading frame, and the model lays its
// keys out at odd sizes; and it is read by the touch keyboard that draws its
// keys itself, the way the board does: with the built-in key images and
// keyboard font, in the lower half of the board's screen, drawn by the raster
// engine with DejaVu Sans, tapped (a long press opens a key's sub-keys),
// dragged and typed at on a clock run on, and drawn again; everything in the
// board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIComponentManager.h"
#include "GUIKeyboardLayoutLoading.h"
#include "GUIOnscreenKeyboard.h"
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::vector<uint8_t> aWarmUp = zvfuzz::WithFirstByte(0, zvfuzz::FlashFile("KeyboardLayout_German.xml"));
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpBothReaders(aWarmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 2) || (size > 0x8000)) return 0;
    const bool bBinary = (data[0] & 1) != 0;
    const char* acForm = bBinary ? "bin" : "xml";
    const std::vector<uint8_t> aNoSegment;
    zvfuzz::BoardHeap kHeap;
    {
        Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
        CGUIOnscreenKeyboardLayout kModel;
        ModelRead kRead(kModel);
        KeyboardLayoutLoading::ReadFile(&kFile, acForm, "CGUIOnscreenKeyboard", kRead);
        kModel.CalcKeyRects(800.0f, 240.0f);
        kModel.CalcKeyRects(0.0f, 100.0f);
    }
    zvfuzz::Screen kScreen(aNoSegment);
    zvfuzz::Root* pkRoot = new zvfuzz::Root();
    kScreen.LoadGalleryResources();
    {
        Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
        CGUIOnscreenKeyboard* pkKeyboard = new CGUIOnscreenKeyboard();
        pkKeyboard->SetFont(static_cast<FontResource_t>(-2));
        pkKeyboard->SetImages(static_cast<ImageResource_t>(-41), static_cast<ImageResource_t>(-44),
                              static_cast<ImageResource_t>(-43));
        pkKeyboard->SetParent(pkRoot);
        pkKeyboard->SetRelYPos(240.0f);
        pkKeyboard->SetWidth(800.0f);
        pkKeyboard->SetHeight(240.0f);
        pkKeyboard->LoadLayout(&kFile, acForm);
        kScreen.OperateKeyboard(static_cast<uint8_t>(data[0] >> 1));
    }
    delete pkRoot;
    return 0;
}
