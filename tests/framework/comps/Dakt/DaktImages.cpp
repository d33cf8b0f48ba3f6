/*
 * Builds image files byte by byte in memory for the decoder tests, and a fixture that loads them.
 * Little-endian writers feed the BMP, TGA, BLU and RAW header builders, while JPEG and PNG files
 * come from libjpeg and libpng writing into memory. PngChunk finds a chunk in such a file so a
 * test can change it with Set32. Pixels and Hex turn a decoded surface into its stored values and
 * then into text. DaktFixture::SetUp must run before Load or Make, and TearDown releases every
 * surface Make recorded before the decoder and library exit.
 */
#include "DaktImages.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "Dakt_Decoder.h"

namespace dakttest
{

// Little-endian: low byte first, and only the low 16 bits are kept, so 0x1234 appends 0x34, 0x12.
void Put16(Bytes& rk, uint32_t uiValue)
{
    rk.push_back(static_cast<uint8_t>(uiValue));
    rk.push_back(static_cast<uint8_t>(uiValue >> 8));
}

// Low half, then high half, so 0x11223344 appends 44 33 22 11.
void Put32(Bytes& rk, uint32_t uiValue)
{
    Put16(rk, uiValue & 0xFFFF);
    Put16(rk, uiValue >> 16);
}

// Overwrites four bytes in place in the same little-endian order; tOffset + 4 must not pass the
// end, because operator[] does not grow the vector.
void Set32(Bytes& rk, size_t tOffset, uint32_t uiValue)
{
    for (int i = 0; i < 4; ++i)
        rk[tOffset + i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

Bytes Bmp(const BmpLayout& rkLayout)
{
    Bytes k;
    // Pixel data starts after the 14-byte file header, the info header and the palette. For
    // example, a 40-byte header with a 16-entry, 4-byte palette gives 14 + 40 + 64 = 118.
    const uint32_t uiOffBits = 14 + rkLayout.ulInfoSize + static_cast<uint32_t>(rkLayout.kPalette.size());
    k.push_back('B');
    k.push_back('M');
    // File size field: the data offset plus the stored pixel bytes.
    Put32(k, uiOffBits + static_cast<uint32_t>(rkLayout.kPixels.size()));
    Put32(k, 0);
    Put32(k, uiOffBits);
    Put32(k, rkLayout.ulInfoSize);
    // Written as raw two's-complement bits, so a negative height (a top-down image) passes through
    // unchanged.
    Put32(k, static_cast<uint32_t>(rkLayout.lWidth));
    Put32(k, static_cast<uint32_t>(rkLayout.lHeight));
    Put16(k, rkLayout.usPlanes);
    Put16(k, rkLayout.usBitCount);
    Put32(k, rkLayout.ulCompression);
    Put32(k, static_cast<uint32_t>(rkLayout.kPixels.size()));
    // 2835 pixels per metre, for both the horizontal and vertical resolution fields.
    Put32(k, 2835);
    Put32(k, 2835);
    Put32(k, rkLayout.ulClrUsed);
    Put32(k, 0);
    // The fields above fill 54 bytes, that is 14 plus a 40-byte header. A larger ulInfoSize (108,
    // 124) pads with zeros, while a smaller one cuts the written fields but is still counted in
    // uiOffBits.
    k.resize(14 + rkLayout.ulInfoSize, 0);
    k.insert(k.end(), rkLayout.kPalette.begin(), rkLayout.kPalette.end());
    k.insert(k.end(), rkLayout.kPixels.begin(), rkLayout.kPixels.end());
    return k;
}

Bytes Tga(const TgaLayout& rkLayout)
{
    Bytes k;
    k.push_back(static_cast<uint8_t>(rkLayout.kId.size()));
    // The colour map type is 1 only when a map length is given, so a paletted image also needs
    // kCmap bytes.
    k.push_back(rkLayout.usCmapLength != 0 ? 1 : 0);
    k.push_back(rkLayout.ubImageType);
    Put16(k, rkLayout.usCmapFirst);
    Put16(k, rkLayout.usCmapLength);
    k.push_back(rkLayout.ubCmapEntrySize);
    // X and y origin, always zero.
    Put16(k, 0);
    Put16(k, 0);
    Put16(k, rkLayout.usWidth);
    Put16(k, rkLayout.usHeight);
    k.push_back(rkLayout.ubDepth);
    k.push_back(rkLayout.ubDescriptor);
    k.insert(k.end(), rkLayout.kId.begin(), rkLayout.kId.end());
    k.insert(k.end(), rkLayout.kCmap.begin(), rkLayout.kCmap.end());
    k.insert(k.end(), rkLayout.kPixels.begin(), rkLayout.kPixels.end());
    return k;
}

// Five 32-bit little-endian words (20 bytes), then the data unchanged.
Bytes Blu(uint32_t uiMagic, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiNumberOfBytes, uint32_t uiHasAlpha,
          const Bytes& rkData)
{
    Bytes k;
    Put32(k, uiMagic);
    Put32(k, uiWidth);
    Put32(k, uiHeight);
    Put32(k, uiNumberOfBytes);
    Put32(k, uiHasAlpha);
    k.insert(k.end(), rkData.begin(), rkData.end());
    return k;
}

Bytes Raw(uint32_t uiMagic, uint32_t uiWidth, uint32_t uiHeight, uint32_t eColorType, uint32_t eAlphaType,
          const Bytes& rkData)
{
    Bytes k;
    Put32(k, uiMagic);
    Put32(k, uiWidth);
    Put32(k, uiHeight);
    Put32(k, eColorType);
    Put32(k, eAlphaType);
    k.insert(k.end(), rkData.begin(), rkData.end());
    return k;
}

// rkSamples must hold uiWidth * uiHeight * iComponents bytes. Any component count other than 1 or
// 3 is encoded as CMYK.
Bytes Jpeg(uint32_t uiWidth, uint32_t uiHeight, int iComponents, const Bytes& rkSamples, int iQuality)
{
    jpeg_compress_struct kInfo;
    jpeg_error_mgr kError;
    kInfo.err = jpeg_std_error(&kError);
    jpeg_create_compress(&kInfo);
    unsigned char* pubOut = nullptr;
    unsigned long ulSize = 0;
    jpeg_mem_dest(&kInfo, &pubOut, &ulSize);
    kInfo.image_width = uiWidth;
    kInfo.image_height = uiHeight;
    kInfo.input_components = iComponents;
    kInfo.in_color_space = (iComponents == 1) ? JCS_GRAYSCALE : (iComponents == 3) ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&kInfo);
    jpeg_set_quality(&kInfo, iQuality, TRUE);
    jpeg_start_compress(&kInfo, TRUE);
    while (kInfo.next_scanline < kInfo.image_height)
    {
        // Row start is scanline * width * components; for example, row 2 of a 4-pixel-wide RGB
        // image begins at byte 24. The const_cast only fits the JSAMPROW type, since the library
        // reads rows.
        JSAMPROW pRow =
            const_cast<JSAMPROW>(rkSamples.data() + static_cast<size_t>(kInfo.next_scanline) * uiWidth * iComponents);
        jpeg_write_scanlines(&kInfo, &pRow, 1);
    }
    jpeg_finish_compress(&kInfo);
    jpeg_destroy_compress(&kInfo);
    // jpeg_mem_dest allocated the output buffer with malloc, so it is copied and then released
    // with free.
    Bytes k(pubOut, pubOut + ulSize);
    free(pubOut);
    return k;
}

namespace
{
// Appends each block libpng writes to the Bytes set as the io pointer.
void WritePng(png_structp pkPng, png_bytep pubData, png_size_t tLength)
{
    Bytes* pk = static_cast<Bytes*>(png_get_io_ptr(pkPng));
    pk->insert(pk->end(), pubData, pubData + tLength);
}
// The output is already in memory, so there is nothing to flush.
void FlushPng(png_structp)
{
}
}  // namespace

Bytes Png(const PngLayout& rkLayout)
{
    Bytes k;
    png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pkInfo = png_create_info_struct(pkPng);
    // libpng longjmps here on any error: the structs are destroyed and the failure is recorded,
    // returning an empty file.
    if (setjmp(png_jmpbuf(pkPng)))
    {
        png_destroy_write_struct(&pkPng, &pkInfo);
        ADD_FAILURE() << "PNG encoding failed";
        return Bytes();
    }
    png_set_write_fn(pkPng, &k, WritePng, FlushPng);
    png_set_IHDR(pkPng, pkInfo, rkLayout.uiWidth, rkLayout.uiHeight, rkLayout.iBitDepth, rkLayout.iColorType,
                 rkLayout.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette is RGB triples, so the entry count is its size / 3.
    if (!rkLayout.kPalette.empty())
        png_set_PLTE(pkPng, pkInfo, reinterpret_cast<png_const_colorp>(rkLayout.kPalette.data()),
                     static_cast<int>(rkLayout.kPalette.size() / 3));
    if (!rkLayout.kTrns.empty())
        png_set_tRNS(pkPng, pkInfo, rkLayout.kTrns.data(), static_cast<int>(rkLayout.kTrns.size()), nullptr);
    if (rkLayout.dGamma > 0.0)
        png_set_gAMA(pkPng, pkInfo, rkLayout.dGamma);
    png_write_info(pkPng, pkInfo);
    // The row stride comes from the total row bytes; for example, 12 bytes over a height of 3
    // gives 4 bytes per row.
    const size_t tRowBytes = rkLayout.kRows.size() / rkLayout.uiHeight;
    std::vector<png_bytep> apRows;
    for (uint32_t y = 0; y < rkLayout.uiHeight; ++y)
        apRows.push_back(const_cast<png_bytep>(rkLayout.kRows.data() + y * tRowBytes));
    png_write_image(pkPng, apRows.data());
    png_write_end(pkPng, pkInfo);
    png_destroy_write_struct(&pkPng, &pkInfo);
    return k;
}

size_t PngChunk(const Bytes& rkPng, const char* acType)
{
    // Starts after the 8-byte signature. A result of 0 therefore cannot be a real chunk offset.
    size_t t = 8;
    while (t + 8 <= rkPng.size())
    {
        // Chunk lengths are big-endian. Each chunk takes 12 bytes (length, type, CRC) plus its
        // data, which gives the step below.
        const uint32_t uiLength = (uint32_t(rkPng[t]) << 24) | (uint32_t(rkPng[t + 1]) << 16) |
                                  (uint32_t(rkPng[t + 2]) << 8) | uint32_t(rkPng[t + 3]);
        if (std::memcmp(&rkPng[t + 4], acType, 4) == 0)
            return t;
        t += 12 + uiLength;
    }
    return 0;
}

std::vector<uint32_t> Pixels(Gorv_Bitmap* pkBitmap)
{
    std::vector<uint32_t> k;
    const uint8_t* pubRow = static_cast<const uint8_t*>(pkBitmap->GetData());
    const Vok_UInt uiBits = Gorv::GetBitDepth(pkBitmap->GetType());
    // Rows advance by the pitch, which may be larger than width * bytes per pixel.
    for (Vok_UInt y = 0; y < pkBitmap->GetHeight(); ++y, pubRow += pkBitmap->GetPitch())
    {
        for (Vok_UInt x = 0; x < pkBitmap->GetWidth(); ++x)
        {
            uint32_t v = 0;
            // Copies bits / 8 bytes into the first bytes of a zeroed word, so 8- and 16-bit pixels
            // leave the rest zero.
            std::memcpy(&v, pubRow + x * (uiBits / 8), uiBits / 8);
            k.push_back(v);
        }
    }
    return k;
}

std::string Hex(const std::vector<uint32_t>& rkValues)
{
    std::string k;
    char ac[16];
    for (uint32_t v : rkValues)
    {
        // Eight hex digits and a space per value: 9 characters plus the NUL fit in 16.
        std::snprintf(ac, sizeof(ac), "%08X ", v);
        k += ac;
    }
    return k;
}

void DaktFixture::SetUp()
{
    m_pkLibrary = Gorv::Init();
    ASSERT_NE(nullptr, m_pkLibrary);
    // The screen every Load and Make uses. The decoder is started only after the library and
    // screen exist.
    m_pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 16, 16, 1, 16);
    ASSERT_NE(nullptr, m_pkScreen);
    Dakt::Init();
}

void DaktFixture::TearDown()
{
    // Surfaces go before the decoder, the screen and the library shut down.
    for (Gorv_Bitmap* pk : m_apkMade)
        pk->Release();
    Dakt::Exit();
    if (m_pkScreen != nullptr)
        m_pkScreen->Release();
    Gorv::Exit();
}

bool DaktFixture::Load(Bytes& rkFile, Dakt_Bitmap& rkImg, bool bRom, Vok_UInt eFormat, Vok_UInt eAlpha,
                       Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Flag ulFlags)
{
    if (bRom)
    {
        // With bRom the decoder reads the bytes in place from a ROM file. Otherwise it reads a
        // read-access memory file, given null for an empty vector.
        Vok_ROMFile kFile(rkFile.data(), static_cast<Vok_UInt>(rkFile.size()));
        return Dakt::Load_Img(&kFile, m_pkScreen, &rkImg, eFormat, eAlpha, uiWidth, uiHeight, ulFlags);
    }
    Vok_MemoryFile kFile(rkFile.empty() ? nullptr : rkFile.data(), static_cast<Vok_UInt>(rkFile.size()),
                         FS_READACCESS);
    return Dakt::Load_Img(&kFile, m_pkScreen, &rkImg, eFormat, eAlpha, uiWidth, uiHeight, ulFlags);
}

Gorv_Bitmap* DaktFixture::Make(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
    EXPECT_NE(nullptr, pk);
    if (pk != nullptr)
    {
        // The whole pitch * height is cleared, so untouched pixels compare as zero.
        std::memset(pk->GetData(), 0, static_cast<size_t>(pk->GetPitch()) * uiHeight);
        m_apkMade.push_back(pk);
    }
    return pk;
}

}  // namespace dakttest
