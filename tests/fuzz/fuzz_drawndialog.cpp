// Loads the input as a dialog file the way the board does and uses it: the
// factory chain of the stream runtime host (the standard factory and the
// firmware's custom extension factory) reads it beside the gallery's resources;
// the dialog is attached under the root, drawn by the raster engine onto the
// 800 x 480 display, tapped, dragged, long-pressed and typed at, the clock run
// on, and drawn again; everything in the board's 1 MiB heap. The first byte
// chooses the XML (bit 0 clear) or the binary reader, by bit 1 whether
// corrupted objects are skipped, and by bits 2 to 7 where in their cells the
// taps land; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "CustomExtensionFactory.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIStandardFactory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::vector<uint8_t> aWarmUp = zvfuzz::WithFirstByte(0, zvfuzz::FlashFile("GalleryFragment.xml"));
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpBothReaders(aWarmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x40000) return 0;
    const bool bBinary = (data[0] & 1) != 0;
    const std::vector<uint8_t> aSegment = zvfuzz::InputSegment(bBinary ? "FuzzDialog.bin" : "FuzzDialog.xml", data + 1, size - 1);
    zvfuzz::BoardHeap kHeap;
    zvfuzz::Screen kScreen(aSegment);
    zvfuzz::Root* pkRoot = new zvfuzz::Root();
    kScreen.LoadGalleryResources();
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    rkFactories.AddUserFactory(&CustomExtensionFactory::GetInstance(), false);
    rkFactories.SetDefaultStreamingMode(bBinary ? FILE_TYPE_BINARY : FILE_TYPE_XML);
    rkFactories.SetSkipCorruptedData((data[0] & 2) != 0);
    CGUIObject* pkDialog = nullptr;
    zvfuzz::ReadWith(bBinary, [&rkFactories, &pkDialog] {
        pkDialog = rkFactories.LoadDialogFromFile(Vok_String("FuzzDialog"));
    });
    if (pkDialog != nullptr)
    {
        if (pkRoot->AddObject(pkDialog))
        {
            kScreen.Operate(static_cast<uint8_t>(data[0] >> 2));
        }
        else
        {
            delete pkDialog;
        }
    }
    delete pkRoot;
    return 0;
}
