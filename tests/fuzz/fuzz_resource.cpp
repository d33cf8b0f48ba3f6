// Registers the input as a resource file image of known size and opens the
// files its directory names (and a few fixed names), reading each whole. The
// image stands for the board's flash; the handler, its directory and the files
// it opens (a buffered one a copy of the file) come from the board's 1 MiB
// heap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

// Candidate names: the NUL-terminated texts of the first bytes.
std::vector<Vok_String> CandidateNames(const std::vector<uint8_t>& aImage)
{
    std::vector<Vok_String> akNames = {Vok_String("a"), Vok_String("StreamRuntimeConfig.xml")};
    const size_t uiScan = (aImage.size() < 2048) ? aImage.size() : 2048;
    size_t uiStart = 16;
    for (size_t i = uiStart; i < uiScan && akNames.size() < 32; ++i)
    {
        if (aImage[i] == 0)
        {
            if (i > uiStart)
            {
                std::vector<char> acName(aImage.begin() + static_cast<long>(uiStart),
                                         aImage.begin() + static_cast<long>(i));
                acName.push_back('\0');
                akNames.push_back(Vok_String(acName.data(), 0, Vok_String::eUTF8));
            }
            uiStart = i + 1;
        }
    }
    return akNames;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x100000) return 0;
    // An exactly sized copy, so that the sanitizers see any read past the image.
    std::vector<uint8_t> aImage(data, data + size);
    // The names the firmware would ask for, made by the caller.
    const std::vector<Vok_String> akNames = CandidateNames(aImage);

    zvfuzz::BoardHeap kHeap;
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    try
    {
        if (rkHandler.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())))
        {
            const CGUIResourceFileHandler::BufferingStrategy_t aeStrategies[] = {
                CGUIResourceFileHandler::BUFFERING_DEFAULT, CGUIResourceFileHandler::BUFFERING_ALWAYS};
            size_t uiTurn = 0;
            for (const Vok_String& rkName : akNames)
            {
                Vok_File* pkFile = rkHandler.Open(rkName, aeStrategies[uiTurn++ % 2]);
                if (pkFile == nullptr) continue;
                Vok_File* pkShared = rkHandler.Open(rkName, CGUIResourceFileHandler::BUFFERING_OFF);
                Vok_UByte aubBuffer[256];
                while (pkFile->Read8(aubBuffer, sizeof(aubBuffer)) == sizeof(aubBuffer))
                {
                }
                rkHandler.Close(pkFile);
                rkHandler.Close(pkShared);
            }
        }
    }
    catch (const CGUIException&)
    {
    }
    delete &rkHandler;
    return 0;
}
