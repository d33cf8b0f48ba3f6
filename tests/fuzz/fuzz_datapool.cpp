// Reads the input as a data pool file: the first byte chooses the XML (even) or
// the binary (odd) reader, the rest is the file, served from a resource file
// image made around it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "Vok_String.h"

namespace
{
void PutWord(std::vector<uint8_t>& aImage, uint32_t uiValue)
{
    aImage.push_back(static_cast<uint8_t>(uiValue >> 24));
    aImage.push_back(static_cast<uint8_t>(uiValue >> 16));
    aImage.push_back(static_cast<uint8_t>(uiValue >> 8));
    aImage.push_back(static_cast<uint8_t>(uiValue));
}

// A version 2 image without name padding holding the one file "p".
std::vector<uint8_t> MakeImage(const uint8_t* pubFile, size_t uiSize)
{
    const uint32_t uiHeaderLength = 32 + 2 + 8;
    std::vector<uint8_t> aImage;
    PutWord(aImage, 2);
    PutWord(aImage, uiHeaderLength);
    PutWord(aImage, 1);
    PutWord(aImage, static_cast<uint32_t>(uiHeaderLength + uiSize));
    PutWord(aImage, 1);
    PutWord(aImage, 0);
    PutWord(aImage, 0);
    PutWord(aImage, 0);
    aImage.push_back('p');
    aImage.push_back(0);
    PutWord(aImage, static_cast<uint32_t>(uiSize));
    PutWord(aImage, uiHeaderLength);
    aImage.insert(aImage.end(), pubFile, pubFile + uiSize);
    return aImage;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x2000) return 0;
    const std::vector<uint8_t> aImage = MakeImage(data + 1, size - 1);

    CGUIDataPool::Init();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    pkHandler->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size()));
    {
        CGUIStreamReaderXML kXml;
        CGUIStreamReaderBinary kBinary;
        // The newest reader is the active one.
        CGUIStreamReader* pkReader = ((data[0] & 1) == 0) ? kXml.Clone() : kBinary.Clone();
        try
        {
            CGUIDataPool::ReadDataPoolFromFile("p");
            CGUIDataPool::ProcessNotifications();
        }
        catch (const CGUIException&)
        {
        }
        delete pkReader;
    }
    CGUIResourceManager::DeleteInstance();
    delete pkHandler;
    CGUIDataPool::DeInit();
    return 0;
}
