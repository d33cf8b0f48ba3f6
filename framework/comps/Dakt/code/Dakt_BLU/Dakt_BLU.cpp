// The BLU format: RGB565 colour and an optional A8 mask, attached as surfaces.
#include "Dakt_BLU.h"

#include "Dakt_Attach.h"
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

    Dakt_AttachRequest kRequest;
    kRequest.uiHeaderSize = BLU_HEADER_SIZE;
    kRequest.pvHeader = &g_CurrentBLUImageInfo;
    kRequest.eColorType = Gorv::BM_RGB565;
    kRequest.eMaskType = bHasMask ? static_cast<Vok_UInt>(Gorv::BM_ALPHA8) : static_cast<Vok_UInt>(Gorv::BM_UNKNWON);
    kRequest.tMaskOffset = static_cast<size_t>(ullMaskOffset);
    kRequest.uiWidth = uiWidth;
    kRequest.uiHeight = uiHeight;
    kRequest.acNoMemory = "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: No memory for the image.\n";
    return Dakt_AttachPixels(m_pkFile, pkScreen, pkImgBitmap, kRequest);
}
