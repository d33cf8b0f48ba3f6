// Reads the input as a language file, served from a resource file image made
// around it, and asks for the texts of the first IDs and a few beyond.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GUIComponentManager.h"
#include "GUILocalisationHandler.h"
#include "GUIResourceFileHandler.h"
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

// A version 2 image without name padding holding the one file "l.lng".
std::vector<uint8_t> MakeImage(const uint8_t* pubFile, size_t uiSize)
{
    const uint32_t uiHeaderLength = 32 + 6 + 8;
    std::vector<uint8_t> aImage;
    PutWord(aImage, 2);
    PutWord(aImage, uiHeaderLength);
    PutWord(aImage, 1);
    PutWord(aImage, static_cast<uint32_t>(uiHeaderLength + uiSize));
    PutWord(aImage, 1);
    PutWord(aImage, 0);
    PutWord(aImage, 0);
    PutWord(aImage, 0);
    for (char c : {'l', '.', 'l', 'n', 'g', '\0'})
    {
        aImage.push_back(static_cast<uint8_t>(c));
    }
    PutWord(aImage, static_cast<uint32_t>(uiSize));
    PutWord(aImage, uiHeaderLength);
    aImage.insert(aImage.end(), pubFile, pubFile + uiSize);
    return aImage;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x4000) return 0;
    const std::vector<uint8_t> aImage = MakeImage(data, size);

    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    pkHandler->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size()));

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
    delete pkHandler;
    return 0;
}
