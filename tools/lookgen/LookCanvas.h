// A picture of straight-alpha ARGB32 pixels that shapes are painted onto one
// over the other, and its PNG file (8-bit RGBA).
#ifndef LOOKGEN_LOOKCANVAS_H
#define LOOKGEN_LOOKCANVAS_H

#include <cstdint>
#include <string>
#include <vector>

#include "LookRaster.h"

namespace lookgen
{

class Canvas
{
public:
    Canvas(int iWidth, int iHeight) : m_iWidth(iWidth), m_iHeight(iHeight), m_auiPixels(static_cast<size_t>(iWidth) * iHeight, 0) {}

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    uint32_t At(int x, int y) const { return m_auiPixels[static_cast<size_t>(y) * m_iWidth + x]; }

    // Lays the colour (0xAARRGGBB) over the picture where the mask covers it,
    // each pixel weighted by its coverage ("source over" with straight alpha).
    void Paint(const Mask& rkMask, uint32_t uiArgb);

    // Gives fully transparent pixels the colour of the nearest painted one
    // (their alpha stays 0): what a filtered blit mixes in at the edges.
    void BleedIntoTransparency();

    // Writes the picture as an 8-bit RGBA PNG; false when the file cannot be
    // written.
    bool WritePng(const std::string& rkPath) const;

private:
    int m_iWidth;
    int m_iHeight;
    std::vector<uint32_t> m_auiPixels;
};

} // namespace lookgen

#endif
