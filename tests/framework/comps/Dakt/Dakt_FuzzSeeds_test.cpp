// Writes the seed corpus of the image fuzz target (tests/fuzz/corpus/image):
// one small file of every format and variant, and the damaged files the tests
// use. Run once by hand with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <png.h>

#include "DaktImages.h"

using namespace dakttest;

namespace
{

// Builds a small run-length file with 8-bit units, or 16-bit when ubBits is 16. After the 16 tag
// bytes the header gives width 5, height 2, four palette colours, two zero fields and the stream
// start 56. That start is the 40 header bytes plus 4 x 4 palette bytes, so the tokens follow the
// last colour directly.
Bytes Rle(uint8_t ubBits)
{
    Bytes k = {'G', 'o', 'r', 'v', '_', 'R', 'L', 'E', ubBits, 1, 0, 0, 8, 8, 8, 8};
    Put32(k, 5);
    Put32(k, 2);
    Put32(k, 4);
    Put32(k, 0);
    Put32(k, 0);
    Put32(k, 56);
    for (uint32_t uiColor : {0xFF0000FFu, 0x80FF0000u, 0x0000FF00u, 0xFFFFFFFFu})
        Put32(k, uiColor);
    // The tokens are a run of 3 of colour 1, then the literal group 0, 2 holding indices 3 and 0,
    // then a run of 4 of colour 2, then the end token 0, 0. They draw 9 of the 10 pixels, so the
    // end token comes before the last pixel.
    const uint16_t ausUnits[] = {3, 1, 0, 2, 3, 0, 4, 2, 0, 0};
    for (uint16_t us : ausUnits)
    {
        if (ubBits == 16)
            Put16(k, us);
        else
            k.push_back(static_cast<uint8_t>(us));
    }
    return k;
}

// A run-length image of uiWidth x uiHeight with 8-bit units: rows of runs
// and literal groups over a palette of 16 colours, as the packer writes them.
Bytes LargeRle(uint32_t uiWidth, uint32_t uiHeight)
{
    Bytes k = {'G', 'o', 'r', 'v', '_', 'R', 'L', 'E', 8, 1, 0, 0, 8, 8, 8, 8};
    Put32(k, uiWidth);
    Put32(k, uiHeight);
    Put32(k, 16);
    Put32(k, 0);
    Put32(k, 0);
    // 40 header bytes and then 16 palette entries of 4 bytes each, so the token stream starts at
    // 104.
    Put32(k, 40 + 16 * 4);
    for (uint32_t i = 0; i < 16; ++i)
        Put32(k, ((i * 17) << 24) | (i * 0x0F0D0B));
    // A fixed seed and a linear congruential step make the file the same on every run, so the
    // corpus can be rewritten identically. Next yields 15 bits of each step.
    uint32_t uiSeed = 12345;
    auto Next = [&uiSeed]() {
        uiSeed = uiSeed * 1103515245u + 12345u;
        return (uiSeed >> 16) & 0x7FFF;
    };
    for (uint32_t y = 0; y < uiHeight; ++y)
    {
        for (uint32_t x = 0; x < uiWidth;)
        {
            // The token length is 1 to 12 and is cut to what is left of the row. No token crosses
            // a row end, each row adds up to exactly uiWidth, and 12 fits in an 8-bit unit.
            uint32_t uiCount = 1 + Next() % 12;
            if (uiCount > uiWidth - x)
                uiCount = uiWidth - x;
            // A coin toss picks a run (count, index) or a literal group (0, count, then count
            // indices). Every index is below the 16 palette entries.
            if (Next() & 1)
            {
                k.push_back(static_cast<uint8_t>(uiCount));
                k.push_back(static_cast<uint8_t>(Next() % 16));
            }
            else
            {
                k.push_back(0);
                k.push_back(static_cast<uint8_t>(uiCount));
                for (uint32_t i = 0; i < uiCount; ++i)
                    k.push_back(static_cast<uint8_t>(Next() % 16));
            }
            x += uiCount;
        }
    }
    // The end token, after the last row.
    k.push_back(0);
    k.push_back(0);
    return k;
}

// Pixels with some structure and some noise, so that compressed formats stay
// large: rkLayout receives uiChannels bytes a pixel.
Bytes Photo(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiChannels)
{
    Bytes k;
    uint32_t uiSeed = 99;
    for (uint32_t y = 0; y < uiHeight; ++y)
        for (uint32_t x = 0; x < uiWidth; ++x)
            for (uint32_t c = 0; c < uiChannels; ++c)
            {
                uiSeed = uiSeed * 1664525u + 1013904223u;
                // The top four bits of the seed add noise of 0..15 to a ramp of x*(c+1) + y*3,
                // masked to a byte. For example x = 10, y = 2, c = 1 gives 26 plus the noise.
                k.push_back(static_cast<uint8_t>((x * (c + 1) + y * 3 + (uiSeed >> 28)) & 0xFF));
            }
    return k;
}

// Large seeds, so that the fuzzer works on files of realistic size too.
TEST(DaktFuzzSeeds, DISABLED_WriteLargeCorpus)
{
    // The directory is everything before the last '/' of __FILE__, then three levels up into
    // fuzz/corpus. The image and rle subdirectories must already exist: ofstream makes no
    // directories, and a file it cannot open fails the test with its path.
    std::string kDir = __FILE__;
    kDir = kDir.substr(0, kDir.rfind('/')) + "/../../../fuzz/corpus/";
    const struct
    {
        const char* acPath;
        Bytes kFile;
    } akSeeds[] = {
        {"image/large_png_rgba", Png({200, 150, PNG_COLOR_TYPE_RGB_ALPHA, 8, Photo(200, 150, 4)})},
        {"image/large_jpeg", Jpeg(320, 240, 3, Photo(320, 240, 3), 90)},
        {"image/large_bmp24", Bmp({200, 160, 24, Photo(200, 160, 3)})},
        {"image/large_tga32", Tga({2, 160, 120, 32, Photo(160, 120, 4)})},
        {"rle/large_320x240.rle", LargeRle(320, 240)},
    };
    for (const auto& rkSeed : akSeeds)
    {
        // Binary mode, so no newline translation alters the bytes.
        std::ofstream kOut(kDir + rkSeed.acPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << rkSeed.acPath;
        kOut.write(reinterpret_cast<const char*>(rkSeed.kFile.data()), rkSeed.kFile.size());
    }
}

TEST(DaktFuzzSeeds, DISABLED_WriteCorpus)
{
    // 1024 bytes of 0x40, given to Bmp as the palette of the 8-bit case.
    Bytes kPalette(1024, 0x40);
    Bytes kGrad;
    // 12 x 10 pixels of three bytes each, matching the Jpeg(12, 10, 3, ...) call below.
    for (int i = 0; i < 12 * 10; ++i)
        kGrad.insert(kGrad.end(), {static_cast<uint8_t>(i * 2), static_cast<uint8_t>(255 - i), 0x40});
    // 4 x 3 RGBA pixels at 8 bits a channel need exactly 48 bytes.
    Bytes kPng = Png({4, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, Bytes(48, 0x7F)});
    Bytes kPngCrc = kPng;
    // PngChunk gives the offset of a chunk's length field, so +9 is the second data byte of IDAT.
    // Flipping it leaves the stored CRC out of step with the data.
    kPngCrc[PngChunk(kPng, "IDAT") + 9] ^= 0x55;
    Bytes kJpeg = Jpeg(12, 10, 3, kGrad, 80);
    // Only the first half of the JPEG is kept, so the file ends somewhere inside its tables or
    // scan.
    Bytes kJpegCut(kJpeg.begin(), kJpeg.begin() + kJpeg.size() / 2);

    const struct
    {
        const char* acName;
        Bytes kFile;
    } akSeeds[] = {
        {"jpeg_colour", kJpeg},
        {"jpeg_grey", Jpeg(8, 8, 1, Bytes(64, 0x80))},
        {"jpeg_cut", kJpegCut},
        {"png_rgba", kPng},
        {"png_bad_crc", kPngCrc},
        {"png_palette_trns", Png({2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0}, {1, 2, 3, 4, 5, 6}, {0x80}})},
        {"png_grey16", Png({2, 1, PNG_COLOR_TYPE_GRAY, 16, {1, 2, 3, 4}, {}, {}, 0.45455})},
        {"png_grey1", Png({9, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA5, 0x80}})},
        {"bmp24", Bmp({3, 2, 24, Bytes(24, 0x33)})},
        {"bmp8", Bmp({3, -2, 8, {0, 1, 2, 0, 3, 4, 5, 0}, kPalette})},
        {"bmp16", Bmp({2, 1, 16, {0xFF, 0x7F, 0x00, 0x80}})},
        {"bmp32", Bmp({1, 1, 32, {1, 2, 3, 4}})},
        {"bmp_65535", Bmp({65535, 65535, 24, Bytes(16, 0)})},
        {"tga24_id", Tga({2, 2, 2, 24, Bytes(12, 0x21), {'i', 'd'}})},
        {"tga8_cmap", Tga({1, 2, 1, 8, {0, 1}, {}, 2, 24, {1, 2, 3, 4, 5, 6}})},
        {"tga8_grey", Tga({3, 2, 1, 8, {0x10, 0xF0}})},
        {"raw565_a8", Raw(RAW_MAGIC, 3, 2, Dakt_Bitmap::RGB_565, Dakt_Bitmap::ALPHA_8, Bytes(18, 0x5A))},
        {"raw8888", Raw(RAW_MAGIC, 2, 1, Dakt_Bitmap::BGRA_8888, 0, {1, 2, 3, 0x80, 4, 5, 6, 0xFF})},
        {"raw_bgr565", Raw(RAW_MAGIC, 1, 1, Dakt_Bitmap::BGR_565, 0, {1, 2})},
        {"blu_alpha", Blu(BLU_MAGIC, 3, 2, 12, 1, Bytes(18, 0xA5))},
        {"blu_short", Blu(BLU_MAGIC, 30, 20, 1200, 0, Bytes(10, 0))},
        {"rle8", Rle(8)},
        {"rle16", Rle(16)},
    };
    std::string kDir = __FILE__;
    kDir = kDir.substr(0, kDir.rfind('/')) + "/../../../fuzz/corpus/image/";
    for (const auto& rkSeed : akSeeds)
    {
        std::ofstream kOut(kDir + rkSeed.acName, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << rkSeed.acName;
        kOut.write(reinterpret_cast<const char*>(rkSeed.kFile.data()), rkSeed.kFile.size());
    }
}

}  // namespace
