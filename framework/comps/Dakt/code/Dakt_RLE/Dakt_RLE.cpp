// Precompiled run-length images, attached as run-length surfaces. A file from
// outside is checked whole before a surface is made over it: the header against
// the file's size, and every token of the stream against the end of the file
// and the palette, up to the image's last pixel or its end token.
#include "Dakt_RLE.h"

#include <cstring>

#include "Dakt_Limits.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_RLE/Dakt_RLE";

Gorv_PrecompiledImageInfo g_CurrentPrecompiledImageInfo;

namespace
{
const Vok_UInt RLE_HEADER_BYTES = sizeof(Gorv_PrecompiledImageInfo);
// The two tags: "Gorv_RLE".
const Vok_UInt RLE_TAG_BYTES = 8;

// Walks the token stream of the image (pubImage, uiSize bytes, units of type U)
// until width x height pixels are covered or the end token comes. Null when
// every token lies inside the image and every index inside the palette;
// otherwise what is wrong.
template <typename U>
const char* CheckStream(const Gorv_PrecompiledImageInfo& rkHeader, const Vok_UByte* pubImage, Vok_UInt uiSize)
{
    const unsigned long long ullUnit = sizeof(U);
    const unsigned long long ullPixels = static_cast<unsigned long long>(rkHeader.uiWidth) * rkHeader.uiHeight;
    unsigned long long ullCovered = 0;
    unsigned long long ullPos = rkHeader.uiStartIndexOfColorIndices;
    auto Unit = [&](unsigned long long ullAt) {
        U u;
        std::memcpy(&u, pubImage + ullAt, sizeof(U));
        return static_cast<Vok_UInt>(u);
    };
    while (ullCovered < ullPixels)
    {
        // Every token has at least two units.
        if (ullPos + 2 * ullUnit > uiSize)
        {
            return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The token stream ends before the image's last "
                   "pixel.\n";
        }
        const Vok_UInt uiFirst = Unit(ullPos);
        const Vok_UInt uiSecond = Unit(ullPos + ullUnit);
        if (uiFirst != 0)
        {
            if (uiSecond >= rkHeader.uiPaletteColorCount)
            {
                return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: A colour index lies beyond the palette.\n";
            }
            ullCovered += uiFirst;
            ullPos += 2 * ullUnit;
            continue;
        }
        if (uiSecond == 0)
        {
            break;
        }
        if (ullPos + (2ull + uiSecond) * ullUnit > uiSize)
        {
            return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The token stream ends before the image's last "
                   "pixel.\n";
        }
        for (Vok_UInt i = 0; i < uiSecond; ++i)
        {
            if (Unit(ullPos + (2ull + i) * ullUnit) >= rkHeader.uiPaletteColorCount)
            {
                return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: A colour index lies beyond the palette.\n";
            }
        }
        ullCovered += uiSecond;
        ullPos += (2ull + uiSecond) * ullUnit;
    }
    return nullptr;
}

// Checks a header against an image of uiSize bytes and, when pubImage is
// given, the image's token stream. Null when the image is sound; otherwise
// what is wrong.
const char* CheckImage(const Gorv_PrecompiledImageInfo& rkHeader, const Vok_UByte* pubImage, Vok_UInt uiSize)
{
    if ((rkHeader.ubRLEBits != 8) && (rkHeader.ubRLEBits != 16))
    {
        return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: Unsupported unit width.\n";
    }
    if (!Dakt_IsSaneSize(rkHeader.uiWidth, rkHeader.uiHeight))
    {
        return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: Image size out of range.\n";
    }
    const unsigned long long ullPaletteEnd =
        GORV_RLE_HEADER_SIZE + 4ull * static_cast<unsigned long long>(rkHeader.uiPaletteColorCount);
    if ((uiSize < RLE_HEADER_BYTES) || (ullPaletteEnd > uiSize))
    {
        return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The palette reaches past the end of the file.\n";
    }
    if ((rkHeader.uiStartIndexOfColorIndices < ullPaletteEnd) || (rkHeader.uiStartIndexOfColorIndices > uiSize))
    {
        return "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The token stream lies outside the file.\n";
    }
    if (pubImage == nullptr)
    {
        return nullptr;
    }
    return (rkHeader.ubRLEBits == 8) ? CheckStream<Vok_UByte>(rkHeader, pubImage, uiSize)
                                     : CheckStream<Vok_UShort>(rkHeader, pubImage, uiSize);
}
}  // namespace

Dakt_RLE::Dakt_RLE()
{
    m_pkFile = nullptr;
}

Dakt_RLE::~Dakt_RLE()
{
}

