// Coverage masks of antialiased shapes, drawn by the raster engine into A8
// surfaces: the outlines are closed polygons in pixel units (origin at the top
// left corner of the mask, pixel centres at .5), and a mask holds how much of
// each pixel a shape covers, 0 to 255.
#ifndef LOOKGEN_LOOKRASTER_H
#define LOOKGEN_LOOKRASTER_H

#include <cstddef>
#include <cstdint>
#include <vector>

class Gorv_Screen;

namespace lookgen
{

struct Point
{
    float x;
    float y;
};

using Outline = std::vector<Point>;

struct Mask
{
    int iWidth = 0;
    int iHeight = 0;
    std::vector<uint8_t> aCoverage;

    Mask() = default;
    Mask(int iW, int iH) : iWidth(iW), iHeight(iH), aCoverage(static_cast<size_t>(iW) * iH, 0) {}
    uint8_t At(int x, int y) const { return aCoverage[static_cast<size_t>(y) * iWidth + x]; }

    // Pixelwise combinations of two masks of the same size.
    Mask& Unite(const Mask& rkOther);      // the larger coverage
    Mask& Subtract(const Mask& rkOther);   // what the other one leaves uncovered
};

// Owns the raster library for as long as it lives; one at a time.
class Raster
{
public:
    Raster();
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    bool IsValid() const { return m_pkScreen != nullptr; }

    // The coverage of one closed outline (antialiased).
    Mask Fill(int iWidth, int iHeight, const Outline& rkOutline);
    // The coverage of several outlines drawn over each other.
    Mask Fill(int iWidth, int iHeight, const std::vector<Outline>& rkOutlines);

private:
    Gorv_Screen* m_pkScreen = nullptr;
};

} // namespace lookgen

#endif
