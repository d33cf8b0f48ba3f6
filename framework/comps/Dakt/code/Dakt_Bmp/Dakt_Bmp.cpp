// Decoder of uncompressed Windows bitmaps.
#include "Dakt_Bmp.h"

#include "Dakt_Limits.h"
#include "Dakt_PixelWriters.h"
#include "Gorv_Bitmap.h"
#include "Sond_Assert.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_Bmp/Dakt_Bmp";

bm_header Dakt_Bmp::s_tHeader;
bm_info Dakt_Bmp::s_tInfo;

namespace
{
// Size of the file header; the palette of 8-bit images follows the info
// header, whose own first field gives its size (40, or 108 and 124 for the
// later versions that common editors write).
const Vok_UInt BMP_FILE_HEADER_BYTES = 14;
const Vok_UInt BMP_PALETTE_ENTRIES = 256;
// Bytes of the chunks in which pixels are read: whole pixels of 1, 3 or 4 bytes.
const Vok_UInt BMP_CHUNK_BYTES = 768;

// Reads up to uiPixels pixels of uiBytes bytes (at most a chunk's worth) into
// pubChunk and returns how many it stands for; bytes the file does not hold
// read as 0.
Vok_UInt ReadChunk(Vok_File* pkFile, Vok_UByte* pubChunk, Vok_UInt uiPixels, Vok_UInt uiBytes)
{
    if (uiPixels > BMP_CHUNK_BYTES / uiBytes)
    {
        uiPixels = BMP_CHUNK_BYTES / uiBytes;
    }
    const Vok_UInt uiWanted = uiPixels * uiBytes;
    const Vok_UInt uiRead = pkFile->Read8(pubChunk, uiWanted);
    for (Vok_UInt i = uiRead; i < uiWanted; ++i)
    {
        pubChunk[i] = 0;
    }
    return uiPixels;
}

// A 32-bit field read with the file's byte order; 0 when the read fails.
Vok_UInt ReadField32(Vok_File* pkFile)
{
    Vok_UInt uiValue = 0;
    if (pkFile->Read32(&uiValue, 1) != 4)
    {
        uiValue = 0;
    }
    return uiValue;
}

Vok_UShort ReadField16(Vok_File* pkFile)
{
    Vok_UShort usValue = 0;
    if (pkFile->Read16(&usValue, 1) != 2)
    {
        usValue = 0;
    }
    return usValue;
}

// Bytes of the pixel data of an image whose rows are padded to 4 bytes; the
// last row's padding may be missing.
unsigned long long PixelDataBytes(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBitCount)
{
    const unsigned long long ullRow = static_cast<unsigned long long>(uiWidth) * (uiBitCount / 8);
    const unsigned long long ullPaddedRow = (ullRow + 3) & ~3ull;
    return ullPaddedRow * (uiHeight - 1) + ullRow;
}
}  // namespace

Dakt_Bmp::Dakt_Bmp()
{
    m_pkFile = nullptr;
}

Dakt_Bmp::~Dakt_Bmp()
{
}

bool Dakt_Bmp::Init(Vok_File* pkFile)
{
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }
    pkFile->Seek(0, 0);
    bm_header tEmpty = {};
    s_tHeader = tEmpty;
    const Vok_UInt uiHeaderBytes = pkFile->Read8(reinterpret_cast<Vok_UByte*>(&s_tHeader), sizeof(bm_header));

    s_tInfo.ulSize = ReadField32(pkFile);
    s_tInfo.lWidth = static_cast<Vok_Int>(ReadField32(pkFile));
    s_tInfo.lHeight = static_cast<Vok_Int>(ReadField32(pkFile));
    s_tInfo.usPlanes = ReadField16(pkFile);
    s_tInfo.usBitCount = ReadField16(pkFile);
    s_tInfo.ulCompression = ReadField32(pkFile);
    s_tInfo.ulSizeImage = ReadField32(pkFile);
    s_tInfo.lXPPM = static_cast<Vok_Int>(ReadField32(pkFile));
    s_tInfo.lYPPM = static_cast<Vok_Int>(ReadField32(pkFile));
    s_tInfo.ulTotalColors = ReadField32(pkFile);
    s_tInfo.ulImportantColors = ReadField32(pkFile);

    const Vok_UShort usBits = s_tInfo.usBitCount;
    if ((uiHeaderBytes != sizeof(bm_header)) || (s_tHeader.acType[0] != 'B') || (s_tHeader.acType[1] != 'M') ||
        (s_tInfo.ulCompression != 0) || (s_tInfo.usPlanes != 1) ||
        ((usBits != 8) && (usBits != 16) && (usBits != 24) && (usBits != 32)))
    {
        return false;
    }

    // The header is a bitmap's: its sizes must describe an image that the
    // file holds before anything is allocated for it.
    if ((s_tInfo.lWidth <= 0) || (s_tInfo.lHeight == 0) || !Dakt_IsSaneSize(GetWidth(), GetHeight()))
    {
        Dakt_Log("ERROR: ", "Dakt_Bmp::Init: Image size out of range.\n", s_acSource, __LINE__);
        return false;
    }
    const unsigned long long ullEnd = static_cast<unsigned long long>(GetOffBits()) +
                                      PixelDataBytes(GetWidth(), GetHeight(), usBits);
    if (ullEnd > pkFile->GetFilesize())
    {
        Dakt_Log("ERROR: ", "Dakt_Bmp::Init: The file is shorter than its pixel data.\n", s_acSource, __LINE__);
        return false;
    }
    return true;
}

