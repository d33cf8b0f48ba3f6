// Small image files written in code, one maker per format, and the fixture
// that loads them: a raster library with an RGB565 screen and the decoder
// table.
#ifndef DAKTIMAGES_H
#define DAKTIMAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Dakt.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"
#include "Vok_Types.h"

namespace dakttest
{

typedef std::vector<uint8_t> Bytes;

void Put16(Bytes& rk, uint32_t uiValue);
void Put32(Bytes& rk, uint32_t uiValue);
void Set32(Bytes& rk, size_t tOffset, uint32_t uiValue);

// A bitmap file: 14-byte file header, info header, the palette bytes
// and the stored rows (padding included) as given.
struct BmpLayout
{
    int32_t lWidth;
    int32_t lHeight;
    uint16_t usBitCount;
    Bytes kPixels = {};
    Bytes kPalette = {};
    uint32_t ulCompression = 0;
    uint16_t usPlanes = 1;
    uint32_t ulInfoSize = 40;  // later versions: 108, 124 (the rest zeros)
    uint32_t ulClrUsed = 0;
};
Bytes Bmp(const BmpLayout& rkLayout);

// A TGA file: header, image ID, colour map and pixel bytes as given.
struct TgaLayout
{
    uint8_t ubImageType;
    uint16_t usWidth;
    uint16_t usHeight;
    uint8_t ubDepth;
    Bytes kPixels = {};
    Bytes kId = {};
    uint16_t usCmapLength = 0;
    uint8_t ubCmapEntrySize = 0;
    Bytes kCmap = {};
    uint16_t usCmapFirst = 0;
    uint8_t ubDescriptor = 0;
};
Bytes Tga(const TgaLayout& rkLayout);

// BLU and RAW files: 20-byte header and the data as given.
Bytes Blu(uint32_t uiMagic, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiNumberOfBytes, uint32_t uiHasAlpha,
          const Bytes& rkData);
Bytes Raw(uint32_t uiMagic, uint32_t uiWidth, uint32_t uiHeight, uint32_t eColorType, uint32_t eAlphaType,
          const Bytes& rkData);
const uint32_t BLU_MAGIC = 0x00554C42;
const uint32_t RAW_MAGIC = 0x20574152;

// A JPEG made by the JPEG library from interleaved samples of 1, 3 or 4
// components.
Bytes Jpeg(uint32_t uiWidth, uint32_t uiHeight, int iComponents, const Bytes& rkSamples, int iQuality = 100);

// A PNG made by the PNG library from packed rows.
struct PngLayout
{
    uint32_t uiWidth;
    uint32_t uiHeight;
    int iColorType;
    int iBitDepth;
    Bytes kRows = {};
    Bytes kPalette = {};  // RGB triples
    Bytes kTrns = {};     // alpha per palette entry
    double dGamma = 0.0;
    bool bInterlaced = false;
};
Bytes Png(const PngLayout& rkLayout);
// Offset of the first chunk of that type (its length field), or 0.
size_t PngChunk(const Bytes& rkPng, const char* acType);

// Pixels of a surface, row by row, as their stored values (RGB565 16 bits,
// A8 8 bits, 32-bit formats 32 bits).
std::vector<uint32_t> Pixels(Gorv_Bitmap* pkBitmap);
std::string Hex(const std::vector<uint32_t>& rkValues);

// A memory file that counts its rewinds (Reset) and reads.
class CountingFile : public Vok_MemoryFile
{
public:
    CountingFile(Bytes& rkData) :
        Vok_MemoryFile(rkData.empty() ? nullptr : rkData.data(), static_cast<Vok_UInt>(rkData.size()),
                       FS_READACCESS)
    {
    }
    Vok_Bool Reset() override
    {
        ++m_uiResets;
        return Vok_MemoryFile::Reset();
    }
    Vok_UInt Read8(Vok_UByte* pubData, Vok_UInt uiCount) override
    {
        ++m_uiReads;
        return Vok_MemoryFile::Read8(pubData, uiCount);
    }
    Vok_UInt m_uiResets = 0;
    Vok_UInt m_uiReads = 0;
};

class DaktFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the bytes through Load_Img from a file without constant data (or,
    // with bRom, from one read in place).
    bool Load(Bytes& rkFile, Dakt_Bitmap& rkImg, bool bRom = false, Vok_UInt eFormat = Gorv::BM_RGB565,
              Vok_UInt eAlpha = Gorv::BM_ALPHA8, Vok_UInt uiWidth = 0, Vok_UInt uiHeight = 0, Vok_Flag ulFlags = 0);

    // A surface of the screen with pixels of the library's own, cleared.
    Gorv_Bitmap* Make(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight);

    Gorv* m_pkLibrary = nullptr;
    Gorv_Screen* m_pkScreen = nullptr;
    std::vector<Gorv_Bitmap*> m_apkMade;
};

}  // namespace dakttest

#endif
