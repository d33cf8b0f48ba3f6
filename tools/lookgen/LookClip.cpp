// The frames are painted like the built-in images and encoded with the JPEG
// library; the AVI container comes from the AVI maker the video tests use.
#include "LookClip.h"

#include <cmath>

#include "AviBuilder.h"
#include "LookCanvas.h"
#include "LookShapes.h"
#include "LookTheme.h"

namespace lookgen
{

namespace
{
const uint32_t cuiWidth = 200;
const uint32_t cuiHeight = 150;
const int ciFrames = 30;
const uint32_t cuiMicroSecondsPerFrame = 66667;
const float cvPi = 3.14159265358979f;

// Frame i of the clip as RGB samples, 3 bytes a pixel.
std::vector<uint8_t> Frame(Raster& rkRaster, int i)
{
    using namespace theme;
    const float w = static_cast<float>(cuiWidth);
    const float h = static_cast<float>(cuiHeight);
    const float vRadius = 16.0f;
    const float vFloor = h - 24.0f;
    // Across and back once: x follows a triangle wave, the ball bounces twice
    // on the way across and twice on the way back.
    const float t = static_cast<float>(i) / static_cast<float>(ciFrames);
    const float vAcross = (t < 0.5f) ? 2.0f * t : 2.0f - 2.0f * t;
    const float x = vRadius + 8.0f + vAcross * (w - 2.0f * vRadius - 16.0f);
    const float vHeight = std::fabs(std::sin(4.0f * cvPi * t));
    const float y = vFloor - vRadius - vHeight * (vFloor - 2.0f * vRadius - 16.0f);

    Canvas kFrame(static_cast<int>(cuiWidth), static_cast<int>(cuiHeight));
    auto Fill = [&](const Outline& rkOutline, uint32_t uiArgb) {
        kFrame.Paint(rkRaster.Fill(kFrame.Width(), kFrame.Height(), rkOutline), uiArgb);
    };
    Fill(RoundRect(0, 0, w, h, 0), cuiSurface);
    Fill(RoundRect(0, vFloor, w, h, 0), cuiControl);
    // The shadow narrows as the ball rises.
    const float vShadow = vRadius * (1.0f - 0.5f * vHeight);
    Fill(Ellipse(x, vFloor + 3.0f, vShadow, 3.0f), 0x40000000);
    Fill(Circle(x, y, vRadius), cuiAccent);
    Fill(Circle(x - 5.0f, y - 5.0f, 5.0f), cuiAccentHover);

    std::vector<uint8_t> aRgb;
    aRgb.reserve(cuiWidth * cuiHeight * 3);
    for (uint32_t uiY = 0; uiY < cuiHeight; ++uiY)
    {
        for (uint32_t uiX = 0; uiX < cuiWidth; ++uiX)
        {
            const uint32_t uiPixel = kFrame.At(static_cast<int>(uiX), static_cast<int>(uiY));
            aRgb.push_back(static_cast<uint8_t>(uiPixel >> 16));
            aRgb.push_back(static_cast<uint8_t>(uiPixel >> 8));
            aRgb.push_back(static_cast<uint8_t>(uiPixel));
        }
    }
    return aRgb;
}
} // namespace

std::vector<uint8_t> BouncingBallClip(Raster& rkRaster)
{
    zvtest::AviBuilder kClip(cuiWidth, cuiHeight, cuiMicroSecondsPerFrame);
    for (int i = 0; i < ciFrames; ++i)
    {
        kClip.Frame(zvtest::EncodeJpeg(cuiWidth, cuiHeight, Frame(rkRaster, i), 90, false));
    }
    return kClip.Build();
}

} // namespace lookgen
