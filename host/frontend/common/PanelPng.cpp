// Saves the simulated panel as PNG.
#include "PanelPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace zvfront
{

// Converts a row-major RGB565 buffer of iWidth by iHeight pixels to 8-bit RGB and writes it one
// row at a time. It returns false on bad arguments, on an open failure, on a libpng error or when
// the close fails.
bool SavePanelPng(const char* pcPath, const uint16_t* pPixels, int iWidth, int iHeight)
{
    if (pPixels == nullptr || iWidth <= 0 || iHeight <= 0)
    {
        return false;
    }
    FILE* pFile = std::fopen(pcPath, "wb");
    if (pFile == nullptr)
    {
        return false;
    }
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pInfo = pPng != nullptr ? png_create_info_struct(pPng) : nullptr;
    unsigned char* pRow = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(iWidth) * 3));
    bool bOk = pPng != nullptr && pInfo != nullptr && pRow != nullptr;
    // libpng long-jumps back here on an error. setjmp then returns nonzero, so the else branch
    // clears bOk and the cleanup below still runs.
    if (bOk && setjmp(png_jmpbuf(pPng)) == 0)
    {
        png_init_io(pPng, pFile);
        png_set_compression_level(pPng, 6);
        png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(iWidth), static_cast<png_uint_32>(iHeight), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(pPng, pInfo);
        for (int y = 0; y < iHeight; ++y)
        {
            const uint16_t* pLine = pPixels + static_cast<size_t>(y) * static_cast<size_t>(iWidth);
            for (int x = 0; x < iWidth; ++x)
            {
                const unsigned uiPixel = pLine[x];
                // Red sits in bits 15 to 11, green in bits 10 to 5 and blue in bits 4 to 0.
                const unsigned uiR = (uiPixel >> 11) & 0x1F;
                const unsigned uiG = (uiPixel >> 5) & 0x3F;
                const unsigned uiB = uiPixel & 0x1F;
                // Repeating the top bits in the low ones maps a full channel to 255. For example,
                // red 31 gives 248 | 7 = 255, and green 63 gives 252 | 15 = 255.
                pRow[3 * x + 0] = static_cast<unsigned char>((uiR << 3) | (uiR >> 2));
                pRow[3 * x + 1] = static_cast<unsigned char>((uiG << 2) | (uiG >> 4));
                pRow[3 * x + 2] = static_cast<unsigned char>((uiB << 3) | (uiB >> 2));
            }
            png_write_row(pPng, pRow);
        }
        png_write_end(pPng, nullptr);
    }
    else
    {
        bOk = false;
    }
    // Only structures that were actually created are destroyed.
    png_destroy_write_struct(pPng != nullptr ? &pPng : nullptr, pInfo != nullptr ? &pInfo : nullptr);
    std::free(pRow);
    // The file is closed on every path after a successful open, and a failed close also makes the
    // result false.
    return (std::fclose(pFile) == 0) && bOk;
}

}  // namespace zvfront
