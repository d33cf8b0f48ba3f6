// Reads the input as a language file, served from a resource file image made
// around it, and asks for the texts of the first IDs and a few beyond.
#include <cstddef>
#include <cstdint>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUILocalisationHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x4000) return 0;
    const std::vector<uint8_t> aImage = zvfuzz::InputSegment("l.lng", data, size);
    zvfuzz::BoardHeap kHeap;
    zvfuzz::ResourceFileServer kServer(aImage);

    CGUILocalisationHandler& rkLocalisation = CGUIComponentManager::GetInstance().GetLocalisationHandler();
    rkLocalisation.LoadLocalisationFile("l");
    unsigned uiChars = 0;
    for (int iID = -2; iID < 40; ++iID)
    {
        const Vok_String* pkText = rkLocalisation.GetText(static_cast<TextResource_t>(iID));
        if (pkText != nullptr)
        {
            uiChars += pkText->GetLength();
        }
    }
    (void)uiChars;

    CGUILocalisationHandler::DeleteInstance();
    return 0;
}
