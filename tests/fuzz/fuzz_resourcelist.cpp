// Reads the input as a resource list file. The first byte chooses the kind
// (bits 0-1: images, fonts, sounds, general resources) and the reader (bit 2:
// XML when clear, binary when set); the rest is the file, served from a
// resource file image made around it. Every ID the list may have registered is
// then requested and freed once.
#include <cstddef>
#include <cstdint>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceManager.h"
#include "NullWrappers.h"

using zvdlg::NullGfxWrap;
using zvdlg::NullSndWrap;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x4000) return 0;

    const std::vector<uint8_t> aImage = zvfuzz::InputSegment("r", data + 1, size - 1);
    zvfuzz::BoardHeap kHeap;
    NullGfxWrap* pkGfx = new NullGfxWrap();
    NullSndWrap* pkSnd = new NullSndWrap();
    {
        zvfuzz::ResourceFileServer kServer(aImage);
        zvfuzz::ReadWith((data[0] & 4) != 0, [data] {
            CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
            switch (data[0] & 3)
            {
            case 0:
                rkResources.RegisterImageResourcesFromFile("r");
                for (int iID = -77; iID < 20; ++iID)
                {
                    rkResources.RequestImageResource(static_cast<ImageResource_t>(iID));
                    rkResources.FreeImageResource(static_cast<ImageResource_t>(iID));
                }
                break;
            case 1:
                rkResources.RegisterFontResourcesFromFile("r");
                for (int iID = -2; iID < 20; ++iID)
                {
                    rkResources.RequestFontResource(static_cast<FontResource_t>(iID));
                    rkResources.FreeFontResource(static_cast<FontResource_t>(iID));
                }
                break;
            case 2:
                rkResources.RegisterSoundResourcesFromFile("r");
                for (int iID = 0; iID < 20; ++iID)
                {
                    rkResources.RequestSoundResource(static_cast<SoundResource_t>(iID));
                    rkResources.FreeSoundResource(static_cast<SoundResource_t>(iID));
                }
                break;
            default:
                rkResources.RegisterGeneralResourcesFromFile("r");
                for (int iID = -4; iID < 20; ++iID)
                {
                    rkResources.RequestGeneralResource(static_cast<GeneralResource_t>(iID));
                    rkResources.FreeGeneralResource(static_cast<GeneralResource_t>(iID));
                }
                break;
            }
        });
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
    }
    delete pkSnd;
    delete pkGfx;
    return 0;
}
