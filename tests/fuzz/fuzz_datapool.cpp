// Reads the input as a data pool file: the first byte chooses the XML (even) or
// the binary (odd) reader, the rest is the file, served from a resource file
// image made around it.
#include <cstddef>
#include <cstdint>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIDataPool.h"
#include "GUIResourceManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x2000) return 0;

    const std::vector<uint8_t> aImage = zvfuzz::InputSegment("p", data + 1, size - 1);
    zvfuzz::BoardHeap kHeap;
    CGUIDataPool::Init();
    {
        zvfuzz::ResourceFileServer kServer(aImage);
        zvfuzz::ReadWith((data[0] & 1) != 0, [] {
            CGUIDataPool::ReadDataPoolFromFile("p");
            CGUIDataPool::ProcessNotifications();
        });
        CGUIResourceManager::DeleteInstance();
    }
    CGUIDataPool::DeInit();
    return 0;
}
