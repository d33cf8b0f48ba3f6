// Loads the input as a dialog file through the factory chain with the standard
// factory. The first byte chooses the XML (bit 0 clear) or the binary reader
// and, by bit 1, whether corrupted objects are skipped; the rest is the file,
// served from a resource file image made around it.
#include <cstddef>
#include <cstdint>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIStandardFactory.h"
#include "RecordingGfxWrap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A layer container asks for the display environment, which the board
    // registers at start-up (the null one stands in here).
    CGUIComponentManager::GetInstance().GetGfxEnv();
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x4000) return 0;
    const std::vector<uint8_t> aImage = zvfuzz::InputSegment("d", data + 1, size - 1);
    zvfuzz::BoardHeap kHeap;
    // Objects attached to a parent invalidate through the graphics wrapper.
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    (void)pkGfx;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    {
        zvfuzz::ResourceFileServer kServer(aImage);
        CGUIFactoryManager::CreateInstance();
        CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
        rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
        rkFactories.SetSkipCorruptedData((data[0] & 2) != 0);
        zvfuzz::ReadWith((data[0] & 1) != 0,
                         [&rkFactories] { delete rkFactories.LoadDialogFromFile(Vok_String("d")); });
        CGUIFactoryManager::DeleteInstance();
    }
    CGUIProperties::DeleteInstance();
    rkManager.DeleteGfxWrap();
    return 0;
}
