// Fuzz target: a precompiled run-length image from outside, drawn into a small
// RGB565 surface whole, with an offset, with global alpha, through the alpha
// path and magnified. The header's uninterpreted bytes steer the offset, the
// global alpha and the magnification, so the fuzzer reaches every path from the
// image alone. A damaged image must draw only what it holds and read nothing
// outside its bytes. What the raster engine allocates comes from the board's
// 1 MiB heap.

#include "BoardHeap.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_Config.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_PrecompiledImageInfo.h"
#include "Gorv_RLECompressedBlits.h"
#include "Gorv_Screen.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Target
{
    Target()
    {
        pkLibrary = Gorv::Init();
        const Vok_UInt uiType = 1, uiFormat = Gorv::BM_RGB565, uiSize = 4, uiBuffers = 1, uiDepth = 16;
        pkScreen = pkLibrary->CreateScreen(uiType, uiFormat, uiSize, uiSize, uiBuffers, uiDepth);
        // A heap block of exactly the surface's size, so that the sanitizer sees
        // any write outside it.
        ausPixels.resize(48 * 32);
        ausPixels.shrink_to_fit();
        pkDest = pkScreen->CreateBitmap(Gorv::BM_RGB565, 48, 32, Gorv::BBT_RAM, ausPixels.data());
        pkDest->Lock();
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    Gorv_Bitmap* pkDest;
    std::vector<uint16_t> ausPixels;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    // The image's bytes stand for the board's flash. The surface reads its size
    // from the header, so the block holds at least one; the decoder is bounded
    // by the input's own size.
    std::vector<uint8_t> aubImage(size < 44 ? 44 : size, 0);
    if (size > 0)
        std::memcpy(aubImage.data(), data, size);
    zvfuzz::BoardHeap kHeap;
    // Made by the first (warm-up) run and kept, like the board's screen.
    static Target kTarget;
    const bool b16 = size > 8 && data[8] == 16;
    Gorv_Bitmap* pkSource = kTarget.pkScreen->CreateBitmap(b16 ? Gorv::BM_RGB32RLE16 : Gorv::BM_RGB32RLE8, 0, 0,
                                                           Gorv::BBT_RAM, aubImage.data());
    if (pkSource == nullptr)
        return 0;
    Gorv_BitmapRGB32RLE* pkRLE = static_cast<Gorv_BitmapRGB32RLE*>(pkSource);
    pkRLE->SetImageSize(static_cast<Vok_UInt>(size));

    const Gorv_PrecompiledImageInfo* pkInfo = reinterpret_cast<const Gorv_PrecompiledImageInfo*>(aubImage.data());
    const Vok_Int iDx = static_cast<int8_t>(pkInfo->uiReserved1 & 0xFF);
    const Vok_Int iDy = static_cast<int8_t>((pkInfo->uiReserved1 >> 8) & 0xFF);
    const Vok_UByte ubAlpha = pkInfo->ubVersion;
    const Vok_UShort usMag = static_cast<Vok_UShort>(pkInfo->ubReserved & 7);
    const Vok_UInt uiW = pkSource->GetWidth(), uiH = pkSource->GetHeight();

    Gorv_Bitmap* pkDest = kTarget.pkDest;
    pkDest->SetCliprect(0, 0, 47, 31);
    pkDest->Blit(pkSource, uiW, uiH, 0, 0, iDx, iDy, 0, 255, 0);
    pkDest->Blit(pkSource, uiW, uiH, 0, 0, iDx, iDy, 0, ubAlpha, 0);
    pkDest->BlitAlpha(pkSource, nullptr, uiW, uiH, 0, 0, iDx, iDy, 0, ubAlpha);
    pkDest->SetCliprect(3, 2, 40, 29);
    if (b16)
        BlitMag_ARGB32RLE16<Gorv_PixelRGB565_Access>(
            pkSource, pkDest, uiW, uiH, pkInfo->uiReserved2 & 3, (pkInfo->uiReserved2 >> 2) & 3, iDx, iDy, ubAlpha,
            usMag, static_cast<Vok_UShort>(usMag + 1));
    else
        BlitMag_ARGB32RLE8<Gorv_PixelRGB565_Access>(
            pkSource, pkDest, uiW, uiH, pkInfo->uiReserved2 & 3, (pkInfo->uiReserved2 >> 2) & 3, iDx, iDy, ubAlpha,
            usMag, static_cast<Vok_UShort>(usMag + 1));
    // The unit width comes from the routine, not from the image: an 8-bit image
    // read as 16-bit units must stay inside its bytes too.
    BlitMagAlpha_ARGB32RLE16<Gorv_PixelRGB565_Access>(
        pkSource, pkDest, uiW > 2 ? uiW - 2 : uiW, uiH, 1, 0, iDx, iDy, 255, static_cast<Vok_UShort>(usMag + 1), 1);
    pkSource->Release();
    return 0;
}
