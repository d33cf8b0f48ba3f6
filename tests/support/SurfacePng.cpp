/*
 * Turns raw pixel buffers into PNG data for drawing tests and fingerprints them. WritePixelsPng
 * first expands each pixel of a supported format into a packed 8-bit RGBA buffer, using
 * BytesPerPixel for the source stride and ToRGBA for the colour rule. It then hands those rows to
 * libpng, which writes them to a file. WriteSurfacePng and WriteDisplayedPng only fetch a buffer,
 * its geometry and its format, then call it. PngBytes does the same for 0xAARRGGBB words but sends
 * libpng's output into a vector through AppendBytes. PixelHash folds row bytes into a 64-bit
 * FNV-1a value printed in hex, and PictureDir picks the output folder from the environment.
 */
#include "SurfacePng.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GfxEnvHost.h"
#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"

namespace zvtest
{

namespace
{
// One pixel as R, G, B, A bytes; false for a format without a rule.
bool ToRGBA(const unsigned char* pubPixel, unsigned int uiFormat, unsigned char* pubOut)
{
    switch (uiFormat)
    {
    case Gorv::BM_RGB565:
    {
        // The 16-bit pixel is read low byte first: the bytes 0x00, 0xF8 give v = 0xF800, so r =
        // 31, g = 0 and b = 0.
        const unsigned int v = pubPixel[0] | (pubPixel[1] << 8);
        const unsigned int r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        // A 5-bit channel is widened to 8 bits by repeating its top bits in the low ones, so 31
        // becomes (31<<3)|(31>>2) = 248|7 = 255 and 0 stays 0.
        pubOut[0] = static_cast<unsigned char>((r << 3) | (r >> 2));
        // Green has 6 bits, widened the same way: 63 becomes 252|3 = 255.
        pubOut[1] = static_cast<unsigned char>((g << 2) | (g >> 4));
        pubOut[2] = static_cast<unsigned char>((b << 3) | (b >> 2));
        pubOut[3] = 255;
        return true;
    }
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
    {
        // The word is assembled little-endian, so byte 0 is blue, byte 1 green, byte 2 red and
        // byte 3 the top byte.
        const uint32_t v = static_cast<uint32_t>(pubPixel[0]) | (static_cast<uint32_t>(pubPixel[1]) << 8) |
                           (static_cast<uint32_t>(pubPixel[2]) << 16) | (static_cast<uint32_t>(pubPixel[3]) << 24);
        pubOut[0] = static_cast<unsigned char>(v >> 16);
        pubOut[1] = static_cast<unsigned char>(v >> 8);
        pubOut[2] = static_cast<unsigned char>(v);
        // Only ARGB32 takes the top byte as alpha; RGB32 pixels are written fully opaque.
        pubOut[3] = (uiFormat == Gorv::BM_ARGB32) ? static_cast<unsigned char>(v >> 24) : 255;
        return true;
    }
    case Gorv::BM_ARGB4444:
    {
        const unsigned int v = pubPixel[0] | (pubPixel[1] << 8);
        // Each 4-bit channel times 17 spans 0 to 255 exactly (15 * 17 = 255). Alpha sits in the
        // top nibble, then red, green and blue.
        pubOut[0] = static_cast<unsigned char>(((v >> 8) & 0xF) * 17);
        pubOut[1] = static_cast<unsigned char>(((v >> 4) & 0xF) * 17);
        pubOut[2] = static_cast<unsigned char>((v & 0xF) * 17);
        pubOut[3] = static_cast<unsigned char>(((v >> 12) & 0xF) * 17);
        return true;
    }
    case Gorv::BM_ALPHA8:
        // The single byte is copied to all three colour channels, so it shows as an opaque grey.
        pubOut[0] = pubOut[1] = pubOut[2] = pubPixel[0];
        pubOut[3] = 255;
        return true;
    default:
        return false;
    }
}

// The size of one source pixel for each format that ToRGBA has a rule for. It returns 0 for any
// other format, and WritePixelsPng refuses that format before converting anything.
unsigned int BytesPerPixel(unsigned int uiFormat)
{
    switch (uiFormat)
    {
    case Gorv::BM_RGB565:
    case Gorv::BM_ARGB4444:
        return 2;
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        return 4;
    case Gorv::BM_ALPHA8:
        return 1;
    default:
        return 0;
    }
}
} // namespace

bool WritePixelsPng(const std::string& kPath, const void* pkPixels, unsigned int uiWidth, unsigned int uiHeight,
                    unsigned int uiPitch, unsigned int uiFormat)
{
    const unsigned int uiBytes = BytesPerPixel(uiFormat);
    // Any format that passes this check has a nonzero size and so also a rule in ToRGBA, which is
    // why ToRGBA's return value is not checked below.
    if ((pkPixels == nullptr) || (uiBytes == 0) || (uiWidth == 0) || (uiHeight == 0))
    {
        return false;
    }
    // The whole image is converted up front into tightly packed RGBA, width * 4 bytes per row, so
    // the source pitch and any row padding no longer matter to libpng.
    std::vector<unsigned char> aubRows(static_cast<size_t>(uiWidth) * uiHeight * 4);
    const unsigned char* pubBase = static_cast<const unsigned char*>(pkPixels);
    for (unsigned int y = 0; y < uiHeight; ++y)
    {
        for (unsigned int x = 0; x < uiWidth; ++x)
        {
            // Rows step by the pitch and columns by the pixel size: at pitch 1280 in RGB565, pixel
            // (3, 2) starts at 2 * 1280 + 3 * 2 = 2566.
            ToRGBA(pubBase + static_cast<size_t>(y) * uiPitch + static_cast<size_t>(x) * uiBytes, uiFormat,
                   &aubRows[(static_cast<size_t>(y) * uiWidth + x) * 4]);
        }
    }
    // The file is opened in binary mode so that no newline translation alters the PNG bytes.
    FILE* pkFile = std::fopen(kPath.c_str(), "wb");
    if (pkFile == nullptr)
    {
        return false;
    }
    png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pkInfo = (pkPng != nullptr) ? png_create_info_struct(pkPng) : nullptr;
    // The flag is volatile because it is set after setjmp and read after a possible longjmp back
    // from libpng's error handler; a plain local could hold a stale value then.
    volatile bool bOk = false;
    // libpng reports an error by jumping back here with a non-zero setjmp result, which skips the
    // writing block and leaves bOk false.
    if ((pkPng != nullptr) && (pkInfo != nullptr) && (setjmp(png_jmpbuf(pkPng)) == 0))
    {
        png_init_io(pkPng, pkFile);
        // The header is fixed at 8 bits per channel RGBA, to match the buffer built above.
        png_set_IHDR(pkPng, pkInfo, uiWidth, uiHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(pkPng, pkInfo);
        for (unsigned int y = 0; y < uiHeight; ++y)
        {
            png_write_row(pkPng, &aubRows[static_cast<size_t>(y) * uiWidth * 4]);
        }
        png_write_end(pkPng, nullptr);
        bOk = true;
    }
    // This is reached both on success and after a libpng error, so the write structs are released
    // either way.
    png_destroy_write_struct(&pkPng, &pkInfo);
    // The file is closed in every case, and a failing close also counts as failure, since buffered
    // bytes may not have reached the file.
    return (std::fclose(pkFile) == 0) && bOk;
}

namespace
{
// The libpng write callback. The I/O pointer given to png_set_write_fn is the output vector, and
// each chunk libpng emits is appended to it in order.
void AppendBytes(png_structp pkPng, png_bytep pubData, png_size_t uiLength)
{
    std::vector<uint8_t>* paOut = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(pkPng));
    paOut->insert(paOut->end(), pubData, pubData + uiLength);
}

// There is nothing to flush for an in-memory target, but png_set_write_fn is given a flush
// function.
void NoFlush(png_structp)
{
}
} // namespace

std::vector<uint8_t> PngBytes(const uint32_t* puiPixels, unsigned int uiWidth, unsigned int uiHeight, bool bAlpha)
{
    std::vector<uint8_t> aOut;
    const unsigned int uiChannels = bAlpha ? 4 : 3;
    // Rows are packed with 3 or 4 bytes per pixel and no padding, so all pixels can be walked as
    // one run.
    std::vector<uint8_t> aRows(static_cast<size_t>(uiWidth) * uiHeight * uiChannels);
    for (size_t i = 0; i < static_cast<size_t>(uiWidth) * uiHeight; ++i)
    {
        // In 0xAARRGGBB, the word 0x80FF2010 gives R = 0xFF, G = 0x20, B = 0x10 and, with alpha, A
        // = 0x80.
        aRows[i * uiChannels + 0] = static_cast<uint8_t>(puiPixels[i] >> 16);
        aRows[i * uiChannels + 1] = static_cast<uint8_t>(puiPixels[i] >> 8);
        aRows[i * uiChannels + 2] = static_cast<uint8_t>(puiPixels[i]);
        if (bAlpha)
            aRows[i * uiChannels + 3] = static_cast<uint8_t>(puiPixels[i] >> 24);
    }
    png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pkInfo = (pkPng != nullptr) ? png_create_info_struct(pkPng) : nullptr;
    if ((pkPng != nullptr) && (pkInfo != nullptr) && (setjmp(png_jmpbuf(pkPng)) == 0))
    {
        png_set_write_fn(pkPng, &aOut, AppendBytes, NoFlush);
        png_set_IHDR(pkPng, pkInfo, uiWidth, uiHeight, 8, bAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(pkPng, pkInfo);
        for (unsigned int y = 0; y < uiHeight; ++y)
            png_write_row(pkPng, &aRows[static_cast<size_t>(y) * uiWidth * uiChannels]);
        png_write_end(pkPng, nullptr);
    }
    else
    {
        // This branch is taken when the structs could not be made or libpng jumped back part-way
        // with some bytes already appended. Clearing leaves the empty vector as the only sign of
        // failure.
        aOut.clear();
    }
    png_destroy_write_struct(&pkPng, &pkInfo);
    return aOut;
}

bool WriteSurfacePng(const std::string& kPath, const Gorv_Bitmap& rkSurface)
{
    // The surface's own type is passed as the format, so only surfaces of the five converted
    // formats can be written.
    return WritePixelsPng(kPath, rkSurface.GetData(), rkSurface.GetWidth(), rkSurface.GetHeight(),
                          rkSurface.GetPitch(), rkSurface.GetType());
}

bool WriteDisplayedPng(const std::string& kPath, const CGfxEnvHost& rkEnv)
{
    // The shown buffer is always treated as RGB565.
    return WritePixelsPng(kPath, rkEnv.GetShownBuffer(), rkEnv.GetWidth(), rkEnv.GetHeight(), rkEnv.GetPitch(),
                          Gorv::BM_RGB565);
}

std::string PixelHash(const void* pkPixels, unsigned int uiRowBytes, unsigned int uiHeight, unsigned int uiPitch)
{
    // This is the FNV-1a 64-bit offset basis. Each byte is XORed in and then multiplied by the FNV
    // prime, so the hash depends on byte order as well as content.
    uint64_t ulHash = 14695981039346656037ull;
    const unsigned char* pubRow = static_cast<const unsigned char*>(pkPixels);
    // Only uiRowBytes of each row are hashed while the pointer steps by uiPitch, so row padding is
    // left out. A null buffer hashes nothing and yields the basis itself.
    for (unsigned int y = 0; (pubRow != nullptr) && (y < uiHeight); ++y, pubRow += uiPitch)
    {
        for (unsigned int i = 0; i < uiRowBytes; ++i)
        {
            ulHash = (ulHash ^ pubRow[i]) * 1099511628211ull;
        }
    }
    // The buffer holds 16 hex digits plus the terminator.
    char acText[17];
    std::snprintf(acText, sizeof(acText), "%016llx", static_cast<unsigned long long>(ulHash));
    return acText;
}

std::string DisplayedHash(const CGfxEnvHost& rkEnv)
{
    // The row length is two bytes per pixel, matching the RGB565 format that WriteDisplayedPng
    // assumes.
    return PixelHash(rkEnv.GetShownBuffer(), rkEnv.GetWidth() * 2, rkEnv.GetHeight(), rkEnv.GetPitch());
}

std::string PictureDir()
{
    // An empty ZV_TEST_PICTURES counts as unset, and so does an empty TMPDIR below.
    const char* pcDir = std::getenv("ZV_TEST_PICTURES");
    if ((pcDir != nullptr) && (pcDir[0] != '\0'))
    {
        return pcDir;
    }
    const char* pcTemp = std::getenv("TMPDIR");
    return ((pcTemp != nullptr) && (pcTemp[0] != '\0')) ? pcTemp : "/tmp";
}

} // namespace zvtest
