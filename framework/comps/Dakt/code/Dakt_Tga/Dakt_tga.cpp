// Decoder of uncompressed TGA images.
#include "Dakt_tga.h"

#include "Dakt_Limits.h"
#include "Dakt_PixelWriters.h"
#include "Gorv_Bitmap.h"
#include "Sond_Assert.h"
#include "Vok_File.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_Tga/Dakt_tga";

TGAHEADER Dakt_Tga::s_tgaHead;

namespace
{
const Vok_UInt TGA_HEADER_SIZE = 18;
const Vok_UInt TGA_MAX_CMAP_LENGTH = 256;
// Bytes of the chunks in which pixels are read: whole pixels of 1, 3 or 4 bytes.
const Vok_UInt TGA_CHUNK_BYTES = 768;

enum TgaImageType
{
    TGA_NONE = 0,
    TGA_COLORMAPPED = 1,
    TGA_TRUECOLOR = 2,
    TGA_GREY = 3,
    TGA_RLE_COLORMAPPED = 9,
    TGA_RLE_TRUECOLOR = 10,
    TGA_RLE_GREY = 11
};

Vok_UInt Little16(const Vok_UByte* pubValue)
{
    return static_cast<Vok_UInt>(pubValue[0]) | (static_cast<Vok_UInt>(pubValue[1]) << 8);
}

// Byte size of one colour-map entry.
Vok_UInt CmapEntryBytes(const TGAHEADER& rkHead)
{
    return (static_cast<Vok_UInt>(rkHead.CmapEntrySize) + 7) / 8;
}

// Offset of the pixel data: after the header, the image ID and the colour map.
Vok_UInt PixelDataOffset(const TGAHEADER& rkHead)
{
    return TGA_HEADER_SIZE + rkHead.IdLength + Little16(rkHead.CmapLength) * CmapEntryBytes(rkHead);
}
}  // namespace

Dakt_Tga::Dakt_Tga() : m_bCompressed(false)
{
    m_pkFile = nullptr;
}

Dakt_Tga::~Dakt_Tga()
{
}

bool Dakt_Tga::Init(Vok_File* pkFile)
{
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }
    pkFile->Seek(0, 0);
    TGAHEADER tEmpty = {};
    s_tgaHead = tEmpty;
    const Vok_UInt uiRead = pkFile->Read8(reinterpret_cast<Vok_UByte*>(&s_tgaHead), TGA_HEADER_SIZE);

    switch (s_tgaHead.ImageType)
    {
    case TGA_COLORMAPPED:
    case TGA_TRUECOLOR:
    case TGA_GREY:
        m_bCompressed = false;
        break;
    case TGA_RLE_COLORMAPPED:
    case TGA_RLE_TRUECOLOR:
    case TGA_RLE_GREY:
        m_bCompressed = true;
        break;
    default:
        return false;
    }
    const Vok_UByte ubDepth = s_tgaHead.PixelDepth;
    if ((uiRead < TGA_HEADER_SIZE) || (GetWidth() == 0) || (GetHeight() == 0) || (ubDepth == 0) ||
        (Little16(s_tgaHead.CmapLength) > TGA_MAX_CMAP_LENGTH) ||
        ((ubDepth != 8) && (ubDepth != 24) && (ubDepth != 32)) || m_bCompressed)
    {
        return false;
    }

    // 8 bits a pixel are either grey values or indices into a colour map of
    // 15, 16, 24 or 32-bit entries; any other 8-bit image is refused.
    if (ubDepth == 8)
    {
        const Vok_UInt uiEntryBits = s_tgaHead.CmapEntrySize;
        const bool bMapped = (s_tgaHead.ImageType == TGA_COLORMAPPED) && (s_tgaHead.CmapType == 1) &&
                             ((uiEntryBits == 15) || (uiEntryBits == 16) || (uiEntryBits == 24) ||
                              (uiEntryBits == 32));
        if (!bMapped && (s_tgaHead.ImageType != TGA_GREY))
        {
            Dakt_Log("ERROR: ", "Dakt_Tga::Init: Unsupported 8-bit image.\n", s_acSource, __LINE__);
            return false;
        }
    }

    // The header is a TGA's: its sizes must describe an image that the file
    // holds before anything is allocated for it.
    if (!Dakt_IsSaneSize(GetWidth(), GetHeight()))
    {
        Dakt_Log("ERROR: ", "Dakt_Tga::Init: Image size out of range.\n", s_acSource, __LINE__);
        return false;
    }
    const unsigned long long ullEnd = static_cast<unsigned long long>(PixelDataOffset(s_tgaHead)) +
                                      static_cast<unsigned long long>(GetWidth()) * GetHeight() * (ubDepth / 8);
    if (ullEnd > pkFile->GetFilesize())
    {
        Dakt_Log("ERROR: ", "Dakt_Tga::Init: The file is shorter than its pixel data.\n", s_acSource, __LINE__);
        return false;
    }

    if (s_tgaHead.IdLength != 0)
    {
        pkFile->Seek(s_tgaHead.IdLength, 1);
    }
    return true;
}

Vok_UInt Dakt_Tga::GetWidth()
{
    return Little16(s_tgaHead.ImageWidth);
}

Vok_UInt Dakt_Tga::GetHeight()
{
    return Little16(s_tgaHead.ImageHeight);
}

Vok_UInt Dakt_Tga::GetColorBits()
{
    return s_tgaHead.PixelDepth;
}

Dakt::DecoderType Dakt_Tga::GetDecoderType()
{
    return Dakt::DECODERTYPE_TGA;
}