Vok_UInt Dakt_Bmp::GetOffBits()
{
    return static_cast<Vok_UInt>(s_tHeader.acOffBits[0]) | (static_cast<Vok_UInt>(s_tHeader.acOffBits[1]) << 8) |
           (static_cast<Vok_UInt>(s_tHeader.acOffBits[2]) << 16) |
           (static_cast<Vok_UInt>(s_tHeader.acOffBits[3]) << 24);
}

Vok_UInt Dakt_Bmp::GetWidth()
{
    return static_cast<Vok_UInt>(s_tInfo.lWidth);
}

Vok_UInt Dakt_Bmp::GetHeight()
{
    // Computed in 64 bits: the most negative height has no 32-bit magnitude.
    const long long llHeight = s_tInfo.lHeight;
    return static_cast<Vok_UInt>((llHeight < 0) ? -llHeight : llHeight);
}

Vok_UInt Dakt_Bmp::GetColorBits()
{
    return s_tInfo.usBitCount;
}

Dakt::DecoderType Dakt_Bmp::GetDecoderType()
{
    return Dakt::DECODERTYPE_BMP;
}

bool Dakt_Bmp::Load(Gorv_Bitmap* pkBitmap)
{
    if ((pkBitmap == nullptr) || (m_pkFile == nullptr))
    {
        return false;
    }
    // Rows are written as 32-bit pixels: a narrower surface would overflow.
    if (!SOND_ASSERT((pkBitmap->GetType() == Gorv::BM_ARGB32) || (pkBitmap->GetType() == Gorv::BM_RGB32),
                     "Dakt_Bmp::Load does not support bitmap formats other than 32 bit"))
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
    const bool bResult = DecodeRows(kWriter);
    pkBitmap->Unlock(0, 0, 0, 0);
    return bResult;
}

bool Dakt_Bmp::CanLoadDirect()
{
    return m_pkFile != nullptr;
}

bool Dakt_Bmp::LoadDirect(Dakt_DirectTarget& rkTarget)
{
    if ((m_pkFile == nullptr) || (rkTarget.GetWidth() != GetWidth()) || (rkTarget.GetHeight() != GetHeight()))
    {
        return false;
    }
    Dakt_Writer565 kWriter(rkTarget);
    return DecodeRows(kWriter);
}

