// Images loaded the way the graphics wrapper loads them (RGB565 colour, A8
// alpha, the image's own size) are decoded straight into those surfaces. Their
// pixels, and whether an alpha surface comes back, must be exactly those of
// the way through the 32-bit temporary surface, which a load at the target's
// size (flag LOAD_TARGETSIZE, the same size here) still takes.
#include <gtest/gtest.h>

#include <functional>

#include <png.h>

#include "DaktImages.h"
#include "Gorv_RenderState.h"

using namespace dakttest;

namespace
{

// A sample with detail in every channel, so that the codecs and the narrowing
// to RGB565 meet many values.
uint8_t Sample(uint32_t x, uint32_t y, uint32_t c)
{
    return static_cast<uint8_t>((x * (37 + 11 * c) + y * (23 - 5 * c) + ((x ^ (y << 1)) * 7)) & 0xFF);
}

Bytes Samples(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiChannels)
{
    Bytes k;
    for (uint32_t y = 0; y < uiHeight; ++y)
        for (uint32_t x = 0; x < uiWidth; ++x)
            for (uint32_t c = 0; c < uiChannels; ++c)
                k.push_back(Sample(x, y, c));
    return k;
}

// Rows of uiWidth pixels of uiBytes bytes, padded to 4 bytes when asked.
Bytes Rows(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiBytes, bool bPad)
{
    Bytes k;
    for (uint32_t y = 0; y < uiHeight; ++y)
    {
        for (uint32_t x = 0; x < uiWidth * uiBytes; ++x)
            k.push_back(Sample(x, y, x % uiBytes));
        while (bPad && (k.size() % 4) != 0)
            k.push_back(0);
    }
    return k;
}

// Alphas at both ends of the range and between them.
Bytes RgbaWithAlpha(uint32_t uiWidth, uint32_t uiHeight, bool bAllOpaque)
{
    Bytes k = Samples(uiWidth, uiHeight, 4);
    for (size_t i = 3; i < k.size(); i += 4)
        k[i] = bAllOpaque ? 255 : ((i / 4) % 3 == 0) ? 0 : ((i / 4) % 3 == 1) ? 255 : k[i];
    return k;
}

Bytes Palette(uint32_t uiEntries)
{
    Bytes k;
    for (uint32_t i = 0; i < uiEntries; ++i)
        k.insert(k.end(), {Sample(i, 1, 0), Sample(i, 2, 1), Sample(i, 3, 2)});
    return k;
}

struct Case
{
    const char* acName;
    std::function<Bytes()> fnFile;
};

const Case akCases[] = {
    {"JPEG colour", [] { return Jpeg(37, 29, 3, Samples(37, 29, 3), 85); }},
    {"JPEG grey", [] { return Jpeg(33, 17, 1, Samples(33, 17, 1), 90); }},
    {"JPEG cut short",
     [] {
         Bytes k = Jpeg(40, 40, 3, Samples(40, 40, 3), 85);
         k.resize(k.size() / 2);
         return k;
     }},
    {"PNG RGBA", [] { return Png({19, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, RgbaWithAlpha(19, 11, false)}); }},
    {"PNG RGBA opaque", [] { return Png({19, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, RgbaWithAlpha(19, 11, true)}); }},
    {"PNG RGB", [] { return Png({21, 9, PNG_COLOR_TYPE_RGB, 8, Samples(21, 9, 3)}); }},
    {"PNG RGB 16 bits", [] { return Png({7, 5, PNG_COLOR_TYPE_RGB, 16, Samples(7, 5, 6)}); }},
    {"PNG RGB gamma", [] { return Png({21, 9, PNG_COLOR_TYPE_RGB, 8, Samples(21, 9, 3), {}, {}, 0.45455}); }},
    {"PNG palette", [] { return Png({13, 7, PNG_COLOR_TYPE_PALETTE, 8, Rows(13, 7, 1, false), Palette(256)}); }},
    {"PNG palette with transparency",
     [] {
         return Png({13, 7, PNG_COLOR_TYPE_PALETTE, 8, Rows(13, 7, 1, false), Palette(256), {0, 128, 255, 7}});
     }},
    {"PNG grey", [] { return Png({15, 6, PNG_COLOR_TYPE_GRAY, 8, Samples(15, 6, 1)}); }},
    {"PNG grey 2 bits", [] { return Png({16, 3, PNG_COLOR_TYPE_GRAY, 2, Samples(4, 3, 1)}); }},
    {"PNG grey with alpha", [] { return Png({15, 6, PNG_COLOR_TYPE_GRAY_ALPHA, 8, Samples(15, 6, 2)}); }},
    {"PNG interlaced",
     [] {
         PngLayout k{19, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, RgbaWithAlpha(19, 11, false)};
         k.bInterlaced = true;
         return Png(k);
     }},
    {"BMP 24 bits", [] { return Bmp({7, 5, 24, Rows(7, 5, 3, true)}); }},
    {"BMP 24 bits top-down", [] { return Bmp({7, -5, 24, Rows(7, 5, 3, true)}); }},
    {"BMP 32 bits", [] { return Bmp({6, 4, 32, Rows(6, 4, 4, true)}); }},
    // Rows longer than the decoders' read chunk, which end inside one.
    {"BMP 24 bits, wide rows", [] { return Bmp({300, 3, 24, Rows(300, 3, 3, true)}); }},
    {"BMP 32 bits, wide rows", [] { return Bmp({203, 2, 32, Rows(203, 2, 4, true)}); }},
    {"BMP 16 bits", [] { return Bmp({5, 3, 16, Rows(5, 3, 2, true)}); }},
    {"BMP 8 bits",
     [] {
         BmpLayout k{9, 4, 8, Rows(9, 4, 1, true)};
         k.kPalette = Rows(256, 1, 4, false);
         return Bmp(k);
     }},
    {"TGA 24 bits", [] { return Tga({2, 7, 5, 24, Rows(7, 5, 3, false)}); }},
    {"TGA 24 bits, wide rows", [] { return Tga({2, 301, 3, 24, Rows(301, 3, 3, false)}); }},
    {"TGA 32 bits top-down",
     [] {
         TgaLayout k{2, 6, 4, 32, Rows(6, 4, 4, false)};
         k.ubDescriptor = 0x20;
         return Tga(k);
     }},
    {"TGA grey", [] { return Tga({3, 9, 3, 8, Rows(9, 3, 1, false)}); }},
    {"TGA colour map",
     [] {
         TgaLayout k{1, 9, 3, 8, Rows(9, 3, 1, false)};
         k.usCmapLength = 200;
         k.ubCmapEntrySize = 24;
         k.kCmap = Rows(200, 1, 3, false);
         k.usCmapFirst = 10;
         return Tga(k);
     }},
};

class DirectLoad : public DaktFixture
{
protected:
    struct Result
    {
        bool bLoaded;
        std::vector<uint32_t> kColor;
        std::vector<uint32_t> kAlpha;
        bool bHasAlphaSurface;
    };