bool Dakt_Tga::Load(Gorv_Bitmap* pkBitmap)
{
    if (m_bCompressed)
    {
        return false;
    }
    return Load_Uncompressed(pkBitmap);
}

bool Dakt_Tga::Load_Uncompressed(Gorv_Bitmap* pkBitmap)
{
    if ((pkBitmap == nullptr) || (m_pkFile == nullptr))
    {
        return false;
    }
    // Rows are written as 32-bit pixels: a narrower surface would overflow.
    if (!SOND_ASSERT((pkBitmap->GetType() == Gorv::BM_ARGB32) || (pkBitmap->GetType() == Gorv::BM_RGB32),
                     "Dakt_Tga::Load does not support bitmap formats other than 32 bit"))
    {
        return false;
    }
    Vok_UByte* pubBuffer = static_cast<Vok_UByte*>(pkBitmap->Lock());
    if ((pubBuffer == nullptr) || (pkBitmap->GetWidth() < GetWidth()) || (pkBitmap->GetHeight() < GetHeight()))
    {
        pkBitmap->Unlock(0, 0, 0, 0);
        return false;
    }
    Dakt_Writer32 kWriter(pkBitmap, pubBuffer);
    DecodeRows(kWriter);
    pkBitmap->Unlock(0, 0, 0, 0);
    return true;
}

bool Dakt_Tga::CanLoadDirect()
{
    return (m_pkFile != nullptr) && !m_bCompressed;
}

bool Dakt_Tga::LoadDirect(Dakt_DirectTarget& rkTarget)
{
    if (!CanLoadDirect() || (rkTarget.GetWidth() != GetWidth()) || (rkTarget.GetHeight() != GetHeight()))
    {
        return false;
    }
    Dakt_Writer565 kWriter(rkTarget);
    DecodeRows(kWriter);
    return true;
}

template <class WRITER>
void Dakt_Tga::DecodeRows(WRITER& rkWriter)
{
    typedef typename WRITER::Pixel Pixel;
    Vok_File* pkFile = m_pkFile;
    const Vok_UInt uiWidth = GetWidth();
    const Vok_UInt uiHeight = GetHeight();
    const Vok_UByte ubDepth = s_tgaHead.PixelDepth;

    // 8-bit images (checked by Init): grey values, or indices into the colour
    // map that follows the image ID (entries of 15 or 16 bits as 5-5-5, of 24
    // or 32 bits as blue, green, red); the map's first entry stands for the
    // index the header names, and an index outside the map is black.
    Pixel axMap[TGA_MAX_CMAP_LENGTH];
    const Vok_UInt uiMapLength = Little16(s_tgaHead.CmapLength);
    const Vok_UInt uiMapFirst = Little16(s_tgaHead.CmapIndex);
    if ((ubDepth == 8) && (s_tgaHead.ImageType == TGA_COLORMAPPED))
    {
        const Vok_UInt uiEntryBits = s_tgaHead.CmapEntrySize;
        pkFile->Seek(TGA_HEADER_SIZE + s_tgaHead.IdLength, 0);
        for (Vok_UInt i = 0; i < uiMapLength; ++i)
        {
            Vok_UByte aubEntry[4] = {0, 0, 0, 0};
            pkFile->Read8(aubEntry, CmapEntryBytes(s_tgaHead));
            if (uiEntryBits <= 16)
            {
                axMap[i] = Dakt_Color555(rkWriter, Little16(aubEntry));
            }
            else
            {
                axMap[i] = rkWriter.Color(aubEntry[2], aubEntry[1], aubEntry[0]);
            }
        }
    }
    const Pixel pxBlack = rkWriter.Color(0, 0, 0);

    // Pixels are read in chunks of whole pixels; what a short file does not
    // hold reads as 0.
    const Vok_UInt uiBytes = ubDepth / 8;
    Vok_UByte aubChunk[TGA_CHUNK_BYTES];
    pkFile->Seek(PixelDataOffset(s_tgaHead), 0);
    // Bit 5 of the image descriptor: the first stored row is the top row.
    const bool bTopDown = (s_tgaHead.ImagDesc & 0x20) != 0;
    for (Vok_UInt y = 0; y < uiHeight; ++y)
    {
        Pixel* pxRow = rkWriter.Row(bTopDown ? y : (uiHeight - 1 - y));
        for (Vok_UInt x = 0; x < uiWidth;)
        {
            Vok_UInt uiCount = uiWidth - x;
            if (uiCount > TGA_CHUNK_BYTES / uiBytes)
            {
                uiCount = TGA_CHUNK_BYTES / uiBytes;
            }
            const Vok_UInt uiRead = pkFile->Read8(aubChunk, uiCount * uiBytes);
            for (Vok_UInt i = uiRead; i < uiCount * uiBytes; ++i)
            {
                aubChunk[i] = 0;
            }
            if (uiBytes != 1)
            {
                Dakt_ConvertBgr(rkWriter, pxRow + x, aubChunk, uiCount, uiBytes);
                x += uiCount;
                continue;
            }
            for (Vok_UInt i = 0; i < uiCount; ++i, ++x)
            {
                const Vok_UByte ubValue = aubChunk[i];
                if (s_tgaHead.ImageType == TGA_GREY)
                {
                    pxRow[x] = rkWriter.Color(ubValue, ubValue, ubValue);
                }
                else
                {
                    const Vok_UInt uiIndex = ubValue - uiMapFirst;
                    pxRow[x] = ((ubValue >= uiMapFirst) && (uiIndex < uiMapLength)) ? axMap[uiIndex] : pxBlack;
                }
            }
        }
    }
}
