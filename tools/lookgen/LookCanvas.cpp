// Painting with straight alpha and writing the PNG file with libpng.
#include "LookCanvas.h"

#include <png.h>

#include <cmath>
#include <cstdio>

namespace lookgen
{

// Source-over blending in straight, not premultiplied, alpha; the mask value scales the colour's
// own alpha.
void Canvas::Paint(const Mask& rkMask, uint32_t uiArgb)
{
    const float fColourAlpha = static_cast<float>(uiArgb >> 24) / 255.0f;
    const float afSource[3] = {static_cast<float>((uiArgb >> 16) & 0xFF), static_cast<float>((uiArgb >> 8) & 0xFF),
                               static_cast<float>(uiArgb & 0xFF)};
    // Only the overlap of canvas and mask is painted, so a mask of another size is clipped, not
    // scaled.
    for (int y = 0; y < m_iHeight && y < rkMask.iHeight; ++y)
    {
        for (int x = 0; x < m_iWidth && x < rkMask.iWidth; ++x)
        {
            const float fA = fColourAlpha * static_cast<float>(rkMask.At(x, y)) / 255.0f;
            // Skipping zero coverage also keeps fOut above zero for the division below.
            if (fA <= 0.0f)
            {
                continue;
            }
            uint32_t& ruiPixel = m_auiPixels[static_cast<size_t>(y) * m_iWidth + x];
            const float fB = static_cast<float>(ruiPixel >> 24) / 255.0f;
            // Example: fA 0.5 over fB 0.5 gives fOut 0.75; over an opaque pixel fOut is always 1.
            const float fOut = fA + fB * (1.0f - fA);
            uint32_t uiResult = static_cast<uint32_t>(std::lround(fOut * 255.0f)) << 24;
            for (int c = 0; c < 3; ++c)
            {
                const int iShift = 16 - 8 * c;
                const float fDest = static_cast<float>((ruiPixel >> iShift) & 0xFF);
                // Dividing by fOut turns the weighted sum back into a straight colour: source 255
                // and destination 0 with fA 0.5 and fB 0.5 give 255·0.5/0.75 = 170.
                const float fMixed = (afSource[c] * fA + fDest * fB * (1.0f - fA)) / fOut;
                uiResult |= static_cast<uint32_t>(std::lround(fMixed)) << iShift;
            }
            ruiPixel = uiResult;
        }
    }
}

void Canvas::BleedIntoTransparency()
{
    // Every fully transparent pixel takes the colour of a painted neighbour,
    // ring by ring outwards, so that a blit that filters or stretches the
    // picture does not pull its edges towards black. The alpha stays 0.
    std::vector<bool> abDone(m_auiPixels.size());
    for (size_t i = 0; i < m_auiPixels.size(); ++i)
    {
        // Any nonzero alpha counts as painted and serves as a colour source.
        abDone[i] = (m_auiPixels[i] >> 24) != 0;
    }
    bool bChanged = true;
    while (bChanged)
    {
        bChanged = false;
        // Fills are written to a copy so that a pixel filled in this pass does not feed its
        // neighbours until the next pass, giving one ring per pass.
        std::vector<bool> abNext = abDone;
        for (int y = 0; y < m_iHeight; ++y)
        {
            for (int x = 0; x < m_iWidth; ++x)
            {
                const size_t uiIndex = static_cast<size_t>(y) * m_iWidth + x;
                if (abDone[uiIndex])
                {
                    continue;
                }
                static const int aiStep[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                for (const auto& riStep : aiStep)
                {
                    const int iX = x + riStep[0];
                    const int iY = y + riStep[1];
                    if (iX < 0 || iY < 0 || iX >= m_iWidth || iY >= m_iHeight)
                    {
                        continue;
                    }
                    const size_t uiFrom = static_cast<size_t>(iY) * m_iWidth + iX;
                    if (abDone[uiFrom])
                    {
                        // Only the colour is copied; the alpha byte is cleared so the pixel stays
                        // invisible.
                        m_auiPixels[uiIndex] = m_auiPixels[uiFrom] & 0x00FFFFFFu;
                        abNext[uiIndex] = true;
                        bChanged = true;
                        // The first painted neighbour in the order left, right, up, down gives the
                        // colour.
                        break;
                    }
                }
            }
        }
        // The loop ends after a pass that fills nothing; a canvas with no painted pixel takes one
        // pass and stays unchanged.
        abDone.swap(abNext);
    }
}

bool Canvas::WritePng(const std::string& rkPath) const
{
    FILE* pkFile = std::fopen(rkPath.c_str(), "wb");
    if (pkFile == nullptr)
    {
        return false;
    }
    png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pkInfo = (pkPng != nullptr) ? png_create_info_struct(pkPng) : nullptr;
    // The row buffer holds four bytes per pixel for 8-bit RGBA.
    std::vector<png_byte> aRow(static_cast<size_t>(m_iWidth) * 4);
    bool bOk = pkInfo != nullptr;
    // libpng jumps back here on a write error, which sets bOk to false and falls through to the
    // cleanup.
    if (bOk && setjmp(png_jmpbuf(pkPng)) != 0)
    {
        bOk = false;
    }
    else if (bOk)
    {
        png_init_io(pkPng, pkFile);
        png_set_IHDR(pkPng, pkInfo, static_cast<png_uint_32>(m_iWidth), static_cast<png_uint_32>(m_iHeight), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(pkPng, pkInfo);
        for (int y = 0; y < m_iHeight; ++y)
        {
            for (int x = 0; x < m_iWidth; ++x)
            {
                const uint32_t uiPixel = At(x, y);
                // The ARGB word is reordered into the R, G, B, A byte order that PNG uses.
                aRow[static_cast<size_t>(x) * 4 + 0] = static_cast<png_byte>(uiPixel >> 16);
                aRow[static_cast<size_t>(x) * 4 + 1] = static_cast<png_byte>(uiPixel >> 8);
                aRow[static_cast<size_t>(x) * 4 + 2] = static_cast<png_byte>(uiPixel);
                aRow[static_cast<size_t>(x) * 4 + 3] = static_cast<png_byte>(uiPixel >> 24);
            }
            png_write_row(pkPng, aRow.data());
        }
        png_write_end(pkPng, nullptr);
    }
    // Both structs are freed on success and after a jump back from an error.
    png_destroy_write_struct(&pkPng, &pkInfo);
    // A failing fclose also counts as failure, since buffered bytes may not have reached the file.
    return (std::fclose(pkFile) == 0) && bOk;
}

} // namespace lookgen
