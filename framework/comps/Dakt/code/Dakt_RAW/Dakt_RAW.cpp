// The RAW format: colour and mask in raster-engine surface layouts, attached as
// surfaces.
#include "Dakt_RAW.h"

#include "Dakt_Attach.h"
#include "Dakt_Limits.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_RAW/Dakt_RAW";

// The header of the last file Init read, shared by the getters and the attach. Init must run
// first; the attach trusts no field of it before checking.
Dakt_RAWImageInfoHeader g_CurrentRAWImageInfo;

namespace
{
// Bytes read as the header; the colour data follows right after them.
const Vok_UInt RAW_HEADER_SIZE = 20;
// "RAW " as a little-endian 32-bit value.
const Vok_UInt RAW_MAGIC = 0x20574152;

// Bytes per pixel of an image type: its top byte.
Vok_UInt BytesPerPixel(Vok_UInt eImageType)
{
    // A type whose top byte is 2, for example, gives 2 bytes a pixel and 16 colour bits.
    return eImageType >> 24;
}
}  // namespace

Dakt_RAW::Dakt_RAW()
{
    m_pkFile = nullptr;
}

Dakt_RAW::~Dakt_RAW()
{
}

// An unknown colour type makes the attach refuse the file; an unknown alpha type only means the
// image has no mask.
Vok_UInt Dakt_RAW::SurfaceType(Vok_UInt eImageType)
{
    switch (eImageType)
    {
    case Dakt_Bitmap::ALPHA_8:
        return Gorv::BM_ALPHA8;
    case Dakt_Bitmap::RGB_565:
        return Gorv::BM_RGB565;
    case Dakt_Bitmap::BGRA_4444:
        return Gorv::BM_ARGB4444;
    case Dakt_Bitmap::BGRA_8888:
        return Gorv::BM_ARGB32;
    case Dakt_Bitmap::RGB_8888:
        return Gorv::BM_RGB32;
    default:
        return Gorv::BM_UNKNWON;
    }
}

bool Dakt_RAW::Init(Vok_File* pkFile)
{
    // Cleared first, so that after a null file or a short read the stored header no longer carries
    // the magic of an earlier file.
    g_CurrentRAWImageInfo.uiRAW_ = 0;
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }
    // The header is read from the start, wherever an earlier probe left the file position.
    pkFile->Seek(0, 0);
    if (pkFile->Read8(reinterpret_cast<Vok_UByte*>(&g_CurrentRAWImageInfo), RAW_HEADER_SIZE) < RAW_HEADER_SIZE)
    {
        return false;
    }
    // Only the magic is checked here; sizes and types are checked by the attach, before anything
    // is allocated.
    return g_CurrentRAWImageInfo.uiRAW_ == RAW_MAGIC;
}

Vok_UInt Dakt_RAW::GetWidth()
{
    return g_CurrentRAWImageInfo.uiWidth;
}

Vok_UInt Dakt_RAW::GetHeight()
{
    return g_CurrentRAWImageInfo.uiHeight;
}

Vok_UInt Dakt_RAW::GetColorBits()
{
    return BytesPerPixel(g_CurrentRAWImageInfo.eColorType) * 8;
}

bool Dakt_RAW::Load(Gorv_Bitmap*)
{
    // The pixels are attached, never decoded: a decoding pass over a RAW file
    // (after its attach failed) must fail rather than deliver an empty image.
    return false;
}

Dakt::DecoderType Dakt_RAW::GetDecoderType()
{
    return Dakt::DECODERTYPE_RAW;
}

bool Dakt_RAW::AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap)
{
    if ((pkScreen == nullptr) || (pkImgBitmap == nullptr) || (m_pkFile == nullptr))
    {
        return false;
    }
    const Vok_UInt eColorType = SurfaceType(g_CurrentRAWImageInfo.eColorType);
    const Vok_UInt eMaskType = SurfaceType(g_CurrentRAWImageInfo.eAlphaType);
    if (eColorType == Gorv::BM_UNKNWON)
    {
        return false;
    }
    const bool bHasMask = (eMaskType != Gorv::BM_UNKNWON);
    const Vok_UInt uiWidth = g_CurrentRAWImageInfo.uiWidth;
    const Vok_UInt uiHeight = g_CurrentRAWImageInfo.uiHeight;
    // Checked before the byte counts below are multiplied out.
    if (!Dakt_IsSaneSize(uiWidth, uiHeight))
    {
        Dakt_Log("ERROR: ", "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: Image size out of range.\n", s_acSource,
                 __LINE__);
        return false;
    }

    // Colour data and mask must lie inside the file.
    const unsigned long long ullPixels = static_cast<unsigned long long>(uiWidth) * uiHeight;
    const unsigned long long ullColorBytes = ullPixels * BytesPerPixel(g_CurrentRAWImageInfo.eColorType);
    const unsigned long long ullMaskBytes =
        bHasMask ? ullPixels * BytesPerPixel(g_CurrentRAWImageInfo.eAlphaType) : 0;
    const unsigned long long ullFileSize = m_pkFile->GetFilesize();
    if (RAW_HEADER_SIZE + ullColorBytes + ullMaskBytes > ullFileSize)
    {
        Dakt_Log("ERROR: ", "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: The file is shorter than its pixel data.\n",
                 s_acSource, __LINE__);
        return false;
    }

    Dakt_AttachRequest kRequest;
    kRequest.uiHeaderSize = RAW_HEADER_SIZE;
    kRequest.pvHeader = &g_CurrentRAWImageInfo;
    kRequest.eColorType = eColorType;
    kRequest.eMaskType = eMaskType;
    // The mask starts right after the colour bytes, the same layout the size check above assumed.
    kRequest.tMaskOffset = static_cast<size_t>(ullColorBytes);
    kRequest.uiWidth = uiWidth;
    kRequest.uiHeight = uiHeight;
    kRequest.acNoMemory = "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: No memory for the image.\n";
    return Dakt_AttachPixels(m_pkFile, pkScreen, pkImgBitmap, kRequest);
}
