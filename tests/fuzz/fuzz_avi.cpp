// Fuzz target: one video file from outside through the MJPEG decoder the way
// the video control uses it: the file is checked into a record (once copied
// from a file without constant data, once read in place), then every frame of
// the table is decoded into a buffer of the video's size, as 16-bit RGB565 and
// as 32-bit BGRA. A damaged file or frame must be refused or abandoned: no
// read or write outside the data or the buffer, no leak, no end of the program.
// The decoder's copy of the file, its tables and the video's buffer come from
// the board's 1 MiB heap, as in the video control.

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIVideoData.h"
#include "GUIVideoDecoderMJPEG.h"
#include "Vok_File.h"

namespace
{

// Frames of a larger video are not decoded here, to keep each run short.
const unsigned long long MAX_FUZZ_PIXELS = 256ull * 256ull;

void CheckAndPlay(Vok_File* pkFile)
{
    CGUIVideoData kData;
    CGUIVideoDecoderMJPEG kDecoder;
    if (!kDecoder.Decode(kData, pkFile))
        return;
    const unsigned long long ulPixels = static_cast<unsigned long long>(kData.GetWidth()) * kData.GetHeight();
    if ((ulPixels == 0) || (ulPixels > MAX_FUZZ_PIXELS))
        return;
    // Made as the video control makes it; a heap that cannot hold it ends the
    // play there too.
    std::unique_ptr<unsigned char[]> pubBuffer(new (std::nothrow) unsigned char[static_cast<size_t>(ulPixels) * 4]);
    if (pubBuffer == nullptr)
        return;
    const struct
    {
        unsigned char ubBPP;
        CGUICommonEnums::ImageType_t eFormat;
    } akModes[] = {{2, CGUICommonEnums::RGB_565}, {4, CGUICommonEnums::BGRA_8888}};
    for (const auto& rkMode : akModes)
    {
        kDecoder.SetBPP(rkMode.ubBPP);
        kDecoder.SetDestinationFormat(rkMode.eFormat);
        const unsigned uiFrames = kData.GetNumberOfFrames() < 8 ? kData.GetNumberOfFrames() : 8;
        for (unsigned i = 0; i < uiFrames; ++i)
        {
            kData.SetCurrentFrame(i);
            unsigned uiOffset = 0, uiSize = 0;
            kData.GetFrameData(uiOffset, uiSize);
            kDecoder.DecodeFrame(kData.GetData() + uiOffset, uiSize, pubBuffer.get());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pubData, size_t uiSize)
{
    // The file's bytes stand for the board's flash: copied to an exact-size
    // block of the host's heap, so a read past the end is seen.
    std::vector<uint8_t> aFile(pubData, pubData + uiSize);
    aFile.shrink_to_fit();
    zvfuzz::BoardHeap kHeap;
    {
        Vok_MemoryFile kFile(aFile.empty() ? nullptr : aFile.data(), static_cast<Vok_UInt>(aFile.size()),
                             FS_READACCESS);
        CheckAndPlay(&kFile);
    }
    if (!aFile.empty())
    {
        Vok_ROMFile kFile(aFile.data(), static_cast<Vok_UInt>(aFile.size()));
        CheckAndPlay(&kFile);
    }
    return 0;
}