    Result LoadOnce(Bytes kFile, Vok_Flag ulFlags, bool bRom)
    {
        Dakt_Bitmap kImg(true);
        Result k;
        k.bLoaded = Load(kFile, kImg, bRom, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, ulFlags);
        k.bHasAlphaSurface = kImg.GetAlpha() != nullptr;
        if (kImg.GetBitmap() != nullptr)
            k.kColor = Pixels(kImg.GetBitmap());
        if (kImg.GetAlpha() != nullptr)
            k.kAlpha = Pixels(kImg.GetAlpha());
        return k;
    }
};

TEST_F(DirectLoad, GivesThePixelsOfTheWayThroughTheTemporarySurface)
{
    for (bool bLoops : {true, false})
    {
        m_pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT,
                                    static_cast<Vok_UInt>(bLoops ? Gorv_RenderState::OB_NEON
                                                                 : Gorv_RenderState::OB_NONE));
        for (const Case& k : akCases)
        {
            const Bytes kFile = k.fnFile();
            const Result kThrough = LoadOnce(kFile, Dakt::LOAD_TARGETSIZE, false);
            // From a file read through its interface and from one in constant
            // memory, which the JPEG decoder reads in place.
            for (bool bRom : {false, true})
            {
                SCOPED_TRACE(std::string(k.acName) + (bLoops ? ", loops" : ", template blits") +
                             (bRom ? ", in place" : ""));
                const Result kDirect = LoadOnce(kFile, 0, bRom);
                ASSERT_TRUE(kThrough.bLoaded);
                EXPECT_EQ(kThrough.bLoaded, kDirect.bLoaded);
                EXPECT_EQ(kThrough.bHasAlphaSurface, kDirect.bHasAlphaSurface);
                EXPECT_EQ(Hex(kThrough.kColor), Hex(kDirect.kColor));
                EXPECT_EQ(Hex(kThrough.kAlpha), Hex(kDirect.kAlpha));
            }
        }
    }
}

}  // namespace
