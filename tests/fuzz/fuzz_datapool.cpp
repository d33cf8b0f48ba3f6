// Reads the input as a data pool file: the first byte chooses the XML (even) or
// the binary (odd) reader, the rest is the file, served from a resource file
// image made around it.
#include <cstddef>
#include <cstdint>

#include "FuzzHarness.h"
#include "GUIDataPool.h"
#include "GUIResourceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x2000) return 0;

    CGUIDataPool::Init();
    {
        zvfuzz::ResourceFileServer kServer("p", data + 1, size - 1);
        zvfuzz::ReadWith((data[0] & 1) != 0, [] {
            CGUIDataPool::ReadDataPoolFromFile("p");
            CGUIDataPool::ProcessNotifications();
        });
        CGUIResourceManager::DeleteInstance();
    }
    CGUIDataPool::DeInit();
    return 0;
}