template <class WRITER>
bool Dakt_Bmp::DecodeRows(WRITER& rkWriter)
{
    typedef typename WRITER::Pixel Pixel;
    Vok_File* pkFile = m_pkFile;
    const Vok_UInt uiWidth = GetWidth();
    const Vok_UInt uiHeight = GetHeight();
    const bool bBottomUp = (s_tInfo.lHeight > 0);

    Pixel* pxPalette = nullptr;
    if (s_tInfo.usBitCount == 8)
    {
        pxPalette = static_cast<Pixel*>(Vok_Malloc(BMP_PALETTE_ENTRIES * sizeof(Pixel)));
        if (pxPalette == nullptr)
        {
            Dakt_Log("ERROR: ", "Dakt_Bmp::Load: No memory for the palette.\n", s_acSource, __LINE__);
            return false;
        }
        // The palette holds biClrUsed entries (all 256 when 0); an index
        // beyond them, or an entry the file does not hold, is black.
        Vok_UInt uiEntries = s_tInfo.ulTotalColors;
        if ((uiEntries == 0) || (uiEntries > BMP_PALETTE_ENTRIES))
        {
            uiEntries = BMP_PALETTE_ENTRIES;
        }
        const unsigned long long ullPalette = static_cast<unsigned long long>(BMP_FILE_HEADER_BYTES) + s_tInfo.ulSize;
        if (ullPalette >= pkFile->GetFilesize())
        {
            uiEntries = 0;
        }
        else
        {
            pkFile->Seek(static_cast<Vok_UInt>(ullPalette), 0);
        }
        const Pixel pxBlack = rkWriter.Color(0, 0, 0);
        for (Vok_UInt i = 0; i < BMP_PALETTE_ENTRIES; ++i)
        {
            Vok_UByte aubEntry[4] = {0, 0, 0, 0};
            if ((i < uiEntries) && (pkFile->Read8(aubEntry, 4) == 4))
            {
                pxPalette[i] = rkWriter.Color(aubEntry[2], aubEntry[1], aubEntry[0]);
            }
            else
            {
                pxPalette[i] = pxBlack;
            }
        }
    }

    pkFile->Seek(GetOffBits(), 0);
    for (Vok_UInt y = 0; y < uiHeight; ++y)
    {
        Pixel* pxRow = rkWriter.Row(bBottomUp ? (uiHeight - 1 - y) : y);
        // Pixels are read in chunks of whole pixels; what a short file does
        // not hold reads as 0.
        switch (s_tInfo.usBitCount)
        {
        case 8:
        {
            Vok_UByte aubChunk[BMP_CHUNK_BYTES];
            for (Vok_UInt x = 0; x < uiWidth;)
            {
                const Vok_UInt uiCount = ReadChunk(pkFile, aubChunk, uiWidth - x, 1);
                for (Vok_UInt i = 0; i < uiCount; ++i, ++x)
                {
                    pxRow[x] = pxPalette[aubChunk[i]];
                }
            }
            const Vok_UInt uiPadding = ((((uiWidth * 8 + 7) / 8) + 3) & ~3u) - uiWidth;
            for (Vok_UInt i = 0; i < uiPadding; ++i)
            {
                Vok_UByte ubSkip = 0;
                pkFile->Read8(&ubSkip, 1);
            }
            break;
        }
        case 16:
        {
            Vok_UShort ausChunk[BMP_CHUNK_BYTES / 2];
            for (Vok_UInt x = 0; x < uiWidth;)
            {
                Vok_UInt uiCount = uiWidth - x;
                if (uiCount > BMP_CHUNK_BYTES / 2)
                {
                    uiCount = BMP_CHUNK_BYTES / 2;
                }
                const Vok_UInt uiRead = pkFile->Read16(ausChunk, uiCount) / 2;
                for (Vok_UInt i = uiRead; i < uiCount; ++i)
                {
                    ausChunk[i] = 0;
                }
                for (Vok_UInt i = 0; i < uiCount; ++i, ++x)
                {
                    pxRow[x] = Dakt_Color555(rkWriter, ausChunk[i]);
                }
            }
            pkFile->Seek(pkFile->GetPosition() + ((0u - 2u * uiWidth) & 3u), 0);
            break;
        }
        default:
        {
            // 24 bits: blue, green, red, rows padded to 4 bytes; 32 bits: blue,
            // green, red and a byte that is not read, no padding.
            const Vok_UInt uiBytes = s_tInfo.usBitCount / 8;
            Vok_UByte aubChunk[BMP_CHUNK_BYTES];
            for (Vok_UInt x = 0; x < uiWidth;)
            {
                const Vok_UInt uiCount = ReadChunk(pkFile, aubChunk, uiWidth - x, uiBytes);
                Dakt_ConvertBgr(rkWriter, pxRow + x, aubChunk, uiCount, uiBytes);
                x += uiCount;
            }
            if (uiBytes == 3)
            {
                pkFile->Seek(pkFile->GetPosition() + ((0u - 3u * uiWidth) & 3u), 0);
            }
            break;
        }
        }
    }

    if (pxPalette != nullptr)
    {
        Vok_Free(pxPalette);
    }
    return true;
}