bool Dakt_RLE::Init(Vok_File* pkFile)
{
    std::memset(&g_CurrentPrecompiledImageInfo, 0, sizeof(g_CurrentPrecompiledImageInfo));
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }
    pkFile->Seek(0, 0);
    const Vok_UInt uiRead =
        pkFile->Read8(reinterpret_cast<Vok_UByte*>(&g_CurrentPrecompiledImageInfo), RLE_HEADER_BYTES);
    const bool bTags = (uiRead >= RLE_TAG_BYTES) && (g_CurrentPrecompiledImageInfo.uiGorv == GORV_RLE_TAG_GORV) &&
                       (g_CurrentPrecompiledImageInfo.ui_RLE == GORV_RLE_TAG_RLE);
    if (!bTags)
    {
        return false;
    }
    if (uiRead < RLE_HEADER_BYTES)
    {
        Dakt_Log("ERROR: ", "Dakt_RLE::Init: The file is shorter than its header.\n", s_acSource, __LINE__);
        return false;
    }
    return true;
}

Vok_UInt Dakt_RLE::GetWidth()
{
    return g_CurrentPrecompiledImageInfo.uiWidth;
}

Vok_UInt Dakt_RLE::GetHeight()
{
    return g_CurrentPrecompiledImageInfo.uiHeight;
}

Vok_UInt Dakt_RLE::GetColorBits()
{
    return static_cast<Vok_UInt>(g_CurrentPrecompiledImageInfo.ubColorBitsA) +
           g_CurrentPrecompiledImageInfo.ubColorBitsR + g_CurrentPrecompiledImageInfo.ubColorBitsG +
           g_CurrentPrecompiledImageInfo.ubColorBitsB;
}

bool Dakt_RLE::Load(Gorv_Bitmap*)
{
    // The image is attached, never decoded: a decoding pass over a run-length
    // file (after its attach failed) must fail rather than deliver an empty
    // image.
    return false;
}

Dakt::DecoderType Dakt_RLE::GetDecoderType()
{
    return Dakt::DECODERTYPE_RLE;
}

bool Dakt_RLE::AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap)
{
    if ((pkScreen == nullptr) || (pkImgBitmap == nullptr) || (m_pkFile == nullptr))
    {
        return false;
    }
    const Vok_UInt uiType =
        (g_CurrentPrecompiledImageInfo.ubRLEBits == 16) ? Gorv::BM_RGB32RLE16 : Gorv::BM_RGB32RLE8;

    // The header first, before anything is allocated.
    const Vok_UInt uiSize = m_pkFile->GetFilesize();
    const char* acFault = CheckImage(g_CurrentPrecompiledImageInfo, nullptr, uiSize);
    if (acFault != nullptr)
    {
        Dakt_Log("ERROR: ", acFault, s_acSource, __LINE__);
        return false;
    }

    Vok_UByte* pubImage = const_cast<Vok_UByte*>(m_pkFile->GetConstantData());
    Vok_UByte ubBufferType = Gorv::BBT_ROM;
    if (pubImage == nullptr)
    {
        pubImage = static_cast<Vok_UByte*>(Vok_Malloc(uiSize));
        if (pubImage == nullptr)
        {
            Dakt_Log("ERROR: ", "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: No memory for the image.\n", s_acSource,
                     __LINE__);
            return false;
        }
        ubBufferType = Gorv::BBT_GORV;
        m_pkFile->Reset();
        if (m_pkFile->Read8(pubImage, uiSize) != uiSize)
        {
            Vok_Free(pubImage);
            Dakt_Log("ERROR: ", "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The file could not be read whole.\n",
                     s_acSource, __LINE__);
            return false;
        }
    }

    // Then the image the surface will use: its own header and its stream.
    Gorv_PrecompiledImageInfo kHeader;
    std::memcpy(&kHeader, pubImage, sizeof(kHeader));
    if (kHeader.ubRLEBits != g_CurrentPrecompiledImageInfo.ubRLEBits)
    {
        acFault = "Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The file changed while it was read.\n";
    }
    else
    {
        acFault = CheckImage(kHeader, pubImage, uiSize);
    }
    Gorv_Bitmap* pkBitmap = nullptr;
    if (acFault == nullptr)
    {
        pkBitmap = pkScreen->CreateBitmap(uiType, kHeader.uiWidth, kHeader.uiHeight, ubBufferType, pubImage);
    }
    if (pkBitmap == nullptr)
    {
        if (acFault != nullptr)
        {
            Dakt_Log("ERROR: ", acFault, s_acSource, __LINE__);
        }
        if (ubBufferType == Gorv::BBT_GORV)
        {
            Vok_Free(pubImage);
        }
        return false;
    }
    // The blits read the image only within its size.
    static_cast<Gorv_BitmapRGB32RLE*>(pkBitmap)->SetImageSize(uiSize);
    pkImgBitmap->SetBitmap(pkBitmap);
    return true;
}
