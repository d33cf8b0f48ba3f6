// Fuzz target: one image file from outside through the loader's main entry,
// the way the graphics wrapper loads it (screen format RGB565, alpha as A8,
// the image's own size): once from a file without constant data, once read in
// place with dithering. Every surface delivered is then drawn into a small
// RGB565 surface, so that a surface whose pixels reach past its memory shows
// up as well. A damaged file must come back as a failure: no read or write
// outside the data, no leak, no end of the program. What the decoders
// allocate comes from the board's 1 MiB heap.

#include "BoardHeap.h"
#include "Dakt.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

const Vok_UInt DEST_SIZE = 64;

struct Target
{
    Target()
    {
        pkLibrary = Gorv::Init();
        const Vok_UInt uiType = 1, uiFormat = Gorv::BM_RGB565, uiSize = 4, uiBuffers = 1, uiDepth = 16;
        pkScreen = pkLibrary->CreateScreen(uiType, uiFormat, uiSize, uiSize, uiBuffers, uiDepth);
        Dakt::Init();
        ausPixels.resize(DEST_SIZE * DEST_SIZE);
        ausPixels.shrink_to_fit();
        pkDest = pkScreen->CreateBitmap(Gorv::BM_RGB565, DEST_SIZE, DEST_SIZE, Gorv::BBT_RAM, ausPixels.data());
        pkDest->Lock();
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    Gorv_Bitmap* pkDest;
    std::vector<uint16_t> ausPixels;
};

void LoadAndDraw(Target& rkTarget, Vok_File* pkFile, Vok_Flag ulFlags)
{
    Dakt_Bitmap kImg(true);
    Dakt::Load_Img(pkFile, rkTarget.pkScreen, &kImg, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, ulFlags);
    Gorv_Bitmap* pkBitmap = kImg.GetBitmap();
    if (pkBitmap == nullptr)
        return;
    const Vok_UInt uiWidth = pkBitmap->GetWidth() < DEST_SIZE ? pkBitmap->GetWidth() : DEST_SIZE;
    const Vok_UInt uiHeight = pkBitmap->GetHeight() < DEST_SIZE ? pkBitmap->GetHeight() : DEST_SIZE;
    // The last row and column reach the far end of the image's memory.
    rkTarget.pkDest->Blit(pkBitmap, uiWidth, uiHeight, pkBitmap->GetWidth() - uiWidth,
                          pkBitmap->GetHeight() - uiHeight, 0, 0, 0, 255, 0);
    // The alpha blit takes an A8 mask beside sources without alpha of their own
    // (an ARGB32 source's alpha bitmap is ARGB32).
    Gorv_Bitmap* pkAlpha = kImg.GetAlpha();
    const Vok_UInt eType = pkBitmap->GetType();
    if ((pkAlpha != nullptr) && (pkAlpha->GetType() == Gorv::BM_ALPHA8) &&
        ((eType == Gorv::BM_RGB565) || (eType == Gorv::BM_RGB32) || (eType == Gorv::BM_ALPHA8)))
    {
        rkTarget.pkDest->BlitAlpha(pkBitmap, pkAlpha, uiWidth, uiHeight, pkBitmap->GetWidth() - uiWidth,
                                   pkBitmap->GetHeight() - uiHeight, 0, 0, 0, 255);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 20))
        return 0;

    // The file's bytes stand for the board's flash, outside its heap: a heap
    // block of exactly the input's size, so that the sanitizers see any read
    // past its end, and a word-aligned copy for reading in place.
    std::vector<uint8_t> aubCopy(data, data + size);
    aubCopy.shrink_to_fit();
    std::vector<uint32_t> auiAligned((size + 3) / 4);
    std::memcpy(auiAligned.data(), data, size);
    zvfuzz::BoardHeap kHeap;
    // Made by the first (warm-up) run and kept, like the board's screen.
    static Target kTarget;
    {
        Vok_MemoryFile kFile(aubCopy.data(), static_cast<Vok_UInt>(size), FS_READACCESS);
        LoadAndDraw(kTarget, &kFile, 0);
    }
    {
        // In place the surfaces use the file's bytes: the block is word-aligned
        // as the resource file's data are.
        Vok_ROMFile kFile(auiAligned.data(), static_cast<Vok_UInt>(size));
        LoadAndDraw(kTarget, &kFile, Dakt::LOAD_DITHER);
    }
    return 0;
}
