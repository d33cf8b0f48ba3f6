// Coverage masks drawn by the raster engine's antialiased polygon filler into
// A8 surfaces over the masks' own memory.
#include "LookRaster.h"

#include <algorithm>

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Gorv_Vector2.h"

namespace lookgen
{

Mask& Mask::Unite(const Mask& rkOther)
{
    // Takes the larger coverage at each pixel. Only the length the two masks share is combined;
    // the rest of this mask stays as it is.
    for (size_t i = 0; i < aCoverage.size() && i < rkOther.aCoverage.size(); ++i)
    {
        aCoverage[i] = std::max(aCoverage[i], rkOther.aCoverage[i]);
    }
    return *this;
}

Mask& Mask::Subtract(const Mask& rkOther)
{
    for (size_t i = 0; i < aCoverage.size() && i < rkOther.aCoverage.size(); ++i)
    {
        // Scales the coverage by the part the other mask leaves uncovered, rounded. For example,
        // 200 less 128 gives (200*127+127)/255 = 100. A fully covered pixel of the other mask
        // gives 0, and an uncovered one leaves the value unchanged.
        aCoverage[i] = static_cast<uint8_t>((aCoverage[i] * (255 - rkOther.aCoverage[i]) + 127) / 255);
    }
    return *this;
}

Raster::Raster()
{
    Gorv* pkLibrary = Gorv::Init();
    if (pkLibrary == nullptr)
    {
        return;
    }
    // The screen only carries the render state the surfaces read; it is never
    // drawn into.
    m_pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 4, 4, 1, 16);
    // The destructor exits the library only when a screen exists, so a failed screen must shut it
    // down here.
    if (m_pkScreen == nullptr)
    {
        Gorv::Exit();
    }
}

Raster::~Raster()
{
    if (m_pkScreen != nullptr)
    {
        m_pkScreen->Release();
        Gorv::Exit();
    }
}

Mask Raster::Fill(int iWidth, int iHeight, const Outline& rkOutline)
{
    return Fill(iWidth, iHeight, std::vector<Outline>{rkOutline});
}

Mask Raster::Fill(int iWidth, int iHeight, const std::vector<Outline>& rkOutlines)
{
    Mask kMask(iWidth, iHeight);
    // With no screen or no area, the mask is returned exactly as it was constructed.
    if (m_pkScreen == nullptr || iWidth <= 0 || iHeight <= 0)
    {
        return kMask;
    }
    // The surface draws straight into kMask's coverage bytes, so nothing has to be copied back
    // afterwards.
    Gorv_Bitmap* pkSurface = m_pkScreen->CreateBitmap(Gorv::BM_ALPHA8, static_cast<Vok_UInt>(iWidth),
                                                      static_cast<Vok_UInt>(iHeight), Gorv::BBT_RAM,
                                                      kMask.aCoverage.data());
    if (pkSurface == nullptr)
    {
        return kMask;
    }
    pkSurface->Lock();
    for (const Outline& rkOutline : rkOutlines)
    {
        std::vector<Gorv_Coord2D> akVertices;
        akVertices.reserve(rkOutline.size());
        for (const Point& rkPoint : rkOutline)
        {
            akVertices.push_back(Gorv_Coord2D{rkPoint.x, rkPoint.y});
        }
        // Outlines with fewer than three points cannot form a polygon and are skipped.
        if (akVertices.size() >= 3)
        {
            // 0xFF is full coverage; antialiasing gives the edge pixels partial values.
            pkSurface->DrawPolygon(akVertices.data(), static_cast<Vok_UInt>(akVertices.size()), 0xFF,
                                   Gorv_Bitmap::POLY_ANTIALIAS);
        }
    }
    pkSurface->Unlock(0, 0, static_cast<Vok_UInt>(iWidth), static_cast<Vok_UInt>(iHeight));
    // The surface is released before the mask is returned, so it no longer refers to the mask's
    // memory.
    pkSurface->Release();
    return kMask;
}

} // namespace lookgen
