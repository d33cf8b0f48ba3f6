// Pictures of drawing tests: writes a raster surface, a screen's buffer or the
// picture a host display shows as a PNG file, so a failing drawing test
// leaves something to look at, and hashes a frame for comparison with a
// stored one.
#ifndef SURFACEPNG_H
#define SURFACEPNG_H

#include <cstdint>
#include <string>
#include <vector>

class Gorv_Bitmap;
class CGfxEnvHost;

namespace zvtest
{

// Writes uiWidth x uiHeight pixels of a raster format (Gorv::BitmapType:
// RGB565, RGB32, ARGB32, ARGB4444 or A8, shown as grey) whose rows lie
// uiPitch bytes apart, as an 8-bit RGBA PNG. False for another format or
// when the file cannot be written.
bool WritePixelsPng(const std::string& kPath, const void* pkPixels, unsigned int uiWidth, unsigned int uiHeight,
                    unsigned int uiPitch, unsigned int uiFormat);
// A PNG file in memory of uiWidth x uiHeight pixels 0xAARRGGBB, rows packed
// (8-bit RGBA, or RGB when bAlpha is false); empty when it cannot be made.
std::vector<uint8_t> PngBytes(const uint32_t* puiPixels, unsigned int uiWidth, unsigned int uiHeight, bool bAlpha);
// A surface's pixels (a screen: its active buffer).
bool WriteSurfacePng(const std::string& kPath, const Gorv_Bitmap& rkSurface);
// The buffer the host display shows now.
bool WriteDisplayedPng(const std::string& kPath, const CGfxEnvHost& rkEnv);

// FNV-1a, 64 bits, over the rows of pixels (padding between rows left out),
// as 16 lower-case hex digits.
std::string PixelHash(const void* pkPixels, unsigned int uiRowBytes, unsigned int uiHeight, unsigned int uiPitch);
// The hash of the picture the host display shows now.
std::string DisplayedHash(const CGfxEnvHost& rkEnv);

// Where drawing tests put their pictures: $ZV_TEST_PICTURES, else the
// system's temporary folder.
std::string PictureDir();

} // namespace zvtest

#endif
