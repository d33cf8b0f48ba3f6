// The BLU format: RGB565 colour and an optional A8 mask, attached as surfaces.
#include "Dakt_BLU.h"

#include "Dakt_Limits.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_BLU/Dakt_BLU";

Dakt_BLUImageInfoHeader g_CurrentBLUImageInfo;

namespace
{
const Vok_UInt BLU_HEADER_SIZE = 20;
// "BLU" in the low three bytes of the first field.
const Vok_UInt BLU_MAGIC = 0x554C42;
const Vok_UInt BLU_MAGIC_MASK = 0xFFFFFF;
}  // namespace

Dakt_BLU::Dakt_BLU()
{
    m_pkFile = nullptr;
}

Dakt_BLU::~Dakt_BLU()
{
}

bool Dakt_BLU::Init(Vok_File* pkFile)
{
    g_CurrentBLUImageInfo.uiBLU_ = 0;
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }
    pkFile->Seek(0, 0);
    if (pkFile->Read8(reinterpret_cast<Vok_UByte*>(&g_CurrentBLUImageInfo), BLU_HEADER_SIZE) < BLU_HEADER_SIZE)
    {
        return false;
    }
    return (g_CurrentBLUImageInfo.uiBLU_ & BLU_MAGIC_MASK) == BLU_MAGIC;
}

Vok_UInt Dakt_BLU::GetWidth()
{
    return g_CurrentBLUImageInfo.uiWidth;
}

Vok_UInt Dakt_BLU::GetHeight()
{
    return g_CurrentBLUImageInfo.uiHeight;
}

Vok_UInt Dakt_BLU::GetColorBits()
{
    return 16;
}

bool Dakt_BLU::Load(Gorv_Bitmap*)
{
    // The pixels are attached, never decoded: a decoding pass over a BLU file
    // (after its attach failed) must fail rather than deliver an empty image.
    return false;
}

Dakt::DecoderType Dakt_BLU::GetDecoderType()
{
    return Dakt::DECODERTYPE_BLU;
}

bool Dakt_BLU::AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap)
{
    if ((pkScreen == nullptr) || (pkImgBitmap == nullptr) || (m_pkFile == nullptr))
    {
        return false;
    }
    const Vok_UInt uiWidth = g_CurrentBLUImageInfo.uiWidth;
    const Vok_UInt uiHeight = g_CurrentBLUImageInfo.uiHeight;
    const bool bHasMask = (g_CurrentBLUImageInfo.uiHasAlpha != 0);
    if (!Dakt_IsSaneSize(uiWidth, uiHeight))
    {
        Dakt_Log("ERROR: ", "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: Image size out of range.\n", s_acSource,
                 __LINE__);
        return false;
    }

    // The surfaces must lie inside the file: colour data of 2 x width x height
    // bytes after the header, and the mask behind the colour data.
    const unsigned long long ullPixels = static_cast<unsigned long long>(uiWidth) * uiHeight;
    const unsigned long long ullFileSize = m_pkFile->GetFilesize();
    const Vok_UByte* pubConstant = m_pkFile->GetConstantData();
    const unsigned long long ullMaskOffset =
        (pubConstant != nullptr) ? g_CurrentBLUImageInfo.uiNumberOfBytes : ullPixels * 2;
    unsigned long long ullEnd = BLU_HEADER_SIZE + ullPixels * 2;
    if (bHasMask && (BLU_HEADER_SIZE + ullMaskOffset + ullPixels > ullEnd))
    {
        ullEnd = BLU_HEADER_SIZE + ullMaskOffset + ullPixels;
    }
    if (ullEnd > ullFileSize)
    {
        Dakt_Log("ERROR: ", "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: The file is shorter than its pixel data.\n",
                 s_acSource, __LINE__);
        return false;
    }

    Vok_UByte* pubColor = nullptr;
    Vok_UByte ubBufferType;
    if (pubConstant != nullptr)
    {
        pubColor = const_cast<Vok_UByte*>(pubConstant) + BLU_HEADER_SIZE;
        ubBufferType = Gorv::BBT_ROM;
    }
    else
    {
        const Vok_UInt uiBlockSize = static_cast<Vok_UInt>(ullFileSize - BLU_HEADER_SIZE);
        pubColor = static_cast<Vok_UByte*>(Vok_Malloc(uiBlockSize));
        if (pubColor == nullptr)
        {
            Dakt_Log("ERROR: ", "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: No memory for the image.\n", s_acSource,
                     __LINE__);
            return false;
        }
        m_pkFile->Reset();
        m_pkFile->Read8(reinterpret_cast<Vok_UByte*>(&g_CurrentBLUImageInfo), BLU_HEADER_SIZE);
        m_pkFile->Read8(pubColor, uiBlockSize);
        ubBufferType = Gorv::BBT_GORV;
    }

    Gorv_Bitmap* pkColor = pkScreen->CreateBitmap(Gorv::BM_RGB565, uiWidth, uiHeight, ubBufferType, pubColor);
    if (pkColor == nullptr)
    {
        // Without the colour surface nothing owns a copied block, and a mask
        // alone is no image.
        if (ubBufferType == Gorv::BBT_GORV)
        {
            Vok_Free(pubColor);
        }
        return false;
    }
    pkImgBitmap->SetBitmap(pkColor);
    pkColor->Lock();
    pkColor->Unlock(0, 0, 0, 0);

    if (bHasMask)
    {
        Gorv_Bitmap* pkMask = pkScreen->CreateBitmap(Gorv::BM_ALPHA8, uiWidth, uiHeight, Gorv::BBT_ROM,
                                                     pubColor + static_cast<size_t>(ullMaskOffset));
        if (pkMask != nullptr)
        {
            pkImgBitmap->SetAlpha(pkMask);
        }
    }
    return true;
}
