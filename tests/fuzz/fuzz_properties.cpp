// Reads the input as a global properties file: the first byte chooses the XML
// (even) or the binary (odd) reader, the rest is the file, served from a resource
// file image made around it.
#include <cstddef>
#include <cstdint>

#include "FuzzHarness.h"
#include "GUIProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x2000) return 0;

    zvfuzz::ResourceFileServer kServer("p", data + 1, size - 1);
    zvfuzz::ReadWith((data[0] & 1) != 0, [] {
        CGUIComponentManager::GetInstance().GetProperties().ReadGlobalPropertiesFromFile("p");
    });
    CGUIProperties::DeleteInstance();
    return 0;
}
