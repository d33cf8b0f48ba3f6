// Reads the input as a keyboard layout file into the button keyboard, which
// builds its pages and key buttons while it reads, the way the board does: the
// keyboard, with the built-in key images and keyboard font, lies in the lower
// half of the board's screen and is drawn by the raster engine with DejaVu
// Sans, tapped, dragged, long-pressed and typed at on a clock run on, and drawn
// again; everything in the board's 1 MiB heap. The first byte chooses the form
// (bit 0: binary, else XML) and the rest is the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIKeyboard.h"
#include "Vok_File.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::vector<uint8_t> aWarmUp = zvfuzz::WithFirstByte(0, zvfuzz::FlashFile("KeyboardLayout_English.xml"));
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpBothReaders(aWarmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 2) || (size > 0x8000))
    {
        return 0;
    }
    const bool bBinary = (data[0] & 1) != 0;
    const std::vector<uint8_t> aNoSegment;
    zvfuzz::BoardHeap kHeap;
    zvfuzz::Screen kScreen(aNoSegment);
    zvfuzz::Root* pkRoot = new zvfuzz::Root();
    kScreen.LoadGalleryResources();
    {
        // The layout file, read in place like a file of the resource image.
        Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
        CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
        pkKeyboard->SetImages(static_cast<ImageResource_t>(-41), static_cast<ImageResource_t>(-43),
                              static_cast<ImageResource_t>(-44), static_cast<ImageResource_t>(-42),
                              static_cast<ImageResource_t>(-45));
        pkKeyboard->SetFont(static_cast<FontResource_t>(-2));
        pkKeyboard->SetParent(pkRoot);
        pkKeyboard->SetRelYPos(240.0f);
        pkKeyboard->SetWidth(800.0f);
        pkKeyboard->SetHeight(240.0f);
        pkKeyboard->LoadLayout(&kFile, bBinary ? "bin" : "xml");
        pkKeyboard->UpdateButtons();
        kScreen.OperateKeyboard(static_cast<uint8_t>(data[0] >> 1));
    }
    delete pkRoot;
    return 0;
}
